#pragma once
// Pelmanism over a Pic-Sound Match exercise: numbered sound cards that play when turned
// up, lettered picture cards; a sound card is turned first, and a pair is right when
// the picture card shows the sound's picture file.
#include "PelmanismForm.h"

namespace qv {

class frmPSPel1 : public activity::PelmanismForm {
    QV_ACTIVITY(frmPSPel1)
public:
    frmPSPel1();
    ControlArray<VbImage> Image1{this};   // the pictures, on the lettered cards
    VbMediaPlayer MediaPlayer1{this};
};

} // namespace qv
