#pragma once
// Click + Fill over the passage of a Mix and Gap exercise.
#include "ClickFillForm.h"

namespace qv {

class frmOneWord : public wordgames::ClickFillForm {
    QV_ACTIVITY(frmOneWord)
public:
    frmOneWord();

protected:
    wordgames::GameText BuildText(const QString& hidden) const override;
    bool HasSound() const override;
    QString SoundPath() const override;
    void FitText(bool atLoad) override;
};

} // namespace qv
