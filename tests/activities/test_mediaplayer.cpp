// The sound player on Qt Multimedia: a sound that plays to its end, a file that
// cannot be decoded and a missing file each end in exactly one notification; a paused
// sound goes on from where it stood; a window's player stops only its own sound.
#include "../platform/TestAudio.h"
#include "core/forms/FormHost.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QTest>

namespace mediaplayer {

namespace {

using qvtest::ToneWav;

class RealPlayer : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        if (qEnvironmentVariableIsEmpty("QV_TEST_AUDIO") && QMediaDevices::audioOutputs().isEmpty())
            GTEST_SKIP() << "no sound output (test.sh starts a private sound server)";
        player.onEnded = [this] { ++ends; };
    }
    QString write(const QString& name, const QByteArray& bytes) { return writeTemp(name, bytes); }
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
    // A busy machine may take seconds to start a sound: the waits are long, and the
    // stall watch longer still, so that only the player's own end is counted.
    player.setStallTimeout(60000);
    const QString wav = write(QStringLiteral("tone.wav"), ToneWav(300));
    player.play(wav);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentFile(), wav);
    waitForEnds(1, 30000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());

    // The same path plays again from its start, with its own notification.
    player.play(wav);
    EXPECT_TRUE(player.isPlaying());
    waitForEnds(2, 30000);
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

TEST_F(RealPlayer, ASoundStartedAsAnotherEndsPlaysWhole)
{
    // The next sound is started from the end notification of the one before, as the
    // activities do: the player that has just reached an end must not take that end for
    // the new sound's (it would be told at once, the sound never heard), nor hang in
    // setting the new source.
    player.setStallTimeout(20000);
    const QString shorter = write(QStringLiteral("short.wav"), ToneWav(200));
    const QString longer = write(QStringLiteral("long.wav"), ToneWav(1000));
    QElapsedTimer t;
    qint64 heardUntil = 0;
    int round = 0;
    player.onEnded = [&] {
        ++ends;
        if (ends % 2) {   // the short one ended: the long one follows at once
            heardUntil = 0;
            t.start();
            player.play(longer);
        } else {
            ++round;
        }
    };
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        player.play(shorter);
        QElapsedTimer wait;
        wait.start();
        while (round <= r && wait.elapsed() < 30000) {
            if (player.isPlaying() && player.currentFile() == longer)
                heardUntil = std::max(heardUntil, player.position());
            QTest::qWait(20);
        }
        ASSERT_EQ(ends, 2 * (r + 1));
        EXPECT_GE(t.elapsed(), 900) << "the long sound's end came before it could have played";
        EXPECT_GE(heardUntil, 500) << "the long sound did not play";
    }
    QTest::qWait(400);
    EXPECT_EQ(ends, 4);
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

TEST_F(RealPlayer, APausedSoundGoesOnFromWhereItStood)
{
    const QString wav = write(QStringLiteral("tone.wav"), ToneWav(2500));
    player.play(wav);
    QElapsedTimer t;
    t.start();
    while (player.position() < 600 && t.elapsed() < 8000) QTest::qWait(20);
    player.pause();
    QTest::qWait(100);
    const qint64 stood = player.position();
    EXPECT_GE(stood, 500);
    EXPECT_TRUE(player.isPaused());
    EXPECT_TRUE(player.isPlaying()) << "a paused sound is still the current one";

    QTest::qWait(1500);   // longer than the rest of the sound would last
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(static_cast<double>(player.position()), static_cast<double>(stood), 50.0);

    player.resume();
    EXPECT_FALSE(player.isPaused());
    QTest::qWait(200);
    EXPECT_GE(player.position(), stood) << "on from where it stood, not from the start";
    waitForEnds(1, 8000);
    EXPECT_EQ(ends, 1);
}

// Two windows with a sound player each, on the program's one real player.
class frmSoundA : public qv::Form {
    QV_FORM(frmSoundA)
public:
    qv::VbMediaPlayer MediaPlayer1{this};
};
class frmSoundB : public qv::Form {
    QV_FORM(frmSoundB)
public:
    qv::VbMediaPlayer MediaPlayer1{this};
};

TEST_F(RealPlayer, StopInOneWindowLeavesAnotherWindowsSoundPlaying)
{
    qv::platform::setMediaPlayer(std::make_unique<qv::platform::QtMediaPlayer>());
    auto& a = qv::Host().load<frmSoundA>();
    auto& b = qv::Host().load<frmSoundB>();
    const QString wav = write(QStringLiteral("long.wav"), ToneWav(3000));
    a.MediaPlayer1.setFileName(wav);
    QTest::qWait(200);
    b.MediaPlayer1.Stop();
    EXPECT_TRUE(a.MediaPlayer1.isPlaying()) << "another window's Stop";
    EXPECT_EQ(a.MediaPlayer1.PlayState(), 2);
    EXPECT_EQ(b.MediaPlayer1.PlayState(), 0);

    a.MediaPlayer1.Pause();
    EXPECT_EQ(a.MediaPlayer1.PlayState(), 1);
    a.MediaPlayer1.Play();
    EXPECT_EQ(a.MediaPlayer1.PlayState(), 2);

    // A sound the second window starts replaces the first; the first window's Stop then
    // leaves it alone, its own Stop ends it.
    b.MediaPlayer1.setFileName(wav);
    EXPECT_FALSE(a.MediaPlayer1.isPlaying());
    a.MediaPlayer1.Stop();
    EXPECT_TRUE(b.MediaPlayer1.isPlaying());
    b.MediaPlayer1.Stop();
    EXPECT_FALSE(qv::platform::mediaPlayer().isPlaying());
}

TEST_F(RealPlayer, ALoadOnlyPlayerWaitsForItsPlayButton)
{
    qv::platform::setMediaPlayer(std::make_unique<qv::platform::QtMediaPlayer>());
    auto& a = qv::Host().load<frmSoundA>();
    a.MediaPlayer1.setAutoStart(false);
    a.MediaPlayer1.setFileName(write(QStringLiteral("tone.wav"), ToneWav(300)));
    EXPECT_EQ(a.MediaPlayer1.PlayState(), 0);
    EXPECT_FALSE(qv::platform::mediaPlayer().isPlaying());
    a.MediaPlayer1.Play();
    EXPECT_EQ(a.MediaPlayer1.PlayState(), 2);
}

} // namespace

} // namespace mediaplayer
