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

// Why a folder could not be made or written in: a read-only disk, no permission, a file
// where the folder (or a folder above it) should be, a full disk, or another reason
// (systemError then holds the system's error number, 0 when the folder now takes a
// write). Looks at the folder, or at the nearest one above it that exists, by trying
// what failed: making the next missing folder, or a file in the folder (both taken away
// at once).
enum class FolderTrouble { ReadOnlyDisk, NoPermission, FileInTheWay, DiskFull, Other };
FolderTrouble WhyFolderIsNotWritable(const QString& folder, int* systemError = nullptr);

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
