/*
 * Fits a grid of equal tiles into an area, then places each tile by its index. PlaceTile needs the
 * same area the grid was computed from. The rule's shape must give at least one row and one
 * column, as both are divisors.
 */
#include "TileGrid.h"
#include "core/runtime/Conversions.h"

namespace qv::frontpage {

TileGrid ComputeTileGrid(int c, const TileArea& a, const GridRule& rule)
{
    TileGrid g;
    const auto [rows, cols] = rule.shape(c);
    g.rows = rows;
    g.columns = cols;
    const int gx = CLng(6.0 / cols * 120);
    const int gy = CLng(4.0 / rows * rule.verticalGap);
    g.pitchX = CLng(double(a.right - a.left) / cols);
    g.pitchY = CLng(double(a.bottom - a.top) / rows);
    const double px = g.pitchX, py = g.pitchY;
    double h = py - gy;
    double w;
    // Keeps the cell's height between 0.64 and 0.8 of its width before the gaps come off: a 1000
    // by 500 cell narrows to 781, a 1000 by 900 one is cut to 800 high.
    if (py / px < 0.64) {
        w = CLng(py / 0.64 - gx);
    } else {
        w = px - gx;
        if (py / px > 0.8)
            h = CLng(px * 0.8 - gy);
    }
    if (w > rule.capWidth) {
        w = rule.capWidth;
        h = rule.capHeight;
    }
    g.width = static_cast<int>(w);
    g.height = static_cast<int>(h);
    g.offsetX = CLng((px - w) / 2);
    g.offsetY = CLng((py - h) / 2);
    return g;
}

TilePlace PlaceTile(const TileGrid& g, const TileArea& a, int k)
{
    TilePlace p;
    // Tiles run row by row from index 0: with 4 columns, k = 5 is the second tile of the second
    // row.
    p.left = a.left + (k % g.columns) * g.pitchX + g.offsetX;
    p.top = a.top + (k / g.columns) * g.pitchY + g.offsetY;
    p.height = 0.95 * g.height;
    p.width = g.width;
    p.stripWidth = g.width;
    p.stripHeight = 0.15 * g.height;
    // The strip ends at the tile's full height and overlaps the picture: at height 100 the picture
    // covers 0 to 95, the strip 85 to 100.
    p.stripTop = p.top + g.height - p.stripHeight;
    p.stripLeft = p.left;
    return p;
}

} // namespace qv::frontpage
