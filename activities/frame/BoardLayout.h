#pragma once
// Layouts the matching boards share, as plain functions over design twips: the band of
// rows of the list pages, the picture grid with its empty cells, and the pass that fits
// a column of sound buttons beside a picture grid.
#include <vector>

namespace qv::activity {

// ---- The row band ---------------------------------------------------------------------
//
// n rows share the band from `top` to `bottom`. With more than five rows every row
// keeps `baseGap` below its box; with five or fewer the boxes keep the height they would
// have with six and the rest goes into the gaps, at most 480 twips each, the block moving
// down towards the middle of the band.

enum class PitchRounding {
    WholePixels,   // the pitch is cut to whole 15-twip pixels
    Unrounded      // the pitch is the band divided by the rows
};

struct RowBandSpec {
    double top = 0;
    double bottom = 0;
    int baseGap = 30;
    PitchRounding rounding = PitchRounding::WholePixels;
};

struct RowBand {
    double top = 0;     // top of row 0
    double pitch = 0;   // from one row's top to the next
    int gap = 0;        // free space below each box
    double boxHeight() const { return pitch - gap; }
    double rowTop(int row) const { return top + pitch * row; }
};

// The band for n rows (n below 1 is taken as 1).
RowBand ComputeRowBand(int rows, const RowBandSpec& spec);

// ---- The picture grid ---------------------------------------------------------------
//
// n pictures (2 to 16) stand in a grid of 2 x 2, 2 x 3, 3 x 3, 3 x 4 or 4 x 4 cells,
// numbered row by row from the top left; the cells a grid has too many stay empty, at
// the left ends of rows on some boards and at the right ends on others, and the
// pictures take the other cells in increasing order. One pair is laid out as two.

enum class EmptySide { Left, Right };

struct GridShape {
    int columns = 2;
    int rows = 2;
};
GridShape PictureGridShape(int pictures);

// The empty cells for n pictures.
std::vector<int> EmptyGridCells(int pictures, EmptySide side);

// A whole number of 15-twip pixels: Int(extent / cells / 15) x 15.
double PixelPitch(double extent, int cells);

struct GridCell {
    int cell = 0;       // the grid cell the picture takes
    double left = 0;
    double top = 0;
};
// The cells of pictures 0..n-1 in a grid whose cell 0 stands at (left, top).
std::vector<GridCell> PictureGridCells(int pictures, EmptySide side, double left, double top, double pitchAcross,
                                       double pitchDown);

// ---- Sound buttons beside a picture grid ----------------------------------------------
//
// The sound buttons stand in one column (fewer than 7 pairs) or two, the picture grid
// to their right; the grid's height F starts at a given value and the board is made
// again 120 twips lower (and its top E 60 twips lower) until its width fits.

struct ShrinkSpec {
    double startHeightFew = 0;   // F and E for fewer than 5 pairs
    double startTopFew = 0;
    double startHeight = 0;      // F and E for 5 pairs or more
    double startTop = 0;
    double limit = 0;            // the pass ends once the width less 120 is at most this
    bool stepAfterLast = false;  // F and E move one step on after the last pass too
};

struct SoundGridBoard {
    int passes = 0;
    double height = 0;         // F after the passes
    double top = 0;            // E after the passes
    double lastHeight = 0;     // F of the last pass (the grid's width is taken from it)
    int columns = 1;           // columns of sound buttons
    int firstColumnRows = 0;   // buttons in the first column (all of them with one column)
    double pitch = 0;          // c: from one button to the next (and a column's width)
    double gap = 0;            // a: the extra space between buttons in one column
    double columnWidth = 0;    // b: the width of the buttons' block
    double gridWidth = 0;      // D
    double width = 0;          // G: buttons, grid and 120 between them
};

SoundGridBoard ShrinkSoundGrid(int pairs, const ShrinkSpec& spec);

} // namespace qv::activity
