#include "frmMagWS.h"
#include "core/forms/Design.h"
#include "core/forms/FormHost.h"

namespace qv {

QV_REGISTER_FORM(frmMagWS)

namespace {

using F = frmMagWS;
using Row = ControlRow<F>;

constexpr long long kPage = 0xFAF4F0;     // a light blue
constexpr long long kFrame = 0xB0602A;    // the Doz & Oro blue
constexpr long long kPanel = 0xA0D6FF;    // light orange behind the chosen sample
constexpr long long kText = 0x202020;

// Thirteen rows of 600 twips on the left; the samples in rows of five on the right (each
// panel 60 twips larger than its sample on every side, as when it is held).
#define SAMPLE_ROWS(first, count, top)                                                                                      \
    {{&F::Label4, first},  5956, top - 60, 1120, 1520, {.back = kPanel, .backStyle = 1, .hidden = true}, {count, 1152}},   \
    {{&F::Image1, first},  6016, top,      1000, 1400, {.stretch = true}, {count, 1152}}, \
    {{&F::Shape1, first},  6016, top,      1000, 1400, {.borderColor = kFrame, .borderWidth = 2, .shape = 0, .fillStyle = 1}, {count, 1152}}

// The divider above row i (a line's row gives X1, Y1, X2, Y2).
#define DIVIDER(i) {{&F::Line1, i}, 120, 600 * (i) + 120, 5760, 600 * (i) + 120, {.borderColor = kFrame, .borderWidth = 1}}

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                 left   top    width  height  look (lines: X1, Y1, X2, Y2)
        SAMPLE_ROWS(0, 5, 240),
        SAMPLE_ROWS(5, 5, 1860),
        SAMPLE_ROWS(10, 3, 3480),
        DIVIDER(0), DIVIDER(1), DIVIDER(2), DIVIDER(3), DIVIDER(4), DIVIDER(5), DIVIDER(6),
        DIVIDER(7), DIVIDER(8), DIVIDER(9), DIVIDER(10), DIVIDER(11), DIVIDER(12), DIVIDER(13),
        {{&F::Line3},              120,   120,   120,   7920,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Line2},              5760,  120,   5760,  7920,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Option1, 0},         240,   0,     2040,  375,    {.font = 11, .fore = kText}, {13, 0, 0}},
        {{&F::Option1Label, 0},    480,   0,     1800,  315,    {.font = 11, .fore = kText, .backStyle = 0}},
        {{&F::Label1, 0},          2340,  0,     3290,  600,    {.font = 9, .fore = kText, .backStyle = 0, .wrap = true}, {13, 0, 0}},
        // Below the place where a held sample is shown enlarged (down to 6960).
        {{&F::Command1},           5940,  7140,  2760,  735,    {.font = 12, .bold = true, .tab = 0}},
        {{&F::Command4},           8880,  7140,  2760,  735,    {.font = 9.75, .tab = 2}},
        {{&F::headerlabel},        120,   8220,  2400,  255,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .autoSize = true}},
        {{&F::headertext},         2640,  8160,  8520,  375,    {.font = 10, .tab = 1}},
        {{&F::ResizePic},          11280, 8160,  375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

} // namespace

frmMagWS::frmMagWS() : WorksheetForm(sheets::PassageWorksheetRecord())
{
    setScaleSize(11760, 8655);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
}

} // namespace qv
