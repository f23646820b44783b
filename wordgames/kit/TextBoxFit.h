#pragma once
// Sizing a word game's text box to its text, for the passage and for the dialogue: the
// font by the rules of the word-game text, measured on the window's hidden measuring
// label, then the box moved down and shortened where the text leaves it room. Also the
// size the Buy a letter faces take at one scale of the window.
#include "WordGameText.h"
#include "core/forms/Controls.h"

namespace qv::wordgames {

// The passage rule (start size by the word count, floor 18 x scale), on the masked text.
void FitPassageBox(VbTextBox& box, VbLabel& measure, const QString& masked, int words);
// The dialogue rule (from the box's present size), on the masked text and each turn.
void FitDialogueBox(VbTextBox& box, VbLabel& measure, const QString& masked, const std::vector<QString>& turns);

// At a layout scale of exactly 1.28 the first `count` faces are 632 twips square
// (scaling alone would give 614.4).
void SizeFacesAtScale(ControlArray<VbImage>& faces, int count);

} // namespace qv::wordgames
