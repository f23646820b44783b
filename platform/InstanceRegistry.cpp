/*
 * Shares lists of window titles between processes through a folder, one file per process, without
 * locks. publish() replaces the process's own file and remembers its path and text, which spares a
 * rewrite of an unchanged list and tells the destructor what to remove. otherWindowTitles() reads
 * the files of live processes and deletes those of dead ones. Both start from folder(), which
 * checks the folder again at each call; an empty answer makes them do nothing.
 */
#include "InstanceRegistry.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::platform {

namespace {

const QString kSuffix = QStringLiteral(".titles");

bool ProcessAlive(qint64 pid)
{
    // To kill(), 0 and negative numbers mean process groups, so a file named 0.titles would seem
    // to have a live owner.
    if (pid <= 0) return false;
    if (::kill(pid_t(pid), 0) == 0) return true;
    // EPERM means the process exists but may not be signalled.
    return errno == EPERM;
}

// A private folder (0700) owned by this user; "" when that cannot be had.
QString PrivateFolder(const QString& path)
{
    if (path.isEmpty()) return QString();
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    // lstat() does not follow a link, so a link in the folder's place fails the directory test
    // below.
    if (::lstat(p.constData(), &st) != 0) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QString();
        // EEXIST is accepted because another process may make the folder between the two calls.
        if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) return QString();
        if (::lstat(p.constData(), &st) != 0) return QString();
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return QString();
    if ((st.st_mode & 0077) != 0) ::chmod(p.constData(), 0700);
    return path;
}

} // namespace

InstanceRegistry::InstanceRegistry(QString folder, qint64 pid)
    : m_folder(std::move(folder)), m_pid(pid > 0 ? pid : QCoreApplication::applicationPid())
{
}

InstanceRegistry::~InstanceRegistry()
{
    if (!m_published.isEmpty()) QFile::remove(m_published);
}

QString InstanceRegistry::folder() const
{
    if (!m_folder.isEmpty()) return PrivateFolder(m_folder);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return QString();
    return PrivateFolder(QDir(runtime).filePath(QStringLiteral("quarvelin-instances")));
}

QString InstanceRegistry::ownFile() const
{
    const QString f = folder();
    return f.isEmpty() ? QString() : QDir(f).filePath(QString::number(m_pid) + kSuffix);
}

void InstanceRegistry::publish(const QStringList& windowTitles)
{
    const QString path = ownFile();
    if (path.isEmpty()) return;
    // The folder can change between calls; the old file would linger there.
    if (!m_published.isEmpty() && m_published != path) QFile::remove(m_published);
    QByteArray text;
    for (QString t : windowTitles) {
        // A line break ends a title in the file, so one inside a title would split it in two.
        t.replace(u'\n', u' ').replace(u'\r', u' ');
        text += t.toUtf8() + '\n';
        if (text.size() > kMaxFileBytes) break;
    }
    if (path == m_published && text == m_text) return;
    // Written beside it and renamed, so that a reader never sees half a list.
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    // Until the rename succeeds, each early return takes the temporary file away.
    f.setAutoRemove(true);
    if (!f.open() || f.write(text) != text.size() || !f.flush()) return;
    f.close();
    if (::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0) return;
    f.setAutoRemove(false);
    m_published = path;
    m_text = text;
}

QStringList InstanceRegistry::otherWindowTitles() const
{
    QStringList titles;
    const QString f = folder();
    if (f.isEmpty()) return titles;
    const QDir dir(f);
    const QStringList names = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::NoSymLinks);
    int seen = 0;
    for (const QString& name : names) {
        bool ok = false;
        // "4711.titles" gives 4711; a name without a number is neither read nor removed.
        const qint64 pid = name.left(name.size() - kSuffix.size()).toLongLong(&ok);
        if (!ok || pid == m_pid) continue;
        if (!ProcessAlive(pid)) {
            QFile::remove(dir.filePath(name));
            continue;
        }
        // Only live processes count towards the limit, not leftover files.
        if (++seen > kMaxInstances) break;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.read(kMaxFileBytes);
        for (const QByteArray& line : text.split('\n'))
            if (!line.isEmpty()) titles << QString::fromUtf8(line);
    }
    return titles;
}

} // namespace qv::platform
