// A full disk: the learner's home is a small file system (a tmpfs of a few MB) filled to
// the last byte. Saving qv.config, unpacking a package and downloading a web copy each
// fail whole: the earlier file stays as it was, no short file is left to be used
// later, and the learner reads that the disk is full.
#include "test_packages_support.h"
#include "support/FullDisk.h"
#include "core/forms/Guard.h"
#include "core/forms/MessageHost.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/packages/WebCopy.h"
#include "core/services/settings/QvConfig.h"
#include "core/services/startup/Startup.h"
#include "platform/FileWrite.h"
#include "platform/QtDownloader.h"
#include <QDirIterator>
#include <QStorageInfo>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace diskfull {

using namespace qv;
using namespace qvtest;

namespace {

QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// Every file below a folder with its bytes, by path relative to it.
std::map<QString, QByteArray> FilesBelow(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = ReadAll(path);
    }
    return files;
}

// The page a copy came from, whatever the copy.
class PageAt : public platform::PageAddressLocator {
public:
    QString url;
    QString pageAddressOf(const QString&, const QString&) override { return url; }
};

class DiskFull : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        home = tempPath(QStringLiteral("home"));
        QDir().mkpath(home);
        if (const QString why = MountSmallDisk(home, "4m"); !why.isEmpty())
            GTEST_SKIP() << "a small file system cannot be mounted here (" << why.toStdString()
                         << "): the full-disk cases need root and the right to mount a tmpfs";
        mounted = true;
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        LoadEnglishTexts();
        ProgramState& s = state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.AppTitle = QStringLiteral("Quarvelin Play");
    }
    void TearDown() override
    {
        if (mounted) {
            Host().resetForTests();
            qputenv("HOME", m_oldHome);
            UnmountSmallDisk(home);
        }
        ResetFrontPageSession();
        SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }

    // Fills the file system to its last byte with one file; Free() takes it away.
    void Fill() { ASSERT_EQ(FillDisk(filler()), ENOSPC) << "the file system never filled"; }
    void Free() { QFile::remove(filler()); }
    QString filler() const { return home + QStringLiteral("/.filler"); }

    // The prompts of the boxes shown so far.
    QStringList prompts() const
    {
        QStringList p = startupErrorPrompts;
        for (const MessageRequest& r : messages->shown) p << r.prompt;
        return p;
    }
    QString diskFullText() const { return UI(kDiskFullText); }
    // Whether a box has told the learner that the disk is full.
    bool toldDiskFull() const
    {
        for (const QString& p : prompts())
            if (p.contains(diskFullText())) return true;
        return false;
    }

    // Starts the program as a learner does, with a file on the command line or none.
    void StartProgram(const QString& commandLine)
    {
        SetProgramCommandLineForTests(commandLine);
        StartupErrors errors;
        SetStartValues(10000);
        LoadUITextTables(errors);
        try {
            Host().loadByName(QStringLiteral("frmQVPlayStart"));
            pump();
        } catch (const EndProgramUnwind&) {
        } catch (const VbError&) {
        }
    }

    QString home;
    bool mounted = false;

private:
    QByteArray m_oldHome;
};

TEST_F(DiskFull, SavingTheSettingsFileKeepsTheEarlierFileAndSaysTheDiskIsFull)
{
    // An 8 KB qv.config of the learner's, then a disk with no room left.
    const QString config = home + QStringLiteral("/program/qv.config");
    QByteArray earlier = "USERPROFILE\r\nFLOWER\r\nNOPASSWORD\r\n";
    earlier += QByteArray(8 * 1024 - earlier.size(), '#');
    WriteAll(config, earlier);
    QDir().mkpath(home + QStringLiteral("/fresh"));
    Fill();

    EXPECT_EQ(platform::FileFailureOf(platform::WriteWholeFile(config, DefaultQvConfigBytes(10000))),
              platform::FileFailure::DiskFull);
    EXPECT_EQ(ReadAll(config), earlier);
    EXPECT_EQ(QDir(home + QStringLiteral("/program")).entryList(QDir::Files | QDir::Hidden), QStringList{"qv.config"})
        << "no half-written file is left beside it";

    // A first start with its program and settings folders on the full disk: the
    // settings file cannot be written, and the learner reads why.
    folders->program = home + QStringLiteral("/fresh");
    folders->config = home + QStringLiteral("/fresh");
    folders->documents = home;
    StartProgram(QString());
    EXPECT_TRUE(toldDiskFull()) << prompts().join(u'|').toStdString();
    for (const QString& p : prompts())
        EXPECT_FALSE(p.contains(QStringLiteral("Path/File access error"))) << p.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/fresh/qv.config")));

    // With room again the same write goes through.
    Free();
    EXPECT_EQ(platform::WriteWholeFile(config, DefaultQvConfigBytes(10000)), 0);
    EXPECT_EQ(ReadAll(config), DefaultQvConfigBytes(10000));
}

TEST_F(DiskFull, APackageThatDoesNotFitSaysSoAndLeavesNoShortMediaFile)
{
    // The learner's documents, the temporary folder inside them, on the small disk; the
    // program's own folder elsewhere.
    folders->documents = home;
    WriteAll(QDir(folders->program).filePath(QStringLiteral("qv.config")), "USERPROFILE\r\nHANGMAN\r\nNOPASSWORD\r\n");
    const QString lesson = home + QStringLiteral("/My Quarvelin Files/lesson.PVL");
    WriteAll(lesson, ReadAll(Example("Food.PVL")));
    const QByteArray lessonBytes = ReadAll(lesson);
    ASSERT_FALSE(lessonBytes.isEmpty());
    QDir().mkpath(home + QStringLiteral("/My Quarvelin Files/Temp"));
    Fill();

    StartProgram(QStringLiteral("\"%1\"").arg(Example("colours.pss3")));
    EXPECT_TRUE(toldDiskFull()) << prompts().join(u'|').toStdString();
    for (const QString& p : prompts())
        EXPECT_FALSE(p.contains(QStringLiteral("Path/File access error"))) << p.toStdString();
    EXPECT_EQ(ReadAll(lesson), lessonBytes);
    const QString temp = home + QStringLiteral("/My Quarvelin Files/Temp");
    const auto afterFailure = FilesBelow(temp);

    // With room again the package unpacks whole; what the failed start left is part of it.
    Host().resetForTests();
    messages->shown.clear();
    startupErrorPrompts.clear();
    Free();
    StartProgram(QStringLiteral("\"%1\"").arg(Example("colours.pss3")));
    EXPECT_FALSE(toldDiskFull());
    EXPECT_NE(Host().find(QStringLiteral("frmPSFront")), nullptr);
    const auto whole = FilesBelow(temp);
    for (const auto& [name, bytes] : afterFailure) {
        if (name.endsWith(QStringLiteral(".unpacked"))) continue;
        ASSERT_TRUE(whole.count(name)) << name.toStdString();
        EXPECT_EQ(bytes, whole.at(name)) << "a short file was left: " << name.toStdString();
    }
}

TEST_F(DiskFull, AWebCopyDownloadOnAFullDiskCachesNothingAndSaysTheDiskIsFull)
{
    // The page's folder, served as file addresses; the web copy folder on the small disk.
    const QString site = tempPath(QStringLiteral("site/lessons"));
    WriteAll(site + QStringLiteral("/lesson.PVL"), ReadAll(Example("Food.PVL")));
    const QByteArray sound(600 * 1024, 's');
    WriteAll(site + QStringLiteral("/lesson_sounds/a.wav"), sound);
    platform::setDownloader(std::make_unique<platform::QtDownloader>(5000, 4 * 1024 * 1024));
    auto locator = std::make_unique<PageAt>();
    locator->url = QUrl::fromLocalFile(site + QStringLiteral("/lesson.htm")).toString();
    platform::setPageAddressLocator(std::move(locator));

    folders->temp = home + QStringLiteral("/tmp");
    const QString copyFolder = folders->temp + QStringLiteral("/web");
    // An earlier web copy of another lesson, kept in the folder.
    WriteAll(copyFolder + QStringLiteral("/other[1].PVL"), "an earlier copy");
    const QString browserCopy = tempPath(QStringLiteral("cache/lesson[1].PVL"));
    WriteAll(browserCopy, "saved by the browser");

    // Opens the browser's copy; true when the opening ended the program.
    auto open = [&] {
        ProgramState& s = state();
        s.ExerciseFolder = tempPath(QStringLiteral("cache")) + u'/';
        s.ExerciseFileName = QStringLiteral("lesson[1].PVL");
        s.ExerciseBaseName = QStringLiteral("lesson[1]");
        s.AttachedSoundName = QStringLiteral("a.wav");
        s.SingleGameCode.clear();
        try {
            OpenWebCopy(ExerciseKind::TextMatch, browserCopy);
        } catch (const EndProgramUnwind&) {
            return true;
        }
        return false;
    };

    // No room at all: not even the small exercise file is kept, empty or short.
    Fill();
    EXPECT_TRUE(open()) << "a download that cannot be written ends the opening";
    EXPECT_TRUE(toldDiskFull()) << prompts().join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(copyFolder + QStringLiteral("/lesson[1].PVL"))) << "no empty exercise is cached";
    EXPECT_EQ(ReadAll(copyFolder + QStringLiteral("/other[1].PVL")), QByteArray("an earlier copy"));
    Free();
    messages->shown.clear();
    Host().resetForTests();

    // Room for the exercise, not for its sound: some 300 KB left.
    {
        const int fd = ::open(QFile::encodeName(filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray chunk(64 * 1024, '\0');
        while (QStorageInfo(home).bytesAvailable() > 300 * 1024)
            if (::write(fd, chunk.constData(), size_t(chunk.size())) <= 0) break;
        ::close(fd);
    }
    EXPECT_TRUE(open()) << "a download that cannot be written ends the opening";
    EXPECT_TRUE(toldDiskFull()) << prompts().join(u'|').toStdString();
    EXPECT_TRUE(prompts().contains(UI(738)));
    EXPECT_FALSE(QFileInfo::exists(copyFolder + QStringLiteral("/lesson[1]_sounds/a.wav"))) << "no short sound is cached";
    EXPECT_EQ(ReadAll(copyFolder + QStringLiteral("/lesson[1].PVL")), ReadAll(Example("Food.PVL")));
    EXPECT_EQ(ReadAll(copyFolder + QStringLiteral("/other[1].PVL")), QByteArray("an earlier copy"));

    // With room again the next opening downloads the sound whole.
    messages->shown.clear();
    Host().resetForTests();
    Free();
    EXPECT_FALSE(open());
    EXPECT_FALSE(toldDiskFull());
    EXPECT_EQ(ReadAll(copyFolder + QStringLiteral("/lesson[1]_sounds/a.wav")), sound);
}

} // namespace

} // namespace diskfull
