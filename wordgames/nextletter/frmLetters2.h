#pragma once
// Next Letter 2: the vowels A E I O U W Y of the passage hidden, and seven keys.
#include "NextLetterForm.h"

namespace qv {

class frmLetters2 : public wordgames::NextLetterForm {
    QV_ACTIVITY(frmLetters2)
public:
    frmLetters2();
};

} // namespace qv
