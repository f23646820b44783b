/*
 * Supplies the parts of a drag-to-match page that differ when each prompt is a sound: a design
 * table, a settings record and overrides of the row hooks of DragMatchPage, which owns the rest of
 * the exercise. Each row gets a red number and a Play button, and a click on the button, the
 * number or its box ends in Command1_Click, which recolours the numbers and hands the row's sound
 * to the media player. LastPlayed ties those clicks together, and measureColumns resets it. The
 * left positions worked out in measureColumns must exist before centreColumns uses them.
 */
#include "frmSepSoundOut.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmSepSoundOut>;
using F = frmSepSoundOut;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;
constexpr long long White = 0xFFFFFF;
constexpr long long kSlotEdge = 0xB08080;   // the outline that shows where a slot is
// Colours are written blue, green, red, so the low byte is the red part.
constexpr unsigned kNumber = 0x0000FF;   // red
constexpr unsigned kPlayed = 0x00FFFF;   // yellow

// The row band ends at 7635, 45 above the bottom buttons, which stand at 7680 in the design table.
// The three widths of 4425 equal the design width of Label2Text and Label3Text, so change them
// together.
const DragPageVariant kVariant = {
    .kind = MatchKind::Sound,
    .exerciseOrderWhenAll = false,
    .attachedSound = false,
    .band = {.bottom = 7635, .baseGap = 60, .rounding = PitchRounding::Unrounded},
    .startFontBase = 30,
    .startFontCap = 24,
    .answerWidth = 4425,
    .slotRefitWidth = 4425,
    .slotRefitFit = 4425,
};

std::span<const Row> DesignTable()
{
    // Must stay static, because the function returns a span that points into this array. Array
    // controls appear with index 0 only; that element is the pattern for the further rows.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Label5},           240,   7320, 2000,  255,    {.fore = 0xA24A4A, .backStyle = Clear, .caption = "This color for numbers", .hidden = true}},
        {{&F::Label4},           240,   120,  1000,  285,    {.font = 9.75, .bold = true, .backStyle = Clear, .autoSize = true}},
        {{&F::Label1, 0},        120,   600,  600,   375,    {.font = 14.25, .bold = true, .backStyle = Clear, .align = Centre}},
        {{&F::Label1Text, 0},    375,   600,  345,   375,    {.font = 14.25, .bold = true, .fore = kNumber, .backStyle = Clear, .autoSize = true}},
        {{&F::Command1, 0},      840,   600,  1095,  375,    {.font = 9.75, .bold = true}},
        {{&F::Label2, 0},        2040,  600,  4515,  345,    {.bold = true, .fore = kSlotEdge, .back = White, .backStyle = Clear, .border = 1}},
        {{&F::Label2Text, 0},    2280,  600,  4425,  345,    {.font = 9.75, .bold = true, .fore = 0, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::Label6, 0},        6600,  600,  375,   375,    {.font = 12.75, .bold = true, .fore = White, .backStyle = Clear, .align = Right, .caption = "a."}},
        {{&F::Label3, 0},        7080,  600,  4515,  345,    {.bold = true, .back = White, .backStyle = Opaque}},
        {{&F::Label3Text, 0},    7200,  600,  4425,  345,    {.font = 9.75, .bold = true, .fore = 0, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::MediaPlayer1},     -600,  7680, 735,   495,    {.hidden = true}},
        {{&F::cmdless},          840,   7680, 375,   375,    {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          1320,  7680, 375,   375,    {.font = 14.25, .caption = "+"}},
        {{&F::NoOfItemsLabel},   1800,  7800, 480,   240,    {.font = 9.75, .bold = true, .backStyle = Clear, .autoSize = true}},
        {{&F::Command2},         5220,  7680, 1335,  375,    {.font = 9.75, .bold = true}},
        {{&F::HideStuffImage},   7920,  7680, 375,   375},
        {{&F::ShowStuffImage},   7920,  7680, 375,   375},
        {{&F::ResizePic},        8400,  7680, 375,   375},
        {{&F::HelpPic},          8880,  7680, 375,   375},
        {{&F::Command4},         9360,  7680, 1095,  375,    {.bold = true}},
        {{&F::Command3},         10560, 7680, 1095,  375,    {.bold = true}},
    };
    return kDesign;
}

} // namespace

frmSepSoundOut::frmSepSoundOut() : DragMatchPage(FormName, kVariant)
{
    setBackColor(VbColor(0xFFC0C0));
    // Has to run before the colours below are read, since the table is what gives Label5 its
    // colour.
    BuildDesign(*this, DesignTable());
    // The title and the pair count wear the colour the hidden label holds.
    Label4.setForeColor(Label5.ForeColor());
    NoOfItemsLabel.setForeColor(Label5.ForeColor());
    // Lets Command1_Click start a sound merely by setting the file name.
    MediaPlayer1.setAutoStart(true);
    bindFrame(&Command4, &Command3);
    bindCheck(&Command2);
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this](int i) { Command1_Click(i); };
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label1Text.Click = [this](int i) { Label1Text_Click(i); };
}

void frmSepSoundOut::prepareRow(int row, bool inPlay)
{
    // Element 0 already exists from the design table, so only later rows are loaded, and this must
    // happen before the row's button is touched. A row out of play still gets its button, but
    // hidden.
    if (row > 0) Command1.Load(row);
    Command1(row).setCaption(AT(191));
    Command1(row).setVisible(inPlay);
}

void frmSepSoundOut::measureColumns()
{
    // -1 means no row has been played, so the next click has no earlier number to turn red again.
    LastPlayed = -1;
    // Centres the block from the number box to the slot's right edge. With the design sizes the
    // block is 2040 + 4515 - 120 = 6435 wide; on a page 12000 wide the number box would go to
    // 2782.5, rounded to the even 2782, and the slot to 2782 + 600 + 1095 + 120 = 4597.
    CentredNumberLeft = RoundHalfEven((Width() - (Label2(0).Left() + Label2(0).Width() - Label1(0).Left())) / 2);
    CentredSlotLeft = RoundHalfEven(CentredNumberLeft + Label1(0).Width() + Command1(0).Width() + 120);
}

void frmSepSoundOut::showPrompt(int row)
{
    Label1Text(row).setCaption(QString::number(row + 1));
    Label1Text(row).setForeColor(VbColor(kNumber));
}

void frmSepSoundOut::placePrompt(int row)
{
    Command1(row).setTop(Label1(row).Top());
    Command1(row).setHeight(Label1(row).Height());
    VbLabel& number = Label1Text(row);
    // The font size and autosize come first because the centring below reads the height they
    // produce. A number 255 high in a box 375 high starts 60 below the box's top.
    number.setFontSize(CurrentLayoutScale() * StartFontSize);
    number.setAutoSize(true);
    number.setTop(Label1(row).Top() + (Label1(row).Height() - number.Height()) / 2);
}

void frmSepSoundOut::centreColumns()
{
    const double s = CurrentLayoutScale();
    for (int i = 0; i < RowCount; ++i) {
        // The box moves first, as the button and the number take their places from it. The number
        // is set by its right edge, 120 scaled units inside the box, so 9 and 10 end at the same
        // point.
        Label1(i).setLeft(ScaledLeft(CentredNumberLeft));
        Command1(i).setLeft(Label1(i).Left() + Label1(i).Width());
        Label2(i).setLeft(ScaledLeft(CentredSlotLeft));
        Label1Text(i).setLeft(Label1(i).Left() + Label1(i).Width() - Label1Text(i).Width() - 120 * s);
        Label2Text(i).setLeft(Label2(i).Left() + 30 * s);
        KeepLefts({&Label1(i), &Command1(i), &Label2(i), &Label1Text(i), &Label2Text(i)});
    }
}

void frmSepSoundOut::afterAllRight()
{
    // The row played last may still be yellow. LastPlayed keeps its value, so the next click on
    // another row just paints that number red once more.
    for (int i = 0; i < RowCount; ++i)
        Label1Text(i).setForeColor(VbColor(kNumber));
}

void frmSepSoundOut::Command1_Click(int index)
{
    if (index < 0 || index >= RowCount) return;
    Label1Text(index).setForeColor(VbColor(kPlayed));
    // The test against index matters when a row is replayed: without it the number just made
    // yellow would turn red at once. Playing row 0 and then row 2 leaves 2 yellow and 0 red.
    if (LastPlayed != -1 && LastPlayed != index)
        Label1Text(LastPlayed).setForeColor(VbColor(kNumber));
    LastPlayed = index;
    MediaPlayer1.setFileName(board().row(index).sound);
}

QV_REGISTER_FORM(frmSepSoundOut)

} // namespace qv
