#pragma once
// The two context lines of a passage phrase on a word game's window (Word Snake and
// Invaders II over a Mix and Gap passage): the words before the phrase right-aligned on
// a fixed right edge, the words after it from their own left, both shortened to stay
// within the window's margins, all in design twips at the layout's scale and offset.
//
//   games::PlacePhraseLines(Label9(0), Label9(1), phrase);      // a new phrase
//   games::AlignLineBefore(Label9(0));                          // after a relayout
#include "PhrasePicker.h"

namespace qv {
class VbLabel;
}

namespace qv::games {

struct PhraseLineEdges {
    double beforeRight = 11745;     // the right edge of the words before
    double beforeLeftLimit = 600;   // the words before start no further left
    double afterRightLimit = 11295; // the words after end no further right
};

// Fits both lines to the phrase's context and places the line before on its right edge;
// their places go into their tags.
void PlacePhraseLines(VbLabel& before, VbLabel& after, const PassagePhrase& phrase, const PhraseLineEdges& edges = {});
// The line before, sizing itself, back on its right edge (its tag follows).
void AlignLineBefore(VbLabel& before, const PhraseLineEdges& edges = {});

} // namespace qv::games
