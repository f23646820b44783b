#pragma once
// What every front page does with one tile: fit its caption on its band, lay the reason
// box under its picture, show the reason of a refused tile in its place, and start the
// tile's activity in the page's place.
#include <QString>
#include <functional>

class QColor;

namespace qv {
class Form;
class ScalableForm;
class VbControl;
class VbImage;
class VbLabel;
class VbShape;
} // namespace qv

namespace qv::frontpage {

// Who shows the activity window after the page has loaded it.
enum class Shows { Page, Self };

// The caption's font fitted to its band from startSize down (bold, one line), and the
// caption centred on the band, as wide as the band.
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
// A tile's reason as ShowReason shows it; a tile with no reason (it is offered, or left
// out at load) has its reason text and box hidden, so that nothing empty lies over a
// picture or between the tiles.
void ShowReasonIfAny(VbLabel& reason, VbLabel& box, double bandTop, double scale);

// Starts an activity in the page's place: loads its window, hides the page, and shows
// the window unless it shows itself. With trapRefusal, a window that refuses the data
// during its load (it unloads itself: error 364) leaves the page as it is and the
// function returns false; any other error goes to the caller.
bool StartInPlace(Form& page, const QString& form, Shows shows, bool trapRefusal);

// The hourglass for as long as a tile starts, whatever the start leads to.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// No title or file name shrinks below this size (points).
inline constexpr double kSmallestHeading = 6;

// The page's title: shrunk a point at a time while wider than its strip less the margin,
// then as wide as the strip and centred on it vertically.
void FitTitleOnStrip(VbLabel& title, const VbControl& strip, double margin);
// The exercise's file name: shrunk a point at a time while wider than its box less 30
// twips (times the scale); the box keeps its width and is centred on the band vertically.
void FitNameInBand(VbLabel& name, const VbControl& band, double scale);

// Holding the mouse on a refused tile's reason shows its picture; letting go hides it
// again (a tile that is offered keeps its picture).
void PeekTile(VbImage& picture, const VbLabel& reason, bool held);

// A kind page becoming the active window (also when an activity shows it again): in
// full screen it takes the screen when it does not fill it yet, otherwise it takes its
// design size at the saved place; either way it is laid out anew.
void ActivateKindPage(ScalableForm& page, const std::function<void()>& layout);

} // namespace qv::frontpage
