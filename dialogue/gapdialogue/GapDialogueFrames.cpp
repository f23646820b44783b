// The frame record of Gap Dialogue.
#include "activities/frame/FrameRecords.h"
#include "core/state/ProgramState.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // Restart (and the level buttons) load the window, which shows itself. Return starts
    // the next opening at level 1 again. A dialogue it cannot use brings the Dialogue page
    // back with the tile still offered. It has no position timer.
    {"frmDialogueDDStart",
     {.caption = {228},
      .help = PassageHelp(-197),
      .restart = RestartRule::UnloadLoad,
      .returning = DialogueReturn(),
      .refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::named(kDialogueFront)), ReturnStep::unloadSelf()},
      .positionInterval = 0,
      .showsItselfAtLoad = true,
      .beforeReturn = [](ActivityForm&) {
          qv::state().DialogueGapLevel = 0;
          qv::state().GapLevelZeroKept = 0;
      },
      .designScaleAtLoad = true}},
})
