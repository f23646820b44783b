#include "QtMediaPlayer.h"
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <climits>

namespace qv::platform {

// What the player did and was told, for the sound system's rare misbehaviour on a busy
// machine: QT_LOGGING_RULES="qv.sound.debug=true" writes it (scripts/stress-audio.sh does).
Q_LOGGING_CATEGORY(lcSound, "qv.sound", QtWarningMsg)

namespace {
qint64 NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
bool KnownLength(qint64 length) { return length > 0 && length < 24LL * 3600 * 1000; }
// Sound threads started and not yet ended, those left behind too.
std::atomic<int> g_runningThreads{0};
} // namespace

// What the window thread and one sound thread share. The window side reads it without
// waiting for the sound thread, which only holds the lock to copy a few numbers.
struct SoundShared {
    QMutex mutex;
    quint64 sound = 0;        // the sound the sound thread has now (under the lock)
    qint64 position = 0;      // where it was, and its length, when last looked at
    qint64 length = 0;
    std::atomic<quint64> done{0};          // the last request it has finished
    std::atomic<qint64> progressAt{0};     // when it finished it (steady clock, ms)
    std::atomic<bool> left{false};         // the window side has left it behind
};

// The media library's player on the sound thread: it carries out the window side's
// requests in their order and reports back what the player tells.
class SoundWorker : public QObject {
    Q_OBJECT
public:
    SoundWorker(std::shared_ptr<SoundShared> shared, std::function<void(const char*)> hook)
        : m_shared(std::move(shared)), m_hook(std::move(hook))
    {
    }

    // One request; the window side sees it done through the shared state.
    void run(quint64 seq, const char* name, const std::function<void(SoundWorker&)>& body)
    {
        if (!m_shared->left.load()) {
            if (m_hook) m_hook(name);
            if (!m_shared->left.load()) body(*this);
        }
        m_shared->progressAt.store(NowMs());
        m_shared->done.store(seq);
    }

    void open(quint64 sound, const QUrl& url)
    {
        ensurePlayer();
        // What the stop reports still belongs to the sound before.
        m_player->stop();
        m_sound = sound;
        {
            QMutexLocker lock(&m_shared->mutex);
            m_shared->sound = sound;
            m_shared->position = 0;
            m_shared->length = 0;
        }
        // The same file again is loaded afresh: a player left at the end of a sound does
        // not always tell the end of the next run of the same source.
        if (m_player->source() == url)
            m_player->setSource(QUrl());
        m_player->setSource(url);
        qCDebug(lcSound) << "sound" << sound << "source set";
        if (m_failed == sound || m_shared->left.load())
            return;   // setting the source already failed: its end is on the way
        m_player->setPosition(0);
        m_player->play();
        look();
    }
    void replay()
    {
        if (!m_player) return;
        m_player->setPosition(0);
        m_player->play();
    }
    void pause()
    {
        if (!m_player) return;
        m_player->pause();
        look();
    }
    void resume()
    {
        if (!m_player) return;
        m_player->play();
        look();
    }
    void stop()
    {
        if (!m_player) return;
        m_player->stop();
        look();
    }
    // The stream closes before the player goes: nothing of it is left for the sound
    // server's connection to tear down at exit.
    void close()
    {
        if (!m_player) return;
        m_player->disconnect(this);
        m_player->stop();
        m_player->setSource(QUrl());
        delete m_player;
        delete m_output;
        m_player = nullptr;
        m_output = nullptr;
    }

signals:
    void status(quint64 sound, int status, qint64 at, qint64 length);
    void error(quint64 sound, int error);
    void lengthKnown(quint64 sound, qint64 length);

private:
    void ensurePlayer()
    {
        if (m_player) return;
        m_player = new QMediaPlayer;
        m_output = new QAudioOutput;
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            const auto [at, length] = look();
            qCDebug(lcSound) << "sound" << m_sound << "status" << s << "at" << at << "of" << length;
            emit status(m_sound, static_cast<int>(s), at, length);
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString& text) {
            qCDebug(lcSound) << "sound" << m_sound << "error" << e << text;
            if (e == QMediaPlayer::NoError) return;
            m_failed = m_sound;
            emit error(m_sound, static_cast<int>(e));
        });
        connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 length) {
            look();
            emit lengthKnown(m_sound, length);
        });
        connect(m_player, &QMediaPlayer::positionChanged, this, [this] { look(); });
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState st) {
            qCDebug(lcSound) << "sound" << m_sound << "state" << st << "at" << look().first;
        });
    }
    // Where the sound is and how long it is, for the window side too.
    std::pair<qint64, qint64> look()
    {
        const qint64 at = m_player ? m_player->position() : 0;
        const qint64 length = m_player ? m_player->duration() : 0;
        QMutexLocker lock(&m_shared->mutex);
        m_shared->sound = m_sound;
        m_shared->position = at;
        m_shared->length = length;
        return {at, length};
    }

    std::shared_ptr<SoundShared> m_shared;
    std::function<void(const char*)> m_hook;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    quint64 m_sound = 0;    // the sound the player has
    quint64 m_failed = 0;   // the last sound the player reported an error of
};

// The window side's objects: they go with the application object, and close the sound
// thread as they go.
class SoundHost : public QObject {
public:
    struct Line {
        QThread* thread = nullptr;
        SoundWorker* worker = nullptr;
        QObject* link = nullptr;   // receives the worker's reports; gone with the line
        std::shared_ptr<SoundShared> shared;
        bool opened = false;       // a sound was sent to it (its player is made then)
    };

    explicit SoundHost(QObject* parent) : QObject(parent) {}
    ~SoundHost() override { close(); }

    // The thread ends once the request it is in returns (which may be never); its
    // player closes then. Nothing of it reports back any more.
    void leave()
    {
        if (!line.thread) return;
        delete line.link;
        line.shared->left.store(true);
        line.thread->quit();
        line = Line{};
    }
    // The thread is asked to close its player and end, and given closeMs to do so; a
    // thread stuck in a request is left behind.
    void close()
    {
        if (!line.thread) return;
        delete line.link;
        line.link = nullptr;
        line.thread->quit();
        if (line.thread->wait(QDeadlineTimer(closeMs))) {
            delete line.thread;
            line = Line{};
        } else {
            qCDebug(lcSound) << "sound thread stuck at close: left behind";
            leave();
        }
    }

    Line line;
    int closeMs = 4000;
};

QtMediaPlayer::QtMediaPlayer() = default;

QtMediaPlayer::~QtMediaPlayer()
{
    onEnded = nullptr;
    if (m_host)
        delete m_host.data();
}

void QtMediaPlayer::setRequestTimeout(int ms)
{
    m_requestMs = ms;
    if (m_host) m_host->closeMs = ms;
}

void QtMediaPlayer::ensureHost()
{
    if (m_host)
        return;
    m_host = new SoundHost(QCoreApplication::instance());
    m_host->closeMs = m_requestMs;
    m_watch = new QTimer(m_host);
    m_watch->setSingleShot(true);
    QObject::connect(m_watch, &QTimer::timeout, m_host, [this] { onWatchTimeout(); });
    m_lineWatch = new QTimer(m_host);
    m_lineWatch->setSingleShot(true);
    QObject::connect(m_lineWatch, &QTimer::timeout, m_host, [this] { checkLine(); });
}

void QtMediaPlayer::ensureLine()
{
    ensureHost();
    SoundHost::Line& line = m_host->line;
    if (line.thread)
        return;
    line.shared = std::make_shared<SoundShared>();
    line.thread = new QThread;
    line.thread->setObjectName(QStringLiteral("qv-sound"));
    line.worker = new SoundWorker(line.shared, onRequest);
    line.worker->moveToThread(line.thread);
    line.link = new QObject(m_host);
    SoundWorker* worker = line.worker;
    QObject::connect(worker, &SoundWorker::status, line.link,
                     [this](quint64 sound, int s, qint64 at, qint64 length) { onStatus(sound, s, at, length); });
    QObject::connect(worker, &SoundWorker::error, line.link, [this](quint64 sound, int e) { onError(sound, e); });
    QObject::connect(worker, &SoundWorker::lengthKnown, line.link,
                     [this](quint64 sound, qint64 length) { onLength(sound, length); });
    // When the thread ends (closed, or left behind and out of its request at last) its
    // player closes there, and the thread object goes once the window side has time.
    QObject::connect(line.thread, &QThread::finished, worker, [worker] {
        worker->close();
        delete worker;
        --g_runningThreads;
    }, Qt::DirectConnection);
    QObject::connect(line.thread, &QThread::finished, line.thread, &QObject::deleteLater);
    ++g_runningThreads;
    line.thread->start();
    m_sent = 0;
    m_pending.clear();
}

void QtMediaPlayer::send(const char* name, std::function<void(SoundWorker&)> body, int bound)
{
    ensureLine();
    SoundWorker* worker = m_host->line.worker;
    const quint64 seq = ++m_sent;
    m_pending.push_back({seq, name, NowMs(), bound > 0 ? bound : m_requestMs});
    QMetaObject::invokeMethod(
        worker, [worker, seq, name, body = std::move(body)] { worker->run(seq, name, body); }, Qt::QueuedConnection);
    if (!m_lineWatch->isActive())
        m_lineWatch->start(std::max(1, m_pending.front().bound));
}

void QtMediaPlayer::checkLine()
{
    if (!m_host || !m_host->line.thread) {
        m_pending.clear();
        return;
    }
    const SoundShared& shared = *m_host->line.shared;
    const quint64 done = shared.done.load();
    while (!m_pending.empty() && m_pending.front().seq <= done)
        m_pending.pop_front();
    if (m_pending.empty())
        return;
    // The oldest request waiting: its time runs from when it was sent or the one
    // before it was done, whichever came later.
    const Pending& p = m_pending.front();
    const qint64 due = std::max(p.sentAt, shared.progressAt.load()) + p.bound - NowMs();
    if (due > 0) {
        m_lineWatch->start(static_cast<int>(std::min<qint64>(due, INT_MAX)));
        return;
    }
    leaveLine();
}

void QtMediaPlayer::leaveLine()
{
    qCDebug(lcSound) << "sound" << m_generation << "sound thread stuck in" << m_pending.front().name
                     << ": left behind";
    m_host->leave();
    m_pending.clear();
    if (!m_active || m_ending)
        return;
    // A sound that did not get to start starts once more on a fresh sound thread.
    if (!m_started && !m_paused && m_restarts < 1) {
        ++m_restarts;
        open();
        return;
    }
    finish(m_generation);
}

void QtMediaPlayer::open()
{
    const quint64 gen = m_generation;
    const QUrl url = QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath());
    m_started = false;
    ensureLine();
    // The first sound of a sound thread loads the media library's player too.
    const int bound = m_host->line.opened ? m_requestMs : 3 * m_requestMs;
    m_host->line.opened = true;
    send("open", [gen, url](SoundWorker& w) { w.open(gen, url); }, bound);
    watch(m_stallMs);
}

void QtMediaPlayer::play(const QString& path)
{
    const quint64 gen = ++m_generation;
    qCDebug(lcSound) << "sound" << gen << "play" << path;
    m_active = true;
    m_paused = false;
    m_file = path;
    m_earlyEnds = 0;
    m_restarts = 0;
    m_started = false;
    m_ending = false;

    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable() || !QCoreApplication::instance()) {
        // Nothing to play: the end is told once, after the caller has finished its step.
        if (!QCoreApplication::instance()) {
            m_active = false;
            return;
        }
        ensureHost();
        if (m_host->line.thread)
            send("stop", [](SoundWorker& w) { w.stop(); });
        finish(gen);
        return;
    }
    ensureHost();
    open();
}

void QtMediaPlayer::stop()
{
    qCDebug(lcSound) << "sound" << m_generation << "stop";
    ++m_generation;
    m_active = false;
    m_paused = false;
    m_ending = false;
    if (m_host) {
        m_watch->stop();
        if (m_host->line.thread)
            send("stop", [](SoundWorker& w) { w.stop(); });
    }
}

qint64 QtMediaPlayer::position() const
{
    if (!m_active || !m_host || !m_host->line.shared)
        return 0;
    SoundShared& shared = *m_host->line.shared;
    QMutexLocker lock(&shared.mutex);
    return shared.sound == m_generation ? shared.position : 0;
}

qint64 QtMediaPlayer::length() const
{
    if (!m_active || !m_host || !m_host->line.shared)
        return 0;
    SoundShared& shared = *m_host->line.shared;
    QMutexLocker lock(&shared.mutex);
    return shared.sound == m_generation ? shared.length : 0;
}

void QtMediaPlayer::pause()
{
    if (!m_active || m_ending || m_paused || !m_host) return;
    qCDebug(lcSound) << "sound" << m_generation << "pause at" << position();
    m_paused = true;
    // A paused sound is not stuck: the watch waits until it goes on.
    m_watch->stop();
    if (m_host->line.thread)
        send("pause", [](SoundWorker& w) { w.pause(); });
}

void QtMediaPlayer::resume()
{
    if (!m_active || m_ending || !m_paused || !m_host) return;
    const qint64 stood = position();
    qCDebug(lcSound) << "sound" << m_generation << "resume at" << stood;
    m_paused = false;
    if (m_host->line.thread)
        send("resume", [](SoundWorker& w) { w.resume(); });
    const qint64 total = length();
    if (KnownLength(total)) {
        // On a busy machine a sound that goes on again sometimes plays to its end without
        // telling it: it counts as ended a little after the rest of its length (the watch
        // waits longer while it is still moving on short of its end).
        watch(static_cast<int>(std::max<qint64>(0, total - stood)) + kResumedOverrunMs);
        m_untilLength = true;
        m_lastPosition = stood;
    } else {
        watchProgress();
    }
}

void QtMediaPlayer::watch(int ms)
{
    m_progressOnly = false;
    m_untilLength = false;
    if (m_host) m_watch->start(std::max(1, ms));
}

void QtMediaPlayer::watchProgress()
{
    if (!m_host) return;
    m_progressOnly = true;
    m_untilLength = false;
    m_lastPosition = position();
    m_watch->start(std::max(1, m_stallMs));
}

void QtMediaPlayer::onWatchTimeout()
{
    // A sound of unknown length that has moved on since the last look is still playing.
    if (m_active && !m_ending && !m_paused && m_progressOnly && m_host && position() > m_lastPosition) {
        watchProgress();
        return;
    }
    // A sound gone on again that still moves on short of its end is still playing.
    if (m_active && !m_ending && !m_paused && m_untilLength && m_host) {
        const qint64 at = position();
        const qint64 total = length();
        if (at > m_lastPosition && at + 200 < total) {
            watch(static_cast<int>(total - at) + kResumedOverrunMs);
            m_untilLength = true;
            m_lastPosition = at;
            return;
        }
    }
    qCDebug(lcSound) << "sound" << m_generation << "watch ran out";
    onFailure();
}

void QtMediaPlayer::onStatus(quint64 sound, int status, qint64 at, qint64 total)
{
    if (sound != m_generation || !m_active || m_ending)
        return;
    switch (static_cast<QMediaPlayer::MediaStatus>(status)) {
    case QMediaPlayer::EndOfMedia: {
        // A player that has just played a sound to its end sometimes reports that end
        // once more for the next sound, before it has played any of it. An end far short
        // of the sound's length plays the sound again from its start, once the player has
        // finished with the end (twice at most: a file shorter than its header says then
        // still ends).
        if (KnownLength(total) && at * 2 < total && m_earlyEnds < 2) {
            qCDebug(lcSound) << "sound" << m_generation << "early end: played again";
            ++m_earlyEnds;
            watch(static_cast<int>(total) + m_stallMs);
            if (!m_paused)
                send("replay", [](SoundWorker& w) { w.replay(); });
            break;
        }
        finish(m_generation);
        break;
    }
    case QMediaPlayer::InvalidMedia:
        onFailure();
        break;
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::LoadedMedia: {
        m_started = true;
        if (m_paused) break;
        // Playing now: allow its length and the stall time before giving up on it;
        // of a sound whose length is not known, the player's own end is awaited while the
        // sound goes on (the watch then looks for progress: Qt may never tell the end).
        if (KnownLength(total))
            watch(static_cast<int>(total) + m_stallMs);
        else
            watchProgress();
        break;
    }
    default:
        break;
    }
}

void QtMediaPlayer::onError(quint64 sound, int error)
{
    if (sound == m_generation && error != QMediaPlayer::NoError)
        onFailure();
}

void QtMediaPlayer::onLength(quint64 sound, qint64 total)
{
    if (sound == m_generation && m_active && !m_ending && !m_paused && KnownLength(total))
        watch(static_cast<int>(total) + m_stallMs);
}

void QtMediaPlayer::onFailure()
{
    if (!m_active || m_ending)
        return;
    const quint64 gen = m_generation;
    if (m_host && m_host->line.thread)
        send("stop", [](SoundWorker& w) { w.stop(); });
    finish(gen);
}

void QtMediaPlayer::finish(quint64 generation)
{
    if (generation != m_generation || !m_active || m_ending || !m_host)
        return;
    m_ending = true;
    m_watch->stop();
    // The end is told from the event loop, never from inside the player's own report
    // or the caller's play(): a handler may start the next sound at once. The sound
    // counts as playing until then; one started or stopped before then leaves it untold.
    QTimer::singleShot(0, m_host.data(), [this, generation] {
        if (generation != m_generation || !m_active)
            return;
        m_active = false;
        m_paused = false;
        m_ending = false;
        qCDebug(lcSound) << "sound" << generation << "end told";
        // A copy: the handler may start the next sound and so replace onEnded.
        const std::function<void()> ended = onEnded;
        if (ended) ended();
    });
}

} // namespace qv::platform

extern "C" qv::platform::MediaPlayer* qv_make_media_player() { return new qv::platform::QtMediaPlayer(); }

extern "C" int qv_running_sound_threads() { return qv::platform::g_runningThreads.load(); }

#include "QtMediaPlayer.moc"
