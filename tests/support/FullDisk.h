#pragma once
// A small file system of a test's own, and that file system filled to its last byte:
// the full disk of the full-disk tests. Mounting needs root and the right to mount a
// tmpfs; a test without them says so and skips.
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace qvtest {

// Mounts a tmpfs of this size (mount's size option: "4m") on the folder, private to the
// user. "" when mounted, else why not.
inline QString MountSmallDisk(const QString& folder, const char* size)
{
    const QByteArray options = QByteArray("size=") + size + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

inline void UnmountSmallDisk(const QString& folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

// Fills the file system the file lies on to its last byte with that one file. Returns
// the error that stopped the writing: ENOSPC once the file system is full.
inline int FillDisk(const QString& filler)
{
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    const QByteArray chunk(64 * 1024, '\0');
    qint64 left = 64LL * 1024 * 1024;   // far more than a small file system holds
    while (left > 0) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(chunk.size()));
        if (n <= 0) break;
        left -= n;
    }
    // The pages a chunk could not fill: byte by byte to the end.
    while (::write(fd, "x", 1) == 1) {
    }
    const int error = errno;
    ::close(fd);
    return error;
}

} // namespace qvtest
