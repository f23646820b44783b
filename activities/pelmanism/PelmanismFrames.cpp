// The frame records of the Pelmanism boards: caption and help follow the number of players.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    {"frmTextPel1", {.caption = {108, 112}, .help = ByPlayers(-139, -138, 0), .returning = TextBoardReturn()}},
    {"frmPicPel1", {.caption = {108, 112}, .help = ByPlayers(-176, -175, -175), .returning = PicBoardReturn()}},
    {"frmSoundPel1",
     {.caption = {108, 112},
      .help = WithPlayerStop(ByPlayers(-153, -152, -152)),
      .restart = RestartRule::HideUnloadLoadShow,
      .returning = SoundBoardReturn()}},
    {"frmPSPel1",
     {.caption = {108, 112}, .help = WithPlayerStop(ByPlayers(-165, -164, -164)), .returning = PSBoardReturn()}},
})
