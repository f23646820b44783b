#pragma once
// Where Jump!'s pictures are: the figure's five frames, the two ghosts, the spikes.
#include "JumpEngine.h"
#include <QString>

namespace qv::jump {

QString PicturePath(Picture p);
QString FacePicture(Face f);

} // namespace qv::jump
