// Anagrams' game on small texts: which words are hidden, the clicked word, dealing the
// blocks, placing them in the word's own case, wrong blocks, re-selecting, solving and
// the two labels.
#include "wordgames/anagrams/Anagrams.h"
#include "wordgames/kit/WordGameText.h"
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace anagramsgame {

using namespace qv::wordgames;
using Click = AnagramsGame::Click;
using Block = AnagramsGame::Block;

namespace {

const QChar M(kMask);
const QString kFinished = QStringLiteral("Finished!");

AnagramsGame Passage(const QStringList& cells)
{
    AnagramsGame g;
    g.start(GameWords::FromPassage([&cells](int i) { return cells[i - 1]; }, static_cast<int>(cells.size()),
                                   LetterAlphabet(0)));
    return g;
}

AnagramsGame Dialogue(const std::vector<QString>& turns)
{
    AnagramsGame g;
    g.start(GameWords::FromDialogue(turns, LetterAlphabet(0)));
    return g;
}

// Draws that deal n letters in their order: letter i on block i.
std::function<double()> InOrder(int n)
{
    auto k = std::make_shared<int>(0);
    return [n, k] { return ((*k)++ % n + 0.5) / n; };
}

// A source that counts up: 0, 0.01, 0.02 ...
std::function<double()> Rising()
{
    auto n = std::make_shared<int>(0);
    return [n] { return ((*n)++ % 100) / 100.0; };
}

// The block that holds a letter (in play), or -1.
int BlockOf(const AnagramsGame& g, QChar c)
{
    for (int i = 0; i < static_cast<int>(g.blocks().size()); ++i)
        if (g.blockInPlay(i) && g.blocks()[static_cast<size_t>(i)] == c) return i;
    return -1;
}

// Places the word's letters in order; the clicks made.
void Solve(AnagramsGame& g)
{
    const QString word = g.words().word(g.selectedWord());
    const QString strip = g.strip();
    for (qsizetype p = 0; p < strip.size(); ++p)
        if (strip[p] == M) ASSERT_NE(g.clickBlock(BlockOf(g, word[p])), Block::Ignored);
}

} // namespace

TEST(AnagramsGame, ShortWordsStayShownAndPunctuationToo)
{
    AnagramsGame g = Passage({"A", "house,", "is", "1999", "old."});
    EXPECT_EQ(g.freeWordCount(), 2);
    EXPECT_EQ(g.wordsToSolve(), 3);
    EXPECT_EQ(g.shownText(), "A  " + QString(5, M) + ",  is  " + QString(4, M) + "  " + QString(3, M) + ".");
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/3"));
}

struct ClickCase {
    int caret;
    Click outcome;
    int selected;
};

TEST(AnagramsGame, ClickedWordInAPassage)
{
    // "house,  is  \r\n1999": house, owns 1..8, is 9..12, the break 13..14, 1999 15..
    const ClickCase cases[] = {
        {0, Click::Nothing, -1}, {1, Click::Dealt, 0}, {8, Click::Dealt, 0}, {9, Click::Free, -1},
        {14, Click::Nothing, -1}, {15, Click::Dealt, 2}, {20, Click::Dealt, 2},
    };
    for (const ClickCase& c : cases) {
        AnagramsGame g = Passage({"house,", "is|vbCrLf|", "1999"});
        EXPECT_EQ(g.clickText(c.caret, Rising()), c.outcome) << c.caret;
        EXPECT_EQ(g.selectedWord(), c.selected) << c.caret;
    }
}

TEST(AnagramsGame, ACaretOnNoWordDealsTheSelectedWordAgain)
{
    AnagramsGame g = Dialogue({"Good day", "Fine"});
    // "- Good  day\r\n- Fine": Good owns 3..8, day 9..13, Fine 16..
    EXPECT_EQ(g.clickText(2, Rising()), Click::Nothing);
    EXPECT_EQ(g.clickText(16, Rising()), Click::Dealt);
    EXPECT_EQ(g.selectedWord(), 2);
    // The caret at the start of the second line belongs to "day" (its break).
    EXPECT_EQ(g.clickText(13, Rising()), Click::Dealt);
    EXPECT_EQ(g.selectedWord(), 1);
    // Just after "- ": no word, the selected one is dealt again.
    EXPECT_EQ(g.clickText(15, Rising()), Click::Dealt);
    EXPECT_EQ(g.selectedWord(), 1);
    EXPECT_EQ(g.blocks().size(), 3u);
}

TEST(AnagramsGame, DealingPutsEveryHiddenLetterOnOneBlock)
{
    AnagramsGame g = Passage({"letter!"});
    ASSERT_EQ(g.clickText(1, Rising()), Click::Dealt);
    EXPECT_EQ(g.strip(), QString(6, M) + "!");
    QString dealt;
    for (QChar c : g.blocks()) dealt += c;
    QString sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, QStringLiteral("eelrtt"));
    AnagramsGame h = Passage({"abc"});
    h.clickText(1, InOrder(3));
    EXPECT_EQ(QString(h.blocks().data(), 3), QStringLiteral("abc"));
}

TEST(AnagramsGame, BlocksFillTheStripWithTheWordsOwnCase)
{
    AnagramsGame g = Passage({"Anna"});
    g.clickText(1, InOrder(4));   // blocks A n n a
    // The small a first: it stands for the capital the word begins with.
    EXPECT_EQ(g.clickBlock(3), Block::Placed);
    EXPECT_EQ(g.strip(), QStringLiteral("A") + M + M + M);
    EXPECT_EQ(g.clickBlock(3), Block::Ignored);   // gone
    EXPECT_EQ(g.clickBlock(2), Block::Placed);
    EXPECT_EQ(g.clickBlock(1), Block::Placed);
    EXPECT_EQ(g.clickBlock(0), Block::Solved);
    EXPECT_EQ(g.shownText(), QStringLiteral("Anna"));
    EXPECT_EQ(g.strip(), QString());
    EXPECT_EQ(g.progressText(kFinished), kFinished);
    EXPECT_EQ(g.scoreText(), QStringLiteral("100%"));
    // The solved word stays selected; a click on it now selects nothing.
    EXPECT_EQ(g.selectedWord(), 0);
    EXPECT_EQ(g.clickText(2, Rising()), Click::Free);
    EXPECT_EQ(g.selectedWord(), -1);
}

TEST(AnagramsGame, AWrongBlockOnlyCountsAClick)
{
    AnagramsGame g = Passage({"cat"});
    g.clickText(1, InOrder(3));   // c a t
    EXPECT_EQ(g.clickBlock(2), Block::Wrong);
    EXPECT_TRUE(g.blockInPlay(2));
    EXPECT_EQ(g.strip(), QString(3, M));
    EXPECT_EQ(g.blockClicks(), 1);
}

TEST(AnagramsGame, SelectingAgainLosesPlacedLettersButKeepsTheirClicks)
{
    AnagramsGame g = Passage({"letter", "bring"});
    g.clickText(1, InOrder(6));   // l e t t e r
    g.clickBlock(0);
    g.clickBlock(1);
    EXPECT_EQ(g.strip(), QStringLiteral("le") + QString(4, M));
    g.clickText(9, Rising());
    EXPECT_EQ(g.selectedWord(), 1);
    g.clickText(1, Rising());
    EXPECT_EQ(g.strip(), QString(6, M));
    EXPECT_EQ(g.blockClicks(), 2);
    // Seven letters placed in nine clicks: 77%.
    AnagramsGame h = Passage({"letters"});
    h.clickText(1, InOrder(7));
    h.clickBlock(6);
    h.clickBlock(5);
    Solve(h);
    EXPECT_EQ(h.blockClicks(), 9);
    EXPECT_EQ(h.scoreText(), QStringLiteral("77%"));
}

TEST(AnagramsGame, AllWordsShortShowsNoneToSolveAndNeverFinishes)
{
    AnagramsGame g = Passage({"I", "am", "ok"});
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("0/0"));
    EXPECT_EQ(g.clickText(1, Rising()), Click::Free);
    EXPECT_TRUE(g.blocks().empty());
    EXPECT_FALSE(g.finished());
}

TEST(AnagramsGame, PlayedToTheEndOverADialogue)
{
    AnagramsGame g = Dialogue({"Hello there", "Hi", "   "});
    EXPECT_EQ(g.wordsToSolve(), 2);
    g.clickText(3, Rising());
    Solve(g);
    EXPECT_EQ(g.progressText(kFinished), QStringLiteral("1/2"));
    g.clickText(10, Rising());
    EXPECT_EQ(g.selectedWord(), 1);
    Solve(g);
    EXPECT_EQ(g.progressText(kFinished), kFinished);
    EXPECT_EQ(g.shownText(), QStringLiteral("- Hello  there\r\n- Hi\r\n- "));
    EXPECT_EQ(g.lettersPlaced(), 10);
}

} // namespace anagramsgame
