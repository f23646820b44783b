#pragma once
// The worksheet form of Doz & Oro exercises (a held sample is shown enlarged).
#include "WorksheetForm.h"

namespace qv {

class frmMagWS : public WorksheetForm {
    Q_OBJECT
    QV_FORM(frmMagWS)
public:
    frmMagWS();
};

} // namespace qv
