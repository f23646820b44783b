// The frame of a worksheet page on a recording printer (logo box, header, frame,
// footer, instruction line, the content rectangle left for the sheet) and the fitting
// of a text into a box, on a printer whose letters are all equally wide.
#include "support/QvTest.h"
#include "support/RecordingPrinter.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/PageFrame.h"

namespace test_page_frame {

using namespace qv;
using platform::PagePrinter;
using platform::PrintedLine;

namespace {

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
        PagePrinter p(printer, QStringLiteral("Office Laser"), QStringLiteral("Sheet"));
        sheets::PrintPageFrame(p, extraGap, kind);
        instructionSize = p.FontSize();
        italicAfter = p.FontItalic();
        p.EndDoc();
        return printer.page(0);
    }
    static const platform::PrintedText* find(const platform::PrintedPage& page, const QString& text)
    {
        for (const auto& t : page.texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // The width and height of a text as the frame measures it.
    double widthOf(const QString& text, double size, bool italic = false)
    {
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
        printer.jobs.clear();
        ProgramState& st = state();
        st.PrintScale = c.scale;
        st.WorksheetHeader = c.header;
        const double s = c.scale;
        const platform::PrintedPage& page = framed(c.extraGap, c.kind);

        // The logo, 100 s inside its box.
        const auto* logo = find(page, QStringLiteral("Quarvelin3 "));
        ASSERT_NE(logo, nullptr);
        EXPECT_DOUBLE_EQ(logo->x, 500 * s);
        EXPECT_DOUBLE_EQ(logo->y, 500 * s);
        EXPECT_DOUBLE_EQ(logo->font.size, 24 * s);
        const double w = RoundHalfEven(widthOf(QStringLiteral("Quarvelin3"), 24 * s) + 200 * s);
        const double h = RoundHalfEven(heightOf(QStringLiteral("Quarvelin3"), 24 * s) + 200 * s);
        const double l = 400 * s;
        const std::vector<PrintedLine> box{{l, l, l + w, l}, {l, l + h, l + w, l + h}, {l, l, l, l + h}, {l + w, l, l + w, l + h}};
        ASSERT_GE(page.lines.size(), 4u);
        EXPECT_EQ(std::vector<PrintedLine>(page.lines.begin(), page.lines.begin() + 4), box);

        // The header: right-aligned to 11000 s, centred on the box, no wider than its room.
        const auto* header = c.header.isEmpty() ? nullptr : find(page, c.header);
        if (c.header.isEmpty()) {
            EXPECT_EQ(page.texts.size(), 3u) << "logo, footer and instruction only";
            for (const auto& t : page.texts) EXPECT_NE(t.font.size, 16 * s) << t.text.toStdString();
        } else {
            ASSERT_NE(header, nullptr);
            const double size = header->font.size;
            EXPECT_NEAR(header->x + widthOf(c.header, size), 11000 * s, 0.01);
            EXPECT_NEAR(header->y, 400 * s + (h - heightOf(c.header, size)) / 2, 0.01);
            EXPECT_LE(widthOf(c.header, size), 10000 * s - w);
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
        EXPECT_FALSE(italicAfter);
        EXPECT_DOUBLE_EQ(instructionSize, instruction->font.size);
        EXPECT_DOUBLE_EQ(instruction->x, 600 * s);
        EXPECT_DOUBLE_EQ(instruction->y, top + 200 * s);
        const double t = heightOf(st.WorksheetInstructions, instruction->font.size);
        EXPECT_EQ(st.PrintLeft, RoundHalfEven(500 * s));
        EXPECT_EQ(st.PrintRight, RoundHalfEven(11000 * s));
        EXPECT_EQ(st.PrintBottom, RoundHalfEven(15500 * s));
        EXPECT_EQ(st.PrintAreaWidth, st.PrintRight - st.PrintLeft);
        const double ruleAt = RoundHalfEven(top + t + 400 * s);
        const double gap = c.extraGap == 1 ? RoundHalfEven(100 * s) : 0;
        EXPECT_EQ(st.PrintAreaTop, ruleAt + gap);
        EXPECT_EQ(st.PrintAreaHeight, RoundHalfEven(st.PrintBottom - top - t - 400 * s) - 2 * gap);

        // The footer below the frame.
        const auto* footer = find(page, st.PrintFooter(0));
        ASSERT_NE(footer, nullptr);
        EXPECT_DOUBLE_EQ(footer->x, 500 * s);
        EXPECT_DOUBLE_EQ(footer->y, 15550 * s);
        EXPECT_DOUBLE_EQ(footer->font.size, 8 * s);

        // The frame and the rule under the instruction, unless the sheet draws its own boxes.
        if (c.kind == QStringLiteral("dom")) {
            EXPECT_EQ(page.lines.size(), 4u);
        } else {
            const double L = st.PrintLeft, R = st.PrintRight, B = st.PrintBottom;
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
    ASSERT_EQ(page.texts.size(), 4u);
    for (size_t i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(page.texts[i].font.size, sheets::kSmallestPrintSize);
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
    double TextWidth(const QString& text) const override { return static_cast<double>(text.size()) * size * 10; }
    double TextHeight(const QString&) const override { return size * 20; }
};

QStringList Lines()
{
    const ProgramState& st = state();
    QStringList l;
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
        for (size_t i = 1; i < p.sizes.size(); ++i) EXPECT_DOUBLE_EQ(p.sizes[i - 1] - p.sizes[i], 0.5);
    }
}

TEST_F(PageFrame, FittingStopsAtTheSmallestSize)
{
    // A word wider than the box at any size: broken between characters at 4 points.
    EvenLetters p;
    const QString word(40, u'w');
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
    EXPECT_EQ(sheets::FitPrinterText(q, many.trimmed(), 420, 100, 12, 0), 4);
    EXPECT_EQ(st.PrintLineCount, 700);
    EXPECT_EQ(st.PrintLines(700), QStringLiteral("abcdefgh"));

    // A box with no room at all still ends.
    EvenLetters r;
    EXPECT_EQ(sheets::FitPrinterText(r, QStringLiteral("ab cd"), 0, 0, 12, 0), 4);
    EXPECT_EQ(Lines().join(QString()), QStringLiteral("abcd"));
}

TEST_F(PageFrame, FittingOnThePagePrinterMeasuresInItsFont)
{
    PagePrinter p(printer, QString(), QString());
    const QString text = QStringLiteral("Zażółć gęślą jaźń, čučoriedka a ďateľ");
    const int width = static_cast<int>(widthOf(text, 12) * 0.8);
    const int size = sheets::FitPrinterText(p, text, width, 5000, 12, 1);
    EXPECT_EQ(size, 12);
    EXPECT_TRUE(p.FontBold());
    ASSERT_EQ(state().PrintLineCount, 2);
    for (const QString& line : Lines()) EXPECT_LT(p.TextWidth(line), 0.9 * width);
    EXPECT_EQ(Lines().join(u' '), text);
}

} // namespace
} // namespace test_page_frame
