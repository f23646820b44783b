#pragma once
// What the word games' frame records share.
#include "core/state/ProgramState.h"

namespace qv::activity {
class ActivityForm;
}

namespace qv::wordgames {

// Going back to the page, the passage counts as not shown any more (a single game
// closes the page instead).
inline void ForgetShownText(activity::ActivityForm&)
{
    if (state().SingleGameCode.isEmpty()) state().ShownTextLength = 0;
}

} // namespace qv::wordgames
