/*
 * Passes the exercise's sound path on to the shared player code, asking for play only when
 * MagSoundFile is set too.
 */
#include "PassageSound.h"
#include "core/services/media/ActivitySound.h"
#include "core/state/ProgramState.h"

namespace qv {

void PlayPassageSound(VbMediaPlayer& player, bool played)
{
    const ProgramState& s = state();
    PlayActivitySound(player, s.MagSoundPath, played && !s.MagSoundFile.isEmpty());
}

} // namespace qv
