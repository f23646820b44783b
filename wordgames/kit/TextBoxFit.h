#pragma once
// Sizing a word game's text box to its text, for the passage and for the dialogue: the
// font by the rules of the word-game text, measured on the window's hidden measuring
// label, then the box moved down and shortened where the text leaves it room.
#include "WordGameText.h"

namespace qv {
class VbLabel;
class VbTextBox;
}

namespace qv::wordgames {

// The passage rule (start size by the word count, floor 18 x scale), on the masked text.
void FitPassageBox(VbTextBox& box, VbLabel& measure, const QString& masked, int words);
// The dialogue rule (from the box's present size), on the masked text and each turn.
void FitDialogueBox(VbTextBox& box, VbLabel& measure, const QString& masked, const std::vector<QString>& turns);

} // namespace qv::wordgames
