/*
 * Derives a page's web address from the address a browser stored in a file's extended attributes.
 * pageAddressOf drives the work: attribute reads one stored value, and pageInFolderOf checks it
 * and swaps its file name for the wanted page. Both helpers answer with an empty string when they
 * have nothing usable.
 */
#include "XattrLocator.h"
#include <QFile>
#include <QUrl>
#include <sys/xattr.h>

namespace qv::platform {

QString XattrLocator::attribute(const QString& filePath, const char* name)
{
    char buffer[8192];
    // A value larger than the buffer makes getxattr fail instead of cutting it, so it counts as
    // absent.
    const ssize_t n = ::getxattr(QFile::encodeName(filePath).constData(), name, buffer, sizeof buffer);
    if (n <= 0) return QString();
    QByteArray value(buffer, int(n));
    if (const int nul = value.indexOf('\0'); nul >= 0) value.truncate(nul);
    return QString::fromUtf8(value).trimmed();
}

QString XattrLocator::pageInFolderOf(const QString& address, const QString& pageName)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file")))
        return QString();
    // A web address that names no server ("http:/lessons/...") leads nowhere.
    if (scheme != QLatin1String("file") && url.host().isEmpty())
        return QString();
    QUrl folder = url.adjusted(QUrl::RemoveFilename | QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString base = folder.toString(QUrl::FullyEncoded);
    if (!base.endsWith(u'/')) base += u'/';
    // Encoding the name turns "my page.htm" into "my%20page.htm", and a '/' in it into "%2F".
    return base + QString::fromLatin1(QUrl::toPercentEncoding(pageName));
}

QString XattrLocator::pageAddressOf(const QString& filePath, const QString& pageName)
{
    for (const char* name : {"user.xdg.origin.url", "user.xdg.referrer.url"}) {
        const QString address = attribute(filePath, name);
        if (address.isEmpty()) continue;
        // A stored but unusable origin address still lets the referrer be tried.
        const QString page = pageInFolderOf(address, pageName);
        if (!page.isEmpty()) return page;
    }
    return QString();
}

} // namespace qv::platform
