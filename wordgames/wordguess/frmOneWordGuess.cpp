#include "frmOneWordGuess.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmOneWordGuess)

frmOneWordGuess::frmOneWordGuess() : WordGuessForm(FormName, wordgames::WordGuessPlaces{}) {}

wordgames::GameWords frmOneWordGuess::BuildWords(const QString& alphabet) const
{
    const ProgramState& s = state();
    return wordgames::GameWords::FromPassage([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, alphabet);
}

void frmOneWordGuess::FitText(bool atLoad)
{
    // The passage keeps the size fitted at load, scaled with the window.
    if (atLoad) FitPassageText(state().MagWordCount);
}

} // namespace qv
