/*
 * Feeds the shared Find it! window with the open dialogue: Source reads the program state at each
 * call and returns a separate result, while the constructor fixes only the look.
 */
#include "frmDialFindOutput.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"

namespace qv {

QV_REGISTER_FORM(frmDialFindOutput)

frmDialFindOutput::frmDialFindOutput()
    : FindItForm(FormName, {.dialogue = true, .form = 0x892787, .band = 0xBE36BB, .textHeight = 2535, .invisWidth = 10155})
{
}

wordgames::FindItSource frmDialFindOutput::Source() const
{
    const ProgramState& s = state();
    std::vector<QString> turns;
    for (const dialogue::Turn& t : dialogue::DialogueTurns(s)) turns.push_back(t.text);
    wordgames::FindItSource src;
    src.text = wordgames::FindDialogueText(turns);
    // The pairs are looked up in text derived from src.text, so that must be built first.
    src.pairs = wordgames::FindablePairs([&s](int i) { return s.DialFindPrompts[i]; },
                                         [&s](int i) { return s.DialFindAnswers[i]; }, 10000,
                                         wordgames::FindSearchText(src.text));
    src.keepOrder = s.DialFindKeepOrder == 1;
    src.instructions = s.DialFindInstructions;
    return src;
}

} // namespace qv
