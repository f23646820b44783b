#include "WebCopy.h"
#include "core/forms/FormHost.h"
#include "core/runtime/VbError.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/packages/MediaCache.h"
#include "core/state/ProgramState.h"
#include "platform/FileWrite.h"
#include "platform/Platform.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// What a web copy of the kind downloads and says; nullptr for a kind without web copies.
const ExerciseKindFacts* WebKindOf(ExerciseKind kind)
{
    const ExerciseKindFacts& k = KindFacts(kind);
    return k.webNotFoundText != 0 ? &k : nullptr;
}

// The one sound of Text Match, Doz & Oro and Dialogue: its name and path.
std::pair<QString*, QString*> OneSound(ExerciseKind kind)
{
    ProgramState& s = state();
    switch (kind) {
    case ExerciseKind::TextMatch: return {&s.AttachedSoundName, &s.AttachedSoundPath};
    case ExerciseKind::MixGap: return {&s.MagSoundFile, &s.MagSoundPath};
    case ExerciseKind::Dialogue: return {&s.DialogueSoundName, &s.DialogueSoundPath};
    default: return {nullptr, nullptr};
    }
}

bool MultiChoiceNamesMedia()
{
    const ProgramState& s = state();
    if (!s.MCQuizSoundName.isEmpty()) return true;
    const int n = std::min(s.MCQuestionCount, 100);
    for (int q = 1; q <= n; ++q)
        if (!s.MCQuestionSoundNames[q].isEmpty() || !s.MCQuestionPictureNames[q].isEmpty()) return true;
    return false;
}

// The web-copy folder, opened (and made private when missing) inside the temporary
// folder, itself opened without following a link; the caller closes it.
int OpenWebCopyFolder(QString* path = nullptr)
{
    const QString temp = platform::folders().tempFolder();
    if (temp.isEmpty()) Raise(75);
    const FolderHandle tempFolder(::open(QFile::encodeName(temp).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (tempFolder.fd < 0) Raise(75);
    const int fd = OpenPrivateFolder(tempFolder.fd, QByteArrayLiteral("web"));
    if (path) *path = QDir(temp).filePath(QStringLiteral("web"));
    return fd;
}

// A path to the entry `name` of the folder whose handle is `folder`, for the downloader,
// which writes by path: it reaches the folder that was opened through this process's
// own handle, whatever has been put at the folder's name since.
QString ThroughHandle(int folder, const QString& name) { return QStringLiteral("/proc/self/fd/%1/").arg(folder) + name; }

QWidget* MessageCaller() { return Host().find(QStringLiteral("frmQVPlayStart")); }

void Message(const QString& text)
{
    MsgBox2(MessageCaller(), text, QStringLiteral("Quarvelin"), QStringLiteral("Okay"), QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral(" "), QString());
}

// One web copy being downloaded.
class WebDownload {
public:
    WebDownload(ExerciseKind kind, const ExerciseKindFacts& web, WebLoadProgress* progress, QString base)
        : m_kind(kind), m_web(web), m_progress(progress), m_base(std::move(base))
    {
        ProgramState& s = state();
        m_baseName = s.ExerciseBaseName.toString();
        // Every folder and file is made relative to a handle opened without following a
        // link: a folder swapped for a link meanwhile receives nothing.
        m_folderHandle.fd = OpenWebCopyFolder(&m_folder);
        const QString localBase = SafeMediaName(m_baseName);
        if (localBase.isEmpty()) Raise(52);
        m_localBase = localBase;
        // Joined by hand here and below: QDir would take a name that starts with ':'
        // for a resource path.
        const QString mediaFolderName = localBase + QLatin1String(web.sideFolderSuffix);
        m_mediaFolder = m_folder + u'/' + mediaFolderName;
        m_mediaHandle.fd = OpenPrivateFolder(m_folderHandle.fd, QFile::encodeName(mediaFolderName));
    }

    void run()
    {
        ProgramState& s = state();
        const QString ext = QLatin1String(m_web.textExtension);
        fetch(m_baseName + ext, m_base + ext, m_folderHandle.fd, m_localBase + ext);
        s.ExercisePath = m_folder + u'/' + m_localBase + ext;

        switch (m_kind) {
        case ExerciseKind::TextMatch:
        case ExerciseKind::MixGap:
        case ExerciseKind::Dialogue: {
            auto [name, path] = OneSound(m_kind);
            *path = media(*name);
            for (int i = 0; i < 16; ++i) mark(i);
            break;
        }
        case ExerciseKind::PictureMatch: {
            const int n = s.ItemCount.toInt();
            for (int i = 0; i < n; ++i) {
                s.PicturePaths[i] = media(s.PictureNames[i].toString());
                mark(i);
            }
            break;
        }
        case ExerciseKind::SoundMatch: {
            const int n = s.ItemCount.toInt();
            for (int i = 0; i < n; ++i) {
                s.SoundPaths[i] = media(s.SoundNames[i]);
                mark(i);
            }
            break;
        }
        case ExerciseKind::PicSound:
            for (int i = 0; i < 16; ++i) {
                s.PSSoundPaths[i] = media(s.PSSoundNames[i]);
                s.PSPicturePaths[i] = media(s.PSPictureNames[i]);
                mark(i);
            }
            break;
        case ExerciseKind::MultiChoice:
            for (int q = 1; q <= s.MCQuestionCount; ++q) {
                s.MCQuizSoundPath = media(s.MCQuizSoundName);
                s.MCQuestionSoundPaths[q] = media(s.MCQuestionSoundNames[q]);
                s.MCQuestionPicturePaths[q] = media(s.MCQuestionPictureNames[q]);
                mark(q - 1);
            }
            break;
        case ExerciseKind::GridMatch:
            break;
        }
    }

private:
    // The local path of a named media file, downloaded when it is not there yet; ""
    // for an empty name.
    QString media(const QString& name)
    {
        if (name.isEmpty()) return QString();
        const QString safe = SafeMediaName(name);
        const QString suffix = QLatin1String(m_web.sideFolderSuffix);
        if (safe.isEmpty()) fail(name, m_base + suffix + u'/' + name);
        fetch(name, WebMediaAddress(m_base, suffix, safe), m_mediaHandle.fd, safe);
        return m_mediaFolder + u'/' + safe;
    }

    // Downloads `address` into the entry `fileName` of the folder `folder` (a handle)
    // unless a file is there already.
    void fetch(const QString& name, const QString& address, int folder, const QString& fileName)
    {
        const QByteArray entry = QFile::encodeName(fileName);
        struct stat st {};
        if (::fstatat(folder, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            // An empty file is what a download cut short by a full disk once left
            // behind: it is fetched again rather than used.
            if (!S_ISREG(st.st_mode) || st.st_size > 0 || ::unlinkat(folder, entry.constData(), 0) != 0) return;
        }
        const QString error = platform::downloader().download(address, ThroughHandle(folder, fileName));
        if (error == platform::DiskFullFailure()) failForRoom();
        if (!error.isEmpty() || ::fstatat(folder, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            fail(name, address);
    }

    [[noreturn]] void fail(const QString& name, const QString& address)
    {
        Message(UI(736) + name + UI(737) + address);
        Message(UI(m_web.webFailedText));
        EndProgram();
    }

    // The disk is full: the learner is told so, then the kind's own last word.
    [[noreturn]] void failForRoom()
    {
        Message(UI(kDiskFullText));
        Message(UI(m_web.webFailedText));
        EndProgram();
    }

    void mark(int i)
    {
        if (i < 0 || i > 15 || !m_progress) return;
        m_progress->ShowMark(i);
    }

    ExerciseKind m_kind;
    const ExerciseKindFacts& m_web;
    WebLoadProgress* m_progress;
    QString m_base, m_baseName, m_localBase, m_folder, m_mediaFolder;
    FolderHandle m_folderHandle{-1}, m_mediaHandle{-1};
};

} // namespace

QString PageBaseName(const QString& exerciseBaseName)
{
    if (exerciseBaseName.endsWith(u']')) return exerciseBaseName.left(std::max<qsizetype>(0, exerciseBaseName.size() - 3));
    static const QRegularExpression numberedCopy(QStringLiteral("^(.+?) ?\\(\\d+\\)$"));
    if (const QRegularExpressionMatch m = numberedCopy.match(exerciseBaseName); m.hasMatch())
        return m.captured(1);
    return exerciseBaseName;
}

QString WebAddressBase(const QString& foundPageUrl, const QString& singleGameCode, const QString& pageBaseName)
{
    if (singleGameCode.isEmpty()) {
        if (foundPageUrl.size() < 4) Raise(5);
        return foundPageUrl.left(foundPageUrl.size() - 4);
    }
    const qsizetype at = foundPageUrl.indexOf(singleGameCode);
    if (at < 0) Raise(5);
    return foundPageUrl.left(at) + QString::fromLatin1(QUrl::toPercentEncoding(pageBaseName));
}

QString WebCopyFolder()
{
    QString folder;
    const FolderHandle made(OpenWebCopyFolder(&folder));
    return folder;
}

QString WebMediaAddress(const QString& base, const QString& suffix, const QString& mediaName)
{
    const QString safe = SafeMediaName(mediaName);
    if (safe.isEmpty()) return QString();
    return base + suffix + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(safe));
}

bool NamesWebMedia(ExerciseKind kind)
{
    const ExerciseKindFacts* web = WebKindOf(kind);
    if (!web) return false;
    if (web->webOneSound) return !OneSound(kind).first->isEmpty();
    if (kind == ExerciseKind::MultiChoice) return MultiChoiceNamesMedia();
    return true;
}

bool IsWebExerciseCopy(ExerciseKind kind, bool cameBySingleLineFallback)
{
    const ExerciseKindFacts* web = WebKindOf(kind);
    if (!NamesWebMedia(kind)) return false;
    const ProgramState& s = state();
    if (cameBySingleLineFallback) return true;
    const QString baseName = s.ExerciseBaseName.toString();
    if (!baseName.endsWith(u']')) return false;
    const QString side = s.ExerciseFolder.toString() + baseName + QLatin1String(web->sideFolderSuffix);
    return !QFileInfo(side).isDir();
}

void LoadWebExerciseCopy(ExerciseKind kind, const QString& path)
{
    const ExerciseKindFacts* web = WebKindOf(kind);
    if (!web) return;
    ProgramState& s = state();
    s.FoundPageUrl.clear();

    Form& window = Host().loadByName(QStringLiteral("frmWebLoad"));
    auto* progress = dynamic_cast<WebLoadProgress*>(&window);
    const QString pageBase = PageBaseName(s.ExerciseBaseName.toString());
    s.SoughtPageName = pageBase + QStringLiteral(".htm");
    // A single game's page carries the activity code in front of the name.
    s.FoundPageUrl = platform::pageAddressLocator().pageAddressOf(path, s.SingleGameCode + s.SoughtPageName);

    if (s.FoundPageUrl.isEmpty()) {
        Message(UI(web->webNotFoundText));
        if (!web->webOneSound) EndProgram();
        auto [name, soundPath] = OneSound(kind);
        name->clear();
        soundPath->clear();
        return;
    }
    if (progress) progress->HideMarks();
    Host().show(window);
    window.repaint();

    WebDownload(kind, *web, progress, WebAddressBase(s.FoundPageUrl, s.SingleGameCode, pageBase)).run();
}

bool OpenWebCopy(ExerciseKind kind, const QString& path)
{
    LoadWebExerciseCopy(kind, path);
    return true;
}

bool OpenWebCopyIfNeeded(ExerciseKind kind, const QString& path, bool cameBySingleLineFallback)
{
    return IsWebExerciseCopy(kind, cameBySingleLineFallback) && OpenWebCopy(kind, path);
}

void UnloadWebLoadWindow()
{
    if (Form* f = Host().find(QStringLiteral("frmWebLoad"))) Host().unload(*f);
}

} // namespace qv
