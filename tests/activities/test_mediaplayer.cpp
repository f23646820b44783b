// The sound player on Qt Multimedia: a sound that plays to its end, a file that
// cannot be decoded and a missing file each end in exactly one notification.
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <QTest>
#include <cmath>

namespace {

// A mono 16-bit PCM WAV of a short tone.
QByteArray ToneWav(int milliseconds, int rate = 22050)
{
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm;
    pcm.resize(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        qToLittleEndian(v, pcm.data() + 2 * i);
    }
    QByteArray wav;
    auto put32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
    auto put16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
    wav.append("RIFF");
    put32(36 + pcm.size());
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);            // PCM
    put16(1);            // mono
    put32(rate);
    put32(rate * 2);     // bytes a second
    put16(2);            // block align
    put16(16);           // bits
    wav.append("data");
    put32(pcm.size());
    wav.append(pcm);
    return wav;
}

class RealPlayer : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        if (qEnvironmentVariableIsEmpty("QV_TEST_AUDIO") && QMediaDevices::audioOutputs().isEmpty())
            GTEST_SKIP() << "no sound output (test.sh starts a private sound server)";
        player.onEnded = [this] { ++ends; };
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = tempPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Waits until at least `count` notifications came (or the time is over), then a
    // little longer so that a second, wrong one would show.
    void waitForEnds(int count, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (ends < count && t.elapsed() < ms)
            QTest::qWait(20);
        QTest::qWait(400);
    }

    qv::platform::QtMediaPlayer player;
    int ends = 0;
};

TEST_F(RealPlayer, ASoundPlaysToItsEndAndTellsItOnce)
{
    const QString wav = write(QStringLiteral("tone.wav"), ToneWav(300));
    player.play(wav);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentFile(), wav);
    waitForEnds(1, 8000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());

    // The same path plays again from its start, with its own notification.
    player.play(wav);
    EXPECT_TRUE(player.isPlaying());
    waitForEnds(2, 8000);
    EXPECT_EQ(ends, 2);
}

TEST_F(RealPlayer, ReplacedAndStoppedSoundsAreNotTold)
{
    const QString longer = write(QStringLiteral("long.wav"), ToneWav(3000));
    const QString shorter = write(QStringLiteral("short.wav"), ToneWav(300));
    player.play(longer);
    QTest::qWait(150);
    player.play(shorter);   // replaces the long one
    waitForEnds(1, 8000);
    EXPECT_EQ(ends, 1);

    player.play(longer);
    QTest::qWait(150);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    QTest::qWait(600);
    EXPECT_EQ(ends, 1);
    player.stop();   // nothing playing: nothing happens
    EXPECT_EQ(ends, 1);
}

TEST_F(RealPlayer, FilesThatCannotPlayEndOnceToo)
{
    struct Case {
        const char* name;
        QByteArray bytes;   // empty name: no file at all
    };
    const Case cases[] = {
        {"garbage.wav", QByteArray("this is not a sound at all, only words").repeated(40)},
        {"empty.wav", QByteArray()},
        {"", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        const QString path = *c.name ? write(QString::fromLatin1(c.name), c.bytes) : tempPath(QStringLiteral("missing.wav"));
        player.play(path);
        EXPECT_EQ(ends, 0) << "told before play() returned";
        waitForEnds(1, 12000);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(player.isPlaying());
    }
}

} // namespace
