#pragma once
// The way back from an activity that a match front page started.
//
// A match front page sets the launch parameters in the program-wide state before it
// loads an activity: ExerciseKindCode (1001 Text, 1002 Picture, 1003 Sound, 1004
// Pic-Sound, 99 Grid; Football 10, 20, 30), GameItemCount, PelmanismPlayers,
// ThreeInRowSide, PicRevealCount, VocabTestMode, GridGameMode. The activity reads
// them in its Form_Load and, to go back, calls one of these.
#include <QString>

namespace qv {

class Form;
class Variant;

// The front page an activity goes back to, by ExerciseKindCode: 99 frmVGFront,
// 1002 or 20 frmPicFront, 1003 or 30 frmSoundFront, 1004 frmPSFront, anything else
// frmTextFront.
QString MatchFrontPageName(const Variant& exerciseKindCode);

// Return: unloads the activity and shows its front page again; in a single game
// (SingleGameCode set) it unloads the front page as well, which closes the exercise
// (and ends the program when it was started with the file). Safe to call from the
// activity's Form_QueryUnload (the close box), where the unload already under way
// is left to finish.
void MatchReturn(Form& activity);

// Refusal, called during the activity's own Form_Load when it cannot use the data:
// hides it, shows the front page by ExerciseKindCode and unloads it, so that the
// page's load of the activity fails with error 364 and the page shows the reason
// on the tile.
void MatchRefuse(Form& activity);

} // namespace qv
