// The frame records of the 3 in a row boards.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    {"frmText3inRow", {.caption = {104}, .help = FixedHelp(-145), .returning = TextBoardReturn()}},
    {"frmPic3inRow",
     {.caption = {104},
      .help = FixedHelp(-182),
      .returning = {{Step::showFront(FrontPage::named(kPicFront)), Step::unload(kPicPage), Step::unloadSelf()},
                    {Step::unload(kPicPage), Step::unloadSelf(), Step::unloadFront(FrontPage::named(kPicFront))}},
      .scaler = Scaler::Pixels}},
    {"frmSound3inRow",
     {.caption = {104},
      .help = WithPlayerStop(FixedHelp(-157)),
      .restart = RestartRule::HideUnloadLoadShow,
      .returning = SoundBoardReturn(),
      .scaler = Scaler::Pixels}},
    // The Pic-Sound page leaves ExerciseKindCode as it was: a board that cannot be dealt
    // goes back to that page by name.
    {"frmPS3inRow",
     {.caption = {104},
      .help = WithPlayerStop(FixedHelp(-169)),
      .returning = PSBoardReturn(),
      .refusal = {Step::hide(), Step::showFront(FrontPage::named(kPSFront)), Step::unloadSelf()}}},
})
