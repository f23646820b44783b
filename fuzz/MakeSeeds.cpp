// Writes the seed inputs of the fuzz targets from the project's own exercises:
//
//   qv-fuzz-seeds SOURCE_FOLDER CORPUS_FOLDER
//
// - every exercise text file of examples/ and tests/fixtures/ goes to <ext>_text/ as it is;
// - each is opened with its kind's loader and written back with the package writer into
//   <ext>_package/, its pictures and sounds cut to their first bytes so that the seeds
//   stay small;
// - the exercises of the kinds with worksheets, as text files and as packages, and the
//   packages the sheets' sample pictures are printed from (worksheets/*/samples/), go to
//   worksheets/ behind the two bytes that name their kind and the teacher's answers;
// - the course content lists of resources/course/ and tests/fixtures/course/ go to
//   course_list/, the default settings files to qv_config/, a few page addresses to
//   page_address/.
// Seeds are named seed-*; the tool replaces only those.
#include "FuzzTarget.h"
#include "WorksheetInput.h"
#include "core/services/packages/Package.h"
#include "core/services/settings/QvConfig.h"
#include "core/state/ProgramState.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <map>

namespace {

constexpr int kMediaBytes = 24;   // a picture or sound of a seed: the first bytes of the real one

QDir g_corpus;
int g_written = 0;

void Put(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_corpus.filePath(target);
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(QStringLiteral("seed-") + name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++g_written;
}

void RemoveOldSeeds()
{
    QDirIterator it(g_corpus.path(), {QStringLiteral("seed-*")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) QFile::remove(it.next());
}

// The first bytes of a media file, in a file of their own ("" for no file).
QString Cut(const QString& path)
{
    if (path.isEmpty()) return QString();
    QFile in(path);
    QByteArray head = in.open(QIODevice::ReadOnly) ? in.read(kMediaBytes) : QByteArray();
    if (head.isEmpty()) head = "media";
    const QString name = QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString out = qvfuzz::ScratchFolder() + QStringLiteral("/cut-") + name;
    QFile f(out);
    if (f.open(QIODevice::WriteOnly)) f.write(head);
    return out;
}

// Points every media path the writer reads at a cut copy; an item of Picture, Sound or
// Pic-Sound Match without media gets the placeholder the authoring program stores.
void CutMedia(qv::ExerciseKind kind)
{
    qv::ProgramState& s = qv::state();
    const int n = std::min(s.ItemCount.toInt(), 400);
    auto cutOrPlaceholder = [](auto& path, auto& name, const char* placeholder) {
        if (QString(path).isEmpty()) {
            name = QString::fromLatin1(placeholder);
            path = Cut(QStringLiteral("placeholder"));
        } else {
            path = Cut(path);
        }
    };
    switch (kind) {
    case qv::ExerciseKind::TextMatch: s.AttachedSoundPath = Cut(s.AttachedSoundPath); break;
    case qv::ExerciseKind::MixGap: s.MagSoundPath = Cut(s.MagSoundPath); break;
    case qv::ExerciseKind::Dialogue: s.DialogueSoundPath = Cut(s.DialogueSoundPath); break;
    case qv::ExerciseKind::PictureMatch:
        for (int i = 0; i < n; ++i) {
            QString path = s.PicturePaths[i].toString();
            qv::Variant& name = s.PictureNames[i];
            if (path.isEmpty()) name = QStringLiteral("temppic.ico");
            s.PicturePaths[i] = Cut(path.isEmpty() ? QStringLiteral("placeholder") : path);
        }
        break;
    case qv::ExerciseKind::SoundMatch:
        for (int i = 0; i < n; ++i) cutOrPlaceholder(s.SoundPaths[i], s.SoundNames[i], "tempsound.wav");
        break;
    case qv::ExerciseKind::PicSound:
        for (int i = 0; i < n; ++i) {
            cutOrPlaceholder(s.PSSoundPaths[i], s.PSSoundNames[i], "tempsound.wav");
            cutOrPlaceholder(s.PSPicturePaths[i], s.PSPictureNames[i], "temppic.ico");
        }
        break;
    case qv::ExerciseKind::MultiChoice:
        if (!s.MCQuizSoundName.isEmpty()) s.MCQuizSoundPath = Cut(s.MCQuizSoundPath);
        for (int q = 1; q <= s.MCQuestionCount; ++q) {
            if (!s.MCQuestionSoundNames[q].isEmpty()) s.MCQuestionSoundPaths[q] = Cut(s.MCQuestionSoundPaths[q]);
            else s.MCQuestionSoundPaths[q].clear();
            if (!s.MCQuestionPictureNames[q].isEmpty()) s.MCQuestionPicturePaths[q] = Cut(s.MCQuestionPicturePaths[q]);
            else s.MCQuestionPicturePaths[q].clear();
        }
        break;
    case qv::ExerciseKind::GridMatch: break;
    }
}

std::optional<qv::ExerciseKind> KindOfTextFile(const QString& fileName)
{
    const QString ext = fileName.section(u'.', -1).toUpper();
    if (ext.size() != 3 || (ext[0] != u'P' && ext[0] != u'_')) return std::nullopt;
    return qv::PackageKindFromCode(QStringLiteral("p") + ext.mid(1).toLower());
}

QString Code(qv::ExerciseKind kind) { return qv::PackageKindCode(kind); }

// The target of what the pages and activities read from a loaded text file of a kind
// ("" for a kind without one).
QString LaterReaderTarget(qv::ExerciseKind kind)
{
    switch (kind) {
    case qv::ExerciseKind::Dialogue: return QStringLiteral("pvd_lines");
    case qv::ExerciseKind::MixGap: return QStringLiteral("ptx_passage");
    case qv::ExerciseKind::TextMatch: return QStringLiteral("pvl_pairs");
    case qv::ExerciseKind::MultiChoice: return QStringLiteral("pvm_quiz");
    default: return QString();
    }
}

// The target that loads the window a text file of the kind opens ("" for none yet).
QString WindowTarget(qv::ExerciseKind kind)
{
    return kind == qv::ExerciseKind::TextMatch ? QStringLiteral("pvl_window") : QString();
}

// The answers a seed gives before a print: the form's own for a text file; for a package
// the second layout offered for cards, the third for dominoes and a Word Snake solution.
constexpr qvfuzz::worksheets::Answers kTextAnswers{};
constexpr qvfuzz::worksheets::Answers kPackageAnswers{1, 2, true, 0, false};

// A seed of the worksheets target, when the kind has worksheets.
void PutWorksheetSeed(qv::ExerciseKind kind, qvfuzz::FileForm form, const QString& name, const QByteArray& bytes)
{
    using namespace qvfuzz::worksheets;
    const std::optional<uint8_t> exercise = ExerciseByteFor(kind, form);
    if (!exercise) return;
    QByteArray input;
    input.append(char(*exercise));
    input.append(char(AnswersByte(form == qvfuzz::Package ? kPackageAnswers : kTextAnswers)));
    Put(QStringLiteral("worksheets"), name, input + bytes);
}

// The exercise open now written as a package with its media cut; "" when it cannot be.
QByteArray PackageOfOpenExercise(qv::ExerciseKind kind, const QString& name)
{
    CutMedia(kind);
    try {
        const QString written = qv::WriteBinaryExercise(qvfuzz::ScratchFolder() + QStringLiteral("/seed"), kind);
        QFile p(written);
        const QByteArray bytes = p.open(QIODevice::ReadOnly) ? p.readAll() : QByteArray();
        p.close();
        QFile::remove(written);
        return bytes;
    } catch (const qv::VbError& e) {
        std::fprintf(stderr, "%s: no package (%s)\n", qPrintable(name), e.what());
        return QByteArray();
    }
}

void TextAndPackageSeeds(const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    std::map<QString, QString> sorted;
    while (it.hasNext()) {
        const QString path = it.next();
        sorted[path] = QFileInfo(path).fileName();
    }
    for (const auto& [path, name] : sorted) {
        const auto kind = KindOfTextFile(name);
        if (!kind) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        if (bytes.startsWith("Quarvelin Binary")) continue;
        Put(Code(*kind) + QStringLiteral("_text"), name, bytes);
        if (const QString later = LaterReaderTarget(*kind); !later.isEmpty()) Put(later, name, bytes);
        if (const QString window = WindowTarget(*kind); !window.isEmpty()) Put(window, name, bytes);

        PutWorksheetSeed(*kind, qvfuzz::TextFile, name, bytes);

        qvfuzz::ResetProgram();
        if (qv::OpenExercise(*kind, path) != 0) continue;   // a bad file: a text seed only
        const QByteArray package = PackageOfOpenExercise(*kind, name);
        if (package.isEmpty()) continue;
        Put(Code(*kind) + QStringLiteral("_package"), name.toLower() + u'3', package);
        PutWorksheetSeed(*kind, qvfuzz::Package, name.toLower() + u'3', package);
    }
}

// The packages the worksheets' sample pictures are printed from, with their media cut.
void SamplePackageSeeds(const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext()) paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        const QString ext = QFileInfo(path).suffix().toLower();
        if (ext.size() != 4 || !ext.endsWith(u'3')) continue;
        const auto kind = qv::PackageKindFromCode(ext.left(3));
        if (!kind) continue;
        qvfuzz::ResetProgram();
        if (qv::OpenExercise(*kind, path) != 0) continue;
        const QByteArray package = PackageOfOpenExercise(*kind, name);
        if (!package.isEmpty()) PutWorksheetSeed(*kind, qvfuzz::Package, QStringLiteral("sample-") + name, package);
    }
}

void FileSeeds(const QString& target, const QString& folder, const QStringList& filters)
{
    QDirIterator it(folder, filters, QDir::Files);
    QStringList paths;
    while (it.hasNext()) paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) Put(target, QFileInfo(path).fileName(), f.readAll());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_FOLDER CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    g_corpus = QDir(QString::fromLocal8Bit(argv[2]));
    qvfuzz::Initialise(&argc, &argv);
    RemoveOldSeeds();

    TextAndPackageSeeds(source.filePath(QStringLiteral("examples")));
    TextAndPackageSeeds(source.filePath(QStringLiteral("tests/fixtures")));
    SamplePackageSeeds(source.filePath(QStringLiteral("worksheets")));

    FileSeeds(QStringLiteral("course_list"), source.filePath(QStringLiteral("resources/course")), {QStringLiteral("*.txt")});
    FileSeeds(QStringLiteral("course_list"), source.filePath(QStringLiteral("tests/fixtures/course")), {QStringLiteral("*.txt")});

    for (int lang : {10000, 12000}) Put(QStringLiteral("qv_config"), QStringLiteral("default-%1").arg(lang), qv::DefaultQvConfigBytes(lang));
    Put(QStringLiteral("qv_config"), QStringLiteral("app-path"), "App.Path\r\nflower\r\nNOPASSWORD\r\n");
    Put(QStringLiteral("qv_config"), QStringLiteral("folder"), "/exercises/lessons\nhangman\n");

    const char* addresses[] = {
        "http://lessons.example/spanish/lesson[1].PVL",
        "https://lessons.example/spanish/_3ir_lesson.htm",
        "file:///srv/web/lesson.htm",
        "ftp://lessons.example/lesson.PVL",
    };
    int i = 0;
    for (const char* a : addresses) Put(QStringLiteral("page_address"), QStringLiteral("address-%1").arg(++i), a);

    std::printf("%d seeds written to %s\n", g_written, qPrintable(g_corpus.path()));
    return 0;
}
