// Next Word's game: the joining of words without text, the refusal below ten
// different words, the ten candidates, clicks, the rebuilt text, counter and score.
#include "core/runtime/Random.h"
#include "wordgames/kit/WordGameText.h"
#include "wordgames/nextword/NextWord.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace nextwordgame {

using namespace qv::wordgames;
using Outcome = NextWordGame::Outcome;

namespace {

std::vector<PassageWord> Words(const QStringList& cells)
{
    std::vector<PassageWord> w;
    for (const QString& c : cells) w.push_back({c, QString(c).remove(QStringLiteral("|vbCrLf|"))});
    return w;
}

QStringList Raw(const std::vector<PassageWord>& words)
{
    QStringList l;
    for (const PassageWord& w : words) l << w.raw;
    return l;
}

std::vector<PassageWord> Joined(const QStringList& cells) { return JoinWordsWithoutText(Words(cells), LetterAlphabet(0)); }

// Clicks the right candidate; returns its index.
int RightIndex(const NextWordGame& g, const QString& word)
{
    for (int i = 0; i < NextWordGame::kCandidates; ++i)
        if (g.candidate(i) == word) return i;
    return -1;
}

} // namespace

TEST(NextWordJoining, WordsWithoutTextGoToANeighbourOrAreDropped)
{
    struct Case {
        QStringList in, out;
    } cases[] = {
        // a dash inside a line goes with the word before it
        {{"Hello", "-", "world"}, {"Hello -", "world"}},
        // a dash at the very start goes with the first word
        {{"-", "Hi", "there"}, {"- Hi", "there"}},
        // punctuation after a line end goes to the first word of the next line
        {{"end.|vbCrLf|", "...", "Next"}, {"end.|vbCrLf|", "... Next"}},
        // a line of punctuation only disappears
        {{"end.|vbCrLf|", "--|vbCrLf|", "Next"}, {"end.|vbCrLf|", "Next"}},
        // punctuation standing last after a line end disappears
        {{"end.|vbCrLf|", "!"}, {"end.|vbCrLf|"}},
        // ... but after a word on the same line it joins it
        {{"end", "!"}, {"end !"}},
        // a cell of the mark alone is not longer than 8 characters: it joins backward
        {{"end", "|vbCrLf|", "Next"}, {"end |vbCrLf|", "Next"}},
        // a first word that ends a line is dropped
        {{"--|vbCrLf|", "Next"}, {"Next"}},
        // a lone word without text is dropped; two dashes in a row chain forward
        {{"-"}, {}},
        {{"-", "-", "a"}, {"- - a"}},
        // digits are text
        {{"1999", "-", "2000"}, {"1999 -", "2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.join(u'/').toStdString());
        EXPECT_EQ(Raw(Joined(c.in)), c.out);
    }
    const auto w = Joined({"Hello", "-", "world"});
    EXPECT_EQ(w[0].clean, QStringLiteral("Hello -"));
    EXPECT_TRUE(EndsLine(QStringLiteral("a|vbCrLf|")));
    EXPECT_FALSE(EndsLine(QStringLiteral("|vbCrLf|")));
    EXPECT_FALSE(EndsLine(QStringLiteral("a|vbCrLf|b")));
}

TEST(NextWordGame, RefusesFewerThanTenDifferentWords)
{
    QStringList nine;
    for (int i = 0; i < 40; ++i) nine << QStringLiteral("w%1").arg(i % 9);
    NextWordGame g;
    EXPECT_FALSE(g.start(Words(nine)));
    // Capitals count: "w0" and "W0" differ.
    nine << QStringLiteral("W0");
    EXPECT_TRUE(g.start(Words(nine)));
    EXPECT_FALSE(g.start(Joined({"-", "...", "!"})));
    EXPECT_EQ(DifferentWords(Joined({"a", "-", "a"})), 2);   // "a -" and "a"
}

TEST(NextWordGame, TenDifferentCandidatesHoldingTheNextWord)
{
    QStringList cells;
    for (int i = 0; i < 30; ++i) cells << QStringLiteral("w%1").arg(i % 12);
    qv::SetRandomSeed(11);
    NextWordGame g;
    ASSERT_TRUE(g.start(Words(cells)));
    for (int round = 0; round < 30; ++round) {
        std::set<QString> seen;
        for (int i = 0; i < NextWordGame::kCandidates; ++i) {
            EXPECT_FALSE(g.candidate(i).isEmpty());
            seen.insert(g.candidate(i));
            EXPECT_TRUE(g.candidateShown(i));
        }
        EXPECT_EQ(seen.size(), 10u);
        const int right = RightIndex(g, cells[round]);
        ASSERT_GE(right, 0);
        EXPECT_EQ(g.click(right), Outcome::Right);
    }
    EXPECT_TRUE(g.complete());
}

TEST(NextWordGame, ClicksRebuildTheTextAndScore)
{
    const QStringList cells = {"One", "two|vbCrLf|", "three|vbCrLf||vbCrLf|", "four", "five", "six", "seven", "eight", "nine", "ten"};
    qv::SetRandomSeed(3);
    NextWordGame g;
    ASSERT_TRUE(g.start(Words(cells)));
    EXPECT_EQ(g.counterText(QStringLiteral("out of"), QStringLiteral("Finished!")), QStringLiteral("0 out of 10"));
    EXPECT_EQ(g.scoreText(), QStringLiteral("0%"));
    int wrongs = 0;
    for (int w = 0; w < 10; ++w) {
        const int right = RightIndex(g, QString(cells[w]).remove(QStringLiteral("|vbCrLf|")));
        if (wrongs < 2) {
            const int wrong = (right + 1) % 10;
            EXPECT_EQ(g.click(wrong), Outcome::Wrong);
            EXPECT_FALSE(g.candidateShown(wrong));
            EXPECT_EQ(g.click(wrong), Outcome::Ignored) << "a hidden candidate cannot be clicked";
            ++wrongs;
        }
        EXPECT_EQ(g.click(right), Outcome::Right);
        if (w == 2) {
            EXPECT_EQ(g.rebuilt(), QStringLiteral("One two \r\nthree \r\n\r\n"));
            EXPECT_EQ(g.counterText(QStringLiteral("out of"), QStringLiteral("Finished!")), QStringLiteral("3 out of 10"));
            EXPECT_DOUBLE_EQ(g.progress(), 0.3);
        }
    }
    EXPECT_TRUE(g.complete());
    EXPECT_EQ(g.scoreText(), QStringLiteral("83%"));   // 10 right of 12
    EXPECT_EQ(g.counterText(QStringLiteral("out of"), QStringLiteral("Finished!")), QStringLiteral("Finished!"));
    EXPECT_DOUBLE_EQ(g.progress(), 1.0);
    EXPECT_EQ(g.click(0), Outcome::Ignored) << "after the last word clicks do nothing";
    EXPECT_EQ(g.clicks(), 12);
}

} // namespace nextwordgame
