// The sound player's own thread: the media library can block inside a request for
// good. A hook on the sound thread stands for such a request here: the window side
// never waits on it, a sound whose start is stuck is started once more on a fresh
// thread and ends (told once) when that is stuck too, the next sound plays on a fresh
// thread, and neither the player nor the program waits on a stuck thread as it ends.
#include "TestAudio.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

namespace sound_thread {

namespace {

using qv::platform::QtMediaPlayer;
using qvtest::ToneWav;
using qvtest::WaitFor;

// Makes the first `count` requests of one name block on the sound thread, until the
// test lets them go (20 s at most). Shared with the hook, so a thread left behind may
// still sit in it after the test.
struct Blocker {
    std::string request;
    std::atomic<int> toBlock{0};
    std::atomic<int> blocked{0};
    std::atomic<bool> letGo{false};

    std::function<void(const char*)> hook(std::shared_ptr<Blocker> self)
    {
        return [self](const char* name) {
            if (self->request != name || self->toBlock.fetch_sub(1) <= 0)
                return;
            ++self->blocked;
            QElapsedTimer t;
            t.start();
            while (!self->letGo.load() && t.elapsed() < 20000)
                QThread::msleep(5);
        };
    }
};

class SoundThreadTest : public qvtest::QvTest {
protected:
    void TearDown() override
    {
        // Threads left behind get out of the hook, close their players and end: none
        // outlives its test.
        for (const auto& b : blockers) b->letGo = true;
        EXPECT_TRUE(WaitFor([] { return qvtest::RunningSoundThreads() == 0; }, 25000))
            << qvtest::RunningSoundThreads() << " sound threads outlived their test";
        QvTest::TearDown();
    }
    std::shared_ptr<Blocker> block(QtMediaPlayer& player, const char* request, int count)
    {
        auto b = std::make_shared<Blocker>();
        b->request = request;
        b->toBlock = count;
        player.onRequest = b->hook(b);
        blockers.push_back(b);
        return b;
    }
    QString write(const QString& name, const QByteArray& bytes) { return writeTemp(name, bytes); }
    std::vector<std::shared_ptr<Blocker>> blockers;
};

// Without a sound server: the hook blocks before the media library is reached.
using SoundThread = SoundThreadTest;

TEST_F(SoundThread, AStuckStartEndsTheSoundOnceAndTheWindowNeverWaits)
{
    auto player = std::make_unique<QtMediaPlayer>();
    player->setRequestTimeout(150);
    player->setStallTimeout(60000);
    const auto b = block(*player, "open", 100);
    int ends = 0;
    player->onEnded = [&] { ++ends; };
    const QString wav = write(QStringLiteral("tone.wav"), ToneWav(300));

    QElapsedTimer t;
    t.start();
    player->play(wav);
    EXPECT_LT(t.elapsed(), 5000) << "play() waited on the sound thread";
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->position(), 0);
    player->pause();   // asked of a stuck thread: nothing waits
    player->resume();
    EXPECT_LT(t.elapsed(), 5000);
    ASSERT_TRUE(WaitFor([&] { return ends > 0; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(b->blocked, 2) << "the start is tried once more on a fresh thread, not again";

    // Destroying the player while the thread of the next sound sits in its start too
    // (not yet counted as stuck), and the two left behind still sit in theirs.
    player->setRequestTimeout(400);
    player->play(wav);
    ASSERT_TRUE(WaitFor([&] { return b->blocked == 3; }, 5000));
    t.restart();
    player.reset();
    EXPECT_LT(t.elapsed(), 5000) << "the player waited on a stuck thread as it went";
    EXPECT_EQ(qvtest::RunningSoundThreads(), 3) << "the three threads left behind still sit in their starts";
}

TEST_F(SoundThread, AProgramWithAStuckSoundThreadEndsAtOnceAndCleanly)
{
    const QString wav = write(QStringLiteral("tone.wav"), ToneWav(300));
    for (const char* order : {"player-first", "app-first"}) {
        SCOPED_TRACE(order);
        QProcess probe;
        QElapsedTimer t;
        t.start();
        probe.start(QStringLiteral(QV_SOUND_EXIT_PROBE), {wav, QString::fromLatin1(order)});
        const bool finished = probe.waitForFinished(30000);
        if (!finished) probe.kill();
        ASSERT_TRUE(finished) << "the program hung on its stuck sound thread";
        EXPECT_LT(t.elapsed(), 15000);
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()), QStringLiteral("ended=1\n"));
    }
}

// On the test run's sound server: what plays after a stuck request plays for real.
class SoundThreadAudio : public SoundThreadTest {
protected:
    void SetUp() override
    {
        SoundThreadTest::SetUp();
        if (qEnvironmentVariableIsEmpty("QV_TEST_AUDIO") && QMediaDevices::audioOutputs().isEmpty())
            GTEST_SKIP() << "no sound output (test.sh starts a private sound server)";
    }
    void prepare(QtMediaPlayer& player)
    {
        player.setStallTimeout(60000);
        player.setRequestTimeout(1500);
        player.onEnded = [this] { ++ends; };
    }
    // Plays the file and waits for its end; the furthest place seen on the way.
    qint64 playToEnd(QtMediaPlayer& player, const QString& path)
    {
        const int before = ends;
        qint64 furthest = 0;
        player.play(path);
        QElapsedTimer t;
        t.start();
        while (ends == before && t.elapsed() < 30000) {
            furthest = std::max(furthest, player.position());
            QTest::qWait(10);
        }
        QTest::qWait(300);   // a second, wrong end would show
        EXPECT_EQ(ends, before + 1);
        return furthest;
    }

    int ends = 0;
};

TEST_F(SoundThreadAudio, AfterAStuckStartTheSoundsPlayOnAFreshThread)
{
    struct Case {
        const char* what;
        int stuckStarts;
        bool plays;   // the sound whose start was stuck
    };
    const Case cases[] = {
        {"one stuck start: started again on a fresh thread", 1, true},
        {"two stuck starts: the sound cannot be played", 2, false},
    };
    const QString first = write(QStringLiteral("first.wav"), ToneWav(800));
    const QString next = write(QStringLiteral("next.wav"), ToneWav(800));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QtMediaPlayer player;
        prepare(player);
        const auto b = block(player, "open", 0);
        // A sound first, so that the stuck start is not the thread's first.
        EXPECT_GE(playToEnd(player, next), 400);
        b->toBlock = c.stuckStarts;
        const qint64 heard = playToEnd(player, first);
        EXPECT_EQ(b->blocked, c.stuckStarts);
        if (c.plays)
            EXPECT_GE(heard, 400) << "the sound did not play after all";
        else
            EXPECT_EQ(heard, 0) << "a sound that never started has no place";
        EXPECT_GE(playToEnd(player, next), 400) << "the next sound did not play";
        EXPECT_EQ(b->blocked, c.stuckStarts);
    }
}

TEST_F(SoundThreadAudio, AStuckStopHoldsUpTheNextSoundOnly)
{
    QtMediaPlayer player;
    prepare(player);
    const auto b = block(player, "stop", 1);
    const QString longer = write(QStringLiteral("long.wav"), ToneWav(3000));
    const QString shorter = write(QStringLiteral("short.wav"), ToneWav(600));
    player.play(longer);
    ASSERT_TRUE(WaitFor([&] { return player.position() > 0; }, 20000));
    QElapsedTimer t;
    t.start();
    player.stop();
    EXPECT_LT(t.elapsed(), 5000) << "stop() waited on the sound thread";
    EXPECT_FALSE(player.isPlaying());
    EXPECT_GE(playToEnd(player, shorter), 300) << "the sound after a stuck stop did not play";
    EXPECT_EQ(b->blocked, 1);
    EXPECT_EQ(ends, 1) << "the stopped sound is not told";
}

} // namespace

} // namespace sound_thread
