// The frame records of Half Lines.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart loads the window, which shows itself; Return goes back to the Dialogue
    // page. A dialogue it cannot use brings the page back with the tile still offered.
    // The window frame is not saved as the window closes.
    {"frmDialogueHalves",
     {.caption = {226},
      .help = PassageHelp(-196),
      .restart = RestartRule::UnloadLoad,
      .returning = DialogueReturn(),
      .refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::named(kDialogueFront)), ReturnStep::unloadSelf()},
      .showsItselfAtLoad = true,
      .closeSavesFrame = false,
      .designScaleAtLoad = true}},
})
