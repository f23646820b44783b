#pragma once
// The exercise's own sound on an activity's player (the passage's, the dialogue's):
//
//   PlayActivitySound(MediaPlayer1, state().MagSoundPath, !state().MagSoundFile.isEmpty());
//
// The player shows when the exercise has a sound that the activity plays, and takes the
// file when it is there, which starts it (a missing file leaves the player shown and
// silent). Its bar writes no file name: the name may be one of the words the activity
// hides (a passage read as "desayuno.wav"), and it tells the learner nothing they need.
#include <QString>

namespace qv {

class VbMediaPlayer;

void PlayActivitySound(VbMediaPlayer& player, const QString& path, bool played);

} // namespace qv
