/*
 * Feeds the shared Find it! window with a passage: Source joins the stored words, gathers the
 * pairs and copies the options, while the constructor fixes only the look.
 */
#include "frmFindOutput.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmFindOutput)

frmFindOutput::frmFindOutput()
    : FindItForm(FormName, {.dialogue = false, .form = 0x016ADE, .band = 0x0682FD, .textHeight = 2775, .invisWidth = 10035})
{
}

wordgames::FindItSource frmFindOutput::Source() const
{
    const ProgramState& s = state();
    wordgames::FindItSource src;
    // Built before the pairs, whose search text is derived from it.
    src.text = wordgames::FindPassageText([&s](int i) { return s.MagWords[i]; }, s.MagWordCount);
    // The game plays its own list: the exercise's pairs stay as loaded.
    src.pairs = wordgames::FindablePairs([&s](int i) { return s.MagFindPrompts[i]; },
                                         [&s](int i) { return s.MagFindAnswers[i]; }, 10000,
                                         wordgames::FindSearchText(src.text));
    // Only a stored 1 keeps the order.
    src.keepOrder = s.MagFindKeepOrder == 1;
    src.instructions = s.MagFindInstructions;
    return src;
}

} // namespace qv
