// The word games' text: built from passages and dialogues, the hidden sets of each game
// and charset, and the font rules' start sizes and floors.
#include "WordGameModelSupport.h"
#include "core/runtime/CodePage.h"
#include "dialogue/lines/DialogueLines.h"
#include "mixgap/MixGapTestSupport.h"
#include "wordgames/kit/WordGameText.h"
#include <gtest/gtest.h>

namespace wordgametext {

using namespace qv;
using namespace qv::wordgames;
using wordgametest::Masks;

namespace {

const QChar M(kMask);

GameText Passage(const QStringList& words, const QString& hidden)
{
    return PassageText([&words](int i) { return words[i - 1]; }, static_cast<int>(words.size()), hidden);
}

QString Cp1250(std::initializer_list<unsigned char> codes)
{
    QByteArray bytes;
    for (unsigned char c : codes) bytes.append(static_cast<char>(c));
    return DecodeSingleByte(bytes, CodePage::Windows1250);
}

} // namespace

struct PassageCase {
    QStringList words;
    QString full;
    QString masked;
    int total;
};

class PassageBuilding : public ::testing::TestWithParam<PassageCase> {};

TEST_P(PassageBuilding, BuildsFullAndMaskedText)
{
    const PassageCase& c = GetParam();
    const GameText t = Passage(c.words, LetterAlphabet(0));
    EXPECT_EQ(t.full, c.full);
    EXPECT_EQ(t.masked, c.masked);
    EXPECT_EQ(t.totalLetters, c.total);
    EXPECT_EQ(t.full.size(), t.masked.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassageBuilding,
    ::testing::Values(
        // Two spaces after each word but the last; the break after the spaces.
        PassageCase{{"Hello,", "world.|vbCrLf|", "Bye"},
                    "Hello,  world.  \r\nBye",
                    Masks(5) + ",  " + Masks(5) + ".  \r\n" + Masks(3),
                    13},
        // Two marks: a blank line.
        PassageCase{{"end.|vbCrLf||vbCrLf|", "Go"}, "end.  \r\n\r\nGo", Masks(3) + ".  \r\n\r\n" + Masks(2), 5},
        // A mark anywhere in the cell counts; the last word gets no spaces but its break.
        PassageCase{{"a|vbCrLf|b", "c|vbCrLf|"}, "ab  \r\nc\r\n", Masks(2) + "  \r\n" + M + "\r\n", 3},
        // A cell of marks alone adds only its spaces and breaks; nothing is trimmed.
        PassageCase{{" hi", "|vbCrLf|", "yo "}, " hi    \r\nyo ", QString(" ") + Masks(2) + "    \r\n" + Masks(2) + " ", 4},
        // Digits hide like letters; Æ and Œ do not.
        PassageCase{{"Æ1", "Œb"}, "Æ1  Œb", QString("Æ") + M + "  Œ" + M, 2},
        PassageCase{{}, "", "", 0}));

TEST(WordGameLetters, CentralEuropeanListHidesItsOwnLetters)
{
    const QString ce = LetterAlphabet(238);
    for (QChar c : QStringLiteral("ßüÄäËëÖöÜü09azAZ")) EXPECT_TRUE(ce.contains(c)) << QString(c).toStdString();
    EXPECT_FALSE(ce.contains(QChar(u'ÿ')));
    EXPECT_FALSE(ce.contains(QChar(u'à')));
    // The Polish letters, and the other capitals each with its small letter.
    for (QChar c : Cp1250({165, 198, 202, 163, 209, 211, 140, 143, 175, 185, 230, 234, 179, 241, 243, 156, 159, 191}))
        EXPECT_TRUE(ce.contains(c));
    for (QChar c : Cp1250({193, 225, 200, 232, 207, 239, 201, 233, 204, 236, 188, 190, 197, 229, 205, 237, 210, 242,
                           211, 243, 212, 244, 192, 224, 138, 154, 141, 157, 218, 250, 221, 253, 142, 158}))
        EXPECT_TRUE(ce.contains(c));
}

TEST(WordGameLetters, WesternListHasItsHundredAndTwentyOneCharacters)
{
    const QString w = LetterAlphabet(0);
    EXPECT_EQ(QSet<QChar>(w.begin(), w.end()).size(), 121);
    for (QChar c : QStringLiteral("ÿŸßæœ")) EXPECT_TRUE(w.contains(c));
    for (QChar c : QStringLiteral("ÆŒÐðÞþ÷")) EXPECT_FALSE(w.contains(c));
}

struct HiddenSetCase {
    QString hidden;
    QString word;
    QString masked;
};

class NextLetterSets : public ::testing::TestWithParam<HiddenSetCase> {};

TEST_P(NextLetterSets, HidesOnlyItsSet)
{
    const HiddenSetCase& c = GetParam();
    EXPECT_EQ(Passage({c.word}, c.hidden).masked, c.masked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextLetterSets,
    ::testing::Values(HiddenSetCase{NextLetterHidden(false), "Hello,", Masks(5) + ","},
                      HiddenSetCase{NextLetterHidden(true), "Hello,", QString("H") + M + "ll" + M + ","},
                      HiddenSetCase{NextLetterHidden(true), "world", QString(M) + M + "rld"},
                      HiddenSetCase{NextLetterHidden(false), "éłß9", "éłß9"},
                      HiddenSetCase{NextLetterHidden(true), "Yay", QString(M) + M + M}));

TEST(WordGameText, DialogueTakesTurnsWithDashesAndBreaks)
{
    const auto turns = dialogue::DialogueTurns({"Hi.", "Bye."}, {"Yo!"});
    const GameText t = DialogueText([&] {
        std::vector<QString> v;
        for (const auto& turn : turns) v.push_back(turn.text);
        return v;
    }(), LetterAlphabet(0));
    EXPECT_EQ(t.full, QStringLiteral("- Hi.\r\n- Yo!\r\n- Bye."));
    EXPECT_EQ(t.masked, QString("- ") + Masks(2) + ".\r\n- " + Masks(2) + "!\r\n- " + Masks(3) + ".");
    EXPECT_EQ(t.totalLetters, 7);
}

TEST(WordGameText, BlankTurnsShowAsDashAndTheirSpaces)
{
    // Three lines of A and one of B: the helper gives B a blank turn between A's lines.
    const auto turns = dialogue::DialogueTurns({"a", "b", "c"}, {"x"});
    std::vector<QString> lines;
    for (const auto& turn : turns) lines.push_back(turn.text);
    const GameText t = DialogueText(lines, LetterAlphabet(0));
    EXPECT_EQ(t.full, QStringLiteral("- a\r\n- x\r\n- b\r\n-    \r\n- c"));
    EXPECT_EQ(t.totalLetters, 4);
}

TEST(WordGameText, ShowingALetterCopiesItBack)
{
    GameText t = Passage({"ab"}, LetterAlphabet(0));
    EXPECT_EQ(t.nextHidden(0), 0);
    EXPECT_TRUE(t.showAt(1));
    EXPECT_FALSE(t.showAt(1));
    EXPECT_FALSE(t.showAt(7));
    EXPECT_EQ(t.masked, QString(M) + "b");
    EXPECT_EQ(t.nextHidden(1), -1);
    EXPECT_EQ(t.hiddenCount(), 1);
    EXPECT_EQ(MeasuredText(t.masked), QStringLiteral("Wb"));
}

struct StartCase {
    int words;
    double wordGame;
    double nextLetter;
};

class FontStarts : public ::testing::TestWithParam<StartCase> {};

TEST_P(FontStarts, StartSizeByWordCount)
{
    const StartCase& c = GetParam();
    EXPECT_EQ(StartSize(WordGameFontRule(), c.words), c.wordGame);
    EXPECT_EQ(StartSize(NextLetterFontRule(), c.words), c.nextLetter);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontStarts,
                         ::testing::Values(StartCase{1, 30, 30}, StartCase{99, 30, 30}, StartCase{100, 20, 20},
                                           StartCase{199, 20, 20}, StartCase{200, 18, 16}, StartCase{299, 18, 16},
                                           StartCase{300, 18, 12}, StartCase{399, 18, 12}, StartCase{400, 18, 10},
                                           StartCase{500, 18, 10}));

class WordGameFonts : public ::testing::Test {
protected:
    void SetUp() override { setTextMeasurer(std::make_unique<mixgaptest::FixedWidthMeasurer>()); }
    void TearDown() override { setTextMeasurer(nullptr); }
};

TEST_F(WordGameFonts, PassageSizeNeverGoesBelowItsFloor)
{
    // The fixed measurer never shrinks with the size: a long text takes the floor.
    const QString longText(3000, u'a');
    EXPECT_EQ(PassageFontSize(WordGameFontRule(), 150, longText, 10935, 3495, 1), 18);
    EXPECT_EQ(PassageFontSize(WordGameFontRule(), 250, longText, 10935, 3495, 1), 18);
    EXPECT_EQ(PassageFontSize(NextLetterFontRule(), 150, longText, 11295, 5295, 1), 16);
    EXPECT_EQ(PassageFontSize(NextLetterFontRule(), 250, longText, 11295, 5295, 1.5), 24);
    // A short text keeps its start size.
    EXPECT_EQ(PassageFontSize(WordGameFontRule(), 150, QStringLiteral("ab cd"), 10935, 3495, 1), 20);
    EXPECT_EQ(PassageFontSize(WordGameFontRule(), 10, QStringLiteral("ab cd"), 10935, 3495, 1), 30);
    EXPECT_EQ(PassageFontSize(WordGameFontRule(), 10, QStringLiteral("ab cd"), 10935, 3495, 1.28), 38);
}

TEST_F(WordGameFonts, DialogueShrinksToItsFloorThenToItsLongestTurn)
{
    // Always too tall: the loop stops at the floor instead of running on.
    int calls = 0;
    const auto tall = [&calls](double) {
        ++calls;
        return 1e9;
    };
    EXPECT_EQ(DialogueFontSize(30, 10935, 3480, 1, {"short"}, tall), 18);
    EXPECT_LE(calls, 14);
    // At a larger scale the floor grows with it.
    EXPECT_EQ(DialogueFontSize(30 * 1.5, 10935 * 1.5, 3480 * 1.5, 1.5, {"short"}, tall), 27);
    // A text that fits keeps its size.
    EXPECT_EQ(DialogueFontSize(30, 10935, 3480, 1, {"short"}, [](double) { return 100.0; }), 30);
    // A turn too wide for one line at 18 points may take the size lower still.
    const QString wide = QString(200, u'w');
    EXPECT_LT(DialogueFontSize(30, 10935, 3480, 1, {"short", wide}, tall), 18);
    // But not below a legible size: a turn of 10,000 characters, which fits the box at
    // no size, takes 8 points (times the scale) and scrolls.
    const QString endless = QStringList(2000, QStringLiteral("word")).join(u' ');
    EXPECT_EQ(DialogueFontSize(30, 10935, 3480, 1, {"short", endless}, tall), 8);
    EXPECT_EQ(DialogueFontSize(30 * 1.5, 10935 * 1.5, 3480 * 1.5, 1.5, {endless}, tall), 12);
}

TEST(WordGameText, BoxTallerThanItsTextMovesDownAndShrinks)
{
    const BoxPlace p = FitBoxToText(1920, 3495, 1995);
    EXPECT_DOUBLE_EQ(p.top, 1920 + 500);
    EXPECT_DOUBLE_EQ(p.height, 3495 - 750);
    const BoxPlace same = FitBoxToText(1920, 3495, 4000);
    EXPECT_DOUBLE_EQ(same.top, 1920);
    EXPECT_DOUBLE_EQ(same.height, 3495);
}

} // namespace wordgametext
