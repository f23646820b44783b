/*
 * Computes positions for the matching boards from counts and twip lengths, keeping no state
 * between calls. A row band is divided first, then wide gaps are capped and the block moves toward
 * the middle. The picture grid picks a shape by count, looks up which cells stay empty and walks
 * the others in reading order. The sound board uses the same shapes and repeats its sizing with a
 * smaller height until the width fits.
 */
#include "BoardLayout.h"
#include "core/runtime/Conversions.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

RowBand ComputeRowBand(int rows, const RowBandSpec& spec)
{
    rows = std::max(1, rows);
    const double span = spec.bottom - spec.top;
    RowBand band;
    band.top = spec.top;
    band.pitch = spec.rounding == PitchRounding::WholePixels ? std::floor(span / rows / 15) * 15 : span / rows;
    // With five rows or fewer the box height comes out as span / 6 - baseGap. A span of 7200 with
    // 4 rows and baseGap 30 gives pitch 1800 and gap 630; the cap below makes them 1650 and 480,
    // and the box stays 1170 high.
    band.gap = rows > 5 ? spec.baseGap : CLng(band.pitch - span / 6 + spec.baseGap);
    if (band.gap > 480) {
        band.top = RoundHalfEven(band.top + rows * (band.gap - 480) / 2.0);
        band.pitch -= band.gap - 480;
        band.gap = 480;
    }
    // The gap lies below each box, so half of it above the first row leaves equal space at both
    // ends of the block.
    if (band.gap != spec.baseGap)
        band.top = RoundHalfEven(band.top + band.gap / 2.0);
    return band;
}

GridShape PictureGridShape(int pictures)
{
    if (pictures <= 4) return {2, 2};
    if (pictures <= 6) return {2, 3};
    if (pictures <= 9) return {3, 3};
    if (pictures <= 12) return {3, 4};
    return {4, 4};
}

std::vector<int> EmptyGridCells(int pictures, EmptySide side)
{
    // The empty cells with the empties at the left ends of rows; the other side is its
    // mirror image.
    static const std::vector<int> kLeft[17] = {
        {0, 2}, {0, 2}, {0, 2}, {2}, {}, {4}, {}, {0, 6}, {6}, {}, {0, 9}, {9}, {}, {8, 12, 13}, {0, 12}, {12}, {},
    };
    const int n = std::clamp(pictures, 0, 16);
    std::vector<int> cells = kLeft[n];
    if (side == EmptySide::Right) {
        const int columns = PictureGridShape(n).columns;
        for (int& c : cells)
            c = c - c % columns + (columns - 1 - c % columns);
        // Mirroring reverses the order inside a row: for 13 pictures 8, 12, 13 become 11, 15, 14,
        // which sort to 11, 14, 15.
        std::sort(cells.begin(), cells.end());
    }
    return cells;
}

double PixelPitch(double extent, int cells)
{
    return std::floor(extent / std::max(1, cells) / 15) * 15;
}

std::vector<GridCell> PictureGridCells(int pictures, EmptySide side, double left, double top, double pitchAcross,
                                       double pitchDown)
{
    const int n = std::clamp(pictures, 0, 16);
    const GridShape shape = PictureGridShape(n);
    const std::vector<int> empty = EmptyGridCells(n, side);
    std::vector<GridCell> cells;
    for (int cell = 0; static_cast<int>(cells.size()) < n && cell < shape.columns * shape.rows; ++cell) {
        if (std::find(empty.begin(), empty.end(), cell) != empty.end()) continue;
        cells.push_back({cell, left + (cell % shape.columns) * pitchAcross, top + (cell / shape.columns) * pitchDown});
    }
    return cells;
}

SoundGridBoard ShrinkSoundGrid(int pairs, const ShrinkSpec& spec)
{
    const int n = std::max(1, pairs);
    const GridShape shape = PictureGridShape(n);
    SoundGridBoard b;
    double f = n < 5 ? spec.startHeightFew : spec.startHeight;
    double e = n < 5 ? spec.startTopFew : spec.startTop;
    for (;;) {
        ++b.passes;
        const double s = f - 240;
        if (n < 7) {
            b.columns = 1;
            b.firstColumnRows = n;
            b.pitch = CLng(s / n);
            b.gap = 0;
            if (b.pitch > 1440) {
                b.gap = b.pitch - 1440;
                b.pitch = 1440;
            }
            b.columnWidth = b.pitch;
        } else {
            b.columns = 2;
            b.firstColumnRows = (n - 1) / 2 + 1;
            b.pitch = CLng(s / b.firstColumnRows);
            b.gap = 0;
            b.columnWidth = 2 * b.pitch;
        }
        b.gridWidth = shape.columns == shape.rows ? f : CLng(f * shape.columns / shape.rows);
        b.width = b.columnWidth + b.gridWidth + 120;
        b.lastHeight = f;
        const bool fits = b.width - 120 <= spec.limit;
        // Taking 120 off the height while adding 60 to the top keeps the board's middle where it
        // was.
        if (!fits || spec.stepAfterLast) {
            f -= 120;
            e += 60;
        }
        // A floor keeps a board that can never fit from shrinking for ever.
        if (fits || f <= 240) break;
    }
    b.height = f;
    b.top = e;
    return b;
}

} // namespace qv::activity
