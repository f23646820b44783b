/*
 * Copies each lamp's colour to its shape, skipping null shapes and those already in that colour,
 * so a repeated call changes nothing.
 */
#include "Lamps.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Controls.h"

namespace qv::games {

void PaintLamps(const Lamps& lamps, const std::array<VbShape*, Lamps::kCount>& shapes)
{
    for (int i = 0; i < Lamps::kCount; ++i) {
        const QColor c = activity::VbColor(lamps.colour(i));
        VbShape* s = shapes[static_cast<size_t>(i)];
        if (s && s->FillColor() != c) s->setFillColor(c);
    }
}

} // namespace qv::games
