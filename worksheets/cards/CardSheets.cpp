/*
 * Prints pelmanism cards, dominoes and blank grids by turning the exercise's data into a flat list
 * of box items and handing it to the box-grid engine with a page layout. For cards and dominoes
 * the layout question runs first and leaves its answer in the sheet state; the printer later
 * decodes it and falls back on the proposed layout if it does not fit the tables. The blank grid
 * takes its size from the program state instead. The table at the end ties each printer to its
 * worksheet form and, where there is one, to its question.
 */
#include "CardSheets.h"
#include "BoxLayout.h"
#include "frmPrintBoxes.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"
#include "core/windows/print/PrintSetup.h"
#include "platform/PagePrinter.h"

namespace qv::sheets {

namespace {

// The pairs the sheet prints: never more than the drawn arrays hold.
int PairsOf(const SheetState& sheet, bool pictures)
{
    // The shortest of the three limits wins, so a count of 12 with only 10 first members prints 10
    // pairs; a negative count becomes 0.
    const auto firsts = pictures ? sheet.SheetPicturePaths.size() : sheet.SheetLeftItems.size();
    return static_cast<int>(std::min({static_cast<qsizetype>(std::max(0, sheet.SheetItemCount)), firsts,
                                      sheet.SheetRightItems.size()}));
}

BoxItem FirstMember(const SheetState& sheet, bool pictures, int k)
{
    // The index is not checked here: k must be below PairsOf for the same pictures flag.
    return pictures ? BoxItem::Picture(sheet.SheetPicturePaths[k]) : BoxItem::Text(sheet.SheetLeftItems[k]);
}

// The dialog's answer, or the layout it would have proposed when the answer is not one
// of its layouts.
BoxLayout LayoutOf(const QString& answer, BoxKind kind, int pairs)
{
    // An empty answer decodes to all zeros, finds no grid and so takes the proposed layout. In an
    // accepted answer the page count is kept as it stands, provided it is at least 1.
    BoxLayout layout = DecodeBoxAnswer(answer);
    const BoxLayout proper = LayoutFor(kind, pairs, layout.perPage);
    if (proper.rows < 1 || layout.rows != proper.rows || layout.columns != proper.columns || layout.pages < 1)
        return LayoutFor(kind, pairs, ProposedBoxesPerPage(kind, pairs));
    return layout;
}

// The printer set up for a sheet, and the print scale.
double StartSheet(SheetPrint& sp)
{
    ApplyStandardPrinterSettings(sp.p, sp.sheet.SheetCopies);
    return state().PrintScale;
}

bool Ask(Form& form, SheetState& sheet, const char* kind, QString& answer)
{
    // The answer goes straight into the sheet's own field, so cancelling also replaces an earlier
    // answer with an empty one. The false result tells the caller that no layout was chosen.
    answer = ShowBoxesDialog(form, sheet.SheetItemCount, QString::fromLatin1(kind));
    return !TrimBlanks(answer).isEmpty();
}

} // namespace

std::vector<BoxItem> PelmanismCards(const SheetState& sheet, bool pictures)
{
    // Cards k and n + k make a pair: with 3 pairs, card 0 matches card 3.
    const int n = PairsOf(sheet, pictures);
    std::vector<BoxItem> cards;
    for (int k = 0; k < n; ++k) cards.push_back(FirstMember(sheet, pictures, k));
    for (int k = 0; k < n; ++k) cards.push_back(BoxItem::Text(sheet.SheetRightItems[k]));
    return cards;
}

std::vector<Domino> RingOfDominoes(const SheetState& sheet, bool pictures)
{
    // With 3 pairs the dominoes are second 0 | first 1, second 1 | first 2 and second 2 | first 0;
    // the remainder closes the ring. A single pair meets itself, and with none the loop never
    // reaches the division by n.
    const int n = PairsOf(sheet, pictures);
    std::vector<Domino> ring;
    for (int k = 0; k < n; ++k)
        ring.push_back({BoxItem::Text(sheet.SheetRightItems[k]), FirstMember(sheet, pictures, (k + 1) % n)});
    return ring;
}

int PrintPelmanismSheet(SheetPrint& sp, bool pictures)
{
    const double s = StartSheet(sp);
    const std::vector<BoxItem> cards = PelmanismCards(sp.sheet, pictures);
    // The printer settings are already applied here, but nothing has been drawn and EndDoc is not
    // called; -1 reports that there was nothing to print.
    if (cards.empty()) return -1;
    const BoxLayout layout = LayoutOf(sp.sheet.CardLayout, BoxKind::Cards, PairsOf(sp.sheet, pictures));

    BoxGrid grid;
    grid.rows = layout.rows;
    grid.columns = layout.columns;
    grid.wholeTwips = true;
    grid.outline = BoxGrid::Rules;
    // The more cards on a page, the smaller the starting size: 24 at 8 cards, 20.5 at 15 and 12 at
    // 32, each times the scale. Dividing by 2.0 keeps the half for odd values.
    grid.startSize = (28 - layout.perPage / 2.0) * s;
    PrintBoxPages(sp.p, grid, cards, layout.pages, QString(), true);
    sp.p.EndDoc();
    return 0;
}

int PrintDominoesSheet(SheetPrint& sp, bool pictures)
{
    const double s = StartSheet(sp);
    const std::vector<Domino> ring = RingOfDominoes(sp.sheet, pictures);
    const int n = static_cast<int>(ring.size());
    if (n == 0) return -1;
    const BoxLayout layout = LayoutOf(sp.sheet.DominoLayout, BoxKind::Dominoes, n);

    // In a random order: each place takes a domino not yet placed.
    std::vector<BoxItem> halves;
    // Shuffling moves whole dominoes: the two halves must be pushed one straight after the other,
    // because the grid takes the items two to a box.
    for (int r : activity::ShuffleOrder(n)) {
        halves.push_back(ring[static_cast<size_t>(r)].first);
        halves.push_back(ring[static_cast<size_t>(r)].second);
    }

    BoxGrid grid;
    grid.rows = layout.rows;
    grid.columns = layout.columns / 2;   // the answer counts halves
    grid.columnGap = 300 * s;
    grid.boxMarginY = 150 * s;
    grid.parts = 2;
    grid.order = BoxGrid::ColumnByColumn;
    grid.outline = BoxGrid::Boxes;
    // A domino page holds at most 16, so the size falls by a whole step for each one: 24 at 4
    // dominoes, 12 at 16.
    grid.startSize = (28 - layout.perPage) * s;
    PrintBoxPages(sp.p, grid, halves, layout.pages, QStringLiteral("dom"), false);
    sp.p.EndDoc();
    return 0;
}

int PrintBlankGridSheet(SheetPrint& sp)
{
    const double s = StartSheet(sp);
    const ProgramState& st = state();
    // Headings are read from index 0, so ubound + 1 is how many there are; the clamp keeps the
    // loops below from reading past them.
    const int rows = std::clamp(st.GridRows, 0, st.GridRowHeadings.ubound() + 1);
    const int columns = std::clamp(st.GridColumns, 0, st.GridColumnHeadings.ubound() + 1);

    // Row 0 holds the column headings after the corner, column 0 the row headings.
    std::vector<BoxItem> cells(static_cast<size_t>((rows + 1) * (columns + 1)));
    // The cells run row by row, columns + 1 to a row. With 3 rows and 4 columns there are 20
    // cells: column headings at 1 to 4, row headings at 5, 10 and 15, and the rest stay empty.
    for (int c = 0; c < columns; ++c) cells[static_cast<size_t>(c + 1)] = BoxItem::Text(st.GridColumnHeadings(c));
    for (int r = 0; r < rows; ++r)
        cells[static_cast<size_t>((r + 1) * (columns + 1))] = BoxItem::Text(st.GridRowHeadings(r));

    BoxGrid grid;
    grid.rows = rows + 1;
    grid.columns = columns + 1;
    grid.wholeTwips = true;
    grid.outline = BoxGrid::Rules;
    grid.ruleEdges = true;
    grid.headingGap = 10 * s;
    grid.startSize = 10 * s;
    grid.fitShare = 1;
    grid.fitLess = 100 * s;
    PrintBoxPages(sp.p, grid, cells, 1, QString(), false);
    sp.p.EndDoc();
    return 0;
}

// The kind passed here must match the field: PrintPelmanismSheet checks CardLayout against the
// card grids, and a domino answer there could be rejected.
bool AskCardLayout(Form& form, SheetState& sheet) { return Ask(form, sheet, "pel", sheet.CardLayout); }

bool AskDominoLayout(Form& form, SheetState& sheet) { return Ask(form, sheet, "dom", sheet.DominoLayout); }

namespace {

// These wrappers fix the pictures flag, since the table below takes printers with a single
// argument.
int TextPelmanism(SheetPrint& sp) { return PrintPelmanismSheet(sp, false); }
int PicturePelmanism(SheetPrint& sp) { return PrintPelmanismSheet(sp, true); }
int TextDominoes(SheetPrint& sp) { return PrintDominoesSheet(sp, false); }
int PictureDominoes(SheetPrint& sp) { return PrintDominoesSheet(sp, true); }

} // namespace

// The same sheet can have a different number on each form: dominoes are 6 on the text form and 5
// on the picture form. The blank grid has an empty question because its size comes from the
// exercise.
QV_SHEET_PRINTERS({
    {"frmTextWS", 2, TextPelmanism, AskCardLayout, ":/worksheets/cards/samples/text-pelmanism.png"},
    {"frmTextWS", 6, TextDominoes, AskDominoLayout, ":/worksheets/cards/samples/text-dominoes.png"},
    {"frmTextWS", 7, PrintBlankGridSheet, {}, ":/worksheets/cards/samples/blank-grid.png"},
    {"frmPicWS", 2, PicturePelmanism, AskCardLayout, ":/worksheets/cards/samples/picture-pelmanism.png"},
    {"frmPicWS", 5, PictureDominoes, AskDominoLayout, ":/worksheets/cards/samples/picture-dominoes.png"},
})

} // namespace qv::sheets
