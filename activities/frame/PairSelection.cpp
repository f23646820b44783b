/*
 * Tracks one chosen item in each group and tells the board what to select, deselect or judge after
 * a click. A completed pair stays stored until the caller judges it and calls clear(), which must
 * happen before the next click.
 */
#include "PairSelection.h"

namespace qv::activity {

PairSelection::Step PairSelection::clickLeft(int index)
{
    Step s;
    if (m_right != None) {
        // Completes a pair.
        m_left = index;
        s.select = index;
        s.judge = true;
    } else {
        // May be None, or index itself when the same item is clicked again.
        s.deselect = m_left;
        s.select = index;
        m_left = index;
    }
    s.left = m_left;
    s.right = m_right;
    return s;
}

PairSelection::Step PairSelection::clickRight(int index)
{
    Step s;
    if (m_left != None) {
        s.deselect = m_right;   // none between clicks; kept for boards that show one
        m_right = index;
        s.select = index;
        s.judge = true;
    } else if (m_order == PairOrder::LeftFirst) {
        s.ignored = true;
    } else {
        s.deselect = m_right;
        s.select = index;
        m_right = index;
    }
    s.left = m_left;
    s.right = m_right;
    return s;
}

} // namespace qv::activity
