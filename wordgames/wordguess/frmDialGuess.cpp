#include "frmDialGuess.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"

namespace qv {

QV_REGISTER_FORM(frmDialGuess)

namespace {

const wordgames::WordGuessPlaces kPlaces{.topBar = 0xC0E0FF, .textWidth = 11055, .textFont = 30, .padDown = 15};

std::vector<QString> Turns()
{
    std::vector<QString> lines;
    for (const dialogue::Turn& t : dialogue::DialogueTurns(state())) lines.push_back(t.text);
    return lines;
}

} // namespace

frmDialGuess::frmDialGuess() : WordGuessForm(FormName, kPlaces) {}

wordgames::GameWords frmDialGuess::BuildWords(const QString& alphabet) const
{
    return wordgames::GameWords::FromDialogue(Turns(), alphabet);
}

// The dialogue is fitted at load and again after every change of layout.
void frmDialGuess::FitText(bool) { FitDialogueText(Turns()); }

} // namespace qv
