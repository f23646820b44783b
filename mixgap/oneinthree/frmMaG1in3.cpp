/*
 * Runs the window of 1 in 3: it builds the controls from a design table, cuts the stored passage
 * into parts and hands the learner's picks to m_game. Form_Load starts the game, or refuses the
 * passage, before a choice is read from it. After that a click goes through Command2_Click to the
 * game's pick, which changes the state, and the labels are then redrawn from the game. The window
 * keeps no counts of its own: part number, score and rebuilt text are read back from m_game.
 */
#include "frmMaG1in3.h"
#include "core/forms/Design.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"

namespace qv {

QV_REGISTER_FORM(frmMaG1in3)

using namespace activity;

namespace {

using F = frmMaG1in3;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kPage = 0x9C5541;      // RGB(65, 85, 156)
constexpr long long kPanel = 0xB3774F;     // a lighter blue behind the emblem and the choices
constexpr long long kInk = 0x552E26;       // RGB(38, 46, 85)
constexpr long long kWhite = 0xFFFFFF;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Right = 1, Centre = 2;

std::span<const Row> DesignTable()
{
    // Static, because the returned span still refers to this array after the function has ended.
    // The number beside a control is its index in a control array; Command2 and Label1 both run
    // from 0 to 2, and the game numbers its choices the same way.
    static const Row kDesign[] = {
        // control              left   top   width  height  look
        {{&F::Shape1, 0},       120,   120,  1995,  1215,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Shape1, 1},       720,   2040, 10470, 2280,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Label5},          120,   180,  1995,  1095,   {.font = 42, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "1/3", .front = true}},
        {{&F::Label6},          2400,  300,  9255,  735,    {.font = 9, .fore = kWhite, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::Label4},          960,   1560, 5415,  420,    {.font = 15.75, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label3},          6480,  1560, 4455,  420,    {.font = 15.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .autoSize = true}},
        {{&F::Command2, 0},     960,   2280, 555,   420,    {.font = 12, .bold = true, .caption = "a"}},
        {{&F::Command2, 1},     960,   3000, 555,   420,    {.font = 12, .bold = true, .caption = "b"}},
        {{&F::Command2, 2},     960,   3720, 555,   420,    {.font = 12, .bold = true, .caption = "c"}},
        {{&F::Label1, 0},       1680,  2280, 9255,  420,    {.font = 15.75, .bold = true, .fore = kInk, .back = kWhite, .backStyle = Opaque}},
        {{&F::Label1, 1},       1680,  3000, 9255,  420,    {.font = 15.75, .bold = true, .fore = kInk, .back = kWhite, .backStyle = Opaque}},
        {{&F::Label1, 2},       1680,  3720, 9255,  420,    {.font = 15.75, .bold = true, .fore = kInk, .back = kWhite, .backStyle = Opaque}},
        {{&F::Text1},           1020,  4560, 9855,  1935,   {.font = 15.75, .bold = true, .fore = kInk, .back = kWhite}},
        {{&F::Label2},          960,   6600, 1215,  255,    {.hidden = true}},
        {{&F::MediaPlayer1},    960,   6915, 2235,  615},
        {{&F::Command3},        6960,  7020, 1695,  495,    {.bold = true}},
        {{&F::Command1},        8760,  7020, 1695,  495,    {.bold = true}},
        {{&F::HelpPic},         10680, 7080, 375,   375,    {.front = true}},
        {{&F::ResizePic},       11160, 7080, 375,   375,    {.front = true}},
    };
    return kDesign;
}

// The width of a text as the cut measures it: Arial 16 points, bold.
double PartWidth(const QString& text) { return textMeasurer().TextWidth(text, MeasureFont{16, true, false}); }

} // namespace

frmMaG1in3::frmMaG1in3() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kPage));
    BuildDesign(*this, DesignTable());
    Text1.setLocked(true);
    bindFrame(&Command3, &Command1);
    framePlayer = &MediaPlayer1;
    Command2.Click = [this](int i) { Command2_Click(i); };
}

void frmMaG1in3::Form_Load()
{
    FrameHead();
    const ProgramState& s = state();
    Label6.setCaption(AT(202) + u' ' + AT(203) + u' ' + AT(204));

    // At the first limit a part of several words measures less than 10000 - 2000 = 8000 twips,
    // which fits the 9255 of a Label1 row. Later limits only make parts shorter.
    mixgap::PassageParts parts =
        mixgap::CutPassage([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, PartWidth);
    // With fewer than three different texts the game could not fill three choices, so loading ends
    // here, before start, ShowPart and FrameTail.
    if (!mixgap::OneInThreeGame::playable(parts)) {
        Refuse();
        return;
    }
    m_game.start(std::move(parts));
    ShowPart();
    ShowScore(175);

    // The exercise's sound plays at once when it has one.
    PlayPassageSound(MediaPlayer1);

    FrameTail();
}

// Needs an unfinished game: once the last part is placed, currentPart is one past the end and has
// no choices to read. The buttons are enabled again because wrong picks on the part before may
// have switched them off.
void frmMaG1in3::ShowPart()
{
    const int part = m_game.currentPart();
    for (int k = 0; k < 3; ++k) {
        Label1(k).setCaption(m_game.choices(part)[static_cast<size_t>(k)]);
        Command2(k).setEnabled(true);
    }
    Label4.setCaption(AT(205) + QString::number(part) + AT(174) + QString::number(m_game.partCount()));
}

void frmMaG1in3::ShowScore(int textId)
{
    // The score is cut down to a whole number, not rounded: 2 right picks out of 3 show 66%.
    Label3.setCaption(AT(textId) + QString::number(m_game.score()) + u'%');
}

void frmMaG1in3::Command2_Click(int index)
{
    using Pick = mixgap::OneInThreeGame::Pick;
    // A right pick has already moved the game on when this returns, so ShowPart below draws the
    // next part. A wrong one leaves the part and its texts as they are.
    const Pick pick = m_game.pick(index);
    if (pick == Pick::Ignored)
        return;
    if (pick == Pick::Wrong) {
        Command2(index).setEnabled(false);
    } else {
        Text1.setText(m_game.rebuilt());
        // The whole text has just been replaced, so the caret is sent far along again, towards the
        // part just added.
        Text1.setSelStart(10000);
        if (pick == Pick::Right)
            ShowPart();
    }
    ShowScore(175);
    // The closing score text takes the place of the running one set just above. The choices are
    // emptied here because ShowPart cannot be called after the last part.
    if (pick == Pick::Finished) {
        ShowScore(176);
        for (int k = 0; k < 3; ++k) {
            Command2(k).setEnabled(false);
            Label1(k).setCaption(QString());
        }
        Label4.setCaption(AT(144));
    }
}

void frmMaG1in3::RelayoutHook()
{
    Label6.setAutoSize(true);
    Label3.setAutoSize(true);
}

} // namespace qv
