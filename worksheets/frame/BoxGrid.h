#pragma once
// The box-grid engine of the cut-out and grid sheets: rows x columns of cells over a
// rectangle of the page, each cell holding a text or a picture centred in it.
//
//   BoxGrid grid;
//   grid.area = ContentArea();                       // after PrintPageFrame
//   grid.rows = 8;  grid.columns = 3;
//   grid.outline = BoxGrid::Rules;                   // touching cards
//   grid.startSize = 16 * s;
//   size_t next = PrintBoxGrid(p, grid, cards, 0);   // the first page's cards
//   next = PrintBoxGrid(p, grid, cards, next);       // the next page, after NewPage
//
//   PrintBoxPages(p, grid, cards, 3, "", true);      // or three framed, numbered pages
//
//   grid.outline = BoxGrid::Boxes;                   // separate boxes 200 apart:
//   grid.boxMarginX = grid.boxMarginY = 100 * s;     // each 100 inside its cell
//
// Cells. The area is cut into rows x columns cells of equal size (cut to whole twips
// with wholeTwips; the last row and column then end short of the area's edge by the
// few twips left over). columnGap leaves room between two columns. Each cell holds a
// box: the cell less boxMarginX on its left and right and boxMarginY above and below.
// A box is cut into `parts` slots side by side (a domino's two halves); each slot
// holds one item, centred in it.
//
// Items. A text prints at startSize; one wider than its fitting box (fitShare of the
// slot's width and height, less fitLess) is fitted with FitPrinterText into that box,
// and its lines are centred one under the other as a block. A picture is painted
// stretched to a square of the fitting box's smaller side; a file that cannot be read
// paints the placeholder. An empty item leaves its slot empty. A line break in a text
// counts as a space: the text stays in its slot.
//
// Outlines, drawn for every cell whether an item falls in it or not:
//   Rules   the lines between rows and between columns across the whole area (with
//           ruleEdges also along its top and left edge); headingGap > 0 triples the
//           line under the first row and right of the first column with lines at
//           that distance on either side (a table's headings);
//   Boxes   each box's top, bottom, then its left edge, the lines between its slots
//           and its right edge.
#include <QRectF>
#include <QString>
#include <vector>

namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

// A text, or a picture file when `picture` is set.
struct BoxItem {
    QString text;
    QString picture;
    static BoxItem Text(const QString& t) { return {t, QString()}; }
    static BoxItem Picture(const QString& path) { return {QString(), path}; }
    bool empty() const { return text.isEmpty() && picture.isEmpty(); }
};

struct BoxGrid {
    enum Outline { None, Rules, Boxes };
    enum Order { RowByRow, ColumnByColumn };

    QRectF area;                 // twips on the page
    int rows = 1, columns = 1;
    bool wholeTwips = false;     // cell sizes cut to whole twips
    double columnGap = 0;        // room between neighbouring columns
    double boxMarginX = 0, boxMarginY = 0;
    int parts = 1;               // slots a box is cut into, side by side
    Order order = RowByRow;      // the way the cells are filled

    Outline outline = None;
    bool ruleEdges = false;      // Rules: also the area's top and left edge
    double headingGap = 0;       // Rules: triple lines after the first row and column

    double startSize = 12;       // points
    double fitShare = 0.85;      // the fitting box: share of the slot ...
    double fitLess = 0;          // ... less this, in both directions

    // The size of a cell and its top-left corner.
    double cellWidth() const;
    double cellHeight() const;
    QRectF cell(int row, int column) const;
    QRectF box(int row, int column) const;
    // Slot `part` of a cell's box.
    QRectF slot(int row, int column, int part = 0) const;
    // The box a slot's text is fitted into (its width and height).
    QSizeF fitBox(const QRectF& slot) const;
    // The n-th cell in filling order (row, column).
    std::pair<int, int> place(int n) const;
    int cellsPerPage() const { return rows * columns; }
};

// One page of the grid: the outline, then the items from `first` on, `parts` to a
// cell, in the grid's order, as far as they go or the page holds. Returns the index of
// the first item left for the next page.
size_t PrintBoxGrid(platform::PagePrinter& p, const BoxGrid& grid, const std::vector<BoxItem>& items, size_t first);

// Whole pages of the grid: each opened with PrintPageFrame(0, sheetKind) (after a new
// page from the second on), numbered "Page p / n" when `numbered` and there are several,
// the grid laid over the content area and the items running on from page to page.
void PrintBoxPages(platform::PagePrinter& p, BoxGrid grid, const std::vector<BoxItem>& items, int pages,
                   const QString& sheetKind, bool numbered);

// The outline of a grid alone.
void PrintBoxOutline(platform::PagePrinter& p, const BoxGrid& grid);

// One text centred in a rectangle: at startSize, or fitted into fit when it is wider,
// its lines centred one under the other.
void PrintCentredText(platform::PagePrinter& p, const QString& text, const QRectF& within, const QSizeF& fit,
                      double startSize);

// The content rectangle PrintPageFrame left for the page.
QRectF ContentArea();

} // namespace qv::sheets
