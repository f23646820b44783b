// A file written whole, and why it was not: the reason is the error of the call that
// failed, never what a file system reports of its free room. A system folder reports
// no room at all (0 bytes free) and is still no full disk; a full disk and a quota say
// so themselves; a read-only disk and a folder without permission are the folder's
// trouble; anything else is told in the system's own words. The same for a download.
#include "support/FullDisk.h"
#include "platform/FileWrite.h"
#include "platform/QtDownloader.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace test_file_write {

using namespace qv::platform;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

class FileWrite : public ::testing::Test {
public:
    void TearDown() override
    {
        if (m_mounted) UnmountSmallDisk(m_disk);
    }
    // A small disk of the test's own at the folder (false where mounting is not allowed).
    bool mountSmallDisk(const QString& folder)
    {
        QDir().mkpath(folder);
        m_mounted = qvtest::MountSmallDisk(folder, "1m").isEmpty();
        m_disk = folder;
        return m_mounted;
    }
    static void UnmountSmallDisk(const QString& folder) { qvtest::UnmountSmallDisk(folder); }

    QTemporaryDir dir;
    QString m_disk;
    bool m_mounted = false;
};

TEST_F(FileWrite, AFailedWriteIsToldByTheErrorOfItsCall)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = QByteArray("%PDF-1.4 a sheet ").repeated(4000);
    struct Case {
        const char* name;
        // Makes the folder so and gives the file's path; "" where it cannot be done here.
        std::function<QString(FileWrite&)> prepare;
        int error;   // 0: whichever error the system gives for a failure of that kind
        FileFailure failure;
    };
    const Case cases[] = {
        {"a system folder that reports no room, where no file can be made (/proc)",
         [](FileWrite&) { return QStringLiteral("/proc/sheet.pdf"); }, ENOENT, FileFailure::NotWritten},
        {"a system folder below one that reports no room (/proc/self)",
         [](FileWrite&) { return QStringLiteral("/proc/self/Unit 3/sheet.pdf"); }, ENOENT, FileFailure::NotWritten},
        {"a system folder without permission, or on a disk that can only be read (/sys)",
         [](FileWrite&) { return QStringLiteral("/sys/sheet.pdf"); }, 0, FileFailure::FolderNotWritable},
        {"a file where the folder should be",
         [](FileWrite& t) {
             const QString file = t.dir.filePath(QStringLiteral("notes"));
             WriteAll(file, "a learner's notes");
             return file + QStringLiteral("/sheet.pdf");
         },
         ENOTDIR, FileFailure::NotWritten},
        {"a full disk",
         [](FileWrite& t) {
             const QString disk = t.dir.filePath(QStringLiteral("full"));
             if (!t.mountSmallDisk(disk)) return QString();
             qvtest::FillDisk(disk + QStringLiteral("/.filler"));
             return disk + QStringLiteral("/sheet.pdf");
         },
         ENOSPC, FileFailure::DiskFull},
        {"a disk that can only be read",
         [](FileWrite& t) {
             const QString disk = t.dir.filePath(QStringLiteral("readonly"));
             if (!t.mountSmallDisk(disk)) return QString();
             if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                         nullptr) != 0)
                 return QString();
             return disk + QStringLiteral("/sheet.pdf");
         },
         EROFS, FileFailure::FolderNotWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.prepare(*this);
        if (path.isEmpty()) {
            std::printf("note: %s skipped: a small file system cannot be mounted here\n", c.name);
            continue;
        }
        const QString folder = QFileInfo(path).absolutePath();
        const QStringList before = QFileInfo(folder).isDir() ? Entries(folder) : QStringList();
        const int error = WriteWholeFile(path, bytes);
        if (c.error != 0) EXPECT_EQ(error, c.error) << SystemMessage(error).toStdString();
        EXPECT_EQ(FileFailureOf(error), c.failure);
        EXPECT_FALSE(SystemMessage(error).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path));
        if (QFileInfo(folder).isDir() && !folder.startsWith(QLatin1String("/proc")))
            EXPECT_EQ(Entries(folder), before) << "no piece of the file is left";

        // A download into the same place is told the same way: a full disk only when
        // the write said so.
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        ASSERT_TRUE(WriteAll(source, bytes));
        const QString failure = QtDownloader().download(QUrl::fromLocalFile(source).toString(), path);
        if (c.failure == FileFailure::DiskFull) EXPECT_EQ(failure, DiskFullFailure());
        else EXPECT_EQ(failure, SystemMessage(error));
        EXPECT_FALSE(QFileInfo::exists(path));

        if (m_mounted) {
            UnmountSmallDisk(m_disk);
            m_mounted = false;
        }
    }
    // The system folders report no room at all: the room they report tells nothing.
    EXPECT_EQ(QStorageInfo(QStringLiteral("/proc")).bytesAvailable(), 0);
    EXPECT_EQ(QStorageInfo(QStringLiteral("/sys")).bytesAvailable(), 0);
}

TEST_F(FileWrite, AFileIsReplacedWholeKeepingItsPermissionsAndItsLink)
{
    ASSERT_TRUE(dir.isValid());
    // A new file in folders still to be made.
    const QString fresh = dir.filePath(QStringLiteral("a/b/fresh.txt"));
    EXPECT_EQ(WriteWholeFile(fresh, "fresh"), 0);
    EXPECT_EQ(ReadAll(fresh), QByteArray("fresh"));

    // An earlier file readable by its owner alone keeps that when it is replaced.
    const QString own = dir.filePath(QStringLiteral("own.txt"));
    ASSERT_TRUE(WriteAll(own, "earlier"));
    ASSERT_TRUE(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(WriteWholeFile(own, "later"), 0);
    EXPECT_EQ(ReadAll(own), QByteArray("later"));
    EXPECT_EQ(QFileInfo(own).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner);

    // A link in the file's place: its target is written, the link stays a link.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(own, link));
    EXPECT_EQ(WriteWholeFile(link, "through the link"), 0);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(own), QByteArray("through the link"));

    // A link pointing into a folder that is not there: nothing is written and no folder
    // is made for it.
    const QString dangling = dir.filePath(QStringLiteral("dangling.txt"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone/deeper/sheet.txt")), dangling));
    EXPECT_EQ(WriteWholeFile(dangling, "nowhere"), ENOENT);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());

    // Nothing but the files themselves is left in the folder.
    // (A link that leads nowhere is no file or folder of the list.)
    EXPECT_EQ(Entries(dir.path()), QStringList({"a", "link.txt", "own.txt"}));
    EXPECT_EQ(WriteWholeFile(QString(), "x"), EINVAL);
}

TEST_F(FileWrite, AWriterThatFailsOrIsNotCommittedLeavesTheOldFile)
{
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(WriteAll(path, "the old sheet"));
    {
        WholeFileWriter w(path);
        ASSERT_EQ(w.open(), 0);
        EXPECT_EQ(w.write("half a new sheet"), 0);
        // Goes without a commit (the program stopped half-way, a download cut short).
    }
    EXPECT_EQ(ReadAll(path), QByteArray("the old sheet"));
    {
        WholeFileWriter w(path);
        ASSERT_EQ(w.open(), 0);
        EXPECT_EQ(w.write("half a new sheet"), 0);
        w.discard();
        EXPECT_NE(w.commit(), 0) << "nothing left to commit";
    }
    EXPECT_EQ(ReadAll(path), QByteArray("the old sheet"));
    EXPECT_EQ(Entries(dir.path()), QStringList({"sheet.pdf"}));
}

} // namespace test_file_write
