#include "PassageSound.h"
#include "core/forms/Controls.h"
#include "core/state/ProgramState.h"
#include <QFileInfo>

namespace qv {

void PlayPassageSound(VbMediaPlayer& player)
{
    const ProgramState& s = state();
    player.setVisible(!s.MagSoundFile.isEmpty());
    if (!s.MagSoundFile.isEmpty() && QFileInfo(s.MagSoundPath).isFile())
        player.setFileName(s.MagSoundPath);
}

} // namespace qv
