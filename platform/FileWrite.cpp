/*
 * Replaces files whole and finds out why a folder refuses writing. WholeFileWriter fills a
 * temporary file beside the target and renames it into place on commit, so until then the old
 * content stays under its name. The order is open, write as often as needed, then commit; the
 * first error sticks, removes the temporary file and is returned by later calls. Errors travel as
 * errno numbers with 0 for success, and two functions sort them into the kinds a caller can
 * report.
 */
#include "FileWrite.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

// A used-up quota counts as a full disk. Anything not listed, such as EIO, becomes NotWritten.
FileFailure FileFailureOf(int error)
{
    switch (error) {
    case 0: return FileFailure::None;
    case ENOSPC:
    case EDQUOT: return FileFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return FileFailure::FolderNotWritable;
    default: return FileFailure::NotWritten;
    }
}

QString SystemMessage(int error) { return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error)); }

// Climbs until a folder exists, then makes the missing ones on the way back: with only /a present,
// /a/b/c makes /a/b first and then /a/b/c. Returns 0 or an errno value.
int MakeFolderPath(const QString& folder)
{
    if (folder.isEmpty())
        return ENOENT;
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString up = QFileInfo(path).absolutePath();
    // At the root the parent equals the path itself, which ends the recursion.
    if (up != path)
        if (const int error = MakeFolderPath(up))
            return error;
    // EEXIST means something took the name since the first stat, perhaps another process making
    // the same folder. The second stat accepts it only if it is a folder.
    if (::mkdir(name.constData(), 0777) == 0 || errno == EEXIST)
        return ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    return errno;
}

QString PlaceWrittenFor(const QString& path)
{
    QFileInfo place(path);
    // The limit of 40 ends a ring of links, in which case the path reached by then is returned.
    for (int depth = 0; depth < 40 && place.isSymLink(); ++depth)
        place.setFile(place.symLinkTarget());
    return place.absoluteFilePath();
}

WholeFileWriter::WholeFileWriter(QString path) : m_path(std::move(path)) {}

WholeFileWriter::~WholeFileWriter()
{
    if (!m_committed)
        discard();
}

int WholeFileWriter::fail(int error)
{
    // The first cause is kept, and a 0 becomes EIO so that a failure never reads as success. The
    // caller's errno arrives as a value, so the close and unlink in discard cannot overwrite it.
    if (m_error == 0)
        m_error = error != 0 ? error : EIO;
    discard();
    return m_error;
}

void WholeFileWriter::discard()
{
    // Both members are reset, so a second call, for instance from the destructor after fail, does
    // nothing.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());
        m_temp.clear();
    }
}

int WholeFileWriter::open()
{
    if (m_error != 0 || m_fd >= 0)
        return m_error;
    if (m_path.isEmpty())
        return fail(EINVAL);
    // A link in the file's place: its target is the file written (as far as links go).
    // Only the folder of a name as given is made; one a link points into must be there
    // (a link left dangling never makes folders nobody chose).
    const bool linked = QFileInfo(m_path).isSymLink();
    const QFileInfo place(PlaceWrittenFor(m_path));
    // From here on the path is the link's target, so commit renames over that file and the link
    // itself survives.
    m_path = place.absoluteFilePath();
    const QString folder = place.absolutePath();
    if (linked && !QFileInfo(folder).isDir())
        return fail(ENOENT);
    if (const int error = MakeFolderPath(folder))
        return fail(error);

    // The new file, hidden beside the file's place, made by this writer alone.
    const QByteArray name = QFile::encodeName(place.fileName()).left(200);
    // The same folder is used because rename cannot cross file systems. For notes.txt the name
    // looks like .notes.txt.aB3xYz; cutting at 200 bytes keeps it at 208 at most, under the usual
    // limit of 255.
    const QByteArray stem = QFile::encodeName(folder) + "/." + name + '.';
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = stem;
        for (int i = 0; i < 6; ++i)
            candidate += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        // O_EXCL makes the call fail if the name exists, even as a link, so no other file is
        // opened. Only that case draws new letters; other errors end the attempt.
        m_fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temp = candidate;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    // A file that was there keeps its permissions.
    struct stat st {};
    // The rename puts a new file in the old one's place, so without this the old mode would be
    // lost to 0666 less the umask.
    if (::stat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(m_fd, st.st_mode & 07777);
    return 0;
}

int WholeFileWriter::write(const char* data, qint64 size)
{
    if (m_error != 0)
        return m_error;
    if (m_fd < 0)
        return fail(EBADF);
    qint64 done = 0;
    // The system may take fewer bytes than offered: if 4096 of 10000 go through, the next round
    // offers the other 5904. A size of 0 writes nothing and succeeds.
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // Nothing written without an error: no room for it.
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    return 0;
}

// Sync comes before rename, so the final name does not point to content that has yet to reach the
// disk. EINVAL from the sync is let pass, as it means the file does not support syncing.
int WholeFileWriter::commit()
{
    if (m_error != 0)
        return m_error;
    if (m_fd < 0)
        return fail(EBADF);
    // A file system that only finds out at the sync (or the close) that it has no room
    // says so there.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return fail(errno);
    const int fd = m_fd;
    // The member is cleared before the close, or discard would close the same number again after a
    // failure.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno);
    if (::rename(m_temp.constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(errno);
    // The temporary name is gone after the rename, so there is nothing left for discard to unlink.
    m_temp.clear();
    m_committed = true;
    return 0;
}

int WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    WholeFileWriter file(path);
    if (const int error = file.open())
        return error;
    if (const int error = file.write(bytes))
        return error;
    return file.commit();
}

FolderTrouble FolderTroubleOf(int error)
{
    switch (error) {
    case EROFS: return FolderTrouble::ReadOnlyDisk;
    case EACCES:
    case EPERM: return FolderTrouble::NoPermission;
    // Both codes mean that something other than a folder holds a name on the path.
    case ENOTDIR:
    case EEXIST: return FolderTrouble::FileInTheWay;
    case ENOSPC:
    case EDQUOT: return FolderTrouble::DiskFull;
    default: return FolderTrouble::Other;
    }
}

// Finds the reason by trying: it makes a folder or a file in the nearest existing folder and
// removes it at once. If the trial succeeds, the answer is Other with a system error of 0.
FolderTrouble WhyFolderIsNotWritable(const QString& folder, int* systemError)
{
    int error = 0;
    // The lambda reads error by reference, so error must be set before each call.
    auto answer = [&](FolderTrouble t) {
        if (systemError)
            *systemError = error;
        return t;
    };
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The nearest entry that exists, and the folder below it still to be made.
    QString missing;
    struct stat st {};
    while (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        error = errno;
        if (error == EACCES)
            return answer(FolderTrouble::NoPermission);
        const QString up = QFileInfo(path).absolutePath();
        if (up == path)
            return answer(FolderTroubleOf(error));
        // With only /a present, /a/b/c ends with path = /a and missing = /a/b, the first folder
        // that would have to be made.
        missing = path;
        path = up;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = ENOTDIR;
        return answer(FolderTrouble::FileInTheWay);
    }
    if (!missing.isEmpty()) {
        const QByteArray name = QFile::encodeName(missing);
        if (::mkdir(name.constData(), 0700) == 0) {
            ::rmdir(name.constData());
            error = 0;
            return answer(FolderTrouble::Other);
        }
        error = errno;
        return answer(FolderTroubleOf(error));
    }
    QByteArray probe = QFile::encodeName(QDir(path).filePath(QStringLiteral(".quarvelin-XXXXXX")));
    // mkstemp writes the chosen letters into probe itself, so the unlink below has the real name.
    const int fd = ::mkstemp(probe.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        error = 0;
        return answer(FolderTrouble::Other);
    }
    error = errno;
    return answer(FolderTroubleOf(error));
}

} // namespace qv::platform
