// Word Guess's game on small texts: guesses (case, inner punctuation, words run
// together, repeats, guesses without letters), buying, 50:50, peeks, the aid-word
// recount, the three labels and what each state accepts.
#include "WordGameModelSupport.h"
#include "wordgames/kit/WordGameText.h"
#include "wordgames/wordguess/WordGuess.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace wordguessgame {

using namespace qv::wordgames;
using Outcome = WordGuessGame::Guess::Outcome;
using State = WordGuessGame::State;
using wordgametest::Digit;
using wordgametest::Letter;

namespace {

// The character that stands in for a hidden letter, so QString(3, M) is a three-letter word still
// to be found.
const QChar M(kMask);

// Starts a game on a list of words. The reader is asked for word numbers from 1, hence i - 1. The
// charset is used twice, to choose which characters are hidden and to tell the game how to compare
// letters, so both must get the same value.
WordGuessGame Game(const QStringList& words, int charset = 0)
{
    WordGuessGame g;
    g.start(GameWords::FromPassage([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()),
                                   LetterAlphabet(charset)),
            charset);
    return g;
}

// A random source that gives the listed numbers in turn.
std::function<double()> Draws(std::vector<double> values)
{
    // The position lives behind a shared pointer because copies of a std::function would otherwise
    // each start again from the first number. It also lets the non-mutable lambda advance it. The
    // list wraps round at its end, so it must hold at least one value.
    auto at = std::make_shared<size_t>(0);
    return [values = std::move(values), at] { return values[(*at)++ % values.size()]; };
}

const QString kCorrect = QStringLiteral("Correct words");
const QString kAttempts = QStringLiteral("Attempts");
const QString kFinished = QStringLiteral("Finished!");

} // namespace

struct GuessCase {
    const char* typed;
    Outcome outcome;
    // Also the expected found count, since each row is played on a new game.
    int newlyFound;
};

TEST(WordGuessGame, GuessesAsATable)
{
    // "The", "the" and "THE." are the three matches of one guess, while "thecat" must match only
    // the guess typed as two words.
    const QStringList text = {"The", "cat", "don't", "co-operate", "the", "THE.", "1999", "-", "thecat"};
    const GuessCase cases[] = {
        {"the", Outcome::Counted, 3},        // case ignored, punctuation ignored
        {"  THE  ", Outcome::Counted, 3},    // trimmed
        {"dont", Outcome::Counted, 1},       // letters only
        {"don't", Outcome::Counted, 1},
        {"co operate", Outcome::Counted, 1}, // the inner space dropped
        {"the cat", Outcome::Counted, 1},    // words typed together match only the run-together word
        {"1999", Outcome::Counted, 1},       // digits are letters
        {"dog", Outcome::Counted, 0},        // an attempt without a find
        {"?!", Outcome::Cleared, 0},         // no letters: cleared, no attempt
        {"-", Outcome::Cleared, 0},
        {"   ", Outcome::Ignored, 0},        // spaces only: nothing
        {"", Outcome::Ignored, 0},
    };
    for (const GuessCase& c : cases) {
        // A new game for every row: on a shared one the second "the" would find nothing new and
        // the attempts would add up.
        WordGuessGame g = Game(text);
        const WordGuessGame::Guess r = g.guess(QString::fromUtf8(c.typed));
        EXPECT_EQ(r.outcome, c.outcome) << c.typed;
        EXPECT_EQ(r.newlyFound, c.newlyFound) << c.typed;
        // Cleared and Ignored differ in outcome, but neither costs an attempt.
        EXPECT_EQ(g.attemptCount(), c.outcome == Outcome::Counted ? 1 : 0) << c.typed;
        EXPECT_EQ(g.foundCount(), c.newlyFound) << c.typed;
    }
}

TEST(WordGuessGame, AGuessUncoversEveryMatchAndTheCaretFollowsTheLastOne)
{
    WordGuessGame g = Game({"The", "cat", "saw", "the", "dog."});
    // Repeated words count one by one, so "The" and "the" are two of the five.
    EXPECT_EQ(g.wordsToFind(), 5);
    const WordGuessGame::Guess r = g.guess(QStringLiteral("THE"));
    EXPECT_EQ(r.newlyFound, 2);
    // Word indexes in a result count from 0, so the second "the" is word 3.
    EXPECT_EQ(r.lastFound, 3);
    EXPECT_EQ(g.shownText(), "The  " + QString(3, M) + "  " + QString(3, M) + "  the  " + QString(3, M) + ".");
    // Three earlier words of three letters, each with its two spaces, take 15 places; the three
    // letters of "the" bring the caret to 18, just behind the word.
    EXPECT_EQ(g.caretAfter(r), 5 + 5 + 5 + 3);
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("2/5"));
    // The percentage is finds over attempts, not over words: two finds in one attempt make 200%.
    EXPECT_EQ(g.wordsText(kCorrect, kAttempts), QStringLiteral("Correct words: 2  /  Attempts: 1   (200%)"));
    EXPECT_EQ(g.scoreText(), QStringLiteral("200%"));
    // A repeat finds nothing new: an attempt, no point, the caret at the end.
    const WordGuessGame::Guess again = g.guess(QStringLiteral("the"));
    EXPECT_EQ(again.newlyFound, 0);
    EXPECT_EQ(g.caretAfter(again), static_cast<int>(g.shownText().size()));
    EXPECT_EQ(g.wordsText(kCorrect, kAttempts), QStringLiteral("Correct words: 2  /  Attempts: 2   (100%)"));
}

TEST(WordGuessGame, TwelveWordsOfOneAttemptScoreTwelveHundredPercent)
{
    QStringList text;
    // Capital and small forms alternate, twelve in all. The "x1" words stay hidden, so the game is
    // still in play when the label is read.
    for (int i = 0; i < 12; ++i) text << (i % 2 ? "the" : "The") << "x1";
    WordGuessGame g = Game(text);
    g.guess(QStringLiteral("the"));
    EXPECT_EQ(g.wordsText(kCorrect, kAttempts), QStringLiteral("Correct words: 12  /  Attempts: 1   (1200%)"));
}

TEST(WordGuessGame, PercentagesAreWholePartsOfTheWrittenOrder)
{
    QStringList text = {"yes"};
    WordGuessGame g = Game(text);
    // Misses first, because the single word would end the game as soon as it was found. One find
    // in 100 attempts then gives exactly 1%.
    for (int i = 0; i < 99; ++i) g.guess(QStringLiteral("no"));
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
    g.guess(QStringLiteral("yes"));
    EXPECT_EQ(g.wordsText(kCorrect, kAttempts), QStringLiteral("Correct words: 1  /  Attempts: 100   (1%)"));
    EXPECT_EQ(g.progressText(kFinished), kFinished);
}

TEST(WordGuessGame, CentralEuropeanSmallLettersMatchTheirCapitals)
{
    // One word is typed in small letters against a capital and the other in capitals against small
    // letters, so matching is checked in both directions.
    WordGuessGame g = Game({QStringLiteral("Łódź"), QStringLiteral("żółw")}, 238);
    EXPECT_EQ(g.guess(QStringLiteral("łódź")).newlyFound, 1);
    EXPECT_EQ(g.guess(QStringLiteral("ŻÓŁW")).newlyFound, 1);
    EXPECT_TRUE(WordGuessGame::LettersMatch(QStringLiteral("ťa"), QStringLiteral("Ťa"), 238));
    EXPECT_EQ(WordGuessGame::Capital(u'ľ'), QChar(u'Ľ'));
}

TEST(WordGuessGame, ABoughtLetterThatCompletesAWordDropsItFromTheCount)
{
    WordGuessGame g = Game({"aa", "ab", "cab"});
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/3"));
    ASSERT_TRUE(g.takeBuyToken(0));
    EXPECT_EQ(g.state(), State::Buying);
    EXPECT_TRUE(g.buy(Letter('a')));
    EXPECT_EQ(g.keyState(Letter('a').key), KeyState::Bought);
    // The letter a stands twice in "aa" and once each in "ab" and "cab", which makes four. Only
    // "aa" is complete, so one word leaves the count and 0/3 becomes 0/2.
    EXPECT_EQ(g.aidLetters(), 4);
    EXPECT_EQ(g.aidWords(), 1);
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/2"));
    // Guessing the word the aid uncovered scores nothing.
    EXPECT_EQ(g.guess(QStringLiteral("aa")).newlyFound, 0);
    EXPECT_EQ(g.foundCount(), 0);
    // A green key in buy mode does nothing and buy mode stays on.
    ASSERT_TRUE(g.takeBuyToken(1));
    EXPECT_FALSE(g.buy(Letter('a')));
    EXPECT_EQ(g.state(), State::Buying);
    // A letter not in the text still spends the token and turns green.
    EXPECT_TRUE(g.buy(Letter('z')));
    EXPECT_EQ(g.keyState(Letter('z').key), KeyState::Bought);
    EXPECT_TRUE(g.buyTokenSpent(1));
    EXPECT_FALSE(g.takeBuyToken(1));
    // Buying b leaves every word visible: the game is finished at once.
    ASSERT_TRUE(g.takeBuyToken(2));
    EXPECT_TRUE(g.buy(Letter('b')));
    // b completed "ab", but "cab" still hides its c, so the game goes on and accepts a fourth
    // token. Buying c uncovers the last word.
    ASSERT_TRUE(g.takeBuyToken(3));
    EXPECT_TRUE(g.buy(Letter('c')));
    EXPECT_EQ(g.progressText(kFinished), kFinished);
    EXPECT_EQ(g.state(), State::Finished);
}

TEST(WordGuessGame, DigitAndCapitalLettersAreBought)
{
    WordGuessGame g = Game({"Anna", "7up"});
    g.takeBuyToken(0);
    g.buy(Letter('a'));
    // One purchase uncovers both the capital and the small form of the letter.
    EXPECT_EQ(g.shownText(), QStringLiteral("A") + M + M + "a  " + M + M + M);
    g.takeBuyToken(1);
    g.buy(Digit(7));
    EXPECT_EQ(g.shownText().right(3), QStringLiteral("7") + M + M);
}

struct FiftyCase {
    QStringList text;
    // No value means the help is refused and can still be used later.
    std::optional<int> shown;
};

TEST(WordGuessGame, FiftyFiftyShowsHalfPlusOne)
{
    const FiftyCase cases[] = {
        {{"a"}, std::nullopt},       // one hidden: stays unspent
        {{"ab"}, 2},                 // two: both
        {{"abcdefghi"}, 5},          // nine: five
        {{"-"}, std::nullopt},       // none
    };
    for (const FiftyCase& c : cases) {
        WordGuessGame g = Game(c.text);
        // The numbers are used in pairs, first for the word and then for the place in it. Each
        // text here has one word, so the places vary while the word draw stays 0.
        const auto shown = g.fiftyFifty(Draws({0.0, 0.0, 0.0, 0.15, 0.0, 0.3, 0.0, 0.45, 0.0, 0.6, 0.0, 0.75, 0.0, 0.9}));
        EXPECT_EQ(shown, c.shown) << c.text.join(' ').toStdString();
        EXPECT_EQ(g.fiftySpent(), c.shown.has_value());
        EXPECT_EQ(g.aidLetters(), c.shown.value_or(0));
    }
}

TEST(WordGuessGame, FiftyFiftyRecountsTheAidWords)
{
    WordGuessGame g = Game({"ab", "cdef"});
    // Draws: word 0 places 0 and 1 (the word is complete), then word 1 places 0 and 1.
    EXPECT_EQ(g.fiftyFifty(Draws({0.0, 0.0, 0.0, 0.5, 0.9, 0.0, 0.9, 0.3})), 4);
    // Six hidden letters give 6 / 2 + 1 = 4 shown. Two complete "ab", which leaves the count;
    // "cdef" still hides two and remains to be found.
    EXPECT_EQ(g.aidWords(), 1);
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/1"));
    EXPECT_FALSE(g.fiftyFifty(Draws({0.0})).has_value());   // spent
}

TEST(WordGuessGame, APeekCountsDownAndCostsFiveAttempts)
{
    WordGuessGame g = Game({"one", "two"});
    ASSERT_TRUE(g.startPeek(1));
    EXPECT_EQ(g.state(), State::Peeking);
    EXPECT_EQ(g.peekSeconds(), 15);
    // A paused tick must leave the seconds as they are.
    EXPECT_EQ(g.peekTick(true), WordGuessGame::Tick::Paused);
    EXPECT_EQ(g.peekSeconds(), 15);
    // Fourteen ticks count down from 15 to 1, and the fifteenth ends the peek instead of showing
    // 0.
    for (int i = 14; i >= 1; --i) {
        EXPECT_EQ(g.peekTick(false), WordGuessGame::Tick::Counted);
        EXPECT_EQ(g.peekSeconds(), i);
    }
    EXPECT_EQ(g.peekTick(false), WordGuessGame::Tick::Ended);
    EXPECT_EQ(g.attemptCount(), 5);
    EXPECT_EQ(g.state(), State::Playing);
    EXPECT_EQ(g.wordsText(kCorrect, kAttempts), QStringLiteral("Correct words: 0  /  Attempts: 5   (0%)"));
    EXPECT_TRUE(g.peekTokenSpent(1));
    EXPECT_FALSE(g.startPeek(1));
}

TEST(WordGuessGame, WhatEachStateAccepts)
{
    // Peeking: guesses, tokens, 50:50 and other peeks are refused.
    WordGuessGame g = Game({"abc", "abd"});
    ASSERT_TRUE(g.startPeek(0));
    EXPECT_EQ(g.guess(QStringLiteral("abc")).outcome, Outcome::Ignored);
    // The same token is taken successfully after the peek, so a refusal must not spend it.
    EXPECT_FALSE(g.takeBuyToken(0));
    EXPECT_FALSE(g.fiftyFifty(Draws({0.0})).has_value());
    EXPECT_FALSE(g.startPeek(1));
    // All fifteen ticks are needed to return to Playing; with one fewer the next token would be
    // refused.
    for (int i = 0; i < 15; ++i) g.peekTick(false);

    // Buying: the same.
    ASSERT_TRUE(g.takeBuyToken(0));
    EXPECT_EQ(g.guess(QStringLiteral("abc")).outcome, Outcome::Ignored);
    EXPECT_FALSE(g.takeBuyToken(1));
    EXPECT_FALSE(g.fiftyFifty(Draws({0.0})).has_value());
    EXPECT_FALSE(g.startPeek(1));
    // c completes neither word, so both can still be guessed to finish the game.
    EXPECT_TRUE(g.buy(Letter('c')));

    // Finished: everything is refused.
    g.guess(QStringLiteral("abc"));
    g.guess(QStringLiteral("abd"));
    EXPECT_EQ(g.state(), State::Finished);
    EXPECT_EQ(g.guess(QStringLiteral("abd")).outcome, Outcome::Ignored);
    // Token 2 and peek 2 were not used before, so these refusals come from the finished state and
    // not from a spent token.
    EXPECT_FALSE(g.takeBuyToken(2));
    EXPECT_FALSE(g.startPeek(2));
    EXPECT_FALSE(g.fiftyFifty(Draws({0.0})).has_value());
}

TEST(WordGuessGame, ScoreCountsTheLettersGiven)
{
    WordGuessGame g = Game({"abcd", "efgh"});
    g.takeBuyToken(0);
    // a is one of the eight letters and leaves three of "abcd" hidden, so the word can still be
    // guessed for a point.
    g.buy(Letter('a'));
    g.guess(QStringLiteral("abcd"));
    // 1/1 x (100 x (1 - 1/8)) = 87.5
    EXPECT_EQ(g.scoreText(), QStringLiteral("87%"));
}

TEST(WordGuessGame, ATextWithoutLettersScoresZero)
{
    WordGuessGame g = Game({"-", "?"});
    EXPECT_EQ(g.wordsToFind(), 0);
    // With nothing to find the game does not start out finished; the first counted guess brings
    // the finished label.
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/0"));
    EXPECT_EQ(g.guess(QStringLiteral("x")).outcome, Outcome::Counted);
    EXPECT_EQ(g.progressText(kFinished), kFinished);
    // No letters and no finds must still give a plain 0%, although the score involves a share of
    // the letters.
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
}

TEST(WordGuessGame, NoWordsAtAll)
{
    WordGuessGame g = Game({});
    EXPECT_EQ(g.shownText(), QString());
    // Nothing is hidden, so 50:50 is refused, as it is for a text of marks alone.
    EXPECT_FALSE(g.fiftyFifty(Draws({0.0})).has_value());
    EXPECT_EQ(g.guess(QStringLiteral("a")).outcome, Outcome::Counted);
    EXPECT_EQ(g.progressText(kFinished), kFinished);
}

} // namespace wordguessgame
