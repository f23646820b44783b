#pragma once
// The exercise's sound in a passage activity: shown and started when the exercise has
// one (a file that is missing leaves the player shown and silent), hidden otherwise.
namespace qv {
class VbMediaPlayer;
void PlayPassageSound(VbMediaPlayer& player);
} // namespace qv
