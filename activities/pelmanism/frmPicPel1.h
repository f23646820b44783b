#pragma once
// Pelmanism over a Picture Match exercise: numbered picture cards, lettered text cards;
// either side may be turned first.
#include "PelmanismForm.h"

namespace qv {

class frmPicPel1 : public activity::PelmanismForm {
    QV_ACTIVITY(frmPicPel1)
public:
    frmPicPel1();
    ControlArray<VbImage> Image1{this};   // the pictures, on the numbered cards
    ControlArray<VbLabel> Label6{this};   // the answers, on the lettered cards
};

} // namespace qv
