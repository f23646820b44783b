// The frame records of Line Jumble.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart loads the window, which shows itself; Return goes back to the Dialogue
    // page. The window frame is not saved as the window closes.
    {"frmDialogueOut",
     {.caption = {225},
      .help = PassageHelp(-195),
      .restart = RestartRule::UnloadLoad,
      .returning = DialogueReturn(),
      .showsItselfAtLoad = true,
      .closeSavesFrame = false,
      .designScaleAtLoad = true}},
})
