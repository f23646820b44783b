#pragma once
// Writing a file whole: its folder is made first, and the file is replaced only once
// every byte has been written, flushed and committed, so a failure (a full disk among
// them) leaves the old file as it was. Every step answers the error number of the
// system call that failed, and the reason a learner reads is taken from that number
// alone (never from what a file system reports of its free room, which a system folder
// or a network share may give as 0 with room to spare, or as plenty while a quota is
// spent).
#include <QByteArray>
#include <QString>

namespace qv::platform {

// Why a file was not written, as its error number says: written (0), no room on the
// disk or in the user's quota (ENOSPC, EDQUOT), a folder that may not be written in (a
// read-only disk, no permission: EROFS, EACCES, EPERM), or another reason, which the
// system's own message for the number tells.
enum class FileFailure { None, DiskFull, FolderNotWritable, NotWritten };
FileFailure FileFailureOf(int error);

// The system's own message for an error number ("" for 0).
QString SystemMessage(int error);

// Makes a folder and the folders above it that are missing; 0 when it is there, else
// the error number of the step that failed.
int MakeFolderPath(const QString& folder);

// The place a name writes to, as an absolute path: the name itself, or where its link
// leads (through links to links, as far as 40 of them).
QString PlaceWrittenFor(const QString& path);

// A file written whole, in steps: open() makes its folder and a new file beside the
// file's place, write() adds bytes to it, commit() syncs it and puts it in the file's
// place. A link in the file's place is followed (its target is replaced), into a folder
// that is there: the folder a link points into is never made (ENOENT); a file that
// was there keeps its permissions. Each step answers the error number of the call that
// failed, 0 when it went through; after a failure the later steps do nothing and answer
// the same number, and the new file is taken away (so is a file never committed, when
// the writer goes).
class WholeFileWriter {
public:
    explicit WholeFileWriter(QString path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    int open();
    int write(const char* data, qint64 size);
    int write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    int commit();
    // Takes the new file away; the file in its place stays as it was.
    void discard();
    // The error number of the failure, 0 while none.
    int error() const { return m_error; }

private:
    int fail(int error);

    QString m_path;      // the file's place (a link's target)
    QByteArray m_temp;   // the new file beside it
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

// Writes the bytes whole into the file; 0 when written, else the error number of the
// call that failed (EINVAL for an empty path).
int WriteWholeFile(const QString& path, const QByteArray& bytes);

// Why a folder could not be made or written in: a read-only disk, no permission, a file
// where the folder (or a folder above it) should be, a full disk, or another reason
// (systemError then holds the system's error number, 0 when the folder now takes a
// write). Looks at the folder, or at the nearest one above it that exists, by trying
// what failed: making the next missing folder, or a file in the folder (both taken away
// at once).
enum class FolderTrouble { ReadOnlyDisk, NoPermission, FileInTheWay, DiskFull, Other };
FolderTrouble WhyFolderIsNotWritable(const QString& folder, int* systemError = nullptr);
// The trouble an error number of a failed folder or file step names.
FolderTrouble FolderTroubleOf(int error);

// What a download or a write answers when the disk is full.
inline QString DiskFullFailure() { return QStringLiteral("Disk full"); }

} // namespace qv::platform
