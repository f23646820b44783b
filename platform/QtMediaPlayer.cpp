#include "QtMediaPlayer.h"
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>

namespace qv::platform {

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
                     [this](QMediaPlayer::MediaStatus s) { onStatus(static_cast<int>(s)); });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_host,
                     [this](QMediaPlayer::Error e, const QString&) {
                         if (e != QMediaPlayer::NoError) onFailure();
                     });
    QObject::connect(m_player, &QMediaPlayer::durationChanged, m_host, [this](qint64 length) {
        if (m_active && !m_paused && length > 0 && length < 24LL * 3600 * 1000)
            watch(static_cast<int>(length) + m_stallMs);
    });
    QObject::connect(m_watch, &QTimer::timeout, m_host, [this] { onWatchTimeout(); });
}

void QtMediaPlayer::play(const QString& path)
{
    const quint64 gen = ++m_generation;
    m_active = true;
    m_paused = false;
    m_file = path;

    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || !fi.isReadable() || !QCoreApplication::instance()) {
        // Nothing to play: the end is told once, after the caller has finished its step.
        if (!QCoreApplication::instance()) {
            m_active = false;
            return;
        }
        ensurePlayer();
        m_player->stop();
        m_watch->stop();
        QTimer::singleShot(0, m_host.data(), [this, gen] { finish(gen); });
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
    if (!m_active || gen != m_generation)
        return;   // setting the source already failed and told its end
    m_player->setPosition(0);
    m_player->play();
    if (m_active && gen == m_generation)
        watch(m_stallMs);
}

void QtMediaPlayer::stop()
{
    ++m_generation;
    m_active = false;
    m_paused = false;
    if (m_host) {
        m_watch->stop();
        m_player->stop();
    }
}

qint64 QtMediaPlayer::position() const { return m_active && m_host ? m_player->position() : 0; }

void QtMediaPlayer::pause()
{
    if (!m_active || m_paused || !m_host) return;
    m_paused = true;
    // A paused sound is not stuck: the watch waits until it goes on.
    m_watch->stop();
    m_player->pause();
}

void QtMediaPlayer::resume()
{
    if (!m_active || !m_paused || !m_host) return;
    m_paused = false;
    m_player->play();
    const qint64 length = m_player->duration();
    if (length > 0 && length < 24LL * 3600 * 1000)
        watch(static_cast<int>(std::max<qint64>(0, length - m_player->position())) + m_stallMs);
    else
        watchProgress();
}

void QtMediaPlayer::watch(int ms)
{
    m_progressOnly = false;
    if (m_host) m_watch->start(std::max(1, ms));
}

void QtMediaPlayer::watchProgress()
{
    if (!m_host) return;
    m_progressOnly = true;
    m_lastPosition = m_player->position();
    m_watch->start(std::max(1, m_stallMs));
}

void QtMediaPlayer::onWatchTimeout()
{
    // A sound of unknown length that has moved on since the last look is still playing.
    if (m_active && !m_paused && m_progressOnly && m_host && m_player->position() > m_lastPosition) {
        watchProgress();
        return;
    }
    onFailure();
}

void QtMediaPlayer::onStatus(int status)
{
    if (!m_active)
        return;
    switch (static_cast<QMediaPlayer::MediaStatus>(status)) {
    case QMediaPlayer::EndOfMedia:
        finish(m_generation);
        break;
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
    if (!m_active)
        return;
    const quint64 gen = m_generation;
    if (m_host) m_player->stop();
    finish(gen);
}

void QtMediaPlayer::finish(quint64 generation)
{
    if (generation != m_generation || !m_active)
        return;
    m_active = false;
    m_paused = false;
    if (m_host) m_watch->stop();
    // A copy: the handler may start the next sound and so replace onEnded.
    const std::function<void()> ended = onEnded;
    if (ended) ended();
}

} // namespace qv::platform

extern "C" qv::platform::MediaPlayer* qv_make_media_player() { return new qv::platform::QtMediaPlayer(); }
