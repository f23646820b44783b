#pragma once
// The grid a front page lays its offered tiles on (design twips): rows and columns by
// the number of tiles, one cell per tile, the tile a little smaller than its cell and
// centred in it. Each page gives its own choice of rows and columns and its largest tile.
#include <utility>

namespace qv::frontpage {

// The tile area: its top, left and right edges and its bottom.
struct TileArea {
    int top = 0, left = 0, right = 0, bottom = 0;
};

struct TileGrid {
    int rows = 0, columns = 0;
    int pitchX = 0, pitchY = 0;     // a cell's width and height
    int width = 0, height = 0;      // a tile's
    int offsetX = 0, offsetY = 0;   // the tile's place inside its cell
};

// How a page chooses its grid.
struct GridRule {
    std::pair<int, int> (*shape)(int tiles) = nullptr;   // rows and columns for c tiles
    int verticalGap = 90;   // a tile falls short of its row by 4 / rows x this
    int capWidth = 3000;    // a tile wider than this is capWidth x capHeight
    int capHeight = 2100;
};

// The grid for c tiles (c >= 1). A tile falls short of its column by 6 / columns x 120
// twips and of its row by 4 / rows x verticalGap (each made a whole number, halves to
// even); a cell flatter than 0.64 gets a tile of that ratio, one taller than 0.8 a tile
// no taller than that ratio.
TileGrid ComputeTileGrid(int tiles, const TileArea& area, const GridRule& rule);

struct TilePlace {
    double left = 0, top = 0, width = 0, height = 0;                  // the picture
    double stripLeft = 0, stripTop = 0, stripWidth = 0, stripHeight = 0;   // its caption band
};
// The place of the k-th placed tile (k from 0, row by row): the picture 0.95 of the
// tile's height, the caption band 0.15 of it with its bottom at the tile's bottom.
TilePlace PlaceTile(const TileGrid& grid, const TileArea& area, int k);

} // namespace qv::frontpage
