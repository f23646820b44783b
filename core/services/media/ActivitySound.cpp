/*
 * Hides the name and settles visibility before a file is given, because giving one starts
 * playback.
 */
#include "ActivitySound.h"
#include "core/forms/Controls.h"
#include <QFileInfo>

namespace qv {

void PlayActivitySound(VbMediaPlayer& player, const QString& path, bool played)
{
    player.setNameShown(false);
    player.setVisible(played);
    if (played && QFileInfo(path).isFile())
        player.setFileName(path);
}

} // namespace qv
