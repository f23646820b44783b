// The frame records of Multi Gaps and Comprehension.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart unloads, loads and shows the window; an exercise without a usable gap or
    // question is refused by the window's Return.
    {"frmMultiGapOutput",
     {.caption = {362},
      .help = PassageHelp(-106),
      .restart = RestartRule::UnloadLoadShow,
      .returning = PassageReturn(),
      .refusesByReturn = true,
      .designScaleAtLoad = true}},
    {"frmRCompOutput",
     {.caption = {361},
      .help = PassageHelp(-103),
      .restart = RestartRule::UnloadLoadShow,
      .returning = PassageReturn(),
      .refusesByReturn = true,
      .designScaleAtLoad = true}},
})
