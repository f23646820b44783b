#include "XdgAssociations.h"
#include "FileWrite.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace qv::platform {
namespace {

// Writes the file unless it already holds exactly these bytes; true when written.
bool writeWhenChanged(const QString& path, const QByteArray& bytes)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly)) {
        if (current.size() == bytes.size() && current.readAll() == bytes)
            return false;
        current.close();
    }
    return WriteWholeFile(path, bytes);
}

// Runs a desktop tool on a folder when it is installed; its outcome is not examined.
void runTool(const QString& tool, const QString& folder)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(exe, {folder});
    if (!p.waitForStarted(5000))
        return;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

} // namespace

QString XdgAssociations::mimeType() { return QStringLiteral("application/x-quarvelin-exercise"); }
QString XdgAssociations::mimePackageName() { return QStringLiteral("quarvelin-play.xml"); }
QString XdgAssociations::desktopFileName() { return QStringLiteral("quarvelin-play.desktop"); }

QString XdgAssociations::mimePackage(const QStringList& extensions)
{
    QString xml;
    xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    xml += QStringLiteral("<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(mimeType());
    xml += QStringLiteral("    <comment>Quarvelin exercise</comment>\n");
    for (const QString& ext : extensions)
        xml += QStringLiteral("    <glob pattern=\"*.%1\"/>\n").arg(xmlEscaped(ext));
    xml += QStringLiteral("  </mime-type>\n");
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString XdgAssociations::execArgument(const QString& argument)
{
    // Quoted as desktop entries require: inside double quotes a
    // backslash escapes '"', '`', '$' and '\'; a literal '%' is written "%%".
    QString quoted;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    // A desktop entry's string values escape their own backslashes once more.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return quoted;
}

QString XdgAssociations::desktopEntry(const QString& programPath)
{
    for (QChar c : programPath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QString();
    QString entry;
    entry += QStringLiteral("[Desktop Entry]\n");
    entry += QStringLiteral("Type=Application\n");
    entry += QStringLiteral("Name=Quarvelin Play\n");
    entry += QStringLiteral("Exec=%1 %f\n").arg(execArgument(programPath));
    entry += QStringLiteral("MimeType=%1;\n").arg(mimeType());
    entry += QStringLiteral("NoDisplay=true\n");
    entry += QStringLiteral("Terminal=false\n");
    return entry;
}

void XdgAssociations::registerTypes(const QStringList& extensions, const QString& programPath)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || programPath.isEmpty())
        return;
    const QString entry = desktopEntry(programPath);
    if (entry.isEmpty())
        return;

    const QString mimeFolder = QDir(dataHome).filePath(QStringLiteral("mime"));
    const QString appsFolder = QDir(dataHome).filePath(QStringLiteral("applications"));

    const bool mimeChanged = writeWhenChanged(QDir(mimeFolder).filePath(QStringLiteral("packages/") + mimePackageName()),
                                              mimePackage(extensions).toUtf8());
    const bool entryChanged = writeWhenChanged(QDir(appsFolder).filePath(desktopFileName()), entry.toUtf8());

    if (mimeChanged || !QFileInfo::exists(QDir(mimeFolder).filePath(QStringLiteral("mime.cache"))))
        runTool(QStringLiteral("update-mime-database"), mimeFolder);
    if (entryChanged)
        runTool(QStringLiteral("update-desktop-database"), appsFolder);
}

} // namespace qv::platform
