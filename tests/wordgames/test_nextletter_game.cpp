// Next Letter's game: letters strictly in order, red keys, the aid and the score.
#include "wordgames/nextletter/NextLetter.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace nextlettergame {

using namespace qv::wordgames;
using Outcome = NextLetterGame::Outcome;

namespace {

// Builds a started game over the given words. The word callback is numbered from 1, hence the i -
// 1, and vowelsOnly goes in twice, so the letters hidden and the keys the game accepts come from
// the same choice.
NextLetterGame Game(const QStringList& words, bool vowelsOnly)
{
    NextLetterGame g;
    g.start(PassageText([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()),
                        NextLetterHidden(vowelsOnly)),
            vowelsOnly);
    return g;
}
// Keys are numbered 0 for A to 25 for Z. Pass capitals: a lower-case 'a' would give 32.
int Key(char c) { return c - 'A'; }

} // namespace

TEST(NextLetterGame, RevealsStrictlyInOrderEitherCase)
{
    NextLetterGame g = Game({"aB"}, false);
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
    EXPECT_EQ(g.press(Key('B')).outcome, Outcome::Wrong);   // the a comes first
    EXPECT_TRUE(g.keyRed(Key('B')));
    EXPECT_TRUE(g.aidOffered());
    const NextLetterGame::Press p = g.press(Key('A'));
    EXPECT_EQ(p.outcome, Outcome::Right);
    EXPECT_EQ(p.caret, 1);
    EXPECT_EQ(g.caretPosition(), 1);
    EXPECT_FALSE(g.keyRed(Key('B')));
    EXPECT_FALSE(g.aidOffered());
    EXPECT_EQ(g.text().masked.left(1), QStringLiteral("a"));
    // One right press out of two. The wrong B still counts after its red has been cleared.
    EXPECT_EQ(g.scoreText(), QStringLiteral("50%"));
}

TEST(NextLetterGame, RedKeyCountsOnce)
{
    NextLetterGame g = Game({"ab"}, false);
    g.press(Key('X'));
    // X is already red, so the second press is ignored instead of wrong and the count stays at 1.
    EXPECT_EQ(g.press(Key('X')).outcome, Outcome::Ignored);
    EXPECT_EQ(g.presses(), 1);
}

// The expected score is rightFirst over rightFirst + 1 wrong press + 5 for the aid: 0 of 6 gives
// 0%, 2 of 8 gives 25%.
struct AidCase {
    int rightFirst;
    QString score;
};

class NextLetterAid : public ::testing::TestWithParam<AidCase> {};

TEST_P(NextLetterAid, AidAddsFivePresses)
{
    NextLetterGame g = Game({"abcdef"}, false);
    EXPECT_FALSE(g.aid());   // not offered before a wrong press
    // The passage is the alphabet from a, so key number i is also the next letter due.
    for (int i = 0; i < GetParam().rightFirst; ++i) g.press(i);
    g.press(Key('Z'));
    const auto caret = g.aid();
    ASSERT_TRUE(caret);
    EXPECT_EQ(*caret, GetParam().rightFirst + 1);
    EXPECT_FALSE(g.aidOffered());
    EXPECT_FALSE(g.keyRed(Key('Z')));
    EXPECT_EQ(g.scoreText(), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLetterAid, ::testing::Values(AidCase{0, "0%"}, AidCase{2, "25%"}));

TEST(NextLetterGame, SecondGameHasSevenKeysAndNoAid)
{
    NextLetterGame g = Game({"bYe"}, true);
    EXPECT_FALSE(g.hasKey(Key('B')));
    EXPECT_EQ(g.press(Key('B')).outcome, Outcome::Ignored);
    EXPECT_EQ(g.presses(), 0);
    for (char c : {'A', 'E', 'I', 'O', 'U', 'W', 'Y'}) EXPECT_TRUE(g.hasKey(Key(c)));
    EXPECT_EQ(g.press(Key('A')).outcome, Outcome::Wrong);
    EXPECT_FALSE(g.aidOffered());
    EXPECT_FALSE(g.aid());
    EXPECT_EQ(g.press(Key('Y')).outcome, Outcome::Right);   // the capital Y
    // The b is shown from the start but still takes a place, so the caret after Y is 2.
    EXPECT_EQ(g.caretPosition(), 2);
}

TEST(NextLetterGame, CompletePassageIgnoresEveryPress)
{
    // Neither word holds a letter to hide, so the game is complete at once, and with no presses
    // the score reads 0%.
    NextLetterGame g = Game({"é1", "ß"}, false);
    EXPECT_TRUE(g.complete());
    EXPECT_EQ(g.press(Key('A')).outcome, Outcome::Ignored);
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
    NextLetterGame h = Game({"a"}, false);
    h.press(Key('A'));
    EXPECT_TRUE(h.complete());
    EXPECT_EQ(h.press(Key('A')).outcome, Outcome::Ignored);
    EXPECT_EQ(h.scoreText(), QStringLiteral("100%"));
}

} // namespace nextlettergame
