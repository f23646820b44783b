// A learner's home the program cannot write in. The start-up needs its settings file,
// the exercise folder and the temporary media folder; when one of them cannot be made,
// the learner reads which folder it is and why (a disk that can only be read, no
// permission, a file in the folder's place) instead of a bare "Path/File access error",
// and the program ends with a status that says it failed.
//
// The tests run as root in CI, where a folder's mode stops nobody: there the home is a
// small file system mounted read-only, and "no permission" is had by setting aside the
// right to pass over a folder's mode for the test's own thread.
#include "test_packages_support.h"
#include "core/forms/Guard.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/settings/QvConfig.h"
#include "core/services/settings/StartupSettings.h"
#include "core/services/startup/Startup.h"
#include "platform/FileWrite.h"
#include "platform/LinuxPlatform.h"
#include <QStorageInfo>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace readonlyhome {

using namespace qv;
using namespace qvtest;

namespace {

// The desktop's own folders of the learner (from HOME and the XDG variables), with the
// program's folder where a test puts it: the program is seldom where its user may write.
class HomeFolders : public platform::Folders {
public:
    explicit HomeFolders(QString program) : m_program(std::move(program)) {}
    QString documentsFolder() const override { return m_desktop->documentsFolder(); }
    QString tempFolder() const override { return m_desktop->tempFolder(); }
    QString configFolder() const override { return m_desktop->configFolder(); }
    QString programFolder() const override { return m_program; }
    QString environment(const QString& name) const override { return name == QLatin1String("USERNAME") ? "learner" : ""; }

private:
    std::unique_ptr<platform::Folders> m_desktop = platform::linux_::makeFolders();
    QString m_program;
};

// The right of this thread to write past a folder's mode (root's), set aside while it
// lives; the program's start-up runs on this thread.
class NoOverride {
public:
    NoOverride()
    {
        if (::geteuid() != 0) return;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_active = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~NoOverride()
    {
        if (m_active) ::syscall(SYS_capset, &m_header, m_saved);
    }
    bool active() const { return m_active || ::geteuid() != 0; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

class ReadOnlyHome : public QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        home = tempPath(QStringLiteral("home"));
        QDir().mkpath(home);
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home));
        // The desktop's folders where a learner's account has them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        LoadEnglishTexts();
    }
    void TearDown() override
    {
        Host().resetForTests();
        if (m_mounted) ::umount2(QFile::encodeName(home).constData(), MNT_DETACH);
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", m_oldHome);
        ResetFrontPageSession();
        SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }

    // The home as a disk that can only be read, holding what `fill` puts there first.
    // False (the test skips) where no file system can be mounted.
    bool MountReadOnly(const std::function<void()>& fill, std::string* why)
    {
        const QByteArray at = QFile::encodeName(home);
        if (::mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") != 0) {
            *why = std::strerror(errno);
            return false;
        }
        m_mounted = true;
        fill();
        if (::mount("tmpfs", at.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
            *why = std::strerror(errno);
            return false;
        }
        return true;
    }

    // Starts the program as it starts, with no file on its command line: the splash's
    // step loads the front page from the application's event loop, which the program's
    // end ends. The status the loop ends with, as the program's process would end with
    // it; kStillRunning when the program is still running after 30 s.
    static constexpr int kStillRunning = -77;
    int StartProgram()
    {
        SetProgramCommandLineForTests(QString());
        StartupErrors errors;
        SetStartValues(10000);
        LoadUITextTables(errors);
        state().ProductName = QStringLiteral("Quarvelin");
        QTimer::singleShot(0, qApp, [] { Guarded(nullptr, [] { Host().loadByName(QStringLiteral("frmQVPlayStart")); }); });
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, qApp, [] { QCoreApplication::exit(kStillRunning); });
        bound.start(30000);
        const int status = QCoreApplication::exec();
        EXPECT_TRUE(Host().programEnded() || status == kStillRunning);
        return status;
    }

    QStringList prompts() const
    {
        QStringList p = startupErrorPrompts;
        for (const MessageRequest& r : messages->shown) p << r.prompt;
        return p;
    }

    // What the learner reads of a folder that cannot be written in.
    static QString Told(const QString& folder, int cause)
    {
        return UI(kCannotWriteInFolderText) + u'\r' + folder + QStringLiteral("\r\r") + UI(cause) + QStringLiteral("\r\r")
               + UI(kMakeFolderWritableText);
    }

    QString home;

private:
    QByteArray m_oldHome;
    bool m_mounted = false;
};

TEST_F(ReadOnlyHome, AFirstStartSaysWhichFolderCannotBeWrittenAndWhy)
{
    // A first start: no settings file anywhere, the program's folder not the learner's,
    // and the home a disk that can only be read (or, for a user who is not root, a home
    // without write permission).
    const QString program = home + QStringLiteral("/program");
    int cause = kReadOnlyDiskText;
    if (::geteuid() == 0) {
        std::string why;
        if (!MountReadOnly([&] { QDir().mkpath(program); }, &why))
            GTEST_SKIP() << "a read-only home cannot be mounted here (" << why
                         << "): as root, only a read-only file system stops a write";
    } else {
        QDir().mkpath(program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
        cause = kNoWritePermissionText;
    }
    platform::setFolders(std::make_unique<HomeFolders>(program));

    EXPECT_EQ(StartProgram(), kStartFailedExitStatus) << "the program cannot go on without its settings file";
    // The settings file belongs in the learner's settings folder, which cannot be made.
    EXPECT_EQ(prompts(), QStringList{Told(home + QStringLiteral("/.config/quarvelin"), cause)});
    EXPECT_EQ(messages->shown.size(), size_t(1));
    if (!messages->shown.empty()) EXPECT_EQ(messages->shown[0].title, QStringLiteral("Quarvelin"));
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.config")));
}

TEST_F(ReadOnlyHome, WithItsSettingsTheStartNamesTheExerciseFolderItCannotMake)
{
    // The settings file is there (beside the program); the learner's home, where the
    // exercise folder belongs, can only be read.
    const QString program = tempPath(QStringLiteral("program"));
    WriteAll(program + QStringLiteral("/qv.config"), "USERPROFILE\r\nHANGMAN\r\nNOPASSWORD\r\n");
    std::string why;
    if (::geteuid() == 0 && !MountReadOnly([] {}, &why))
        GTEST_SKIP() << "a read-only home cannot be mounted here (" << why << ")";
    const int cause = ::geteuid() == 0 ? kReadOnlyDiskText : kNoWritePermissionText;
    if (::geteuid() != 0) QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner);
    platform::setFolders(std::make_unique<HomeFolders>(program));

    EXPECT_EQ(StartProgram(), kStartFailedExitStatus);
    EXPECT_EQ(prompts(), QStringList{Told(home + u'/' + UI(880), cause)});
    for (const QString& p : prompts())
        EXPECT_FALSE(p.contains(QStringLiteral("Path/File access error"))) << p.toStdString();
}

TEST_F(ReadOnlyHome, EachCauseIsToldInTheLearnersWords)
{
    // The learner's documents folder, the exercise folder to be made inside it.
    const QString program = tempPath(QStringLiteral("program"));
    WriteAll(program + QStringLiteral("/qv.config"), "USERPROFILE\r\nHANGMAN\r\nNOPASSWORD\r\n");
    const QString documents = home + QStringLiteral("/Documents");
    const QString exercises = documents + u'/' + UI(880);

    struct Case {
        const char* name;
        int cause;
        // Makes the documents folder so; false (with the reason) where it cannot be done here.
        std::function<bool(std::string*)> prepare;
    };
    const Case cases[] = {
        {"a file where the folder should be", kFileInFolderPlaceText,
         [&](std::string*) {
             QDir().mkpath(documents);
             WriteAll(exercises, "a learner's notes");
             return true;
         }},
        {"a folder without write permission", kNoWritePermissionText,
         [&](std::string*) {
             QDir().mkpath(documents);
             return QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().resetForTests();
        messages->shown.clear();
        startupErrorPrompts.clear();
        QDir(documents).removeRecursively();
        QFile::remove(exercises);
        std::string why;
        ASSERT_TRUE(c.prepare(&why)) << why;
        platform::setFolders(std::make_unique<HomeFolders>(program));
        int status = 0;
        {
            // As root: no passing over the folder's mode while the program starts.
            NoOverride asLearner;
            ASSERT_TRUE(asLearner.active()) << "the right to pass over a folder's mode cannot be set aside";
            status = StartProgram();
        }
        EXPECT_EQ(status, kStartFailedExitStatus) << "a launcher can tell that the start failed";
        EXPECT_EQ(prompts(), QStringList{Told(exercises, c.cause)});
        QFile::setPermissions(documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The settings file in a folder that is no disk with room: a system folder, whose file
// system reports no free room at all. The learner reads why the folder's own write
// failed (the system's message, or no permission), never that the disk is full.
TEST_F(ReadOnlyHome, ASystemFolderIsToldByItsWritesErrorNotAsAFullDisk)
{
    struct Case {
        const char* name;
        const char* settings;           // the desktop's settings folder
        platform::FileFailure failure;  // what making it meets
    };
    const Case cases[] = {
        {"in /proc: no such folder can be made", "/proc/quarvelin-settings", platform::FileFailure::NotWritten},
        {"in /sys: no permission (or a disk that can only be read)", "/sys/quarvelin-settings",
         platform::FileFailure::FolderNotWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(QStorageInfo(QStringLiteral("/proc")).bytesAvailable(), 0) << "a folder that reports no room";
        // What the system answers there.
        const QByteArray settings(c.settings);
        const int error = ::mkdir(settings.constData(), 0700) == 0 ? 0 : errno;
        ASSERT_EQ(platform::FileFailureOf(error), c.failure) << platform::SystemMessage(error).toStdString();
        Host().resetForTests();
        messages->shown.clear();
        startupErrorPrompts.clear();
        qputenv("XDG_CONFIG_HOME", c.settings);
        // The program's folder is not the learner's either.
        platform::setFolders(std::make_unique<HomeFolders>(QStringLiteral("/proc/quarvelin-program")));
        EXPECT_EQ(StartProgram(), kStartFailedExitStatus);
        const QString folder = platform::folders().configFolder();
        EXPECT_TRUE(folder.startsWith(QLatin1String(c.settings))) << folder.toStdString();
        EXPECT_EQ(prompts(), QStringList{FolderNotWritableText(folder, platform::FolderTroubleOf(error), error)});
        for (const QString& p : prompts()) {
            EXPECT_FALSE(p.contains(UI(kDiskFullText))) << p.toStdString();
            if (c.failure == platform::FileFailure::NotWritten)
                EXPECT_TRUE(p.contains(platform::SystemMessage(error))) << p.toStdString();
        }
    }
}

} // namespace

} // namespace readonlyhome
