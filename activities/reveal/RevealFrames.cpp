// The frame record of Picture Reveal: its help restarts only a running answer clock.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {
HelpRule RevealHelp()
{
    HelpRule h = FixedHelp(-130);
    h.stopsGameTimer = true;
    h.restart = HelpRule::Restart::WhenGameTimerRan;
    h.restartNoticeId = 478;
    return h;
}
} // namespace

QV_FRAME_RECORDS({
    {"frmPicReveal",
     {.caption = {294},
      .help = RevealHelp(),
      .returning = {{Step::stopTimer(), Step::hide(), Step::showFront(FrontPage::named(kPicFront)), Step::unload(kPicPage),
                     Step::unloadSelf()},
                    {Step::stopTimer(), Step::unloadSelf(), Step::unload(kPicPage),
                     Step::unloadFront(FrontPage::named(kPicFront))}},
      .positionInterval = 0,
      .scaler = Scaler::Pixels}},
})
