// The frame records of Click + Fill.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

FrameConfig ClickFillRecord(ReturnRule returning)
{
    return {.caption = {319},
            .help = PassageHelp(-117),
            .restart = RestartRule::UnloadLoad,
            .returning = std::move(returning),
            .closeSavesFrame = false,
            .beforeReturn = qv::wordgames::ForgetShownText};
}

} // namespace

QV_FRAME_RECORDS({
    // The load shows the window itself; Restart loads it again. The window's place is
    // kept by its position timer, not saved as it closes.
    {"frmOneWord", ClickFillRecord(PassageReturn())},
    {"frmDialClickFill", ClickFillRecord(DialogueReturn())},
})
