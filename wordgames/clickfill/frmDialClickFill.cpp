#include "frmDialClickFill.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"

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

std::vector<QString> Turns()
{
    std::vector<QString> lines;
    for (const dialogue::Turn& t : dialogue::DialogueTurns(state())) lines.push_back(t.text);
    return lines;
}

} // namespace

frmDialClickFill::frmDialClickFill() : ClickFillForm(FormName, kPlaces) {}

wordgames::GameText frmDialClickFill::BuildText(const QString& hidden) const
{
    return wordgames::DialogueText(Turns(), hidden);
}

bool frmDialClickFill::HasSound() const { return !state().DialogueSoundPath.isEmpty(); }
QString frmDialClickFill::SoundPath() const { return state().DialogueSoundPath; }

// The dialogue is fitted at load and again after every change of layout.
void frmDialClickFill::FitText(bool) { FitDialogueText(Turns()); }

} // namespace qv
