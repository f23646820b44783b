/*
 * Plays a shooting game in which one prompt at a time, a text or a picture, falls towards the life
 * lines while its answer waits in a numbered box. Loading deals the pairs first and then builds
 * the board, since the board is sized by the deal. A press goes through one check, fires the shot
 * and is then judged by index. The overrides show, clear and relaunch on request, and m_picture,
 * set at load, picks the text or the picture path in them. Positions held by m_game are in design
 * units, those of the controls in scaled ones.
 */
#include "frmTextInvaders.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace invaders;

namespace {

using namespace invaders::looks;
// Two of these are 0 for different properties: Clear is a backStyle and Solid a fillStyle, so they
// can't stand in for each other if one changes.
constexpr int Clear = 0, Centre = 2, Solid = 0;

using Row = ControlRow<frmTextInvaders>;
using F = frmTextInvaders;

std::span<const Row> DesignTable()
{
    // Static, because the returned span only points at the rows and must stay valid after the
    // return.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Label9},           10605, 240,   885,   270,   Caption(11.25)},
        {{&F::Label3},           10440, 600,   1215,  495,   Score()},
        {{&F::Label5},           10320, 1320,  1425,  210,   Caption(8.25)},
        {{&F::Label6},           10680, 1800,  855,   255,   Value(9.75)},
        {{&F::Label8},           10680, 2520,  735,   210,   Caption(8.25)},
        {{&F::Command1},         10680, 2760,  255,   255,   {.font = 8.25, .bold = true}},
        {{&F::Label7},           10920, 2760,  375,   255,   Value(9.75)},
        {{&F::Command3},         11280, 2760,  255,   255,   {.font = 8.25, .bold = true}},
        {{&F::Command2},         10320, 4560,  1455,  615,   {.font = 12, .bold = true}},
        {{&F::ResizePic},        11400, 6120,  375,   375},
        {{&F::HelpPic},          11400, 6600,  375,   375},
        {{&F::cmdless},          10320, 6600,  375,   375,   {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          10800, 6600,  375,   375,   {.font = 14.25, .caption = "+"}},
        {{&F::Command5},         10320, 7080,  1455,  375},
        {{&F::Command6},         10320, 7560,  1455,  375},
        {{&F::Line1, 2},         120,   4200,  11760, 4200,  Life(0x80FF80)},
        {{&F::Line1, 1},         120,   4320,  11760, 4320,  Life(0x0080FF)},
        {{&F::Line1, 0},         120,   4440,  11760, 4440,  Life(0x0000FF)},
        {{&F::l2back},           3000,  -480,  4995,  735,   {.backStyle = Clear, .caption = ""}},
        {{&F::Label2},           3000,  -480,  4995,  735,   {.font = 18, .fore = 0xFFC0C0, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "", .hidden = true}},
        {{&F::Image1},           4800,  -1400, 1500,  1395,  {.stretch = true}},
        {{&F::LabelShape1, 0},   120,   4560,  4980,  375,   {.borderColor = 0x808080, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x404040}},
        {{&F::Label1, 0},        660,   4560,  4380,  375,   {.font = 15, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .disabled = true}, {16, 0, 0}},
        {{&F::Label4, 0},        120,   4560,  255,   375,   {.font = 15, .bold = true, .fore = kYellow, .backStyle = Clear, .autoSize = true}, {16, 0, 0}},
        {{&F::CoverLabel1, 0},   120,   4560,  4980,  375,   {.backStyle = Clear, .caption = ""}},
        {{&F::shootline},        0,     0,     0,     0,     ShotLine()},
    };
    return kDesign;
}

int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

} // namespace

frmTextInvaders::frmTextInvaders()
    : InvadersForm(FormName, kTextFall, {4440, 4320, 4200})
{
    setScaleSize(11880, 8070);
    setBackColor(VbColor(0x000000));
    BuildDesign(*this, DesignTable());
    bindShot(m_shotLine);
    // Both handlers end in Label1_MouseDown. The covers lie in front of the answers, so a press
    // normally arrives through them.
    Label1.MouseDown = [this](int i, int button, int, double, double) { Label1_MouseDown(i, button); };
    CoverLabel1.MouseDown = [this](int i, int button, int, double, double) { CoverLabel1_MouseDown(i, button); };
}

// The order matters: the medium decides the fall rule, replacing the text rule given to the
// constructor, and the deal must come before BuildBoard, which reads the number of pairs.
void frmTextInvaders::Form_Load()
{
    FrameHead();
    const quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    m_picture = pairs.promptMedium() == quiz::Medium::Picture;
    m_rule = m_picture ? kPictureFall : kTextFall;
    m_game.deal(pairs, state().GameItemCount);
    Label9.setCaption(AT(118) + QStringLiteral(":"));
    Label5.setCaption(AT(120) + QStringLiteral(":"));
    // Hangs the value under its caption instead of at its design top. With the caption at 1320 and
    // 210 high, it lands at 1590. RelayoutHook repeats this with the gap scaled.
    Label6.setTop(Label5.Top() + Label5.Height() + 60);
    LoadCommon();
    KeepCaptionsInColumn({&Label9, &Label5, &Label8});
    Label2.setVisible(false);
    Image1.setVisible(m_picture);
    BuildBoard();
    FrameTail();
}

void frmTextInvaders::BuildBoard()
{
    const int n = m_game.size();
    // Goes over all the label places, not just the dealt ones, so that labels beyond the deal are
    // hidden.
    for (int i = 0; i < kMostPairs; ++i) {
        Label1(i).setEnabled(false);
        Label1(i).setVisible(i < n);
        Label4(i).setVisible(i < n);
    }
    // With the buttons at their design places this passes 10320 - 240 = 10080 across, 7560 + 375 -
    // 4560 = 3375 down and a top of 4560.
    m_board = LayoutTextBoard(n, Whole(Command2.Left() - 240), Whole(Command6.Top() + Command6.Height() - Command2.Top()),
                              Whole(Command2.Top()));
    for (int i = 0; i < n; ++i) {
        // Box and cover 0 come from the design table and the others are loaded here. The exists
        // test lets the board be built again without loading an index twice.
        VbShape& box = LabelShape1.exists(i) ? LabelShape1(i) : LabelShape1.Load(i);
        VbLabel& cover = CoverLabel1.exists(i) ? CoverLabel1(i) : CoverLabel1.Load(i);
        const Box& place = m_board.boxes[static_cast<size_t>(i)];
        box.Move(place.left, place.top, place.width, place.height);
        cover.Move(place.left, place.top, place.width, place.height);
        box.setVisible(true);
        cover.setVisible(true);
        cover.setCaption(QString());
        Label1(i).setCaption(m_game.boardAnswer(i));
        Label4(i).setCaption(QString::number(i + 1));
        // Each call brings its control to the front, so the cover has to come last to lie over the
        // text and the number and take the press. The shot line is raised after the loop to be
        // drawn above every box.
        Label1(i).ZOrder(0);
        Label4(i).ZOrder(0);
        cover.ZOrder(0);
        PlaceAnswer(i);
    }
    // The loop never reaches box 0 when nothing was dealt, and as a design control it would stay
    // on view.
    if (n == 0) {
        LabelShape1(0).setVisible(false);
        CoverLabel1(0).setVisible(false);
    }
    shootline.ZOrder(0);
}

// The answer fitted into its box, 540 twips in from its left and centred down it; its
// number at the box's left, inside its frame (a 4 drawn from the label's left edge lies
// on the frame's line), centred down it too.
void frmTextInvaders::PlaceAnswer(int position)
{
    const double ls = CurrentLayoutScale();
    const VbShape& box = LabelShape1(position);
    VbLabel& text = Label1(position);
    // The board keeps its measures in design units, while the box read below already has its
    // scaled place.
    const double width = m_board.answerTextWidth * ls;
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(width);
    // The size handed to the fit falls as the pairs grow: 4 pairs give 27 and 16 pairs give 15,
    // before scaling.
    text.setFontSize(FitFontSize(text.Caption(), width, box.Height(), (31 - m_game.size()) * ls, 1));
    text.setWidth(width);
    text.Move(box.Left() + 540 * ls, box.Top() + (box.Height() - text.Height()) / 2);
    VbLabel& number = Label4(position);
    number.Move(box.Left() + 15 * box.BorderWidth(), box.Top() + (box.Height() - number.Height()) / 2);
    TagCurrentPlace(text);
    TagCurrentPlace(number);
}

// The falling text fitted on its frame: the frame's width, centred down it.
void frmTextInvaders::FitFallingText()
{
    const double ls = CurrentLayoutScale();
    // The text is fitted 240 narrower than the frame, 4755 of 4995 at scale 1, but the label then
    // gets the full width, which leaves slack at the sides.
    Label2.setFontSize(FitFontSize(Label2.Caption(), l2back.Width() - 240 * ls, l2back.Height(), 20 * ls, 1));
    Label2.setWidth(l2back.Width());
    Label2.setAutoSize(true);
    Label2.setWidth(l2back.Width());
    TagFontSize(Label2, Label2.FontSize());
}

// The target's prompt at its launch: a text on its frame, a picture where it stands.
void frmTextInvaders::ShowPrompt()
{
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const QString& prompt = m_game.prompt(m_game.target());
    if (m_picture) {
        ShowPictureOrPlaceholder(Image1, prompt);
        // Turns the control's place back into design units for the game. With a scale of 1.5 and
        // an offset of 300, a left of 7500 becomes (7500 - 300) / 1.5 = 4800. The offset applies
        // across only.
        m_game.place((Image1.Left() - offset) / ls, Image1.Top() / ls);
        PlaceFaller();
        Image1.setVisible(true);
        return;
    }
    Label2.setCaption(prompt);
    // The fit must come before the centring below, which reads the height that the fitted font
    // gives the label.
    FitFallingText();
    const double top = l2back.Top() + (l2back.Height() - Label2.Height()) / 2;
    m_game.place((l2back.Left() - offset) / ls, top / ls);
    PlaceFaller();
    Label2.setVisible(true);
}

// The answers have been disabled since BuildBoard and are enabled here for the dealt positions
// only.
void frmTextInvaders::StartPlay()
{
    Timer1.setEnabled(true);
    ShowPrompt();
    for (int i = 0; i < m_game.size(); ++i) Label1(i).setEnabled(true);
}

void frmTextInvaders::Label1_MouseDown(int index, int button)
{
    // The covers take presses whether or not Label1 is enabled, so this test is what turns away
    // other buttons, presses outside play and positions already shot.
    if (button != vbLeftButton || m_game.phase() != Phase::Playing || !m_game.positionInPlay(index)) return;
    // A shot that isn't fired ends the press here, and the answer is not judged.
    if (!FireShot(Label1(index), Faller())) return;
    EvaluateShot(index);
}

VbControl& frmTextInvaders::Faller()
{
    if (m_picture) return Image1;
    return Label2;
}

double frmTextInvaders::FallerHeight() const
{
    // Divided by the scale because the fall is reckoned in design units: a picture 2092.5 high at
    // scale 1.5 counts as 1395.
    return (m_picture ? Image1.Height() : Label2.Height()) / CurrentLayoutScale();
}

// The cover goes too, together with the four parts that belong to the answer.
void frmTextInvaders::ClearPosition(int index)
{
    Label1(index).setVisible(false);
    Label1(index).setEnabled(false);
    CoverLabel1(index).setVisible(false);
    LabelShape1(index).setVisible(false);
    Label4(index).setVisible(false);
}

// The parameter is unused, as ShowPrompt asks m_game for the target. The old faller is hidden
// before anything moves, and ShowPrompt makes it visible again once the new prompt is in place.
void frmTextInvaders::LaunchNext(int)
{
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    Faller().setVisible(false);
    const int left = DrawLaunchLeft(m_picture ? kPictureFall : kTextFall);
    if (m_picture) {
        // At its design height of 1395 the picture starts with its bottom edge 5 above the form's
        // top, so it enters from out of sight.
        Image1.Move(offset + left * ls, -1400 * ls);
    } else {
        // Only the frame is moved here. The text takes its place from the frame in ShowPrompt,
        // after its height is known.
        l2back.Move(offset + left * ls, -400 * ls);
        TagLeftTop(l2back, Whole(l2back.Left()), Whole(l2back.Top()));
    }
    ShowPrompt();
}

void frmTextInvaders::DisableAnswers()
{
    for (int i = 0; i < kMostPairs; ++i) Label1(i).setEnabled(false);
}

void frmTextInvaders::RelayoutHook()
{
    for (int i = 0; i < m_game.size(); ++i) PlaceAnswer(i);
    // Until play has started the falling label has no prompt to fit.
    if (!m_picture && m_game.started()) FitFallingText();
    RelayoutCommon();
    KeepCaptionsInColumn({&Label9, &Label5, &Label8});
    Label6.setTop(Label5.Top() + Label5.Height() + 60 * CurrentLayoutScale());
    TagTop(Label6, Whole(Label6.Top()));
}

QV_REGISTER_FORM(frmTextInvaders)

} // namespace qv
