// Writes a package of each kind from the example text files: each file is opened with
// its kind's loader (which finds its media in the side folder) and the shared data it
// leaves is written back with the package writer, next to the text file.
#include "core/services/loaders/Loaders.h"
#include "core/services/packages/Package.h"
#include "core/state/ProgramState.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv-make-packages <examples folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* file;
        qv::ExerciseKind kind;
    } examples[] = {
        {"Food.PVL", qv::ExerciseKind::TextMatch},     {"Nature.PVP", qv::ExerciseKind::PictureMatch},
        {"Numbers.PVS", qv::ExerciseKind::SoundMatch}, {"Colours.PSS", qv::ExerciseKind::PicSound},
        {"Verbs.PGR", qv::ExerciseKind::GridMatch},    {"Breakfast.PTX", qv::ExerciseKind::MixGap},
        {"Market.PVD", qv::ExerciseKind::Dialogue},    {"Quiz.PVM", qv::ExerciseKind::MultiChoice},
    };
    qv::SetFrontPageOpener([](const QString&) {});
    int failures = 0;
    for (const auto& e : examples) {
        const QString path = folder.filePath(QString::fromLatin1(e.file));
        qv::ResetState();
        qv::state().ProductName = QStringLiteral("Quarvelin");
        const int error = qv::OpenExercise(e.kind, path);
        if (error != 0) {
            std::fprintf(stderr, "%s: the loader failed with error %d\n", e.file, error);
            ++failures;
            continue;
        }
        try {
            const QString written = qv::WriteBinaryExercise(path, e.kind);
            std::printf("%s\n", qPrintable(QFileInfo(written).fileName()));
        } catch (const qv::VbError& err) {
            std::fprintf(stderr, "%s: %s\n", e.file, err.what());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
