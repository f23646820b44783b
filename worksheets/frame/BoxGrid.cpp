/*
 * Divides a rectangle of the page into cells and prints texts or pictures centred in them. BoxGrid
 * does the geometry, each step built on the one before: cell, box, slot, then the fitting size.
 * PrintBoxPages opens each page and takes its area from the shared program state, then
 * PrintBoxGrid draws the outline and fills the slots, handing back the index at which the next
 * page goes on. Fitted text also comes back through that shared state, as PrintLines and
 * PrintLineCount.
 */
#include "BoxGrid.h"
#include "PageFrame.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"
#include <algorithm>

namespace qv::sheets {

using platform::PagePrinter;

double BoxGrid::cellWidth() const
{
    // Only the gaps between columns are taken off: 10500 wide with 3 columns and a gap of 300
    // gives (10500 - 600) / 3 = 3300. The max keeps a column count of 0 from dividing by zero.
    const double w = (area.width() - columnGap * (columns - 1)) / std::max(1, columns);
    return wholeTwips ? IntPart(w) : w;
}

double BoxGrid::cellHeight() const
{
    const double h = area.height() / std::max(1, rows);
    return wholeTwips ? IntPart(h) : h;
}

QRectF BoxGrid::cell(int row, int column) const
{
    const double w = cellWidth(), h = cellHeight();
    // A column's step includes the gap, a row's does not. With the widths above, column 2 starts
    // 7200 in and ends at 10500, the area's right edge.
    return QRectF(area.left() + column * (w + columnGap), area.top() + row * h, w, h);
}

QRectF BoxGrid::box(int row, int column) const
{
    return cell(row, column).adjusted(boxMarginX, boxMarginY, -boxMarginX, -boxMarginY);
}

QRectF BoxGrid::slot(int row, int column, int part) const
{
    const QRectF b = box(row, column);
    const double w = b.width() / std::max(1, parts);
    return QRectF(b.left() + part * w, b.top(), w, b.height());
}

QSizeF BoxGrid::fitBox(const QRectF& s) const
{
    // A slot of 3000 x 1000 at a share of 0.85 gives 2550 x 850. The max below stops a large
    // fitLess from turning a small slot's size negative.
    double w = fitShare * s.width() - fitLess, h = fitShare * s.height() - fitLess;
    if (wholeTwips) {
        w = IntPart(w);
        h = IntPart(h);
    }
    return QSizeF(std::max(0.0, w), std::max(0.0, h));
}

std::pair<int, int> BoxGrid::place(int n) const
{
    // With 8 rows and 3 columns, n = 9 is row 1, column 1 going down the columns, but row 3,
    // column 0 going along the rows. Rows and columns must not be 0 here; the page loops never ask
    // then, as cellsPerPage is 0.
    if (order == ColumnByColumn) return {n % rows, n / rows};
    return {n / columns, n % columns};
}

namespace {

// The line at y across the area, and the lines beside it when it is tripled.
void RuleAcross(PagePrinter& p, const QRectF& a, double y, double triple)
{
    p.Line(a.left(), y, a.right(), y);
    if (triple > 0) {
        p.Line(a.left(), y + triple, a.right(), y + triple);
        p.Line(a.left(), y - triple, a.right(), y - triple);
    }
}

void RuleDown(PagePrinter& p, const QRectF& a, double x, double triple)
{
    p.Line(x, a.top(), x, a.bottom());
    if (triple > 0) {
        p.Line(x + triple, a.top(), x + triple, a.bottom());
        p.Line(x - triple, a.top(), x - triple, a.bottom());
    }
}

void PrintPictureItem(PagePrinter& p, const QString& path, const QRectF& slot, const QSizeF& fit)
{
    // The smaller side keeps the square inside the slot: a fit of 2550 x 850 in a slot of 3000 x
    // 1000 gives 850, set in by 1075 and 75.
    const double side = std::min(fit.width(), fit.height());
    PrintPicture(p, path, slot.left() + (slot.width() - side) / 2, slot.top() + (slot.height() - side) / 2, side,
                 side);
}

int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

} // namespace

void PrintBoxOutline(PagePrinter& p, const BoxGrid& g)
{
    switch (g.outline) {
    case BoxGrid::None:
        return;
    case BoxGrid::Rules:
        // Line r lies above row r, so starting at 1 leaves out the top edge. The bottom edge is
        // never drawn here, nor the right one below.
        for (int r = g.ruleEdges ? 0 : 1; r < g.rows; ++r)
            RuleAcross(p, g.area, g.area.top() + r * g.cellHeight(), r == 1 ? g.headingGap : 0);
        for (int c = g.ruleEdges ? 0 : 1; c < g.columns; ++c)
            RuleDown(p, g.area, g.area.left() + c * g.cellWidth(), c == 1 ? g.headingGap : 0);
        return;
    case BoxGrid::Boxes:
        for (int n = 0; n < g.cellsPerPage(); ++n) {
            const auto [r, c] = g.place(n);
            const QRectF b = g.box(r, c);
            p.Line(b.left(), b.top(), b.right(), b.top());
            p.Line(b.left(), b.bottom(), b.right(), b.bottom());
            // One line more than there are slots: the first is the left edge, the last the right
            // edge.
            for (int k = 0; k <= g.parts; ++k) {
                const double x = b.left() + k * b.width() / g.parts;
                p.Line(x, b.top(), x, b.bottom());
            }
        }
        return;
    }
}

// A line break in an item's text (a package can hold one) counts as a space: printed as
// it stands, every line after the first would start at the page's left edge and run on
// down the page and over the next ones, out of the item's cell.
static QString OnOneLine(QString text)
{
    // The pair goes first, or it would become two spaces.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

void PrintCentredText(PagePrinter& p, const QString& item, const QRectF& within, const QSizeF& fit, double startSize)
{
    if (item.isEmpty()) return;
    const QString text = OnOneLine(item);
    ProgramState& st = state();
    // Set before measuring, since widths depend on the printer's current size.
    p.setFontSize(startSize);
    QStringList lines{text};
    if (p.TextWidth(text) > fit.width()) {
        // FitPrinterText aims at nine tenths of the box it is given. It returns a whole size, 9.5
        // as 10, and the text prints at that.
        const int size = FitPrinterText(p, text, Whole(fit.width()), Whole(fit.height()), Whole(startSize), 0);
        p.setFontSize(size);
        // A count of 0 means the whole text fitted on one line, so the list keeps it. Otherwise
        // the lines, numbered from 1, are copied out of the shared state.
        if (st.PrintLineCount > 0) {
            lines.clear();
            for (int q = 1; q <= st.PrintLineCount; ++q) lines << st.PrintLines(q);
        }
    }
    const double lineHeight = p.TextHeight(QStringLiteral("X"));
    double y = within.top() + (within.height() - lineHeight * lines.size()) / 2;
    for (const QString& line : lines) {
        p.setCurrentX(within.left() + (within.width() - p.TextWidth(line)) / 2);
        p.setCurrentY(y);
        p.Print(line, PagePrinter::Stay);
        y += lineHeight;
    }
}

size_t PrintBoxGrid(PagePrinter& p, const BoxGrid& g, const std::vector<BoxItem>& items, size_t first)
{
    PrintBoxOutline(p, g);
    size_t next = first;
    // With 24 slots a page, 50 items return 24, 48 and then 50. An empty item still uses up its
    // slot.
    for (int n = 0; n < g.cellsPerPage() && next < items.size(); ++n) {
        const auto [r, c] = g.place(n);
        for (int part = 0; part < g.parts && next < items.size(); ++part, ++next) {
            const BoxItem& item = items[next];
            const QRectF s = g.slot(r, c, part);
            if (!item.picture.isEmpty()) PrintPictureItem(p, item.picture, s, g.fitBox(s));
            else PrintCentredText(p, item.text, s, g.fitBox(s), g.startSize);
        }
    }
    return next;
}

void PrintBoxPages(PagePrinter& p, BoxGrid grid, const std::vector<BoxItem>& items, int pages,
                   const QString& sheetKind, bool numbered)
{
    size_t next = 0;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) p.NewPage();
        PrintPageFrame(p, 0, sheetKind);
        if (numbered) PrintPageNumber(p, page, pages);
        // Read after PrintPageFrame, which sets these values anew for each page. The grid is a
        // copy, so the caller's area stays unchanged.
        grid.area = ContentArea();
        next = PrintBoxGrid(p, grid, items, next);
    }
}

QRectF ContentArea()
{
    const ProgramState& st = state();
    return QRectF(st.PrintLeft, st.PrintAreaTop, st.PrintAreaWidth, st.PrintAreaHeight);
}

} // namespace qv::sheets
