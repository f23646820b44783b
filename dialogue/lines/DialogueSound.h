#pragma once
// The dialogue's own sound on a dialogue window's player: the player shows only when the
// dialogue has a sound, and takes the file when it is there; its bar writes no file name
// (ActivitySound.h).
namespace qv {
class VbMediaPlayer;
}

namespace qv::dialogue {

void LoadDialogueSound(VbMediaPlayer& player);

} // namespace qv::dialogue
