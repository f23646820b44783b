// Football's match and question on their own: the options and their limits, the chance
// tables and the interception to the mirror player, the ball's flight in ten steps with
// its intervals and its rescale, goals, wide shots, saves and the goal kick, the
// celebrations and the kick-off, the clock and the end of both kinds of match, the
// facing; the question's answers, its cycle of pairs, its clock, wrong answers and
// time-outs by kind, and the places of picture answers and text rows.
#include "games/football/FootballMatch.h"
#include "games/football/FootballQuestion.h"
#include "core/runtime/Random.h"
#include "GamesTestSupport.h"
#include <gtest/gtest.h>
#include <functional>
#include <set>

namespace footballgame {

using namespace qv;
using namespace qv::football;
using Move = FootballMatch::Move;
using Arrival = FootballMatch::Arrival;

// A started match (first to `limit` goals, or `limit` minutes long) whose first question
// blue has answered: blue's player 5 has the ball at kick-off.
FootballMatch BlueToMove(Mode mode = Mode::FirstTo, int limit = 5)
{
    FootballMatch m;
    m.choose(mode);
    // Both limits start at 5, so the loop presses the down arrow 5 - limit times: four times for a
    // limit of 1. A limit above 5 would leave the default standing.
    for (int i = 5; i > limit; --i) mode == Mode::FirstTo ? m.fewerGoals() : m.fewerMinutes();
    EXPECT_TRUE(m.start());
    m.openQuestion();
    // The kick-off team is drawn by start(). If it is red, passing the question on gives the ball
    // to blue's mirror player, and the mirror of 5 is 5 again, so the result is the same for both
    // draws.
    if (m.possession() == Team::Red) m.passQuestion();
    m.rightAnswer();
    return m;
}

// Runs the flight to its end; the arrival.
Arrival Fly(FootballMatch& m)
{
    // A flight takes ten ticks; the bound of 20 keeps a flight that fails to end from hanging the
    // test. With no ball in the air the loop does not run and Flying comes back.
    Arrival a = Arrival::Flying;
    for (int n = 0; n < 20 && m.timers().flight; ++n) a = m.flightTick();
    return a;
}

// Blue passes to each target in turn, each pass arriving and its question answered
// right; false when one is intercepted.
bool BluePasses(FootballMatch& m, std::initializer_list<int> targets)
{
    for (int target : targets) {
        // On an interception the function leaves at once, with the ball still in the air and the
        // other team in possession. Otherwise the question has to be opened and answered before
        // the next pass, since the players ignore clicks until then.
        if (m.pass(Team::Blue, target) != Move::Pass) return false;
        Fly(m);
        m.openQuestion();
        m.rightAnswer();
    }
    return true;
}

// The first seed (from `from`) for which `play` returns true on a fresh random source.
uint64_t SeedWhere(const std::function<bool()>& play, uint64_t from = 1)
{
    // The seed found has already been used up by `play`, so callers set it again and repeat the
    // same calls in the same order to get the same outcome. An added or dropped random draw
    // between the two runs would break the replay.
    for (uint64_t seed = from; seed < from + 2000; ++seed) {
        SetRandomSeed(seed);
        if (play()) return seed;
    }
    ADD_FAILURE() << "no seed plays so";
    return 0;
}

TEST(FootballChances, PassesByTheHolderAndTheTargetsPlace)
{
    // The players stand in lines: 0, then 1 to 3, 4 to 6, 7 to 9, and 10. The chance falls with
    // the lines between holder and target: one line apart 90, two 50, three 25, four 10. From 1 to
    // 9 is two lines, so 50. Kick-off lowers 5 to 10 from 50 to 20, and a pass to oneself has 0.
    struct Case {
        int holder, target;
        bool kickOff;
        int chance;
    } cases[] = {
        {0, 1, false, 90}, {0, 5, false, 50}, {0, 8, false, 25}, {0, 10, false, 10},
        {2, 0, false, 90}, {3, 6, false, 90}, {1, 9, false, 50}, {2, 10, false, 25},
        {5, 0, false, 50}, {4, 3, false, 90}, {6, 7, false, 90}, {5, 10, false, 50}, {5, 10, true, 20},
        {8, 0, false, 25}, {7, 2, false, 50}, {9, 4, false, 90}, {8, 10, false, 90},
        {10, 0, false, 10}, {10, 1, false, 25}, {10, 5, false, 50}, {10, 9, false, 90},
        {0, 0, false, 0}, {10, 10, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassChance(c.holder, c.target, c.kickOff), c.chance) << c.holder << " to " << c.target;
    // Indexed by player, and equal within a line: 2 for the keeper, then 10, 25 and 50 for the
    // three lines of three, and 90 for player 10.
    const int shots[] = {2, 10, 10, 10, 25, 25, 25, 50, 50, 50, 90};
    for (int i = 0; i < kPlayers; ++i) EXPECT_EQ(ShotChance(i), shots[i]) << i;
}

TEST(FootballOptions, ArrowsChooseTheirModeAndKeepTheLimits)
{
    FootballMatch m;
    EXPECT_EQ(m.chosen(), Mode::None);
    EXPECT_FALSE(m.start()) << "Start does nothing before a mode is chosen";
    EXPECT_EQ(m.goalsToWin(), 5);
    EXPECT_EQ(m.matchTime(), 5);
    EXPECT_EQ(m.difficulty(), 3);
    m.harder();
    EXPECT_EQ(m.chosen(), Mode::None) << "the difficulty chooses no mode";
    // Nine presses are more than the four that lead from 5 to 1, so the surplus shows the lower
    // limit holding. The twelve upward presses do the same for 10.
    for (int i = 0; i < 9; ++i) m.fewerGoals();
    EXPECT_EQ(m.chosen(), Mode::FirstTo);
    EXPECT_EQ(m.goalsToWin(), 1);
    for (int i = 0; i < 12; ++i) m.moreGoals();
    EXPECT_EQ(m.goalsToWin(), 10);
    // An arrow of the other kind switches the mode, here from FirstTo to Timed, and changes its
    // own value in the same press.
    m.moreMinutes();
    EXPECT_EQ(m.chosen(), Mode::Timed);
    for (int i = 0; i < 12; ++i) m.fewerMinutes();
    EXPECT_EQ(m.matchTime(), 1);
    for (int i = 0; i < 12; ++i) m.moreMinutes();
    EXPECT_EQ(m.matchTime(), 10);
    for (int i = 0; i < 9; ++i) m.harder();
    EXPECT_EQ(m.difficulty(), 5);
    for (int i = 0; i < 9; ++i) m.easier();
    EXPECT_EQ(m.difficulty(), 1);
}

TEST(FootballMatchPlay, StartDrawsTheKickOffTeamAndWaitsForTheQuestion)
{
    std::set<Team> teams;
    // The team is drawn from the random source, so several seeds are tried and both teams have to
    // turn up among them.
    for (uint64_t seed = 1; seed < 20; ++seed) {
        SetRandomSeed(seed);
        FootballMatch m;
        m.choose(Mode::FirstTo);
        ASSERT_TRUE(m.start());
        teams.insert(m.possession());
        EXPECT_EQ(m.ballHolder(), 5);
        EXPECT_TRUE(m.kickOff());
        EXPECT_TRUE(m.timers().question);
        EXPECT_FALSE(m.timers().clock);
        EXPECT_FALSE(m.playersEnabled());
        const Place beside = m.beside(m.possession(), 5);
        EXPECT_DOUBLE_EQ(m.ballLeft(), beside.left);
        EXPECT_DOUBLE_EQ(m.ballTop(), beside.top);
        EXPECT_EQ(m.pass(m.possession(), 4), Move::Ignored) << "the players wait for the question";
    }
    EXPECT_EQ(teams.size(), 2u);
    // The ball beside a player: right of a blue one, left of a red one.
    FootballMatch m;
    // The layout is a scale and a left offset: lefts become offset + design x scale, tops are
    // scaled without the offset. Blue's player 8 at 7680 has the ball 320 further right: 100 +
    // 15360 + 640 = 16100.
    m.setLayout(2, 100);
    EXPECT_DOUBLE_EQ(m.beside(Team::Blue, 8).left, 100 + 7680 * 2 + 320 * 2);
    EXPECT_DOUBLE_EQ(m.beside(Team::Red, 2).left, 100 + 8280 * 2 - 240 * 2);
    EXPECT_DOUBLE_EQ(m.beside(Team::Red, 2).top, (3600 + 150) * 2);
}

TEST(FootballMatchPlay, ClicksThatDoNothing)
{
    SetRandomSeed(5);
    FootballMatch m = BlueToMove();
    EXPECT_EQ(m.pass(Team::Blue, 5), Move::Ignored) << "the holder himself";
    EXPECT_EQ(m.pass(Team::Red, 3), Move::Ignored) << "the other team";
    EXPECT_EQ(m.shoot(Team::Red), Move::Ignored) << "the own goal";
    EXPECT_EQ(m.shoot(Team::Blue), Move::Ignored) << "a shot at kick-off";
    EXPECT_FALSE(m.timers().flight);
    // This pass may arrive or be intercepted, and either counts as a move. The next click
    // therefore asks for the team now in possession, so that it is the flying ball and not the
    // wrong team that makes it ignored.
    ASSERT_NE(m.pass(Team::Blue, 4), Move::Ignored);
    EXPECT_FALSE(m.kickOff()) << "the first pass clears the kick-off";
    EXPECT_EQ(m.pass(m.possession(), 3), Move::Ignored) << "while the ball flies";
}

TEST(FootballMatchPlay, AnInterceptedPassGoesToTheMirrorPlayer)
{
    // The search runs before the outer SetRandomSeed, which then rewinds the source to the seed
    // found. The match built below repeats the intercepted pass.
    SetRandomSeed(SeedWhere([] {
        FootballMatch m = BlueToMove();
        return m.pass(Team::Blue, 8) == Move::Interception;
    }));
    FootballMatch m = BlueToMove();
    ASSERT_EQ(m.pass(Team::Blue, 8), Move::Interception);
    EXPECT_EQ(m.successChance(), 90);
    // Possession, receiver and holder change as soon as the pass is made, before the ball has
    // moved. The mirror of player i is 10 - i, so a pass meant for 8 lands with red's 2.
    EXPECT_EQ(m.possession(), Team::Red);
    EXPECT_EQ(m.receiver(), 2);
    EXPECT_EQ(m.ballHolder(), 2);
    EXPECT_EQ(Fly(m), Arrival::Received);
    EXPECT_DOUBLE_EQ(m.ballLeft(), m.beside(Team::Red, 2).left);
    EXPECT_FALSE(m.playersEnabled());
    EXPECT_TRUE(m.timers().question) << "the red team gets the question";
    // A wrong answer passes the question to blue's mirror player; twice, back again.
    m.openQuestion();
    // Passing the question moves the ball by the same mirror rule: red's 2 to blue's 8, and then
    // back to 2.
    m.passQuestion();
    EXPECT_EQ(m.possession(), Team::Blue);
    EXPECT_EQ(m.ballHolder(), 8);
    m.passQuestion();
    EXPECT_EQ(m.ballHolder(), 2);

    // From kick-off the pass to the striker has 20 %, later 50 %.
    SetRandomSeed(8);
    FootballMatch k = BlueToMove();
    k.pass(Team::Blue, 10);
    EXPECT_EQ(k.successChance(), 20);
}

TEST(FootballFlight, TenStepsOfATenthAndTheIntervals)
{
    // The step is a tenth of the way, rounded to a whole number with halves going to the even
    // neighbour. The shot from 10040 to 11340 covers 1300, so 130 a step. A pass keeps the
    // interval 50, while the two shots here get 11 and 12.
    struct Case {
        double left, top, tx, ty;
        bool shot;
        double stepX, stepY;
        int interval;
    } cases[] = {
        {1000, 1000, 2000, 1500, false, 100, 50, 50},
        {1000, 1000, 1025, 1035, false, 2, 4, 50},     // tenths 2.5 and 3.5: halves to even
        {10040, 3990, 11340, 3400, true, 130, -59, 11}, // the striker's shot at the goal
        {1440, 2790, 60, 4600, true, -138, 181, 12},
        {9000, 2000, 10000, 2000, false, 100, 0, 50},   // a save flies as a pass
    };
    for (const Case& c : cases) {
        BallFlight f;
        f.begin(c.left, c.top, c.tx, c.ty, c.shot, 1, 0);
        EXPECT_DOUBLE_EQ(f.stepX(), c.stepX);
        EXPECT_DOUBLE_EQ(f.stepY(), c.stepY);
        EXPECT_EQ(f.interval(), c.interval);
        double x = c.left, y = c.top;
        for (int t = 1; t < 10; ++t) {
            ASSERT_FALSE(f.tick(x, y));
            EXPECT_DOUBLE_EQ(x, c.left + t * c.stepX);
        }
        // The tenth tick puts the ball on the target itself and not one more step on, which
        // absorbs the rounding. In the second case nine steps of 2 and 4 reach 1018 and 1036, and
        // the last one lands on 1025 and 1035.
        EXPECT_TRUE(f.tick(x, y));
        EXPECT_DOUBLE_EQ(x, c.tx);
        EXPECT_DOUBLE_EQ(y, c.ty);
        EXPECT_FALSE(f.active());
    }
}

TEST(FootballFlight, ARescaleMidFlightEndsOnTheScaledTarget)
{
    BallFlight f;
    f.begin(1000, 1000, 2000, 3000, false, 1, 0);
    double x = 1000, y = 1000;
    for (int t = 0; t < 3; ++t) f.tick(x, y);
    // Rescaling changes the target and the steps, but the ball's position belongs to the caller,
    // who has to convert it too. After three ticks it is at 1300, so 150 + 2600 = 2750, and seven
    // steps of 200 lead to 4150. The offset does not enter the steps.
    f.rescale(2, 150);
    EXPECT_DOUBLE_EQ(f.targetX(), 150 + 4000);
    EXPECT_DOUBLE_EQ(f.targetY(), 6000);
    EXPECT_DOUBLE_EQ(f.stepX(), 200);
    EXPECT_DOUBLE_EQ(f.stepY(), 400);
    x = 150 + 1300 * 2, y = 1600 * 2;
    // Three ticks were spent before the rescale. The loop counts the unfinished ones and leaves
    // out the tick that arrives, hence the + 1 in the check.
    int ticks = 3;
    while (!f.tick(x, y)) ++ticks;
    EXPECT_EQ(ticks + 1, 10);
    EXPECT_DOUBLE_EQ(x, 4150);
    EXPECT_DOUBLE_EQ(y, 6000);

    // The match keeps the ball by its design place: a relayout mid-flight goes on there.
    SetRandomSeed(4);
    FootballMatch m = BlueToMove();
    ASSERT_NE(m.pass(Team::Blue, 4), Move::Ignored);
    // Taken before the relayout, so the target is in design units and can be scaled by hand for
    // the check at the end.
    const Place target = m.beside(m.possession(), m.receiver());
    m.flightTick();
    m.flightTick();
    m.setLayout(1.5, 300);
    EXPECT_EQ(Fly(m), Arrival::Received);
    EXPECT_DOUBLE_EQ(m.ballLeft(), 300 + target.left * 1.5);
    EXPECT_DOUBLE_EQ(m.ballTop(), target.top * 1.5);
}

// Blue's striker has the ball after its question (seeded passes 5 -> 7 -> 10).
bool StrikerHasBall(FootballMatch& m)
{
    // A new match replaces the old one, so the function can be repeated for one seed after
    // another. Going by way of 7 avoids the direct pass to 10, which has 20 % from kick-off.
    m = BlueToMove();
    return BluePasses(m, {7, 10});
}

TEST(FootballMatchPlay, AGoalItsCelebrationAndTheKickOffByTheConcedingTeam)
{
    FootballMatch m;
    // The shot is tried only when both passes have arrived. The search leaves `m` after its shot;
    // the call below builds the match anew from the same seed.
    SetRandomSeed(SeedWhere([&m] { return StrikerHasBall(m) && m.shoot(Team::Blue) == Move::Goal; }));
    ASSERT_TRUE(StrikerHasBall(m));
    ASSERT_EQ(m.shoot(Team::Blue), Move::Goal);
    EXPECT_EQ(m.successChance(), 90);
    // A shot that will be a goal leaves the ball with no holder until the kick-off.
    EXPECT_EQ(m.ballHolder(), -1);
    EXPECT_EQ(m.flight().interval(), 11);
    EXPECT_EQ(Fly(m), Arrival::Goal);
    EXPECT_DOUBLE_EQ(m.ballLeft(), kRightGoalMouth.left + 60);
    EXPECT_DOUBLE_EQ(m.ballTop(), kRightGoalMouth.top + 400);
    EXPECT_TRUE(m.timers().goal);
    // The scoring team alone jumps, neighbours in opposite directions: on the first tick even
    // players go up by 60 and odd ones down by 60.
    m.goalTick();
    EXPECT_DOUBLE_EQ(m.playerTop(Team::Blue, 4), PlayerDesignPlace(Team::Blue, 4).top - 60);
    EXPECT_DOUBLE_EQ(m.playerTop(Team::Blue, 5), PlayerDesignPlace(Team::Blue, 5).top + 60);
    EXPECT_DOUBLE_EQ(m.playerTop(Team::Red, 4), PlayerDesignPlace(Team::Red, 4).top);
    EXPECT_EQ(m.pass(Team::Blue, 3), Move::Ignored) << "the pitch waits while they celebrate";
    // With the tick above this makes 29, one short of the count that books the goal, puts the
    // players back and gives the ball to the conceding side.
    for (int t = 2; t < 30; ++t) m.goalTick();
    EXPECT_EQ(m.blueGoals(), 0) << "the goal counts at the thirtieth tick";
    m.goalTick();
    EXPECT_EQ(m.blueGoals(), 1);
    EXPECT_DOUBLE_EQ(m.playerTop(Team::Blue, 4), PlayerDesignPlace(Team::Blue, 4).top);
    EXPECT_FALSE(m.timers().goal);
    EXPECT_EQ(m.possession(), Team::Red);
    EXPECT_EQ(m.ballHolder(), 5);
    EXPECT_TRUE(m.kickOff());
    EXPECT_TRUE(m.timers().question);
    EXPECT_DOUBLE_EQ(m.ballLeft(), m.beside(Team::Red, 5).left);
}

TEST(FootballMatchPlay, MissedShotsGoWideOrAreSaved)
{
    FootballMatch m;
    // The goalkeeper's shot succeeds with 2 %: a kick from blue's keeper after a pass back.
    const auto keeperHasBall = [&m] {
        // The ball goes back from 5 to 2 and on to the keeper, whose shot almost always misses, so
        // seeds for a wide ball and for a save are soon found.
        m = BlueToMove();
        return BluePasses(m, {2, 0});
    };
    SetRandomSeed(SeedWhere([&] { return keeperHasBall() && m.shoot(Team::Blue) == Move::Wide; }));
    ASSERT_TRUE(keeperHasBall());
    ASSERT_EQ(m.shoot(Team::Blue), Move::Wide);
    EXPECT_EQ(m.successChance(), 2);
    // A miss gives the ball to the other side at the moment of the shot, not on arrival.
    EXPECT_EQ(m.possession(), Team::Red);
    EXPECT_EQ(Fly(m), Arrival::Wide);
    EXPECT_DOUBLE_EQ(m.ballLeft(), kRightGoalMouth.left + 60);
    // A wide ball passes either below or above the goal, and the seed decides which, so both
    // places are accepted.
    EXPECT_TRUE(m.ballTop() == kRightGoalMouth.top + 1600 || m.ballTop() == kRightGoalMouth.top - 800);
    EXPECT_TRUE(m.timers().goalKick);
    EXPECT_FALSE(m.timers().question);
    // After a wide ball the question waits for this separate step, which hands the ball to red's
    // keeper. A save needs no such step: it arrives as Received and the question is due at once.
    m.goalKick();
    EXPECT_EQ(m.ballHolder(), 0);
    EXPECT_DOUBLE_EQ(m.ballLeft(), m.beside(Team::Red, 0).left);
    EXPECT_TRUE(m.timers().question);

    SetRandomSeed(SeedWhere([&] { return keeperHasBall() && m.shoot(Team::Blue) == Move::Save; }));
    ASSERT_TRUE(keeperHasBall());
    ASSERT_EQ(m.shoot(Team::Blue), Move::Save);
    // A saved shot is flown like a pass, at the slower interval, since it ends with a player and
    // not in the goal.
    EXPECT_EQ(m.flight().interval(), kPassInterval);
    EXPECT_EQ(Fly(m), Arrival::Received);
    EXPECT_EQ(m.possession(), Team::Red);
    EXPECT_EQ(m.ballHolder(), 0);
    EXPECT_TRUE(m.timers().question);
}

TEST(FootballMatchPlay, AFirstToOneMatchEndsAtTheFirstGoalAndTheWinnersJumpOn)
{
    FootballMatch m;
    const auto goal = [&m] {
        m = BlueToMove(Mode::FirstTo, 1);
        return BluePasses(m, {7, 10}) && m.shoot(Team::Blue) == Move::Goal;
    };
    SetRandomSeed(SeedWhere(goal));
    ASSERT_TRUE(goal());
    ASSERT_EQ(m.goalsToWin(), 1);
    Fly(m);
    // The thirtieth tick books the goal and finds the match won. The timer is left running for the
    // jumping, so goalTick() has to stop counting: the 45 further ticks pass another thirtieth
    // without adding a goal.
    for (int t = 0; t < 30; ++t) m.goalTick();
    EXPECT_EQ(m.blueGoals(), 1);
    EXPECT_TRUE(m.won());
    EXPECT_TRUE(m.timers().goal) << "the winners jump on";
    EXPECT_FALSE(m.timers().facing);
    EXPECT_FALSE(m.timers().question);
    for (int t = 0; t < 45; ++t) m.goalTick();
    EXPECT_EQ(m.blueGoals(), 1) << "no more goals count";
    EXPECT_TRUE(m.timers().goal);
    EXPECT_EQ(m.pass(Team::Blue, 3), Move::Ignored);
}

TEST(FootballMatchPlay, ATimedMatchShowsItsClockAndEndsOnTheTickShowingNoughts)
{
    SetRandomSeed(2);
    FootballMatch m;
    for (int i = 0; i < 4; ++i) m.fewerMinutes();
    ASSERT_TRUE(m.start());
    // In a timed match start() turns the minutes into seconds, 1 into 60, and sets the goals to
    // win to 1000, far out of reach, so that the clock ends the match.
    EXPECT_EQ(m.goalsToWin(), 1000);
    EXPECT_EQ(m.matchTime(), 60);
    EXPECT_TRUE(m.timers().clock);
    // The first tick shows the full time before anything is taken off. One minute therefore takes
    // 61 ticks: 01:00 first, 00:10 after 50 more, 00:01 after another nine, and 00:00 with TimeUp
    // on the last.
    EXPECT_EQ(m.clockTick(), FootballMatch::Clock::Running);
    EXPECT_EQ(m.clockText(), QStringLiteral("01:00"));
    m.openQuestion();
    m.rightAnswer();
    EXPECT_FALSE(m.timers().clock) << "a right answer stops the clock";
    // The ball is left in the air on purpose, as no flight tick follows, so that the end of time
    // has a flight to stop.
    m.pass(m.possession(), 4);
    EXPECT_TRUE(m.timers().clock) << "the move starts it again";
    for (int t = 0; t < 50; ++t) m.clockTick();
    EXPECT_EQ(m.clockText(), QStringLiteral("00:10"));
    for (int t = 0; t < 9; ++t) m.clockTick();
    EXPECT_EQ(m.clockText(), QStringLiteral("00:01"));
    EXPECT_EQ(m.clockTick(), FootballMatch::Clock::TimeUp);
    EXPECT_EQ(m.clockText(), QStringLiteral("00:00"));
    EXPECT_TRUE(m.over());
    EXPECT_FALSE(m.timers().clock);
    EXPECT_FALSE(m.timers().flight) << "a ball in flight stays where it is";
    EXPECT_FALSE(m.timers().facing);
    EXPECT_TRUE(m.timers().final);
    // A draw shows no movement.
    const double top = m.playerTop(Team::Blue, 4);
    // The final timer runs after a draw too, but its ticks neither count nor move a player.
    for (int t = 0; t < 5; ++t) m.finalTick();
    EXPECT_EQ(m.finalTicks(), 0);
    EXPECT_DOUBLE_EQ(m.playerTop(Team::Blue, 4), top);

    // Ten minutes read "10:00".
    FootballMatch ten;
    for (int i = 0; i < 5; ++i) ten.moreMinutes();
    ten.start();
    ten.clockTick();
    EXPECT_EQ(ten.clockText(), QStringLiteral("10:00"));
}

TEST(FootballMatchPlay, TimeRunningOutDuringAGoalCelebrationCountsTheGoalThenTheFinal)
{
    FootballMatch m;
    const auto goal = [&m] {
        m = BlueToMove(Mode::Timed, 1);
        return BluePasses(m, {7, 10}) && m.shoot(Team::Blue) == Move::Goal;
    };
    SetRandomSeed(SeedWhere(goal));
    ASSERT_TRUE(goal());
    Fly(m);
    ASSERT_TRUE(m.timers().goal);
    // Time runs out between the ball's arrival and the thirtieth goal tick. The match is over, yet
    // the goal still has to be counted before the final can know its winner.
    while (m.clockTick() != FootballMatch::Clock::TimeUp) {}
    EXPECT_FALSE(m.timers().final) << "the celebration runs first";
    for (int t = 0; t < 30; ++t) m.goalTick();
    EXPECT_EQ(m.blueGoals(), 1);
    EXPECT_TRUE(m.timers().final);
    EXPECT_FALSE(m.timers().question) << "no kick-off after the end";
    // The winners jump: the pictures the facing shows move, the others stay hidden.
    m.finalTick();
    EXPECT_EQ(m.possession(), Team::Blue);
    for (int i = 0; i < kPlayers; ++i) {
        // A player has two pictures, one for each direction, and facing() tells whether the second
        // is shown. The jump has to move the visible one: odd players down by 60, even ones up.
        const bool second = m.facing(Team::Blue, i);
        EXPECT_DOUBLE_EQ(m.playerTop(Team::Blue, i, second), PlayerDesignPlace(Team::Blue, i).top + (i % 2 ? 60 : -60)) << i;
        EXPECT_EQ(m.firstShown(Team::Blue, i), !second) << i;
    }
}

TEST(FootballMatchPlay, PlayersTurnTowardsTheBall)
{
    FootballMatch m;
    m.facingTick();
    // The ball at the centre: blue players right of it and red players left of it turn.
    for (int i = 0; i < kPlayers; ++i) {
        // The left edges are compared strictly, so a player exactly level with the ball does not
        // turn. The rule is mirrored for red.
        EXPECT_EQ(m.facing(Team::Blue, i), PlayerDesignPlace(Team::Blue, i).left > kBallDesignPlace.left) << i;
        EXPECT_EQ(m.facing(Team::Red, i), kBallDesignPlace.left > PlayerDesignPlace(Team::Red, i).left) << i;
    }
}

TEST(FootballQuestionAsk, AnswersFromDifferentPairsTheRightOneAmongThem)
{
    SetRandomSeed(11);
    // There is a slot for each pair up to twelve; with twenty pairs twelve are shown, and the
    // right one must be among them.
    for (const auto& [pairs, shown] : std::vector<std::pair<int, int>>{{1, 1}, {5, 5}, {12, 12}, {20, 12}}) {
        FootballQuestion q;
        q.setUp(gamestest::Numbered(pairs));
        for (int k = 0; k < 8; ++k) {
            q.ask(3, FootballQuestion::Sound::None);
            ASSERT_TRUE(q.open());
            ASSERT_EQ(q.answerCount(), shown);
            std::set<int> from;
            // The set drops duplicates, so its size equals the number of slots only if no pair
            // fills two of them.
            for (int s = 0; s < shown; ++s) from.insert(q.pairOfSlot(s));
            EXPECT_EQ(static_cast<int>(from.size()), shown);
            EXPECT_EQ(q.pairOfSlot(q.rightSlot()), q.item());
            EXPECT_EQ(q.answer(q.rightSlot()), q.rightAnswer());
        }
    }
    FootballQuestion none;
    none.setUp({});
    // With no pairs to draw from, asking opens no question.
    none.ask(3, FootballQuestion::Sound::None);
    EXPECT_FALSE(none.open());
}

TEST(FootballQuestionAsk, EveryPairOnceBeforeAnyAgain)
{
    SetRandomSeed(12);
    FootballQuestion q;
    q.setUp(gamestest::Numbered(7));
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The set starts empty for each round of seven, so a repeat inside a round fails while the
        // same pair may come again in the next.
        std::set<int> asked;
        for (int k = 0; k < 7; ++k) {
            q.ask(3, FootballQuestion::Sound::None);
            EXPECT_TRUE(asked.insert(q.item()).second) << "pair " << q.item() << " twice in cycle " << cycle;
            q.close();
        }
    }
}

TEST(FootballQuestionClock, ATurnIsThirteenTicksAtTheDifficultysPace)
{
    // The interval shrinks by 200 with each level: 1200 - 200 x difficulty, so 600 at level 3.
    const int intervals[] = {1000, 800, 600, 400, 200};
    for (int d = 1; d <= 5; ++d) {
        FootballQuestion q;
        q.setUp(gamestest::Numbered(6));
        q.ask(d, FootballQuestion::Sound::None);
        EXPECT_EQ(q.interval(), intervals[d - 1]);
        EXPECT_TRUE(q.clockRunning());
    }
    SetRandomSeed(13);
    FootballQuestion q;
    q.setUp(gamestest::Numbered(6));
    q.ask(3, FootballQuestion::Sound::None);
    // A turn is one tick that enables the answers with the hand at rest, eleven that move the
    // hand, and one for the time-out: 13. The n-th move shows entry n - 1 of the hand's steps.
    EXPECT_EQ(q.tick(), FootballQuestion::Tick::Enabled);
    EXPECT_EQ(q.hand(), games::HandOffset{});
    for (int step = 1; step < 12; ++step) {
        EXPECT_EQ(q.tick(), FootballQuestion::Tick::Moved);
        EXPECT_EQ(q.hand(), games::ClockHandSteps()[static_cast<size_t>(step - 1)]) << step;
    }
    EXPECT_EQ(q.hand(), (games::HandOffset{-250, 50}));
    EXPECT_EQ(q.tick(), FootballQuestion::Tick::TimeUp);
    EXPECT_EQ(q.hand(), games::HandOffset{});
    // The time-out removes no answer; the answers wait for one tick.
    for (int s = 0; s < 6; ++s) EXPECT_TRUE(q.slotShown(s));
    // Between the time-out and the next tick even the right answer is refused. The clock keeps
    // running, because that tick is what enables the answers again.
    EXPECT_FALSE(q.answersEnabled());
    EXPECT_EQ(q.click(q.rightSlot()), FootballQuestion::Answer::Ignored);
    EXPECT_TRUE(q.clockRunning());
    EXPECT_EQ(q.tick(), FootballQuestion::Tick::Enabled);
    EXPECT_TRUE(q.answersEnabled());
}

TEST(FootballQuestionClock, WrongAnswersAndTimeOutsByKind)
{
    // The three kinds differ in when they wait for a sound to end: at the opening, after a wrong
    // answer, and after a time-out. While they wait the clock stands still and tick() returns
    // None.
    struct Case {
        FootballQuestion::Sound sound;
        bool waitsAtOpen, wrongDisables, timeOutWaits;
    } cases[] = {
        {FootballQuestion::Sound::None, false, false, false},
        {FootballQuestion::Sound::SoundMatch, true, true, true},
        {FootballQuestion::Sound::PicSound, true, true, false},
    };
    SetRandomSeed(14);
    for (const Case& c : cases) {
        FootballQuestion q;
        q.setUp(gamestest::Numbered(5));
        q.ask(2, c.sound);
        EXPECT_EQ(q.waitingForSound(), c.waitsAtOpen);
        EXPECT_EQ(q.tick(), c.waitsAtOpen ? FootballQuestion::Tick::None : FootballQuestion::Tick::Enabled);
        q.soundHeard();
        EXPECT_TRUE(q.clockRunning());
        // Five ticks bring the hand off its rest place in all three kinds, so the return to step 0
        // after the wrong answer can be seen.
        for (int t = 0; t < 5; ++t) q.tick();
        const int wrong = (q.rightSlot() + 1) % 5;
        const int restarts = q.restarts();
        EXPECT_EQ(q.click(wrong), FootballQuestion::Answer::Wrong);
        EXPECT_FALSE(q.slotShown(wrong));
        EXPECT_EQ(q.click(wrong), FootballQuestion::Answer::Ignored);
        EXPECT_EQ(q.clockStep(), 0);
        EXPECT_EQ(q.hand(), games::HandOffset{});
        EXPECT_EQ(q.answersEnabled(), !c.wrongDisables);
        EXPECT_EQ(q.waitingForSound(), c.wrongDisables);
        EXPECT_EQ(q.clockRunning(), !c.wrongDisables);
        EXPECT_EQ(q.restarts(), restarts + 1) << "the clock starts afresh";
        q.soundHeard();
        // A wrong answer starts a whole new turn: enabled, eleven moves, then the time-out, even
        // where the answers had stayed enabled.
        EXPECT_EQ(q.tick(), FootballQuestion::Tick::Enabled);
        for (int t = 0; t < 11; ++t) q.tick();
        EXPECT_EQ(q.tick(), FootballQuestion::Tick::TimeUp);
        EXPECT_EQ(q.waitingForSound(), c.timeOutWaits);
        EXPECT_EQ(q.clockRunning(), !c.timeOutWaits);
        q.soundHeard();
        EXPECT_EQ(q.tick(), FootballQuestion::Tick::Enabled);
        EXPECT_EQ(q.click(q.rightSlot()), FootballQuestion::Answer::Right);
        q.close();
        // The sound may end after the question was answered and closed; that must not set the
        // clock going again.
        q.soundHeard();
        EXPECT_FALSE(q.clockRunning()) << "a late end of sound starts no clock";
    }
}

TEST(FootballQuestionClock, TwoPairsWithTheSameAnswerAreBothRight)
{
    SetRandomSeed(15);
    FootballQuestion q;
    q.setUp({QStringLiteral("red"), QStringLiteral("red"), QStringLiteral("blue")});
    for (int k = 0; k < 6; ++k) {
        // Six asks are two rounds of the three pairs, so "red" is the right answer in four of
        // them. The click is judged by the answer's text, not by its slot.
        q.ask(3, FootballQuestion::Sound::None);
        if (q.rightAnswer() != QStringLiteral("red")) continue;
        q.tick();
        for (int s = 0; s < 3; ++s)
            if (s != q.rightSlot() && q.answer(s) == QStringLiteral("red"))
                EXPECT_EQ(q.click(s), FootballQuestion::Answer::Right);
    }
    // After every wrong answer only the right one is left, passing on time-outs.
    q.ask(3, FootballQuestion::Sound::None);
    q.tick();
    // If "blue" is right both reds go and one answer is left; if "red" is right only the blue one
    // goes and two are left. Hence at least one.
    for (int s = 0; s < 3; ++s)
        if (q.answer(s) != q.rightAnswer()) q.click(s);
    int shown = 0;
    for (int s = 0; s < 3; ++s) shown += q.slotShown(s);
    EXPECT_GE(shown, 1);
    // The last wrong answer reset the clock, so thirteen ticks run exactly to the time-out, which
    // must leave the question open and the right answer in place.
    for (int t = 0; t < 13; ++t) q.tick();
    EXPECT_TRUE(q.open());
    EXPECT_TRUE(q.slotShown(q.rightSlot()));
}

TEST(FootballScreen, PictureAnswersLaidOutByTheirCount)
{
    // Up to three answers stand in one column, four to six in two, seven and more in three, filled
    // row by row. With 12 answers, number 4 is in row 1, column 1: left 3360 + 1845, top 1440 +
    // 1560 = 3000.
    struct Case {
        int n, i;
        Box place;
    } cases[] = {
        {1, 0, {3360, 1440, 1455, 1215}},
        {2, 0, {3240 + (5415 - 2700) / 2.0, 1440, 2700, 2700}},
        {2, 1, {3240 + (5415 - 2700) / 2.0, 1440 + 2700 + 360, 2700, 2700}},
        {3, 2, {3240 + (5415 - 1680) / 2.0, 1440 + 2 * 2040, 1680, 1680}},
        {4, 0, {3720, 1440 + 900 - 360, 2047.5, 1800}},
        {4, 3, {3720 + 2047.5 + 360, 1440 + 2160 + 900 - 360, 2047.5, 1800}},
        {5, 4, {3720, 1440 + 2 * 2040, 2047.5, 1680}},
        {6, 5, {3720 + 2407.5, 1440 + 2 * 2040, 2047.5, 1680}},
        {7, 6, {3360, 1440 + 2 * 2040, 1485, 1680}},
        {9, 8, {3360 + 2 * 1845, 1440 + 2 * 2040, 1485, 1680}},
        {10, 9, {3360, 6120, 1485, 1215}},
        {12, 11, {3360 + 2 * 1845, 6120, 1485, 1215}},
        {12, 4, {3360 + 1845, 3000, 1485, 1215}},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerPicturePlace(c.n, c.i, 1, 0), c.place) << c.n << " answers, " << c.i;
    // Scaled and centred: every value times the scale, lefts plus the offset.
    const Box b = AnswerPicturePlace(5, 3, 1.5, 200);
    EXPECT_EQ(b, (Box{200 + (3720 + 2407.5) * 1.5, (1440 + 2040) * 1.5, 2047.5 * 1.5, 1680 * 1.5}));
    for (int n = 1; n <= 12; ++n)
        for (int i = 0; i < n; ++i) {
            const Box p = AnswerPicturePlace(n, i, 1, 0);
            // The slack of 180 is needed for the four-row layout, whose last row ends at 6120 +
            // 1215 = 7335.
            EXPECT_LE(p.top + p.height, 7200 + 180) << n << " " << i;
        }
}

TEST(FootballScreen, TextRowsFillTheScreenDownToReturn)
{
    // The rows share the height from their top down to 7680 with gaps of 120 between them. Twelve
    // text rows: (6240 + 120) / 12 = 530 a row, less the gap 410. The prompt's kind changes only
    // where the rows begin.
    struct Case {
        PromptKind prompt;
        int n;
        double top, height;
    } cases[] = {
        {PromptKind::Text, 12, 1440, (7680 - 1440 + 120) / 12.0 - 120},
        {PromptKind::Text, 5, 1440, (7680 - 1440 + 120) / 5.0 - 120},
        {PromptKind::Sound, 12, 1215, (7680 - 1215 + 120) / 12.0 - 120},
        {PromptKind::Picture, 3, 2055, (7680 - 2055 + 120) / 3.0 - 120},
    };
    for (const Case& c : cases) {
        const Rows r = AnswerRows(c.prompt, c.n, 1);
        EXPECT_DOUBLE_EQ(r.top, c.top);
        EXPECT_DOUBLE_EQ(r.height, c.height);
        EXPECT_DOUBLE_EQ(r.top + c.n * (r.height + 120), 7800) << "the last row ends 120 above Return's top + 240";
    }
}

} // namespace footballgame
