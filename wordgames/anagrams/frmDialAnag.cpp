#include "frmDialAnag.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/GameWords.h"

namespace qv {

QV_REGISTER_FORM(frmDialAnag)

namespace {

// Green: form RGB(0, 192, 0), bars RGB(192, 255, 192), text RGB(0, 128, 0), strip
// RGB(0, 64, 0); the strip keeps less room, and the blocks' sizes are not recorded (after
// a resize they take block 0's).
const wordgames::AnagramsLook kLook{.form = 0x00C000,
                                    .bars = 0xC0FFC0,
                                    .text = 0x008000,
                                    .strip = 0x004000,
                                    .stripMargin = 240,
                                    .blockFontsTagged = false};

} // namespace

frmDialAnag::frmDialAnag() : AnagramsForm(FormName, kLook) {}

wordgames::GameWords frmDialAnag::BuildWords(const QString& alphabet) const
{
    return wordgames::GameWords::FromDialogue(wordgames::OpenDialogueTurns(), alphabet);
}

QString frmDialAnag::SoundPath() const { return state().DialogueSoundPath; }

// The dialogue is fitted at load and again after every change of layout.
void frmDialAnag::FitText(bool) { FitDialogueText(wordgames::OpenDialogueTurns()); }

} // namespace qv
