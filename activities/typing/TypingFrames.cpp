// The frame records of the Type windows.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

// Tells the shared frame how to treat each of the two windows: caption, help, restart by unloading
// and loading, and the way back, which for pictures and sounds stops the player before hiding and
// unloading.
QV_FRAME_RECORDS({
    {"frmTextType",
     {.caption = {255},
      .help = FixedHelp(-135),
      .restart = RestartRule::UnloadLoad,
      .returning = TextBoardReturn(),
      .showsItselfAtLoad = true}},
    {"frmPicType",
     {.caption = {255},
      .help = ByKind({{1002, -170}, {1003, -148}}),
      .restart = RestartRule::UnloadLoad,
      .returning = ReturnRule::same({Step::stopPlayer(), Step::hide(), Step::unloadSelf(),
                                     Step::front(FrontPage::byKind({1002, 1003}))}),
      .positionInterval = 0,
      .showsItselfAtLoad = true}},
})
