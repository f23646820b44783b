#pragma once
// The rules of the Dialogue front page that need no window: its nine tiles, the grid
// that lays the shown tiles around the preview box, and the single-game codes.
#include "core/services/frontpage/TileGrid.h"
#include "core/services/frontpage/TileParts.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::dialogue {

// One tile of the page.
struct DialogueTileRow {
    QString code;       // ActivityCode
    int caption = 0;    // activity text of the tile's name (also its tooltip)
    QString form;       // the activity window, by name
    frontpage::Shows shows = frontpage::Shows::Self;
};

// The nine tiles, in tile order (Find it! is the last).
const std::vector<DialogueTileRow>& DialogueTiles();
inline constexpr int kFindTile = 8;
inline constexpr int kGapDialogueTile = 3;
QStringList DialogueTileCodes();

// The tile a single-game code starts, and the Gap Dialogue level it asks for (0: the
// level stays as it is); tile -1 for a code the page has no tile for.
struct SingleGameStart {
    int tile = -1;
    int gapLevel = 0;
};
SingleGameStart SingleGameTile(const QString& code);

// The tile area of the page at design size: from under the top band to above the
// bottom band, across the header strip.
frontpage::TileArea DialogueTileArea();

// The grid for c shown tiles (1 to 9): the cells the tiles take, in tile order, and
// the block of cells at the top left the preview box takes.
struct DialogueGrid {
    frontpage::TileGrid grid;
    std::vector<int> cells;        // cell numbers, row by row from 0 at the top left
    int previewColumns = 0, previewRows = 0;
};
DialogueGrid DialogueGridFor(int shownTiles, const frontpage::TileArea& area);
frontpage::GridRule DialogueGridRule();

// The preview box for a grid: left, top, width, height (design twips), given the top of
// the "+" button and the two bands (top band's height, bottom band's top). With fewer
// than four tiles the box fills the height between the bands with equal margins.
struct PreviewPlace {
    double left = 0, top = 0, width = 0, height = 0;
};
PreviewPlace DialoguePreviewPlace(const DialogueGrid& grid, const frontpage::TileArea& area, int shownTiles,
                                  double buttonTop, double topBandHeight, double bottomBandTop);

} // namespace qv::dialogue
