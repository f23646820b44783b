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
#include <cerrno>
#include <sys/stat.h>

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

void EnsurePrivateFolder(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) Raise(75);
        return;
    }
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) {
        if (errno == ENOSPC || errno == EDQUOT) RaiseDiskFull();
        Raise(75);
    }
}

bool EntryExists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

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
        m_folder = WebCopyFolder();
        const QString localBase = SafeMediaName(m_baseName);
        if (localBase.isEmpty()) Raise(52);
        m_localBase = localBase;
        // Joined by hand here and below: QDir would take a name that starts with ':'
        // for a resource path.
        m_mediaFolder = m_folder + u'/' + localBase + QLatin1String(web.sideFolderSuffix);
        EnsurePrivateFolder(m_mediaFolder);
    }

    void run()
    {
        ProgramState& s = state();
        const QString ext = QLatin1String(m_web.textExtension);
        const QString local = m_folder + u'/' + m_localBase + ext;
        fetch(m_baseName + ext, m_base + ext, local);
        s.ExercisePath = local;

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
        const QString local = m_mediaFolder + u'/' + safe;
        fetch(name, WebMediaAddress(m_base, suffix, safe), local);
        return local;
    }

    void fetch(const QString& name, const QString& address, const QString& local)
    {
        if (EntryExists(local)) {
            // An empty file is what a download cut short by a full disk once left
            // behind: it is fetched again rather than used.
            const QFileInfo found(local);
            if (!found.isFile() || found.isSymLink() || found.size() > 0 || !QFile::remove(local)) return;
        }
        const QString error = platform::downloader().download(address, local);
        if (error == platform::DiskFullFailure()) failForRoom();
        if (!error.isEmpty() || !QFileInfo(local).isFile()) fail(name, address);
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
    const QString temp = platform::folders().tempFolder();
    if (temp.isEmpty()) Raise(75);
    const QString folder = QDir(temp).filePath(QStringLiteral("web"));
    EnsurePrivateFolder(folder);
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
