#pragma once
// Next Letter 1: every plain letter of the passage hidden, a typewriter of 26 keys, and the "Next letter" aid after a wrong press.
#include "NextLetterForm.h"

namespace qv {

class frmLetters : public wordgames::NextLetterForm {
    QV_ACTIVITY(frmLetters)
public:
    frmLetters();
};

} // namespace qv
