// Gap Fill's game and layout without the window: typing, dropping, Check and its score,
// the bank's order, and where the passage, its boxes and the bank are placed.
#include "mixgap/gapfill/GapPassageLayout.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/state/ProgramState.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace gapfillgame {

using namespace qv;
using namespace qv::mixgap;

namespace {

// Every character 6 twips wide per point and a line 20 twips high per point, so that
// sizes follow the font as real text does (16 points: 96 a character, 320 a line).
class PointsMeasurer : public TextMeasurer {
public:
    double TextWidth(const QString& text, const MeasureFont& f) const override
    {
        qsizetype widest = 0;
        for (const QString& line : TextLines(text))
            widest = std::max(widest, line.size());
        return 6.0 * f.points * static_cast<double>(widest);
    }
    double TextHeight(const QString& text, const MeasureFont& f) const override
    {
        return 20.0 * f.points * static_cast<double>(std::max<qsizetype>(1, TextLines(text).size()));
    }
};

class GapFillModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        setTextMeasurer(std::make_unique<PointsMeasurer>());
        SetRandomSeed(26);
    }
    void TearDown() override
    {
        setTextMeasurer(nullptr);
        ResetState();
    }
    static GapFillGame Game(const QStringList& words, const std::vector<GapRecord>& records)
    {
        GapFillGame g;
        std::optional<PreparedPassage> p = PrepareGaps(words, records, 0);
        EXPECT_TRUE(p.has_value());
        if (p) g.start(std::move(*p));
        return g;
    }
    // Five one-word gaps: one two three four five.
    static GapFillGame Five()
    {
        return Game(QString("a one b two c three d four e five").split(u' '),
                    {{"one", 2}, {"two", 4}, {"three", 6}, {"four", 8}, {"five", 10}});
    }
    static QStringList Words(int n, const QString& stem)
    {
        QStringList w;
        for (int i = 1; i <= n; ++i)
            w << stem + QString::number(i);
        return w;
    }
};

} // namespace

TEST_F(GapFillModelTest, CheckScoresOverEveryWrongAnswerSoFar)
{
    GapFillGame g = Five();
    ASSERT_EQ(g.gapCount(), 5);

    // Nothing typed: nothing right, nothing wrong, the total stays 0.
    GapFillGame::CheckResult r = g.check();
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.wrong, 0);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(g.wrongAnswerTotal(), 0);

    // Three right, two wrong: 3 / 7 = 43 %.
    g.type(1, "one");
    g.type(2, "TWO ");
    g.type(3, "  three");
    g.type(4, "for");
    g.type(5, "fife");
    r = g.check();
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.wrong, 2);
    EXPECT_EQ(r.score, 43);
    EXPECT_FALSE(r.finished());
    EXPECT_TRUE(g.solved(2)) << "capitals and outer blanks do not matter";
    EXPECT_TRUE(g.markedWrong(4));
    EXPECT_TRUE(g.markedWrong(5));
    EXPECT_EQ(g.firstOpenGap(), 4);

    // Cleared with "X" and answered right: 5 / 7 = 71 %, finished.
    g.clear(4);
    EXPECT_FALSE(g.markedWrong(4));
    EXPECT_EQ(g.entry(4), QString());
    g.type(4, "four");
    g.type(5, "five");
    EXPECT_FALSE(g.markedWrong(5)) << "typing makes the box normal again";
    r = g.check();
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.wrong, 0);
    EXPECT_EQ(r.score, 71);
    EXPECT_TRUE(r.finished());
    EXPECT_EQ(g.firstOpenGap(), 0);
    // Check again after the end: the same score.
    EXPECT_EQ(g.check().score, 71);
}

TEST_F(GapFillModelTest, AWrongAnswerLeftInItsBoxCountsAtEveryCheck)
{
    GapFillGame g = Five();
    g.type(1, "one");
    g.type(2, "two");
    g.type(3, "three");
    g.type(4, "four");
    g.type(5, "nine");
    g.check();
    g.check();
    const GapFillGame::CheckResult r = g.check();
    EXPECT_EQ(g.wrongAnswerTotal(), 3);
    EXPECT_EQ(r.score, 50);   // 4 / (5 + 3)
}

TEST_F(GapFillModelTest, ScoresRoundHalvesToEven)
{
    // One right of eight, nothing wrong: 12.5 becomes 12.
    GapFillGame g = Game(Words(8, "w"), {{"w1", 1}, {"w2", 2}, {"w3", 3}, {"w4", 4}, {"w5", 5}, {"w6", 6},
                                         {"w7", 7}, {"w8", 8}});
    g.type(1, "w1");
    EXPECT_EQ(g.check().score, 12);
}

TEST_F(GapFillModelTest, PunctuationTakenOutIsNoPartOfTheAnswer)
{
    GapFillGame g = Game(QString("The cat sat on the mat.").split(u' '), {{"mat.", 6}});
    g.type(1, "mat.");
    EXPECT_EQ(g.check().right, 0);
    g.type(1, "Mat");
    EXPECT_EQ(g.check().right, 1);
}

TEST_F(GapFillModelTest, CentralEuropeanCapitalsCompareWithTheirSmallLetters)
{
    state().FontCharset = 238;
    GapFillGame g = Game(QString::fromUtf8("w Łodzi ąb").split(u' '), {{QString::fromUtf8("ąb"), 3}});
    g.type(1, QString::fromUtf8("ĄB"));
    EXPECT_EQ(g.check().right, 1);
}

TEST_F(GapFillModelTest, ADropFillsOnlyAnOpenEmptyBox)
{
    GapFillGame g = Five();
    EXPECT_TRUE(g.drop(1, "two"));
    EXPECT_EQ(g.entry(1), QStringLiteral("two"));
    EXPECT_FALSE(g.drop(1, "one")) << "a box that holds text takes nothing";
    EXPECT_EQ(g.entry(1), QStringLiteral("two"));
    g.type(2, "two");
    g.check();
    ASSERT_TRUE(g.solved(2));
    g.type(2, QString());
    EXPECT_FALSE(g.drop(2, "two")) << "a solved gap has no box";
}

TEST_F(GapFillModelTest, TheBankHoldsEveryAnswerOnceInAFreshOrder)
{
    GapFillGame g = Five();
    std::vector<QString> first = g.shuffledBank();
    std::vector<QString> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<QString>{"five", "four", "one", "three", "two"}));
    bool differs = false;
    for (int k = 0; k < 10 && !differs; ++k)
        differs = g.shuffledBank() != first;
    EXPECT_TRUE(differs);
}

TEST(GapFillLineBreaks, CountedAsOnThePage)
{
    struct Case {
        const char* word;
        int breaks;
        const char* left;
    } cases[] = {
        {"word", 0, "word"},
        {"word|vbCrLf|", 1, "word"},
        {"word|vbCrLf||vbCrLf|", 2, "word"},
        {"word|vbCrLf||vbCrLf||vbCrLf|", 3, "word"},
        {"word|vbCrLf||vbCrLf||vbCrLf||vbCrLf|", 3, "word"},   // four marks give three breaks
    };
    for (const Case& c : cases) {
        QString w = QString::fromUtf8(c.word);
        EXPECT_EQ(CountLineBreaks(w), c.breaks) << c.word;
        EXPECT_EQ(w, QString::fromUtf8(c.left)) << c.word;
    }
}

TEST(GapFillWholeLines, AViewportEdgeThatWouldCutALineLeavesTheLineOut)
{
    // Lines 240 high at 120, 432 and 744 (the first a box only, the last a number and a
    // text).
    PassageDrawing d;
    d.lineHeight = 240;
    d.boxes.push_back({1, 600, 120, 900, 240, 16, BoxAlign::Centre});
    d.texts.push_back({120, 432, QStringLiteral("la cocina "), false});
    d.numbers.push_back({2, 150, 744, QStringLiteral("(2)"), 9, 200, 135});
    d.texts.push_back({400, 744, QStringLiteral("desayuno! "), false});
    struct Case {
        double viewTop, viewBottom;
        double top, bottom;   // what shows
    } cases[] = {
        {0, 1200, 0, 1200},      // every line whole
        {0, 984, 0, 984},        // the last line ends right at the edge
        {0, 900, 0, 744},        // the bottom edge would cut the last line
        {0, 500, 0, 432},        // ... and the middle one
        {200, 1200, 360, 1200},  // the top edge would cut the first line
        {300, 800, 360, 744},    // both edges
        {130, 300, 130, 300},    // no line whole in view: the view as it falls
    };
    for (const Case& c : cases) {
        const CanvasBand band = WholeLinesBand(d, c.viewTop, c.viewBottom);
        EXPECT_DOUBLE_EQ(band.top, c.top) << c.viewTop << " to " << c.viewBottom;
        EXPECT_DOUBLE_EQ(band.bottom, c.bottom) << c.viewTop << " to " << c.viewBottom;
    }
}

TEST(GapFillBoxAlign, ByTheLettersAroundTheBox)
{
    const QString abc = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(GapBoxAlign("un", "", abc), BoxAlign::Left);
    EXPECT_EQ(GapBoxAlign("", "ed", abc), BoxAlign::Right);
    EXPECT_EQ(GapBoxAlign("", "", abc), BoxAlign::Centre);
    EXPECT_EQ(GapBoxAlign("re", "ed", abc), BoxAlign::Centre);
    EXPECT_EQ(GapBoxAlign("¿", ".", abc), BoxAlign::Centre);
}

TEST_F(GapFillModelTest, ThePassageDrawingPlacesBoxesNumbersAndLines)
{
    // At 10 points a character is 60 twips wide and a line 200 high.
    GapFillGame g = Game(QString("The cat sat|vbCrLf| on the mat.").split(u' '), {{"cat", 2}, {"mat.", 6}});
    PassageDrawInput in;
    in.fontPoints = 10;
    in.canvasWidth = 10155;
    in.viewportHeight = 4000;
    in.widest = g.widestShown([](const QString& t) { return 60.0 * t.size(); });
    EXPECT_EQ(in.widest, QStringLiteral("mat."));
    const PassageDrawing d = DrawGapPassage(g, in);
    ASSERT_EQ(d.boxes.size(), 2u);
    ASSERT_EQ(d.numbers.size(), 2u);
    EXPECT_EQ(d.numbers[0].caption, QStringLiteral("(1)"));
    EXPECT_EQ(d.numbers[0].points, 6) << "half the canvas font + 1, at least 6";
    // "The " then the number "(1)" (3 x 36 wide at 6 points) then the box.
    EXPECT_DOUBLE_EQ(d.boxes[0].left, 120 + 240 + 108 + 60);
    EXPECT_DOUBLE_EQ(d.boxes[0].top, 120);
    EXPECT_DOUBLE_EQ(d.boxes[0].width, 240) << "every box as wide as the widest shown answer";
    EXPECT_DOUBLE_EQ(d.boxes[0].height, 200);
    // "sat" ends the first line; the second box stands on the next line with "." after it.
    EXPECT_DOUBLE_EQ(d.boxes[1].top, 120 + 1.3 * 200);
    EXPECT_DOUBLE_EQ(d.boxes[1].width, 240);
    EXPECT_EQ(d.texts.back().text, QStringLiteral(". "));
    EXPECT_FALSE(d.grew);

    // Solved, the gap is drawn as its text in the solved colour, after its number.
    g.type(1, "cat");
    g.check();
    const PassageDrawing solved = DrawGapPassage(g, in);
    EXPECT_EQ(solved.boxes.size(), 1u);
    EXPECT_EQ(solved.numbers.size(), 2u);
    const auto cat = std::find_if(solved.texts.begin(), solved.texts.end(), [](const DrawnText& t) { return t.solved; });
    ASSERT_NE(cat, solved.texts.end());
    EXPECT_EQ(cat->text, QStringLiteral("cat "));
    EXPECT_DOUBLE_EQ(cat->x, solved.numbers[0].x + solved.numbers[0].width + 30);
}

TEST_F(GapFillModelTest, AWordThatWouldReachTheMarginStartsANewLine)
{
    // 10 points: 60 a character. A canvas of 1600 has its margin at 1240.
    GapFillGame g = Game(QString("aaaaaaaaaa bbbbbbbbbb cccccccccc").split(u' '), {{"cccccccccc", 3}});
    PassageDrawInput in;
    in.fontPoints = 10;
    in.canvasWidth = 1600;
    in.viewportHeight = 4000;
    in.widest = QStringLiteral("cccccccccc");
    const PassageDrawing d = DrawGapPassage(g, in);
    ASSERT_EQ(d.texts.size(), 3u);
    EXPECT_DOUBLE_EQ(d.texts[0].y, 120);
    EXPECT_DOUBLE_EQ(d.texts[1].y, 120 + 260) << "780 + 600 passes 1240";
    EXPECT_DOUBLE_EQ(d.boxes[0].top, 120 + 2 * 260);
    EXPECT_DOUBLE_EQ(d.boxes[0].left, 120 + 3 * 36 + 60);
}

TEST_F(GapFillModelTest, AWordEndingRightAtTheMarginAlsoStartsANewLine)
{
    // A canvas of 1740 has its margin at 1380: "bbbbbbbbbb" would end exactly there.
    GapFillGame g = Game(QString("aaaaaaaaaa bbbbbbbbbb cc").split(u' '), {{"cc", 3}});
    PassageDrawInput in;
    in.fontPoints = 10;
    in.canvasWidth = 1740;
    in.viewportHeight = 4000;
    in.widest = QStringLiteral("cc");
    const PassageDrawing d = DrawGapPassage(g, in);
    ASSERT_GE(d.texts.size(), 2u);
    EXPECT_DOUBLE_EQ(d.texts[1].y, 120 + 260);
    in.canvasWidth = 1741;
    EXPECT_DOUBLE_EQ(DrawGapPassage(g, in).texts[1].y, 120) << "a twip more and it fits";
}

TEST_F(GapFillModelTest, ALongPassageGrowsTheCanvasAndTheScrollRangeIsInHalfTwips)
{
    QStringList words;
    for (int i = 1; i <= 60; ++i)
        words << QStringLiteral("line%1|vbCrLf|").arg(i);
    GapFillGame g = Game(words, {{"line1", 1}});
    PassageDrawInput in;
    in.fontPoints = 10;
    in.canvasWidth = 10155;
    in.viewportHeight = 3000;
    in.widest = QStringLiteral("line1");
    const PassageDrawing d = DrawGapPassage(g, in);
    EXPECT_TRUE(d.grew);
    EXPECT_GE(d.canvasHeight, d.endY + 200);
    EXPECT_EQ(static_cast<int>(d.canvasHeight - 3000) % 120, 0) << "the canvas grows by 120 at a time";

    const PassageScroll s = SetupPassageScroll(d.canvasHeight, 3000, 1);
    EXPECT_EQ(s.max, static_cast<int>(d.canvasHeight / 2));
    EXPECT_EQ(s.min, 1500);
    EXPECT_EQ(s.smallChange, 120);
    EXPECT_EQ(s.largeChange, static_cast<int>(std::nearbyint((s.max - s.min) / 5.0)));
    EXPECT_DOUBLE_EQ(CanvasTopFor(s.min, 3000), 0) << "the minimum shows the canvas's top";
    EXPECT_DOUBLE_EQ(CanvasTopFor(s.max, 3000), 3000 - 2 * s.max) << "the maximum its bottom";
}

TEST_F(GapFillModelTest, TheCanvasRuleLowersTheFontButNotBelowSix)
{
    QStringList words;
    for (int i = 1; i <= 400; ++i)
        words << QStringLiteral("l%1|vbCrLf||vbCrLf|").arg(i);
    GapFillGame g = Game(words, {{"l1", 1}});
    PassageDrawInput in;
    in.fontPoints = 16;
    in.canvasWidth = 10155;
    in.viewportHeight = 3000;
    in.fullScreenFactor = 1.3;
    in.widest = QStringLiteral("l1");
    const PassageDrawing d = DrawGapPassage(g, in);
    EXPECT_EQ(d.fontPoints, 6) << "800 lines never fit: the font stops at 6 points";
    EXPECT_GT(d.canvasHeight * 1.3, 65500) << "at the floor the canvas grows on";
}

TEST_F(GapFillModelTest, TheLoadLayoutGrowsAShortPassageAndPlacesTheBank)
{
    GapFillGame g = Five();
    const GapFillLayout l = LayoutGapFill(g, {true, 1.2, 0});
    EXPECT_EQ(l.fontPoints, 24) << "a short passage grows to 24 points";
    ASSERT_EQ(l.bank.size(), 5u);
    // The bank's rows end above the bottom limit and the viewport ends 240 above the bank.
    for (const BankLabel& b : l.bank) {
        EXPECT_LE(b.top + b.height + 120, kBankBottomLimit);
        EXPECT_GE(b.top, l.bankTop);
    }
    EXPECT_DOUBLE_EQ(l.viewportHeight, l.bankTop - 240 - kViewportTop);
    EXPECT_EQ(l.bank[0].left, 1000);
    EXPECT_EQ(l.bank[1].left, 1000 + qRound(480 + l.bank[0].width));
}

TEST_F(GapFillModelTest, WithoutTheBankTheViewportReachesTheBottomLimit)
{
    GapFillGame g = Five();
    const GapFillLayout l = LayoutGapFill(g, {false, 1.2, 0});
    EXPECT_TRUE(l.bank.empty());
    EXPECT_DOUBLE_EQ(l.viewportHeight, 7095 - 840);
}

TEST_F(GapFillModelTest, ABigBankLowersTheFontAtMostTwentyTimesAndNotBelowSix)
{
    QStringList words;
    std::vector<GapRecord> records;
    for (int i = 1; i <= 60; ++i) {
        words << QStringLiteral("extraordinarily%1").arg(i);
        records.push_back({words.back(), i});
    }
    GapFillGame g = Game(words, records);
    ASSERT_EQ(g.gapCount(), 60);
    const GapFillLayout l = LayoutGapFill(g, {true, 1.2, 0});
    EXPECT_LE(l.bankReductions, kBankReductionLimit);
    EXPECT_GE(l.fontPoints, kPassageFontFloor);
    EXPECT_LT(l.fontPoints, kPassageFontStart);
    EXPECT_GT(l.viewportHeight, 0);
}

TEST_F(GapFillModelTest, ALongPassageShrinksTowardSix)
{
    QStringList words;
    for (int i = 1; i <= 500; ++i)
        words << QStringLiteral("desafortunadamente%1").arg(i);
    GapFillGame g = Game(words, {{"desafortunadamente1", 1}});
    const GapFillLayout l = LayoutGapFill(g, {true, 1.2, 0});
    EXPECT_LT(l.fontPoints, kPassageFontStart);
    EXPECT_TRUE((l.drawing.canvasHeight - l.viewportHeight) * 1.2 <= 24000 || l.fontPoints == kPassageFontFloor);
}

TEST(GapFillFullScreen, FactorByTheScreensShape)
{
    // A 1024 x 768 screen: 15360 x 11520 twips, usable height 11130, relatively taller
    // than the window: the width decides.
    EXPECT_DOUBLE_EQ(FullScreenFactorFor(15360, 11520, 11910, 8235), 15360.0 / 11910);
    // A wide screen: the usable height decides.
    EXPECT_DOUBLE_EQ(FullScreenFactorFor(30000, 11520, 11910, 8235), 11130.0 / 8235);
}

} // namespace gapfillgame
