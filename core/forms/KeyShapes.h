#pragma once
// An on-screen key drawn from three controls: its caption over a raised face over a
// darker base (the accents palette and the typing keyboard draw their keys so).
#include "Controls.h"

namespace qv {

// Stands a key on its shapes: the base 15 twips in from the caption's cell, the face
// 30 across and 15 down from the base, each brought to the front in turn; the caption,
// transparent and word-wrapped, comes to the front over the face.
void StandKeyOnShapes(VbLabel& caption, VbShape& base, VbShape& face);
// The caption as wide as its face, at its left, its height following its text, centred
// down the face (after the key is stood up, and again after every rescale).
void CentreKeyCaption(VbLabel& caption, const VbShape& face);

} // namespace qv
