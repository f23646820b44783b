#pragma once
// The unit index of a course of several units: the units in rows like the course
// page's (a scroll bar over more than seven); a click opens that unit's course page,
// which brings the learner back here when it closes. Closing the index ends the program.
#include "core/forms/FormHost.h"
#include "core/services/course/CoursePage.h"

namespace qv {

class frmSpecialUnitIndex : public CoursePage {
    QV_FORM(frmSpecialUnitIndex)
public:
    frmSpecialUnitIndex();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void CoverLabel_Click(int index);

    // The colours of a hovered or selected unit row.
    static QColor UnitButtonColour() { return QColor(58, 70, 96); }
    static QColor UnitTextColour() { return QColor(58, 70, 96); }

private:
    QString RowTitle(int item) const override;
    QString RowDescription(int) const override { return QString(); }
    QColor RowButtonColour(int) const override { return UnitButtonColour(); }
    QColor RowTextColour(int) const override { return UnitTextColour(); }
};

} // namespace qv
