/*
 * Passes the open exercise's sound path to the player, with a flag for whether one is set.
 */
#include "DialogueSound.h"
#include "core/services/media/ActivitySound.h"
#include "core/state/ProgramState.h"

namespace qv::dialogue {

void LoadDialogueSound(VbMediaPlayer& player)
{
    const QString& path = state().DialogueSoundPath;
    PlayActivitySound(player, path, !path.isEmpty());
}

} // namespace qv::dialogue
