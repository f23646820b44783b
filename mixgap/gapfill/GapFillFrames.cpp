// The frame record of Gap Fill.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart unloads, loads and shows the window; a passage without a usable gap is
    // refused by its Return.
    {"frmGapOutput",
     {.caption = {229},
      .help = PassageHelp(-193),
      .restart = RestartRule::UnloadLoadShow,
      .returning = PassageReturn(),
      .refusesByReturn = true,
      .designScaleAtLoad = true}},
})
