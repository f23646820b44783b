// The frame record of 1 in 3.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart loads the window, which shows itself; it keeps the layout scale in force
    // and refuses a passage by its Return.
    {"frmMaG1in3",
     {.caption = {206},
      .help = PassageHelp(-190),
      .restart = RestartRule::UnloadLoad,
      .returning = PassageReturn(),
      .refusesByReturn = true,
      .showsItselfAtLoad = true}},
})
