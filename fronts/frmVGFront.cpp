/*
 * Turns a grid of headings and cells into prompt-and-answer pairs, so that the row preview and the
 * text activities can use it like any list of pairs. PrepareData checks the grid's size, fills
 * empty fields and builds the pairs, in that order. The worksheet button later rewrites the same
 * pairs in a random cell order, refreshes the preview and hands over to the worksheet form.
 * Everything passes through the shared program state.
 */
#include "frmVGFront.h"
#include "MatchTileTables.h"
#include "core/forms/FormHost.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmVGFront)

MatchPageSettings GridMatchPageSettings()
{
    MatchPageSettings s;
    s.kindCode = 99;
    s.kindName = 93;        // "Grid Match"
    s.description = 331;
    s.trainerCode = QStringLiteral("_tra_");
    s.worksheetForm = QStringLiteral("frmTextWS");
    s.reseed = true;
    s.kindColour = QColor(0xBB, 0x36, 0xBE);
    s.tintColour = QColor(0xFB, 0xF3, 0xFB);
    s.tileAreaTop = 2130;
    return s;
}

namespace {
QString dash(const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; }
} // namespace

// Only fields within the current rows and columns are touched, and a second run changes nothing.
void FillEmptyGridFields()
{
    ProgramState& s = state();
    for (int r = 0; r < s.GridRows; ++r) {
        s.GridRowHeadings(r) = dash(s.GridRowHeadings(r));
        for (int c = 0; c < s.GridColumns; ++c)
            s.GridCells(r, c) = dash(s.GridCells(r, c));
    }
    for (int c = 0; c < s.GridColumns; ++c)
        s.GridColumnHeadings(c) = dash(s.GridColumnHeadings(c));
}

void MakeGridPairs()
{
    ProgramState& s = state();
    // One pair per cell: 4 rows by 3 columns give 12 pairs.
    const int n = s.GridRows * s.GridColumns;
    const auto pairs = match::GridPairs(
        s.GridRows, s.GridColumns, [&s](int r) { return s.GridRowHeadings(r); },
        [&s](int c) { return s.GridColumnHeadings(c); }, [&s](int r, int c) { return s.GridCells(r, c); });
    s.ItemCount = n;
    s.LeftItems.redim(0, n);
    s.RightItems.redim(0, n);
    for (int k = 0; k < n; ++k) {
        s.LeftItems(k) = pairs[static_cast<size_t>(k)].prompt;
        s.RightItems(k) = pairs[static_cast<size_t>(k)].answer;
    }
}

// Only the texts change here; the count and the arrays must already be those MakeGridPairs set for
// the same grid.
void RedrawGridPairs()
{
    ProgramState& s = state();
    const auto order = match::RandomCellOrder(s.GridRows, s.GridColumns);
    for (size_t k = 0; k < order.size(); ++k) {
        const auto [r, c] = order[k];
        s.LeftItems(static_cast<int>(k)) = match::GridPrompt(s.GridColumnHeadings(c), s.GridRowHeadings(r));
        s.RightItems(static_cast<int>(k)) = s.GridCells(r, c);
    }
}

frmVGFront::frmVGFront() : PairRowsFrontPage(GridMatchPageSettings(), match::GridMatchTiles()) {}

match::PageData frmVGFront::pageData() const
{
    match::PageData d;
    d.n = itemCount();
    d.rows = state().GridRows;
    d.columns = state().GridColumns;
    return d;
}

void frmVGFront::PrepareData()
{
    // A grid has at least one row and one column and no more than the grid arrays
    // hold (13 by 6); any other size is refused as the subscript error it is, and the
    // page leaves without closing the exercise.
    const ProgramState& s = state();
    const int rows = s.GridRows, columns = s.GridColumns;
    if (rows < 1 || rows > s.GridRowHeadings.ubound() + 1 || columns < 1 || columns > s.GridColumnHeadings.ubound() + 1) {
        // The flag has to be set before the unload, and the unload has to come before Raise, which
        // does not return.
        m_refused = true;
        Host().unload(*this);
        Raise(9);
    }
    // The pairs copy the grid's texts, so the dashes must be in place first.
    FillEmptyGridFields();
    MakeGridPairs();
}

void frmVGFront::Command4_Click()
{
    Randomize();
    state().ExerciseKindCode = 99;
    // From here on the stored pairs themselves are in the new order. The preview keeps its scroll
    // position and shows different pairs there.
    RedrawGridPairs();
    // The preview shows the pairs in their new order from now on.
    if (itemCount() >= 4)
        ShowPairsFrom(VScroll1.Value() - 3);
    else
        ShowPairsFrom(0);
    state().SheetMode = QStringLiteral("pupil");
    // The page is hidden, not unloaded, so its preview stays as it is behind the worksheet.
    Host().hide(*this);
    Host().showByName(settings().worksheetForm);
}

void frmVGFront::LeavingPage()
{
    state().ExerciseKindCode = 0;
    state().ExerciseTitle = QString();
}

} // namespace qv
