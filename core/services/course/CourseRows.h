#pragma once
// The seven rows of a course page over a longer list: which item each row shows as
// the list scrolls, which item is selected, and how each row looks as the mouse
// moves over the rows and the learner clicks them. Items are numbered from 1.
#include <array>
#include <cstddef>

namespace qv {

// A row's frame: the plain border, the hovered row's or the selected row's colour.
enum class RowFrame { Plain, Highlight, Lowlight };

struct RowLook {
    RowFrame frame = RowFrame::Plain;
    bool coloured = false;   // number square, number, title and description in the item's colours
    bool operator==(const RowLook&) const = default;
};

class CourseRowModel {
public:
    static constexpr int kRows = 7;

    // A list of count items, scrolled to the top, nothing selected, every row plain.
    void reset(int count);

    int count() const { return m_count; }
    // More items than rows: the page shows its scroll bar (minimum 7, maximum count).
    bool scrolls() const { return m_count > kRows; }
    // Rows without an item are hidden.
    bool rowShown(int row) const { return row < m_count; }
    // The item in row (0..6): ScrollPosition - 6 + row.
    int itemAt(int row) const { return ScrollPosition - 6 + row; }

    // The scroll bar moved: the rows show their new items, the selected one in the
    // selected look, the others plain.
    void scrollTo(int position);
    // The mouse is over row k.
    void hover(int k);
    // The mouse is over the page itself: every row but the selected one goes plain.
    void leaveRows();
    // Row k was clicked: its item is selected and its frame takes the selected colour;
    // every other row whose item is not selected goes plain. Returns the item.
    int click(int k);

    const RowLook& look(int row) const { return m_looks[static_cast<size_t>(row)]; }

    int ScrollPosition = kRows;   // 7 while the first seven items show
    int SelectedExercise = -1;    // the item last clicked; -1 before the first click

private:
    bool selected(int row) const { return itemAt(row) == SelectedExercise; }
    int m_count = 0;
    std::array<RowLook, kRows> m_looks{};
};

} // namespace qv
