#include "FileWrite.h"
#include <QSaveFile>
#include <cerrno>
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

} // namespace qv::platform
