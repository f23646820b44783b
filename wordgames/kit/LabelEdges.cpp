#include "LabelEdges.h"
#include "core/forms/Controls.h"
#include "core/services/layout/FormLayout.h"

namespace qv::wordgames {

namespace {

constexpr int kRight = 1, kCentre = 2;

double Anchor(const VbLabel& l)
{
    if (l.Alignment() == kRight) return l.Left() + l.Width();
    if (l.Alignment() == kCentre) return l.Left() + l.Width() / 2;
    return l.Left();
}

void PlaceAt(VbLabel& l, double anchor)
{
    if (l.Alignment() == kRight) l.setLeft(anchor - l.Width());
    else if (l.Alignment() == kCentre) l.setLeft(anchor - l.Width() / 2);
}

// A label gets its layout tag at the end of its window's load; before that there is
// nothing to record.
bool Tagged(const VbLabel& l) { return !l.Tag().isEmpty() && l.Tag() != QStringLiteral("-1"); }

} // namespace

void SetEdgeCaption(VbLabel& label, const QString& caption)
{
    const double anchor = Anchor(label);
    label.setCaption(caption);
    label.setAutoSize(true);
    PlaceAt(label, anchor);
    if (!Tagged(label)) return;
    TagLeft(label, static_cast<int>(label.Left()));
    TagWidth(label, static_cast<int>(label.Width()));
}

void ResizeKeepingEdge(VbLabel& label)
{
    const double anchor = Anchor(label);
    label.setAutoSize(true);
    PlaceAt(label, anchor);
}

} // namespace qv::wordgames
