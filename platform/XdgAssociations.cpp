#include "XdgAssociations.h"
#include "FileWrite.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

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
    return WriteWholeFile(path, bytes) == 0;
}

// The desktop's tools, run one after another in the background, so that registering
// the file types never keeps a window waiting. Their outcome is not examined; a tool
// that takes longer than 20 s is stopped. One still at work when the program ends is
// waited for, so that it leaves no half-made cache.
class ToolQueue : public QObject {
public:
    ToolQueue()
    {
        m_limit.setSingleShot(true);
        m_limit.callOnTimeout(this, [this] { stop(); });
    }

    static ToolQueue& instance()
    {
        static QPointer<ToolQueue> queue;
        if (!queue) {
            queue = new ToolQueue;
            if (QCoreApplication* app = QCoreApplication::instance()) {
                queue->setParent(app);
                QObject::connect(app, &QCoreApplication::aboutToQuit, queue, [] { instance().waitAll(20000); });
            }
        }
        return *queue;
    }

    void add(const QString& exe, const QString& folder)
    {
        m_waiting.append({exe, folder});
        if (!m_running) next();
    }

    bool waitAll(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (m_running) {
            QProcess* p = m_running;
            if (!p->waitForFinished(int(std::max<qint64>(1, deadline.remainingTime()))) || deadline.hasExpired()) {
                stop();
                m_waiting.clear();
                return false;
            }
            done(p);
        }
        return true;
    }

private:
    void next()
    {
        if (m_waiting.isEmpty()) return;
        const auto [exe, folder] = m_waiting.takeFirst();
        auto* p = new QProcess(this);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setStandardOutputFile(QProcess::nullDevice());
        m_running = p;
        QObject::connect(p, &QProcess::finished, this, [this, p] { done(p); });
        QObject::connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) done(p);
        });
        m_limit.start(20000);
        p->start(exe, {folder});
    }
    // The tool has ended (or never started): on to the next one.
    void done(QProcess* p)
    {
        if (p != m_running) return;
        m_limit.stop();
        m_running = nullptr;
        p->disconnect(this);
        p->deleteLater();
        next();
    }
    void stop()
    {
        if (!m_running) return;
        QProcess* p = m_running;
        p->kill();
        p->waitForFinished(2000);
        done(p);
    }

    QList<QPair<QString, QString>> m_waiting;
    QProcess* m_running = nullptr;
    QTimer m_limit;
};

// Runs a desktop tool on a folder when it is installed, in the background.
void runTool(const QString& tool, const QString& folder)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return;
    ToolQueue::instance().add(exe, folder);
}

QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

} // namespace

QString XdgAssociations::mimeType() { return QStringLiteral("application/x-quarvelin-exercise"); }
QString XdgAssociations::mimePackageName() { return QStringLiteral("quarvelin-play.xml"); }
QString XdgAssociations::desktopFileName() { return QStringLiteral("quarvelin-play.desktop"); }
QString XdgAssociations::iconName() { return QStringLiteral("quarvelin-play"); }
QString XdgAssociations::iconResource() { return QStringLiteral(":/pictures/app/quarvelin-play.svg"); }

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
    // Desktop entries quote an argument only when it holds one of their reserved
    // characters: launchers that read the Exec line word by word (xdg-open outside a
    // known desktop among them) take a quoted program path for a program named with
    // its quotes, and cannot start it. Inside double quotes a backslash escapes '"',
    // '`', '$' and '\'; a literal '%' is written "%%", quoted or not.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    QString written;
    for (QChar c : argument) {
        if (reserved.contains(c))
            quote = true;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            written += u'\\';
        if (c == u'%')
            written += u'%';
        written += c;
    }
    if (!quote)
        return written;
    written = u'"' + written + u'"';
    // A desktop entry's string values escape their own backslashes once more.
    written.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return written;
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
    entry += QStringLiteral("Comment=Play language-learning exercises\n");
    entry += QStringLiteral("Exec=%1 %f\n").arg(execArgument(programPath));
    entry += QStringLiteral("Icon=%1\n").arg(iconName());
    entry += QStringLiteral("MimeType=%1;\n").arg(mimeType());
    entry += QStringLiteral("Categories=Education;Languages;\n");
    entry += QStringLiteral("Terminal=false\n");
    return entry;
}

bool XdgAssociations::waitForTools(int milliseconds) { return ToolQueue::instance().waitAll(milliseconds); }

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
    // The entry's icon, in the icon theme every desktop falls back to.
    QFile icon(iconResource());
    if (icon.open(QIODevice::ReadOnly))
        writeWhenChanged(QDir(dataHome).filePath(QStringLiteral("icons/hicolor/scalable/apps/") + iconName() +
                                                 QStringLiteral(".svg")),
                         icon.readAll());

    if (mimeChanged || !QFileInfo::exists(QDir(mimeFolder).filePath(QStringLiteral("mime.cache"))))
        runTool(QStringLiteral("update-mime-database"), mimeFolder);
    if (entryChanged)
        runTool(QStringLiteral("update-desktop-database"), appsFolder);
}

} // namespace qv::platform
