/*
 * Computes where the option boxes go and how large their text can be, without touching a control.
 * Positions come from the frame's present measurements, and most fixed margins are multiplied by
 * the scale. Each box from PlaceOptionBoxes() can then be handed to FitOptionText() with the same
 * scale.
 */
#include "OptionPanel.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include <cmath>

namespace qv::mixgap {

namespace {

// Whole multiples of 15 twips, never below 0 (a box cannot be smaller than nothing).
double Whole15(double twips) { return std::max(0.0, 15 * std::floor(twips / 15)); }

} // namespace

OptionBoxes PlaceOptionBoxes(int count, const PanelFrame& f)
{
    OptionBoxes out;
    out.count = std::clamp(count, 2, 4);
    const double ls = f.scale;
    const double area = f.bottom - f.top;
    if (out.count == 4) {
        out.pitch = Whole15(area / 2);
        out.height = Whole15(area / 2 - 90 * ls);
        // The state picture is a square as high as the box, so the height is needed before the
        // width.
        const double width = (f.backWidth - 240 * ls) / 2 - 360 * ls - out.height - 90 * ls;
        const double secondLeft = f.backLeft + (f.backWidth - 240) / 2 + 600 * ls;
        for (int s = 0; s < 4; ++s)
            out.boxes[static_cast<size_t>(s)] =
                QRectF(s % 2 == 0 ? f.firstLeft : secondLeft, f.top + out.pitch * (s / 2), width, out.height);
    } else {
        // Three options over an area of 1800 at scale 1 give a pitch of 600 and a height of 510.
        out.pitch = Whole15(area / out.count);
        out.height = Whole15(area / out.count - 90 * ls);
        const double width = f.backLeft + f.backWidth - f.firstLeft - out.height - 90 * ls;
        for (int s = 0; s < out.count; ++s)
            out.boxes[static_cast<size_t>(s)] = QRectF(f.firstLeft, f.top + out.pitch * s, width, out.height);
    }
    for (int s = 0; s < out.count; ++s) {
        const QRectF& b = out.boxes[static_cast<size_t>(s)];
        out.letters[static_cast<size_t>(s)] = QPointF(b.left() - 360 * ls, b.top());
        out.pictures[static_cast<size_t>(s)] = QRectF(b.right() + 90 * ls, b.top(), out.height, out.height);
    }
    return out;
}

OptionTextFit FitOptionText(const QString& text, const QRectF& box, double scale)
{
    OptionTextFit fit;
    fit.size = FitFontSize(text, RoundHalfEven(box.width() - 180 * scale), RoundHalfEven(box.height() - 120 * scale),
                           RoundHalfEven(20 * scale), 0);
    // At scale 1.5 the limit is 12, so a fitted 11 scrolls and is shown at 18.
    fit.scrolling = fit.size < 8 * scale;
    fit.shownSize = fit.scrolling ? 12 * scale : fit.size;
    return fit;
}

} // namespace qv::mixgap
