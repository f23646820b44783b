/*
 * Works out how far a window's design layout is stretched and where a control lands under that
 * scale. Both public scale functions share Decide, which picks the deciding side and calls back
 * for the formula, so they differ only in how a length becomes a scale. PlaceFromTag then applies
 * such a scale and offset to the design geometry read from a tag. No state is kept between calls.
 */
#include "LayoutMath.h"
#include "LayoutTags.h"
#include "core/runtime/Conversions.h"
#include <cmath>
#include <limits>

namespace qv {

namespace {

// The range is tested before the cast because casting an out-of-range double to int is undefined.
// The negated comparisons also catch NaN, which ends up as the largest int.
int ClampedTwips(double v)
{
    const double r = RoundHalfEven(v);
    if (!(r < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (!(r > static_cast<double>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool IsUsableScale(double s) { return std::isfinite(s) && s > 0; }

// The choice between width and height shared by both variants. `widthScale` and
// `heightScale` turn the deciding inner length into a scale.
template <typename WidthScale, typename HeightScale>
LayoutResult Decide(const LayoutInput& in, WidthScale widthScale, HeightScale heightScale)
{
    LayoutResult r;
    // Set before the early returns, so a normal window keeps its two passes even when it falls
    // back to scale 1.
    r.passes = in.state == LayoutInput::Normal ? 2 : 1;
    if (in.designScaleWidth <= 0 || in.designScaleHeight <= 0)
        return r;
    const double designRatio = static_cast<double>(in.designScaleHeight) / in.designScaleWidth;

    double width = 0, outer = 0, h = 0;
    if (in.state == LayoutInput::Normal) {
        width = in.scaleWidth;
        outer = in.outerWidth;
        h = RoundHalfEven(in.fullScreen ? in.scaleHeight - kFullScreenBottomMargin : in.scaleHeight);
    } else if (in.fullScreen) {
        width = in.screenWidth;
        outer = in.screenWidth;
        h = RoundHalfEven(in.screenHeight - kFullScreenBottomMargin);
    } else {
        return r; // minimised or maximised outside full screen: scale 1
    }
    // In full screen, a screen no taller than the bottom margin ends here.
    if (!(width > 0) || !(h > 0))
        return r;

    double s;
    bool heightDecides = false;
    // A 12000 x 9000 design has ratio 0.75. A 15000 x 12000 window has 0.8, so width decides and
    // the scale is 1.25. Equal ratios go to the height.
    if (designRatio < h / width) {
        s = widthScale(width);
    } else {
        s = heightScale(h);
        heightDecides = true;
    }
    // The pixel variant can snap a tiny scale to 0, or divide by a design side of less than one
    // pixel.
    if (!IsUsableScale(s))
        return r;
    r.scale = s;
    // Outer width is compared with outer design width: 18000 against 12000 at scale 1 gives an
    // offset of 3000.
    if (heightDecides && outer > s * in.designWidth)
        r.offsetX = ClampedTwips((outer - s * in.designWidth) / 2);
    return r;
}

double WholePixelsTwips(double twips) { return IntPart(twips / 15) * 15; }

} // namespace

LayoutResult ComputeLayoutScale(const LayoutInput& in)
{
    return Decide(
        in, [&](double width) { return width / in.designScaleWidth; },
        [&](double h) { return h / in.designScaleHeight; });
}

LayoutResult ComputeLayoutScalePixels(const LayoutInput& in)
{
    // A raw scale of 1.25 is 18.75 fifteenths, which becomes 18/15 = 1.2.
    const auto snap = [](double s0) { return IntPart(s0 * 15) / 15; };
    return Decide(
        in, [&](double width) { return snap(WholePixelsTwips(width) / WholePixelsTwips(in.designScaleWidth)); },
        [&](double h) { return snap(WholePixelsTwips(h) / WholePixelsTwips(in.designScaleHeight)); });
}

PlacedBox PlaceFromTag(TagKind kind, const QString& tag, double scale, int offsetX)
{
    PlacedBox p;
    const double s = scale;
    const double o = offsetX;
    if (kind == TagKind::None)
        return p;
    if (kind == TagKind::Line) {
        const struct TagLine l = ReadLineTag(tag);
        p.x1 = o + l.x1 * s;
        p.x2 = o + l.x2 * s;
        p.y1 = l.y1 * s;
        p.y2 = l.y2 * s;
        return p;
    }
    const TagBox b = ReadBoxTag(tag);
    p.left = o + b.left * s;
    p.top = b.top * s;
    switch (kind) {
    case TagKind::Label:
    case TagKind::TextLike:
        p.width = b.width * s;
        p.height = b.height * s;
        // A tag without a font also reads as 0, so the control's font stays unset.
        if (b.font != 0)
            p.font = b.font * s;
        break;
    // Width stays unset, so these controls keep the width they have.
    case TagKind::OptionOrCheck:
        p.height = b.height * s;
        if (b.font != 0)
            p.font = b.font * s;
        break;
    case TagKind::Picture:
        p.width = b.width * s;
        p.height = b.height * s;
        break;
    case TagKind::MediaPlayer:
        // Keeps its design height, centred in its scaled box.
        p.top = b.top * s + (b.height * s - b.height) / 2;
        p.width = b.width * s;
        break;
    case TagKind::VScrollBar:
        p.height = b.height * s;
        break;
    case TagKind::Line:
    case TagKind::None:
        break;
    }
    return p;
}

// The formula would give 143 for a height of 9000, so that case must be tested first. A height of
// 10800 gives 1043.
int SavedTopForScreen(double screenHeightTwips)
{
    if (screenHeightTwips == 9000)
        return -120;
    return ClampedTwips((screenHeightTwips - 8714) / 2);
}

int SavedLeftForScreen(double screenWidthTwips)
{
    if (screenWidthTwips == 12000)
        return 0;
    return ClampedTwips((screenWidthTwips - 12000) / 2);
}

} // namespace qv
