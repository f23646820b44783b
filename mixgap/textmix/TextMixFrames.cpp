// The frame record of Text Mix.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // It keeps the layout scale in force at its load.
    {"frmTextMix",
     {.caption = {211},
      .help = PassageHelp(-141),
      .restart = RestartRule::UnloadLoadShow,
      .returning = PassageReturn()}},
})
