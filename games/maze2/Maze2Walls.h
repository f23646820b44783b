#pragma once
// The walls of Maze II's letter maze: 15 columns by 11 rows of cells, cell c in row
// c / 15 and column c % 15. A wall stands on the left side of a cell (vertical) or on its
// top side (horizontal); only the cells of the two fixed lists can have one. The outer
// border has no walls: the grid's edges stop a move by the cell numbers.
#include <QPointF>
#include <array>
#include <functional>
#include <span>

namespace qv::maze2 {

inline constexpr int kColumns = 15;
inline constexpr int kRows = 11;
inline constexpr int kCells = kColumns * kRows;

// Design twips of the cells.
inline constexpr double kCellLeft0 = 2400, kCellTop0 = 2520, kCellPitch = 480, kCellSize = 435;
inline constexpr double kWallThickness = 45;

// The four ways a cell is left, numbered as the random draw numbers them.
enum class Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

inline int RowOf(int cell) { return cell / kColumns; }
inline int ColumnOf(int cell) { return cell % kColumns; }
// The design place (left, top) of a cell.
QPointF DesignPlace(int cell);
// The neighbouring cell the other side of a side, or -1 past the grid's edge.
int Neighbour(int cell, Dir d);

// The cells that may have a wall on their left side (69 of them) and on their top side (57).
std::span<const int> VerticalWallList();
std::span<const int> HorizontalWallList();

class Maze2Walls {
public:
    bool vertical(int cell) const { return valid(cell) && m_vertical[static_cast<size_t>(cell)]; }
    bool horizontal(int cell) const { return valid(cell) && m_horizontal[static_cast<size_t>(cell)]; }
    void setVertical(int cell, bool standing);
    void setHorizontal(int cell, bool standing);
    void clear();
    // Every listed wall put up, then each kept when `keep` says so: cell by cell, the
    // vertical wall before the horizontal one.
    void lay(const std::function<bool()>& keep);
    int standing() const;

    // Whether a move from the cell is possible: inside the grid and no wall between.
    bool canMove(int cell, Dir d) const;

private:
    static bool valid(int cell) { return cell >= 0 && cell < kCells; }
    std::array<bool, kCells> m_vertical{};
    std::array<bool, kCells> m_horizontal{};
};

} // namespace qv::maze2
