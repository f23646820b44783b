#pragma once
// Anagrams over the lines of a dialogue.
#include "AnagramsForm.h"

namespace qv {

class frmDialAnag : public wordgames::AnagramsForm {
    QV_ACTIVITY(frmDialAnag)
public:
    frmDialAnag();

protected:
    wordgames::GameWords BuildWords(const QString& alphabet) const override;
    QString SoundPath() const override;
    void FitText(bool atLoad) override;
};

} // namespace qv
