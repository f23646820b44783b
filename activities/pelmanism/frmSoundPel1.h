#pragma once
// Pelmanism over a Sound Match exercise: numbered sound cards that play when turned
// up, lettered text cards; a sound card is turned first.
#include "PelmanismForm.h"

namespace qv {

class frmSoundPel1 : public activity::PelmanismForm {
    QV_ACTIVITY(frmSoundPel1)
public:
    frmSoundPel1();
    ControlArray<VbLabel> Label6{this};   // the answers, on the lettered cards
    VbMediaPlayer MediaPlayer1{this};
};

} // namespace qv
