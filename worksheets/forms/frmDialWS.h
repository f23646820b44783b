#pragma once
// The worksheet form of Dialogue exercises.
#include "WorksheetForm.h"

namespace qv {

class frmDialWS : public WorksheetForm {
    Q_OBJECT
    QV_FORM(frmDialWS)
public:
    frmDialWS();
};

} // namespace qv
