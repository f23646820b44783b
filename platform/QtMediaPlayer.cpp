#include "QtMediaPlayer.h"
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QTimer>

namespace qv::platform {

// What the player did and was told, for the sound system's rare misbehaviour on a busy
// machine: QT_LOGGING_RULES="qv.sound.debug=true" writes it (scripts/stress-audio.sh does).
Q_LOGGING_CATEGORY(lcSound, "qv.sound", QtWarningMsg)

QtMediaPlayer::QtMediaPlayer() = default;

QtMediaPlayer::~QtMediaPlayer()
{
    onEnded = nullptr;
    if (m_host) {
        // The stream closes before the player goes: nothing of it is left for the sound
        // server's connection to tear down at exit.
        m_watch->stop();
        m_player->stop();
        m_player->setSource(QUrl());
        delete m_host.data();
    }
}

void QtMediaPlayer::ensurePlayer()
{
    if (m_host)
        return;
    m_host = new QObject(QCoreApplication::instance());
    m_player = new QMediaPlayer(m_host);
    m_output = new QAudioOutput(m_host);
    m_player->setAudioOutput(m_output);
    m_watch = new QTimer(m_host);
    m_watch->setSingleShot(true);

    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_host,
                     [this](QMediaPlayer::MediaStatus s) {
                         qCDebug(lcSound) << "sound" << m_generation << "status" << s << "at" << m_player->position()
                                          << "of" << m_player->duration();
                         onStatus(static_cast<int>(s));
                     });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_host,
                     [this](QMediaPlayer::Error e, const QString& text) {
                         qCDebug(lcSound) << "sound" << m_generation << "error" << e << text;
                         if (e != QMediaPlayer::NoError) onFailure();
                     });
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_host, [this](qint64 length) {
        if (m_active && !m_ending && !m_paused && length > 0 && length < 24LL * 3600 * 1000)
            watch(static_cast<int>(length) + m_stallMs);
    });
    QObject::connect(m_player, &QMediaPlayer::playbackStateChanged, m_host, [this](QMediaPlayer::PlaybackState st) {
        qCDebug(lcSound) << "sound" << m_generation << "state" << st << "at" << m_player->position();
    });
    QObject::connect(m_watch, &QTimer::timeout, m_host, [this] { onWatchTimeout(); });
}

void QtMediaPlayer::play(const QString& path)
{
    const quint64 gen = ++m_generation;
    qCDebug(lcSound) << "sound" << gen << "play" << path;
    m_active = true;
    m_paused = false;
    m_file = path;
    m_earlyEnds = 0;
    m_ending = false;

    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable() || !QCoreApplication::instance()) {
        // Nothing to play: the end is told once, after the caller has finished its step.
        if (!QCoreApplication::instance()) {
            m_active = false;
            return;
        }
        ensurePlayer();
        m_player->stop();
        finish(gen);
        return;
    }

    ensurePlayer();
    const QUrl url = QUrl::fromLocalFile(fi.absoluteFilePath());
    m_player->stop();
    // The same file again is loaded afresh: a player left at the end of a sound does
    // not always tell the end of the next run of the same source.
    if (m_player->source() == url)
        m_player->setSource(QUrl());
    m_player->setSource(url);
    qCDebug(lcSound) << "sound" << gen << "source set";
    if (m_ending || gen != m_generation)
        return;   // setting the source already failed: its end is on the way
    m_player->setPosition(0);
    m_player->play();
    if (!m_ending && gen == m_generation)
        watch(m_stallMs);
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
        m_player->stop();
    }
}

qint64 QtMediaPlayer::position() const { return m_active && m_host ? m_player->position() : 0; }

void QtMediaPlayer::pause()
{
    if (!m_active || m_ending || m_paused || !m_host) return;
    qCDebug(lcSound) << "sound" << m_generation << "pause at" << m_player->position();
    m_paused = true;
    // A paused sound is not stuck: the watch waits until it goes on.
    m_watch->stop();
    m_player->pause();
}

void QtMediaPlayer::resume()
{
    if (!m_active || m_ending || !m_paused || !m_host) return;
    qCDebug(lcSound) << "sound" << m_generation << "resume at" << m_player->position();
    m_paused = false;
    const qint64 stood = m_player->position();
    m_player->play();
    const qint64 length = m_player->duration();
    if (length > 0 && length < 24LL * 3600 * 1000) {
        // On a busy machine a sound that goes on again sometimes plays to its end without
        // telling it: it counts as ended a little after the rest of its length (the watch
        // waits longer while it is still moving on short of its end).
        watch(static_cast<int>(std::max<qint64>(0, length - stood)) + kResumedOverrunMs);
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
    m_lastPosition = m_player->position();
    m_watch->start(std::max(1, m_stallMs));
}

void QtMediaPlayer::onWatchTimeout()
{
    // A sound of unknown length that has moved on since the last look is still playing.
    if (m_active && !m_ending && !m_paused && m_progressOnly && m_host && m_player->position() > m_lastPosition) {
        watchProgress();
        return;
    }
    // A sound gone on again that still moves on short of its end is still playing.
    if (m_active && !m_ending && !m_paused && m_untilLength && m_host) {
        const qint64 at = m_player->position();
        const qint64 length = m_player->duration();
        if (at > m_lastPosition && at + 200 < length) {
            watch(static_cast<int>(length - at) + kResumedOverrunMs);
            m_untilLength = true;
            m_lastPosition = at;
            return;
        }
    }
    qCDebug(lcSound) << "sound" << m_generation << "watch ran out";
    onFailure();
}

void QtMediaPlayer::onStatus(int status)
{
    if (!m_active || m_ending)
        return;
    switch (static_cast<QMediaPlayer::MediaStatus>(status)) {
    case QMediaPlayer::EndOfMedia: {
        // A player that has just played a sound to its end sometimes reports that end
        // once more for the next sound, before it has played any of it. An end far short
        // of the sound's length plays the sound again from its start, once the player has
        // finished with the end (twice at most: a file shorter than its header says then
        // still ends).
        const qint64 length = m_player->duration();
        if (length > 0 && length < 24LL * 3600 * 1000 && m_player->position() * 2 < length && m_earlyEnds < 2) {
            qCDebug(lcSound) << "sound" << m_generation << "early end: played again";
            ++m_earlyEnds;
            watch(static_cast<int>(length) + m_stallMs);
            QTimer::singleShot(0, m_host.data(), [this, gen = m_generation] {
                if (gen != m_generation || !m_active || m_ending || m_paused)
                    return;
                m_player->setPosition(0);
                m_player->play();
            });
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
        if (m_paused) break;
        // Playing now: allow its length and the stall time before giving up on it;
        // of a sound whose length is not known, the player's own end is awaited while the
        // sound goes on (the watch then looks for progress: Qt may never tell the end).
        const qint64 length = m_player->duration();
        if (length > 0 && length < 24LL * 3600 * 1000)
            watch(static_cast<int>(length) + m_stallMs);
        else
            watchProgress();
        break;
    }
    default:
        break;
    }
}

void QtMediaPlayer::onFailure()
{
    if (!m_active || m_ending)
        return;
    const quint64 gen = m_generation;
    if (m_host) m_player->stop();
    finish(gen);
}

void QtMediaPlayer::finish(quint64 generation)
{
    if (generation != m_generation || !m_active || m_ending || !m_host)
        return;
    m_ending = true;
    m_watch->stop();
    // The end is told from the event loop, never from inside the player's own signal
    // or the caller's play(): a handler that starts the next sound at once would set the
    // player's source while the player is still handling the end, and setting it there
    // can block for good. The sound counts as playing until then; one started or stopped
    // before then leaves it untold.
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
