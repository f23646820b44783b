#pragma once
// Click + Fill over the lines of a dialogue.
#include "ClickFillForm.h"

namespace qv {

class frmDialClickFill : public wordgames::ClickFillForm {
    QV_ACTIVITY(frmDialClickFill)
public:
    frmDialClickFill();

protected:
    wordgames::GameText BuildText(const QString& hidden) const override;
    bool HasSound() const override;
    QString SoundPath() const override;
    void FitText(bool atLoad) override;
};

} // namespace qv
