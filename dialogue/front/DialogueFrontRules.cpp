/*
 * Constant tables and functions without a window decide how the Dialogue front page is laid out
 * and which tile a single-game code starts. The number of shown tiles picks one grid shape, and
 * that same shape feeds both the shared grid calculation and the size of the preview. Nothing here
 * changes after its first use, so each result depends on the arguments alone.
 */
#include "DialogueFrontRules.h"
#include "core/runtime/Conversions.h"
#include <algorithm>

namespace qv::dialogue {

namespace {

using S = frontpage::Shows;

// For 1 to 9 shown tiles: columns, rows, the cells the tiles take, the preview's block.
struct GridShape {
    int columns, rows;
    std::vector<int> cells;
    int previewColumns, previewRows;
};

const GridShape& ShapeFor(int c)
{
    // Entry c - 1 serves c tiles. For 5 the grid is 5 by 3, the tiles take cells 10 to 14 (the
    // bottom row) and the preview gets the 5 by 2 block above. Each entry lists exactly c cells,
    // none of them inside the preview's block.
    static const std::vector<GridShape> shapes = {
        {3, 2, {2}, 2, 2},
        {3, 2, {2, 5}, 2, 2},
        {3, 3, {2, 5, 8}, 2, 3},
        {4, 3, {8, 9, 10, 11}, 4, 2},
        {5, 3, {10, 11, 12, 13, 14}, 5, 2},
        {4, 3, {3, 7, 8, 9, 10, 11}, 3, 2},
        {5, 3, {4, 9, 10, 11, 12, 13, 14}, 4, 2},
        {5, 4, {4, 9, 14, 15, 16, 17, 18, 19}, 4, 3},
        {6, 4, {5, 11, 17, 18, 19, 20, 21, 22, 23}, 5, 3},
    };
    return shapes.at(static_cast<size_t>(std::clamp(c, 1, 9) - 1));
}

std::pair<int, int> RowsAndColumns(int c)
{
    const GridShape& s = ShapeFor(c);
    return {s.rows, s.columns};
}

} // namespace

const std::vector<DialogueTileRow>& DialogueTiles()
{
    // A row's position is its tile number, so kFindTile (8) and kGapDialogueTile (3) must follow
    // any change of order.
    static const std::vector<DialogueTileRow> table = {
        {"_lnj_", 225, "frmDialogueOut"},
        {"_hfl_", 226, "frmDialogueHalves"},
        {"_jum_", 227, "frmDialogueSepMix"},
        {"_g13_", 228, "frmDialogueDDStart"},
        {"_spa_", 253, "frmDialSpace"},
        {"_clf_", 319, "frmDialClickFill"},
        {"_ana_", 326, "frmDialAnag"},
        {"_wgu_", 325, "frmDialGuess"},
        {"_fin_", 332, "frmDialFindOutput", S::Page},
    };
    return table;
}

QStringList DialogueTileCodes()
{
    QStringList codes;
    for (const DialogueTileRow& row : DialogueTiles())
        codes << row.code;
    return codes;
}

SingleGameStart SingleGameTile(const QString& code)
{
    if (code == QStringLiteral("_gap_")) return {kGapDialogueTile, 0};
    if (code == QStringLiteral("_g23_")) return {kGapDialogueTile, 2};
    if (code == QStringLiteral("_g33_")) return {kGapDialogueTile, 3};
    const QStringList codes = DialogueTileCodes();
    // indexOf gives -1 for an unknown code, the same value that means no tile.
    return {static_cast<int>(codes.indexOf(code)), 0};
}

frontpage::TileArea DialogueTileArea()
{
    // Under the top band (0 to 1695) and above the bottom band (from 7440), 120 twips
    // clear of each; across the header strip (240, 11415 wide).
    return {1695 + 120, 240, 240 + 11415, 7440 - 120};
}

frontpage::GridRule DialogueGridRule() { return {RowsAndColumns, 90, 3000, 2250}; }

DialogueGrid DialogueGridFor(int c, const frontpage::TileArea& area)
{
    const GridShape& s = ShapeFor(c);
    DialogueGrid g;
    g.grid = frontpage::ComputeTileGrid(c, area, DialogueGridRule());
    g.cells = s.cells;
    g.previewColumns = s.previewColumns;
    g.previewRows = s.previewRows;
    return g;
}

PreviewPlace DialoguePreviewPlace(const DialogueGrid& g, const frontpage::TileArea& area, int c, double buttonTop,
                                  double topBandHeight, double bottomBandTop)
{
    PreviewPlace p;
    p.left = area.left + 420;
    p.top = buttonTop;
    p.width = g.previewColumns * g.grid.pitchX - 480;
    p.height = g.previewRows * g.grid.pitchY - 120;
    // With the button at 1860 and the bands at 1695 and 7440, the margin is 165 and the height
    // 5745 - 330 = 5415.
    if (c < 4)
        p.height = bottomBandTop - topBandHeight - 2 * (p.top - topBandHeight);
    return p;
}

} // namespace qv::dialogue
