/*
 * Supplies the parts of a drag-to-match page that differ when the prompts are texts: the design
 * table, the settings record and the row hooks that DragMatchPage leaves to its pages. Prompt
 * texts come from the board and go through fitPrompt, which both placePrompt and refitPrompt use
 * with a different left edge. measureColumns stores unscaled left positions for prompts and slots,
 * and centreColumns later scales and applies them, so measuring has to come first.
 */
#include "frmSoundMatchOut.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmSoundMatchOut>;
using F = frmSoundMatchOut;
constexpr int Clear = 0, Opaque = 1, Right = 1;
constexpr long long White = 0xFFFFFF;
constexpr long long kSlotEdge = 0xB08080;   // the outline that shows where a slot is

// The designed media player covers 480 to 1095 from the top, so rows can start at 720 only when it
// is not shown; with it they start at 1200 in the design. slotRefitWidth equals the design width
// of Label2Text, and slotRefitFit is 55 narrower.
const DragPageVariant kVariant = {
    .kind = MatchKind::Text,
    .exerciseOrderWhenAll = true,
    .attachedSound = true,
    .topWithoutSound = 720,
    .band = {.bottom = 6960, .baseGap = 30, .rounding = PitchRounding::WholePixels},
    .startFontBase = 28,
    .startFontCap = 20,
    .answerWidth = 0,
    .slotRefitWidth = 3555,
    .slotRefitFit = 3500,
};

// Row 0 as designed; the other rows are made at load and the band places them all.
std::span<const Row> DesignTable()
{
    // Static because the returned span refers to this array after the function has ended.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Label4},           240,   120,  11415, 495,    {.font = 9.75, .bold = true, .backStyle = Clear}},
        {{&F::MediaPlayer1},     4470,  480,  3255,  615},
        {{&F::Label5, 0},        0,     1200, 375,   375,    {.font = 12.75, .bold = true, .backStyle = Clear, .align = Right, .caption = "1."}},
        {{&F::Label1, 0},        420,   1200, 3615,  300,    {.font = 9.75, .bold = true, .back = White, .backStyle = Opaque}},
        {{&F::Label1Text, 0},    420,   1200, 3555,  300,    {.font = 9.75, .bold = true, .backStyle = Clear, .align = Right, .wrap = true, .autoSize = true}},
        {{&F::Label2, 0},        4080,  1200, 3615,  300,    {.bold = true, .fore = kSlotEdge, .back = White, .backStyle = Clear, .border = 1}},
        {{&F::Label2Text, 0},    4080,  1200, 3555,  300,    {.font = 9.75, .bold = true, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::Label6, 0},        7680,  1200, 375,   375,    {.font = 12.75, .bold = true, .fore = White, .backStyle = Clear, .align = Right, .caption = "a."}},
        {{&F::Label3, 0},        8160,  1200, 3615,  300,    {.bold = true, .back = White, .backStyle = Opaque}},
        {{&F::Label3Text, 0},    8160,  1200, 3555,  300,    {.font = 9.75, .bold = true, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::cmdless},          480,   7320, 375,   375,    {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          960,   7320, 375,   375,    {.font = 14.25, .caption = "+"}},
        {{&F::NoOfItemsLabel},   1440,  7320, 480,   240,    {.font = 9.75, .bold = true, .backStyle = Clear, .autoSize = true}},
        {{&F::Command1},         5310,  7320, 1455,  375,    {.font = 9.75, .bold = true}},
        {{&F::HideStuffImage},   8160,  7320, 375,   375},
        {{&F::ShowStuffImage},   8160,  7320, 375,   375},
        {{&F::ResizePic},        8640,  7320, 375,   375},
        {{&F::HelpPic},          9120,  7320, 375,   375},
        {{&F::Command3},         9960,  7320, 855,   375,    {.bold = true}},
        {{&F::Command2},         10920, 7320, 855,   375,    {.bold = true}},
    };
    return kDesign;
}

} // namespace

frmSoundMatchOut::frmSoundMatchOut() : DragMatchPage(FormName, kVariant)
{
    setBackColor(VbColor(0xFFC0C0));
    BuildDesign(*this, DesignTable());
    // The button names do not carry the same roles as on the Sound Match page: Command1 is Check
    // here, while there it is the array of Play buttons.
    bindFrame(&Command3, &Command2);
    bindCheck(&Command1);
    Command1.Click = [this] { Command1_Click(); };
}

void frmSoundMatchOut::prepareRow(int row, bool inPlay)
{
    // Row 0 comes from the design table; any other row's number must be loaded before its caption
    // is set. Captions count from one, so row 0 shows "1.".
    if (row > 0) Label5.Load(row);
    Label5(row).setCaption(QString::number(row + 1) + u'.');
    Label5(row).setVisible(inPlay);
}

void frmSoundMatchOut::measureColumns()
{
    // Both columns move right by half a box plus 180, which keeps the distance between them. With
    // the design sizes the prompts go from 420 to 2407.5, rounded to the even 2408, and the slots
    // from 4080 to 6067.5, rounded to 6068: still 3660 apart.
    CentredPromptLeft = RoundHalfEven(Label1(0).Left() + Label1(0).Width() / 2 + 180);
    CentredSlotLeft = RoundHalfEven(Label2(0).Left() + Label2(0).Width() / 2 + 180);
}

// Sets the text only; its size and place come from fitPrompt.
void frmSoundMatchOut::showPrompt(int row) { Label1Text(row).setCaption(board().row(row).left); }

void frmSoundMatchOut::fitPrompt(int row, double left)
{
    const double s = CurrentLayoutScale();
    // The margins grow with the layout scale. At scale 1 a box 3615 wide gives 3495 and 3555, the
    // latter being the design width of Label1Text.
    fitOver(Label1Text(row), Label1(row), Label1(row).Width() - 120 * s, Label1(row).Width() - 60 * s, left);
}

// Takes the left edge from row 0's box, so the prompts line up with it wherever the row's own box
// stands. At design scale that is 420 + 30 = 450.
void frmSoundMatchOut::placePrompt(int row) { fitPrompt(row, Label1(0).Left() + 30 * CurrentLayoutScale()); }

// Uses the row's own box instead, so the text follows that box if it has been moved.
void frmSoundMatchOut::refitPrompt(int row) { fitPrompt(row, Label1(row).Left() + 30 * CurrentLayoutScale()); }

void frmSoundMatchOut::centreColumns()
{
    const double s = CurrentLayoutScale();
    for (int i = 0; i < RowCount; ++i) {
        // Boxes move before their texts, which are placed from them. The inset of 30 scaled units
        // is the one placePrompt and refitPrompt use, so a refit after centring keeps the prompt's
        // left edge. Slot numbers and answers are not moved here.
        Label1(i).setLeft(ScaledLeft(CentredPromptLeft));
        Label2(i).setLeft(ScaledLeft(CentredSlotLeft));
        Label1Text(i).setLeft(Label1(i).Left() + 30 * s);
        Label2Text(i).setLeft(Label2(i).Left() + 30 * s);
        KeepLefts({&Label1(i), &Label2(i), &Label1Text(i), &Label2Text(i)});
    }
}

QV_REGISTER_FORM(frmSoundMatchOut)

} // namespace qv
