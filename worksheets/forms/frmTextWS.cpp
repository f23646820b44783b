/*
 * Lays out the Text Match worksheet form as tiles, each with its sample picture, option button and
 * description, and leaves the rest to WorksheetForm. The constructor gives the base class the text
 * sheet's record, sets the design area and lets BuildDesign create the controls from DesignTable.
 * TILE_ROWS writes the five controls of a tile under one shared index, so a type's number finds
 * all its parts.
 */
#include "frmTextWS.h"
#include "core/forms/Design.h"

namespace qv {

namespace {

using F = frmTextWS;
using Row = ControlRow<F>;

// Blue stands in the high byte and red in the low one: 0x0682FD is red FD, green 82, blue 06.
constexpr long long kPage = 0xECF6FF;     // the Text Match tint
constexpr long long kFrame = 0x0682FD;    // the Text Match orange
constexpr long long kPanel = 0xA0D6FF;    // light orange behind the chosen tile
constexpr long long kText = 0x202020;

// Tiles of 2760 x 3600 in four columns: types 0 to 3 above, 4 to 6 below, Blank Grid (7)
// in the place of Jumbled Words (3); the count, Print and Return in the fourth place below.
#define TILE_ROWS(first, count, left, top)                                                                                   \
    {{&F::Label4, first},  left,       top,        2760, 3600, {.back = kPanel, .backStyle = 1, .hidden = true}, {count, 2880}}, \
    {{&F::Shape1, first},  left,       top,        2760, 3600, {.borderColor = kFrame, .borderWidth = 2, .shape = 0, .fillStyle = 1}, {count, 2880}}, \
    {{&F::Image1, first},  left + 570, top + 120,  1620, 2268, {.stretch = true}, {count, 2880}},                            \
    {{&F::Option1, first}, left + 120, top + 2460, 2520, 375,  {.font = 11, .fore = kText}, {count, 2880}},  \
    {{&F::Label1, first},  left + 120, top + 2880, 2520, 660,  {.font = 8, .fore = kText, .backStyle = 0, .align = 2, .wrap = true}, {count, 2880}}

std::span<const Row> DesignTable()
{
    // The span returned points into this array, so it has to be static. Columns are 2880 apart, a
    // tile of 2760 and a gap of 120, which puts tile 3 at 120 + 3 * 2880 = 8760. Tile 7 is given
    // that same left and top, so the two cover each other exactly and only one of them can be seen
    // at a time.
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        TILE_ROWS(0, 4, 120, 120),
        TILE_ROWS(4, 3, 120, 3840),
        TILE_ROWS(7, 1, 8760, 120),
        {{&F::Option1Label, 0},    480,   2520,  2280,  315,    {.font = 11, .fore = kText, .backStyle = 0}},
        {{&F::Label2},             8880,  3960,  2520,  495,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .align = 2, .wrap = true}},
        {{&F::cmdbigchange, 0},    8880,  4560,  480,   375,    {.font = 9.75, .bold = true, .caption = "<<", .tab = 2}},
        {{&F::Command2},           9390,  4560,  375,   375,    {.font = 9.75, .bold = true, .caption = "<", .tab = 3}},
        {{&F::Label3},             9795,  4560,  720,   375,    {.font = 12, .bold = true, .back = 0xFFFFFF, .backStyle = 1, .border = 1, .align = 2}},
        {{&F::Command3},           10545, 4560,  375,   375,    {.font = 9.75, .bold = true, .caption = ">", .tab = 4}},
        {{&F::cmdbigchange, 1},    10950, 4560,  480,   375,    {.font = 9.75, .bold = true, .caption = ">>", .tab = 5}},
        {{&F::Command1},           8880,  5400,  2520,  735,    {.font = 12, .bold = true, .tab = 0}},
        {{&F::Command4},           8880,  6360,  2520,  495,    {.font = 9.75, .tab = 6}},
        {{&F::headerlabel},        120,   7620,  2400,  255,    {.font = 9, .bold = true, .fore = kText, .backStyle = 0, .autoSize = true}},
        {{&F::headertext},         2640,  7560,  8520,  375,    {.font = 10, .tab = 1}},
        {{&F::ResizePic},          11280, 7560,  375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

} // namespace

frmTextWS::frmTextWS() : WorksheetForm(sheets::TextWorksheetRecord())
{
    // A control moved further out needs a larger area: ResizePic already reaches 11655 across and
    // 7935 down.
    setScaleSize(11760, 8055);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
}

QV_REGISTER_FORM(frmTextWS)

} // namespace qv
