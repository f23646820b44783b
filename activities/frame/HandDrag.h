#pragma once
// A piece dragged by hand, without the window system's drag and drop: the press brings
// the piece to the front and records where it was taken hold of; each move with the
// left button alone moves it by the pointer's offset from that point (Qt keeps sending
// the moves to the pressed control while the button is down, in that control's own
// coordinates, so the piece follows the pointer wherever it goes); the release finds
// the target by the piece's centre, strictly inside a box; the drop writes the piece's
// new place and size into its layout tag so that a later relayout keeps it there.
#include "core/forms/Controls.h"
#include <QPointF>
#include <functional>
#include <initializer_list>

namespace qv::activity {

// The centre of a control: (Left + Width / 2, Top + Height / 2).
QPointF CentreOf(const VbControl& c);
// Whether the point lies strictly inside the control's box (its edges hold nothing).
bool HoldsStrictly(const VbControl& box, QPointF point);
// The first index from `first` to `last` whose control (null: not a candidate) holds
// the point strictly; -1 when none does.
int FirstHolding(QPointF point, int first, int last, const std::function<const VbControl*(int)>& candidate);

class HandDrag {
public:
    // A press on the piece (its controls, brought to the front in this order). With the
    // left button the grab point (the pointer inside the pressed control, or half the
    // piece's size for a piece held by its centre) is kept in whole twips, and the
    // press starts a drag (true); any other button only brings the piece to the front.
    bool press(std::initializer_list<VbControl*> piece, int button, double grabX, double grabY);
    // A move reported by the pressed control (x, y in its own twips): with the left
    // button alone, every control of the piece moves by (x - grabX, y - grabY).
    bool move(std::initializer_list<VbControl*> piece, int button, double x, double y) const;
    // The drop: the control's present place and size become its layout tag's (in whole
    // twips, 32-bit), so that the next relayout puts it there at the new scale.
    static void keepPlace(VbControl& c);

    int grabX = 0;
    int grabY = 0;
};

} // namespace qv::activity
