// The choice question of the maze games on its own: the asked-pair cycle, the rows
// from different pairs, the clock's thirteen ticks and its hand, wrong answers with a
// fresh turn, the reveal and the failure, and a sound question's waiting clock.
#include "games/kit/ChoiceQuestion.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <set>

namespace choicequestion {

using namespace qv;
using namespace qv::games;
using Event = ChoiceQuestion::Event;
using Phase = ChoiceQuestion::Phase;

std::vector<QString> Answers(int n)
{
    std::vector<QString> a;
    for (int i = 0; i < n; ++i) a.push_back(QStringLiteral("answer %1").arg(i));
    return a;
}

// A wrong row still shown, or -1.
int WrongRow(const ChoiceQuestion& q)
{
    for (int r = 0; r < q.rows(); ++r)
        if (q.rowShown(r) && r != q.rightRow()) return r;
    return -1;
}

TEST(AskedCycle, NoPairTwiceWithinARunAndFailuresCount)
{
    SetRandomSeed(3);
    AskedCycle asked;
    asked.reset(5);
    for (int run = 0; run < 3; ++run) {
        std::set<int> seen;
        for (int i = 0; i < 5; ++i) {
            const int p = asked.draw();
            EXPECT_TRUE(seen.insert(p).second) << "pair " << p << " asked twice in run " << run;
            asked.close();   // right or failed alike
        }
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(asked.closed(), 0);
        EXPECT_FALSE(asked.asked(0));
    }
    AskedCycle none;
    none.reset(0);
    EXPECT_EQ(none.draw(), -1);
}

TEST(ChoiceQuestion, TenRowsFromTenDifferentPairs)
{
    SetRandomSeed(10);
    std::set<int> rightRows;
    for (int trial = 0; trial < 60; ++trial) {
        ChoiceQuestion q;
        const int pair = trial % 10;
        q.ask(Answers(10), pair, 10, false);
        ASSERT_EQ(q.rows(), 10);
        std::set<int> pairs;
        for (int r = 0; r < 10; ++r) {
            pairs.insert(q.pairOfRow(r));
            EXPECT_EQ(q.answer(r), QStringLiteral("answer %1").arg(q.pairOfRow(r)));
            EXPECT_TRUE(q.rowShown(r));
        }
        EXPECT_EQ(pairs.size(), 10u);
        EXPECT_EQ(q.pairOfRow(q.rightRow()), pair);
        rightRows.insert(q.rightRow());
    }
    EXPECT_GT(rightRows.size(), 6u);   // the right row is drawn, not fixed
}

TEST(ChoiceQuestion, FewerPairsThanRowsGiveFewerRows)
{
    SetRandomSeed(11);
    ChoiceQuestion q;
    q.ask(Answers(4), 2, 10, false);
    EXPECT_EQ(q.rows(), 4);
    q.ask(Answers(1), 0, 9, false);
    EXPECT_EQ(q.rows(), 1);
    EXPECT_EQ(q.rightRow(), 0);
    q.ask({}, 0, 10, false);
    EXPECT_EQ(q.rows(), 0);
    EXPECT_FALSE(q.open());
    EXPECT_EQ(q.tick(), Event::None);
}

TEST(ChoiceQuestion, ThirteenTicksTurnTheHandOnce)
{
    SetRandomSeed(12);
    ChoiceQuestion q;
    q.ask(Answers(10), 0, 10, false);
    EXPECT_TRUE(q.clockRunning());
    EXPECT_EQ(q.interval(), 500);
    EXPECT_EQ(q.hand(), (HandOffset{0, 0}));
    // The first tick does not move; ticks 2..12 step round; the 13th ends the turn.
    EXPECT_EQ(q.tick(), Event::Moved);
    EXPECT_EQ(q.hand(), (HandOffset{0, 0}));
    const HandOffset expected[] = {{250, 50},  {550, 350},  {600, 600},  {550, 850},  {250, 1150}, {0, 1200},
                                   {-250, 1150}, {-550, 850}, {-600, 600}, {-550, 350}, {-250, 50}};
    for (const HandOffset& at : expected) {
        EXPECT_EQ(q.tick(), Event::Moved);
        EXPECT_EQ(q.hand(), at) << q.clockStep();
    }
    EXPECT_EQ(q.tick(), Event::Revealed);
    EXPECT_EQ(q.hand(), (HandOffset{0, 0}));
    // Step 12 of the table brings the tip back to where it started.
    EXPECT_EQ(ClockHandSteps().back(), (HandOffset{0, 0}));
}

TEST(ChoiceQuestion, WrongAnswersRestartTheTurnThenTheThirdReveals)
{
    SetRandomSeed(13);
    ChoiceQuestion q;
    q.ask(Answers(10), 4, 10, false);
    int restarts = q.restarts();
    for (int wrong = 1; wrong <= 2; ++wrong) {
        for (int t = 0; t < 12; ++t) q.tick();   // six seconds in
        const int row = WrongRow(q);
        EXPECT_EQ(q.click(row), Event::Wrong);
        EXPECT_FALSE(q.rowShown(row));
        EXPECT_EQ(q.click(row), Event::None);    // a hidden row takes no click
        EXPECT_EQ(q.wrongClicks(), wrong);
        EXPECT_EQ(q.clockStep(), 0);             // a full new turn
        EXPECT_GT(q.restarts(), restarts);
        restarts = q.restarts();
        EXPECT_EQ(q.interval(), 500);
    }
    EXPECT_EQ(q.click(WrongRow(q)), Event::Revealed);
    EXPECT_EQ(q.phase(), Phase::Revealing);
    EXPECT_EQ(q.interval(), 250);
    for (int r = 0; r < q.rows(); ++r) EXPECT_EQ(q.rowShown(r), r == q.rightRow());
    EXPECT_EQ(q.click(q.rightRow()), Event::None);   // clicks are ignored while revealing
    for (int t = 0; t < 12; ++t) EXPECT_EQ(q.tick(), Event::Moved);
    EXPECT_EQ(q.tick(), Event::Failed);
    EXPECT_EQ(q.phase(), Phase::Closed);
    EXPECT_FALSE(q.clockRunning());
    EXPECT_EQ(q.tick(), Event::None);
}

TEST(ChoiceQuestion, RightAnswerClosesAndEqualAnswersAreRightToo)
{
    SetRandomSeed(14);
    std::vector<QString> answers = Answers(10);
    answers[7] = answers[3];
    answers[8] = answers[3].toUpper();   // compared exactly: a capital differs
    ChoiceQuestion q;
    q.ask(answers, 3, 10, false);
    int twin = -1, upper = -1;
    for (int r = 0; r < q.rows(); ++r) {
        if (q.pairOfRow(r) == 7) twin = r;
        if (q.pairOfRow(r) == 8) upper = r;
    }
    ASSERT_GE(twin, 0);
    EXPECT_EQ(q.click(upper), Event::Wrong);
    EXPECT_EQ(q.click(twin), Event::Right);
    EXPECT_EQ(q.phase(), Phase::Closed);
    EXPECT_FALSE(q.clockRunning());
    EXPECT_EQ(q.click(q.rightRow()), Event::None);
}

TEST(ChoiceQuestion, TurnRunOutRevealsEqualRowsAndFailsAfterAQuickerTurn)
{
    SetRandomSeed(15);
    std::vector<QString> answers = Answers(10);
    answers[1] = answers[0];
    ChoiceQuestion q;
    q.ask(answers, 0, 10, false);
    for (int t = 0; t < 12; ++t) q.tick();
    EXPECT_EQ(q.tick(), Event::Revealed);
    int shown = 0;
    for (int r = 0; r < q.rows(); ++r) shown += q.rowShown(r) ? 1 : 0;
    EXPECT_EQ(shown, 2);
    for (int t = 0; t < 12; ++t) q.tick();
    EXPECT_EQ(q.tick(), Event::Failed);
}

TEST(ChoiceQuestion, ASoundQuestionWaitsForTheEndOfItsSound)
{
    SetRandomSeed(16);
    ChoiceQuestion q;
    q.ask(Answers(10), 2, 9, true);
    EXPECT_EQ(q.rows(), 9);
    EXPECT_FALSE(q.clockRunning());
    for (int t = 0; t < 30; ++t) EXPECT_EQ(q.tick(), Event::None);
    EXPECT_EQ(q.clockStep(), 0);
    q.soundHeard();
    EXPECT_TRUE(q.clockRunning());
    EXPECT_EQ(q.tick(), Event::Moved);
    // A right answer before the sound ends opens the door; a late end changes nothing.
    ChoiceQuestion early;
    early.ask(Answers(10), 2, 10, true);
    EXPECT_EQ(early.click(early.rightRow()), Event::Right);
    early.soundHeard();
    EXPECT_FALSE(early.clockRunning());
    EXPECT_EQ(early.tick(), Event::None);
}

} // namespace choicequestion
