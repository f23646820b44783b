#pragma once
// The worksheet form of Text Match and Grid Match exercises (Grid Match: Blank Grid in the place of Jumbled Words).
#include "WorksheetForm.h"

namespace qv {

class frmTextWS : public WorksheetForm {
    Q_OBJECT
    QV_FORM(frmTextWS)
public:
    frmTextWS();
};

} // namespace qv
