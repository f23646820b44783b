// The frame record of Picture Reveal: its help restarts only a running answer clock.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    {"frmPicReveal",
     {.caption = {294},
      .help = RestartsRunningClock(FixedHelp(-130)),
      .returning = {{Step::stopTimer(), Step::hide(), Step::showFront(FrontPage::named(kPicFront)), Step::unload(kPicPage),
                     Step::unloadSelf()},
                    {Step::stopTimer(), Step::unloadSelf(), Step::unload(kPicPage),
                     Step::unloadFront(FrontPage::named(kPicFront))}},
      .positionInterval = 0,
      .scaler = Scaler::Pixels}},
})
