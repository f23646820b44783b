// The frame record of True or False: a timed game whose help always restarts it.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {
HelpRule TrueFalseHelp()
{
    HelpRule h = ByKind({{1001, -136}, {99, -136}, {1002, -171}, {1003, -149}, {1004, -161}});
    h.player = HelpRule::Player::StopForSoundKinds;
    h.stopsGameTimer = true;
    h.restart = HelpRule::Restart::Always;
    return h;
}
} // namespace

QV_FRAME_RECORDS({
    {"frmTextTorF",
     {.caption = {178},
      .help = TrueFalseHelp(),
      .restart = RestartRule::UnloadLoad,
      .returning = ReturnRule::same({Step::stopPlayer(), Step::unloadSelf(), Step::front(FrontPage::byKind())}),
      .showsItselfAtLoad = true}},
})
