// Invaders without its windows: the step of a fall, the two boards, the shots, the
// lives and the scores.
#include "games/invaders/InvadersGame.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "GamesTestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>

namespace invadersgame {

using namespace qv;
using namespace qv::invaders;
using gamestest::WrongPosition;

namespace {

// The listed steps all fit (17 - r)(18 - r) / 3 + 10 + k * d(d + 1) / 2, with r prompts left,
// difficulty d and a factor k for the kind of fall. For 16 left at difficulty 3 and factor 4 that
// is 2/3 + 10 + 24 = 34.67. Only the prompts left count, not the size of the game, so a game of
// three pairs starts with a first term of 70 already.
TEST(InvadersFall, TheStepGrowsAsPromptsGoAndWithTheDifficulty)
{
    struct Case { int r, d, k; double step; };
    const Case cases[] = {
        {16, 3, 4, 34.67},   // the first text prompt of a 16-pair game
        {1, 3, 4, 124.67},   // its last
        {15, 1, 4, 16},      {14, 1, 4, 18},     {12, 1, 4, 24},   {10, 1, 4, 32.67},
        {8, 1, 4, 44},       {6, 1, 4, 58},      {4, 1, 4, 74.67}, {2, 1, 4, 94},
        {16, 2, 4, 22.67},   {16, 4, 4, 50.67},  {16, 5, 4, 70.67},
        {16, 1, 5, 15.67},   {16, 3, 5, 40.67},  {16, 5, 5, 85.67},
        {16, 1, 6, 16.67},   {16, 2, 6, 28.67},  {16, 3, 6, 46.67}, {16, 4, 6, 70.67}, {16, 5, 6, 100.67},
    };
    // The table is rounded to two decimals, and the tolerance covers just that rounding.
    for (const Case& c : cases)
        EXPECT_NEAR(FallStep(c.r, c.d, c.k), c.step, 0.005) << c.r << " left, d " << c.d << ", k " << c.k;
}

// The boxes of every board size at design size: columns, box size, pitch, and where the
// last box stands.
TEST(InvadersBoard, EveryCountFrom1To16HasItsColumnsAndBoxes)
{
    // Counts 6, 9, 12 and 15 take three columns, the others two. The pitch is the box size plus a
    // gap of 45 both ways, as in 4980 + 45 = 5025. A last box alone in a row of two columns stands
    // at 2640, between the columns at 120 and 5145.
    struct Case { int n, columns, boxW, boxH, pitchX, pitchY, lastLeft; };
    const Case cases[] = {
        {1, 2, 4980, 3330, 5025, 3375, 2640},   {2, 2, 4980, 3330, 5025, 3375, 5145},
        {3, 2, 4980, 1635, 5025, 1680, 2640},   {4, 2, 4980, 1635, 5025, 1680, 5145},
        {5, 2, 4980, 1080, 5025, 1125, 2640},   {6, 3, 3300, 1620, 3345, 1665, 6810},
        {7, 2, 4980, 795, 5025, 840, 2640},     {8, 2, 4980, 795, 5025, 840, 5145},
        {9, 3, 3300, 1065, 3345, 1110, 6810},   {10, 2, 4980, 630, 5025, 675, 5145},
        {11, 2, 4980, 510, 5025, 555, 2640},    {12, 3, 3300, 780, 3345, 825, 6810},
        {13, 2, 4980, 435, 5025, 480, 2640},    {14, 2, 4980, 435, 5025, 480, 5145},
        {15, 3, 3300, 615, 3345, 660, 6810},    {16, 2, 4980, 375, 5025, 420, 5145},
    };
    for (const Case& c : cases) {
        const TextBoard b = LayoutTextBoard(c.n);
        // A wrong count has to stop the test here, because the checks below index into the boxes.
        ASSERT_EQ(static_cast<int>(b.boxes.size()), c.n);
        EXPECT_EQ(b.columns, c.columns) << c.n;
        EXPECT_EQ(b.answerTextWidth, b.columnWidth - 660) << c.n;
        // A single box is the odd last one, centred.
        EXPECT_EQ(b.boxes[0], (Box{c.n == 1 ? 2640 : 120, 4560, c.boxW, c.boxH})) << c.n;
        if (c.n > 1) {
            EXPECT_EQ(b.boxes[1].left - b.boxes[0].left, c.pitchX) << c.n;
        }
        // With one or two boxes there is no second row to measure, so for them this is the only
        // check of the vertical pitch.
        EXPECT_EQ(b.rowHeight - 15, c.pitchY) << c.n;
        if (c.n > c.columns) {
            EXPECT_EQ(b.boxes[static_cast<size_t>(c.columns)].top - b.boxes[0].top, c.pitchY) << c.n;
        }
        EXPECT_EQ(b.boxes.back().left, c.lastLeft) << c.n;
        // Every box lies within the board, below the lines and left of the buttons.
        for (const Box& box : b.boxes) {
            EXPECT_GE(box.top, 4560);
            // For 16 answers the eighth row ends at 4560 + 7 * 420 + 375 = 7875, within the limit
            // of 7935.
            EXPECT_LE(box.top + box.height, 4560 + 3375) << c.n;
            EXPECT_LE(box.left + box.width, 10320) << c.n;
        }
    }
}

TEST(InvadersBoard, PicSoundCellsStandInOneRowBelowSevenPairsElseTwo)
{
    // The frames are square and the pitch is the frame plus a gap of 120. Sixteen pairs in two
    // rows of eight take 7 * 1260 + 1140 = 9960 of the 10680 available.
    struct Case { int n, rows, frame, pitch; };
    const Case cases[] = {{4, 1, 2430, 2550}, {6, 1, 1575, 1695}, {8, 2, 1680, 1800},
                          {12, 2, 1590, 1710}, {16, 2, 1140, 1260}, {1, 1, 2535, 2655},
                          {7, 2, 1680, 1800}, {9, 2, 1680, 1800}};
    for (const Case& c : cases) {
        const CellBoard b = LayoutCellBoard(c.n);
        ASSERT_EQ(static_cast<int>(b.frames.size()), c.n);
        EXPECT_EQ(b.rows, c.rows) << c.n;
        EXPECT_EQ(b.frames[0].width, c.frame) << c.n;
        EXPECT_EQ(b.frames[0].height, c.frame) << c.n;
        EXPECT_EQ(b.pitchX, c.pitch) << c.n;
        for (const Box& f : b.frames) {
            EXPECT_GE(f.left, 0) << c.n;
            EXPECT_LE(f.left + f.width, 10680) << c.n;
            EXPECT_GE(f.top, 4440) << c.n;
            EXPECT_LE(f.top + f.height, 8055) << c.n;
        }
    }
    // An odd count leaves the last cell of the second row empty.
    const CellBoard seven = LayoutCellBoard(7);
    // Seven cells stand four above three, so cell 6 is the third of its row and shares its left
    // edge with cell 2.
    EXPECT_EQ(seven.frames[6].left, seven.frames[2].left);
    EXPECT_GT(seven.frames[6].top, seven.frames[2].top);
    // The rows are centred left of Start.
    const CellBoard eight = LayoutCellBoard(8);
    EXPECT_EQ(eight.frames[0].left, (10680 - 7230) / 2);
}

// Three pairs; the board shows the answers of pairs 2, 0, 1.
InvadersGame ThreePairs(std::vector<QString> answers = {"uno", "dos", "tres"})
{
    InvadersGame g;
    // No position carries its own pair number (0 holds pair 2, 1 holds pair 0, 2 holds pair 1), so
    // code that confuses board positions with pair numbers shows up in these tests.
    g.deal({"one", "two", "three"}, std::move(answers), {2, 0, 1});
    return g;
}
// Finds the first position still in play that shows the answer, or -1. Passing an earlier result
// as skip finds the second position when two pairs share one answer.
int PositionOf(const InvadersGame& g, const QString& answer, int skip = -1)
{
    for (int p = 0; p < g.size(); ++p)
        if (p != skip && g.positionInPlay(p) && g.boardAnswer(p) == answer) return p;
    return -1;
}

TEST(InvadersShots, NothingIsJudgedBeforeStartOnAClearedPositionOrAfterTheEnd)
{
    SetRandomSeed(3);
    InvadersGame g = ThreePairs();
    EXPECT_EQ(g.phase(), Phase::Ready);
    EXPECT_EQ(g.shoot(0).kind, Shot::Ignored);
    // Each pair is worth ten times the difficulty and each of the three lives thirty, so 3 * 3 *
    // 10 + 90 = 180.
    EXPECT_EQ(g.totalPossible(), 3 * 3 * 10 + 90);
    g.begin();
    const int right = PositionOf(g, g.answer(g.target()));
    EXPECT_EQ(g.shoot(right).kind, Shot::Right);
    EXPECT_EQ(g.shoot(right).kind, Shot::Ignored) << "a cleared position";
    // Positions run from 0 to 2 here; a shot just outside either end is ignored instead of
    // failing.
    EXPECT_EQ(g.shoot(-1).kind, Shot::Ignored);
    EXPECT_EQ(g.shoot(3).kind, Shot::Ignored);
    // One right shot at difficulty 3 gives 30, and the ignored shots neither add nor take
    // anything.
    EXPECT_EQ(g.score(), 30);
}

TEST(InvadersShots, DifficultyMovesWithinOneToFiveBeforeStartOnly)
{
    InvadersGame g = ThreePairs();
    EXPECT_EQ(g.difficulty(), 3);
    // The return value tells whether the difficulty moved: from 3 two steps succeed, and the third
    // is refused at 5.
    EXPECT_TRUE(g.harder());
    EXPECT_TRUE(g.harder());
    EXPECT_FALSE(g.harder());
    EXPECT_EQ(g.difficulty(), 5);
    EXPECT_EQ(g.totalPossible(), 3 * 5 * 10 + 90);
    // Four steps lead from 5 down to 1, and the fifth is refused.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(g.easier());
    EXPECT_FALSE(g.easier());
    EXPECT_EQ(g.difficulty(), 1);
    g.begin();
    // At 1 there would be room to go up, so this refusal can only come from the game having begun.
    EXPECT_FALSE(g.harder());
    EXPECT_EQ(g.difficulty(), 1);
}

TEST(InvadersShots, WrongShotsThinTheLineFiveTimesAndTheSixthTakesALife)
{
    SetRandomSeed(5);
    InvadersGame g = ThreePairs();
    g.begin();
    const int target = g.target();
    // A fresh line takes six wrong shots. The first five leave widths 5, 4, 3, 2 and 1, and the
    // sixth removes the line and the life with it. Lines are used up from index 2 down to 0.
    for (int width = 5; width >= 1; --width) {
        const Shot s = g.shoot(WrongPosition(g));
        EXPECT_EQ(s.kind, Shot::Wrong);
        EXPECT_FALSE(s.lineGone);
        EXPECT_EQ(g.lineWidth(2), width);
    }
    const Shot s = g.shoot(WrongPosition(g));
    EXPECT_TRUE(s.lineGone);
    EXPECT_FALSE(s.over);
    EXPECT_EQ(g.lives(), 2);
    EXPECT_EQ(g.lineWidth(2), 0);
    EXPECT_EQ(g.lineWidth(1), kLineWidth);
    // A wrong shot costs five times the difficulty, here 15, and the sixth costs no more than the
    // others although it also takes a life.
    EXPECT_EQ(g.score(), -6 * 15) << "the score goes below zero";
    EXPECT_EQ(g.target(), target) << "a wrong shot leaves the prompt falling";
}

TEST(InvadersShots, AWrongShotOnTheLastThinnedLineEndsTheGameLikeAReachedLine)
{
    SetRandomSeed(7);
    InvadersGame g = ThreePairs();
    g.begin();
    int shots = 0;
    Shot s;
    do {
        s = g.shoot(WrongPosition(g));
        // The limit turns a game that never ends into a failed count below instead of a hanging
        // test. The expected 18 is three lines of six shots each.
        ++shots;
    } while (!s.over && shots < 100);
    EXPECT_EQ(shots, 18);
    EXPECT_EQ(g.lives(), 0);
    EXPECT_EQ(g.phase(), Phase::Flashing);
    EXPECT_EQ(g.shoot(PositionOf(g, g.answer(g.target()))).kind, Shot::Ignored) << "shots are not judged any more";
    EXPECT_EQ(g.fallTick(kTextFall, 100, 4440).kind, Tick::Waits);
    // The game stays in Flashing, judging no shots and moving no prompt, until its caller reports
    // that the flashing is done.
    g.flashingDone();
    EXPECT_EQ(g.phase(), Phase::Over);
}

TEST(InvadersShots, TheLastRightShotWinsWithThirtyALifeThinnedLinesIncluded)
{
    SetRandomSeed(9);
    InvadersGame g = ThreePairs();
    g.harder();   // difficulty 4
    g.begin();
    g.shoot(WrongPosition(g));   // -20, the green line thinned, still a life
    // The first target comes from begin() and the later ones from the next field of each right
    // shot. Together they must name each pair once, in whatever order the draw gave, hence the
    // sorting below.
    std::vector<int> targets{g.target()};
    Shot s;
    for (int i = 0; i < 3; ++i) {
        s = g.shoot(PositionOf(g, g.answer(g.target())));
        ASSERT_EQ(s.kind, Shot::Right);
        // The winning shot has no following target, so next is read only before that.
        if (!s.won) {
            EXPECT_FALSE(g.pairHit(s.next)) << "the next target is one not shot down yet";
            targets.push_back(s.next);
        }
    }
    EXPECT_TRUE(s.won);
    EXPECT_EQ(g.phase(), Phase::Won);
    EXPECT_EQ(g.itemsLeft(), 0);
    // That is -20 + 120 + 90 = 190: the thinned line still pays its full thirty.
    EXPECT_EQ(g.score(), -20 + 3 * 40 + 3 * 30);
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2}));
}

TEST(InvadersShots, TwoPairsWithOneAnswerAreRightForEachOther)
{
    SetRandomSeed(1);
    InvadersGame g = ThreePairs({"same", "same", "other"});
    g.begin();
    // The target is drawn at random, so the game is dealt again until one of the twin pairs is
    // falling. The seed is set once before the loop; setting it inside would repeat the same draw
    // for ever.
    while (g.answer(g.target()) != QStringLiteral("same")) {
        g = ThreePairs({"same", "same", "other"});
        g.begin();
    }
    const int first = g.target();
    // The position pressed goes, whichever of the two it is; the other stays.
    const int own = PositionOf(g, QStringLiteral("same"));
    // Own is merely the first of the two positions and need not belong to the falling pair.
    // Whichever pair falls, pressing the second position must count it as hit.
    const int other = PositionOf(g, QStringLiteral("same"), own);
    const Shot s = g.shoot(other);
    EXPECT_EQ(s.kind, Shot::Right);
    EXPECT_TRUE(g.pairHit(first));
    EXPECT_FALSE(g.positionInPlay(other));
    EXPECT_TRUE(g.positionInPlay(own));
}

TEST(InvadersFallTicks, APromptFallsToTheLineCostsALifeAndStartsAgainFromTheTop)
{
    SetRandomSeed(2);
    InvadersGame g = ThreePairs();
    EXPECT_EQ(g.fallTick(kTextFall, 300, 4440).kind, Tick::Waits) << "nothing falls before Start";
    g.begin();
    // A fixed place makes the number of ticks below independent of the random start.
    g.place(3000, -400);
    const double step = g.step(kTextFall);
    EXPECT_NEAR(step, FallStep(3, 3, 4), 1e-9);
    int ticks = 0;
    while (g.fallTick(kTextFall, 300, 4440).kind == Tick::Moved) ++ticks;
    // A text may pass the line by up to 60 twips before it counts as arrived.
    EXPECT_EQ(ticks, static_cast<int>(std::ceil((4440 + 60 - 300 + 400) / step)));
    EXPECT_EQ(g.lives(), 2);
    EXPECT_EQ(g.lineWidth(2), 0);
    EXPECT_EQ(g.fallTop(), 100);
    EXPECT_GE(g.fallLeft(), 50);
    EXPECT_LT(g.fallLeft(), 5050);

    // A picture arrives when its bottom reaches the line; it starts again at -1400.
    g.place(2500, 4320 - 1395 - 1);
    // The bottom stands one twip above the line, so this tick still moves; the next one finds the
    // picture past the line.
    EXPECT_EQ(g.fallTick(kPictureFall, 1395, 4320).kind, Tick::Moved);
    EXPECT_EQ(g.fallTick(kPictureFall, 1395, 4320).kind, Tick::Restarted);
    EXPECT_EQ(g.fallTop(), -1400);
    EXPECT_GE(g.fallLeft(), 2000);
    EXPECT_LT(g.fallLeft(), 7000);

    // An invader goes back to the top at its own Left; the last life ends the game.
    g.place(777, 3900);
    // The text and the picture have each cost a life, so this is the third. The bottom at 3900 +
    // 480 is already past 4200, and the tick ends the game without moving the prompt.
    EXPECT_EQ(g.fallTick(kIconFall, 480, 4200).kind, Tick::Over);
    EXPECT_EQ(g.phase(), Phase::Flashing);
    EXPECT_EQ(g.fallTop(), 3900) << "the prompt stays where it stopped";
    EXPECT_EQ(g.fallLeft(), 777);
}

TEST(InvadersFallTicks, ASlowFallMovesByItsFractionEveryTick)
{
    InvadersGame g;
    std::vector<QString> p(16, QStringLiteral("p")), a;
    for (int i = 0; i < 16; ++i) a.push_back(QString::number(i));
    std::vector<int> order(16);
    for (int i = 0; i < 16; ++i) order[static_cast<size_t>(i)] = i;
    g.deal(p, a, order);
    // Two steps down from the starting 3 give difficulty 1, the slowest fall for 16 pairs.
    for (int i = 0; i < 2; ++i) g.easier();
    g.begin();
    g.place(0, 0);
    for (int i = 0; i < 3; ++i) g.fallTick(kTextFall, 100, 4440);
    // Three steps of 14.67 make 44. Rounding each step would give 45 and cutting it off 42, so the
    // exact sum shows that the fraction is carried.
    EXPECT_NEAR(g.fallTop(), 3 * (2.0 / 3 + 10 + 4), 1e-9);
}

TEST(InvadersDeal, TheDrawTakesDifferentPairsAndTheBoardHoldsEachAnswerOnce)
{
    SetRandomSeed(21);
    std::vector<QString> prompts, answers;
    for (int i = 0; i < 20; ++i) {
        prompts.push_back(QStringLiteral("p%1").arg(i));
        answers.push_back(QStringLiteral("a%1").arg(i));
    }
    const quiz::QuizPairs pairs = quiz::QuizPairs::FromLists(MatchKind::Text, prompts, answers);
    InvadersGame g;
    g.deal(pairs, 30);
    ASSERT_EQ(g.size(), 16) << "at most 16 pairs";
    std::set<QString> seen, board;
    for (int i = 0; i < g.size(); ++i) {
        // Prompt and answer carry the same number, p7 with a7, so this shows that the draw keeps
        // the pairs together.
        EXPECT_EQ(g.answer(i), QStringLiteral("a") + g.prompt(i).mid(1));
        seen.insert(g.prompt(i));
        board.insert(g.boardAnswer(i));
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(board.size(), 16u);
    EXPECT_EQ(g.itemsLeft(), 16);
    EXPECT_EQ(g.lives(), 3);
    // With one pair the only valid board entry is 0, so an order holding 1 is refused with an
    // error.
    EXPECT_THROW(g.deal({"a"}, {"b"}, {1}), VbError);
}

} // namespace

} // namespace invadersgame
