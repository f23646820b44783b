#pragma once
// The two-group selection of the matching boards: one item of each group makes a
// pair, which is judged at once. At most one item is selected between two clicks.

namespace qv::activity {

enum class PairOrder {
    EitherFirst,   // either group may be clicked first
    LeftFirst      // a left (first-group) item must be chosen first; a right click before it does nothing
};

class PairSelection {
public:
    static constexpr int None = 100;   // no item selected

    explicit PairSelection(PairOrder order = PairOrder::EitherFirst) : m_order(order) {}

    // What a click asks of the board.
    struct Step {
        bool ignored = false;    // the click does nothing at all
        int deselect = None;     // the item of the clicked group selected before (may be the clicked one)
        int select = None;       // the clicked item, now selected
        bool judge = false;      // a pair is complete: judge (left, right), then call clear()
        int left = None, right = None;
    };

    Step clickLeft(int index);
    Step clickRight(int index);
    // After a judgement: nothing is selected.
    void clear() { m_left = m_right = None; }

    int left() const { return m_left; }
    int right() const { return m_right; }
    PairOrder order() const { return m_order; }

private:
    PairOrder m_order;
    int m_left = None, m_right = None;
};

} // namespace qv::activity
