// The frame records of Find it!.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// The page loads the window and shows it; a window with no pair to play runs its
// Return during its load. Its size is not saved as it closes.
FrameConfig FindItRecord(ReturnRule returning)
{
    return {.caption = {332},
            .help = FixedHelp(-111),
            .returning = std::move(returning),
            .refusesByReturn = true,
            .closeSavesFrame = false,
            .designScaleAtLoad = true};
}

} // namespace

QV_FRAME_RECORDS({
    {"frmFindOutput", FindItRecord(PassageReturn())},
    {"frmDialFindOutput", FindItRecord(DialogueReturn())},
})
