/*
 * Prints a sheet of numbered items, texts or pictures, with a blank pattern for each one made from
 * its answer. Both entry points run PrintTypeSheet, which builds the patterns for the whole sheet,
 * plans the pages and hands each page to a row printer as a TypeRows. Measures and scale come from
 * the shared program state, read after the printer settings are applied. The printer's font size
 * is shared state too: a fit leaves it set, and the heights and prints that follow depend on it.
 */
#include "LetterSheets.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "LetterPrint.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/BlankPattern.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PagePlan.h"
#include "worksheets/frame/SheetLetters.h"

namespace qv::sheets {

using platform::PagePrinter;

namespace {

using letters::FittedLines;
using letters::PrintAt;

// A text at 12 s, fitted into a box when it is wider than the box: its lines, and
// whether it was broken into several (the printer is left at the size to print at).
struct Fitted {
    QStringList lines;
    bool several = false;
};

// The fit leaves its broken lines in program state, so they are taken over at once, before another
// text is fitted. With no lines counted there, several stays false and callers reckon with one
// line.
Fitted FitIfWider(PagePrinter& p, const QString& text, double boxWidth, double boxHeight, bool pattern = false)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    p.setFontSize(12 * s);
    // A text exactly as wide as the box still prints whole at 12 s.
    if (!(p.TextWidth(text) > boxWidth)) return {{text}, false};
    p.setFontSize(pattern ? letters::FitPattern(p, text, CInt(boxWidth), CInt(boxHeight), CInt(12 * s))
                          : FitPrinterText(p, text, CInt(boxWidth), CInt(boxHeight), CInt(12 * s), 0));
    return {FittedLines(), st.PrintLineCount > 0};
}

// The rows of one page.
struct TypeRows {
    // Both references are borrowed, patterns from a local list of PrintTypeSheet, so a TypeRows
    // must not outlive the printing of its page.
    const SheetState& sheet;
    const QStringList& patterns;   // working forms, one per drawn pair
    SheetPage page;
    int count;                     // all items of the sheet (the labels)
    QString label(int k) const { return ItemNumberLabel(page.start + k, k, count) + u'.'; }
    const QString& pattern(int k) const { return patterns[page.start + k]; }
};

// The split of a Text page between its left items and its patterns.
double ColumnSplit(PagePrinter& p, const TypeRows& rows, double W)
{
    // Widths are compared at 12 s, whatever size was left on the printer.
    p.setFontSize(12 * state().PrintScale);
    double L = 0, Q = 0;
    for (int k = 0; k < rows.page.count; ++k) {
        L = std::max(L, RoundHalfEven(p.TextWidth(rows.sheet.SheetLeftItems[rows.page.start + k])));
        Q = std::max(Q, RoundHalfEven(p.TextWidth(rows.pattern(k))));
    }
    // A page with nothing to measure on either side splits in the middle.
    if (L + Q <= 0) return IntPart(W / 2);
    // The left share follows the widest texts, within 35 % to 65 %: with W = 10000, L = 3000 and Q
    // = 1000 the share is 7500, held to 6500.
    return std::clamp(IntPart(W * L / (L + Q)), 0.35 * W, 0.65 * W);
}

void PrintTextRows(PagePrinter& p, const TypeRows& rows)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double W = st.PrintAreaWidth;
    const int n = rows.page.count;
    // n divides here, so a page must hold at least one item. Texts are fitted into 85 % of the
    // row's height.
    const double R = IntPart(static_cast<double>(st.PrintAreaHeight) / n), h = IntPart(0.85 * R);
    const double split = ColumnSplit(p, rows, W);
    for (int r = 1; r <= n; ++r) {
        const int k = r - 1;
        const double y0 = st.PrintAreaTop + (r - 1) * R;
        if (r < n) p.Line(st.PrintLeft, st.PrintAreaTop + r * R, st.PrintRight, st.PrintAreaTop + r * R);
        p.Line(st.PrintLeft + split, y0, st.PrintLeft + split, y0 + R);

        // The label at the left item's size: a fitted item's label shrinks with it.
        const QString left = rows.sheet.SheetLeftItems[rows.page.start + k];
        // The text starts 500 s into the row, so a box 600 s narrower than the column ends 100 s
        // before the dividing line.
        const Fitted item = FitIfWider(p, left, split - 600 * s, h);
        const double block = p.TextHeight(left) * (item.several ? item.lines.size() : 1);
        // The two halves add up to (R - block) / 2, which centres the block in its row.
        double y = y0 + (R - h) / 2 + (h - block) / 2;
        PrintAt(p, st.PrintLeft + 100 * s, y, rows.label(k));
        for (const QString& line : item.lines) {
            PrintAt(p, st.PrintLeft + 500 * s, y, line);
            y += p.TextHeight(line);
        }

        const QString& pattern = rows.pattern(k);
        // The box leaves 200 s free on both sides of the pattern. From here on the font is the
        // pattern's, so the label and the item must already be printed.
        const Fitted blanks = FitIfWider(p, pattern, W - split - 400 * s, h, true);
        const double patternBlock = p.TextHeight(pattern) * (blanks.several ? blanks.lines.size() : 1);
        y = y0 + (R - h) / 2 + (h - patternBlock) / 2;
        for (const QString& line : blanks.lines) {
            // Fitting and breaking work on the working form; a line is turned into its display
            // form only when it is printed.
            PrintAt(p, st.PrintLeft + split + 200 * s, y, BlankPatternDisplay(line));
            y += p.TextHeight(line);
        }
    }
}

void PrintPictureRows(PagePrinter& p, const TypeRows& items)
{
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const double W = st.PrintAreaWidth;
    const int n = items.page.count;
    const letters::PictureRows rows = letters::PlacePictureRows(n, 9, W, st.PrintAreaHeight, 0.85, 600 * s);
    if (rows.two) p.Line(st.PrintLeft + W / 2, st.PrintAreaTop, st.PrintLeft + W / 2, st.PrintBottom);
    for (int r = 1; r < rows.rows; ++r)
        p.Line(st.PrintLeft, st.PrintAreaTop + r * rows.R, st.PrintRight, st.PrintAreaTop + r * rows.R);
    // Cut down to this page, so patterns[k] counts from 0 on the page while the picture paths
    // still need page.start + k.
    const QStringList patterns = items.patterns.mid(items.page.start, n);
    const double offset = letters::PatternOffset(p, patterns, rows.t);

    for (int k = 0; k < n; ++k) {
        // Items run down the first column, then the second: with 5 rows, k = 7 stands in column 1,
        // row 2.
        const int c = k / rows.rows, r = k % rows.rows;
        const double colX = st.PrintLeft + c * (rows.t + rows.a);
        const double rowTop = st.PrintAreaTop + r * rows.R;
        const double pictureTop = rowTop + (rows.R - rows.side) / 2;
        PrintPicture(p, items.sheet.SheetPicturePaths[items.page.start + k], colX + 500 * s, pictureTop, rows.side,
                     rows.side);
        // Set before the label is measured, since the label is centred by its width in the 500 s
        // left of the picture.
        p.setFontSize(12 * s);
        const QString label = items.label(k);
        PrintAt(p, colX + (500 * s - p.TextWidth(label)) / 2, pictureTop, label);
        letters::PrintPatternInRow(p, patterns[k], colX + rows.a + 200 * s + offset, rowTop, rows);
    }
}

int PrintTypeSheet(SheetPrint& sp, bool pictures)
{
    SheetState& sheet = sp.sheet;
    // The shortest list decides, so no index runs past an end: a count of 10 with 8 left and 9
    // right items prints 8. A negative count becomes 0.
    const int n = static_cast<int>(std::min({static_cast<qsizetype>(std::max(0, sheet.SheetItemCount)),
                                             (pictures ? sheet.SheetPicturePaths : sheet.SheetLeftItems).size(),
                                             sheet.SheetRightItems.size()}));
    const std::vector<SheetPage> plan = MakePagePlan(n);
    // Leaves before the printer is touched, so an empty sheet starts no document.
    if (plan.empty()) return -1;
    const QString letters = SheetLetterTable(ExerciseCharset());
    QStringList patterns;
    // Patterns keep the sheet's order, which lets TypeRows find them with the same index as the
    // items.
    for (int i = 0; i < n; ++i) patterns << TypePattern(sheet.SheetRightItems[i], letters);

    ApplyStandardPrinterSettings(sp.p, sheet.SheetCopies);
    const int pages = static_cast<int>(plan.size());
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) sp.p.NewPage();
        PrintPageFrame(sp.p, 0, QString());
        PrintPageNumber(sp.p, page, pages);
        const TypeRows rows{sheet, patterns, plan[static_cast<size_t>(page - 1)], n};
        if (pictures) PrintPictureRows(sp.p, rows);
        else PrintTextRows(sp.p, rows);
    }
    sp.p.EndDoc();
    return 0;
}

} // namespace

int PrintTextTypeSheet(SheetPrint& sp) { return PrintTypeSheet(sp, false); }
int PrintPictureTypeSheet(SheetPrint& sp) { return PrintTypeSheet(sp, true); }

QString TypePattern(const QString& answer, const QString& letterTable)
{
    return BlankPattern(answer, letterTable, PatternSpace::Doubled);
}

} // namespace qv::sheets
