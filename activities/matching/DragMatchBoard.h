#pragma once
// The drag-to-match page without its widgets: one row per pair (a prompt and an empty
// slot), and a pool that holds the rows' answers in shuffled order. Each answer is at
// any time either in its own pool place (the place the shuffle gave it) or in exactly
// one slot; the window moves labels as the board's answers say. Check counts the rows
// whose slot holds their answer, locks them, and sends the wrong answers home.
#include "core/services/exercise/ExercisePairs.h"
#include <vector>

namespace qv::activity {

class DragMatchBoard {
public:
    // The rows of a game of `rows` pairs: the exercise's pairs in their order when every
    // pair is played and `exerciseOrderWhenAll` holds, else distinct pairs drawn at
    // random; then the pool order, a shuffle. Through the program's random source.
    void deal(const ExercisePairs& pairs, int rows, bool exerciseOrderWhenAll);
    // The given rows; pool place k holds the answer of row poolOrder[k] (a permutation
    // of 0..rows-1; anything else is refused with 5).
    void deal(std::vector<Pair> rows, std::vector<int> poolOrder);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const Pair& row(int i) const;
    // The answer a row wants, and the answer that belongs in pool place k.
    QString rowAnswer(int i) const { return row(i).right; }
    QString poolAnswer(int place) const;
    // The row whose answer pool place k holds.
    int poolSource(int place) const;

    // Where the answer of pool place k is: -1 in its pool place, else its slot.
    int slotOf(int place) const;
    bool inPool(int place) const { return slotOf(place) < 0; }
    // The pool place of the answer in a slot, -1 when the slot is empty.
    int placeIn(int slot) const;
    bool slotFilled(int slot) const { return placeIn(slot) >= 0; }
    // A row found right by a Check: its answer stays and can no longer be moved.
    bool locked(int slot) const;

    // What a drop does. `row` is the row under the dropped answer (-1: none) and
    // `onSlotColumn` whether it was dropped left of the middle of the slot column.
    enum class Drop {
        Ignored,        // nothing to move (an empty slot, an answer not in the pool, a locked row)
        Placed,         // the answer went into slot `row`
        BackInSlot,     // a placed answer dropped on its own row: it stays
        BackToPool      // it went home to its pool place
    };
    Drop dropFromPool(int place, int row, bool onSlotColumn);
    Drop dropFromSlot(int slot, int row, bool onSlotColumn);

    struct CheckResult {
        int right = 0;                 // rows whose slot holds their answer (RightCount)
        std::vector<int> sentHome;     // slots whose wrong answers went back to the pool
        bool allRight = false;
        bool centreNow = false;        // the first Check that finds every row right
        int titleText = 0;             // activity text of the box's title
        int percent = 0;               // Int(100 x right / rows)
    };
    // Counts from 0 over all rows (the locked ones too). A row counts only when its slot
    // holds an answer, and that answer's text equals the row's answer exactly.
    CheckResult check();

private:
    std::vector<Pair> m_rows;
    std::vector<int> m_pool;      // pool place -> row
    std::vector<int> m_slotOf;    // pool place -> slot, -1 in the pool
    std::vector<int> m_placeIn;   // slot -> pool place, -1 empty
    std::vector<bool> m_locked;
    bool m_centred = false;
};

} // namespace qv::activity
