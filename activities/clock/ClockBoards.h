#pragma once
// What the Against the Clock boards share besides their rules: the grids of the
// picture and sound boards, their column of numbered texts, the Pic-Sound board's
// shrinking layout, the fitting of a text row, and the smiling face behind the board.
// The layouts are plain functions over design twips.
#include "activities/frame/BoardLayout.h"
#include "core/forms/Design.h"
#include <cmath>
#include <vector>

namespace qv::activity {

// ---- The picture and sound grids, and the text column beside them --------------------

enum class ClockMedia { Pictures, Sounds };

// The grid of a board of n pairs (one pair is laid out as two): the corner of cell 0,
// the pitches, and the grid area's width A and the spacing B the text column reads.
struct ClockGrid {
    double left = 0, top = 0;
    double across = 0, down = 0;
    double area = 0, spacing = 0;
};
ClockGrid ClockGridFor(ClockMedia media, int pairs);

// The places of items 0..n-1 in that grid (the first empty cells at the left ends of rows).
std::vector<GridCell> ClockGridCells(ClockMedia media, int pairs);

// The column of numbered text rows right of the grid; neighbouring cells overlap by 15.
struct ClockTextColumn {
    double left = 0;
    double cellWidth = 0;
    double top = 0;
    double rowHeight = 0;
    int textWidth = 0;   // the width the texts are fitted against (the row's text label)
    double rowTop(int row) const { return top + row * (rowHeight - 15); }
};
ClockTextColumn ClockTextColumnFor(ClockMedia media, int pairs);

// ---- The Pic-Sound board ----------------------------------------------------------------

struct BoardRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// Numbered sound tiles in one column (up to 6 pairs) or two, the picture grid to their
// right (the first empty cells at the right ends of rows), shrunk until the board ends
// left of the clock.
struct PSClockLayout {
    SoundGridBoard board;
    double boardLeft = 0;
    std::vector<BoardRect> tiles;   // tile i
    std::vector<BoardRect> cells;   // picture cell k (its click cover)
    double gridLeft = 0, gridTop = 0, across = 0, down = 0;
};
PSClockLayout LayOutPSClock(int pairs);

// ---- Text rows ---------------------------------------------------------------------------

// Fits a row's text to its cell at the scale in force, from 31 - pairs points (times the
// scale) down, measured bold, word-wrapped to the text width; then centres it in the cell.
void FitClockRowText(VbLabel& label, const VbControl& cell, int textWidth, int pairs);
// Centres a control vertically in a cell.
void CentreInCell(VbControl& control, const VbControl& cell);

// ---- The smiling face ---------------------------------------------------------------------

// The face as borderless filled shapes, back to front: its circle (BigShape) with the
// given left, top and width (the height is 6855), the mouth as a dark oval over a light
// one (Shape3(2), Shape3(1)), the eyes (Shape2(0), Shape2(1)), all placed to match.
template <class F>
std::vector<ControlRow<F>> FaceRows(double left, double top, double width)
{
    const double k = width / 9975;   // the full-size face is 9975 wide
    const auto x = [&](double fullOffset) { return left + std::floor(fullOffset * k / 15) * 15; };
    const double mouthWidth = std::floor(4455 * k / 15) * 15;
    const double eyeWidth = std::floor(615 * k / 15) * 15;
    const double dy = top - 480;
    constexpr int Solid = 0;
    return {
        {{&F::BigShape}, left, top, width, 6855, {.border = 0, .shape = VbShape::Circle, .fillStyle = Solid, .fill = 0x3F8AFC, .front = true}},
        {{&F::Shape3, 2}, x(2805), 4440 + dy, mouthWidth, 1215, {.border = 0, .shape = VbShape::Oval, .fillStyle = Solid, .fill = 0x62A4FD}},
        {{&F::Shape3, 1}, x(2805), 4200 + dy, mouthWidth, 1215, {.border = 0, .shape = VbShape::Oval, .fillStyle = Solid, .fill = 0x3F8AFC}},
        {{&F::Shape2, 0}, x(3345), 2040 + dy, eyeWidth, 495, {.border = 0, .shape = VbShape::Circle, .fillStyle = Solid, .fill = 0x62A4FD}},
        {{&F::Shape2, 1}, x(5985), 2040 + dy, eyeWidth, 495, {.border = 0, .shape = VbShape::Circle, .fillStyle = Solid, .fill = 0x62A4FD}},
    };
}

} // namespace qv::activity
