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

// A failed write, folder or file made: a full disk says so, anything else is 75.
[[noreturn]] void RaiseWriteFailure(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        RaiseDiskFull();
    Raise(75);
}

// TempFolder itself may need its parents; the folder made last is private (0700).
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
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) RaiseWriteFailure(errno);
}

// A folder of the cache inside the folder `at` (AT_FDCWD for a path): made private
// (0700) when missing, then opened; an entry that is not a real folder (a link to one
// included) raises 75.
int OpenPrivateFolder(int at, const QByteArray& name)
{
    if (::mkdirat(at, name.constData(), 0700) != 0 && errno != EEXIST) RaiseWriteFailure(errno);
    const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) Raise(75);
    return fd;
}

// The file that records which package the play folders hold.
const char kRecordName[] = ".unpacked";

void DeleteFilesIn(const QString& folder)
{
    QFileInfo fi(folder);
    if (!fi.isDir() || fi.isSymLink()) return;
    const QDir dir(folder);
    const auto names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        // Joined by hand: QDir would take a name that starts with ':' for a resource path.
        const QString p = folder + u'/' + name;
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
    MediaWriter(mode).put(bytes, fileName, subFolder);
}

MediaWriter::MediaWriter(int mode) : m_mode(mode)
{
    const QString modeName = MediaModeFolder(mode);
    ProgramState& s = state();
    if (s.TempFolder.isEmpty()) Raise(76);
    m_modePath = QDir(s.TempFolder).filePath(modeName);
}

MediaWriter::~MediaWriter()
{
    drop();
    for (const Folder& f : m_folders) ::close(f.fd);
    if (m_modeFd >= 0) ::close(m_modeFd);
}

const MediaWriter::Folder& MediaWriter::folder(const QString& subFolder)
{
    for (const Folder& f : m_folders)
        if (f.name == subFolder) return f;
    Folder f;
    f.name = subFolder;
    f.path = m_modePath + u'/' + subFolder;
    f.fd = OpenPrivateFolder(m_modeFd, Native(subFolder));
    m_folders.push_back(f);
    return m_folders.back();
}

bool MediaWriter::begin(const QString& fileName, const QString& subFolder)
{
    drop();
    if (!subFolder.isEmpty() && SafeMediaName(subFolder) != subFolder) Raise(5);
    if (m_modeFd < 0) {
        StartPublishingWindowTitles();
        if (m_mode == MediaOpen) SettlePlayMediaFolders(UnpackedPackage(), {});
        EnsureTempFolder(state().TempFolder);
        m_modeFd = OpenPrivateFolder(AT_FDCWD, Native(m_modePath));
    }
    if (subFolder.isEmpty()) return false;

    const Folder& f = folder(subFolder);
    const QString name = SafeMediaName(fileName.trimmed());
    if (name.isEmpty()) Raise(52);
    ProgramState& s = state();
    s.MediaFolder = f.path;
    // Joined by hand: QDir would take a name that starts with ':' for a resource path.
    s.MediaPath = f.path + u'/' + name;

    const QByteArray native = Native(name);
    const int fd = ::openat(f.fd, native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const QString key = subFolder + u'/' + name;
    if (fd < 0) {
        if (errno != EEXIST) RaiseWriteFailure(errno);
        if (!m_made.contains(key)) m_foundOthers = true;
        return false;   // already there (a link too): used as it is, never written through
    }
    m_fd = fd;
    m_dirFd = f.fd;
    m_name = native;
    m_made.insert(key);
    return true;
}

void MediaWriter::write(const char* data, qint64 size)
{
    if (m_fd < 0) return;
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;   // nothing written: no room for it
            drop();
            RaiseWriteFailure(error);
        }
        done += n;
    }
}

void MediaWriter::end()
{
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(m_dirFd, m_name.constData(), 0);
        RaiseWriteFailure(error);
    }
}

void MediaWriter::drop()
{
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    ::unlinkat(m_dirFd, m_name.constData(), 0);
}

void MediaWriter::put(const QByteArray& bytes, const QString& fileName, const QString& subFolder)
{
    if (!begin(fileName, subFolder)) return;
    write(bytes.constData(), bytes.size());
    end();
}

namespace {

// audio/ and images/ of a mode folder emptied (files only, errors ignored); the play
// folders' record goes first, as they no longer hold its package.
void EmptyModeFolder(const char* name)
{
    const QString temp = state().TempFolder;
    if (temp.isEmpty()) return;
    const QString top = QDir(temp).filePath(QString::fromLatin1(name));
    const QFileInfo fi(top);
    if (!fi.isDir() || fi.isSymLink()) return;
    if (qstrcmp(name, "play") == 0) QFile::remove(QDir(top).filePath(QString::fromLatin1(kRecordName)));
    DeleteFilesIn(QDir(top).filePath(QStringLiteral("audio")));
    DeleteFilesIn(QDir(top).filePath(QStringLiteral("images")));
}

QString RecordPath() { return QDir(state().TempFolder).filePath(QStringLiteral("play/") + QLatin1String(kRecordName)); }

} // namespace

void ClearMediaFolders(MediaFolderGroup group)
{
    switch (group) {
    case MediaFolderGroup::Play: {
        ProgramState& s = state();
        s.PlayMediaEmptyDue = false;
        s.PlayMediaEmptied = false;
        if (FindOtherPlayerWindow()) return;
        if (RecordedPlayPackage()) {
            // They hold a whole package: wait and see whether the next one is the same.
            s.PlayMediaEmptyDue = true;
            return;
        }
        EmptyModeFolder("play");
        s.PlayMediaEmptied = true;
        return;
    }
    case MediaFolderGroup::View: EmptyModeFolder("view"); return;
    case MediaFolderGroup::Import: EmptyModeFolder("import"); return;
    }
}

std::optional<UnpackedPackage> RecordedPlayPackage()
{
    if (state().TempFolder.isEmpty()) return std::nullopt;
    const int fd = ::open(Native(RecordPath()).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    const QList<QByteArray> lines = f.read(8192).split('\n');
    if (lines.size() < 4) return std::nullopt;
    UnpackedPackage p;
    bool ok[3] = {};
    p.path = QString::fromUtf8(QByteArray::fromBase64(lines[0]));
    p.size = lines[1].toLongLong(&ok[0]);
    p.modifiedNs = lines[2].toLongLong(&ok[1]);
    p.contentHash = lines[3].toULongLong(&ok[2], 16);
    if (!ok[0] || !ok[1] || !ok[2] || p.path.isEmpty()) return std::nullopt;
    return p;
}

bool SettlePlayMediaFolders(const UnpackedPackage& next, const std::function<quint64()>& hashOf)
{
    ProgramState& s = state();
    if (!s.PlayMediaEmptyDue) return false;
    s.PlayMediaEmptyDue = false;
    const std::optional<UnpackedPackage> held = RecordedPlayPackage();
    if (held && !next.path.isEmpty() && held->path == next.path && held->size == next.size
        && held->modifiedNs == next.modifiedNs && hashOf && hashOf() == held->contentHash)
        return true;
    // Another package: empty them now, unless a player window came up meanwhile.
    if (FindOtherPlayerWindow()) return false;
    EmptyModeFolder("play");
    s.PlayMediaEmptied = true;
    return false;
}

void RecordPlayPackage(const UnpackedPackage& unpacked)
{
    const QString path = RecordPath();
    QByteArray text = unpacked.path.toUtf8().toBase64() + '\n' + QByteArray::number(unpacked.size) + '\n'
                    + QByteArray::number(unpacked.modifiedNs) + '\n' + QByteArray::number(unpacked.contentHash, 16)
                    + '\n';
    // Written aside and renamed over the record: a reader sees the old one or the new one.
    QByteArray aside = Native(path + QStringLiteral("-XXXXXX"));
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) return;
    bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(aside.constData(), Native(path).constData()) != 0) ::unlink(aside.constData());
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
