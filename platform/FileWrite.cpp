#include "FileWrite.h"
#include <QSaveFile>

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
    if (!f.commit()) {
        if (diskFull)
            *diskFull = NoRoomFor(path, bytes.size(), f.error());
        return false;
    }
    return true;
}

} // namespace qv::platform
