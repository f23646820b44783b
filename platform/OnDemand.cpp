#include "OnDemand.h"
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <climits>
#include <dlfcn.h>
#include <map>
#include <string>
#include <unistd.h>

namespace qv::platform {

namespace {

// The folder of the running program, as the kernel knows it (not from argv[0] or PATH).
std::string ProgramFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the length it returns.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (exe.front() != '/' || slash == std::string::npos)
        return {};
    // For /opt/app/prog this gives /opt/app, without the last slash.
    return exe.substr(0, slash);
}

// What playing does when there is no sound module: each sound cannot be played, so it
// ends (once, after the caller's step) as the player's does for a sound it cannot play.
class NoSoundPlayer : public MediaPlayer {
public:
    ~NoSoundPlayer() override
    {
        // No handler may run during teardown. Deleting the host also drops the timers still
        // pending on it, whose lambdas hold this object.
        onEnded = nullptr;
        if (m_host)
            delete m_host.data();
    }
    void play(const QString& path) override
    {
        // The number ties a queued finish to its sound. A first play() queues finish(1); a second
        // one before the event loop runs makes the id 2, so finish(1) returns without effect and
        // only finish(2) reports an end.
        const quint64 gen = ++m_id;
        m_file = path;
        m_paused = false;
        m_active = QCoreApplication::instance() != nullptr;
        if (!m_active)
            return;
        // The application owns the host as its child. If it deletes the host first, the QPointer
        // turns null and the destructor has nothing left to delete.
        if (!m_host)
            m_host = new QObject(QCoreApplication::instance());
        QTimer::singleShot(0, m_host.data(), [this, gen] { finish(gen); });
    }
    void stop() override
    {
        // A new id makes a finish that is already queued stale, so a stopped sound does not report
        // an end.
        ++m_id;
        m_active = false;
        m_paused = false;
    }
    void pause() override { m_paused = m_active; }
    void resume() override { m_paused = false; }
    bool isPaused() const override { return m_active && m_paused; }
    bool isPlaying() const override { return m_active; }
    qint64 position() const override { return 0; }
    QString currentFile() const override { return m_file; }
    quint64 soundId() const override { return m_id; }

private:
    void finish(quint64 gen)
    {
        if (gen != m_id || !m_active)
            return;
        // The state is settled before the handler runs, so a play() made inside it stays active
        // instead of being cleared on return.
        m_active = false;
        m_paused = false;
        const std::function<void()> ended = onEnded;
        if (ended) ended();
    }

    QPointer<QObject> m_host;
    QString m_file;
    quint64 m_id = 0;
    bool m_active = false;
    bool m_paused = false;
};

// Takes ownership of what the factory returns; null when the entry is not found. The entry must
// have exactly the signature of Factory, since the cast cannot check it.
template <typename Service>
std::unique_ptr<Service> Make(const char* moduleFile, const char* entry)
{
    using Factory = Service* (*)();
    auto* factory = reinterpret_cast<Factory>(moduleEntry(moduleFile, entry));
    return std::unique_ptr<Service>(factory ? factory() : nullptr);
}

} // namespace

void* moduleEntry(const char* moduleFile, const char* symbol)
{
    // This search covers global symbols only. A module opened below with RTLD_LOCAL is not found
    // here and is reached through its stored handle.
    if (void* linked = ::dlsym(RTLD_DEFAULT, symbol))
        return linked;
    struct Opened {
        bool tried = false;
        void* handle = nullptr;
    };
    static std::map<std::string, Opened> opened;
    // Kept per file name, so entries of the same module share one handle and one attempt. The
    // handle stays open, because services made from the module still run its code.
    Opened& m = opened[moduleFile];
    if (!m.tried) {
        m.tried = true;
        const std::string folder = ProgramFolder();
        const std::string name(moduleFile);
        // A name with a slash could lead out of the folder, so it is refused. Joined to the
        // folder, the path has a slash, which keeps dlopen from searching the library directories.
        if (!folder.empty() && !name.empty() && name.find('/') == std::string::npos) {
            // RTLD_NOW resolves the symbols at once, so an unresolved one shows up here as a null
            // handle and not in the middle of a later call.
            m.handle = ::dlopen((folder + '/' + name).c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!m.handle)
                qWarning("%s", ::dlerror());
        }
    }
    return m.handle ? ::dlsym(m.handle, symbol) : nullptr;
}

// ---- Sound ---------------------------------------------------------------------------

OnDemandMediaPlayer::OnDemandMediaPlayer(const char* moduleFile, const char* entry)
    : m_module(moduleFile), m_entry(entry) {}

OnDemandMediaPlayer::~OnDemandMediaPlayer()
{
    // The player's callback reads onEnded through this object. Clearing it first means an end
    // reported while the player is destroyed reaches no handler.
    onEnded = nullptr;
    m_target.reset();
}

MediaPlayer& OnDemandMediaPlayer::target()
{
    if (!m_target) {
        m_target = Make<MediaPlayer>(m_module, m_entry);
        if (!m_target)
            m_target = std::make_unique<NoSoundPlayer>();
        m_target->onEnded = [this] {
            // A copy: the handler may start the next sound and so replace onEnded.
            const std::function<void()> ended = onEnded;
            if (ended) ended();
        };
    }
    return *m_target;
}

void OnDemandMediaPlayer::play(const QString& path) { target().play(path); }

void OnDemandMediaPlayer::stop()
{
    // Without a player yet, a stop is counted here and nothing is opened.
    if (m_target) m_target->stop();
    else ++m_idsBefore;
}

void OnDemandMediaPlayer::pause() { if (m_target) m_target->pause(); }
void OnDemandMediaPlayer::resume() { if (m_target) m_target->resume(); }
bool OnDemandMediaPlayer::isPaused() const { return m_target && m_target->isPaused(); }
bool OnDemandMediaPlayer::isPlaying() const { return m_target && m_target->isPlaying(); }
qint64 OnDemandMediaPlayer::position() const { return m_target ? m_target->position() : 0; }
QString OnDemandMediaPlayer::currentFile() const { return m_target ? m_target->currentFile() : QString(); }
quint64 OnDemandMediaPlayer::soundId() const { return m_idsBefore + (m_target ? m_target->soundId() : 0); }

// ---- Recording -----------------------------------------------------------------------

OnDemandVoiceCapture::OnDemandVoiceCapture(const char* moduleFile, const char* entry)
    : m_module(moduleFile), m_entry(entry) {}

OnDemandVoiceCapture::~OnDemandVoiceCapture()
{
    onPlayEnded = nullptr;
    m_target.reset();
}

// Const because available() needs it, hence the mutable members. m_tried is set before the
// attempt, so a failed one is not repeated.
VoiceCapture* OnDemandVoiceCapture::target() const
{
    if (!m_tried) {
        m_tried = true;
        m_target = Make<VoiceCapture>(m_module, m_entry);
        if (m_target) {
            auto* self = const_cast<OnDemandVoiceCapture*>(this);
            m_target->onPlayEnded = [self] {
                // Read when playing ends, so a handler set or changed after the service was made
                // is the one called.
                const std::function<void()> ended = self->onPlayEnded;
                if (ended) ended();
            };
        }
    }
    return m_target.get();
}

// Without the module there is no device: nothing records and nothing plays.
bool OnDemandVoiceCapture::available() const { return target() && m_target->available(); }
bool OnDemandVoiceCapture::startRecording() { return target() && m_target->startRecording(); }
// Stopping and asking about state use m_target directly: before the service exists there is
// nothing to stop or report, and no reason to open the module.
void OnDemandVoiceCapture::stopRecording() { if (m_target) m_target->stopRecording(); }
bool OnDemandVoiceCapture::isRecording() const { return m_target && m_target->isRecording(); }
bool OnDemandVoiceCapture::hasTake() const { return m_target && m_target->hasTake(); }
qint64 OnDemandVoiceCapture::takeMilliseconds() const { return m_target ? m_target->takeMilliseconds() : 0; }
bool OnDemandVoiceCapture::play() { return target() && m_target->play(); }
void OnDemandVoiceCapture::stopPlaying() { if (m_target) m_target->stopPlaying(); }
bool OnDemandVoiceCapture::isPlaying() const { return m_target && m_target->isPlaying(); }

// ---- Downloads -----------------------------------------------------------------------

OnDemandDownloader::OnDemandDownloader(const char* moduleFile, const char* entry)
    : m_module(moduleFile), m_entry(entry) {}

QString OnDemandDownloader::download(const QString& url, const QString& targetPath)
{
    if (!m_tried) {
        m_tried = true;
        m_target = Make<Downloader>(m_module, m_entry);
    }
    if (!m_target)
        return QStringLiteral("Downloads are not available");
    return m_target->download(url, targetPath);
}

// ---- Printing ------------------------------------------------------------------------

OnDemandPrinter::OnDemandPrinter(const char* moduleFile, const char* entry) : m_module(moduleFile), m_entry(entry) {}

std::unique_ptr<OnDemandPrinter> OnDemandPrinter::pdfFile(const QString& path, const char* moduleFile, const char* entry)
{
    auto p = std::make_unique<OnDemandPrinter>(moduleFile, entry);
    // The path must be set before the first use, as target() picks the kind of factory by it once.
    p->m_pdfPath = path;
    return p;
}

OnDemandPrinter::~OnDemandPrinter() = default;

Printer* OnDemandPrinter::target() const
{
    if (!m_tried) {
        m_tried = true;
        if (m_pdfPath) {
            using MakePdf = Printer* (*)(const QString&);
            // This factory takes the path as an argument, so m_entry has to name one of that form.
            auto* make = reinterpret_cast<MakePdf>(moduleEntry(m_module, m_entry));
            if (make) m_target.reset(make(*m_pdfPath));
        } else {
            m_target = Make<Printer>(m_module, m_entry);
        }
        using Jobs = JobPrinter* (*)(Printer*);
        auto* jobs = reinterpret_cast<Jobs>(moduleEntry(m_module, kPrinterJobsEntry));
        // Not owned: it is obtained from m_target and is used only while that lives. It stays null
        // when the module has no such entry.
        if (m_target && jobs) m_jobs = jobs(m_target.get());
    }
    return m_target.get();
}

// Without the module there is no printer: nothing to choose, nothing printed.
QStringList OnDemandPrinter::printerNames() const { return target() ? m_target->printerNames() : QStringList(); }
QString OnDemandPrinter::defaultPrinter() const { return target() ? m_target->defaultPrinter() : QString(); }

bool OnDemandPrinter::print(const QString& printerName, const QString& jobTitle,
                            const std::function<bool(QPainter&, int)>& paint)
{
    return target() && m_target->print(printerName, jobTitle, paint);
}

PaperGeometry OnDemandPrinter::paper(const QString& printerName) const
{
    // The condition is the whole of target() && m_jobs; a printer without the job interface gets
    // the default geometry.
    return target() && m_jobs ? m_jobs->paper(printerName) : PaperGeometry{};
}

bool OnDemandPrinter::acceptsCopies(const QString& printerName, int copies) const
{
    // Without the job interface only a single copy is accepted.
    return target() && m_jobs ? m_jobs->acceptsCopies(printerName, copies) : copies == 1;
}

FileFailure OnDemandPrinter::fileFailure() const
{
    return target() && m_jobs ? m_jobs->fileFailure() : FileFailure::None;
}

int OnDemandPrinter::fileError() const { return target() && m_jobs ? m_jobs->fileError() : 0; }

bool OnDemandPrinter::printJob(const PrintJob& job)
{
    if (!target()) return false;
    if (m_jobs) return m_jobs->printJob(job);
    const size_t pages = job.pages.size();
    // Pages count from 0 and the result says whether another follows: with 3 pages, 0 and 1 return
    // true and 2 returns false. A job without pages paints nothing and stops after the first call.
    return m_target->print(job.printerName, job.title, [&job, pages](QPainter& p, int page) {
        if (static_cast<size_t>(page) < pages) PaintPrintedPage(p, job.pages[static_cast<size_t>(page)]);
        return static_cast<size_t>(page) + 1 < pages;
    });
}

} // namespace qv::platform
