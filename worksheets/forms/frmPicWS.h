#pragma once
// The worksheet form of Picture Match exercises.
#include "WorksheetForm.h"

namespace qv {

class frmPicWS : public WorksheetForm {
    Q_OBJECT
    QV_FORM(frmPicWS)
public:
    frmPicWS();
};

} // namespace qv
