// The frame of a worksheet page on a recording printer (logo box, header, frame,
// footer, instruction line, the content rectangle left for the sheet) and the fitting
// of a text into a box, on a printer whose letters are all equally wide.
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/PageFrame.h"
#include <cmath>

namespace test_page_frame {

using namespace qv;
using platform::PagePrinter;
using platform::PrintedLine;

namespace {

// The tests share one recording printer and the global program state: settings such as PrintScale,
// the header and the footer go in through state(), and the content rectangle or the fitted lines
// come back out through it. A test that changes a setting must do so before it calls framed(),
// because the frame is printed inside that call.
class PageFrame : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        ProgramState& st = state();
        st.PrintScale = 1;
        st.PrintFooter(0) = QStringLiteral("Quarvelin Play - animals.pvl");
        st.WorksheetInstructions = QStringLiteral("Match the items on the left with the items on the right.");
    }

    // Prints one framed page and hands it to the printer.
    const platform::PrintedPage& framed(int extraGap, const QString& kind)
    {
        // The font size and the italic flag are read after the frame is printed but before EndDoc,
        // so they show the font that the frame leaves behind for the sheet's own printing.
        PagePrinter p(printer, QStringLiteral("Office Laser"), QStringLiteral("Sheet"));
        sheets::PrintPageFrame(p, extraGap, kind);
        instructionSize = p.FontSize();
        italicAfter = p.FontItalic();
        p.EndDoc();
        return printer.page(0);
    }
    // Matches the whole text exactly and gives the first hit, or null when nothing matches, so
    // callers assert on the pointer before they use it. The pointer leads into page.texts and is
    // good only as long as that page is.
    static const platform::PrintedText* find(const platform::PrintedPage& page, const QString& text)
    {
        for (const auto& t : page.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // The width and height of a text as the frame measures it.
    double widthOf(const QString& text, double size, bool italic = false)
    {
        // Measures on a PagePrinter of its own, so setting the size and italics here leaves the
        // font of the page under test alone.
        PagePrinter p(printer, QString(), QString());
        p.setFontSize(size);
        p.setFontItalic(italic);
        return p.TextWidth(text);
    }
    double heightOf(const QString& text, double size)
    {
        PagePrinter p(printer, QString(), QString());
        p.setFontSize(size);
        return p.TextHeight(text);
    }

    qvtest::RecordingPrinter printer;
    double instructionSize = 0;
    // Starts as true so that the later check for false can pass only if framed() has really stored
    // the printer's state.
    bool italicAfter = true;
};

TEST_F(PageFrame, FrameCases)
{
    const QString wide = QStringLiteral("Year 7 French - Unit 12 - Animals, colours and the weather at home and away");
    struct Case {
        const char* name;
        QString header;
        int extraGap;
        QString kind;
        // Every expected position and font size below is multiplied by this scale. At 0.5 the logo
        // is expected at 250 instead of 500 and in 12 points instead of 24.
        double scale;
    } cases[] = {
        {"plain", QStringLiteral("Unit 3"), 0, QString(), 1},
        {"no header", QString(), 0, QString(), 1},
        {"header too wide", wide, 0, QString(), 1},
        {"dominoes", QStringLiteral("Unit 3"), 0, QStringLiteral("dom"), 1},
        {"extra gap", QStringLiteral("Unit 3"), 1, QString(), 1},
        {"half scale", QStringLiteral("Unit 3"), 0, QString(), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave their jobs on the shared printer, and framed() hands out page 0, so
        // the list is emptied before each case.
        printer.jobs.clear();
        ProgramState& st = state();
        st.PrintScale = c.scale;
        st.WorksheetHeader = c.header;
        const double s = c.scale;
        const platform::PrintedPage& page = framed(c.extraGap, c.kind);

        // The logo, 100 s inside its box.
        const auto* logo = find(page, QStringLiteral("Quarvelin3 "));
        // The logo is printed with a trailing blank, while its box is measured below from the text
        // without that blank. Looking it up without the blank would find nothing.
        ASSERT_NE(logo, nullptr);
        EXPECT_DOUBLE_EQ(logo->x, 500 * s);
        EXPECT_DOUBLE_EQ(logo->y, 500 * s);
        EXPECT_DOUBLE_EQ(logo->font.size, 24 * s);
        // The box is the text plus 200 s in each direction, rounded half to even. It starts at 400
        // s and the text at 500 s, which leaves 100 s on either side of the text.
        const double w = RoundHalfEven(widthOf(QStringLiteral("Quarvelin3"), 24 * s) + 200 * s);
        const double h = RoundHalfEven(heightOf(QStringLiteral("Quarvelin3"), 24 * s) + 200 * s);
        const double l = 400 * s;
        // The four sides are compared in drawing order: top, bottom, left, right. Drawing the same
        // box in another order fails here.
        const std::vector<PrintedLine> box{{l, l, l + w, l}, {l, l + h, l + w, l + h}, {l, l, l, l + h}, {l + w, l, l + w, l + h}};
        ASSERT_GE(page.lines.size(), 4u);
        EXPECT_EQ(std::vector<PrintedLine>(page.lines.begin(), page.lines.begin() + 4), box);

        // The header: right-aligned to 11000 s, centred on the box, no wider than its room.
        const auto* header = c.header.isEmpty() ? nullptr : find(page, c.header);
        if (c.header.isEmpty()) {
            // An empty header must leave no trace, not even an empty text, so both the number of
            // texts and the absence of the header's 16 point size are checked.
            EXPECT_EQ(page.texts.size(), 3u) << "logo, footer and instruction only";
            for (const auto& t : page.texts) EXPECT_NE(t.font.size, 16 * s) << t.text.toStdString();
        } else {
            ASSERT_NE(header, nullptr);
            const double size = header->font.size;
            // The right edge is worked out from the size actually recorded, so the check holds for
            // a shrunken header as well as for one at full size.
            EXPECT_NEAR(header->x + widthOf(c.header, size), 11000 * s, 0.01);
            EXPECT_NEAR(header->y, 400 * s + (h - heightOf(c.header, size)) / 2, 0.01);
            // The box ends at 400 s + w and the header at 11000 s, so there are 10600 s - w
            // between them. A limit of 10000 s - w keeps at least 600 s clear beside the logo box.
            EXPECT_LE(widthOf(c.header, size), 10000 * s - w);
            // The wide header must take the largest whole size below 16 that fits: the size found
            // fits, and one point more does not. This case runs at scale 1 only, so 16 stands here
            // without the factor.
            if (c.header == wide) {
                EXPECT_LT(size, 16);
                EXPECT_DOUBLE_EQ(size, std::floor(size)) << "one point at a time";
                EXPECT_GT(widthOf(c.header, size + 1), 10000 * s - w) << "no smaller than needed";
            } else {
                EXPECT_DOUBLE_EQ(size, 16 * s);
            }
        }

        // The content rectangle.
        const double top = RoundHalfEven(l + h);
        const auto* instruction = find(page, st.WorksheetInstructions);
        ASSERT_NE(instruction, nullptr);
        EXPECT_TRUE(instruction->font.italic);
        // The instruction is printed in italics, but the flag must be off again afterwards, or the
        // sheet's own texts would come out slanted. The size, by contrast, stays at that of the
        // instruction.
        EXPECT_FALSE(italicAfter);
        EXPECT_DOUBLE_EQ(instructionSize, instruction->font.size);
        EXPECT_DOUBLE_EQ(instruction->x, 600 * s);
        EXPECT_DOUBLE_EQ(instruction->y, top + 200 * s);
        const double t = heightOf(st.WorksheetInstructions, instruction->font.size);
        EXPECT_EQ(st.PrintLeft, RoundHalfEven(500 * s));
        EXPECT_EQ(st.PrintRight, RoundHalfEven(11000 * s));
        EXPECT_EQ(st.PrintBottom, RoundHalfEven(15500 * s));
        EXPECT_EQ(st.PrintAreaWidth, st.PrintRight - st.PrintLeft);
        // The rule lies 200 s below the instruction, which itself starts 200 s below the top line;
        // together with the text height t that makes top + t + 400 s.
        const double ruleAt = RoundHalfEven(top + t + 400 * s);
        // The extra gap is taken off at both ends. At scale 1 the content starts 100 below the
        // rule and loses 200 in height, so it also ends 100 above the bottom line.
        const double gap = c.extraGap == 1 ? RoundHalfEven(100 * s) : 0;
        EXPECT_EQ(st.PrintAreaTop, ruleAt + gap);
        EXPECT_EQ(st.PrintAreaHeight, RoundHalfEven(st.PrintBottom - top - t - 400 * s) - 2 * gap);

        // The footer below the frame.
        const auto* footer = find(page, st.PrintFooter(0));
        ASSERT_NE(footer, nullptr);
        EXPECT_DOUBLE_EQ(footer->x, 500 * s);
        // The frame ends at 15500 s, so the footer stands 50 s below its bottom line.
        EXPECT_DOUBLE_EQ(footer->y, 15550 * s);
        EXPECT_DOUBLE_EQ(footer->font.size, 8 * s);

        // The frame and the rule under the instruction, unless the sheet draws its own boxes.
        if (c.kind == QStringLiteral("dom")) {
            // Only the four sides of the logo box remain: neither the frame nor the rule is drawn.
            // The content rectangle checked above is still set as for the other kinds.
            EXPECT_EQ(page.lines.size(), 4u);
        } else {
            const double L = st.PrintLeft, R = st.PrintRight, B = st.PrintBottom;
            // After the logo box come the top, bottom, left and right of the frame and then the
            // rule. The rule is expected at ruleAt without the gap, so an extra gap moves the
            // content but not the line.
            const std::vector<PrintedLine> frame{{L, top, R, top}, {L, B, R, B}, {L, top, L, B}, {R, top, R, B},
                                                 {L, ruleAt, R, ruleAt}};
            ASSERT_EQ(page.lines.size(), 9u);
            EXPECT_EQ(std::vector<PrintedLine>(page.lines.begin() + 4, page.lines.end()), frame);
        }
        for (const auto& line : page.lines) EXPECT_FALSE(line.dashed);
    }
}

TEST_F(PageFrame, TextsThatNeverFitStopAtTheSmallestSize)
{
    ProgramState& st = state();
    st.WorksheetHeader = QString(3000, u'W');
    st.PrintFooter(0) = QString(3000, u'W');
    st.WorksheetInstructions = QString(3000, u'W');
    const platform::PrintedPage& page = framed(0, QString());
    ASSERT_GE(page.texts.size(), 4u);
    // Text 0 is the logo, which keeps its own size, so the check starts at 1 and takes in the
    // header lines, the footer and the instruction.
    for (size_t i = 1; i < page.texts.size(); ++i) EXPECT_DOUBLE_EQ(page.texts[i].font.size, sheets::kSmallestPrintSize);
}

// A header too long for its room even at the smallest size: broken into lines within
// the room right of the logo box, as many as stand beside the box, the last cut with
// "…" when the header goes on; a header that the lines hold stands whole.
TEST_F(PageFrame, AHeaderTooLongAtTheSmallestSizeIsWrappedBesideTheLogoOrCut)
{
    QString words;
    // The numbered words all differ, so a word lost, doubled or moved by the wrapping shows up
    // when the lines are joined again.
    for (int i = 0; words.size() < 400; ++i) words += QStringLiteral("Unit%1 ").arg(i);
    struct Case {
        const char* name;
        QString header;
        bool cut;
    } cases[] = {
        {"400 characters of words: wrapped whole", words.left(400).trimmed(), false},
        {"a word of 400 letters: broken between characters", QString(400, u'M'), false},
        {"3000 letters: cut", QString(3000, u'W'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer.jobs.clear();
        ProgramState& st = state();
        st.WorksheetHeader = c.header;
        const platform::PrintedPage& page = framed(0, QString());
        // SetUp has put the scale at 1, so the positions of the box are written here without a
        // factor.
        const double boxRight = 400 + RoundHalfEven(widthOf(sheets::kLogoText, 24) + 200);
        const double boxBottom = 400 + RoundHalfEven(heightOf(sheets::kLogoText, 24) + 200);
        QStringList lines;
        for (const auto& t : page.texts) {
            // Texts that start above the bottom of the box are the logo and the header lines; the
            // instruction and the footer start lower down. With the logo skipped, what remains is
            // the header.
            if (t.y >= boxBottom || t.text == sheets::kLogoText + u' ') continue;
            lines << t.text;
            EXPECT_DOUBLE_EQ(t.font.size, sheets::kSmallestPrintSize);
            EXPECT_GE(t.x, boxRight) << "right of the logo box";
            EXPECT_NEAR(t.x + widthOf(t.text, t.font.size), 11000, 0.01) << "right-aligned";
            EXPECT_GE(t.y, 400);
            EXPECT_LE(t.y + heightOf(t.text, t.font.size), boxBottom) << "beside the box";
        }
        ASSERT_GT(lines.size(), 1);
        // A break at a space swallows that space, so the comparison leaves spaces out and looks
        // only at the other characters and their order.
        const QString joined = lines.join(QString()).remove(u' ');
        if (c.cut) {
            EXPECT_TRUE(lines.back().endsWith(QChar(0x2026)));
            // Without its last character, the ellipsis, the printed text must be an unbroken
            // beginning of the header: nothing may be dropped before the cut.
            EXPECT_TRUE(QString(c.header).remove(u' ').startsWith(joined.chopped(1)));
        } else {
            EXPECT_EQ(joined, QString(c.header).remove(u' '));
        }
    }
}

// A printer whose letters are all size x 10 twips wide and whose lines are size x 20
// twips high.
class EvenLetters : public sheets::FittingPrinter {
public:
    double size = 12;
    bool bold = false;
    std::vector<double> sizes;   // every size set
    void setFontSize(double points) override
    {
        size = points;
        sizes.push_back(points);
    }
    double FontSize() const override { return size; }
    void setFontBold(bool b) override { bold = b; }
    // Width depends on nothing but length and size, so expected breaks can be worked out by hand:
    // 9 letters at 10 points are 900 wide. Bold is recorded but changes no width.
    double TextWidth(const QString& text) const override { return static_cast<double>(text.size()) * size * 10; }
    double TextHeight(const QString&) const override { return size * 20; }
};

QStringList Lines()
{
    const ProgramState& st = state();
    QStringList l;
    // A count of 0 means that the text fitted unbroken, and it then stands in entry 1. The entries
    // are counted from 1, so at least one is always read.
    const int n = std::max(1, st.PrintLineCount);
    for (int i = 1; i <= n; ++i) l << st.PrintLines(i);
    return l;
}

TEST_F(PageFrame, FittingCases)
{
    struct Case {
        const char* name;
        QString text;
        int width, height, start, bold;
        // The returned size is a whole number rounded half to even, while the printer keeps the
        // half point that was found. The two therefore differ in some cases.
        int size;             // returned
        double printerSize;   // left on the printer
        int count;
        QStringList lines;
    } cases[] = {
        {"one line", "short", 3000, 100, 12, 0, 12, 12, 0, {"short"}},
        {"one line, no height test", "short", 3000, 10, 12, 1, 12, 12, 0, {"short"}},
        {"the break at the last fitting space", "aaaa bbbb cccc", 1300, 500, 10, 0, 10, 10, 2, {"aaaa bbbb", "cccc"}},
        {"two lines too high: half points down", "aaaa bbbb cccc", 1300, 400, 10, 0, 9, 9, 2, {"aaaa bbbb", "cccc"}},
        {"no usable space: smaller; 8.5 gives 8", "abcdefghij", 1000, 400, 12, 0, 8, 8.5, 0, {"abcdefghij"}},
        {"ends at 10.5: 10, half to even", "abcdefghij", 1200, 400, 12, 0, 10, 10.5, 0, {"abcdefghij"}},
        {"ends at 11.5: 12, half to even", "abcdefghij", 1300, 400, 12, 0, 12, 11.5, 0, {"abcdefghij"}},
        {"a form feed counts as X", "ab\x0c" "cd", 3000, 100, 12, 0, 12, 12, 0, {"abXcd"}},
        {"three lines", "aa bb cc dd ee ff", 800, 2000, 10, 0, 10, 10, 3, {"aa bb", "cc dd", "ee ff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvenLetters p;
        const int size = sheets::FitPrinterText(p, c.text, c.width, c.height, c.start, c.bold);
        EXPECT_EQ(size, c.size);
        EXPECT_DOUBLE_EQ(p.size, c.printerSize);
        EXPECT_EQ(p.bold, c.bold != 0);
        EXPECT_EQ(state().PrintLineCount, c.count);
        EXPECT_EQ(Lines(), c.lines);
        // Every size tried lies on the half-point grid below the start.
        for (double z : p.sizes) {
            // Sizes may be tried in any order, but none above the start and none between half
            // points: from 12, a try at 8.5 gives 7 half steps and no remainder.
            EXPECT_LE(z, c.start);
            EXPECT_DOUBLE_EQ(std::fmod((c.start - z) * 2, 1), 0) << z;
        }
    }
}

TEST_F(PageFrame, FittingStopsAtTheSmallestSize)
{
    // A word wider than the box at any size: broken between characters at 4 points.
    EvenLetters p;
    const QString word(40, u'w');
    // At 4 points a letter is 40 wide and 900 is the limit, so the first line takes 22 letters
    // (880) and the second the other 18. Two lines are too high for this box, but at the smallest
    // size the height no longer counts.
    EXPECT_EQ(sheets::FitPrinterText(p, word, 1000, 100, 12, 0), 4);
    EXPECT_DOUBLE_EQ(p.size, sheets::kSmallestPrintSize);
    const ProgramState& st = state();
    ASSERT_GT(st.PrintLineCount, 1);
    EXPECT_EQ(Lines().join(QString()), word);
    for (const QString& line : Lines()) EXPECT_LT(p.TextWidth(line), 900);

    // More lines than the 500 kept at first: the list grows.
    QString many;
    for (int i = 0; i < 700; ++i) many += QStringLiteral("abcdefgh ");
    EvenLetters q;
    // The limit is 378 and a word with its space takes 360 at 4 points, so each word gets a line
    // of its own, 700 in all.
    EXPECT_EQ(sheets::FitPrinterText(q, many.trimmed(), 420, 100, 12, 0), 4);
    EXPECT_EQ(st.PrintLineCount, 700);
    EXPECT_EQ(st.PrintLines(700), QStringLiteral("abcdefgh"));

    // A box with no room at all still ends.
    EvenLetters r;
    // With a limit of 0 not even one letter fits, so every line must still take at least one
    // character, or the breaking would never move forward.
    EXPECT_EQ(sheets::FitPrinterText(r, QStringLiteral("ab cd"), 0, 0, 12, 0), 4);
    EXPECT_EQ(Lines().join(QString()), QStringLiteral("abcd"));
}

// The fitting as it was done one size after another, every line found by a scan back
// from the end of the text: the sizes and lines the fitting must still give.
struct SteppedFit {
    // size is the rounded value that the fitting returns and printerSize the one left on the
    // printer; count stays 0 when the text fits on one line.
    int size = 0;
    double printerSize = 0;
    QStringList lines;
    int count = 0;
};
SteppedFit FitStepByStep(sheets::FittingPrinter& p, QString text, int boxWidth, int boxHeight, int start, int bold)
{
    text.replace(QChar(12), u'X');
    p.setFontBold(bold != 0);
    const double width = 0.9 * boxWidth, height = 0.9 * boxHeight;
    const auto fits = [&](const QString& part) { return p.TextWidth(part) < width; };
    // The loop has no end condition of its own. It ends because the size stops at the smallest
    // one, where every text can be broken and the height is ignored. A start already below that
    // size is used as it is.
    for (double size = start;; size = std::max(sheets::kSmallestPrintSize, size - 0.5)) {
        p.setFontSize(size);
        const int whole = static_cast<int>(RoundHalfEven(size));
        if (fits(text)) return {whole, size, {text}, 0};
        const bool smallest = size <= sheets::kSmallestPrintSize;
        QStringList lines;
        qsizetype from = 0;
        bool broken = true;
        while (true) {
            qsizetype end = -1;
            // The scan runs backwards, so the first space that fits is the last usable one. The
            // space is measured along with the line, so a line that fits only without it breaks
            // earlier.
            for (qsizetype i = text.size() - 1; i >= from && end < 0; --i)
                if (text[i] == u' ' && fits(text.mid(from, i - from) + u' ')) end = i;
            if (end >= 0) {
                lines << text.mid(from, end - from);
                from = end + 1;
            } else if (smallest) {
                // One character is taken without measuring, so that from advances even when
                // nothing fits.
                qsizetype n = 1;
                while (from + n < text.size() && fits(text.mid(from, n + 1))) ++n;
                lines << text.mid(from, n);
                from += n;
                if (from < text.size() && text[from] == u' ') ++from;
            } else {
                // Above the smallest size a word is never split; a stretch without a usable space
                // rejects the whole size, and the next one down is tried.
                broken = false;
                break;
            }
            // A text that ends exactly at a break leaves nothing over, and then no empty last line
            // is added.
            if (from >= text.size() || fits(text.mid(from))) {
                if (from < text.size() || lines.isEmpty()) lines << text.mid(from);
                break;
            }
        }
        const int count = static_cast<int>(lines.size());
        // The height of one line is measured on the whole text and multiplied by the number of
        // lines; a total equal to the limit is accepted.
        if (broken && (smallest || !(height < p.TextHeight(text) * count))) return {whole, size, lines, count};
    }
}

// Sizes searched by halving give what the fitting one size after another gave: the same
// size and the same lines, on the page printer's real font and on even letters.
TEST_F(PageFrame, FittingBySearchGivesTheSizesAndLinesOfTheStepByStepSearch)
{
    QString dialogue;
    for (int i = 0; i < 60; ++i) dialogue += QStringLiteral("word%1 is%2 here ").arg(i).arg(i % 7);
    struct Case {
        const char* name;
        QString text;
        int width, height, start, bold;
    } cases[] = {
        {"short", "short", 3000, 300, 14, 0},
        {"two lines", "The cat sat on the mat with the dog", 2500, 900, 14, 0},
        {"three lines, bold", "aa bb cc dd ee ff gg hh ii jj kk ll", 1800, 1400, 12, 1},
        {"too high: smaller", "The cat sat on the mat with the dog and the hen", 2000, 500, 14, 0},
        {"no space: smaller", "Antidisestablishmentarianism", 2000, 600, 14, 0},
        {"a long word among short ones", "a b Antidisestablishmentarianism c d", 1500, 3000, 14, 0},
        {"double and edge spaces", "  two  spaces  here and  there ", 1400, 2000, 12, 0},
        {"a form feed", "ab\x0c" "cd ef\x0cgh ij", 900, 2000, 12, 0},
        {"accents", "Zażółć gęślą jaźń, čučoriedka a ďateľ, ¿Qué tal? Grüße aus Köln", 2600, 1500, 14, 0},
        {"a long dialogue line", dialogue, 9500, 1500, 14, 0},
        {"down to the floor", dialogue, 2000, 300, 14, 0},
        {"a word never fits: the floor", QString(120, u'm'), 1500, 400, 14, 0},
        {"start below the floor", "one two three four five", 500, 200, 3, 0},
        {"no room", "ab cd", 0, 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int printerKind = 0; printerKind < 2; ++printerKind) {
            SCOPED_TRACE(printerKind == 0 ? "even letters" : "the page printer");
            // The two fittings work on separate printers, so the font left by the first cannot
            // influence the second. The step-by-step one leaves the program state alone, so the
            // lines read below come from FitPrinterText.
            EvenLetters even, evenStepped;
            PagePrinter page(printer, QString(), QString()), pageStepped(printer, QString(), QString());
            sheets::PageFitting fitting(page), fittingStepped(pageStepped);
            sheets::FittingPrinter& p = printerKind == 0 ? static_cast<sheets::FittingPrinter&>(even) : fitting;
            sheets::FittingPrinter& q = printerKind == 0 ? static_cast<sheets::FittingPrinter&>(evenStepped) : fittingStepped;
            const SteppedFit want = FitStepByStep(q, c.text, c.width, c.height, c.start, c.bold);
            EXPECT_EQ(sheets::FitPrinterText(p, c.text, c.width, c.height, c.start, c.bold), want.size);
            EXPECT_DOUBLE_EQ(p.FontSize(), want.printerSize);
            EXPECT_EQ(state().PrintLineCount, want.count);
            EXPECT_EQ(Lines(), want.lines);
        }
    }
}

// A printer of even letters that counts what it measures.
class CountingLetters : public EvenLetters {
public:
    double TextWidth(const QString& text) const override
    {
        ++measures;
        characters += text.size();
        return EvenLetters::TextWidth(text);
    }
    double TextHeight(const QString& text) const override
    {
        ++measures;
        return EvenLetters::TextHeight(text);
    }
    // The measuring functions are const, so the counters have to be mutable to be raised inside
    // them.
    mutable long long measures = 0, characters = 0;
};

// A dialogue line of 250 to 4,000 characters fitted into a line's box: what the fitting
// measures grows with the text's length, not with its square or cube.
TEST_F(PageFrame, FittingALongLineMeasuresInProportionToItsLength)
{
    const QStringList vocabulary = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog", "again"};
    struct Count {
        int length;
        long long measures, characters;
    };
    std::vector<Count> counts;
    for (int length : {250, 500, 1000, 2000, 4000}) {
        QString text;
        // Steps of 7 through ten words reach every word before one repeats, which mixes long and
        // short words in the same way on each run.
        for (int i = 0; text.size() < length; ++i) text += vocabulary[(i * 7) % vocabulary.size()] + u' ';
        text = text.left(length).trimmed();
        CountingLetters p;
        sheets::FitPrinterText(p, text, 9500, 1500, 14, 0);
        counts.push_back({length, p.measures, p.characters});
    }
    const Count& first = counts.front();
    for (const Count& c : counts) {
        SCOPED_TRACE(c.length);
        const double times = static_cast<double>(c.length) / first.length;
        // The bound is twice the proportional growth. 4000 characters are 16 times 250, so up to
        // 32 times the first count passes, while quadratic growth would reach about 256 times.
        EXPECT_LE(c.measures, 2 * times * first.measures) << "measures";
        EXPECT_LE(c.characters, 2 * times * first.characters) << "characters measured";
    }
}

TEST_F(PageFrame, FittingOnThePagePrinterMeasuresInItsFont)
{
    PagePrinter p(printer, QString(), QString());
    const QString text = QStringLiteral("Zażółć gęślą jaźń, čučoriedka a ďateľ");
    // The box is 0.8 of the text's width and nine tenths of it are usable, about 0.72 of the text.
    // One line cannot hold it at 12 points, but two can, so the size stays.
    const int width = static_cast<int>(widthOf(text, 12) * 0.8);
    const int size = sheets::FitPrinterText(p, text, width, 5000, 12, 1);
    EXPECT_EQ(size, 12);
    EXPECT_TRUE(p.FontBold());
    ASSERT_EQ(state().PrintLineCount, 2);
    // The fitting leaves its size and bold setting on p, so the lines are measured here in the
    // very font they were fitted in.
    for (const QString& line : Lines()) EXPECT_LT(p.TextWidth(line), 0.9 * width);
    EXPECT_EQ(Lines().join(u' '), text);
}

} // namespace
} // namespace test_page_frame
