// The frame record of Mix - Single.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // It keeps the layout scale in force at its load.
    {"frmMixSingle",
     {.caption = {207},
      .help = PassageHelp(-188),
      .restart = RestartRule::UnloadLoadShow,
      .returning = PassageReturn()}},
})
