// The frame record of Next Word.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // The load shows the window; a passage of too few different words is refused (the
    // page shows its reason on the tile). The window's size is not saved as it closes.
    {"frmClicker",
     {.caption = {260},
      .help = PassageHelp(-198),
      .restart = RestartRule::UnloadLoad,
      .returning = PassageReturn(),
      .refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::named(kPassageFront)), ReturnStep::unloadSelf()},
      .showsItselfAtLoad = true,
      .closeSavesFrame = false,
      .designScaleAtLoad = true}},
})
