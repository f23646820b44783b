#pragma once
// The word games' self-sizing labels keep their right edge when their text is
// right-aligned and their centre when it is centred, as their caption changes and
// after a relayout (the frame's own sizing keeps the left edge).
#include <QString>

namespace qv {
class VbLabel;
}

namespace qv::wordgames {

// A new caption, the label's edge kept and its place recorded for relayouts.
void SetEdgeCaption(VbLabel& label, const QString& caption);
// After a relayout placed the label: sized to its caption again, its edge kept.
void ResizeKeepingEdge(VbLabel& label);

} // namespace qv::wordgames
