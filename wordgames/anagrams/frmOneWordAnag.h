#pragma once
// Anagrams over the passage of a Mix and Gap exercise.
#include "AnagramsForm.h"

namespace qv {

class frmOneWordAnag : public wordgames::AnagramsForm {
    QV_ACTIVITY(frmOneWordAnag)
public:
    frmOneWordAnag();

protected:
    wordgames::GameWords BuildWords(const QString& alphabet) const override;
    QString SoundPath() const override;
    void FitText(bool atLoad) override;
};

} // namespace qv
