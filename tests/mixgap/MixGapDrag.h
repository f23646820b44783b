#pragma once
// The learner's mouse on pieces dragged by hand: press at a point of the piece, move,
// let go.
#include "core/forms/Controls.h"
#include "core/runtime/Conversions.h"
#include <QTest>

namespace mixgaptest {

// Picks the control up at its middle, moves the pointer so that the point taken lies
// over (x, y) in the window's twips, and lets go there.
inline void DragTo(qv::VbLabel& piece, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint middle(piece.width() / 2, piece.height() / 2);
    const double takenX = piece.Left() + middle.x() * 15.0, takenY = piece.Top() + middle.y() * 15.0;
    QTest::mousePress(&piece, button, {}, middle);
    QTest::mouseMove(&piece, middle + QPoint(qv::TwipsToPixels(x - takenX), qv::TwipsToPixels(y - takenY)));
    QTest::mouseRelease(&piece, button, {}, middle);
}
// Drops the control with its middle over the middle of the target.
inline void DragOnto(qv::VbLabel& piece, const qv::VbControl& target)
{
    DragTo(piece, target.Left() + target.Width() / 2, target.Top() + target.Height() / 2);
}

} // namespace mixgaptest
