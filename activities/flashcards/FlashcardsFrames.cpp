// The frame record of Flashcards: no Restart; Return stops the sound and goes back by kind.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    {"frmTextPres",
     {.caption = {298},
      .help = ByKind({{1001, -129}, {99, -129}, {1002, -123}, {1003, -122}, {1004, -118}}),
      .restart = RestartRule::None,
      .returning = {{Step::hide(), Step::stopPlayer(), Step::unloadSelf(), Step::showFront(FrontPage::byKind())},
                    {Step::hide(), Step::stopPlayerForSoundKinds(), Step::unloadSelf(),
                     Step::unloadFront(FrontPage::byKind())}},
      .scaler = Scaler::Pixels,
      .showsItselfAtLoad = true}},
})
