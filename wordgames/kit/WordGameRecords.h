#pragma once
// What the word games' frame records share.
#include "activities/frame/FrameConfig.h"
#include "core/state/ProgramState.h"

namespace qv::wordgames {

// Going back to the page, the passage counts as not shown any more (a single game
// closes the page instead).
inline void ForgetShownText(activity::ActivityForm&)
{
    if (state().SingleGameCode.isEmpty()) state().ShownTextLength = 0;
}

// A word game's record: the load shows the window itself and Restart loads it again;
// the window's place is kept by its position timer (every `positionInterval` ms, 0 for
// none), not saved as it closes; Return first forgets the shown text.
inline activity::FrameConfig WordGameRecord(int captionId, activity::HelpRule help, activity::ReturnRule returning,
                                            int positionInterval = 500)
{
    return {.caption = {captionId},
            .help = std::move(help),
            .restart = activity::RestartRule::UnloadLoad,
            .returning = std::move(returning),
            .positionInterval = positionInterval,
            .closeSavesFrame = false,
            .beforeReturn = ForgetShownText};
}

} // namespace qv::wordgames
