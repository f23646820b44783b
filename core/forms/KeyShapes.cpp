/*
 * Stacks a key's base, face and caption from the caption's own position, then fits the caption to
 * the face.
 */
#include "KeyShapes.h"

namespace qv {

void StandKeyOnShapes(VbLabel& caption, VbShape& base, VbShape& face)
{
    base.setVisible(true);
    face.setVisible(true);
    base.Move(caption.Left() + 15, caption.Top() + 15);
    base.ZOrder(0);
    face.Move(base.Left() + 30, base.Top() + 15);
    face.ZOrder(0);
    caption.ZOrder(0);
    caption.setBackStyle(0);
    caption.setWordWrap(true);
    CentreKeyCaption(caption, face);
}

void CentreKeyCaption(VbLabel& caption, const VbShape& face)
{
    caption.Move(face.Left(), caption.Top(), face.Width(), caption.Height());
    caption.setAutoSize(true);
    // Needs the height autosizing gave: a caption 200 high on a face 300 high starts 50 below its
    // top.
    caption.setTop(face.Top() + (face.Height() - caption.Height()) / 2);
}

} // namespace qv
