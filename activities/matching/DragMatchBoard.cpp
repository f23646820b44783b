/*
 * Keeps where each answer lies in two arrays that mirror each other, m_slotOf by pool place and
 * m_placeIn by slot. Dealing puts all answers in the pool, a drop moves one answer and tells the
 * window what happened, and a check locks right rows and frees wrong ones. Whoever changes one
 * array must change the other in the same step.
 */
#include "DragMatchBoard.h"
#include "activities/frame/Draw.h"
#include "core/runtime/VbError.h"
#include <algorithm>

namespace qv::activity {

void DragMatchBoard::deal(const ExercisePairs& pairs, int rows, bool exerciseOrderWhenAll)
{
    // Asking for ten rows of an exercise with seven pairs gives seven.
    const int n = std::clamp(rows, 0, pairs.count());
    std::vector<Pair> drawn;
    if (exerciseOrderWhenAll && n == pairs.count()) {
        drawn = pairs.all();
    } else {
        for (int index : DrawDistinct(n, pairs.count()))
            drawn.push_back(pairs.at(index));
    }
    deal(std::move(drawn), ShuffleOrder(n));
}

void DragMatchBoard::deal(std::vector<Pair> rows, std::vector<int> poolOrder)
{
    // The order is tested before any member is overwritten.
    if (!IsPermutation(poolOrder, static_cast<int>(rows.size()))) Raise(5);
    m_rows = std::move(rows);
    m_pool = std::move(poolOrder);
    m_slotOf.assign(m_rows.size(), -1);
    m_placeIn.assign(m_rows.size(), -1);
    m_locked.assign(m_rows.size(), false);
    m_centred = false;
}

const Pair& DragMatchBoard::row(int i) const
{
    if (i < 0 || i >= rowCount()) Raise(9);
    return m_rows[static_cast<size_t>(i)];
}

int DragMatchBoard::poolSource(int place) const
{
    if (place < 0 || place >= rowCount()) Raise(9);
    return m_pool[static_cast<size_t>(place)];
}

QString DragMatchBoard::poolAnswer(int place) const { return rowAnswer(poolSource(place)); }

int DragMatchBoard::slotOf(int place) const
{
    if (place < 0 || place >= rowCount()) Raise(9);
    return m_slotOf[static_cast<size_t>(place)];
}

int DragMatchBoard::placeIn(int slot) const
{
    // A slot out of range reads as empty instead of raising 9 as slotOf does, so callers may pass
    // a row of -1.
    if (slot < 0 || slot >= rowCount()) return -1;
    return m_placeIn[static_cast<size_t>(slot)];
}

bool DragMatchBoard::locked(int slot) const
{
    return slot >= 0 && slot < rowCount() && m_locked[static_cast<size_t>(slot)];
}

DragMatchBoard::Drop DragMatchBoard::dropFromPool(int place, int row, bool onSlotColumn)
{
    if (place < 0 || place >= rowCount() || !inPool(place)) return Drop::Ignored;
    if (row >= 0 && row < rowCount() && onSlotColumn && !slotFilled(row)) {
        m_placeIn[static_cast<size_t>(row)] = place;
        m_slotOf[static_cast<size_t>(place)] = row;
        return Drop::Placed;
    }
    return Drop::BackToPool;
}

DragMatchBoard::Drop DragMatchBoard::dropFromSlot(int slot, int row, bool onSlotColumn)
{
    const int place = placeIn(slot);
    if (place < 0 || locked(slot)) return Drop::Ignored;
    const bool onRow = row >= 0 && row < rowCount() && onSlotColumn;
    if (onRow && row == slot) return Drop::BackInSlot;
    // The old slot is freed for both outcomes left: the answer goes to a free row, or home when
    // the target is taken or missed.
    m_placeIn[static_cast<size_t>(slot)] = -1;
    if (onRow && !slotFilled(row)) {
        m_placeIn[static_cast<size_t>(row)] = place;
        m_slotOf[static_cast<size_t>(place)] = row;
        return Drop::Placed;
    }
    m_slotOf[static_cast<size_t>(place)] = -1;
    return Drop::BackToPool;
}

DragMatchBoard::CheckResult DragMatchBoard::check()
{
    CheckResult r;
    for (int i = 0; i < rowCount(); ++i) {
        const int place = placeIn(i);
        if (place < 0) continue;   // an empty slot stays as it is
        // Texts are compared, not places, so two rows with the same answer accept each other's.
        if (poolAnswer(place) == rowAnswer(i)) {
            ++r.right;
            m_locked[static_cast<size_t>(i)] = true;
        } else {
            m_placeIn[static_cast<size_t>(i)] = -1;
            m_slotOf[static_cast<size_t>(place)] = -1;
            r.sentHome.push_back(i);
        }
    }
    r.allRight = rowCount() > 0 && r.right == rowCount();
    r.centreNow = r.allRight && !m_centred;
    if (r.allRight) m_centred = true;
    r.titleText = r.allRight ? 140 : r.right == 0 ? 150 : 141;
    // Integer division drops the fraction: 2 right of 3 gives 66.
    r.percent = rowCount() > 0 ? 100 * r.right / rowCount() : 0;
    return r;
}

} // namespace qv::activity
