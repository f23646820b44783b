/*
 * Copies a built-in picture out to disk, and falls back on the built-in one when that copy or a
 * caller's own picture cannot be used. PlaceholderPictureFile goes through LoadDataIntoFile, while
 * ShowPictureOrPlaceholder takes the resource directly and writes nothing.
 */
#include "core/services/media/Placeholders.h"
#include "core/forms/Controls.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qv {

QString PlaceholderPictureResource() { return QStringLiteral(":/pictures/common/placeholder.svg"); }

bool LoadDataIntoFile(const QString& resource, const QString& path)
{
    const QFileInfo info(path);
    // The link test is separate because exists() follows links and is false for a dangling one.
    if (info.exists() || info.isSymLink())
        return info.isFile() && !info.isSymLink();
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
    // Flushed before the close, which would drop a failure (a full disk) unseen.
    const bool written = target.write(bytes) == bytes.size() && target.flush();
    target.close();
    if (!written) {
        // A partial file left here would pass the exists() check of the next call and be kept as
        // complete.
        target.remove();
        return false;
    }
    return true;
}

QString PlaceholderPictureFile()
{
    const QString folder = platform::folders().tempFolder();
    if (!folder.isEmpty()) {
        const QString path = QDir(folder).filePath(QStringLiteral("temppic.svg"));
        if (LoadDataIntoFile(PlaceholderPictureResource(), path))
            return path;
    }
    return PlaceholderPictureResource();
}

} // namespace qv

namespace qv {

bool ShowPictureOrPlaceholder(VbImage& image, const QString& path)
{
    if (image.trySetPicture(path)) return true;
    image.trySetPicture(PlaceholderPictureResource());
    return false;
}

} // namespace qv
