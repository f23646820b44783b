#pragma once
// Writing a small file whole: its folder is made first, and the file is replaced only
// once every byte has been written, flushed and committed, so a failure (a full disk
// among them) leaves the old file as it was.
#include <QByteArray>
#include <algorithm>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

namespace qv::platform {

// False when the path is empty or any step fails; diskFull (when given) then tells
// whether it failed for want of room on the disk.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, bool* diskFull = nullptr);

// What a download or a write answers when the disk is full.
inline QString DiskFullFailure() { return QStringLiteral("Disk full"); }

// Whether a write of `needed` more bytes at path failed for want of room: the device
// said so, or the file system holding path (or its nearest existing folder) has less
// room left than that. Header-only, so that the download module can use it too.
inline bool NoRoomFor(const QString& path, qint64 needed, QFileDevice::FileError error = QFileDevice::NoError)
{
    if (error == QFileDevice::ResourceError)
        return true;
    QString folder = QFileInfo(path).absolutePath();
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    const QStorageInfo disk(folder);
    return disk.isValid() && disk.bytesAvailable() < std::max<qint64>(needed, 1);
}

} // namespace qv::platform
