// The frame records of Space.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

FrameConfig SpaceRecord(ReturnRule returning, bool showsItself)
{
    return {.caption = {253},
            .help = PassageHelp(-147),
            .returning = std::move(returning),
            .showsItselfAtLoad = showsItself,
            .designScaleAtLoad = true};
}

} // namespace

QV_FRAME_RECORDS({
    // The passage window is shown by its page; the dialogue window shows itself.
    {"frmSpacedOut", SpaceRecord(PassageReturn(), false)},
    {"frmDialSpace", SpaceRecord(DialogueReturn(), true)},
})
