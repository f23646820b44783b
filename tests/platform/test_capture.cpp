// The voice capture service on the real sound system: the test run's private sound
// server gives one output and one input that hears it (./test.sh).
#include "platform/QtVoiceCapture.h"
#include "TestAudio.h"
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QThread>
#include <QtMath>
#include <gtest/gtest.h>

using qv::platform::QtVoiceCapture;
using qvtest::WaitFor;

namespace {

class Capture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qvtest::TestAudioOn())
            GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        ASSERT_TRUE(capture.available()) << "the test sound server gives no input";
        ASSERT_TRUE(qvtest::WarmTestAudio()) << "the test microphone hears nothing";
    }
    // Records about ms of sound.
    void record(int ms)
    {
        ASSERT_TRUE(capture.startRecording());
        EXPECT_TRUE(capture.isRecording());
        QTest::qWait(ms);
        capture.stopRecording();
        EXPECT_FALSE(capture.isRecording());
    }
    QtVoiceCapture capture;
};

TEST_F(Capture, RecordsOneSecondIntoMemoryAndPlaysItToItsEnd)
{
    EXPECT_FALSE(capture.hasTake());
    EXPECT_FALSE(capture.play()) << "nothing to play before a take";

    record(1000);
    ASSERT_TRUE(capture.hasTake());
    const QAudioFormat f = capture.takeFormat();
    EXPECT_EQ(f.channelCount(), 2);
    EXPECT_EQ(f.sampleRate(), 44100);
    EXPECT_EQ(f.sampleFormat(), QAudioFormat::Int16);
    // The device starts late and stops early, the more so on a busy machine: the take
    // holds sound, and no more than the time recorded.
    EXPECT_GT(capture.takeMilliseconds(), 200);
    EXPECT_LT(capture.takeMilliseconds(), 1600);

    int ended = 0;
    capture.onPlayEnded = [&] { ++ended; };
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(capture.play());
    EXPECT_TRUE(capture.isPlaying());
    ASSERT_TRUE(WaitFor([&] { return ended > 0; }, 8000)) << "the playback never ended";
    EXPECT_GT(t.elapsed(), capture.takeMilliseconds() / 2) << "it ended before it could have played";
    EXPECT_FALSE(capture.isPlaying());
    QTest::qWait(200);
    EXPECT_EQ(ended, 1) << "one end for one playback";
    EXPECT_TRUE(capture.hasTake()) << "playing keeps the take";
}

TEST_F(Capture, TheTakeHoldsWhatTheMicrophoneHeard)
{
    // A tone on the output, which the test microphone hears.
    QAudioFormat f;
    f.setChannelCount(2);
    f.setSampleRate(44100);
    f.setSampleFormat(QAudioFormat::Int16);
    QByteArray tone(f.bytesForDuration(2000000), '\0');
    auto* samples = reinterpret_cast<qint16*>(tone.data());
    for (int i = 0; i < tone.size() / 4; ++i)
        samples[2 * i] = samples[2 * i + 1] = static_cast<qint16>(12000 * qSin(2 * M_PI * 440 * i / 44100.0));
    QBuffer source(&tone);
    source.open(QIODevice::ReadOnly);
    QAudioSink speaker(QMediaDevices::defaultAudioOutput(), f);
    speaker.start(&source);

    QTest::qWait(300);
    record(800);
    speaker.stop();
    ASSERT_TRUE(capture.hasTake());
    const auto* heard = reinterpret_cast<const qint16*>(capture.take().constData());
    int peak = 0;
    for (qsizetype i = 0; i < capture.take().size() / 2; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(heard[i])));
    EXPECT_GT(peak, 3000) << "the take is silent";
}

TEST_F(Capture, ANewTakeReplacesTheOldOneAndStopsItsPlayback)
{
    record(800);
    const qint64 first = capture.takeMilliseconds();
    int ended = 0;
    capture.onPlayEnded = [&] { ++ended; };
    ASSERT_TRUE(capture.play());

    record(300);
    EXPECT_FALSE(capture.isPlaying()) << "recording ends the playback of the old take";
    EXPECT_LT(capture.takeMilliseconds(), first) << "the short take replaced the long one";
    QTest::qWait(300);
    EXPECT_EQ(ended, 0) << "a playback cut off by a new take tells no end";
}

TEST_F(Capture, PlayAgainStartsFromTheBeginning)
{
    record(600);
    int ended = 0;
    capture.onPlayEnded = [&] { ++ended; };
    ASSERT_TRUE(capture.play());
    QTest::qWait(300);
    // A busy machine may have let the first playback end already: only the second counts.
    ended = 0;
    ASSERT_TRUE(capture.play());
    EXPECT_TRUE(capture.isPlaying()) << "the take plays again from its start";
    ASSERT_TRUE(WaitFor([&] { return ended > 0; }, 8000));
    QTest::qWait(200);
    EXPECT_EQ(ended, 1) << "one end for the second playback";
}

TEST_F(Capture, APlaybackFedLateByABusyProgramStillPlaysToItsEnd)
{
    // The window thread is held up in the middle of the playback, as on a loaded
    // machine: the sound server runs dry for a moment, and that is not the take's end.
    record(1500);
    const qint64 length = capture.takeMilliseconds();
    int ended = 0;
    capture.onPlayEnded = [&] { ++ended; };
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(capture.play());
    QTest::qWait(150);
    QThread::msleep(700);
    QTest::qWait(50);
    EXPECT_EQ(ended, 0) << "a playback that ran dry was taken for its end";
    EXPECT_TRUE(capture.isPlaying());
    ASSERT_TRUE(WaitFor([&] { return ended > 0; }, 15000));
    EXPECT_GE(t.elapsed(), length - 50) << "it ended before it could have played";
    QTest::qWait(200);
    EXPECT_EQ(ended, 1);
}

TEST_F(Capture, StopPlayingEndsWithoutNotice)
{
    record(300);
    int ended = 0;
    capture.onPlayEnded = [&] { ++ended; };
    ASSERT_TRUE(capture.play());
    capture.stopPlaying();
    EXPECT_FALSE(capture.isPlaying());
    QTest::qWait(800);   // longer than the take
    EXPECT_EQ(ended, 0);
}

TEST_F(Capture, StoppingTwiceAndStoppingWithoutRecordingChangeNothing)
{
    capture.stopRecording();
    EXPECT_FALSE(capture.hasTake());
    record(200);
    const QByteArray take = capture.take();
    capture.stopRecording();
    EXPECT_EQ(capture.take(), take);
}

TEST_F(Capture, WhatIsHeardPastTheLimitIsDropped)
{
    capture.setLimitMs(400);
    record(900);
    // Exactly the limit's worth of bytes: 0.4 s of 2 x 16-bit samples at 44 100 Hz.
    EXPECT_EQ(capture.take().size(), 44100 * 4 * 400 / 1000);
    EXPECT_EQ(capture.takeMilliseconds(), 400);
}

} // namespace
