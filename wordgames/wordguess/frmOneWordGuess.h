#pragma once
// Word Guess over the passage of a Mix and Gap exercise.
#include "WordGuessForm.h"

namespace qv {

class frmOneWordGuess : public wordgames::WordGuessForm {
    QV_ACTIVITY(frmOneWordGuess)
public:
    frmOneWordGuess();

protected:
    wordgames::GameWords BuildWords(const QString& alphabet) const override;
    void FitText(bool atLoad) override;
    bool dialogueWindow() const override { return false; }
};

} // namespace qv
