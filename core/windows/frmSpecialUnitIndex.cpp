#include "frmSpecialUnitIndex.h"
#include "core/runtime/VbError.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmSpecialUnitIndex)

namespace {
const QString kUnitPage = QStringLiteral("frmSpecialFront");
} // namespace

// The rows stand where the course page has its unit band and exercises.
frmSpecialUnitIndex::frmSpecialUnitIndex() : CoursePage(960)
{
    CoverLabel.Click = [this](int i) { CoverLabel_Click(i); };
}

void frmSpecialUnitIndex::Form_Load()
{
    const ProgramState& s = state();
    PlaceOnScreen();
    SetFormFonts(*this);
    setCaption(s.CourseTitle + QStringLiteral(" + Quarvelin"));
    FitInBand(labTitle, Shape1, s.CourseTitle, kTitleFontSize);
    PrepareRows(std::max(0, s.UnitCount));
    ShowRows();
    Host().show(*this);
}

void frmSpecialUnitIndex::Form_Activate() { PlaceOnScreen(); }

QString frmSpecialUnitIndex::RowTitle(int item) const { return state().UnitNames[item]; }

void frmSpecialUnitIndex::CoverLabel_Click(int index)
{
    const int unit = SelectRow(index);
    SaveFormBounds(*this, DesignWidth, DesignHeight);
    state().CurrentUnit = unit;
    Host().hide(*this);
    try {
        Host().loadByName(kUnitPage);   // the unit's page shows itself
    } catch (const VbError&) {
        // The index stays the learner's way on; the guard reports the error.
        Host().show(*this);
        throw;
    }
}

void frmSpecialUnitIndex::Form_Unload(int&)
{
    EndProgram();
}

} // namespace qv
