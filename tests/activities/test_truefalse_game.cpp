// The True or False model: the wrong matches, the items played, the draw rules of true
// and false pairs, TRUE ? once per pair, the end, the speed bar, and the last items
// kept from one game to the next.
#include "activities/frame/KeptValues.h"
#include "activities/truefalse/TrueFalseGame.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace truefalsegame {

using namespace qv;
using namespace qv::activity;

namespace {

// The literals are read as UTF-8, so a case may hold accented letters as well as plain ones.
std::vector<QString> Texts(std::initializer_list<const char*> l)
{
    std::vector<QString> v;
    for (const char* s : l) v.push_back(QString::fromUtf8(s));
    return v;
}

// Prompt and answer of a pair share a number (P3 goes with A3), so a test can work out the right
// answer from the prompt alone, whatever order the game draws. All answers differ, so each item
// has a wrong match as soon as n is 2 or more.
TrueFalseSides Sides(int n)
{
    TrueFalseSides s;
    for (int i = 0; i < n; ++i) {
        s.prompts.push_back(QStringLiteral("P%1").arg(i));
        s.answers.push_back(QStringLiteral("A%1").arg(i));
    }
    return s;
}

class TrueFalseModel : public ::testing::Test {
protected:
    // The last true and false items outlive a game, so without the reset a test would start from
    // whatever the test before it left. The fixed seed makes the draws repeatable.
    void SetUp() override
    {
        ResetKeptValues();
        SetRandomSeed(42);
    }
};

} // namespace

TEST_F(TrueFalseModel, WrongMatches)
{
    struct Case {
        const char* name;
        std::vector<QString> answers, shuffled;
        // Empty where some item has no answer different from its own to take, so no wrong match
        // can be made for the set.
        std::optional<std::vector<QString>> wrong;
    };
    // Each item looks through the shuffled answers from its own index on, wraps round, and takes
    // the first that differs from its own. For A, B, C over B, B, C: item 0 takes B at once, item
    // 1 passes its own B and takes C, item 2 passes C, wraps to index 0 and takes B.
    const Case cases[] = {
        {"two pairs swap", Texts({"A", "B"}), Texts({"A", "B"}), Texts({"B", "A"})},
        {"A A B", Texts({"A", "A", "B"}), Texts({"A", "B", "A"}), Texts({"B", "B", "A"})},
        {"from the item's own place on", Texts({"A", "B", "C"}), Texts({"B", "B", "C"}), Texts({"B", "C", "B"})},
        {"round past the last", Texts({"A", "B", "B"}), Texts({"B", "B", "A"}), Texts({"B", "A", "A"})},
        {"letter case counts", Texts({"a", "A"}), Texts({"A", "a"}), Texts({"A", "a"})},
        {"all the same", Texts({"A", "A", "A"}), Texts({"A", "A", "A"}), std::nullopt},
        {"one pair", Texts({"A"}), Texts({"A"}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrongMatches(c.answers, c.shuffled), c.wrong);
    }
}

TEST_F(TrueFalseModel, DealPlaysTheItemsAskedForAndRefusesEqualAnswers)
{
    TrueFalseGame g;
    ASSERT_TRUE(g.deal(Sides(20), 16));
    EXPECT_EQ(g.itemCount(), 20);
    EXPECT_EQ(g.playCount(), 16);
    std::set<QString> prompts;
    for (int k = 0; k < 16; ++k) {
        prompts.insert(g.playPrompt(k));
        // The number after the P leads to the item's own answer: P7 gives A7.
        const QString own = QStringLiteral("A") + g.playPrompt(k).mid(1);
        EXPECT_EQ(g.playAnswer(k), own);
        EXPECT_NE(g.playWrongAnswer(k), own);
    }
    EXPECT_EQ(prompts.size(), 16u) << "different items";
    // The pair before the first step: the first played item with its wrong match.
    EXPECT_EQ(g.currentItem(), 0);
    EXPECT_FALSE(g.isTruePair());
    EXPECT_EQ(g.answer(), g.playWrongAnswer(0));
    // A claim on a false pair costs a point and nothing stops the score at zero, so the first
    // click takes it from 0 to -1.
    EXPECT_EQ(g.claimTrue(), TrueFalseGame::Verdict::Wrong);
    EXPECT_EQ(g.score(), -1);

    // A refused deal also clears the game dealt before it: the 16 items in play drop to 0. One
    // pair alone is refused for the same reason as equal answers, since no wrong match exists.
    TrueFalseSides same = Sides(4);
    for (QString& a : same.answers) a = QStringLiteral("same");
    EXPECT_FALSE(g.deal(same, 4));
    EXPECT_EQ(g.playCount(), 0);
    EXPECT_FALSE(g.deal(Sides(1), 1));
    // A count outside 1..N is taken within it.
    ASSERT_TRUE(g.deal(Sides(3), 9));
    EXPECT_EQ(g.playCount(), 3);
}

TEST_F(TrueFalseModel, TheDrawRulesOfTrueAndFalsePairs)
{
    int trues = 0, falses = 0;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        SetRandomSeed(seed);
        ResetKeptValues();
        TrueFalseGame g;
        ASSERT_TRUE(g.deal(Sides(5), 5));
        int lastTrue = 0, lastFalse = 0;   // as a first game of the run starts
        // Only clicks on true pairs end a game, and their number of steps depends on the draw; the
        // limit of 400 keeps a broken draw from looping for ever.
        for (int s = 0; s < 400 && !g.finished(); ++s) {
            g.step();
            EXPECT_FALSE(g.answered());
            const int item = g.currentItem();
            if (g.isTruePair()) {
                ++trues;
                EXPECT_FALSE(g.found(item)) << "a true pair shows an item not yet found";
                EXPECT_NE(item, lastTrue) << "never the item of the true pair just before";
                EXPECT_EQ(g.answer(), g.playAnswer(item));
                lastTrue = item;
            } else {
                ++falses;
                EXPECT_NE(item, lastFalse) << "never the item of the false pair just before";
                EXPECT_EQ(g.answer(), g.playWrongAnswer(item));
                lastFalse = item;
                // A false pair clears the last true item, so that item may be true again on the
                // next step. A true pair leaves the last false item alone, so the same item can't
                // be false twice with only true pairs in between.
                lastTrue = -1;
            }
            EXPECT_EQ(TrueFalseLastItems().LastTrueItem, lastTrue);
            EXPECT_EQ(TrueFalseLastItems().LastFalseItem, lastFalse);
            // The learner clicks every true pair and every third false one.
            if (g.isTruePair() || s % 3 == 0) {
                g.claimTrue();
                EXPECT_EQ(g.claimTrue(), TrueFalseGame::Verdict::Ignored) << "one click a pair";
            }
        }
        EXPECT_TRUE(g.finished());
        EXPECT_EQ(g.correctCount(), 5);
        EXPECT_EQ(g.score(), 5 - g.wrongCount());
    }
    EXPECT_GT(falses, 6) << "about half the pairs are false";
    // Each of the six games ends after five finds, and a find needs a true pair, so there are at
    // least 6 x 5 = 30.
    EXPECT_GE(trues, 30);
}

TEST_F(TrueFalseModel, TheOnlyItemLeftAfterItsOwnTruePairComesBackAfterAFalseOne)
{
    TrueFalseGame g;
    ASSERT_TRUE(g.deal(Sides(3), 3));
    // Find two items, then show the third as a true pair without clicking.
    int shownTrueLast = -2;
    for (int s = 0; s < 500; ++s) {
        g.step();
        if (g.isTruePair() && g.correctCount() < 2) {
            g.claimTrue();
            continue;
        }
        if (g.isTruePair() && g.correctCount() == 2) {
            shownTrueLast = g.currentItem();
            break;
        }
    }
    ASSERT_GE(shownTrueLast, 0);
    // Two of the three items are found and a true pair takes only an unfound item other than the
    // last true one, so no candidate is left and this step has to be false.
    g.step();
    EXPECT_FALSE(g.isTruePair()) << "the only item left was the last true pair";
    // Items already found still appear in false pairs; eventually the last one comes back.
    bool back = false;
    for (int s = 0; s < 200 && !back; ++s) {
        g.step();
        back = g.isTruePair() && g.currentItem() == shownTrueLast;
    }
    EXPECT_TRUE(back);
}

TEST_F(TrueFalseModel, TheLastItemsSurviveNewGames)
{
    TrueFalseGame g;
    ASSERT_TRUE(g.deal(Sides(6), 6));
    for (int s = 0; s < 7; ++s) g.step();
    // Nothing was clicked in the seven steps, so the game is still open. The next game is dealt
    // but not stepped, which shows that deal itself leaves the kept items alone.
    const TrueFalseKept before = TrueFalseLastItems();
    TrueFalseGame next;
    ASSERT_TRUE(next.deal(Sides(4), 4));
    EXPECT_EQ(TrueFalseLastItems().LastTrueItem, before.LastTrueItem);
    EXPECT_EQ(TrueFalseLastItems().LastFalseItem, before.LastFalseItem);
}

TEST_F(TrueFalseModel, TheGameEndsOnlyThroughTrueClicksAndTheScoreMayBeNegative)
{
    TrueFalseGame g;
    ASSERT_TRUE(g.deal(Sides(2), 2));
    // Only false pairs are clicked, so no item is ever found, and even 60 steps over two items do
    // not finish the game.
    for (int s = 0; s < 60; ++s) {
        g.step();
        if (!g.isTruePair()) g.claimTrue();
    }
    EXPECT_FALSE(g.finished());
    EXPECT_LT(g.score(), 0);
    EXPECT_EQ(g.correctCount(), 0);
}

TEST(SpeedBar, LevelsAndIntervals)
{
    std::vector<double> lefts;
    for (int i = 0; i < 10; ++i) lefts.push_back(5400 + 120 * i);
    struct Case {
        double x;
        std::optional<int> level;
    };
    // A level starts just right of its mark's left edge: 5520 is the second mark's edge and still
    // gives 1, 5521 gives 2. Left of or on the first edge there is no level, and far right of the
    // last mark it stays 10.
    const Case cases[] = {{5400, std::nullopt}, {5401, 1}, {5520, 1}, {5521, 2}, {6481, 10}, {9000, 10}, {100, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(SpeedBar::LevelAt(c.x, lefts), c.level) << c.x;
    // The three intervals lie on one line, 1000 + 400 x level: 1400, 3000 and 5000 ms.
    EXPECT_EQ(SpeedBar::IntervalMs(1), 1400);
    EXPECT_EQ(SpeedBar::IntervalMs(5), 3000);
    EXPECT_EQ(SpeedBar::IntervalMs(10), 5000);
}

} // namespace truefalsegame
