// The sound, recording, download and printing services as the program installs them:
// each opens its module the first time it has work, and without the module behaves as
// without a sound device, a network or a printer (every sound ends, nothing records,
// downloads fail, nothing prints).
#include "platform/LinuxPlatform.h"
#include "platform/OnDemand.h"
#include "platform/QtDownloader.h"
#include "platform/QtMediaPlayer.h"
#include "platform/QtPrinters.h"
#include "platform/QtVoiceCapture.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace qv::platform;

namespace {

// Handed to the on-demand constructors together with kNoEntry in place of their defaults, so the
// lookup finds nothing and the behaviour without a module is what gets tested.
constexpr const char* kNoModule = "libquarvelin-nothing.so";
constexpr const char* kNoEntry = "qv_make_nothing";

// A file of the given bytes in the folder; "" when it cannot be written.
QString WriteSource(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("source.bin"));
    QFile f(path);
    // A short write counts as a failure too. On success the QFile closes when the function
    // returns, so the bytes are flushed before a caller reads the path.
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// End notifications arrive through the event loop, so a test sees them only after this call. It
// makes several passes because an end handler may start another sound, whose own end must also
// arrive before the counts are checked.
void Pump()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// What the learner's windows rely on of a sound that cannot be played: it counts as
// playing until its one end notification, which comes after the caller's step; a
// stopped sound gets none; the end handler may start the next sound.
void PlaysUnplayableSounds(MediaPlayer& player)
{
    // The handlers below capture this local by reference while the player belongs to the caller
    // and lives on. That is why onEnded is cleared before returning.
    int ended = 0;
    player.onEnded = [&] { ++ended; };
    EXPECT_FALSE(player.isPlaying());
    const quint64 before = player.soundId();
    // Nothing is playing here, yet stop() must still move the id on, so an id remembered from
    // before the stop no longer matches.
    player.stop();
    EXPECT_NE(player.soundId(), before) << "a stop tells one sound from the next";

    const QString missing = QStringLiteral("/nonexistent/quarvelin/sound.wav");
    player.play(missing);
    // Even a missing file leaves the player in the playing state with no end told yet. A handler
    // run from inside play() would reach a caller that has not finished its own step.
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentFile(), missing);
    EXPECT_EQ(ended, 0);
    Pump();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.position(), 0);

    player.play(missing);
    const quint64 playing = player.soundId();
    // The end of this second play may already be on its way when stop() is called. The pump that
    // follows would deliver it, so a count still at 1 shows that it was dropped.
    player.stop();
    EXPECT_NE(player.soundId(), playing);
    Pump();
    EXPECT_EQ(ended, 1) << "a stopped sound has no end to tell";

    // The count stands at 1 here. The first end makes it 2 and starts the sound again from inside
    // the handler; the second end makes it 3, the condition fails and the chain stops.
    player.onEnded = [&] {
        if (++ended == 2) player.play(missing);
    };
    player.play(missing);
    Pump();
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(player.isPlaying());
    player.onEnded = nullptr;
}

TEST(OnDemandServices, WithoutTheSoundModuleSoundsEndAsUnplayableOnesDo)
{
    OnDemandMediaPlayer player(kNoModule, kNoEntry);
    PlaysUnplayableSounds(player);
    EXPECT_FALSE(player.isPaused());
}

// The same checks run on the on-demand player with its default module and on QtMediaPlayer itself,
// which holds the fallback and the real player to one behaviour. A new rule belongs in
// PlaysUnplayableSounds, where all three are measured by it.
TEST(OnDemandServices, WithTheSoundModuleTheSamePlayerAnswersTheSame)
{
    OnDemandMediaPlayer onDemand;
    PlaysUnplayableSounds(onDemand);
    QtMediaPlayer direct;
    PlaysUnplayableSounds(direct);
}

TEST(OnDemandServices, WithoutTheSoundModuleNothingRecords)
{
    OnDemandVoiceCapture capture(kNoModule, kNoEntry);
    int ended = 0;
    // Counts ends that must not come. play() reports here that it did not start, so no end is
    // owed, unlike the media player, where an unplayable sound still tells its end.
    capture.onPlayEnded = [&] { ++ended; };
    EXPECT_FALSE(capture.available());
    EXPECT_FALSE(capture.startRecording());
    EXPECT_FALSE(capture.isRecording());
    // Stopping a recording that never started must be harmless and must not leave a take behind.
    capture.stopRecording();
    EXPECT_FALSE(capture.hasTake());
    EXPECT_EQ(capture.takeMilliseconds(), 0);
    EXPECT_FALSE(capture.play());
    EXPECT_FALSE(capture.isPlaying());
    capture.stopPlaying();
    Pump();
    EXPECT_EQ(ended, 0);
}

TEST(OnDemandServices, WithoutTheDownloadModuleDownloadsFailAndWriteNothing)
{
    QTemporaryDir dir;
    const QString source = WriteSource(dir, "bytes");
    ASSERT_FALSE(source.isEmpty());
    const QString target = dir.filePath(QStringLiteral("target.bin"));

    OnDemandDownloader missing(kNoModule, kNoEntry);
    // download() answers with an empty string for success and with some text for a failure, hence
    // the comparison for inequality with QString().
    EXPECT_NE(missing.download(QUrl::fromLocalFile(source).toString(), target), QString());
    EXPECT_FALSE(QFile::exists(target));

    // The same source and target now succeed, which shows that the failure above came from the
    // absent module and not from the files.
    OnDemandDownloader present;
    EXPECT_EQ(present.download(QUrl::fromLocalFile(source).toString(), target), QString());
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArrayLiteral("bytes"));
}

TEST(OnDemandServices, WithoutThePrintModuleThereIsNoPrinterAndNothingPrints)
{
    OnDemandPrinter missing(kNoModule, kNoEntry);
    EXPECT_TRUE(missing.printerNames().isEmpty());
    EXPECT_EQ(missing.defaultPrinter(), QString());
    int painted = 0;
    // The callback would paint one page and end the job by returning false. Without a printer it
    // must not be called at all, which the count checks apart from the result.
    EXPECT_FALSE(missing.print(QStringLiteral("PDF"), QStringLiteral("job"), [&](QPainter&, int) { ++painted; return false; }));
    EXPECT_EQ(painted, 0);
    PrintJob job;
    job.printerName = QStringLiteral("PDF");
    // One page, so that the refusal cannot be put down to an empty job.
    job.pages.resize(1);
    EXPECT_FALSE(missing.printJob(job));
    // As any printer the page printer knows nothing of: A4, one copy.
    const PaperGeometry a4;
    EXPECT_EQ(missing.paper(QStringLiteral("PDF")).width, a4.width);
    EXPECT_EQ(missing.paper(QStringLiteral("PDF")).printableHeight, a4.printableHeight);
    EXPECT_TRUE(missing.acceptsCopies(QStringLiteral("PDF"), 1));
    EXPECT_FALSE(missing.acceptsCopies(QStringLiteral("PDF"), 2));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    // The module is missing for the file printer as well, so the job is refused and no empty PDF
    // may be left at the path.
    const std::unique_ptr<OnDemandPrinter> file = OnDemandPrinter::pdfFile(pdf, kNoModule, kNoEntry);
    EXPECT_TRUE(file->printerNames().isEmpty());
    EXPECT_FALSE(file->printJob(job));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(OnDemandServices, WithThePrintModuleAPdfFileIsWritten)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const std::unique_ptr<OnDemandPrinter> file = OnDemandPrinter::pdfFile(pdf);
    EXPECT_EQ(file->printerNames(), QStringList{QStringLiteral("PDF")});
    EXPECT_EQ(file->defaultPrinter(), QStringLiteral("PDF"));
    PrintJob job;
    job.printerName = QStringLiteral("PDF");
    job.title = QStringLiteral("job");
    job.pages.resize(1);
    // The page carries a real text, so the whole way from a job to a painted file is used.
    job.pages[0].texts.push_back(PrintedText{100, 100, QStringLiteral("printed"), PrintFont{}});
    ASSERT_TRUE(file->printJob(job));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

TEST(OnDemandServices, WithThePrintModuleThePrinterIsTheDesktops)
{
    // The machine decides which printers exist, so the answers are compared with those of a
    // SystemPrinter instead of with fixed names.
    OnDemandPrinter present;
    SystemPrinter desktop;
    EXPECT_EQ(present.printerNames(), desktop.printerNames());
    EXPECT_EQ(present.defaultPrinter(), desktop.defaultPrinter());
    EXPECT_EQ(present.acceptsCopies(QStringLiteral("any"), 3), desktop.acceptsCopies(QStringLiteral("any"), 3));
    PrintJob job;
    job.printerName = QStringLiteral("no such printer");
    job.pages.resize(1);
    EXPECT_FALSE(present.printJob(job));
}

TEST(OnDemandServices, EntriesComeFromTheProgramOrItsOwnFolderOnly)
{
    // Linked into this program: found in it.
    EXPECT_EQ(moduleEntry(kSoundModule, kMediaPlayerEntry), reinterpret_cast<void*>(&qv_make_media_player));
    EXPECT_EQ(moduleEntry(kSoundModule, kVoiceCaptureEntry), reinterpret_cast<void*>(&qv_make_voice_capture));
    EXPECT_EQ(moduleEntry(kDownloadModule, kDownloaderEntry), reinterpret_cast<void*>(&qv_make_downloader));
    EXPECT_EQ(moduleEntry(kPrintModule, kPrinterEntry), reinterpret_cast<void*>(&qv_make_printer));
    // A module name is a file name in the program's folder, never a path.
    EXPECT_EQ(moduleEntry("../libquarvelin-sound.so", kNoEntry), nullptr);
    EXPECT_EQ(moduleEntry("/usr/lib/libquarvelin-sound.so", kNoEntry), nullptr);
    EXPECT_EQ(moduleEntry(kNoModule, kNoEntry), nullptr);
    // The repeated question makes sure that a failed lookup leaves nothing behind that a second
    // one could take for an entry.
    EXPECT_EQ(moduleEntry(kNoModule, kNoEntry), nullptr) << "asked twice, still nothing";
}

TEST(OnDemandServices, TheInstalledServicesAreTheOnDemandOnes)
{
    // The temporary smart pointer lives until the end of the full expression, so the cast looks at
    // a live object. The result is only compared with null and must not be kept.
    EXPECT_NE(dynamic_cast<OnDemandMediaPlayer*>(linux_::makeMediaPlayer().get()), nullptr);
    EXPECT_NE(dynamic_cast<OnDemandVoiceCapture*>(linux_::makeVoiceCapture().get()), nullptr);
    EXPECT_NE(dynamic_cast<OnDemandDownloader*>(linux_::makeDownloader().get()), nullptr);
    EXPECT_NE(dynamic_cast<OnDemandPrinter*>(linux_::makePrinter().get()), nullptr);
}

// The probe, a program not linked with the modules, run where it was built (beside
// them) and as a copy in a folder without them, with the library path pointing at them.
struct ProbeRun {
    // Stays -1 when the probe does not start, runs out of time or crashes, so no such run can pass
    // for exit code 0.
    int exitCode = -1;
    QString output;
};
ProbeRun RunProbe(const QString& program, const QString& source, const QString& target, const QString& libraryPath)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An empty path leaves the variable as this process inherited it.
    if (!libraryPath.isEmpty())
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    probe.setProcessEnvironment(env);
    probe.start(program, {source, target});
    ProbeRun run;
    // Waits up to two minutes. waitForFinished() is also false when the program could not be
    // started, and the exit status tells a crash from a normal end.
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = probe.exitCode();
    run.output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    return run;
}

TEST(OnDemandServices, TheProgramOpensTheModulesBesideItAndNoOthers)
{
    QTemporaryDir dir;
    const QString source = WriteSource(dir, "module bytes");
    ASSERT_FALSE(source.isEmpty());

    // The build supplies the probe's path as a string literal through this macro.
    const QString probe = QStringLiteral(QV_MODULE_PROBE);
    const QString target = dir.filePath(QStringLiteral("fetched.bin"));
    const ProbeRun beside = RunProbe(probe, source, target, QString());
    ASSERT_EQ(beside.exitCode, 0) << beside.output.toStdString();
    EXPECT_TRUE(beside.output.contains(QStringLiteral("media_player=1 voice_capture=1 downloader=1 printer=1"))) << beside.output.toStdString();
    EXPECT_TRUE(beside.output.contains(QStringLiteral("sound_ended=1\n"))) << beside.output.toStdString();
    EXPECT_TRUE(beside.output.contains(QStringLiteral("download=ok\n"))) << beside.output.toStdString();
    QFile fetched(target);
    ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
    EXPECT_EQ(fetched.readAll(), QByteArrayLiteral("module bytes"));

    const QString alone = dir.filePath(QStringLiteral("alone"));
    ASSERT_TRUE(QDir().mkpath(alone));
    const QString copy = alone + QStringLiteral("/qv_module_probe");
    // QFile::copy() carries the permissions over, so the copy can be run.
    ASSERT_TRUE(QFile::copy(probe, copy));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.bin"));
    // The library path names the folder that does hold the modules, so a search by bare name
    // through the system loader would find them. The zeros expected below show that the program
    // does not take them from there.
    const ProbeRun without = RunProbe(copy, source, elsewhere, QFileInfo(probe).absolutePath());
    ASSERT_EQ(without.exitCode, 0) << without.output.toStdString();
    EXPECT_TRUE(without.output.contains(QStringLiteral("media_player=0 voice_capture=0 downloader=0 printer=0"))) << without.output.toStdString();
    // The probe still exits with 0 and its sound still ends: a missing module is an ordinary
    // state, not an error.
    EXPECT_TRUE(without.output.contains(QStringLiteral("sound_ended=1\n"))) << without.output.toStdString();
    EXPECT_FALSE(without.output.contains(QStringLiteral("download=ok"))) << without.output.toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere));
}

} // namespace
