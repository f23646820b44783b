// The frame records of Click + Fill.
#include "activities/frame/FrameRecords.h"
#include "core/state/ProgramState.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// Going back to the page, the passage counts as not shown any more.
void ForgetShownText(ActivityForm&)
{
    if (qv::state().SingleGameCode.isEmpty()) qv::state().ShownTextLength = 0;
}

FrameConfig ClickFillRecord(ReturnRule returning)
{
    return {.caption = {319},
            .help = PassageHelp(-117),
            .restart = RestartRule::UnloadLoad,
            .returning = std::move(returning),
            .closeSavesFrame = false,
            .beforeReturn = ForgetShownText};
}

} // namespace

QV_FRAME_RECORDS({
    // The load shows the window itself; Restart loads it again. The window's place is
    // kept by its position timer, not saved as it closes.
    {"frmOneWord", ClickFillRecord(PassageReturn())},
    {"frmDialClickFill", ClickFillRecord(DialogueReturn())},
})
