/*
 * Works out where a step from a cell leads and whether a wall bars it. canMove first asks
 * Neighbour, which gives -1 at the grid's edge, and then looks up the one wall between the two
 * cells. Those walls are flags per cell, which lay sets anew from the two fixed lists.
 */
#include "Maze2Walls.h"
#include <algorithm>

namespace qv::maze2 {

namespace {

constexpr std::array<int, 69> kVertical{
    2,   3,   5,   6,   8,   11,  13,  18,  19,  21,  23,  24,  26,  29,  34,  38,  40,  41,  43,  47,  50,  52,  53,
    55,  58,  59,  62,  64,  66,  67,  68,  71,  74,  76,  78,  84,  87,  93,  94,  95,  96,  97,  98,  100, 101, 104,
    106, 108, 110, 113, 116, 118, 119, 125, 126, 130, 131, 133, 137, 138, 139, 142, 143, 151, 153, 157, 159, 161, 162};

constexpr std::array<int, 57> kHorizontal{
    18,  25,  27,  30,  31,  34,  37,  38,  41,  43,  45,  47,  50,  52,  54,  55,  57,  61,  62,
    63,  66,  68,  72,  75,  79,  85,  86,  88,  89,  91,  93,  99,  103, 105, 107, 110, 114, 117,
    119, 121, 124, 126, 128, 129, 132, 135, 138, 141, 143, 146, 149, 151, 154, 155, 158, 159, 162};

bool Listed(std::span<const int> list, int cell) { return std::find(list.begin(), list.end(), cell) != list.end(); }

} // namespace

// Cell 17 is in row 1, column 2, so its place is 2400 + 960 = 3360 and 2520 + 480 = 3000.
QPointF DesignPlace(int cell)
{
    return {kCellLeft0 + kCellPitch * ColumnOf(cell), kCellTop0 + kCellPitch * RowOf(cell)};
}

int Neighbour(int cell, Dir d)
{
    if (cell < 0 || cell >= kCells) return -1;
    switch (d) {
    case Dir::Up: return cell >= kColumns ? cell - kColumns : -1;
    case Dir::Down: return cell + kColumns < kCells ? cell + kColumns : -1;
    case Dir::Left: return ColumnOf(cell) != 0 ? cell - 1 : -1;
    // Cell 15 is in column 0, so a step right from 14 gives -1 instead of running on into the next
    // row.
    case Dir::Right: return ColumnOf(cell + 1) != 0 ? cell + 1 : -1;
    }
    return -1;
}

std::span<const int> VerticalWallList() { return kVertical; }
std::span<const int> HorizontalWallList() { return kHorizontal; }

void Maze2Walls::setVertical(int cell, bool standing)
{
    if (valid(cell)) m_vertical[static_cast<size_t>(cell)] = standing;
}

void Maze2Walls::setHorizontal(int cell, bool standing)
{
    if (valid(cell)) m_horizontal[static_cast<size_t>(cell)] = standing;
}

void Maze2Walls::clear()
{
    m_vertical.fill(false);
    m_horizontal.fill(false);
}

// keep is asked once for each listed wall and not for other cells, so a random keep spends its
// draws on the walls in a fixed order.
void Maze2Walls::lay(const std::function<bool()>& keep)
{
    clear();
    for (int c = 0; c < kCells; ++c) {
        if (Listed(kVertical, c)) setVertical(c, keep());
        if (Listed(kHorizontal, c)) setHorizontal(c, keep());
    }
}

int Maze2Walls::standing() const
{
    return static_cast<int>(std::count(m_vertical.begin(), m_vertical.end(), true) +
                            std::count(m_horizontal.begin(), m_horizontal.end(), true));
}

bool Maze2Walls::canMove(int cell, Dir d) const
{
    const int to = Neighbour(cell, d);
    if (to < 0) return false;
    // A wall belongs to the cell on its right or below it. Going right from 1 and left from 2 both
    // test vertical(2), so a wall bars both directions.
    switch (d) {
    case Dir::Right: return !vertical(cell + 1);
    case Dir::Left: return !vertical(cell);
    case Dir::Up: return !horizontal(cell);
    case Dir::Down: return !horizontal(cell + kColumns);
    }
    return false;
}

} // namespace qv::maze2
