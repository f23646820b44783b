// The Matching worksheet as a teacher prints it from the Text and Picture worksheet
// forms: Matching chosen, the count set, Print, the print dialog answered, onto a
// recording printer and into real PDF files. The page plan and the split as one table;
// every page's right column holds exactly its own partners; numbers run on until a
// hundred pairs; fitted texts; the picture rows and grids; a picture that cannot be read.
// And the road to paper from the example exercises' front pages and back.
#include "WorksheetTestSupport.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Random.h"
#include "core/services/loaders/Loaders.h"
#include "platform/PagePrinter.h"
#include "platform/QtPrinters.h"
#include "fronts/MatchFrontPage.h"
#include "worksheets/forms/frmPicWS.h"
#include "worksheets/forms/frmTextWS.h"
#include "worksheets/matching/MatchingSheet.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <set>

namespace test_matching_sheet {

using namespace qv;
using namespace qv::sheets;
using namespace wstest;
using platform::PrintedLine;
using platform::PrintedPage;
using platform::PrintedPicture;
using platform::PrintedText;

// QV_SOURCE_DIR has to be a string literal, since it is joined to the next literal at compile
// time. The examples are thus read from the source tree, whatever directory the test is run from.
QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// The number in "left 12" or "right 12", -1 for any other text.
int Member(const QString& text, const char* side)
{
    // Anchored at both ends, so only a text that is nothing but the member counts: "left 12" gives
    // 12, while "12. left 12" or a line with more words gives -1. Being static, the pattern is
    // compiled once.
    static const QRegularExpression re(QStringLiteral("^(left|right) (\\d+)$"));
    const auto m = re.match(text);
    // The side must match too: "right 3" asked for as "left" gives -1, so callers can test for > 0
    // without knowing which column a text came from.
    return m.hasMatch() && m.captured(1) == QLatin1String(side) ? m.captured(2).toInt() : -1;
}

// Takes digits and one dot with nothing after them: "7." passes, while "7. dog" and "Page 1 / 2"
// do not.
bool IsNumber(const QString& text) { return QRegularExpression(QStringLiteral("^\\d+\\.$")).match(text).hasMatch(); }

// Drives the real form through its own controls and reads the result back from the recording
// printer by position. The two static helpers pick out a column by its x, so the tests need not
// know how many other texts a page carries.
class MatchingSheet : public WorksheetTest {
protected:
    // Matching chosen on the form, the count set, Print and the dialog answered.
    void printMatching(WorksheetForm& f, int count = -1, const QString& header = QString())
    {
        // The type is chosen by a click, and the next line checks that the click took. An ASSERT
        // inside a helper leaves only the helper: if it fails here nothing is printed, and the
        // calling test goes on until its own ASSERT on the print jobs stops it.
        ClickThrough(f, f.Option1Label(0));
        ASSERT_EQ(f.sheet.SheetType, 0);
        // A negative count leaves the form's own choice standing. Any other count is written
        // straight to the sheet, past the buttons that change it on the form.
        if (count >= 0) f.sheet.SheetItemCount = count;
        // Written on each call, so the default argument empties whatever header the form held
        // before.
        f.headertext.setText(header);
        // The answer must be arranged before the click, because the click is what opens the
        // dialog.
        qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
        Click(f.Command1);
        // Once a print has gone through, the form is closed, so a caller must not touch f after
        // this unless the print was cancelled or failed.
        pump();
    }
    // The texts of a page whose top-left corner stands at x (twips, within a twip).
    static std::vector<PrintedText> TextsAt(const PrintedPage& page, double x)
    {
        // Keeps the order in which the page printed them, which the tests rely on when they take
        // index k as row k.
        std::vector<PrintedText> t;
        for (const PrintedText& p : page.texts)
            if (std::abs(p.x - x) < 1) t.push_back(p);
        return t;
    }
    // The item numbers ("7.") a page prints at x.
    static std::vector<PrintedText> NumbersAt(const PrintedPage& page, double x)
    {
        // Narrows the same column to bare numbers, so a left text that happened to stand at x
        // would not be counted as one.
        std::vector<PrintedText> t;
        for (const PrintedText& p : TextsAt(page, x))
            if (IsNumber(p.text)) t.push_back(p);
        return t;
    }

};

// ---- The split --------------------------------------------------------------------------------

TEST_F(MatchingSheet, TheSplitStandsAgainstTheRightEdgeOrFollowsTheWidestTexts)
{
    // wL and wR are the widths of the widest left and right text, s the scale of the page, and x
    // the expected start of the right column with its squares.
    struct Case {
        double wL, wR, s;
        int x;
    };
    // The area 500 .. 11000 s.
    const Case cases[] = {
        {2000, 1500, 1, 8300},     // both fit with 1200 s: against the right edge
        {4650, 4650, 1, 5150},     // exactly 1200 s to spare
        {6000, 6000, 1, 5750},     // half and half
        {9500, 1000, 1, 8900},     // at most 80 %
        {500, 9500, 1, 2600},      // at least 20 %
        {3000, 9000, 0.9, 2812},   // the ratio, scaled: 450 + 0.25 x 9450 = 2812.5, halves to even
        {1000, 1000, 0.9, 7820},   // 9900 - 1080 - 1000
    };
    // The edges and the width of the area are scaled here, but the text widths go in as they
    // stand. In the sixth case 3000 + 9000 is therefore set against a width of 9450 and does not
    // fit, so the ratio 3000 / 12000 = 0.25 decides.
    for (const Case& c : cases)
        EXPECT_EQ(MatchingSplit(c.wL, c.wR, 500 * c.s, 11000 * c.s, 10500 * c.s, c.s), c.x) << c.wL << " " << c.wR;
}

// ---- The page plan on paper --------------------------------------------------------------------

TEST_F(MatchingSheet, PagesNumbersAndPartnersPageByPage)
{
    // counts holds the expected pairs page by page, and its length is the expected number of
    // pages.
    struct Case {
        int n;
        std::vector<int> counts;
        bool numbersRestart;
    };
    // Sixteen pairs are the most on a page here, and the pages differ by one pair at most, with
    // the fuller ones first. So 40 needs 40 / 16 rounded up, 3 pages, and 40 = 3 x 13 + 1 gives
    // 14, 13, 13.
    const Case cases[] = {
        {4, {4}, false},
        {16, {16}, false},
        {17, {9, 8}, false},
        {40, {14, 13, 13}, false},
        {120, {15, 15, 15, 15, 15, 15, 15, 15}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The reset comes before the pairs are written and the form is opened, so that a case
        // starts from its own data and not from the one before.
        Host().resetForTests();
        NumberedPairs(c.n);
        // The loop shares one recording printer. Without this the check for exactly one job would
        // fail from the second case on.
        printer->jobs.clear();
        auto& f = OpenForm<frmTextWS>();
        printMatching(f, c.n);
        ASSERT_EQ(printer->jobs.size(), 1u);
        const auto& pages = printer->jobs.back().pages;
        ASSERT_EQ(pages.size(), c.counts.size());
        const int P = static_cast<int>(pages.size());
        // Gathers the lefts over the whole sheet. The page counts add up to n, so n different
        // members at the end mean that no pair was left out or printed on two pages.
        std::set<int> allLefts;
        int first = 0;
        for (int pg = 0; pg < P; ++pg) {
            SCOPED_TRACE(pg);
            const PrintedPage& page = pages[static_cast<size_t>(pg)];
            std::set<int> lefts, rights;
            QStringList numbers;
            // Texts are sorted by what they say, not by where they stand. The members go into
            // sets, since the right column is shuffled, but the numbers go into a list because
            // their order matters.
            for (const PrintedText& t : page.texts) {
                if (Member(t.text, "left") > 0) lefts.insert(Member(t.text, "left"));
                if (Member(t.text, "right") > 0) rights.insert(Member(t.text, "right"));
                if (IsNumber(t.text)) numbers << t.text;
            }
            EXPECT_EQ(static_cast<int>(lefts.size()), c.counts[static_cast<size_t>(pg)]);
            EXPECT_EQ(rights, lefts) << "the page's right column holds exactly its partners";
            allLefts.insert(lefts.begin(), lefts.end());
            // first counts the pairs on the pages before this one. With 17 pairs the second page
            // has first = 9 and expects "10." to "17."; with 120 pairs the numbers restart, so
            // each page expects "1." to "15.".
            QStringList expected;
            for (int k = 0; k < c.counts[static_cast<size_t>(pg)]; ++k)
                expected << QStringLiteral("%1.").arg(c.numbersRestart ? k + 1 : first + k + 1);
            EXPECT_EQ(numbers, expected);
            first += c.counts[static_cast<size_t>(pg)];
            // "Page n / P" only on a sheet of several pages.
            const QStringList texts = printer->texts(static_cast<size_t>(pg));
            // Comparing with P > 1 checks both ways at once: a sheet of several pages must carry
            // the text, and a single page must not say "Page 1 / 1".
            EXPECT_EQ(texts.contains(QStringLiteral("Page %1 / %2").arg(pg + 1).arg(P)), P > 1);
            // Nine lines are fixed on a page, and a square is drawn as four separate sides. A page
            // of 14 pairs thus has 9 + 56 = 65 lines.
            EXPECT_EQ(page.lines.size(), 9u + 4u * c.counts[static_cast<size_t>(pg)]) << "logo box, frame, rule and squares";
        }
        EXPECT_EQ(static_cast<int>(allLefts.size()), c.n) << "every pair once";
        EXPECT_EQ(Host().find(QStringLiteral("frmTextWS")), nullptr) << "a printed sheet closes its form";
    }
}

TEST_F(MatchingSheet, ShortTextsStandInTheirBandsWithTheirSquaresAgainstTheRightEdge)
{
    Pairs({"dog", "cat", "cow", "hen"}, {"pies", "kot", "krowa", "kura"});
    auto& f = OpenForm<frmTextWS>();
    printMatching(f, -1, QStringLiteral("Year 7 - Animals"));
    ASSERT_EQ(printer->jobs.size(), 1u);
    const PrintedPage& page = printer->page(0);
    const ProgramState& st = state();
    // Serves only to measure. It stands on the same printer as the sheet, so its widths and
    // heights are those the sheet worked with.
    platform::PagePrinter m(*printer, QString(), QString());
    // The size has to be set before measuring, because TextWidth and TextHeight answer for the
    // current font.
    m.setFontSize(12 * s());
    // The calculation takes "krowa" as the widest right text. Changing the words above means
    // changing this one as well, or xs moves away from the printed column.
    const double wR = std::nearbyint(m.TextWidth(QStringLiteral("krowa")));
    // The case where both columns fit: 1200 s are kept beside the widest right text. The square
    // takes 500 s from xs and its text starts at xs + 700 s, which leaves 500 s free at the right
    // edge.
    const double xs = std::nearbyint(st.PrintRight - 1200 * s() - wR);
    // The row height is rounded down to whole twips, so row k starts at k * h exactly and a small
    // rest may stay free at the bottom.
    const double h = std::floor(st.PrintAreaHeight / 4.0);
    const auto lefts = TextsAt(page, 1000 * s());
    const auto numbers = NumbersAt(page, 600 * s());
    const auto rights = TextsAt(page, xs + 700 * s());
    // These four counts guard the loops below, which index the vectors directly.
    ASSERT_EQ(lefts.size(), 4u);
    ASSERT_EQ(numbers.size(), 4u);
    ASSERT_EQ(page.lines.size(), 9u + 16u);
    ASSERT_EQ(rights.size(), 4u);
    const QStringList inOrder = {"dog", "cat", "cow", "hen"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(lefts[k].text, inOrder[k]) << "all pairs of at most 16 in file order";
        EXPECT_EQ(numbers[k].text, QStringLiteral("%1.").arg(k + 1));
        EXPECT_DOUBLE_EQ(numbers[k].y, lefts[k].y);
        // The height is measured at the size the text was really printed in, then rounded before
        // it is halved. Otherwise the expected y could be off by more than the 0.01 allowed.
        m.setFontSize(lefts[k].font.size);
        EXPECT_NEAR(lefts[k].y, st.PrintAreaTop + k * h + (h - std::nearbyint(m.TextHeight(lefts[k].text))) / 2, 0.01);
        EXPECT_DOUBLE_EQ(lefts[k].font.size, 12 * s());
    }
    // Each square: its four sides, top, bottom, left, right, beside its partner.
    for (int k = 0; k < 4; ++k) {
        // The square is centred in the band by its own height, not lined up with the text, so both
        // share a middle but not a top.
        const double top = st.PrintAreaTop + k * h + (h - 500 * s()) / 2, side = 500 * s();
        const std::vector<PrintedLine> square(page.lines.begin() + 9 + 4 * k, page.lines.begin() + 13 + 4 * k);
        const std::vector<PrintedLine> expected = {{xs, top, xs + side, top, false},
                                                   {xs, top + side, xs + side, top + side, false},
                                                   {xs, top, xs, top + side, false},
                                                   {xs + side, top, xs + side, top + side, false}};
        for (int q = 0; q < 4; ++q) {
            EXPECT_NEAR(square[q].x1, expected[q].x1, 0.01);
            EXPECT_NEAR(square[q].y1, expected[q].y1, 0.01);
            EXPECT_NEAR(square[q].x2, expected[q].x2, 0.01);
            EXPECT_NEAR(square[q].y2, expected[q].y2, 0.01);
        }
    }
    const QStringList texts = printer->texts(0);
    for (const char* t : {"Year 7 - Animals", "Quarvelin Play - Lesson.PVL",
                          "Match the items on the left with the items on the right."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(state().WorksheetHeader, QStringLiteral("Year 7 - Animals"));
}

TEST_F(MatchingSheet, ALeftTextTooWideIsWrappedAndItsNumberTakesItsSize)
{
    const QString longText = QStringLiteral(
        "a very long left item that runs on and on across the whole of the page and further still, far beyond any column "
        "that the sheet could ever give it");
    NumberedPairs(16);
    // Item 0 is replaced after NumberedPairs has filled the list. Sixteen pairs print in file
    // order, so this pair is the first row and numbers[0] belongs to it.
    state().LeftItems(0) = longText;
    state().RightItems(0) = QStringLiteral("a right item that is long as well, though not as long as its partner");
    auto& f = OpenForm<frmTextWS>();
    printMatching(f);
    const PrintedPage& page = printer->page(0);
    const auto numbers = NumbersAt(page, 600 * s());
    // The broken lines stand at the same x as the other left texts, so one search returns them
    // together.
    const auto lefts = TextsAt(page, 1000 * s());
    ASSERT_EQ(numbers.size(), 16u);
    ASSERT_GT(lefts.size(), 16u) << "the long text is broken into lines";
    EXPECT_LT(numbers[0].font.size, 12 * s()) << "and made smaller to fit three quarters of its row";
    EXPECT_DOUBLE_EQ(numbers[0].font.size, lefts[0].font.size);
    EXPECT_DOUBLE_EQ(numbers[0].y, lefts[0].y);
    EXPECT_DOUBLE_EQ(numbers[1].font.size, 12 * s());
    // The other 15 rows have one line each, so what is left over belongs to the long text, and it
    // comes first. With 19 texts in the column it would have 4 lines.
    const size_t lines = lefts.size() - 15;
    QString joined;
    // A single space goes back in at each break. The comparison below holds only if the wrapping
    // drops just the blank it breaks at and loses no word.
    for (size_t q = 0; q < lines; ++q) joined += (q ? QStringLiteral(" ") : QString()) + lefts[q].text;
    EXPECT_EQ(joined, longText) << "the wrapped lines hold the whole text";
    const ProgramState& st = state();
    const double h = std::floor(st.PrintAreaHeight / 16.0);
    // The distance between the first two lines stands for a line's height, so the last line's y
    // plus that distance is the bottom of the block.
    EXPECT_LE(lefts[lines - 1].y + (lefts[1].y - lefts[0].y), st.PrintAreaTop + h) << "the block stays in its band";
    EXPECT_GE(lefts[0].y, st.PrintAreaTop);
}

// The type, the count and the header stay on the form when the print is cancelled in the
// dialog or aborted by the printer; a printer that fails shows why.
TEST_F(MatchingSheet, TypeCountAndHeaderSurviveACancelledOrAbortedPrint)
{
    NumberedPairs(20);
    auto& f = OpenForm<frmTextWS>();
    ClickThrough(f, f.Option1Label(0));
    // Two steps take the count to 18, which differs from the 20 pairs in the list. A form that
    // went back to the full count would show it in Label3.
    Click(f.Command2);
    Click(f.Command2);
    ASSERT_EQ(f.Label3.Caption(), QStringLiteral("18"));
    // Key strokes have to reach the widget that takes the typing. A compound text box hands its
    // focus to an inner widget, its focus proxy; a plain one has none and gets the keys itself.
    QTest::keyClicks(f.headertext.widget()->focusProxy() ? f.headertext.widget()->focusProxy() : f.headertext.widget(),
                     QStringLiteral("Unit 5"));
    ASSERT_EQ(f.headertext.Text(), QStringLiteral("Unit 5"));

    // With false the dialog is closed without printing, so this attempt ends before the printer is
    // used.
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"), false);
    Click(f.Command1);
    pump();
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Printing Cancelled."));
    // Now the dialog is accepted and it is the printer that fails, a different way out of the same
    // Print button.
    printer->fails = true;
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    Click(f.Command1);
    pump();
    EXPECT_TRUE(messages->anyPromptContains(QStringLiteral("Exercise could not be printed.")));
    // Covers both attempts, since the list was not cleared between them.
    EXPECT_TRUE(printer->jobs.empty());
    // Compares addresses: it must be the same form still open, not a new one under the same name.
    // Only then may f be used in the checks that follow.
    ASSERT_EQ(Host().find(QStringLiteral("frmTextWS")), &f);
    EXPECT_EQ(f.sheet.SheetType, 0);
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_TRUE(f.Label4(0).Visible());
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("18"));
    EXPECT_EQ(f.headertext.Text(), QStringLiteral("Unit 5"));
    // The header reaches the shared state although no sheet was printed.
    EXPECT_EQ(state().WorksheetHeader, QStringLiteral("Unit 5"));

    // The printer mended: the same choices print.
    printer->fails = false;
    // The messages of the two failed attempts are dropped, so that an empty list below speaks for
    // the third attempt alone.
    messages->shown.clear();
    qvtest::AnswerPrintDialog(QString(), QStringLiteral("1"));
    Click(f.Command1);
    pump();
    EXPECT_TRUE(messages->shown.empty());
    ASSERT_EQ(printer->jobs.size(), 1u);
    // 18 pairs are more than sixteen, so they take two pages.
    EXPECT_EQ(printer->jobs.back().pages.size(), 2u);
    EXPECT_TRUE(printer->allTexts().contains(QStringLiteral("Unit 5")));
}

// ---- Picture member ---------------------------------------------------------------------------

class PictureMatchingSheet : public MatchingSheet {
protected:
    // The ruled lines of the page from the instruction's rule on (after the logo box and
    // the frame).
    static std::vector<PrintedLine> Rules(const PrintedPage& page)
    {
        // A page with too few lines gives an empty list, so a test fails on its count instead of
        // reading past the end.
        if (page.lines.size() < 9) return {};
        // Starts at index 8, the last of the nine fixed lines. Index 0 of the result is therefore
        // the instruction's rule, and the sheet's own lines begin at index 1.
        return std::vector<PrintedLine>(page.lines.begin() + 8, page.lines.end());
    }
};

TEST_F(PictureMatchingSheet, SixPairsInRowsWithThePicturesInTheLeftThird)
{
    pictures(6);
    auto& f = OpenForm<frmPicWS>();
    printMatching(f);
    ASSERT_EQ(printer->jobs.size(), 1u);
    const PrintedPage& page = printer->page(0);
    const ProgramState& st = state();
    // The rows are not rounded down here as they are in the text sheet and in the grids: h stays a
    // fraction.
    const double pw = st.PrintAreaWidth / 3.0, h = st.PrintAreaHeight / 6.0;
    ASSERT_EQ(page.pictures.size(), 6u);
    // Whichever is tighter wins, 80 % of the row or the column less 900 s. In the second case the
    // picture starts 450 s + 100 s = 550 s from the left edge, which leaves 350 s on its right.
    const double side = std::min(0.8 * h, pw - 900 * s());
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(page.pictures[k].x, st.PrintLeft + (pw - side) / 2 + 100 * s(), 0.01);
        EXPECT_NEAR(page.pictures[k].y, st.PrintAreaTop + k * h + (h - side) / 2, 0.01);
        EXPECT_NEAR(page.pictures[k].width, side, 0.01);
        EXPECT_EQ(page.pictures[k].path, state().PicturePaths(k).toString()) << "file order";
    }
    // The numbers have no column of their own: they stand 350 s left of the picture and move with
    // it.
    const auto numbers = NumbersAt(page, page.pictures[0].x - 350 * s());
    ASSERT_EQ(numbers.size(), 6u);
    EXPECT_EQ(numbers[5].text, QStringLiteral("6."));
    EXPECT_DOUBLE_EQ(numbers[5].y, page.pictures[5].y);
    const auto rules = Rules(page);
    // 1 + 1 + 5 + 24 = 31 lines. Six rows need five lines between them, and six partners have four
    // sides each.
    ASSERT_EQ(rules.size(), 1u + 1u + 5u + 24u);   // instruction rule, column line, row lines, squares
    EXPECT_NEAR(rules[1].x1, st.PrintLeft + pw, 0.01);
    EXPECT_NEAR(rules[1].y2, st.PrintBottom, 0.01);
    EXPECT_NEAR(rules[2].x2, st.PrintLeft + pw, 0.01) << "row lines cross the picture column only";
    // The order of the words is left open. It is enough that six different partners are there.
    std::set<int> rights;
    for (const PrintedText& t : page.texts)
        if (Member(t.text, "right") > 0) rights.insert(Member(t.text, "right"));
    EXPECT_EQ(rights.size(), 6u);
    EXPECT_TRUE(printer->texts(0).contains(QStringLiteral("Match the words and the pictures.")));
}

TEST_F(PictureMatchingSheet, GridsOfThreeAndFourWithAPartialLastRow)
{
    struct Case {
        int n;
        // The fields are rows, columns and pictures in the last row: 10 pictures give {3, 4, 2},
        // two full rows of four and a last one of two.
        PictureGrid grid;
    };
    for (const Case& c : {Case{7, {3, 3, 1}}, Case{9, {3, 3, 3}}, Case{10, {3, 4, 2}}, Case{14, {4, 4, 2}}, Case{16, {4, 4, 4}}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(PictureGridFor(c.n), c.grid);
        Host().resetForTests();
        printer->jobs.clear();
        pictures(c.n);
        auto& f = OpenForm<frmPicWS>();
        printMatching(f);
        ASSERT_EQ(printer->jobs.size(), 1u);
        const PrintedPage& page = printer->page(0);
        const ProgramState& st = state();
        // The pictures share the upper half of the area and the partners stand in the lower half,
        // from top + H.
        const double H = st.PrintAreaHeight / 2.0, top = st.PrintAreaTop;
        // Cells are rounded down to whole twips, so the grid may end a little short of the half or
        // of the right edge.
        const double ch = std::floor(H / c.grid.rows), cw = std::floor(st.PrintAreaWidth / double(c.grid.columns));
        ASSERT_EQ(page.pictures.size(), static_cast<size_t>(c.n));
        const auto rules = Rules(page);
        // For 10 pictures: 1 rule, 3 row lines, 3 column lines and 40 sides make 47. The row lines
        // include one under the last row, while the column lines stand only between columns.
        ASSERT_EQ(rules.size(), 1u + c.grid.rows + (c.grid.columns - 1) + 4u * c.n);
        // Row lines, then column lines, then the squares.
        const bool partial = c.grid.rows * c.grid.columns != c.n;
        for (int r = 1; r <= c.grid.rows; ++r) {
            const PrintedLine& l = rules[static_cast<size_t>(r)];
            EXPECT_NEAR(l.y1, top + r * ch, 0.01);
            // The line under an unfinished last row stops with its last picture: for 10 pictures
            // it is 2 cells long. The lines above it, and one under a full last row, reach the
            // right edge.
            EXPECT_NEAR(l.x2, r == c.grid.rows && partial ? st.PrintLeft + c.grid.lastRow * cw : st.PrintRight, 0.01);
        }
        for (int j = 1; j < c.grid.columns; ++j) {
            const PrintedLine& l = rules[static_cast<size_t>(c.grid.rows + j)];
            EXPECT_NEAR(l.x1, st.PrintLeft + j * cw, 0.01);
            EXPECT_NEAR(l.y2, j <= c.grid.lastRow ? top + H : top + (c.grid.rows - 1) * ch, 0.01) << j;
        }
        const PrintedPicture& last = page.pictures.back();
        // Counted from 0 and row by row: the last of 10 pictures has index 9, so row 9 / 4 = 2 and
        // column 9 % 4 = 1.
        const int r = (c.n - 1) / c.grid.columns, j = (c.n - 1) % c.grid.columns;
        EXPECT_NEAR(last.x, st.PrintLeft + j * cw + (cw - 0.8 * ch) / 2 + 100 * s(), 0.01);
        EXPECT_NEAR(last.y, top + r * ch + (ch - 0.8 * ch) / 2, 0.01);
        // The partners: two columns below, the first filled first.
        const int R = (c.n + 1) / 2;
        const auto firstColumn = TextsAt(page, st.PrintLeft + 700 * s());
        const auto secondColumn = TextsAt(page, st.PrintLeft + st.PrintAreaWidth / 2.0 + 700 * s());
        EXPECT_EQ(static_cast<int>(firstColumn.size()), R);
        EXPECT_EQ(static_cast<int>(secondColumn.size()), c.n - R);
        EXPECT_GE(firstColumn.front().y, top + H);
    }
}

TEST_F(PictureMatchingSheet, APictureThatCannotBeReadPrintsAsThePlaceholder)
{
    // The second argument makes the first picture unreadable, which is why the placeholder is
    // looked for at index 0.
    pictures(3, true);
    auto& f = OpenForm<frmPicWS>();
    printMatching(f);
    EXPECT_TRUE(messages->shown.empty()) << "printed without a word";
    ASSERT_EQ(printer->jobs.size(), 1u);
    const PrintedPage& page = printer->page(0);
    ASSERT_EQ(page.pictures.size(), 3u);
    EXPECT_FALSE(page.pictures[0].placeholder.isEmpty());
    EXPECT_EQ(Host().find(QStringLiteral("frmPicWS")), nullptr);
}

// ---- From the example exercises -------------------------------------------------------------

// The road to paper: the exercise's front page, Worksheets, Matching, a header, Print,
// the printer and copies, a real PDF; the page comes back.
TEST_F(MatchingSheet, FromTheExamplesFrontPagesIntoARealPdf)
{
    struct Case {
        const char* file;
        ExerciseKind kind;
        const char* front;
        const char* caption;
        const char* instruction;
        const char* sample;   // a partner that must be printed
    };
    const Case cases[] = {
        {"Food.PVL", ExerciseKind::TextMatch, "frmTextFront", "Text Match Worksheets",
         "Match the items on the left with the items on the right.", "el pan"},
        {"Nature.PVP", ExerciseKind::PictureMatch, "frmPicFront", "Picture Match Worksheets",
         "Match the words and the pictures.", "el sol"},
        {"Verbs.PGR", ExerciseKind::GridMatch, "frmVGFront", "Grid Match Worksheets",
         "Match the items on the left with the items on the right.", nullptr},
    };
    SetFrontPageOpener({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Host().resetForTests();
        const QString pdf = tempPath(QString::fromLatin1(c.file) + QStringLiteral(".pdf"));
        // Takes the place of the fixture's recording printer, so from here on the test reads the
        // file and not the recorded jobs.
        platform::setPrinter(std::make_unique<platform::PdfPrinter>(pdf));
        ASSERT_EQ(OpenExercise(c.kind, Example(c.file)), 0);
        pump();
        Form* front = Host().find(QString::fromLatin1(c.front));
        ASSERT_NE(front, nullptr);
        ASSERT_TRUE(front->Visible());
        // The three front pages are reached through their common type, which gives the test the
        // Worksheets button without a branch for each kind.
        auto* page = dynamic_cast<MatchFrontPage*>(front);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Command4.Visible()) << "the Worksheets button shows";
        ClickThrough(*page, page->Command4);
        pump();
        // Text and grid exercises share frmTextWS, and only a picture exercise has a form of its
        // own. The cast to the common base lets the rest of the test treat them alike.
        auto* form = dynamic_cast<WorksheetForm*>(Host().find(QString::fromLatin1(c.kind == ExerciseKind::PictureMatch ? "frmPicWS" : "frmTextWS")));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->Visible());
        // The front page is hidden, not closed. The pointers front and page stay good through
        // Return and through the print.
        EXPECT_FALSE(front->Visible());
        EXPECT_EQ(form->Caption(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(form->typeOffered(0));
        EXPECT_TRUE(form->Image1(0).hasPicture()) << "Matching's sample";
        EXPECT_EQ(form->Option1Label(0).Caption(), QStringLiteral("Matching"));

        // Return brings the page back; Worksheets again, then the print.
        const QString name = form->formName();
        Click(form->Command4);
        pump();
        EXPECT_TRUE(front->Visible());
        EXPECT_EQ(Host().find(name), nullptr);
        const bool grid = c.kind == ExerciseKind::GridMatch;
        if (grid) EXPECT_EQ(state().ExerciseKindCode.toInt(), 0);
        ClickThrough(*page, page->Command4);
        pump();
        // Looked up again, since the earlier pointer belongs to the form that Return closed.
        form = dynamic_cast<WorksheetForm*>(Host().find(QString::fromLatin1(c.kind == ExerciseKind::PictureMatch ? "frmPicWS" : "frmTextWS")));
        ASSERT_NE(form, nullptr);
        printMatching(*form, -1, QStringLiteral("Year 8 - ") + QString::fromLatin1(c.file));
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_TRUE(front->Visible()) << "the page comes back after the print";
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text = qvtest::PdfText(pdf);
        QStringList expected = {QStringLiteral("Quarvelin3"), QStringLiteral("Year 8 - ") + QString::fromLatin1(c.file),
                                QStringLiteral("Quarvelin Play - ") + QString::fromLatin1(c.file),
                                QString::fromLatin1(c.instruction), QStringLiteral("1."), QStringLiteral("12.")};
        if (c.sample) expected << QString::fromUtf8(c.sample);
        // The grid's 18 cells: two pages of 9, each cell's headings in brackets.
        if (grid) expected << QStringLiteral("Page 1 / 2") << QStringLiteral("Page 2 / 2") << QStringLiteral("18.")
                           << QStringLiteral("] [");
        for (const QString& t : expected) EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
        if (!grid) EXPECT_FALSE(text.contains(QStringLiteral("Page 1"))) << "one page, no page number";
        const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {pdf});
        // The word boundary keeps a longer number from passing: without it "Pages: 1" would also
        // be found in "Pages: 12".
        EXPECT_TRUE(info.contains(QRegularExpression(grid ? QStringLiteral("Pages:\\s+2\\b") : QStringLiteral("Pages:\\s+1\\b"))))
            << info.toStdString();
        if (grid) EXPECT_EQ(state().ExerciseKindCode.toInt(), 0) << "the printed grid sheet goes back to the grid";
    }
}

// Forty pairs into a PDF: three pages, each with its page number, read back as text.
TEST_F(MatchingSheet, ASheetOfSeveralPagesInARealPdf)
{
    const QString pdf = tempPath(QStringLiteral("forty.pdf"));
    platform::setPrinter(std::make_unique<platform::PdfPrinter>(pdf));
    NumberedPairs(40);
    auto& f = OpenForm<frmTextWS>();
    printMatching(f, 40);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = qvtest::RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    for (int pg = 1; pg <= 3; ++pg) {
        // The same number for -f and -l limits the output to one page, and the last "-" sends the
        // text to standard output. Only so can partners be checked page by page.
        const QString text = qvtest::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pg), QStringLiteral("-l"),
                                                                    QString::number(pg), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 / 3").arg(pg))) << text.toStdString();
        std::set<int> lefts, rights;
        for (const QString& line : text.split(u'\n')) {
            // Not anchored, unlike the pattern in Member: in the extracted text a left item and a
            // right item can share a line with a number, so a line is searched for several
            // matches.
            static const QRegularExpression re(QStringLiteral("(left|right) (\\d+)"));
            auto it = re.globalMatch(line);
            while (it.hasNext()) {
                const auto m = it.next();
                (m.captured(1) == QLatin1String("left") ? lefts : rights).insert(m.captured(2).toInt());
            }
        }
        EXPECT_EQ(lefts.size(), pg == 1 ? 14u : 13u);
        EXPECT_EQ(rights, lefts) << "page " << pg;
    }
}

} // namespace test_matching_sheet
