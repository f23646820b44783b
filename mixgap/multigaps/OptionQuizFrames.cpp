// The frame records of Multi Gaps and Comprehension.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// Restart unloads, loads and shows the window; an exercise without a usable gap or
// question is refused by the window's Return.
FrameConfig ChoiceRecord(int caption, int help)
{
    return {.caption = {caption},
            .help = PassageHelp(help),
            .restart = RestartRule::UnloadLoadShow,
            .returning = PassageReturn(),
            .refusesByReturn = true,
            .designScaleAtLoad = true};
}

} // namespace

QV_FRAME_RECORDS({
    {"frmMultiGapOutput", ChoiceRecord(362, -106)},
    {"frmRCompOutput", ChoiceRecord(361, -103)},
})
