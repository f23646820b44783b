/*
 * Prints numbered texts or pictures and, apart from them, their shuffled partners, each with an
 * empty square. Both printers apply the printer settings, let PlanPages settle the pages and the
 * partners' order, and give PrintSheetPages a callback that draws one page. Texts go through Fit,
 * which leaves the font at the size it chose; a block has to be placed and printed before the next
 * Fit changes that size. Page measures are read from the shared program state.
 */
#include "MatchingSheet.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include "worksheets/frame/PageFrame.h"
#include "worksheets/frame/PagePlan.h"
#include <algorithm>
#include <cmath>

namespace qv::sheets {

using platform::PagePrinter;

namespace {

// Whole twips or points, halves to the even number.
double Whole(double v) { return std::nearbyint(v); }

// Measures at the printer's current size, so the caller sets 12 s first. An index past the end of
// the list counts as an empty text.
double WidestText(PagePrinter& p, const QStringList& texts, int start, int count)
{
    double widest = 0;
    for (int k = 0; k < count; ++k) widest = std::max(widest, Whole(p.TextWidth(texts.value(start + k))));
    return widest;
}

// A text in a box: at 12 s when it is narrow enough, else fitted (and broken into lines)
// at the size FitPrinterText finds. The font is left at the size the text prints at.
struct FittedText {
    QStringList lines;   // one line, or the lines of a fitted text
    bool fitted = false;
    double lineHeight = 0;
    double height() const { return lines.size() * lineHeight; }
};

// The lines are copied out of program state, so the result stays valid after the next fit. A text
// that only became smaller, without being broken, keeps fitted false and counts as one line.
FittedText Fit(PagePrinter& p, const QString& text, double boxWidth, double boxHeight, double s)
{
    FittedText f;
    p.setFontSize(12 * s);
    if (p.TextWidth(text) > boxWidth) {
        const int size = FitPrinterText(p, text, static_cast<int>(Whole(boxWidth)), static_cast<int>(Whole(boxHeight)),
                                        static_cast<int>(Whole(12 * s)), 0);
        // The size never goes below kSmallestPrintSize, even if the fit asks for less; such a text
        // may then be larger than its box.
        p.setFontSize(std::max<double>(size, kSmallestPrintSize));
        const ProgramState& st = state();
        if (st.PrintLineCount > 0) {
            f.fitted = true;
            // PrintLines counts from 1, unlike the list being filled.
            for (int q = 1; q <= st.PrintLineCount; ++q) f.lines << st.PrintLines(q);
        }
    }
    if (!f.fitted) f.lines << text;
    // Measured last, because the height must belong to the size the text is printed at.
    f.lineHeight = p.TextHeight(text);
    return f;
}

void PrintAt(PagePrinter& p, double x, double y, const QString& text)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(text, PagePrinter::Stay);
}

// The lines of a text one under the other from (x, top).
void PrintLines(PagePrinter& p, double x, double top, const FittedText& f)
{
    for (int q = 0; q < f.lines.size(); ++q) PrintAt(p, x, top + q * f.lineHeight, f.lines[q]);
}

// An answer square: its four sides in the order top, bottom, left, right.
void Square(PagePrinter& p, double left, double top, double side)
{
    p.Line(left, top, left + side, top);
    p.Line(left, top + side, left + side, top + side);
    p.Line(left, top, left, top + side);
    p.Line(left + side, top, left + side, top + side);
}

// The pages of a sheet of n pairs; on a sheet of several pages the partners of each
// page are shuffled among that page's own.
std::vector<SheetPage> PlanPages(SheetState& sheet)
{
    // This changes the caller's sheet, so it has to run before the shuffled partners are measured
    // or printed. On a single page the order already in the sheet stays.
    const std::vector<SheetPage> plan = MakePagePlan(sheet.SheetItemCount);
    if (plan.size() > 1) sheet.SheetShuffledRights = ShufflePartnersByPage(sheet.SheetRightItems, plan);
    return plan;
}

// A number with its full stop, 12 s, its top-left corner 350 s left of the picture's.
void PictureNumber(PagePrinter& p, int position, int onPage, int n, double x, double y, double s)
{
    p.setFontSize(12 * s);
    PrintAt(p, x - 350 * s, y, ItemNumberLabel(position, onPage, n) + QStringLiteral("."));
}

// The partners of a picture page (c > 6): two columns in the lower half.
void PicturePartnersBelow(PagePrinter& p, const QStringList& texts, const SheetPage& page, double top, double H, double s)
{
    const ProgramState& st = state();
    const int c = page.count;
    // Rounded up, so the left column takes the odd partner: 7 partners make 4 rows, with 4 on the
    // left and 3 on the right.
    const int R = (c + 1) / 2;
    const double th = H / R, w = st.PrintAreaWidth / 2.0;
    for (int k = 0; k < c; ++k) {
        const int j = k < R ? 0 : 1, r = k < R ? k : k - R;
        const double rowTop = top + r * th;
        // The square covers 100 s to 600 s of the column and the text starts at 700 s; taking 800
        // s off the width leaves 100 s at the right.
        const FittedText f = Fit(p, texts.value(page.start + k), w - 800 * s, 0.85 * th, s);
        PrintLines(p, st.PrintLeft + j * w + 700 * s, rowTop + (th - f.height()) / 2, f);
        Square(p, st.PrintLeft + j * w + 100 * s, rowTop + (th - 500 * s) / 2, 500 * s);
    }
}

void PicturePageInGrid(PagePrinter& p, const SheetState& sheet, const SheetPage& page, double s)
{
    const ProgramState& st = state();
    const int c = page.count, n = sheet.SheetItemCount;
    const double top = st.PrintAreaTop, H = st.PrintAreaHeight / 2.0;
    const PictureGrid g = PictureGridFor(c);
    const double ch = IntPart(H / g.rows), cw = IntPart(st.PrintAreaWidth / static_cast<double>(g.columns));
    // True when the last row has empty cells, in which case the lines around those cells are left
    // out.
    const bool partial = g.rows * g.columns != c;
    for (int r = 1; r <= g.rows; ++r) {
        // With 14 pictures in a 4 x 4 grid the last row uses 2 cells, so its bottom line ends
        // after the second.
        const double right = r == g.rows && partial ? st.PrintLeft + g.lastRow * cw : st.PrintRight;
        p.Line(st.PrintLeft, top + r * ch, right, top + r * ch);
    }
    for (int j = 1; j < g.columns; ++j) {
        // In the same grid the lines after columns 1 and 2 reach the bottom, while the line after
        // column 3 stops one row higher.
        const double bottom = j <= g.lastRow ? top + H : top + (g.rows - 1) * ch;
        p.Line(st.PrintLeft + j * cw, top, st.PrintLeft + j * cw, bottom);
    }
    const double side = 0.8 * ch;
    for (int k = 0; k < c; ++k) {
        const int r = k / g.columns, j = k % g.columns;
        // The picture stands 100 s right of the cell's middle, which gives the number on its left
        // more room.
        const double x = st.PrintLeft + j * cw + (cw - side) / 2 + 100 * s;
        const double y = top + r * ch + (ch - side) / 2;
        PrintPicture(p, sheet.SheetPicturePaths.value(page.start + k), x, y, side, side);
        PictureNumber(p, page.start + k, k, n, x, y, s);
    }
    PicturePartnersBelow(p, sheet.SheetShuffledRights, page, top + H, H, s);
}

void PicturePageInRows(PagePrinter& p, const SheetState& sheet, const SheetPage& page, double s)
{
    const ProgramState& st = state();
    const int c = page.count, n = sheet.SheetItemCount;
    const double top = st.PrintAreaTop;
    const double h = st.PrintAreaHeight / static_cast<double>(c);
    // Pictures take the left third, partners the other two thirds.
    const double pw = st.PrintAreaWidth / 3.0, tw = st.PrintAreaWidth - pw;
    p.Line(st.PrintLeft + pw, top, st.PrintLeft + pw, st.PrintBottom);
    for (int r = 1; r < c; ++r) p.Line(st.PrintLeft, top + r * h, st.PrintLeft + pw, top + r * h);
    // On pages with few, tall rows the width is the limit: with s = 1, h = 5000 and pw = 3300 the
    // side is 2400, not 4000. The picture then starts 550 s into the column and its number at 200
    // s.
    const double side = std::min(0.8 * h, pw - 900 * s);
    for (int k = 0; k < c; ++k) {
        const double x = st.PrintLeft + (pw - side) / 2 + 100 * s, y = top + k * h + (h - side) / 2;
        PrintPicture(p, sheet.SheetPicturePaths.value(page.start + k), x, y, side, side);
        PictureNumber(p, page.start + k, k, n, x, y, s);
    }
    p.setFontSize(12 * s);
    const double g = WidestText(p, sheet.SheetShuffledRights, page.start, c);
    // Centres the partners as a group by the widest one: with s = 1, tw = 6600 and g = 3100, d is
    // (5100 - 3100) / 2 = 1000. If the widest does not fit, d is 0 and the column starts at its
    // left limit.
    const double d = g > tw - 1500 * s ? 0 : (tw - 1500 * s - g) / 2;
    for (int k = 0; k < c; ++k) {
        const FittedText f = Fit(p, sheet.SheetShuffledRights.value(page.start + k), tw - 1500 * s, 0.85 * h, s);
        // Unbroken texts move with the squares by d and so stay 200 s right of them; a broken text
        // fills the box from its left edge.
        const double x = st.PrintLeft + pw + 1100 * s + (f.fitted ? 0 : d);
        PrintLines(p, x, top + k * h + (h - f.height()) / 2, f);
        Square(p, st.PrintLeft + pw + 400 * s + d, top + k * h + (h - 500 * s) / 2, 500 * s);
    }
}

} // namespace

// For example, with left 600, right 11000, width 10400 and s = 1, widths of 3000 and 2000 fit and
// give 11000 - 1200 - 2000 = 7800. Widths of 9000 and 1000 do not fit: their share gives 9960,
// which the 80 % limit brings down to 8920.
int MatchingSplit(double wL, double wR, double left, double right, double width, double s)
{
    if (width - 1200 * s >= wL + wR) return static_cast<int>(Whole(right - 1200 * s - wR));
    // Without any text width there is no share to work out, and dividing by the sum would fail, so
    // the middle is taken.
    double x = wL + wR > 0 ? left + wL / (wL + wR) * width : left + width / 2;
    x = std::min(x, left + 0.8 * width);
    x = std::max(x, left + 0.2 * width);
    return static_cast<int>(Whole(x));
}

PictureGrid PictureGridFor(int c)
{
    PictureGrid g;
    if (c <= 9) g = {3, 3, 0};
    else if (c <= 12) g = {3, 4, 0};
    else g = {4, 4, 0};
    // A remainder of 0 means a full last row: 9 pictures give 3, while 10 in a 3 x 4 grid give 2.
    g.lastRow = c % g.columns == 0 ? g.columns : c % g.columns;
    return g;
}

int PrintTextMatchingSheet(SheetPrint& sp)
{
    PagePrinter& p = sp.p;
    SheetState& sheet = sp.sheet;
    ApplyStandardPrinterSettings(p, sheet.SheetCopies);
    const ProgramState& st = state();
    const double s = st.PrintScale;
    const int n = sheet.SheetItemCount;
    const std::vector<SheetPage> plan = PlanPages(sheet);
    if (plan.empty()) return -1;   // no pairs: nothing to print
    PrintSheetPages(p, plan, 1, QString(), [&](const SheetPage& page) {
        const double h = IntPart(st.PrintAreaHeight / static_cast<double>(page.count));
        const double m = IntPart(0.75 * h);
        p.setFontSize(12 * s);
        // Measured for this page only, so the partners' column may start at another place on the
        // next page.
        const double wL = WidestText(p, sheet.SheetLeftItems, page.start, page.count);
        const double wR = WidestText(p, sheet.SheetShuffledRights, page.start, page.count);
        const double xs = MatchingSplit(wL, wR, st.PrintLeft, st.PrintRight, st.PrintAreaWidth, s);
        for (int k = 0; k < page.count; ++k) {
            const int i = page.start + k;
            const double band = st.PrintAreaTop + k * h;
            const FittedText left = Fit(p, sheet.SheetLeftItems.value(i), xs - st.PrintLeft - 500 * s, m, s);
            const double y = band + (h - Whole(left.height())) / 2;
            // Printed after Fit and before the text, so the number has the text's size and stands
            // level with its first line.
            PrintAt(p, 600 * s, y, ItemNumberLabel(i, k, n) + QStringLiteral("."));
            PrintLines(p, 1000 * s, y, left);
        }
        for (int k = 0; k < page.count; ++k) {
            const int i = page.start + k;
            const double band = st.PrintAreaTop + k * h;
            // The text starts 700 s after the split, so this width keeps 100 s free at the right
            // edge.
            const FittedText right = Fit(p, sheet.SheetShuffledRights.value(i), st.PrintRight - xs - 800 * s, m, s);
            PrintLines(p, xs + 700 * s, band + (h - Whole(right.height())) / 2, right);
            // Centred in the band and not on the text, so the squares stay evenly spaced however
            // many lines the partners have.
            Square(p, xs, band + (h - 500 * s) / 2, 500 * s);
        }
    });
    p.EndDoc();
    return 0;
}

int PrintPictureMatchingSheet(SheetPrint& sp)
{
    PagePrinter& p = sp.p;
    SheetState& sheet = sp.sheet;
    ApplyStandardPrinterSettings(p, sheet.SheetCopies);
    const double s = state().PrintScale;
    const std::vector<SheetPage> plan = PlanPages(sheet);
    if (plan.empty()) return -1;
    PrintSheetPages(p, plan, 0, QString(), [&](const SheetPage& page) {
        if (page.count > 6) PicturePageInGrid(p, sheet, page, s);
        else PicturePageInRows(p, sheet, page, s);
    });
    p.EndDoc();
    return 0;
}

QV_SHEET_PRINTERS({
    {"frmTextWS", 0, PrintTextMatchingSheet, {}, ":/worksheets/matching/samples/text.png"},
    {"frmPicWS", 0, PrintPictureMatchingSheet, {}, ":/worksheets/matching/samples/picture.png"},
})

} // namespace qv::sheets
