// The frame records of the Against the Clock boards.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

// Registers a frame record for each of the four clock boards under its form name, the key
// frmTextClock passes to FrameRow. The two boards that wrap their help in WithPlayerStop are the
// sound ones; only frmSoundClock sets its own restart rule.
QV_FRAME_RECORDS({
    {"frmTextClock", {.caption = {114}, .help = Timed(FixedHelp(-144)), .returning = TextBoardReturn()}},
    {"frmPicClock",
     {.caption = {114}, .help = Timed(FixedHelp(-180)), .returning = PicBoardReturn(), .scaler = Scaler::Pixels}},
    {"frmSoundClock",
     {.caption = {114},
      .help = Timed(WithPlayerStop(FixedHelp(-156))),
      .restart = RestartRule::HideUnloadLoadShow,
      .returning = SoundBoardReturn(),
      .scaler = Scaler::Pixels}},
    {"frmPSClock", {.caption = {114}, .help = Timed(WithPlayerStop(FixedHelp(-168))), .returning = PSBoardReturn()}},
})
