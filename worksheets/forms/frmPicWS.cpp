/*
 * Lays out the Picture Match worksheet form and leaves the rest to WorksheetForm. The constructor
 * passes the base class the picture sheet's record, sets the design area and has BuildDesign place
 * the controls listed in DesignTable. That table joins the sample rows written by SAMPLE_ROWS with
 * single rows for the buttons, labels and header field. The panel, picture and outline of a type
 * share one index, so samples, option buttons and descriptions must all count the same six types.
 */
#include "frmPicWS.h"
#include "core/forms/Design.h"

namespace qv {

namespace {

using F = frmPicWS;
using Row = ControlRow<F>;

// These values hold blue in the high byte and red in the low one: 0x2F5AF0 is red F0, green 5A,
// blue 2F.
constexpr long long kPage = 0xF1F4FE;     // the Picture Match tint
constexpr long long kFrame = 0x2F5AF0;    // the Picture Match red
constexpr long long kPanel = 0xA0D6FF;    // light orange behind the chosen sample
constexpr long long kText = 0x202020;

// The six types as rows between two divider lines on the left (the buttons are spaced
// evenly at load), their samples in two rows of three on the right.
#define SAMPLE_ROWS(first, top)                                                                                          \
    {{&F::Label4, first},  5870, top - 90, 1740, 2364, {.back = kPanel, .backStyle = 1, .hidden = true}, {3, 1960}},     \
    {{&F::Image1, first},  5960, top,      1560, 2184, {.stretch = true}, {3, 1960}}, \
    {{&F::Shape1, first},  5960, top,      1560, 2184, {.borderColor = kFrame, .borderWidth = 2, .shape = 0, .fillStyle = 1}, {3, 1960}}

std::span<const Row> DesignTable()
{
    // Static, because the returned span only points at the rows. {3, 1960} makes three controls
    // 1960 apart: the pictures start at 5960, 7920 and 9880, and the last ends at 11440. {6, 0, 0}
    // makes six in one place, which are spread out at load.
    static const Row kDesign[] = {
        // control                 left   top    width  height  look (lines: X1, Y1, X2, Y2)
        SAMPLE_ROWS(0, 240),
        SAMPLE_ROWS(3, 2760),
        {{&F::Line1, 0},           120,   120,   5520,  120,    {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Line1, 1},           120,   7080,  5520,  7080,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Line3},              120,   120,   120,   7080,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Line2},              5520,  120,   5520,  7080,   {.borderColor = kFrame, .borderWidth = 2}},
        {{&F::Option1, 0},         240,   0,     1920,  375,    {.font = 11, .fore = kText}, {6, 0, 0}},
        {{&F::Option1Label, 0},    480,   0,     1680,  315,    {.font = 11, .fore = kText, .backStyle = 0}},
        {{&F::Label1, 0},          2280,  0,     3120,  900,    {.font = 9, .fore = kText, .backStyle = 0, .wrap = true}, {6, 0, 0}},
        {{&F::Label2},             5760,  5220,  3000,  495,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .align = 2, .wrap = true}},
        {{&F::cmdbigchange, 0},    5880,  5820,  480,   375,    {.font = 9.75, .bold = true, .caption = "<<", .tab = 2}},
        {{&F::Command2},           6390,  5820,  375,   375,    {.font = 9.75, .bold = true, .caption = "<", .tab = 3}},
        {{&F::Label3},             6795,  5820,  720,   375,    {.font = 12, .bold = true, .back = 0xFFFFFF, .backStyle = 1, .border = 1, .align = 2}},
        {{&F::Command3},           7545,  5820,  375,   375,    {.font = 9.75, .bold = true, .caption = ">", .tab = 4}},
        {{&F::cmdbigchange, 1},    7950,  5820,  480,   375,    {.font = 9.75, .bold = true, .caption = ">>", .tab = 5}},
        {{&F::Command1},           8880,  5220,  2760,  735,    {.font = 12, .bold = true, .tab = 0}},
        {{&F::Command4},           8880,  6180,  2760,  495,    {.font = 9.75, .tab = 6}},
        {{&F::headerlabel},        120,   7380,  2400,  255,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .autoSize = true}},
        {{&F::headertext},         2640,  7320,  8520,  375,    {.font = 10, .tab = 1}},
        {{&F::ResizePic},          11280, 7320,  375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

} // namespace

frmPicWS::frmPicWS() : WorksheetForm(sheets::PictureWorksheetRecord())
{
    // Leaves a margin beyond the outermost controls: ResizePic ends at 11280 + 375 = 11655 across
    // and 7320 + 375 = 7695 down.
    setScaleSize(11760, 7815);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
}

QV_REGISTER_FORM(frmPicWS)

} // namespace qv
