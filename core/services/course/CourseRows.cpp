/*
 * Works out each row's look from the scroll position and the selected item; it holds no controls,
 * so the page has to repaint after a change made here.
 */
#include "CourseRows.h"

namespace qv {

void CourseRowModel::reset(int count)
{
    m_count = count;
    ScrollPosition = kRows;
    SelectedExercise = -1;
    m_looks.fill(RowLook{});
}

void CourseRowModel::scrollTo(int position)
{
    ScrollPosition = position;
    for (int i = 0; i < kRows; ++i)
        m_looks[static_cast<size_t>(i)] = selected(i) ? RowLook{RowFrame::Lowlight, true} : RowLook{};
}

void CourseRowModel::hover(int k)
{
    for (int i = 0; i < kRows; ++i) {
        RowLook& look = m_looks[static_cast<size_t>(i)];
        // On the selected row only the frame changes with the mouse; its coloured flag is carried
        // over.
        if (i == k)
            look = selected(i) ? RowLook{RowFrame::Highlight, look.coloured} : RowLook{RowFrame::Highlight, true};
        else
            look = selected(i) ? RowLook{RowFrame::Lowlight, look.coloured} : RowLook{};
    }
}

void CourseRowModel::leaveRows()
{
    for (int i = 0; i < kRows; ++i)
        if (!selected(i))
            m_looks[static_cast<size_t>(i)] = RowLook{};
}

int CourseRowModel::click(int k)
{
    // Set before the loop, where selected(i) has to mean the new item so that the row selected
    // earlier goes plain.
    SelectedExercise = itemAt(k);
    for (int i = 0; i < kRows; ++i) {
        RowLook& look = m_looks[static_cast<size_t>(i)];
        if (i == k)
            look.frame = RowFrame::Lowlight;
        else if (!selected(i))
            look = RowLook{};
    }
    return SelectedExercise;
}

} // namespace qv
