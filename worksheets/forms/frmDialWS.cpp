#include "frmDialWS.h"
#include "core/forms/Design.h"

namespace qv {

namespace {

using F = frmDialWS;
using Row = ControlRow<F>;

constexpr long long kPage = 0xF4FAF0;     // a light green
constexpr long long kFrame = 0x3C9A2E;    // the Dialogue green
constexpr long long kPanel = 0xA0D6FF;    // light orange behind the chosen sample
constexpr long long kText = 0x202020;

// Ten rows of 720 twips on the left; the samples in rows of four on the right.
#define SAMPLE_ROWS(first, count, top)                                                                                      \
    {{&F::Label4, first},  6870, top - 60, 1140, 1548, {.back = kPanel, .backStyle = 1, .hidden = true}, {count, 1200}},   \
    {{&F::Image1, first},  6930, top,      1020, 1428, {.stretch = true}, {count, 1200}}, \
    {{&F::Shape1, first},  6930, top,      1020, 1428, {.borderColor = kFrame, .borderWidth = 2, .shape = 0, .fillStyle = 1}, {count, 1200}}

// The divider above row i (a line's row gives X1, Y1, X2, Y2).
#define DIVIDER(i) {{&F::Line1, i}, 120, 720 * (i) + 120, 6600, 720 * (i) + 120, {.borderColor = kFrame, .borderWidth = 1}}

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                 left   top    width  height  look (lines: X1, Y1, X2, Y2)
        SAMPLE_ROWS(0, 4, 240),
        SAMPLE_ROWS(4, 4, 1920),
        SAMPLE_ROWS(8, 2, 3600),
        DIVIDER(0), DIVIDER(1), DIVIDER(2), DIVIDER(3), DIVIDER(4), DIVIDER(5),
        DIVIDER(6), DIVIDER(7), DIVIDER(8), DIVIDER(9), DIVIDER(10),
        {{&F::Line3},              120,   120,   120,   7320,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Line2},              6600,  120,   6600,  7320,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Option1, 0},         240,   0,     2040,  375,    {.font = 11, .fore = kText}, {10, 0, 0}},
        {{&F::Option1Label, 0},    480,   0,     1800,  315,    {.font = 11, .fore = kText, .backStyle = 0}},
        {{&F::Label1, 0},          2460,  0,     4080,  720,    {.font = 9, .fore = kText, .backStyle = 0, .wrap = true}, {10, 0, 0}},
        {{&F::Command1},           6840,  5400,  2280,  735,    {.font = 12, .bold = true, .tab = 0}},
        {{&F::Command4},           9360,  5400,  2280,  735,    {.font = 9.75, .tab = 2}},
        {{&F::headerlabel},        120,   7620,  2400,  255,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .autoSize = true}},
        {{&F::headertext},         2640,  7560,  8520,  375,    {.font = 10, .tab = 1}},
        {{&F::ResizePic},          11280, 7560,  375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

} // namespace

frmDialWS::frmDialWS() : WorksheetForm(sheets::DialogueWorksheetRecord())
{
    setScaleSize(11760, 8055);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
}

QV_REGISTER_FORM(frmDialWS)

} // namespace qv
