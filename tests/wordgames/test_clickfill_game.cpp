// Click + Fill's game steps on small texts: filling from the caret, passing over shown
// letters, red and green keys, buying, 50:50, Next letter and the three labels.
#include "WordGameModelSupport.h"
#include "wordgames/clickfill/ClickFill.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace clickfillgame {

using namespace qv;
using namespace qv::wordgames;
using Outcome = ClickFillGame::Step::Outcome;
using Source = ClickFillGame::Source;
using wordgametest::Digit;
using wordgametest::Letter;

namespace {

const KeyPlace& Accented(QChar c)
{
    for (const KeyPlace& k : wordgametest::WesternPad())
        if (k.key.group == KeyGroup::Special && k.caption == QString(c)) return k;
    throw std::runtime_error("no such key");
}

ClickFillGame Game(const QStringList& words)
{
    ClickFillGame g;
    g.start(PassageText([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()), LetterAlphabet(0)), 0);
    return g;
}

} // namespace

TEST(ClickFillGame, RightKeyShowsTheLetterAndWrongKeyTurnsRed)
{
    ClickFillGame g = Game({"cat"});
    ClickFillGame::Step s = g.press(Letter('c'), Source::Typed, 0);
    EXPECT_EQ(s.outcome, Outcome::Right);
    EXPECT_EQ(s.caret, 1);
    EXPECT_EQ(g.rightLetters(), 1);
    EXPECT_EQ(g.attemptCount(), 1);
    EXPECT_EQ(g.text().masked.left(1), QStringLiteral("c"));

    s = g.press(Letter('x'), Source::Typed, s.caret);
    EXPECT_EQ(s.outcome, Outcome::Wrong);
    EXPECT_EQ(s.caret, 1);   // before the hidden a
    EXPECT_EQ(g.keyState(Letter('x').key), KeyState::Wrong);
    EXPECT_EQ(g.attemptCount(), 2);

    // A red key does nothing at all.
    EXPECT_EQ(g.press(Letter('x'), Source::Typed, 1).outcome, Outcome::Ignored);
    EXPECT_EQ(g.attemptCount(), 2);

    // The next right key resets it.
    s = g.press(Letter('a'), Source::Pad, 1);
    EXPECT_EQ(s.outcome, Outcome::Right);
    EXPECT_EQ(g.keyState(Letter('x').key), KeyState::Normal);
}

TEST(ClickFillGame, CapitalsMatchTheSmallKey)
{
    ClickFillGame g = Game({"Ab1"});
    EXPECT_EQ(g.press(Letter('a'), Source::Pad, 0).outcome, Outcome::Right);
    EXPECT_EQ(g.press(Letter('b'), Source::Pad, 1).outcome, Outcome::Right);
    EXPECT_EQ(g.press(Digit(1), Source::Pad, 2).outcome, Outcome::Right);
    EXPECT_EQ(g.text().masked, QStringLiteral("Ab1"));
}

TEST(ClickFillGame, ShownMatchingLetterIsPassedOverWithoutCounting)
{
    ClickFillGame g = Game({"banana"});
    // Buy "a": b_a_a_a with every a shown.
    ASSERT_TRUE(g.takeFace(0));
    EXPECT_EQ(g.press(Letter('a'), Source::Pad, 0).outcome, Outcome::Bought);
    EXPECT_EQ(g.aidLetters(), 3);
    // At the start: b is hidden, the a key finds it first and is wrong... but a is green.
    ClickFillGame::Step s = g.press(Letter('a'), Source::Pad, 0);
    EXPECT_EQ(s.outcome, Outcome::Wrong);
    EXPECT_EQ(s.caret, 0);
    EXPECT_EQ(g.attemptCount(), 0);   // a green key counts no attempt
    EXPECT_EQ(g.keyState(Letter('a').key), KeyState::Bought);
    // After the b: the shown a lies between the caret and the hidden n.
    s = g.press(Letter('b'), Source::Pad, 0);
    EXPECT_EQ(s.caret, 1);
    s = g.press(Letter('a'), Source::Typed, 1);
    EXPECT_EQ(s.outcome, Outcome::PassedOver);
    EXPECT_EQ(s.caret, 2);
    EXPECT_EQ(g.attemptCount(), 1);
    // A key that does not match the shown a passes it and meets the n.
    s = g.press(Letter('n'), Source::Pad, 1);
    EXPECT_EQ(s.outcome, Outcome::Right);
    EXPECT_EQ(s.caret, 3);
}

TEST(ClickFillGame, AccentedKeyPassesOverAccentedLettersOnly)
{
    ClickFillGame g = Game({"éé"});
    ASSERT_TRUE(g.takeFace(1));
    // Buying é is a click; a typed key would have filled.
    EXPECT_EQ(g.press(Accented(u'é'), Source::Pad, 0).outcome, Outcome::Bought);
    EXPECT_EQ(g.text().masked, QStringLiteral("éé"));
    EXPECT_TRUE(g.finishedTest());
    ClickFillGame h = Game({"É", "e"});
    EXPECT_EQ(h.press(Accented(u'é'), Source::Pad, 0).outcome, Outcome::Right);   // its capital matches
    EXPECT_EQ(h.press(Accented(u'é'), Source::Pad, 0).outcome, Outcome::PassedOver);
}

TEST(ClickFillGame, NothingHiddenAfterTheCaretDoesNothing)
{
    ClickFillGame g = Game({"ab"});
    EXPECT_EQ(g.press(Letter('z'), Source::Pad, 2).outcome, Outcome::NoneHidden);
    EXPECT_EQ(g.attemptCount(), 0);
}

TEST(ClickFillGame, BuyingShowsEveryOccurrenceAndUsesTheFace)
{
    ClickFillGame g = Game({"Eve", "sees"});
    ASSERT_TRUE(g.takeFace(2));
    EXPECT_TRUE(g.buyMode());
    EXPECT_FALSE(g.takeFace(3));   // one face at a time
    EXPECT_FALSE(g.nextLetter(0));
    EXPECT_FALSE(g.fiftyFifty([](int) { return 0; }));
    // Typed keys still fill while a face is held.
    EXPECT_EQ(g.press(Letter('e'), Source::Typed, 0).outcome, Outcome::Right);
    EXPECT_TRUE(g.buyMode());
    EXPECT_EQ(g.press(Letter('e'), Source::Pad, 0).outcome, Outcome::Bought);
    EXPECT_FALSE(g.buyMode());
    EXPECT_EQ(g.aidLetters(), 3);   // the last e of Eve, both e of sees (the E was typed)
    EXPECT_EQ(g.text().masked, QString("E") + QChar(kMask) + "e  " + QChar(kMask) + "ee" + QChar(kMask));
    EXPECT_TRUE(g.faceUsed(2));
    EXPECT_FALSE(g.takeFace(2));
    // A green key clicked while buying again buys nothing and keeps the buy mode.
    ASSERT_TRUE(g.takeFace(0));
    EXPECT_EQ(g.press(Letter('e'), Source::Pad, 0).outcome, Outcome::Ignored);
    EXPECT_TRUE(g.buyMode());
    // A letter hidden nowhere still turns green and uses the face.
    EXPECT_EQ(g.press(Letter('q'), Source::Pad, 0).outcome, Outcome::Bought);
    EXPECT_EQ(g.keyState(Letter('q').key), KeyState::Bought);
}

struct FiftyCase {
    QString word;
    int shown;
};

class ClickFillFifty : public ::testing::TestWithParam<FiftyCase> {};

TEST_P(ClickFillFifty, ShowsHalfTheRestPlusOne)
{
    ClickFillGame g = Game({GetParam().word});
    int next = 0;
    const auto draw = [&next](int length) { return next++ % length; };
    EXPECT_EQ(g.fiftyFifty(draw), GetParam().shown);
    EXPECT_EQ(g.aidLetters(), GetParam().shown);
    EXPECT_TRUE(g.fiftyUsed());
    EXPECT_FALSE(g.fiftyFifty(draw));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickFillFifty,
                         ::testing::Values(FiftyCase{"a", 1}, FiftyCase{"ab", 2}, FiftyCase{"abc", 2},
                                           FiftyCase{"abcdefghij", 6}));

TEST(ClickFillGame, FiftyFiftyWithNothingHiddenDoesNothing)
{
    ClickFillGame g = Game({"..."});
    EXPECT_FALSE(g.fiftyFifty([](int) { return 0; }));
    EXPECT_FALSE(g.fiftyUsed());
}

TEST(ClickFillGame, NextLetterCostsFiveAttempts)
{
    ClickFillGame g = Game({"ab", "cd"});
    const auto caret = g.nextLetter(2);
    ASSERT_TRUE(caret);
    EXPECT_EQ(*caret, 5);   // the c after the two spaces
    EXPECT_EQ(g.attemptCount(), 5);
    EXPECT_EQ(g.aidLetters(), 1);
    EXPECT_EQ(g.attemptsText("Correct attempts"), QStringLiteral("Correct attempts: 0 / 5 (0%)"));
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
    EXPECT_EQ(g.progressText("Finished!"), QStringLiteral("0/3"));
    EXPECT_FALSE(g.nextLetter(6));
}

TEST(ClickFillGame, LabelsKeepTheirTextWhileNoAttemptIsCounted)
{
    ClickFillGame g = Game({"ab"});
    EXPECT_FALSE(g.scoreText());
    EXPECT_FALSE(g.attemptsText("Correct attempts"));
    EXPECT_EQ(g.progressText("Finished!"), QStringLiteral("0/2"));
}

struct LabelCase {
    int total, right, attempts, aid;
    QString progress, score, attempts_;
};

class ClickFillLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ClickFillLabels, FormulasInDoublePrecision)
{
    const LabelCase& c = GetParam();
    // A text of `total` letters played to the counts by the game's own steps.
    QStringList words;
    words << QString(c.total, u'b');
    ClickFillGame g = Game(words);
    int caret = 0;
    for (int i = 0; i < c.aid; ++i) caret = *g.nextLetter(caret);
    // Next letter costs five attempts each: wrong keys make up the rest.
    int wrongs = c.attempts - c.right - 5 * c.aid;
    ASSERT_GE(wrongs, 0);
    for (int i = 0; i < c.right; ++i) {
        while (wrongs > 0) {
            ASSERT_EQ(g.press(Letter('x'), Source::Pad, caret).outcome, ClickFillGame::Step::Outcome::Wrong);
            --wrongs;
            if (wrongs > 0) g.resetKeyColours();
        }
        caret = g.press(Letter('b'), Source::Pad, caret).caret;
    }
    ASSERT_EQ(g.attemptCount(), c.attempts);
    EXPECT_EQ(g.progressText("Finished!"), c.progress);
    EXPECT_EQ(g.scoreText(), c.score);
    EXPECT_EQ(g.attemptsText("Correct attempts"), c.attempts_);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickFillLabels,
    ::testing::Values(LabelCase{100, 29, 100, 0, "29/100", "28%", "Correct attempts: 29 / 100 (28%)"},
                      LabelCase{100, 40, 140, 20, "40/80", "22%", "Correct attempts: 40 / 140 (28%)"},
                      LabelCase{10, 3, 4, 0, "3/10", "75%", "Correct attempts: 3 / 4 (75%)"}));

TEST(ClickFillGame, MixedCountsGiveTheWrittenPercentages)
{
    // 100 letters, 20 of them bought, 40 found right in 50 attempts: 40/50 x (100 x 0.8) = 64.
    ClickFillGame g = Game({QString(20, u'c') + QString(80, u'b')});
    ASSERT_TRUE(g.takeFace(0));
    ASSERT_EQ(g.press(Letter('c'), Source::Pad, 0).outcome, Outcome::Bought);
    int caret = 0;
    for (int i = 0; i < 40; ++i) {
        if (i < 10) ASSERT_EQ(g.press(Letter(static_cast<char>('d' + i)), Source::Pad, caret).outcome, Outcome::Wrong);
        caret = g.press(Letter('b'), Source::Pad, caret).caret;
    }
    EXPECT_EQ(g.aidLetters(), 20);
    EXPECT_EQ(g.attemptCount(), 50);
    EXPECT_EQ(g.scoreText(), QStringLiteral("64%"));
    EXPECT_EQ(g.attemptsText("Correct attempts"), QStringLiteral("Correct attempts: 40 / 50 (80%)"));
    EXPECT_EQ(g.progressText("Finished!"), QStringLiteral("40/80"));
}

TEST(ClickFillGame, FinishedWhenEveryLetterIsFoundOrGiven)
{
    ClickFillGame g = Game({"ab"});
    int caret = g.press(Letter('a'), Source::Pad, 0).caret;
    EXPECT_FALSE(g.finishedTest());
    caret = *g.nextLetter(caret);
    EXPECT_TRUE(g.finishedTest());
    EXPECT_EQ(g.progressText("Finished!"), QStringLiteral("Finished!"));
    EXPECT_FALSE(g.takeFace(0));
    EXPECT_FALSE(g.fiftyFifty([](int) { return 0; }));
    EXPECT_EQ(g.press(Letter('a'), Source::Pad, 0).outcome, Outcome::PassedOver);
    EXPECT_EQ(g.press(Letter('z'), Source::Pad, 0).outcome, Outcome::NoneHidden);
}

} // namespace clickfillgame
