#pragma once
// The front page of a Text Match exercise.
#include "PairRowsFrontPage.h"

namespace qv {

class frmTextFront : public PairRowsFrontPage {
    Q_OBJECT
    QV_FORM(frmTextFront)
public:
    frmTextFront();

protected:
    match::PageData pageData() const override;
    void ApplyLoadRules(const match::PageData& data) override;
    void BeforeStart(int index) override;
    QColor holdPanelBackColour() const override;
    QColor holdPanelTextColour() const override;
    QColor stripBorderColour() const override;
};

// The Text Match page's settings.
MatchPageSettings TextMatchPageSettings();

} // namespace qv
