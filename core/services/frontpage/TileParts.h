#pragma once
// What every front page does with one tile: fit its caption on its band, lay the reason
// box under its picture, show the reason of a refused tile in its place, and start the
// tile's activity in the page's place.
#include <QString>

class QColor;

namespace qv {
class Form;
class VbImage;
class VbLabel;
class VbShape;
} // namespace qv

namespace qv::frontpage {

// Who shows the activity window after the page has loaded it.
enum class Shows { Page, Self };

// The caption's font fitted to its band from startSize down (bold, one line), and the
// caption centred on the band.
void FitCaptionOnBand(VbLabel& caption, const VbShape& band, double startSize);

// The reason box and text of a tile at load: no text in the box, the box over the
// picture down to the band's top (and 15 twips more), both with the "Hold mouse down to
// see image." tooltip and the given colours.
void PlaceReasonBox(VbLabel& box, VbLabel& reason, const VbImage& picture, double bandTop, const QColor& back,
                    const QColor& fore);

// Shows the reason of a refused tile in its box: word-wrapped, as large as the box and
// the space above the band allow (10 points at most, times the layout scale), centred
// on the box, with the box sent behind the other controls.
void ShowReason(VbLabel& reason, VbLabel& box, double bandTop, double scale);

// Starts an activity in the page's place: loads its window, hides the page, and shows
// the window unless it shows itself. With trapRefusal, a window that refuses the data
// during its load (it unloads itself: error 364) leaves the page as it is and the
// function returns false; any other error goes to the caller.
bool StartInPlace(Form& page, const QString& form, Shows shows, bool trapRefusal);

} // namespace qv::frontpage
