#pragma once
// Word Guess over the lines of a dialogue.
#include "WordGuessForm.h"

namespace qv {

class frmDialGuess : public wordgames::WordGuessForm {
    QV_ACTIVITY(frmDialGuess)
public:
    frmDialGuess();

protected:
    wordgames::GameWords BuildWords(const QString& alphabet) const override;
    void FitText(bool atLoad) override;
    bool dialogueWindow() const override { return true; }
};

} // namespace qv
