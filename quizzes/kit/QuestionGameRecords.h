#pragma once
// The pieces the frame records of the question games are made of: the multi-match
// quiz, Ravid Odida, Pool, the maze chase, Invaders and Spin each register their record
// in their own folder from these.
//
//   QV_FRAME_RECORDS({
//       {"frmTextMillion", QuestionGameFrame({249}, KindHelp(-142, -178, -154, -167))},
//   })
#include "activities/frame/FrameRecords.h"

namespace qv::quiz::records {

// The help text by the five match kinds (Text and Grid Match share one); no box for
// another kind.
activity::HelpRule KindHelp(int textAndGrid, int picture, int sound, int picSound);

// Back to the front page of the kind: the window's sound stops (Sound and Pic-Sound
// Match), the window unloads, and the page shows; in a single game the page unloads
// too, which closes the exercise.
activity::ReturnRule KindReturn();

// The frame of a question game: its caption and help, Return as KindReturn (the close
// box runs it too, after saving the window frame unless in full screen), Restart
// unloads, loads and shows, and a refusal shows the page of the kind.
activity::FrameConfig QuestionGameFrame(activity::CaptionRule caption, activity::HelpRule help);

// A step before Return or Restart: the window's own sound stops.
activity::FrameStep StopSound();

} // namespace qv::quiz::records
