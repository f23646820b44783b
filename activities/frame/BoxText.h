#pragma once
// A text label fitted into a box (a card, an answer box, a count box): the largest
// bold font up to a start size at which the text fits the box less some room, broken
// into lines at its spaces, with the label centred in the box.
namespace qv {
class VbLabel;
class VbControl;
}

namespace qv::activity {

// Fits `text` (its caption already set) into the box: its width is the box's less
// sideRoom, the fit leaves heightRoom of the box's height free, the font starts at
// startSize (all in the layout's twips and points, already scaled); the label is then
// sized to its text, sideRoom / 2 in from the box's left and centred down it.
// Returns the distance from the box's top to the label's.
double FitTextInBox(VbLabel& text, const VbControl& box, double sideRoom, double heightRoom, double startSize);

// A label whose text is set in lines made as wide as its longest word where that word is
// wider than the label (a word is not broken: a narrower label cuts it); a right-aligned
// label keeps its right edge as it widens. Twips of the scale in force.
void WidenToLongestWord(VbLabel& text);

// A label of lines, sized to them, set on whole pixels, no narrower than the width its
// lines were broken at and as tall as the ink of its last line reaches: between pixels it
// could come out a pixel narrower than that width (and break a line more) or a pixel
// shorter than its lines, and on a screen of twice the pixels a low letter's ink hangs
// a pixel or two below the line's descent. Its size stays as set (AutoSize off).
void SettleInPixels(VbLabel& text);

} // namespace qv::activity
