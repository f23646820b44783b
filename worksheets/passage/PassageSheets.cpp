/*
 * Prints the tile, 1 in 3 and Gap Fill sheets from the strings prepared in PassageSheetText. A
 * print function opens its document with StartSheet, reads the print area and scale from the
 * shared program state, prints, and closes with EndDoc; it returns 0, or -1 when the sheet cannot
 * be made. Text is measured at the font the printer has at that moment, so size and bold must be
 * set before each measurement. CheckOneInThreeSheet makes the same cut as the print beforehand, in
 * a document it then discards.
 */
#include "PassageSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "PassageSheetText.h"
#include "core/forms/Form.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "mixgap/tiles/TilePuzzle.h"
#include "platform/OnDemand.h"
#include "platform/PagePrinter.h"
#include "quizzes/kit/QuestionKit.h"
#include "worksheets/frame/BoxGrid.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PassageFlow.h"
#include "worksheets/frame/SheetTypeSwitch.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

// The line height of the current font: a value taken before a change of size or bold does not hold
// after it.
double TH(const PagePrinter& p) { return p.TextHeight(QStringLiteral("X")); }

void PrintAt(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

// The standard printer settings and the first page's frame; the print scale.
double StartSheet(SheetPrint& sp, int extraGap, const QString& kind)
{
    ApplyStandardPrinterSettings(sp.p, sp.sheet.SheetCopies);
    PrintPageFrame(sp.p, extraGap, kind);
    return state().PrintScale;
}

// The printer's width of a text at a size.
SizedWidth WidthOn(PagePrinter& p)
{
    // Leaves the printer at the size measured last, so callers set their own size again
    // afterwards. The printer is held by reference and must outlive the function returned.
    return [&p](const QString& text, double size) {
        p.setFontSize(size);
        return p.TextWidth(text);
    };
}

} // namespace

// ---- Tiles -------------------------------------------------------------------------------

int PrintTileSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    const TileSheetSize size = TileSheetSizeOf(sp.sheet.SheetType);
    const std::vector<QString> segments = TileSegments(PassageWords(), size.tiles);
    // Fewer words than tiles: left before StartSheet, so no page has been begun.
    if (segments.empty()) return -1;
    std::vector<BoxItem> items;
    for (const QString& t : mixgap::DealPieces(segments)) items.push_back(BoxItem::Text(t));

    const double s = StartSheet(sp, 0, QStringLiteral("dom"));
    // The boxes reach 100 s beyond the usual area on either side.
    st.PrintLeft = CLng(st.PrintLeft - 100 * s);
    // Twice the shift of the left edge, so that the right edge moves out as well: at s = 1 a left
    // of 500 and a width of 10000 become 400 and 10200, the right edge going from 10500 to 10600.
    // Done before the grid takes its area.
    st.PrintAreaWidth = CLng(st.PrintAreaWidth + 200 * s);

    BoxGrid grid;
    grid.area = ContentArea();
    grid.rows = size.rows;
    grid.columns = size.columns;
    grid.boxMarginX = grid.boxMarginY = 100 * s;
    grid.outline = BoxGrid::Boxes;
    grid.startSize = size.startSize * s;
    PrintBoxGrid(sp.p, grid, items, 0);
    sp.p.EndDoc();
    return 0;
}

// ---- 1 in 3 ------------------------------------------------------------------------------

namespace {

const QString kChoiceLabels[3] = {QStringLiteral("a) "), QStringLiteral("b) "), QStringLiteral("c) ")};

// Returns -1 so that a print function can hand the refusal straight on as its own result.
int RefuseOneInThree(Form& form)
{
    MsgBox2(&form, UI(68), kProductTitleWord, QStringLiteral("Okay"));
    SwitchSheetTypeOff(form, kOneInThreeSheet, kTile3x3Sheet);
    return -1;
}

int RefuseOneInThree(SheetPrint& sp) { return RefuseOneInThree(sp.form); }

// The passage cut into the sheet's segments on the printer, its page frame printed.
OneInThreeCut CutOnPrinter(PagePrinter& p)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    // At s = 1 an area 10500 wide starts with a limit of 9000, which falls by 1000 down to 5000
    // and by 200 from there. The smallest size is not scaled. Width and scale come from the
    // program state, so StartSheet must have run.
    return CutForOneInThree(PassageWords(),
                            {12 * s, kSmallestPrintSize, st.PrintAreaWidth - 1500 * s, 5000 * s, 1000 * s, 200 * s},
                            WidthOn(p));
}

// The check before any dialog: the cut is made as the print will make it, measured on
// the printer the print goes to (the PDF printer when the desktop lists none) in a
// document that never reaches it; too few different segments refuse the sheet.
bool CheckOneInThreeSheet(Form& form, SheetState& sheet)
{
    platform::Printer* target = &platform::printer();
    // Declared outside the branch because target points into it until the check ends.
    std::unique_ptr<platform::OnDemandPrinter> pdf;
    if (target->printerNames().isEmpty()) {
        pdf = platform::OnDemandPrinter::pdfFile(QString());
        target = pdf.get();
    }
    bool refused = false;
    try {
        PagePrinter p(*target, platform::CurrentPrinterName(*target), QString());
        SetPrintScale(p);
        SheetPrint sp{form, sheet, p};
        StartSheet(sp, 1, QString());
        // A row needs three different choices, so fewer different segments than that can fill no
        // row.
        refused = quiz::DistinctCount(CutOnPrinter(p).segments) < 3;
        p.KillDoc();
    } catch (const platform::PrintFailure&) {
        return true;   // a printer that cannot measure fails the print itself, as it says
    }
    // Said only after the try block, when the measuring document and its PagePrinter are gone.
    if (refused) RefuseOneInThree(form);
    return !refused;
}

} // namespace

int PrintOneInThreeSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    PagePrinter& p = sp.p;
    const double s = StartSheet(sp, 1, QString());

    const OneInThreeCut cut = CutOnPrinter(p);
    const std::vector<QString>& segments = cut.segments;
    const int n = static_cast<int>(segments.size());
    double size = cut.size;
    // Three choices must stand in a row: one point smaller when they would not.
    p.setFontSize(size);
    // Compares three lines, with 15 % added, to the height of a row. A line height of 240 needs
    // 828: on an area of 12000, 15 rows of 800 take the smaller size, 14 rows of 857 keep it. The
    // segments are not cut again.
    if (n > 0 && TH(p) * 3 * 1.15 > static_cast<double>(st.PrintAreaHeight) / n && size - 1 >= kSmallestPrintSize)
        size -= 1;

    // Also catches a cut without segments, so n is above 0 in the divisions below.
    if (quiz::DistinctCount(segments) < 3) return RefuseOneInThree(sp);
    Randomize();
    std::vector<quiz::Alternatives> rows;
    // All rows are drawn before the first one prints, so a refusal here leaves no half-filled
    // sheet behind.
    for (int i = 0; i < n; ++i) {
        std::optional<quiz::Alternatives> a = quiz::DrawAlternatives(segments, i, 3);
        if (!a) return RefuseOneInThree(sp);
        rows.push_back(std::move(*a));
    }

    const double h = static_cast<double>(st.PrintAreaHeight) / n;
    for (int i = 1; i < n; ++i) p.Line(st.PrintLeft, st.PrintAreaTop + h * i, st.PrintRight, st.PrintAreaTop + h * i);
    // A strip of 500 s for the number, then three columns, each with a gap of 500 s after it. At s
    // = 1 a width of 11000 gives columns of 3000 starting 500, 4000 and 7500 from the left edge.
    const double columnWidth = (st.PrintAreaWidth - 500 * s) / 3 - 500 * s;
    // The stacked rows are for sizes above 16 points, whatever the scale.
    const bool stacked = size > 16;
    if (!stacked) size = std::max(size, 9.0);
    for (int i = 0; i < n; ++i) {
        const double top = st.PrintAreaTop + h * i;
        p.setFontSize(12 * s);
        const QString number = QString::number(i + 1) + u'.';
        // Right-aligned to end at 900 s, so the points of one- and two-digit numbers line up.
        PrintAt(p, 900 * s - p.TextWidth(number), top + 0.05 * h, number);
        const std::vector<QString>& choice = rows[static_cast<size_t>(i)].options;
        for (int k = 0; k < 3; ++k) {
            const QString& text = choice[static_cast<size_t>(k)];
            if (stacked) {
                p.setFontSize(size);
                const double third = 0.9 * h / 3;
                PrintAt(p, 1100 * s, top + 0.05 * h + k * third + (third - TH(p)) / 2, kChoiceLabels[k] + text);
                continue;
            }
            const double left = st.PrintLeft + 500 * s + (500 * s + columnWidth) * k;
            // FitPrinterText returns the size and leaves the broken lines in the program state,
            // where they must be read before the next call. The text starts 400 s into its column
            // but may be a full column wide; it then ends 200 s before the next label.
            p.setFontSize(FitPrinterText(p, text, Whole(columnWidth), Whole(0.9 * h), Whole(size), 0));
            const double th = TH(p);
            QStringList lines{text};
            // A count of 0 means the text was not broken and prints whole.
            if (st.PrintLineCount > 0) {
                lines.clear();
                for (int j = 1; j <= st.PrintLineCount; ++j) lines << st.PrintLines(j);
            }
            const double block = lines.size() * th;
            for (int j = 0; j < lines.size(); ++j)
                PrintAt(p, left + 400 * s, top + (h - block) / 2 + th * j, TrimBlanks(lines[j]));
            // The label keeps 12 s whatever size the text was fitted to. It comes after the text
            // because th and the lines belong to the fitted size.
            p.setFontSize(12 * s);
            PrintAt(p, left + 100 * s, top + (h - block) / 2, kChoiceLabels[k]);
        }
    }
    p.EndDoc();
    return 0;
}

// ---- Gap Fill ----------------------------------------------------------------------------

namespace {

// The bank: answers flowed into lines, measured in bold.
QStringList BankLines(PagePrinter& p, const std::vector<QString>& bank, double limit)
{
    std::vector<FlowToken> tokens;
    for (const QString& answer : bank) tokens.push_back({answer});
    // The bank prints in bold, so it must be flowed in bold, or its lines would come out wider
    // than measured. The size is the one the caller has set.
    p.setFontBold(true);
    QStringList lines = FlowLines(tokens, limit, QString(10, u' '), Measure(p));
    p.setFontBold(false);
    return lines;
}

// The bank under a rule at the foot of the area, its lines centred, in bold.
void PrintBank(PagePrinter& p, const QStringList& lines, double height, double pitch)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    p.setFontBold(true);
    const double th = TH(p);
    // The band below the rule is the bank's height plus 100 s above and below. Height beyond pitch
    // times lines is split evenly over and under the lines.
    const double rule = st.PrintBottom - 200 * s - height;
    p.Line(st.PrintLeft, rule, st.PrintRight, rule);
    const qsizetype k = lines.size();
    for (qsizetype b = 0; b < k; ++b)
        PrintAt(p, st.PrintLeft + (st.PrintRight - st.PrintLeft - p.TextWidth(lines[b])) / 2,
                rule + 100 * s + (height - pitch * k) / 2 + pitch * b + (pitch - th) / 2, lines[b]);
    p.setFontBold(false);
}

} // namespace

int PrintGapFillSheet(SheetPrint& sp)
{
    ProgramState& st = state();
    PagePrinter& p = sp.p;
    const double s = StartSheet(sp, 1, QString());

    // A copy of the records: the exercise keeps them as loaded.
    const GapFillPassage gaps = PrepareGapSheet(PassageWords(), SharedGapRecords(), ExerciseCharset());
    // The bank's order is drawn whether or not it prints.
    const std::vector<QString> bank = mixgap::DealPieces({gaps.answers.begin(), gaps.answers.end()});
    const bool bankOn = st.GapWordBank == 1;

    std::vector<FlowToken> tokens;
    // The token is what prints, while the line breaks are read from the word, which still has its
    // marks.
    for (qsizetype w = 0; w < gaps.tokens.size(); ++w) tokens.push_back({gaps.tokens[w], LinesEnded(gaps.words[w])});
    const double limit = st.PrintAreaWidth - 500 * s;

    PassageSearch search;
    search.startSize = 16 * s;
    search.smallestSize = 9 * s;
    search.lineFactor = 1.25;
    search.room = st.PrintAreaHeight - 400 * s;
    // Called by the search at the size it is trying, so the lines are flowed anew for each size.
    search.flow = [&](PagePrinter& q) { return FlowLines(tokens, limit, QStringLiteral(" "), Measure(q)); };
    if (bankOn)
        search.block = [&](PagePrinter& q) {
            // BankLines switches bold off when it returns, so it is set again for the line height.
            // Four lines of height 240 take 4 * 1.5 * 240 = 1440.
            const QStringList lines = BankLines(q, bank, limit);
            q.setFontBold(true);
            const double height = lines.size() * 1.5 * TH(q);
            q.setFontBold(false);
            return height;
        };
    PassageLayout layout = SearchPassageLayout(p, search);
    // A bank too tall to stand beside even one line prints once, on a page of its own.
    const bool bankAlone = bankOn && !layout.fits;
    if (bankAlone) {
        // Without the block the second search gives the whole room to the passage.
        search.block = {};
        layout = SearchPassageLayout(p, search);
    }
    const QStringList bankLines = BankLines(p, bank, limit);
    const int rows = static_cast<int>(bankLines.size());

    PassagePageHooks hooks;
    if (bankOn && !bankAlone)
        hooks.afterPage = [&](PagePrinter& q, int, double height, double pitch) { PrintBank(q, bankLines, height, pitch); };
    // Announces the bank's page in advance; that page is later numbered layout.pages + 1.
    hooks.extraPages = bankAlone ? 1 : 0;
    PrintPassagePages(p, layout, {80 * s, 20 * s, 2, 1000 * s, bankOn && !bankAlone ? rows : 0}, hooks);

    if (bankAlone) {
        p.NewPage();
        PrintPageFrame(p, 1, QString());
        PrintPageNumber(p, layout.pages + 1, layout.pages + 1);
        double size = 16 * s;
        QStringList lines;
        while (true) {
            p.setFontSize(size);
            lines = BankLines(p, bank, limit);
            p.setFontBold(true);
            const bool fits = lines.size() * 1.5 * TH(p) <= st.PrintAreaHeight - 400 * s;
            p.setFontBold(false);
            // At the smallest size the loop ends even when the bank is still too tall; the step
            // below stops exactly at that size, so it is always tried.
            if (fits || size <= kSmallestPrintSize) break;
            size = std::max(kSmallestPrintSize, size - 1);
        }
        p.setFontBold(true);
        const double pitch = 1.5 * TH(p);
        p.setFontBold(false);
        // The height is exactly the lines times the pitch, so nothing is left to centre and the
        // bank stands at the foot of the page.
        PrintBank(p, lines, lines.size() * pitch, pitch);
    }
    p.EndDoc();
    return 0;
}

// The three tile sheets share one print function, which tells them apart by SheetType through
// TileSheetSizeOf; their type numbers must therefore match its cases.
QV_SHEET_PRINTERS({
    {"frmMagWS", kTile3x3Sheet, PrintTileSheet, {}, ":/worksheets/passage/samples/tile3x3.png"},
    {"frmMagWS", kTile4x4Sheet, PrintTileSheet, {}, ":/worksheets/passage/samples/tile4x4.png"},
    {"frmMagWS", kTile5x5Sheet, PrintTileSheet, {}, ":/worksheets/passage/samples/tile5x5.png"},
    {"frmMagWS", kGapFillSheet, PrintGapFillSheet, {}, ":/worksheets/passage/samples/gapfill.png"},
    {"frmMagWS", kOneInThreeSheet, PrintOneInThreeSheet, {}, ":/worksheets/passage/samples/oneinthree.png",
     CheckOneInThreeSheet},
})

} // namespace qv::sheets
