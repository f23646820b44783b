#include "FileWrite.h"
#include <QSaveFile>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

bool WriteWholeFile(const QString& path, const QByteArray& bytes, bool* diskFull)
{
    if (diskFull)
        *diskFull = false;
    if (path.isEmpty())
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (diskFull)
            *diskFull = NoRoomFor(path, 1);
        return false;
    }
    // Unbuffered, so that every write reaches the file at once and reports its own
    // failure: a buffered write would only fail in the commit's flush, which the commit
    // does not check, and an empty file would take the old one's place.
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    auto fail = [&] {
        const QFileDevice::FileError error = f.error();
        if (f.isOpen())
            f.cancelWriting();
        if (diskFull)
            *diskFull = NoRoomFor(path, bytes.size(), error);
        return false;
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail();
    if (f.write(bytes) != bytes.size() || !f.flush() || f.error() != QFileDevice::NoError)
        return fail();
    // The commit syncs the file but does not look at the answer: a file system that
    // only finds out at the sync that it has no room says so here.
    if (::fsync(f.handle()) != 0 && errno != EINVAL) {
        const int error = errno;
        f.cancelWriting();
        if (diskFull)
            *diskFull = error == ENOSPC || error == EDQUOT || NoRoomFor(path, bytes.size());
        return false;
    }
    if (!f.commit()) {
        if (diskFull)
            *diskFull = NoRoomFor(path, bytes.size(), f.error());
        return false;
    }
    return true;
}

namespace {

FolderTrouble TroubleOf(int error)
{
    switch (error) {
    case EROFS: return FolderTrouble::ReadOnlyDisk;
    case EACCES:
    case EPERM: return FolderTrouble::NoPermission;
    case ENOTDIR:
    case EEXIST: return FolderTrouble::FileInTheWay;
    case ENOSPC:
    case EDQUOT: return FolderTrouble::DiskFull;
    default: return FolderTrouble::Other;
    }
}

} // namespace

FolderTrouble WhyFolderIsNotWritable(const QString& folder, int* systemError)
{
    int error = 0;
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
            return answer(TroubleOf(error));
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
        return answer(TroubleOf(error));
    }
    QByteArray probe = QFile::encodeName(QDir(path).filePath(QStringLiteral(".quarvelin-XXXXXX")));
    const int fd = ::mkstemp(probe.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
        error = 0;
        return answer(FolderTrouble::Other);
    }
    error = errno;
    return answer(TroubleOf(error));
}

} // namespace qv::platform
