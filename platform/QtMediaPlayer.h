#pragma once
// The sound player on Qt Multimedia: one sound at a time through QMediaPlayer and
// QAudioOutput.
#include "Platform.h"
#include <QPointer>

class QMediaPlayer;
class QAudioOutput;
class QObject;
class QTimer;

namespace qv::platform {

class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    // Plays the file from its start, replacing any sound; the same path plays again.
    // Every sound started here ends in exactly one call of onEnded: when it has played
    // to its end, or when it cannot be played (missing, unreadable, undecodable, or
    // stuck) - unless stop() or another play() ends it first. The end is told from the
    // event loop, never during play() nor inside the sound system's own notice.
    void play(const QString& path) override;
    // Ends the sound playing (it gets no end notification); nothing when none plays.
    void stop() override;
    // Pausing keeps the place (and the sound's one end notification to come).
    void pause() override;
    void resume() override;
    bool isPaused() const override { return m_active && m_paused; }
    qint64 position() const override;
    // True from play() until the sound's end is told or it was stopped.
    bool isPlaying() const override { return m_active; }
    QString currentFile() const override { return m_file; }
    quint64 soundId() const override { return m_generation; }

    // How long a sound may take to start, how far it may overrun its length, and how
    // long a sound of unknown length may go without moving on, before it counts as
    // unplayable (ms).
    void setStallTimeout(int ms) { m_stallMs = ms; }

private:
    void ensurePlayer();
    void onStatus(int status);
    void onFailure();
    void watch(int ms);
    void watchProgress();
    void onWatchTimeout();
    void finish(quint64 generation);

    // The Qt objects hang under the application object, so they go with it.
    QPointer<QObject> m_host;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QTimer* m_watch = nullptr;
    QString m_file;
    quint64 m_generation = 0;   // one per play(); a late signal of an earlier sound is ignored
    bool m_active = false;      // the current sound has not ended, failed or been stopped
    bool m_paused = false;
    int m_stallMs = 10000;
    bool m_progressOnly = false;   // the watch looks for progress (a sound of unknown length)
    bool m_untilLength = false;    // the watch waits while the sound moves on short of its end
    static constexpr int kResumedOverrunMs = 2000;
    qint64 m_lastPosition = 0;
    int m_earlyEnds = 0;           // ends reported far short of the sound's length
    bool m_ending = false;         // the sound has ended: its end is about to be told
};

} // namespace qv::platform

// The sound module's entry point: a new player (see OnDemand.h).
extern "C" qv::platform::MediaPlayer* qv_make_media_player();
