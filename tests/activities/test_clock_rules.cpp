// The rules the match boards share, without windows: the clock of Against the
// Clock, the "+" and "-" limits, the draw without repeats and the pair selection.
#include "activities/clock/ClockGame.h"
#include "activities/frame/Draw.h"
#include "activities/frame/ItemCountRules.h"
#include "activities/frame/PairSelection.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace clockrules {

using namespace qv::activity;

namespace {

// Seconds are the rate times one less than the number of pairs, with any fraction dropped: 4 × 15
// is 60 for sixteen pairs, while 4.5 × 15 is 67.5 and gives 67.
TEST(ClockGameRules, AllowedTimePerBoardSize)
{
    struct Case {
        ClockAllowance rule;
        int pairs;
        int seconds;
    };
    const Case cases[] = {
        {ClockAllowance::FourPerPair, 16, 60},        {ClockAllowance::FourPerPair, 15, 56},
        {ClockAllowance::FourPerPair, 8, 28},         {ClockAllowance::FourPerPair, 2, 4},
        {ClockAllowance::FourAndAHalfPerPair, 16, 67}, {ClockAllowance::FourAndAHalfPerPair, 8, 31},
        {ClockAllowance::FourAndAHalfPerPair, 2, 4},
        // One pair: never less than the time of two pairs, so the clock can run out.
        {ClockAllowance::FourPerPair, 1, 4},          {ClockAllowance::FourAndAHalfPerPair, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockGame::AllowedSeconds(c.rule, c.pairs), c.seconds) << c.pairs << " pairs";
}

TEST(ClockGameRules, CountsDownToTimeUpAndStandsWhileMinimised)
{
    ClockGame g;
    g.start(2, ClockAllowance::FourPerPair);
    EXPECT_EQ(g.timeLeft(), 4);
    // True stands for a minimised window: the tick takes no second, so the four ticks that follow
    // still have all 4 seconds to use.
    EXPECT_EQ(g.tick(true), ClockGame::Tick::Stood);
    EXPECT_EQ(g.timeLeft(), 4);
    EXPECT_EQ(g.tick(false), ClockGame::Tick::Counted);
    EXPECT_EQ(g.tick(false), ClockGame::Tick::Counted);
    EXPECT_EQ(g.tick(false), ClockGame::Tick::Counted);
    // The tick that goes from 1 to 0 reports TimeUp itself; no further tick at zero is needed.
    EXPECT_EQ(g.tick(false), ClockGame::Tick::TimeUp);
    EXPECT_EQ(g.timeLeft(), 0);
    EXPECT_EQ(g.phase(), ClockGame::Phase::TimedOut);
    // Over: no more seconds, no more matches.
    EXPECT_EQ(g.tick(false), ClockGame::Tick::Stood);
    EXPECT_EQ(g.timeLeft(), 0);
    // A match after the end is refused and not counted, so a late click cannot turn a lost game
    // into a won one.
    EXPECT_FALSE(g.pairMatched());
    EXPECT_EQ(g.matchedCount(), 0);
}

TEST(ClockGameRules, OnePairGameEndsEitherWay)
{
    ClockGame won;
    won.start(1, ClockAllowance::FourPerPair);
    EXPECT_TRUE(won.pairMatched());
    EXPECT_EQ(won.phase(), ClockGame::Phase::Finished);

    ClockGame lost;
    lost.start(1, ClockAllowance::FourPerPair);
    // The steps 4 to 3, 3 to 2 and 2 to 1 are counted; the fourth tick ends the loop before the
    // increment. The limit of 100 ends the loop if TimeUp never comes.
    int ticks = 0;
    while (lost.tick(false) != ClockGame::Tick::TimeUp && ticks < 100) ++ticks;
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(lost.timeLeft(), 0);
}

TEST(ClockGameRules, FinishMessageTakesSingularForOneSecond)
{
    // The texts live in shared program state, so it is reset before they are set and again at the
    // end.
    qv::ResetState();
    auto& s = qv::state();
    s.UIText[144] = QStringLiteral("Finished!");
    s.UIText[145] = QStringLiteral("And with");
    s.UIText[146] = QStringLiteral("second to spare!");
    s.UIText[147] = QStringLiteral("seconds to spare!");
    ClockGame g;
    g.start(2, ClockAllowance::FourPerPair);   // 4 s
    g.tick(false);
    g.tick(false);
    g.tick(false);                              // 1 s left
    g.pairMatched();
    EXPECT_TRUE(g.pairMatched());
    // Text 144, text 145, the seconds left and then 146 for one second or 147 for 28 are joined by
    // single spaces. Three ticks from 4 leave 1.
    EXPECT_EQ(g.finishMessage(), QStringLiteral("Finished! And with 1 second to spare!"));

    ClockGame h;
    h.start(8, ClockAllowance::FourPerPair);   // 28 s
    EXPECT_EQ(h.finishMessage(), QStringLiteral("Finished! And with 28 seconds to spare!"));
    qv::ResetState();
}

TEST(ItemCountButtons, LimitsOfTheThreeFamilies)
{
    struct Case {
        CountSteps rule;
        // count is the number on the board now, n the number there is to choose from. An empty
        // optional below means no step is possible that way.
        int count, n;
        std::optional<int> more, less;
    };
    const std::optional<int> none;
    const Case cases[] = {
        // One pair at a time, 8 to min(16, N).
        {CountSteps::ByOne, 16, 20, none, 15},
        {CountSteps::ByOne, 15, 20, 16, 14},
        {CountSteps::ByOne, 12, 12, none, 11},
        {CountSteps::ByOne, 8, 12, 9, none},
        // One storey at a time, 8 to min(15, N).
        {CountSteps::ByOneTo15, 15, 20, none, 14},
        {CountSteps::ByOneTo15, 14, 20, 15, 13},
        {CountSteps::ByOneTo15, 12, 12, none, 11},
        {CountSteps::ByOneTo15, 8, 9, 9, none},
        // 3 in a row: boards of 9, 12 and 16 cells.
        {CountSteps::BoardSizes, 9, 11, none, none},
        {CountSteps::BoardSizes, 12, 15, none, 9},
        {CountSteps::BoardSizes, 9, 15, 12, none},
        {CountSteps::BoardSizes, 16, 20, none, 12},
        {CountSteps::BoardSizes, 12, 16, 16, 9},
        // Steps of 8 from 16 up to N (N = 30: 30, 24, 16 down and 16, 24, 30 up).
        {CountSteps::ByEight, 30, 30, none, 24},
        {CountSteps::ByEight, 24, 30, 30, 16},
        {CountSteps::ByEight, 16, 30, 24, none},
        {CountSteps::ByEight, 20, 30, 28, 16},
    };
    // In ByEight the two directions differ, as the row for 20 of 30 shows: up adds eight and gives
    // 28, down goes to 16, the next multiple of eight below, and not to 12. From 24, up stops at
    // 30 because 32 is past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(c.rule) << " count " << c.count << " of " << c.n);
        EXPECT_EQ(CountAfterMore(c.rule, c.count, c.n), c.more);
        EXPECT_EQ(CountAfterLess(c.rule, c.count, c.n), c.less);
    }
    // The buttons go when only the smallest board can be made. For BoardSizes the second board
    // needs 12, so 11 still hides them.
    EXPECT_TRUE(CountButtonsHidden(CountSteps::ByOne, 8));
    EXPECT_FALSE(CountButtonsHidden(CountSteps::ByOne, 9));
    EXPECT_TRUE(CountButtonsHidden(CountSteps::ByOneTo15, 8));
    EXPECT_FALSE(CountButtonsHidden(CountSteps::ByOneTo15, 9));
    EXPECT_TRUE(CountButtonsHidden(CountSteps::BoardSizes, 11));
    EXPECT_FALSE(CountButtonsHidden(CountSteps::BoardSizes, 12));
    EXPECT_TRUE(CountButtonsHidden(CountSteps::ByEight, 16));
    EXPECT_FALSE(CountButtonsHidden(CountSteps::ByEight, 17));
}

TEST(RandomDraw, DistinctIndexesFollowTheSeed)
{
    qv::SetRandomSeed(7);
    const std::vector<int> a = DrawDistinct(12, 20);
    // The first draw has moved the generator on, so the seed must be set again before the same
    // draw can be expected.
    qv::SetRandomSeed(7);
    EXPECT_EQ(DrawDistinct(12, 20), a);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 12u);
    for (int r : a) {
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 20);
    }

    // All of a population: a permutation. More than it: cut to it, the draw ends.
    std::vector<int> order = ShuffleOrder(16);
    std::sort(order.begin(), order.end());
    // Once sorted, each number has to equal its position, which rules out repeats, gaps and
    // numbers outside 0 to 15 together.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(DrawDistinct(5, 3).size(), 3u);
    EXPECT_TRUE(DrawDistinct(4, 0).empty());
}

TEST(PairSelectionRules, EitherGroupFirst)
{
    PairSelection s(PairOrder::EitherFirst);
    auto a = s.clickLeft(2);
    EXPECT_FALSE(a.judge);
    EXPECT_EQ(a.deselect, PairSelection::None);
    // Another prompt: the first goes back to rest, only the second stays.
    auto b = s.clickLeft(5);
    EXPECT_EQ(b.deselect, 2);
    EXPECT_EQ(s.left(), 5);
    // The same prompt again stays selected.
    auto c = s.clickLeft(5);
    // The deselected and the selected prompt are both 5 here, so a caller has to put the old one
    // to rest before it marks the new one.
    EXPECT_EQ(c.deselect, 5);
    EXPECT_EQ(s.left(), 5);
    auto d = s.clickRight(1);
    EXPECT_TRUE(d.judge);
    EXPECT_EQ(d.left, 5);
    EXPECT_EQ(d.right, 1);
    // A left choice still held would make the next right click judge at once.
    s.clear();
    // The answer first works as well.
    EXPECT_FALSE(s.clickRight(3).judge);
    auto e = s.clickLeft(0);
    EXPECT_TRUE(e.judge);
    // The result is filled by group and not by click order, so the caller reads left and right the
    // same way in both cases.
    EXPECT_EQ(e.right, 3);
    EXPECT_EQ(e.left, 0);
}

TEST(PairSelectionRules, LeftFirstIgnoresAnEarlyAnswer)
{
    PairSelection s(PairOrder::LeftFirst);
    // The early answer is dropped and not stored, so the same click has to be made again after the
    // left choice before anything is judged.
    EXPECT_TRUE(s.clickRight(4).ignored);
    EXPECT_EQ(s.right(), PairSelection::None);
    s.clickLeft(1);
    auto j = s.clickRight(4);
    EXPECT_TRUE(j.judge);
    EXPECT_EQ(j.left, 1);
    EXPECT_EQ(j.right, 4);
}

} // namespace

} // namespace clockrules
