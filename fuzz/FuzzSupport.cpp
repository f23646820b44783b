#include "FuzzTarget.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/forms/MessageHost.h"
#include "core/services/packages/WebCopy.h"
#include "core/runtime/VbError.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include "platform/XattrLocator.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <sys/syscall.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// One entry as getdents64 returns it.
struct linux_dirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

namespace qvfuzz {

namespace {

std::vector<Target>& registry()
{
    static std::vector<Target> targets;
    return targets;
}

struct Folders {
    QString root;      // private to this process, removed at exit
    QString scratch;   // emptied before every input
    QByteArray scratchNative;
};

Folders& folders()
{
    static Folders f;
    return f;
}

void RemoveRoot()
{
    if (!folders().root.isEmpty()) {
        std::error_code ec;
        std::filesystem::remove_all(QFile::encodeName(folders().root).toStdString(), ec);
    }
}

QString Sub(const char* name) { return folders().scratch + u'/' + QLatin1String(name); }

// ---- Quiet stand-ins for the desktop services ---------------------------------

class ScreenOf1024 : public qv::platform::Display {
public:
    double screenWidthTwips() const override { return 1024 * 15.0; }
    double screenHeightTwips() const override { return 768 * 15.0; }
};

// Every folder of the user inside the scratch folder.
class ScratchFolders : public qv::platform::Folders {
public:
    QString documentsFolder() const override { return Sub("docs"); }
    QString tempFolder() const override { return Sub("tmp"); }
    QString configFolder() const override { return Sub("config"); }
    QString programFolder() const override { return Sub("program"); }
    QString environment(const QString& name) const override
    {
        if (name == QLatin1String("Temp") || name == QLatin1String("TEMP")) return Sub("tmp");
        if (name == QLatin1String("USERNAME")) return QStringLiteral("learner");
        return QString();
    }
};

// Remembers nothing: every setting reads as its default.
class ForgetfulSettings : public qv::platform::SettingsStore {
public:
    QString get(const QString&, const QString&, const QString&, const QString& def) const override { return def; }
    void set(const QString&, const QString&, const QString&, const QString&) override {}
};

class NoAssociations : public qv::platform::FileAssociations {
public:
    void registerTypes(const QStringList&, const QString&) override {}
};

class NoDialog : public qv::platform::OpenDialog {
public:
    QString choose(const qv::platform::OpenRequest&) override { return QString(); }
};

class NoOtherPlayers : public qv::platform::OtherInstances {
public:
    void publish(const QStringList&) override {}
    QStringList otherWindowTitles() const override { return {}; }
};

// A web copy comes from the page the browser recorded with the file (the program's own
// locator), else from one fixed page folder; a "download" writes a tiny file, only
// inside the private folder and only from an address the player may fetch.
class RecordedOrFixedPage : public qv::platform::PageAddressLocator {
public:
    QString pageAddressOf(const QString& filePath, const QString& pageName) override
    {
        const QString recorded = m_recorded.pageAddressOf(filePath, pageName);
        return recorded.isEmpty() ? QStringLiteral("http://lessons.example/web/") + pageName : recorded;
    }

private:
    qv::platform::XattrLocator m_recorded;
};

class LocalDownloads : public qv::platform::Downloader {
public:
    QString download(const QString& url, const QString& targetPath) override
    {
        const QString scheme = QUrl(url).scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file"))
            Finding(QStringLiteral("download from ") + url);
        RequireInsidePrivateFolder(targetPath, "download target");
        QFile f(targetPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return QStringLiteral("cannot write");
        f.write("x", 1);
        return QString();
    }
};

// Loaded, shown and unloaded like the web copy's progress window; counts the marks
// (0..15) and puts nothing on the screen.
class QuietWebLoad : public qv::Form, public qv::WebLoadProgress {
public:
    // Shown or hidden, it stays off the screen, so the loader's repaint paints nothing.
    void setVisible(bool) override {}
    QString formName() const override { return QStringLiteral("frmWebLoad"); }
    void HideMarks() override {}
    void ShowMark(int index) override
    {
        if (index < 0 || index > 15) Finding(QStringLiteral("web load mark %1").arg(index));
    }
};

void InstallFakes()
{
    namespace p = qv::platform;
    p::setDisplay(std::make_unique<ScreenOf1024>());
    p::setFolders(std::make_unique<ScratchFolders>());
    p::setSettings(std::make_unique<ForgetfulSettings>());
    p::setFileAssociations(std::make_unique<NoAssociations>());
    p::setOpenDialog(std::make_unique<NoDialog>());
    p::setOtherInstances(std::make_unique<NoOtherPlayers>());
    p::setPageAddressLocator(std::make_unique<RecordedOrFixedPage>());
    p::setDownloader(std::make_unique<LocalDownloads>());
}

void MakeFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        Finding(QStringLiteral("cannot make ") + path);
}

constexpr const char* kScratchFolders[] = {"in", "tmp", "docs", "config", "program"};

bool IsScratchFolderName(const char* name)
{
    for (const char* d : kScratchFolders)
        if (std::strcmp(name, d) == 0) return true;
    return false;
}

// Removes everything inside the folder open as dirFd (not the folder itself); at the top
// of the scratch folder its fixed subfolders are emptied and kept. Reads the entries
// with getdents64 into a buffer on the stack: opendir() would ask the allocator for
// 32 KiB per folder, which under the sanitizers is most of an input's cost.
void EmptyFolder(int dirFd, bool top = false)
{
    alignas(8) char buffer[8192];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, dirFd, buffer, sizeof buffer);
        if (n <= 0) return;
        for (long off = 0; off < n;) {
            const auto* e = reinterpret_cast<const linux_dirent64*>(buffer + off);
            off += e->d_reclen;
            const char* name = e->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            if (e->d_type == DT_DIR) {
                const int sub = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0) {
                    EmptyFolder(sub);
                    ::close(sub);
                }
                if (!(top && IsScratchFolderName(name))) ::unlinkat(dirFd, name, AT_REMOVEDIR);
            } else {
                ::unlinkat(dirFd, name, 0);
            }
        }
    }
}

// Empties the scratch folder and makes its fixed subfolders again.
void FreshScratch()
{
    const int fd = ::open(folders().scratchNative.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        EmptyFolder(fd, true);
        ::close(fd);
        return;
    }
    MakeFolder(folders().scratch);
    for (const char* d : kScratchFolders) MakeFolder(Sub(d));
}

} // namespace

void ResetProgram()
{
    qv::FormHost::instance().resetForTests();
    // What the input left for the event loop (windows gone, events of the window
    // system) is handled now: left waiting, it would pile up from input to input, and
    // libFuzzer would take every input for a leak and scan the whole heap after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Copied over from a fresh state kept for the purpose: the arrays give back the pages
    // the input wrote and keep their page tables, so the reset asks for no memory. (A new
    // state would, and an input that ends with more allocations than it freed makes
    // libFuzzer run a whole leak check.)
    static const qv::ProgramState fresh{};
    qv::state() = fresh;
    qv::ResetFrontPageSession();
    qv::ProgramState& s = qv::state();
    s.LangBase = qv::ProgramState::BuildLangBase();
    s.ProductName = QStringLiteral("Quarvelin");
    s.AppTitle = QStringLiteral("Quarvelin Play");
    s.TempFolder = Sub("media");
    s.TempEnvName = QStringLiteral("Temp");
    s.DocumentsPath = Sub("docs");
}

namespace {

// A path through one of this process's folder handles (/proc/self/fd/N/name, as the
// web copies hand their downloads over) stands for a name in the folder the handle holds.
QString ThroughHandles(const QString& path)
{
    if (!path.startsWith(QLatin1String("/proc/self/fd/"))) return path;
    const QFileInfo entry(path);
    const QString folder = QFileInfo(entry.path()).canonicalFilePath();
    return folder.isEmpty() ? path : folder + u'/' + entry.fileName();
}

bool Inside(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(ThroughHandles(path)).absoluteFilePath());
    const QString root = folders().root, realRoot = QFileInfo(root).canonicalFilePath();
    return clean.startsWith(root + u'/') || (!realRoot.isEmpty() && clean.startsWith(realRoot + u'/'));
}

} // namespace

Registration::Registration(const char* name, Body body) { registry().push_back({name, body}); }

const std::vector<Target>& Targets() { return registry(); }

void Initialise(int* argc, char*** argv)
{
    static bool done = false;
    if (done) return;
    done = true;

    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty()) base = "/tmp";
    QByteArray tmpl = base + "/qv-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    // The private folder, with links resolved, so that checks compare like with like.
    char resolved[PATH_MAX];
    if (!::realpath(tmpl.constData(), resolved)) {
        std::perror("realpath");
        std::abort();
    }
    folders().root = QFile::decodeName(resolved);
    folders().scratch = folders().root + QStringLiteral("/s");
    folders().scratchNative = QFile::encodeName(folders().scratch);
    std::atexit(RemoveRoot);

    // Nothing of the desktop: settings, runtime and cache folders inside the private one.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray dir = QFile::encodeName(folders().root) + '/' + v;
        ::mkdir(dir.constData(), 0700);
        qputenv(v, dir);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows and boxes the readers open say what the offscreen platform cannot do;
    // only fatal messages matter here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) Finding(message);
    });
    static auto* app = new QApplication(*argc, *argv);
    (void)app;

    InstallFakes();
    qv::setMessageHost(nullptr);   // boxes answer their first button and show nothing
    // The web copy's progress window: a quiet stand-in (building, showing and painting
    // the real one with its sixteen marks cost more than the whole reader).
    qv::FormHost::instance().registerFactory(QStringLiteral("frmWebLoad"), [] { return new QuietWebLoad(); });
    qv::SetFrontPageOpener([](const QString&) {});
    FreshScratch();
    ResetProgram();
}

void RunOne(const Target& target, const Input& input)
{
    // The scratch folder is empty and the program as it starts: Initialise and the end
    // of the previous input saw to it.
    try {
        target.body(input);
    } catch (const qv::VbError&) {
        // a run-time error the reader raised: the program reports it and goes on
    } catch (const qv::EndProgramUnwind&) {
        // a message that ends the program (a web copy that cannot be fetched)
    }
    // Leave nothing of this input behind for the next one (and for the leak checks,
    // which compare what an input allocated with what it gave back).
    ResetProgram();
    FreshScratch();
}

QString PrivateFolder() { return folders().root; }
QString ScratchFolder() { return folders().scratch; }

QString WriteInputFile(const Input& input, const QString& fileName, const char* folder)
{
    const QString path = Sub(folder) + u'/' + fileName;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (fd < 0) Finding(QStringLiteral("cannot write the input ") + path);
    size_t done = 0;
    while (done < input.size) {
        const ssize_t n = ::write(fd, input.data + done, input.size - done);
        if (n <= 0) Finding(QStringLiteral("cannot write the input ") + path);
        done += size_t(n);
    }
    ::close(fd);
    return path;
}

void RequireInsidePrivateFolder(const QString& path, const char* what)
{
    if (!path.isEmpty() && !Inside(path))
        Finding(QStringLiteral("%1 outside the private folder: %2").arg(QLatin1String(what), path));
}

QString ExerciseFileName(qv::ExerciseKind kind, FileForm form, const Input& input)
{
    QString ext = QLatin1String(qv::KindInfo(kind).textExtension);   // ".PVL"
    if (form == Package) ext = ext.toLower() + u'3';
    if (input.size % 2 == 0) return QStringLiteral("lesson") + ext;
    ext[1] = u'_';
    return QStringLiteral("_3ir_lesson[1]") + ext;
}

int OpenExerciseFile(const Input& input, qv::ExerciseKind kind, FileForm form)
{
    const int result = qv::OpenExercise(kind, WriteInputFile(input, ExerciseFileName(kind, form, input)));
    const qv::ProgramState& s = qv::state();
    RequireInsidePrivateFolder(s.ExercisePath.toString(), "ExercisePath");
    RequireInsidePrivateFolder(s.MediaPath, "MediaPath");
    RequireInsidePrivateFolder(s.AttachedSoundPath, "AttachedSoundPath");
    RequireInsidePrivateFolder(s.MagSoundPath, "MagSoundPath");
    RequireInsidePrivateFolder(s.DialogueSoundPath, "DialogueSoundPath");
    RequireInsidePrivateFolder(s.MCQuizSoundPath, "MCQuizSoundPath");
    for (int i = 0; i <= 410; ++i) {
        RequireInsidePrivateFolder(s.PicturePaths[i].toString(), "PicturePaths");
        RequireInsidePrivateFolder(s.SoundPaths[i], "SoundPaths");
        RequireInsidePrivateFolder(s.PSPicturePaths[i], "PSPicturePaths");
        RequireInsidePrivateFolder(s.PSSoundPaths[i], "PSSoundPaths");
    }
    for (int q = 1; q <= 100; ++q) {
        RequireInsidePrivateFolder(s.MCQuestionSoundPaths[q], "MCQuestionSoundPaths");
        RequireInsidePrivateFolder(s.MCQuestionPicturePaths[q], "MCQuestionPicturePaths");
    }
    return result;
}

int OpenExerciseWindow(const Input& input, qv::ExerciseKind kind, FileForm form)
{
    // The window host itself loads the page for this one input; the quiet stand-in
    // that opens nothing comes back afterwards, whatever the load raised.
    struct RealWindows {
        RealWindows() { qv::SetFrontPageOpener({}); }
        ~RealWindows() { qv::SetFrontPageOpener([](const QString&) {}); }
    } windows;
    const int result = OpenExerciseFile(input, kind, form);
    // Deferred loads, zero-length timers and the first layout of what was shown.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    return result;
}

void Finding(const QString& message)
{
    std::fprintf(stderr, "==qv-fuzz== FINDING: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace qvfuzz
