#pragma once
// The "+" and "-" buttons of the match activities: how many pairs (or pictures) the
// next game has, within the limits of each family.
#include <optional>

namespace qv::activity {

enum class CountSteps {
    ByOne,        // Against the Clock, Pelmanism: one pair at a time, 8 to min(16, N); hidden when N < 9
    ByOneTo15,    // Ravid Odida: one storey at a time, 8 to min(15, N); hidden when N < 9
    BoardSizes,   // 3 in a row: boards of 9, 12 and 16 cells; hidden when N < 12
    ByEight       // True or False, Picture Reveal: steps of 8 from 16 up to N; hidden when N <= 16
};

// Whether the two buttons are hidden for an exercise of n pairs.
bool CountButtonsHidden(CountSteps rule, int n);
// The count after "+" or "-", or nothing when the click does nothing at all.
std::optional<int> CountAfterMore(CountSteps rule, int count, int n);
std::optional<int> CountAfterLess(CountSteps rule, int count, int n);

} // namespace qv::activity
