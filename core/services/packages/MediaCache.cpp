#include "MediaCache.h"
#include "core/forms/FormHost.h"
#include "core/forms/MessageHost.h"
#include "core/runtime/VbError.h"
#include "core/services/settings/StartupSettings.h"
#include "core/state/ProgramState.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <dirent.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The folder first found at TempFolder: its path and identity.
struct KnownTempFolder {
    QString path;
    dev_t dev = 0;
    ino_t ino = 0;
};

KnownTempFolder& knownTempFolder()
{
    static KnownTempFolder known;
    return known;
}

// A failed write, folder or file made, told by the error of the call that failed: a
// full disk says so, a media folder that may not be written in names the temporary
// folder and why, anything else is 75 with the system's own message.
[[noreturn]] void RaiseWriteFailure(int error)
{
    switch (platform::FileFailureOf(error)) {
    case platform::FileFailure::DiskFull:
        RaiseDiskFull();
    case platform::FileFailure::FolderNotWritable:
        RaiseFolderNotWritable(state().TempFolder, error);
    case platform::FileFailure::NotWritten:
        throw VbError(75, VbError::standardDescription(75) + QStringLiteral(" (") + platform::SystemMessage(error) + u')');
    case platform::FileFailure::None:
        break;
    }
    Raise(75);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// An existing folder of the cache inside `at`, opened without following a link; -1
// when there is none (or a link, or anything else, stands there).
int OpenExistingFolder(int at, const char* name)
{
    if (at < 0) return -1;
    return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// TempFolder's handle for emptying and the record: -1 when it is missing or refused.
int TempFolderIfThere()
{
    const QString temp = state().TempFolder;
    struct stat st {};
    if (temp.isEmpty() || ::lstat(Native(temp).constData(), &st) != 0) return -1;
    try {
        return OpenTempFolder();
    } catch (const VbError&) {
        return -1;
    }
}

// The file that records which package the play folders hold.
const char kRecordName[] = ".unpacked";

// Whether a folder entry is a folder (links are not followed).
bool IsFolderEntry(int fd, const dirent* e)
{
    if (e->d_type != DT_UNKNOWN) return e->d_type == DT_DIR;
    struct stat st {};
    return ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool IsDotEntry(const dirent* e) { return qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0; }

// Deletes the files in the folder `name` of `at` (no subfolder, no link followed);
// errors are ignored.
void DeleteFilesIn(int at, const char* name)
{
    const int fd = OpenExistingFolder(at, name);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (IsDotEntry(e) || IsFolderEntry(fd, e)) continue;
        ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(dir);
}

// A media folder being emptied is first renamed to a name beginning with this, in its
// mode folder; its files are deleted on a thread of their own and then the folder.
const char kSetAsidePrefix[] = ".emptied-";

// The folders set aside and not yet handed to a thread (each with a handle of the folder
// holding it), and the threads deleting them, counted so that one can wait for them.
struct SetAsideDeletion {
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
    std::vector<std::pair<int, std::vector<QByteArray>>> pending;   // window's thread only
};

SetAsideDeletion& setAsideDeletion()
{
    // Never destroyed: a thread still deleting when the program ends may not outlive it.
    static auto* deletion = new SetAsideDeletion;
    return *deletion;
}

// Deletes the folders `names` of the folder `at` (a handle it closes), files first; a
// folder that still holds a subfolder stays.
void DeleteFolders(int at, const std::vector<QByteArray>& names)
{
    for (const QByteArray& name : names) {
        DeleteFilesIn(at, name.constData());
        ::unlinkat(at, name.constData(), AT_REMOVEDIR);
    }
    ::close(at);
}

// Sets the folder `name` of the mode folder `at` aside under a new name, when it is a
// real folder holding files and no subfolder (those stay where they are, so such a folder
// is emptied in place). Returns the new name, or "" when it was not set aside.
QByteArray SetAside(int at, const char* name)
{
    const int fd = OpenExistingFolder(at, name);
    if (fd < 0) return {};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    bool files = false, folders = false;
    while (const dirent* e = ::readdir(dir)) {
        if (IsDotEntry(e)) continue;
        if (IsFolderEntry(fd, e)) folders = true;
        else files = true;
    }
    ::closedir(dir);
    if (!files || folders) return {};
    static int made = 0;
    for (int n = 0; n < 100; ++n) {
        const QByteArray aside = QByteArray(kSetAsidePrefix) + name + '-' + QByteArray::number(::getpid()) + '-'
                               + QByteArray::number(++made);
        if (::renameat2(at, name, at, aside.constData(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) return {};
    }
    return {};
}

// Folders set aside earlier and not deleted yet (their player ended first).
std::vector<QByteArray> LeftAside(int at)
{
    std::vector<QByteArray> names;
    const int fd = ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    while (const dirent* e = ::readdir(dir))
        if (qstrncmp(e->d_name, kSetAsidePrefix, sizeof kSetAsidePrefix - 1) == 0) names.emplace_back(e->d_name);
    ::closedir(dir);
    return names;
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

QString CacheFileName(const QString& safeName)
{
    constexpr qsizetype kMaxNameBytes = 255;
    constexpr qsizetype kMaxExtensionBytes = 16;
    if (Native(safeName).size() <= kMaxNameBytes) return safeName;
    const QString mark = u'~' + QString::fromLatin1(
        QCryptographicHash::hash(safeName.toUtf8(), QCryptographicHash::Sha256).toHex().left(10));
    QString extension = SplitFileName(safeName, 2);
    if (Native(extension).size() > kMaxExtensionBytes) extension.clear();
    QString head = safeName.left(safeName.size() - extension.size());
    const qsizetype room = kMaxNameBytes - Native(mark + extension).size();
    // Cut a character at a time, never between the two halves of one.
    while (!head.isEmpty() && Native(head).size() > room) {
        head.chop(1);
        if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
    }
    return head + mark + extension;
}

int OpenPrivateFolder(int at, const QByteArray& name)
{
    if (::mkdirat(at, name.constData(), 0700) != 0 && errno != EEXIST) RaiseWriteFailure(errno);
    const int fd = ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) Raise(75);
    return fd;
}

FolderHandle::~FolderHandle()
{
    if (fd >= 0) ::close(fd);
}

void RememberTempFolder()
{
    const QString temp = state().TempFolder;
    struct stat st {};
    if (temp.isEmpty() || ::stat(Native(temp).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    knownTempFolder() = {temp, st.st_dev, st.st_ino};
}

int OpenTempFolder()
{
    const QString temp = state().TempFolder;
    if (temp.isEmpty()) Raise(76);
    const QByteArray p = Native(temp);
    struct stat link {};
    if (::lstat(p.constData(), &link) != 0) {
        if (errno != ENOENT) Raise(75);
        // Missing: made here, its parents as needed, the folder itself private.
        if (!QDir().mkpath(QFileInfo(temp).absolutePath())) Raise(75);
        if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) RaiseWriteFailure(errno);
        if (::lstat(p.constData(), &link) != 0) Raise(75);
    }
    KnownTempFolder& known = knownTempFolder();
    const bool knownPath = known.path == temp;
    int fd = -1;
    if (S_ISLNK(link.st_mode)) {
        // Only the learner's own link that was there first: the same folder as then, or,
        // before anything was noted, a link of this user's to a folder of theirs.
        if (link.st_uid != ::getuid()) Raise(75);
        fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else {
        fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) Raise(75);
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
    if (ok && S_ISLNK(link.st_mode))
        ok = knownPath ? (st.st_dev == known.dev && st.st_ino == known.ino) : true;
    else if (ok)
        ok = SameFile(st, link);   // still the folder that lstat saw
    if (!ok) {
        ::close(fd);
        Raise(75);
    }
    if (!knownPath || !S_ISLNK(link.st_mode)) known = {temp, st.st_dev, st.st_ino};
    return fd;
}

void ExtractMediaFile(const QByteArray& bytes, const QString& fileName, const QString& subFolder, int mode)
{
    MediaWriter writer(mode);
    writer.put(bytes, fileName, subFolder);
    writer.keep();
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
    joinLanes(true);
    // What an emptying before the first file set aside is deleted once the files are in.
    DeleteEmptiedFolders();
    drop();
    if (!m_kept)
        for (const auto& [dirFd, name] : m_madeFiles) ::unlinkat(dirFd, name.constData(), 0);
    for (const Folder& f : m_folders) ::close(f.fd);
    if (m_modeFd >= 0) ::close(m_modeFd);
    if (m_tempFd >= 0) ::close(m_tempFd);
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
    finish();   // the copies asked for first come first
    if (!subFolder.isEmpty() && SafeMediaName(subFolder) != subFolder) Raise(5);
    open();
    if (subFolder.isEmpty()) return false;

    const Folder& f = folder(subFolder);
    const QString name = placeName(f, fileName);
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
    m_madeFiles.emplace_back(f.fd, native);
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

void MediaWriter::open()
{
    if (m_modeFd >= 0) return;
    StartPublishingWindowTitles();
    if (m_mode == MediaOpen) SettlePlayMediaFolders(UnpackedPackage(), {});
    m_tempFd = OpenTempFolder();
    m_modeFd = OpenPrivateFolder(m_tempFd, Native(MediaModeFolder(m_mode)));
}

QString MediaWriter::placeName(const Folder& f, const QString& fileName)
{
    const QString safe = SafeMediaName(fileName.trimmed());
    if (safe.isEmpty()) Raise(52);
    const QString name = CacheFileName(safe);
    ProgramState& s = state();
    s.MediaFolder = f.path;
    // Joined by hand: QDir would take a name that starts with ':' for a resource path.
    s.MediaPath = f.path + u'/' + name;
    return name;
}

// The copies into one folder, made in the order asked by a thread of their own (or, when
// no thread can be had, at once by the caller). The thread allocates nothing: the jobs and
// what became of each are the owner's, who reads them once the thread has ended.
struct MediaWriter::Lane {
    enum class Outcome : unsigned char { Waiting, Made, FoundThere, Failed };
    struct Job {
        qint64 order;
        QByteArray name;   // native
        int source;
        qint64 offset, length;
        Outcome outcome = Outcome::Waiting;
    };
    // A source that ended before its bytes did.
    static constexpr int kSourceEnded = -1;

    // madeBefore: the names of the folder this writer made before the lane began.
    Lane(int dirFd, QString sub, std::vector<QByteArray> madeBefore)
        : dir(dirFd), subFolder(std::move(sub)), m_madeBefore(std::move(madeBefore))
    {
        try {
            m_thread = std::thread([this] { serve(); });
        } catch (const std::system_error&) {
            // No thread to be had: the copies are made as they are asked for.
        }
    }
    ~Lane() { join(true); }

    void add(Job job)
    {
        if (!m_thread.joinable()) {
            jobs.push_back(std::move(job));
            run(jobs.back());
            return;
        }
        {
            const std::lock_guard lock(m_mutex);
            jobs.push_back(std::move(job));   // the jobs before keep their places
        }
        m_wake.notify_one();
    }
    void join(bool cancel)
    {
        if (!m_thread.joinable()) return;
        if (cancel) m_cancelled = true;
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    const int dir;
    const QString subFolder;
    std::deque<Job> jobs;
    // Read once the thread has ended:
    bool foundOthers = false;
    qint64 failedAt = -1;            // the order of the first copy that failed
    int failure = 0;                 // its errno, or kSourceEnded

private:
    void serve()
    {
        for (size_t next = 0;; ++next) {
            Job* job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this, next] { return m_closing || next < jobs.size(); });
                if (next >= jobs.size()) return;
                job = &jobs[next];
            }
            run(*job);
        }
    }

    void run(Job& job)
    {
        // After a failure the package is refused: what follows is not made.
        if (failedAt >= 0 || m_cancelled) return;
        const int fd = ::openat(dir, job.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != EEXIST) return fail(job, errno);
            // Already there (a link too): used as it is, never written through.
            job.outcome = Outcome::FoundThere;
            if (!foundOthers && !madeHere(job)) foundOthers = true;
            return;
        }
        int error = fill(fd, job);
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            ::unlinkat(dir, job.name.constData(), 0);
            return fail(job, error);
        }
        job.outcome = Outcome::Made;
    }
    void fail(Job& job, int error)
    {
        job.outcome = Outcome::Failed;
        failedAt = job.order;
        failure = error;
    }
    // Whether a name found there was made by this writer (a package naming a file twice).
    bool madeHere(const Job& job)
    {
        for (const QByteArray& name : m_madeBefore)
            if (name == job.name) return true;
        const std::lock_guard lock(m_mutex);   // the owner may be adding jobs meanwhile
        for (const Job& earlier : jobs) {
            if (&earlier == &job) break;
            if (earlier.outcome == Outcome::Made && earlier.name == job.name) return true;
        }
        return false;
    }

    // The job's bytes into the file: copied by the kernel, or read and written where it
    // cannot (a source on another file system); 0, an errno or kSourceEnded.
    int fill(int fd, const Job& job)
    {
        loff_t from = job.offset;
        qint64 left = job.length;
        while (left > 0 && !m_plainCopy) {
            const ssize_t n = ::copy_file_range(job.source, &from, fd, nullptr, size_t(left), 0);
            if (n > 0) {
                left -= n;
            } else if (n == 0) {
                return kSourceEnded;
            } else if (errno != EINTR) {
                // Not to be had here, or a failure: the rest is read and written, which
                // tells a source that cannot be read from a file that cannot be written.
                m_plainCopy = true;
            }
        }
        while (left > 0) {
            const qint64 piece = std::min<qint64>(left, qint64(1) << 20);
            if (m_buffer.size() < size_t(piece)) m_buffer.resize(size_t(piece));
            const ssize_t got = ::pread(job.source, m_buffer.data(), size_t(piece), from);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return kSourceEnded;
            for (ssize_t done = 0; done < got;) {
                const ssize_t n = ::write(fd, m_buffer.data() + done, size_t(got - done));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return n < 0 ? errno : ENOSPC;   // nothing written: no room for it
                done += n;
            }
            from += got;
            left -= got;
        }
        return 0;
    }

    const std::vector<QByteArray> m_madeBefore;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closing = false;
    std::atomic<bool> m_cancelled {false};
    bool m_plainCopy = false;
    std::vector<char> m_buffer;
    std::thread m_thread;   // last: it starts once everything else is there
};

void MediaWriter::copy(int source, qint64 offset, qint64 length, const QString& fileName, const QString& subFolder)
{
    drop();
    if (!subFolder.isEmpty() && SafeMediaName(subFolder) != subFolder) Raise(5);
    open();
    if (subFolder.isEmpty()) return;
    const Folder& f = folder(subFolder);
    const QString name = placeName(f, fileName);
    Lane* lane = nullptr;
    for (const auto& l : m_lanes)
        if (l->subFolder == subFolder) lane = l.get();
    if (!lane) {
        std::vector<QByteArray> madeBefore;
        const QString prefix = subFolder + u'/';
        for (const QString& key : std::as_const(m_made))
            if (key.startsWith(prefix)) madeBefore.push_back(Native(key.mid(prefix.size())));
        lane = m_lanes.emplace_back(std::make_unique<Lane>(f.fd, subFolder, std::move(madeBefore))).get();
    }
    lane->add({m_copies++, Native(name), source, offset, length});
}

std::pair<qint64, int> MediaWriter::joinLanes(bool cancel)
{
    std::pair<qint64, int> first {-1, 0};
    for (const auto& lane : m_lanes) {
        lane->join(cancel);
        for (const Lane::Job& job : lane->jobs) {
            if (job.outcome != Lane::Outcome::Made) continue;
            m_madeFiles.emplace_back(lane->dir, job.name);
            m_made.insert(lane->subFolder + u'/' + QFile::decodeName(job.name));
        }
        m_foundOthers = m_foundOthers || lane->foundOthers;
        if (lane->failedAt >= 0 && (first.first < 0 || lane->failedAt < first.first)) first = {lane->failedAt, lane->failure};
    }
    m_lanes.clear();
    return first;
}

void MediaWriter::finish()
{
    const auto [failedAt, error] = joinLanes(false);
    if (failedAt < 0) return;
    if (error == Lane::kSourceEnded) Raise(62);
    RaiseWriteFailure(error);
}

namespace {

// audio/ and images/ of a mode folder emptied (files only, errors ignored); the play
// folders' record goes first, as they no longer hold its package.
void EmptyModeFolder(const char* name)
{
    const FolderHandle temp(TempFolderIfThere());
    const FolderHandle mode(OpenExistingFolder(temp.fd, name));
    if (mode.fd < 0) return;
    if (qstrcmp(name, "play") == 0) ::unlinkat(mode.fd, kRecordName, 0);
    // Renamed aside, the folders are empty at once and their files go meanwhile; a
    // folder that cannot be set aside is emptied here.
    std::vector<QByteArray> aside = LeftAside(mode.fd);
    for (const char* sub : {"audio", "images"}) {
        QByteArray moved = SetAside(mode.fd, sub);
        if (moved.isEmpty()) DeleteFilesIn(mode.fd, sub);
        else aside.push_back(std::move(moved));
    }
    if (aside.empty()) return;
    const int at = ::fcntl(mode.fd, F_DUPFD_CLOEXEC, 0);
    if (at < 0) {
        for (const QByteArray& n : aside) {
            DeleteFilesIn(mode.fd, n.constData());
            ::unlinkat(mode.fd, n.constData(), AT_REMOVEDIR);
        }
        return;
    }
    setAsideDeletion().pending.emplace_back(at, std::move(aside));
}

// The play folder's handle, for the record (-1 when there is none).
int PlayFolderIfThere()
{
    const FolderHandle temp(TempFolderIfThere());
    return OpenExistingFolder(temp.fd, "play");
}

} // namespace

void DeleteEmptiedFolders()
{
    SetAsideDeletion& deletion = setAsideDeletion();
    if (deletion.pending.empty()) return;
    auto folders = std::move(deletion.pending);
    deletion.pending.clear();
    {
        const std::lock_guard lock(deletion.mutex);
        ++deletion.running;
    }
    const auto run = [folders = std::move(folders), &deletion] {
        for (const auto& [at, names] : folders) DeleteFolders(at, names);
        const std::lock_guard lock(deletion.mutex);
        --deletion.running;
        deletion.done.notify_all();
    };
    try {
        std::thread([run] {
            // Housekeeping: it has the processor when the windows being built leave it.
            ::setpriority(PRIO_PROCESS, ::gettid(), 19);
            run();
        }).detach();
    } catch (const std::system_error&) {
        run();   // no thread to be had: deleted here
    }
}

bool WaitForEmptiedFolders(int milliseconds)
{
    DeleteEmptiedFolders();
    SetAsideDeletion& deletion = setAsideDeletion();
    std::unique_lock lock(deletion.mutex);
    return deletion.done.wait_for(lock, std::chrono::milliseconds(milliseconds), [&deletion] { return deletion.running == 0; });
}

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
        DeleteEmptiedFolders();
        s.PlayMediaEmptied = true;
        return;
    }
    case MediaFolderGroup::View: EmptyModeFolder("view"); break;
    case MediaFolderGroup::Import: EmptyModeFolder("import"); break;
    }
    DeleteEmptiedFolders();
}

std::optional<UnpackedPackage> RecordedPlayPackage()
{
    const FolderHandle play(PlayFolderIfThere());
    if (play.fd < 0) return std::nullopt;
    const int fd = ::openat(play.fd, kRecordName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
    const FolderHandle play(PlayFolderIfThere());
    if (play.fd < 0) return;
    QByteArray text = unpacked.path.toUtf8().toBase64() + '\n' + QByteArray::number(unpacked.size) + '\n'
                    + QByteArray::number(unpacked.modifiedNs) + '\n' + QByteArray::number(unpacked.contentHash, 16)
                    + '\n';
    // Written aside and renamed over the record: a reader sees the old one or the new one.
    QByteArray aside;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        aside = QByteArray(kRecordName) + '-' + QByteArray::number(::getpid()) + '-' + QByteArray::number(n);
        fd = ::openat(play.fd, aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return;
    }
    if (fd < 0) return;
    bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::renameat(play.fd, aside.constData(), play.fd, kRecordName) != 0) ::unlinkat(play.fd, aside.constData(), 0);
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
