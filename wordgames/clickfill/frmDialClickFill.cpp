/*
 * Gives the shared Click + Fill window a dialogue's turns, its sound path and its own placing,
 * while the base class runs the game. The same turns feed both the game text and the font fitting,
 * so the size always matches what is shown.
 */
#include "frmDialClickFill.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/GameWords.h"

namespace qv {

QV_REGISTER_FORM(frmDialClickFill)

namespace {

const wordgames::ClickFillPlaces kPlaces{.textHeight = 3480,
                                         .textFont = 30,
                                         .textFrameWidth = 11055,
                                         .padLeft = 180,
                                         .restartLeft = 9390,
                                         .returnLeft = 10605,
                                         .progressLeft = 11160};

} // namespace

frmDialClickFill::frmDialClickFill() : ClickFillForm(FormName, kPlaces) {}

wordgames::GameText frmDialClickFill::BuildText(const QString& hidden) const
{
    return wordgames::DialogueText(wordgames::OpenDialogueTurns(), hidden);
}

// The path itself is the test: an empty path means an exercise without sound.
bool frmDialClickFill::HasSound() const { return !state().DialogueSoundPath.isEmpty(); }
QString frmDialClickFill::SoundPath() const { return state().DialogueSoundPath; }

// The dialogue is fitted at load and again after every change of layout.
void frmDialClickFill::FitText(bool) { FitDialogueText(wordgames::OpenDialogueTurns()); }

} // namespace qv
