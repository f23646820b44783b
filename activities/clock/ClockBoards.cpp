#include "ClockBoards.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

namespace {

// The grid rows by pairs: 2; 3 and 4; 5 and 6; 7 to 9; 10 to 12; 13 to 16.
int GridBand(int pairs)
{
    if (pairs <= 2) return 0;
    if (pairs <= 4) return 1;
    if (pairs <= 6) return 2;
    if (pairs <= 9) return 3;
    if (pairs <= 12) return 4;
    return 5;
}

// Left, top, pitch across, pitch down, area width A, spacing B. With 2 pairs the grid
// stands half a pitch to the left, so that its one column stands in the middle.
constexpr ClockGrid kPictureGrids[] = {
    {-1350, 1440, 3180, 3180, 6360, 960}, {240, 1440, 3180, 3180, 6360, 240}, {420, 600, 2415, 2415, 4840, 600},
    {120, 600, 2400, 2415, 7200, 0},      {360, 600, 1800, 1815, 5400, 480},  {120, 600, 1800, 1815, 7200, 0},
};
constexpr ClockGrid kSoundGrids[] = {
    {-810, 1680, 2340, 2340, 4680, 960}, {360, 1680, 2340, 2340, 4680, 480}, {420, 895, 2100, 2100, 4213, 600},
    {240, 895, 2100, 2100, 6320, 0},     {360, 895, 1575, 1575, 4740, 480},  {240, 895, 1575, 1575, 6320, 0},
};

// The right edge of the clock's frame, where the text cells end (less half the spacing).
constexpr double kClockRight = 10320 + 1455;
constexpr double kClockLeft = 10320;

// The Pic-Sound board starts at a grid 6120 high at 1260 (fewer than 5 pairs), else
// 7320 at 720, and shrinks until tiles and grid are at most 9720 wide.
const ShrinkSpec kPSBoard = {.startHeightFew = 6120, .startTopFew = 1260, .startHeight = 7320, .startTop = 720,
                             .limit = kClockLeft - 600, .stepAfterLast = true};

} // namespace

ClockGrid ClockGridFor(ClockMedia media, int pairs)
{
    const int band = GridBand(pairs);
    return media == ClockMedia::Pictures ? kPictureGrids[band] : kSoundGrids[band];
}

std::vector<GridCell> ClockGridCells(ClockMedia media, int pairs)
{
    const ClockGrid g = ClockGridFor(media, pairs);
    return PictureGridCells(std::clamp(pairs, 1, 16), EmptySide::Left, g.left, g.top, g.across, g.down);
}

ClockTextColumn ClockTextColumnFor(ClockMedia media, int pairs)
{
    const int n = std::clamp(pairs, 1, 16);
    const ClockGrid g = ClockGridFor(media, n);
    ClockTextColumn c;
    c.left = RoundHalfEven(n <= 2 ? g.area + 240 - g.spacing / 2 : g.area + 240 + g.spacing / 2);
    c.cellWidth = kClockRight - c.left - g.spacing / 2;
    // From the first cell's design top to the last one's design bottom (7575 for the
    // picture board, 7455 for the sound board), one pixel more per row for the overlaps.
    c.top = 1680;
    const double span = (media == ClockMedia::Pictures ? 5895 : 5775) + 15.0 * n;
    c.rowHeight = std::floor(span / n / 15) * 15;
    c.textWidth = CLng(c.cellWidth - 600);
    return c;
}

PSClockLayout LayOutPSClock(int pairs)
{
    const int n = std::clamp(pairs, 1, 16);
    const int shapeOf = std::max(n, 2);   // one pair is laid out as two
    PSClockLayout l;
    const SoundGridBoard b = ShrinkSoundGrid(shapeOf, kPSBoard);
    l.board = b;
    const double g = b.width;
    double x = RoundHalfEven((11910 - g) / 2);
    if (x + g - 120 > kClockLeft - 120) x = kClockLeft - g;
    l.boardLeft = x;

    const double c = b.pitch;
    for (int i = 0; i < n; ++i) {
        BoardRect t{0, 0, c - 120, c - 120};
        if (b.columns == 1) {
            t.left = x + 60 + (shapeOf == 2 ? 0.75 * c : 0);
            t.top = (c + b.gap) * i + b.top + 60 + b.gap / 2;
        } else {
            const int k = i / b.firstColumnRows;
            const int r = i - k * b.firstColumnRows;
            t.left = x + c * k + 60;
            t.top = c * r + b.top + 60;
        }
        l.tiles.push_back(t);
    }

    const GridShape shape = PictureGridShape(shapeOf);
    l.across = PixelPitch(b.gridWidth, shape.columns);
    l.down = PixelPitch(b.height + 120, shape.rows);
    l.gridTop = b.top - 60;
    l.gridLeft = x + b.columnWidth + 180 + (shapeOf == 2 ? 0.75 * l.across : 0);
    for (const GridCell& cell : PictureGridCells(n, EmptySide::Right, l.gridLeft, l.gridTop, l.across, l.down))
        l.cells.push_back({cell.left, cell.top, l.across - 120, l.down - 120});
    return l;
}

void CentreInCell(VbControl& control, const VbControl& cell)
{
    control.setTop(cell.Top() + (cell.Height() - control.Height()) / 2);
}

// A cell's border, a pixel wide; the next row's top border lies over this one's bottom.
constexpr double kCellBorder = 15;

void FitClockRowText(VbLabel& label, const VbControl& cell, int textWidth, int pairs)
{
    const double scale = CurrentLayoutScale();
    label.setAutoSize(true);
    label.setWordWrap(true);
    label.setWidth(scale * textWidth);
    label.setFontSize(FitFontSize(label.Caption(), CLng(scale * textWidth), CLng(cell.Height()),
                                  CLng(scale * (31 - pairs)), 1));
    label.setWidth(scale * textWidth);
    label.setAutoSize(true);
    // The lines as the label draws them (a fitted size rounded up, lines a pixel apart
    // more than measured) stay inside the cell's border, clear of the next row's.
    label.ShrinkToFit(cell.Height() - 2 * kCellBorder, kSmallestFontSize);
    CentreInCell(label, cell);
}

} // namespace qv::activity
