#include "MediaCache.h"
#include "core/forms/FormHost.h"
#include "core/forms/MessageHost.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// A folder of the cache: made private (0700) when missing; an existing entry must be
// a real folder, not a link to one. Raises 75 otherwise.
void EnsurePrivateFolder(const QString& path)
{
    const QByteArray p = Native(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) Raise(75);
        return;
    }
    if (::mkdir(p.constData(), 0700) != 0) {
        if (errno == EEXIST && ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return;
        Raise(75);
    }
}

// TempFolder itself may need its parents; the folder made last is private.
void EnsureTempFolder(const QString& path)
{
    const QByteArray p = Native(path);
    struct stat st {};
    if (::stat(p.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) Raise(75);
        return;
    }
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) Raise(75);
    EnsurePrivateFolder(path);
}

bool EntryExists(const QString& path)
{
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

// Writes bytes to a fresh file at path: into a private temporary file of the same
// folder first, then linked under its name, so that a file at path is always whole
// and nothing already there (or a link there) is ever written through.
void WriteNewFile(const QString& path, const QByteArray& bytes)
{
    QByteArray tmpl = Native(QFileInfo(path).absolutePath() + QStringLiteral("/.qv-XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) Raise(75);
    qint64 done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { ok = false; break; }
        done += n;
    }
    if (::close(fd) != 0) ok = false;
    if (ok && ::link(tmpl.constData(), Native(path).constData()) != 0 && errno != EEXIST) ok = false;
    ::unlink(tmpl.constData());
    if (!ok) Raise(75);
}

void DeleteFilesIn(const QString& folder)
{
    QFileInfo fi(folder);
    if (!fi.isDir() || fi.isSymLink()) return;
    const QDir dir(folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString p = dir.filePath(name);
        if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink()) continue;
        QFile::remove(p);   // errors are ignored
    }
}

// Publishes this process's window titles to the other players of the same user
// whenever a window appears, disappears or changes its title.
class TitlePublisher : public QObject {
public:
    TitlePublisher()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [] { platform::otherInstances().publish(OwnWindowTitles()); });
        if (qApp) qApp->installEventFilter(this);
    }
    void schedule() { m_timer.start(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowTitleChange:
        case QEvent::DeferredDelete:
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) schedule();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTimer m_timer;
};

} // namespace

void StartPublishingWindowTitles()
{
    static QPointer<TitlePublisher> publisher;
    if (publisher || !qApp) return;
    publisher = new TitlePublisher();
    publisher->setParent(qApp);
    platform::otherInstances().publish(OwnWindowTitles());
}

QString MediaModeFolder(int mode)
{
    switch (mode) {
    case MediaOpen: return QStringLiteral("play");
    case MediaView: return QStringLiteral("view");
    case MediaImport: return QStringLiteral("import");
    default: Raise(5);
    }
}

QString SafeMediaName(const QString& storedName)
{
    QString name = storedName;
    name.replace(u'\\', u'/');
    const int slash = name.lastIndexOf(u'/');
    if (slash >= 0) name = name.mid(slash + 1);
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0)))
        return QString();
    return name;
}

void ExtractMediaFile(const QByteArray& bytes, const QString& fileName, const QString& subFolder, int mode)
{
    ProgramState& s = state();
    const QString modeName = MediaModeFolder(mode);
    if (s.TempFolder.isEmpty()) Raise(76);
    if (!subFolder.isEmpty() && SafeMediaName(subFolder) != subFolder) Raise(5);
    StartPublishingWindowTitles();

    EnsureTempFolder(s.TempFolder);
    const QString modeFolder = QDir(s.TempFolder).filePath(modeName);
    EnsurePrivateFolder(modeFolder);
    if (subFolder.isEmpty()) return;

    const QString folder = QDir(modeFolder).filePath(subFolder);
    EnsurePrivateFolder(folder);
    const QString name = SafeMediaName(fileName.trimmed());
    if (name.isEmpty()) Raise(52);
    s.MediaFolder = folder;
    s.MediaPath = QDir(folder).filePath(name);
    if (EntryExists(s.MediaPath)) return;   // already there: used as it is
    WriteNewFile(s.MediaPath, bytes);
}

void ClearMediaFolders(MediaFolderGroup group)
{
    const char* name = "play";
    switch (group) {
    case MediaFolderGroup::Play:
        if (FindOtherPlayerWindow()) return;
        break;
    case MediaFolderGroup::View: name = "view"; break;
    case MediaFolderGroup::Import: name = "import"; break;
    }
    const QString temp = state().TempFolder;
    if (temp.isEmpty()) return;
    const QString top = QDir(temp).filePath(QString::fromLatin1(name));
    const QFileInfo fi(top);
    if (!fi.isDir() || fi.isSymLink()) return;
    DeleteFilesIn(QDir(top).filePath(QStringLiteral("audio")));
    DeleteFilesIn(QDir(top).filePath(QStringLiteral("images")));
}

bool IsOtherPlayerWindowTitle(const QString& title)
{
    if (title.contains(QStringLiteral("Quarvelin Play"))) {
        const QString frontPage = UI(497);
        return frontPage.isEmpty() || !title.contains(frontPage);
    }
    for (int id : {539, 332, 320, 239, 383, 165}) {
        const QString sheet = UI(id);
        if (!sheet.isEmpty() && title.contains(sheet)) return true;
    }
    return false;
}

QStringList OwnWindowTitles()
{
    QStringList titles;
    for (Form* f : Host().forms()) titles << f->windowTitle();
    return titles;
}

bool FindOtherPlayerWindow()
{
    ProgramState& s = state();
    s.OtherWindowOpen = 0;
    StartPublishingWindowTitles();
    QStringList titles = OwnWindowTitles();
    titles << platform::otherInstances().otherWindowTitles();
    for (const QString& t : titles) {
        if (IsOtherPlayerWindowTitle(t)) {
            s.OtherWindowOpen = -1;
            return true;
        }
    }
    return false;
}

QByteArray GetFileContentBytes(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.exists()) return {};
    QFile f(path);
    int error = 0;
    QByteArray bytes;
    if (fi.isDir()) error = 75;
    else if (!f.open(QIODevice::ReadOnly)) error = 70;
    else {
        bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) error = 57;
        f.close();
    }
    if (error) {
        MessageRequest r;
        r.prompt = VbError::standardDescription(error);
        r.title = QStringLiteral("GetFileContentBytes");
        r.captions = {QStringLiteral("OK"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
        r.icon = QStringLiteral("stop");
        messageHost()->show(r);
        return {};
    }
    return bytes;
}

QString SplitFileName(const QString& fileName, int part)
{
    const int dot = fileName.lastIndexOf(u'.');
    if (part == 1) return dot < 0 ? fileName : fileName.left(dot);
    if (part == 2) return dot < 0 ? QString() : fileName.mid(dot);
    return QString();
}

} // namespace qv
