/*
 * Moves a piece made of one or more controls with the pointer and finds the box under a point.
 * press() must come first, since move() measures from the grab point it stores; keepPlace() then
 * records the result for later layouts.
 */
#include "HandDrag.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"

namespace qv::activity {

QPointF CentreOf(const VbControl& c) { return {c.Left() + c.Width() / 2, c.Top() + c.Height() / 2}; }

bool HoldsStrictly(const VbControl& box, QPointF p)
{
    return box.Left() < p.x() && p.x() < box.Left() + box.Width() && box.Top() < p.y() &&
           p.y() < box.Top() + box.Height();
}

int FirstHolding(QPointF point, int first, int last, const std::function<const VbControl*(int)>& candidate)
{
    // With overlapping boxes the lowest index wins.
    for (int i = first; i <= last; ++i)
        if (const VbControl* c = candidate(i); c && HoldsStrictly(*c, point))
            return i;
    return -1;
}

bool HandDrag::press(std::initializer_list<VbControl*> piece, int button, double x, double y)
{
    for (VbControl* c : piece)
        c->ZOrder(0);
    if (button != vbLeftButton)
        return false;
    grabX = CLng(x);
    grabY = CLng(y);
    return true;
}

bool HandDrag::move(std::initializer_list<VbControl*> piece, int button, double x, double y) const
{
    if (button != vbLeftButton)
        return false;
    // The grab point stays fixed during the drag: grabbed at 100, a move to 130 shifts the piece
    // by 30, which puts the pointer back at 100 inside it.
    const double dx = x - grabX, dy = y - grabY;
    for (VbControl* c : piece)
        c->Move(c->Left() + dx, c->Top() + dy);
    return true;
}

void HandDrag::keepPlace(VbControl& c)
{
    TagLeftTop(c, CLng(c.Left()), CLng(c.Top()));
    TagSize(c, CLng(c.Width()), CLng(c.Height()));
}

} // namespace qv::activity
