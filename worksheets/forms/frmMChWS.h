#pragma once
// The worksheet form of Multi-Choice exercises: one sheet, shown over the player.
#include "WorksheetForm.h"

namespace qv {

class frmMChWS : public WorksheetForm {
    Q_OBJECT
    QV_FORM(frmMChWS)
public:
    frmMChWS();

    // In full screen the window and every control are scaled once by the screen's own
    // ratio (height / 9000 on a wide screen, else width / 12000); otherwise design size.
    static double OwnScale(double screenWidth, double screenHeight);
    // The scale the window took (1 at design size).
    double ownScaleInUse() const { return m_ownScale; }

protected:
    void TakeOwnFrame() override;

private:
    double m_ownScale = 1;
};

} // namespace qv
