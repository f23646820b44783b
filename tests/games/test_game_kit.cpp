// The pieces the shooting games share: the listening cycle (a sound, then the game's
// step once the player tells its one end) and the 50 ms shot line.
#include "games/kit/ListeningCycle.h"
#include "games/kit/ShotLine.h"
#include "../platform/TestAudio.h"
#include "core/forms/FormHost.h"
#include "core/services/boxes/MsgBox.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include <QFile>

namespace gamekit {

using namespace qv;
using games::ListeningCycle;
using games::ShotLine;

namespace {

// A sound player the test drives: it plays what it is given and tells the end when the
// test says so; `refuses` makes it end a sound at once, from inside its play.
struct ScriptedPlayer {
    std::vector<QString> played;
    int stops = 0;
    bool playing = false;
    bool refuses = false;
    ListeningCycle* cycle = nullptr;
    ListeningCycle::Player player()
    {
        return {[this](const QString& p) {
                    played.push_back(p);
                    playing = !refuses;
                    if (refuses) cycle->soundEnded();
                },
                [this] { ++stops; playing = false; },
                [this] { return playing; }};
    }
    void end()
    {
        playing = false;
        cycle->soundEnded();
    }
};

struct CycleCase {
    const char* name;
    bool listenFirst;   // listen() before the notification
    bool refuses;       // the player cannot play the sound
    int notifications;  // end notifications the player sends after listen()
    int heard;          // times the game's step runs
};

class ListeningCycleCases : public ::testing::TestWithParam<CycleCase> {};

TEST_P(ListeningCycleCases, TheGameGoesOnOnlyOnceAndOnlyWhileListening)
{
    const CycleCase& c = GetParam();
    ScriptedPlayer sp;
    sp.refuses = c.refuses;
    ListeningCycle cycle(sp.player());
    sp.cycle = &cycle;
    int heard = 0;
    bool listeningInStep = true;
    cycle.heard = [&] { ++heard; listeningInStep = cycle.listening(); };
    if (c.listenFirst) cycle.listen(QStringLiteral("a.wav"));
    for (int i = 0; i < c.notifications; ++i) sp.end();
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(cycle.listening());
    if (heard) EXPECT_FALSE(listeningInStep) << "the step runs after the listening has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Kit, ListeningCycleCases,
    ::testing::Values(CycleCase{"EndAfterListen", true, false, 1, 1},
                      CycleCase{"SecondEndIgnored", true, false, 2, 1},
                      CycleCase{"EndWithoutListening", false, false, 1, 0},
                      CycleCase{"RefusedSoundEndsAtOnce", true, true, 0, 1},
                      CycleCase{"RefusedSoundThenStrayEnd", true, true, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListeningCycleTest, WhileTheSoundPlaysTheGameWaitsAndCancelStopsWithoutGoingOn)
{
    ScriptedPlayer sp;
    ListeningCycle cycle(sp.player());
    sp.cycle = &cycle;
    int heard = 0;
    cycle.heard = [&] { ++heard; };
    cycle.listen(QStringLiteral("one.wav"));
    EXPECT_TRUE(cycle.listening());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(sp.played, std::vector<QString>{QStringLiteral("one.wav")});

    cycle.cancel();
    EXPECT_FALSE(cycle.listening());
    EXPECT_GE(sp.stops, 1);
    sp.end();   // a late end of the cancelled sound
    EXPECT_EQ(heard, 0);

    // The next sound is listened to afresh; the game's step may start the one after.
    cycle.heard = [&] {
        if (++heard == 1) cycle.listen(QStringLiteral("two.wav"));
    };
    cycle.listen(QStringLiteral("one.wav"));
    sp.end();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(cycle.listening()) << "the second sound is listened to";
    sp.end();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(cycle.heardCount(), 2);
}

// A window holding a sound player, a line and its timer.
class frmKitHost : public Form {
    QV_FORM(frmKitHost)
public:
    VbMediaPlayer MediaPlayer1{this};
    VbLine Line2{this};
    VbTimer shottimer{this};
};

class GameKitWindow : public qvtest::QvTest {};

TEST_F(GameKitWindow, TheBoundCycleHearsTheWindowsPlayerOnce)
{
    auto& f = Host().load<frmKitHost>();
    ListeningCycle cycle;
    cycle.bind(f.MediaPlayer1);
    int heard = 0;
    cycle.heard = [&] { ++heard; };
    cycle.listen(QStringLiteral("/sounds/red.wav"));
    EXPECT_EQ(media->file, QStringLiteral("/sounds/red.wav"));
    EXPECT_TRUE(cycle.listening());
    media->finish();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(media->playing) << "the player is stopped at the end";
    media->finish();
    EXPECT_EQ(heard, 1);
}

TEST_F(GameKitWindow, TheShotLineShowsFor50MsAndTakesOneShotAtATime)
{
    auto& f = Host().load<frmKitHost>();
    ShotLine shot(f.Line2, f.shottimer);
    EXPECT_FALSE(f.Line2.Visible());
    EXPECT_EQ(f.shottimer.Interval(), 50);
    EXPECT_FALSE(f.shottimer.Enabled());
    ASSERT_TRUE(shot.ready());

    ASSERT_TRUE(shot.fire(100, 2000, 900, 300));
    EXPECT_TRUE(f.Line2.Visible());
    EXPECT_EQ(f.Line2.X1(), 100);
    EXPECT_EQ(f.Line2.Y1(), 2000);
    EXPECT_EQ(f.Line2.X2(), 900);
    EXPECT_EQ(f.Line2.Y2(), 300);
    EXPECT_TRUE(f.shottimer.Enabled());
    EXPECT_FALSE(shot.ready());
    EXPECT_FALSE(shot.fire(5, 5, 6, 6)) << "a second shot while the line shows";
    EXPECT_EQ(f.Line2.X1(), 100);

    f.shottimer.fireNow();
    EXPECT_FALSE(f.Line2.Visible());
    EXPECT_FALSE(f.shottimer.Enabled());
    EXPECT_TRUE(shot.fire(5, 5, 6, 6));
}

TEST_F(GameKitWindow, TheShotLinesTimerKeepsRunningUnderAMessageBox)
{
    auto& f = Host().load<frmKitHost>();
    ShotLine shot(f.Line2, f.shottimer);
    bool tickingUnderBox = false, hiddenUnderBox = false;
    messages->responder = [&](const MessageRequest&) {
        tickingUnderBox = f.shottimer.isTicking();
        f.shottimer.fireNow();   // the 50 ms pass while the box shows
        hiddenUnderBox = !f.Line2.Visible();
        return QStringLiteral("Okay");
    };
    ASSERT_TRUE(shot.fire(0, 0, 10, 10));
    Notice(&f, QStringLiteral("You have survived!"));
    EXPECT_TRUE(tickingUnderBox);
    EXPECT_TRUE(hiddenUnderBox);
}

// The real player on the test run's sound server.
class GameKitAudio : public GameKitWindow {
protected:
    void SetUp() override
    {
        GameKitWindow::SetUp();
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    }
};

TEST_F(GameKitAudio, ASoundIsHeardToItsEndAndAMissingOneEndsTheListeningAtOnce)
{
    auto& f = Host().load<frmKitHost>();
    ListeningCycle cycle;
    cycle.bind(f.MediaPlayer1);
    int heard = 0;
    cycle.heard = [&] { ++heard; };

    cycle.listen(QStringLiteral(QV_SOURCE_DIR "/examples/Colours_files/rojo.wav"));
    EXPECT_TRUE(cycle.listening());
    ASSERT_TRUE(qvtest::WaitFor([&] { return heard > 0; }, 15000)) << "the sound never ended";
    EXPECT_FALSE(cycle.listening());

    cycle.listen(tempPath(QStringLiteral("missing.wav")));
    ASSERT_TRUE(qvtest::WaitFor([&] { return heard > 1; }, 3000)) << "a missing sound kept the game waiting";
    QTest::qWait(100);
    EXPECT_EQ(heard, 2);
}

} // namespace

} // namespace gamekit
