#pragma once
// What the falling-letters tests share: the tile a learner who knows the answer clicks
// next, and one that a learner who does not might click.
#include "games/fallingletters/FallingLettersGame.h"

namespace fallingletterstest {

// A tile on the tray whose letter is (or, with right false, is not) the one wanted
// next; 0 when there is none.
inline int SlotFor(const qv::fallingletters::FallingLettersGame& g, bool right)
{
    using namespace qv::fallingletters;
    if (g.nextGap() < 0) return 0;
    const QChar wanted = TileLetter(g.answer()[g.nextGap()], g.variant());
    for (int s = 1; s <= kColumns; ++s)
        if (g.tileShown(s) && (g.tileText(s).at(1) == wanted) == right) return s;
    return 0;
}
inline int RightSlot(const qv::fallingletters::FallingLettersGame& g) { return SlotFor(g, true); }
inline int WrongSlot(const qv::fallingletters::FallingLettersGame& g) { return SlotFor(g, false); }

} // namespace fallingletterstest
