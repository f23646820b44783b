#pragma once
// The exercise's sound in a passage activity: shown and started when the exercise has
// one and the activity plays it (a file that is missing leaves the player shown and
// silent), hidden otherwise; its bar writes no file name (ActivitySound.h).
namespace qv {
class VbMediaPlayer;
void PlayPassageSound(VbMediaPlayer& player, bool played = true);
} // namespace qv
