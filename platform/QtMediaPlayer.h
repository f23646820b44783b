#pragma once
// The sound player on Qt Multimedia: one sound at a time through QMediaPlayer and
// QAudioOutput, which live on a sound thread of their own. The window thread only hands
// requests to that thread and reads what it last reported, so it never waits on the
// media library (which on a busy machine can block inside a request for good).
#include "Platform.h"
#include <QElapsedTimer>
#include <QPointer>
#include <deque>
#include <memory>

class QObject;
class QTimer;

namespace qv::platform {

class SoundHost;
class SoundWorker;
struct SoundShared;

class QtMediaPlayer : public MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    // Plays the file from its start, replacing any sound; the same path plays again.
    // Every sound started here ends in exactly one call of onEnded: when it has played
    // to its end, or when it cannot be played (missing, unreadable, undecodable, or
    // stuck) - unless stop() or another play() ends it first. The end is told from the
    // event loop, never during play() nor inside the sound system's own notice.
    // None of the calls waits on the sound thread.
    void play(const QString& path) override;
    // Ends the sound playing (it gets no end notification); nothing when none plays.
    void stop() override;
    // Pausing keeps the place (and the sound's one end notification to come).
    void pause() override;
    void resume() override;
    bool isPaused() const override { return m_active && m_paused; }
    // Where the sound was when the sound thread last looked (it looks as it plays).
    qint64 position() const override;
    // True from play() until the sound's end is told or it was stopped.
    bool isPlaying() const override { return m_active; }
    QString currentFile() const override { return m_file; }
    quint64 soundId() const override { return m_generation; }

    // How long a sound may take to start, how far it may overrun its length, and how
    // long a sound of unknown length may go without moving on, before it counts as
    // unplayable (ms).
    void setStallTimeout(int ms) { m_stallMs = ms; }
    // How long the sound thread may take over one request (starting, pausing, stopping
    // a sound) before it counts as stuck (ms). A stuck thread is left behind and a fresh
    // one serves the sounds from then on; a sound whose start was stuck is started once
    // more there, and counts as unplayable when that start is stuck too. Destroying the
    // player waits this long at most for its thread to close.
    void setRequestTimeout(int ms);
    // For tests: called on the sound thread before each request reaches the media
    // library, with its name ("open", "replay", "pause", "resume", "stop"); a call that
    // blocks stands for a request stuck inside the library. Each new sound thread takes
    // the hook as it is when the thread starts.
    std::function<void(const char* request)> onRequest;

private:
    struct Pending {
        quint64 seq;
        const char* name;
        qint64 sentAt;   // ms of the steady clock
        int bound;       // ms
    };
    // What the sound thread reports of a sound: its status, an error, its length.
    void onStatus(quint64 sound, int status, qint64 at, qint64 length);
    void onError(quint64 sound, int error);
    void onLength(quint64 sound, qint64 length);
    void ensureHost();
    void ensureLine();
    void send(const char* name, std::function<void(SoundWorker&)> body, int bound = 0);
    void open();
    void checkLine();
    void leaveLine();
    void onFailure();
    void watch(int ms);
    void watchProgress();
    void onWatchTimeout();
    void finish(quint64 generation);
    qint64 length() const;

    // The window-side objects hang under the application object, so they go with it
    // (and close the sound thread as they go).
    QPointer<SoundHost> m_host;
    QTimer* m_watch = nullptr;
    QTimer* m_lineWatch = nullptr;   // looks for a request the sound thread is stuck in
    std::deque<Pending> m_pending;   // sent and not yet seen done, oldest first
    quint64 m_sent = 0;
    QString m_file;
    quint64 m_generation = 0;   // one per play(); a late report of an earlier sound is ignored
    bool m_active = false;      // the current sound has not ended, failed or been stopped
    bool m_paused = false;
    bool m_started = false;     // the sound thread has reported the current sound loaded
    int m_restarts = 0;         // starts of the current sound moved to a fresh sound thread
    int m_stallMs = 10000;
    int m_requestMs = 4000;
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
// The sound threads running in this program, those left behind in a stuck request too:
// a program that tears the sound library down as it ends waits for them first.
extern "C" int qv_running_sound_threads();
