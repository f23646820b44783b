#include "frmDialGuess.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/GameWords.h"

namespace qv {

QV_REGISTER_FORM(frmDialGuess)

namespace {

// The light top bar carries dark text, to be read.
const wordgames::WordGuessPlaces kPlaces{
    .topBar = 0xC0E0FF, .barText = 0x2F2F2F, .textWidth = 11055, .textFont = 30, .padDown = 15};

} // namespace

frmDialGuess::frmDialGuess() : WordGuessForm(FormName, kPlaces) {}

wordgames::GameWords frmDialGuess::BuildWords(const QString& alphabet) const
{
    return wordgames::GameWords::FromDialogue(wordgames::OpenDialogueTurns(), alphabet);
}

// The dialogue is fitted at load and again after every change of layout.
void frmDialGuess::FitText(bool) { FitDialogueText(wordgames::OpenDialogueTurns()); }

} // namespace qv
