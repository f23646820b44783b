#pragma once
// Pelmanism over the text pairs of a Text or Grid Match exercise: numbered cards with
// the prompts, lettered cards with the answers; either side may be turned first.
#include "PelmanismForm.h"

namespace qv {

class frmTextPel1 : public activity::PelmanismForm {
    QV_ACTIVITY(frmTextPel1)
public:
    frmTextPel1();
    ControlArray<VbLabel> Label7{this};   // the prompts, on the numbered cards
    ControlArray<VbLabel> Label6{this};   // the answers, on the lettered cards
};

} // namespace qv
