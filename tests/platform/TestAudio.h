#pragma once
// The test run's private sound server (./test.sh, scripts/test-audio.sh): a null output
// and a microphone that hears it. Tests that need it skip when it is not there.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <functional>

namespace qvtest {

inline bool TestAudioOn() { return !qEnvironmentVariableIsEmpty("QV_TEST_AUDIO"); }

// A mono 16-bit PCM WAV of a 440 Hz tone.
inline QByteArray ToneWav(int milliseconds, int rate = 22050)
{
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian(static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * i / rate)), pcm.data() + 2 * i);
    QByteArray wav("RIFF");
    const auto put32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    const auto put16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    put32(36 + pcm.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);          // PCM
    put16(1);          // mono
    put32(rate);
    put32(rate * 2);   // bytes a second
    put16(2);          // block align
    put16(16);         // bits
    wav.append("data");
    put32(pcm.size());
    return wav + pcm;
}

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

// The null output renders in two-second blocks while nothing asks it for less, so a
// microphone that hears it stays silent for two seconds after it is opened. One
// listener with a short buffer, open for the whole test run, keeps it quick: call
// this before recording. Returns false when the microphone never spoke.
inline QAudioSource*& WarmListener()
{
    static QAudioSource* listener = nullptr;
    return listener;
}

inline bool WarmTestAudio()
{
    class Drain : public QIODevice {
    public:
        bool heard = false;
    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64 n) override { heard = heard || n > 0; return n; }
    };
    static Drain* drain = nullptr;
    if (!WarmListener()) {
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull())
            return false;
        QAudioFormat f;
        f.setChannelCount(2);
        f.setSampleRate(44100);
        f.setSampleFormat(QAudioFormat::Int16);
        drain = new Drain;
        drain->setParent(QCoreApplication::instance());
        drain->open(QIODevice::WriteOnly);
        auto* listener = new QAudioSource(input, f, QCoreApplication::instance());
        listener->setBufferSize(f.bytesForDuration(50000));
        listener->start(drain);
        WarmListener() = listener;
    }
    return WaitFor([] { return drain->heard; }, 6000);
}

// The player's sound threads still running, those a test left behind in a stuck request
// too (each ends once its request returns, closing its player); none while the sound
// module is not loaded into the program.
inline int RunningSoundThreads()
{
    using Count = int (*)();
    const auto count = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "qv_running_sound_threads"));
    return count ? count() : 0;
}

// Stops the warm listener before the test program ends. With `whole` the program then
// goes the whole way (the sanitized run, for its leak check), and nothing of ours may
// still talk to the sound server as the sound library tears its connection down: the
// listener is retired as the recorder retires a stream (stopped, deleted a grace time
// later: the server may still tell a stopped stream its last state), every stream the
// recorder retired gets its grace, and every sound thread a test left behind closes its
// player and ends. Bounded: after `ms` the program ends all the same.
inline void QuietTestAudio(bool whole, int ms = 15000)
{
    QAudioSource* listener = WarmListener();
    WarmListener() = nullptr;
    if (listener) listener->stop();
    if (!whole) return;
    if (listener) QTimer::singleShot(3000, listener, [listener] { listener->deleteLater(); });
    QObject* app = QCoreApplication::instance();
    const bool settled = WaitFor([app] {
        return app->findChildren<QAudioSource*>().isEmpty() && app->findChildren<QAudioSink*>().isEmpty() &&
               RunningSoundThreads() == 0;
    }, ms);
    if (!settled)
        std::fprintf(stderr, "note: still open as the program ends: %d sound inputs, %d sound outputs, %d sound threads\n",
                     int(app->findChildren<QAudioSource*>().size()), int(app->findChildren<QAudioSink*>().size()),
                     RunningSoundThreads());
}

} // namespace qvtest
