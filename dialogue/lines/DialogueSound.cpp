#include "DialogueSound.h"
#include "core/forms/Controls.h"
#include "core/state/ProgramState.h"
#include <QFileInfo>

namespace qv::dialogue {

void LoadDialogueSound(VbMediaPlayer& player)
{
    const QString& path = state().DialogueSoundPath;
    const bool hasSound = !path.isEmpty();
    player.setVisible(hasSound);
    if (hasSound && QFileInfo(path).isFile())
        player.setFileName(path);
}

} // namespace qv::dialogue
