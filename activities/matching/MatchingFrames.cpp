// The frame records of the drag-to-match and click-to-match pages.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

// Each form name is tied to what its frame buttons and caption do: a caption number, a help
// action, and a way back that unloads the page before a front page comes up. The pages with a
// player stop it before help opens.
QV_FRAME_RECORDS({
    {"frmSoundMatchOut",
     {.caption = {133}, .help = WithPlayerStop(FixedHelp(-155)), .returning = UnloadThenFront(FrontPage::textOrGrid())}},
    {"frmSepSoundOut",
     {.caption = {192},
      .help = WithPlayerStop(FixedHelp(-160)),
      .returning = UnloadThenFront(FrontPage::named(kSoundFront))}},
    {"frmNewPicOut",
     {.caption = {189},
      .help = FixedHelp(-183),
      .returning = UnloadThenFront(FrontPage::named(kPicFront)),
      .scaler = Scaler::Pixels,
      .showsItselfAtLoad = true}},
    {"frmPicSoundOut",
     {.caption = {195},
      .help = WithPlayerStop(FixedHelp(-173)),
      .returning = ReturnRule::same({Step::stopPlayer(), Step::unloadSelf(), Step::front(FrontPage::named(kPSFront))})}},
})
