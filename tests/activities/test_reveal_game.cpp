// Picture Reveal as a plain game, with a fixed seed: the draws, the roulette, Reveal, the
// answer clock and its points, failed tries, the turn of two players, Next and the end.
#include "activities/reveal/RevealGame.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace revealgame {

using qv::activity::RevealGame;
using qv::activity::RevealPair;
using Phase = RevealGame::Phase;

namespace {

// Every pair gets its own path and its own word. The helpers below find a row by its text, which
// works because no two texts are equal.
std::vector<RevealPair> Pairs(int n)
{
    std::vector<RevealPair> v;
    for (int i = 0; i < n; ++i) v.push_back({QStringLiteral("pic%1.png").arg(i), QStringLiteral("word %1").arg(i)});
    return v;
}

// The roulette runs until a tile is lit, Reveal is pressed, the roulette stops and the
// tile opens: the answer clock runs. Returns the tile that opened.
int RevealATile(RevealGame& g)
{
    int lit = -1;
    // The number of ticks is limited so that a roulette that never lights a tile fails the test
    // instead of hanging it.
    for (int t = 0; t < 5 && lit < 0; ++t) lit = g.rouletteTick().lit;
    EXPECT_GE(lit, 0);
    g.pressReveal();
    // Pressing Reveal leaves the tile lit; this tick draws no new one, but stops and reports the
    // tile it puts out. Opening has to follow it, since the phase is then Opening.
    const RevealGame::RouletteStep stop = g.rouletteTick();
    EXPECT_TRUE(stop.stopped);
    EXPECT_EQ(stop.unlit, lit);
    EXPECT_EQ(g.phase(), Phase::Opening);
    const int opened = g.openTile();
    EXPECT_EQ(opened, lit) << "the tile lit when Reveal was pressed";
    EXPECT_EQ(g.phase(), Phase::Answering);
    return opened;
}

// Does not ask whether the row is in play, so the right row can also be found after a picture is
// over, to check that answering it again is ignored.
int RightRow(const RevealGame& g)
{
    for (int i = 0; i < g.shownCount(); ++i)
        if (g.answerText(i) == g.target().text) return i;
    return -1;
}
// Rows already answered wrongly are skipped, so a loop of failures gets a fresh row each time.
int WrongRow(const RevealGame& g)
{
    for (int i = 0; i < g.shownCount(); ++i)
        if (g.rowInPlay(i) && g.answerText(i) != g.target().text) return i;
    return -1;
}

// Sets the seed first, as the list, the picture and the starting player are all drawn afterwards.
// The game comes back in the roulette phase with no tile lit yet.
RevealGame Started(int pairs, int pictures, int shown, int players, uint64_t seed = 7)
{
    qv::SetRandomSeed(seed);
    RevealGame g;
    g.load(Pairs(pairs), pictures, shown);
    g.choosePlayers(players);
    g.start();
    return g;
}

// The case with 3 pairs asks for 0 pictures and 0 answers and gets 1 of each, so the counts are
// held between 1 and their upper limits.
TEST(RevealGame, TheLoadDrawsTheListAndAPictureThatIsInIt)
{
    struct Case {
        int pairs, pictures, shown;
        int wantPictures, wantShown;
    } cases[] = {
        {20, 20, 16, 20, 16}, {12, 12, 12, 12, 12}, {5, 5, 5, 5, 5},
        {20, 30, 20, 20, 16},   // never more pictures than pairs, nor more than 16 answers
        {3, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(testing::Message() << c.pairs << " pairs, seed " << seed);
            qv::SetRandomSeed(seed);
            RevealGame g;
            g.load(Pairs(c.pairs), c.pictures, c.shown);
            EXPECT_EQ(g.phase(), Phase::Choosing);
            EXPECT_EQ(g.gamePictureCount(), c.wantPictures);
            ASSERT_EQ(g.shownCount(), c.wantShown);
            std::set<int> rows;
            // Rows hold the index of their pair. A set drops repeats, so its size equals the
            // number of rows just when no pair was drawn twice.
            for (int i = 0; i < g.shownCount(); ++i) rows.insert(g.rowPair(i));
            EXPECT_EQ(static_cast<int>(rows.size()), c.wantShown) << "distinct pairs";
            EXPECT_TRUE(rows.count(g.targetItem())) << "the first picture can be won";
            EXPECT_EQ(g.picturesPlayed(), 1);
            EXPECT_EQ(g.picturePoints(), 1000);
            EXPECT_EQ(g.coveredCount(), 16);
        }
    }
    // Nothing happens before the players are chosen and Start pressed.
    RevealGame g;
    g.load(Pairs(4), 4, 4);
    // Starting without having chosen the players leaves the phase as it was, so a roulette tick
    // lights nothing and an answer is ignored.
    g.start();
    EXPECT_EQ(g.phase(), Phase::Choosing);
    EXPECT_EQ(g.rouletteTick().lit, -1);
    EXPECT_EQ(g.answer(0).answer, RevealGame::Answer::Ignored);
}

TEST(RevealGame, TheRouletteLightsOnlyCoveredTilesAndRevealOpensTheLitOne)
{
    RevealGame g = Started(12, 12, 12, 1);
    std::set<int> opened;
    // Nine rounds are the most that fit in one picture, as the tenth failed try would end it and
    // uncover everything. With 12 rows there are 11 wrong ones, enough for nine answers.
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(round);
        for (int t = 0; t < 40; ++t) {
            const int lit = g.rouletteTick().lit;
            ASSERT_GE(lit, 0);
            EXPECT_TRUE(g.covered(lit));
            EXPECT_EQ(g.highlightedTile(), lit);
        }
        const int tile = RevealATile(g);
        EXPECT_FALSE(g.covered(tile));
        EXPECT_TRUE(opened.insert(tile).second) << "a tile opens once";
        // A wrong answer sends the game back to the roulette.
        g.answer(WrongRow(g));
        ASSERT_EQ(g.phase(), Phase::Roulette);
    }
    EXPECT_EQ(g.coveredCount(), 16 - 9);
}

TEST(RevealGame, PointsFallWithTheClockAndAfterEachFailure)
{
    RevealGame g = Started(8, 8, 8, 1);
    RevealATile(g);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g.clockTick().step, k + 1);
    EXPECT_EQ(g.picturePoints(), 985);
    // The tick reports the step it has just made, while clockStep gives the one to come: 3 and
    // then 4.
    EXPECT_EQ(g.clockStep(), 4);
    const RevealGame::AnswerResult won = g.answer(RightRow(g));
    EXPECT_EQ(won.answer, RevealGame::Answer::Won);
    EXPECT_EQ(g.score(0), 985);
    EXPECT_EQ(g.coveredCount(), 0) << "the whole picture shows";
    EXPECT_EQ(g.phase(), Phase::PictureOver);
    EXPECT_EQ(g.answer(RightRow(g)).answer, RevealGame::Answer::Ignored) << "answers wait for Next";

    // After one failed try and two ticks: 890.
    g.next();
    RevealATile(g);
    g.clockTick();
    g.answer(WrongRow(g));
    // The tick before the wrong answer had taken 5 points, but the failure is counted from the
    // 1000 at Reveal and gives 900.
    EXPECT_EQ(g.picturePoints(), 900);
    EXPECT_EQ(g.failedTries(), 1);
    RevealATile(g);
    g.clockTick();
    g.clockTick();
    g.answer(RightRow(g));
    // The second picture adds 900 - 10 = 890 to the 985 already won, 1875 in all.
    EXPECT_EQ(g.score(0), 985 + 890);
}

TEST(RevealGame, TheClockRunsOutAfterTwelveSteps)
{
    RevealGame g = Started(8, 8, 8, 1);
    RevealATile(g);
    for (int k = 1; k <= 11; ++k) {
        const RevealGame::ClockStep c = g.clockTick();
        EXPECT_EQ(c.step, k);
        EXPECT_FALSE(c.timeUp);
    }
    EXPECT_EQ(g.picturePoints(), 1000 - 55);
    const RevealGame::ClockStep last = g.clockTick();
    EXPECT_EQ(last.step, 12);
    EXPECT_TRUE(last.timeUp);
    EXPECT_FALSE(last.failure.pictureLost);
    EXPECT_EQ(g.picturePoints(), 900) << "100 below the points at Reveal";
    EXPECT_EQ(g.failedTries(), 1);
    // A step of 0 means that the clock is not running.
    EXPECT_EQ(g.clockStep(), 0);
    EXPECT_EQ(g.phase(), Phase::Roulette);
    // The hand's twelve moves bring it round to straight up again, each hour on the circle.
    double x = 0, y = -1;
    for (int k = 1; k <= 12; ++k) {
        const auto m = RevealGame::HandMove(k);
        x += m[0];
        y += m[1];
        // The single moves are allowed to be a little off the circle, but their sum over twelve
        // steps must be zero, or the hand would drift further with each full round.
        EXPECT_NEAR(std::hypot(x, y), 1.0, 0.03) << k;
    }
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, -1, 1e-9);
}

// Two pictures are asked for so that losing the first leads to PictureOver and not to the end of
// the game. The 16 rows give 15 wrong answers, more than the ten needed.
TEST(RevealGame, TenFailedTriesSpendThePicture)
{
    RevealGame g = Started(16, 2, 16, 1);
    for (int f = 1; f <= 10; ++f) {
        SCOPED_TRACE(f);
        RevealATile(g);
        const RevealGame::AnswerResult r = g.answer(WrongRow(g));
        EXPECT_EQ(r.answer, RevealGame::Answer::Wrong);
        EXPECT_EQ(g.picturePoints(), 1000 - 100 * f);
        EXPECT_EQ(r.failure.pictureLost, f == 10);
    }
    EXPECT_EQ(g.phase(), Phase::PictureOver);
    EXPECT_EQ(g.coveredCount(), 0);
    EXPECT_EQ(g.score(0), 0) << "nobody scores";
    EXPECT_EQ(g.failedTries(), 10);
}

TEST(RevealGame, TwoPlayersTakeTurnsOnFailures)
{
    RevealGame g = Started(8, 8, 8, 2, 3);
    const int first = g.currentPlayer();
    RevealATile(g);
    const RevealGame::AnswerResult wrong = g.answer(WrongRow(g));
    EXPECT_TRUE(wrong.failure.turnPassed);
    EXPECT_EQ(g.currentPlayer(), 1 - first);
    RevealATile(g);
    for (int k = 0; k < 12; ++k) g.clockTick();   // the time runs out: the turn passes back
    EXPECT_EQ(g.currentPlayer(), first);
    RevealATile(g);
    g.answer(RightRow(g));
    EXPECT_EQ(g.currentPlayer(), first) << "a right answer keeps the turn";
    // No clock step was made in the last try, so the points are 1000 less two failures, one by
    // each player.
    EXPECT_EQ(g.score(first), 800);
    EXPECT_EQ(g.score(1 - first), 0);

    // Over many seeds either player may start.
    std::set<int> starters;
    for (uint64_t seed = 1; seed <= 12; ++seed) starters.insert(Started(8, 8, 8, 2, seed).currentPlayer());
    // Twelve seeds have to produce both starters; with one player the turn is always player 0's.
    EXPECT_EQ(starters, (std::set<int>{0, 1}));
    EXPECT_EQ(Started(8, 8, 8, 1).currentPlayer(), 0);
}

TEST(RevealGame, NextBringsANewPictureAndTheGameEndsAfterTheLast)
{
    RevealGame g = Started(10, 4, 8, 1);
    // Collects the pairs played so far. An insert that reports false would mean that a picture
    // came up a second time.
    std::set<int> targets{g.targetItem()};
    for (int picture = 1; picture <= 4; ++picture) {
        SCOPED_TRACE(picture);
        RevealATile(g);
        const int wrong = WrongRow(g);
        g.answer(wrong);
        EXPECT_FALSE(g.rowInPlay(wrong));
        RevealATile(g);
        const RevealGame::AnswerResult r = g.answer(RightRow(g));
        // The game is over with the fourth answer itself and does not wait for Next, which is why
        // the loop stops before calling it.
        EXPECT_EQ(r.gameOver, picture == 4);
        if (picture == 4) break;
        g.next();
        EXPECT_EQ(g.phase(), Phase::Roulette);
        EXPECT_TRUE(targets.insert(g.targetItem()).second) << "a picture not played yet";
        EXPECT_GE(RightRow(g), 0) << "its text is in the list";
        for (int i = 0; i < g.shownCount(); ++i) EXPECT_TRUE(g.rowInPlay(i));
        EXPECT_EQ(g.picturePoints(), 1000);
        EXPECT_EQ(g.failedTries(), 0);
        EXPECT_EQ(g.coveredCount(), 16);
        EXPECT_EQ(g.picturesPlayed(), picture + 1);
        // Three other pairs are given for the extra boxes, and none may be the target, as that
        // would give the coming picture away.
        ASSERT_EQ(g.extraPictures().size(), 3u);
        for (int p : g.extraPictures()) EXPECT_NE(p, g.targetItem());
    }
    EXPECT_EQ(g.phase(), Phase::GameOver);
    for (int i = 0; i < g.shownCount(); ++i) EXPECT_FALSE(g.rowInPlay(i));
    // Next after the end must change nothing, not even start a fifth picture.
    g.next();
    EXPECT_EQ(g.phase(), Phase::GameOver);

    // One pair: one picture, no other pair for the extra boxes, and no endless draw.
    RevealGame one = Started(1, 1, 1, 1);
    RevealATile(one);
    EXPECT_TRUE(one.answer(0).gameOver);
}

TEST(RevealGame, PointsAndScoresWithLeadingZeros)
{
    // Points are filled up to four digits and scores to five. The width is a minimum: 123456 has
    // six digits and is not cut.
    const std::pair<int, const char*> points[] = {{1000, "1000"}, {900, "0900"}, {95, "0095"}, {0, "0000"}};
    for (auto [n, text] : points) EXPECT_EQ(RevealGame::PointsText(n), QString::fromLatin1(text));
    const std::pair<long long, const char*> scores[] = {{1985, "01985"}, {0, "00000"}, {123456, "123456"}};
    for (auto [n, text] : scores) EXPECT_EQ(RevealGame::ScoreText(n), QString::fromLatin1(text));
}

} // namespace

} // namespace revealgame
