/*
 * Sets up a window that shows each turn of a dialogue as a row of shuffled words. The constructor
 * builds the controls from two design tables and hands the word arrays, the row labels and the
 * buttons to JumbleWindow. Form_Load passes the turns' texts through CutRows and then DealRows,
 * between FrameHead and FrameTail. Command3_Click gets the number of complete rows from CheckRows
 * and shows the message for it.
 */
#include "frmDialogueSepMix.h"
#include "core/forms/Design.h"
#include "core/services/boxes/MsgBox.h"
#include "core/state/ProgramState.h"
#include "dialogue/lines/DialogueLines.h"
#include "dialogue/lines/DialogueSound.h"

namespace qv {

QV_REGISTER_FORM(frmDialogueSepMix)

using namespace activity;
using namespace dialogue;

namespace {

using F = frmDialogueSepMix;
using Row = ControlRow<F>;

constexpr long long kPage = 0xF9B7BA;
constexpr long long kPanel = 0xFCE3E4;
constexpr long long kRed = 0x0000FF;
constexpr int Clear = 0, Opaque = 1, Right = 1;

// The row labels: bold, red, right-aligned, transparent.
constexpr Look kRowLabelLook{.font = 14, .bold = true, .fore = kRed, .backStyle = Clear, .align = Right, .caption = "1 A:"};

// The window, back to front; the row labels 1 to 13 follow in RowLabelDesign.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                   left   top   width  height  look
        {{&F::Shape1},               240,   600,  11430, 6780,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 0},            240,   600,  11430, 45,     {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape2, 1},            240,   7335, 11430, 45,     {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 0},            240,   150,  11430, 420,    {.back = kPage, .backStyle = Opaque, .border = 0}},
        {{&F::Shape3, 1},            285,   180,  11340, 360,    {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label16},              480,   240,  10800, 255,    {.font = 9, .fore = 0, .backStyle = Clear, .front = true}},
        {{&F::Label15, 0},           360,   720,  615,   375,    kRowLabelLook},
        {{&F::Label15HeightChecker}, 0,     960,  435,   360,    {.font = 14, .bold = true, .caption = "HC", .hidden = true}},
        {{&F::MediaPlayer1},         360,   7440, 3255,  615},
        {{&F::ResizePic},            7560,  7680, 375,   375,    {.front = true}},
        {{&F::HelpPic},              8040,  7680, 375,   375,    {.front = true}},
        {{&F::Command3},             8520,  7560, 975,   495,    {.bold = true}},
        {{&F::Command4},             9600,  7560, 975,   495,    {.bold = true}},
        {{&F::Command2},             10680, 7560, 975,   495,    {.bold = true}},
    };
    return kDesign;
}

std::vector<Row> RowLabelDesign()
{
    std::vector<Row> rows;
    // Row 0 is already in DesignTable, so the loop starts at 1. Label 13 stands at 720 + 480 * 13
    // = 6960 and ends at 7335, where the panel's lower edge begins.
    for (int i = 1; i < kWordJumbleForm.rows; ++i)
        rows.push_back({{&F::Label15, i}, 360, 720.0 + 480 * i, 615, 375, kRowLabelLook});
    return rows;
}

} // namespace

frmDialogueSepMix::frmDialogueSepMix() : JumbleWindow(FormName, kWordJumbleForm)
{
    setScaleSize(11910, 8235);
    setBackColor(DesignColour(kPage));
    BuildDesign(*this, DesignTable());
    // The span views a temporary vector that lives only until this statement ends, so its rows can
    // be read during the call alone.
    BuildDesign(*this, std::span<const Row>(RowLabelDesign()));
    bindRows({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11,
              &Label12, &Label13, &Label14},
             &Label15, &Label15HeightChecker);
    bindFrame(&Command4, &Command2);
    bindCheck(&Command3);
    framePlayer = &MediaPlayer1;
    Command3.Click = [this] { Command3_Click(); };
}

void frmDialogueSepMix::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    QStringList lines;
    // Only the text is passed on. The speaker is worked out again from the row's index by
    // SpeakerCaption, so the lines must stay in turn order.
    for (const Turn& t : DialogueTurns(s))
        lines << t.text;
    // A false result ends the load early: the notice comes first, then Refuse, and neither
    // DealRows nor FrameTail runs.
    if (!CutRows(lines)) {
        Notice(this, UI(552), UI(603));
        Refuse();
        return;
    }
    DealRows(SpeakerCaption);
    Label16.setCaption(s.WordJumbleInstructions);
    // Leaves the same margin on both sides: at design size the label starts 480 - 285 = 195 inside
    // the fill, and twice 195 is 390.
    Label16.setWidth(Shape3(1).Width() - 390);
    LoadDialogueSound(MediaPlayer1);
    FrameTail();
}

void frmDialogueSepMix::Command3_Click()
{
    const int complete = CheckRows();
    const CheckMessage m = WordJumbleMessage(complete, game().rowCount(), [](int id) { return AT(id); });
    Notice(this, m.prompt, m.title);
}

} // namespace qv
