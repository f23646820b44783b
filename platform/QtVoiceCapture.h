#pragma once
// The learner's voice on Qt Multimedia: one take at a time, recorded from the default
// input into memory (QAudioSource) and played back from its start (QAudioSink). The
// program has one of these, so a new take replaces the old one for every window.
// Nothing is written to disk.
#include "Platform.h"
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>

class QAudioSink;
class QAudioSource;
class QBuffer;
class QIODevice;
class QObject;
class QTimer;

namespace qv::platform {

class QtVoiceCapture : public VoiceCapture {
public:
    // The longest take; what is heard after it is dropped.
    static constexpr qint64 kLimitMs = 20000;

    QtVoiceCapture();
    ~QtVoiceCapture() override;

    // True when there is a default input device to record from.
    bool available() const override;
    // Drops the take (and any playback) and starts recording a new one. False when
    // there is no input device or it refuses to start: nothing records then.
    bool startRecording() override;
    // Ends the recording; what was heard is the take. Nothing when not recording.
    void stopRecording() override;
    bool isRecording() const override;
    bool hasTake() const override { return !m_take.isEmpty(); }
    qint64 takeMilliseconds() const override;
    // Plays the take from its start, replacing a playback still running. False when
    // there is no take or no output. The end of the playback calls onPlayEnded once.
    bool play() override;
    void stopPlaying() override;
    bool isPlaying() const override { return m_playing; }

    // The format of the take (2 channels, 44 100 samples a second, 16 bits, or the
    // device's own when it cannot record that).
    QAudioFormat takeFormat() const { return m_format; }
    // The take as recorded (tests look at its size).
    const QByteArray& take() const { return m_take; }
    // A shorter limit (tests), from the next recording on.
    void setLimitMs(qint64 ms) { m_limitMs = ms; }

private:
    void ensureHost();
    void dropSource();
    void dropSink();
    void playbackState(int state);
    void endPlayback(quint64 generation);
    qint64 limitBytes() const;

    // The Qt objects hang under the application object, so they go with it.
    QPointer<QObject> m_host;
    QAudioSource* m_source = nullptr;
    QIODevice* m_writer = nullptr;      // receives the recorded bytes into m_take
    QAudioSink* m_sink = nullptr;
    QBuffer* m_reader = nullptr;        // feeds the take to the sink
    QTimer* m_watch = nullptr;    // ends a playback that stalls
    QByteArray m_take;
    QAudioFormat m_format;
    qint64 m_limitMs = kLimitMs;
    bool m_playing = false;
    QElapsedTimer m_playClock;   // since the current playback started
    quint64 m_playGeneration = 0;
};

} // namespace qv::platform

// The sound module's entry point: a new capture (see OnDemand.h).
extern "C" qv::platform::VoiceCapture* qv_make_voice_capture();
