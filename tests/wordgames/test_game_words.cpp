// The word games' word table: the words and their masked copies from a passage or a
// dialogue, the text put together again in each layout, where a word ends, and which
// word a caret stands in.
#include "WordGameModelSupport.h"
#include "wordgames/kit/GameWords.h"
#include "wordgames/kit/WordGameText.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace gamewords {

using namespace qv::wordgames;
using wordgametest::Masks;

namespace {

const QChar M(kMask);

GameWords Passage(const QStringList& cells)
{
    return GameWords::FromPassage([&cells](int i) { return cells[i - 1]; }, static_cast<int>(cells.size()),
                                  LetterAlphabet(0));
}

GameWords Dialogue(const std::vector<QString>& turns) { return GameWords::FromDialogue(turns, LetterAlphabet(0)); }

} // namespace

TEST(GameWords, PassageLayoutMatchesTheWordGameText)
{
    const QStringList cells = {"Hello,", "world.|vbCrLf|", "Bye", "end.|vbCrLf||vbCrLf|", "x"};
    const GameWords w = Passage(cells);
    const GameText t = PassageText([&cells](int i) { return cells[i - 1]; }, 5, LetterAlphabet(0));
    EXPECT_EQ(w.fullText(), t.full);
    EXPECT_EQ(w.shownText(), t.masked);
    EXPECT_EQ(w.totalLetters(), t.totalLetters);
    EXPECT_EQ(w.word(1), QStringLiteral("world."));
    EXPECT_EQ(w.shown(0), Masks(5) + ",");
}

TEST(GameWords, DialogueTurnsAreCutIntoWords)
{
    const GameWords w = Dialogue({"  Yes,   I   do. ", "Good morning!", "   "});
    ASSERT_EQ(w.count(), 6);
    EXPECT_EQ(w.word(0), QStringLiteral("Yes,"));
    EXPECT_EQ(w.word(1), QStringLiteral("I"));
    EXPECT_EQ(w.word(2), QStringLiteral("do."));
    EXPECT_EQ(w.word(5), QString());   // a blank turn is one empty word
    EXPECT_EQ(w.fullText(), QStringLiteral("- Yes,  I  do.\r\n- Good  morning!\r\n- "));
    EXPECT_EQ(w.shownText(), "- " + Masks(3) + ",  " + M + "  " + Masks(2) + ".\r\n- " + Masks(4) + "  " + Masks(7) +
                                 "!\r\n- ");
}

TEST(GameWords, LongTurnsKeepEveryWord)
{
    QStringList many;
    for (int i = 0; i < 45; ++i) many << QStringLiteral("w%1").arg(i);
    const GameWords w = Dialogue({many.join(' ')});
    EXPECT_EQ(w.count(), 45);
    EXPECT_EQ(w.word(44), QStringLiteral("w44"));
}

TEST(GameWords, WordEndsAndLetters)
{
    const GameWords w = Passage({"don't", "co-operate.|vbCrLf|", "go"});
    EXPECT_EQ(WordLetters(w.word(0), w.alphabet()), QStringLiteral("dont"));
    EXPECT_EQ(WordLetters(w.word(1), w.alphabet()), QStringLiteral("cooperate"));
    EXPECT_EQ(w.wordEnd(0), 5);
    EXPECT_EQ(w.wordEnd(1), 5 + 2 + 11);
    EXPECT_EQ(w.wordEnd(2), 5 + 2 + 11 + 2 + 2 + 2);
    EXPECT_EQ(w.lettersOf(2), 2);
}

struct CaretCase {
    int caret;
    int word;
};

TEST(GameWords, CaretInAPassageBelongsToTheWordOrItsTwoSpaces)
{
    // "ab  cde  \r\nfg": a=1 b=2 spaces 3,4 | c=5 .. e=7 spaces 8,9 | CR LF 10,11 | f=12 g=13
    const GameWords w = Passage({"ab", "cde|vbCrLf|", "fg"});
    const CaretCase cases[] = {{0, -1}, {1, 0}, {2, 0}, {4, 0}, {5, 1}, {9, 1}, {10, -1}, {11, -1}, {12, 2},
                               {13, 2}, {15, 2}, {16, -1}};
    for (const CaretCase& c : cases) EXPECT_EQ(w.wordAtCaret(c.caret), c.word) << c.caret;
}

TEST(GameWords, CaretInADialogueSkipsTheDashAndGivesTheBreakToTheLastWord)
{
    // "- ab  cd\r\n- ef": - 1, space 2, a=3 b=4 spaces 5,6 | c=7 d=8 CR 9 LF 10 | - 11 space 12 | e=13
    const GameWords w = Dialogue({"ab cd", "ef"});
    const CaretCase cases[] = {{0, -1}, {1, -1}, {2, -1}, {3, 0}, {6, 0}, {7, 1}, {10, 1},
                               {11, -1}, {12, -1}, {13, 2}, {14, 2}, {16, 2}, {17, -1}};
    for (const CaretCase& c : cases) EXPECT_EQ(w.wordAtCaret(c.caret), c.word) << c.caret;
}

TEST(GameWords, TwoBreaksAdvanceTheCounterByFour)
{
    // "ab  \r\n\r\ncd": a=1 b=2 spaces 3,4 | breaks 5..8 | c=9
    const GameWords w = Passage({"ab|vbCrLf||vbCrLf|", "cd"});
    EXPECT_EQ(w.wordAtCaret(4), 0);
    EXPECT_EQ(w.wordAtCaret(8), -1);
    EXPECT_EQ(w.wordAtCaret(9), 1);
}

} // namespace gamewords
