// qv-bench-lookup: times the Picture Match loader on text files of 10,001 pictures
// whose files are found only in another letter case, and on one whose side folder is
// missing beside 1,000 unrelated files. Prints key=value pairs: the milliseconds of
// each load and the folders it listed. ./bench.sh runs it; not part of the program.
#include "core/services/loaders/Loaders.h"
#include "core/state/ProgramState.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kPictures = 10001;

void Touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

// A Picture Match text file of kPictures pictures named pic<i>.png.
QString WriteExercise(const QString& folder)
{
    QByteArray text = QByteArray::number(kPictures) + "\r\nLookup\r\n";
    for (int i = 0; i < kPictures; ++i) text += "pic" + QByteArray::number(i) + ".png\r\n";
    for (int i = 0; i < kPictures; ++i) text += "word" + QByteArray::number(i) + "\r\n";
    text += "\r\n";
    const QString path = folder + QStringLiteral("/lookup.PVP");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return QString();
    return path;
}

// Opens the file and prints its milliseconds and listings under the key.
bool Measure(const char* key, const QString& exercise)
{
    const int before = qv::MediaFolderListings();
    QElapsedTimer clock;
    clock.start();
    const int result = qv::OpenPictureMatchFile(exercise);
    const qint64 ms = clock.elapsed();
    std::printf("%s_ms=%lld %s_listings=%d ", key, static_cast<long long>(ms), key,
                qv::MediaFolderListings() - before);
    return result == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid()) return 1;
    qv::ResetState();
    qv::state().TempFolder = work.filePath(QStringLiteral("media"));
    qv::SetFrontPageOpener([](const QString&) {});

    // Every picture there, named in capitals.
    const QString cased = work.filePath(QStringLiteral("cased"));
    QDir().mkpath(cased + QStringLiteral("/lookup_pics"));
    for (int i = 0; i < kPictures; ++i) Touch(cased + QStringLiteral("/lookup_pics/PIC%1.PNG").arg(i));
    // No side folder, 1,000 unrelated files beside the exercise.
    const QString bare = work.filePath(QStringLiteral("bare"));
    QDir().mkpath(bare);
    for (int i = 0; i < 1000; ++i) Touch(bare + QStringLiteral("/other%1.txt").arg(i));

    bool ok = Measure("cased", WriteExercise(cased));
    ok = Measure("bare", WriteExercise(bare)) && ok;
    std::printf("\n");
    return ok ? 0 : 1;
}
