/*
 * Runs the typing page that presents one picture or one sound at a time, with its masked answer
 * below and numbers to pick items by. Form_Load deals the game, builds the keyboard, fills the
 * control arrays and leaves item 0 current. From then on showPress paints the result of each
 * press, while the step buttons, the numbers and Enter reach other items through showItem. The
 * game's current index decides which array elements are visible, so the two must change together.
 * Once no hidden character is left, Timer1 blinks the progress and the score.
 */
#include "frmPicType.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmPicType>;
using F = frmPicType;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2, Solid = 0;
constexpr unsigned kWhite = 0xFFFFFF, kGreen = 0xFF00, kYellow = 0xFFFF, kRed = 0xFF, kBlack = 0;
constexpr int kItems = 16;
constexpr double kScoreLeft = 10080, kScoreWidth = 1500;

#define STEP_PICTURE(look) ":/activities/typing/pictures/step-" look ".svg"

std::span<const Row> DesignTable()
{
    // Positions are in design units. Label13 takes four rows of four numbers, its elements
    // starting at 0, 4, 8 and 12, whereas Label5 and Image1 get only element 0 here and the rest
    // in Form_Load.
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape2},          0,     1140,  12000, 5175,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x693730}},
        {{&F::Image1, 0},       4575,  1560,  2775,  2775,   {.stretch = true, .hidden = true}},
        {{&F::Label14Button},   4628,  1560,  2655,  1095,   {.font = 18, .bold = true, .hidden = true}},
        {{&F::Label1, 0},       720,   4560,  4800,  330,    {.caption = "", .hidden = true}, {kItems, 0, 0}},
        {{&F::Label5, 0},       1000,  4560,  10000, 450,    {.font = 20, .bold = true, .fore = kWhite, .back = kWhite, .backStyle = Clear, .align = Centre, .hidden = true}},
        {{&F::Label13, 0},      720,   2400,  375,   375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}, {4, 480, 0}},
        {{&F::Label13, 4},      720,   2880,  375,   375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}, {4, 480, 0}},
        {{&F::Label13, 8},      720,   3360,  375,   375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}, {4, 480, 0}},
        {{&F::Label13, 12},     720,   3840,  375,   375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre}, {4, 480, 0}},
        {{&F::Label10},         3840,  1560,  615,   495,    {.font = 21.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .caption = "1"}},
        {{&F::Label6},          720,   1440,  1815,  345,    {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .front = true}},
        {{&F::Label12},         720,   1920,  0,     255,    {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label11},         720,   1920,  1815,  255,    {.fore = kWhite, .backStyle = Clear, .border = 1, .caption = ""}},
        {{&F::Label7},          kScoreLeft, 480, kScoreWidth, 300,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .autoSize = true, .front = true}},
        {{&F::Label8},          4605,  5280,  1260,  255,    {.hidden = true}},
        {{&F::Label9},          6045,  5280,  1260,  255,    {.hidden = true}},
        {{&F::Image8, 0},       4605,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("normal")}},
        {{&F::Image8, 1},       4605,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("over"), .hidden = true}},
        {{&F::Image8, 2},       4605,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("pressed"), .hidden = true}},
        {{&F::Image7, 0},       6045,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("normal")}},
        {{&F::Image7, 1},       6045,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("over"), .hidden = true}},
        {{&F::Image7, 2},       6045,  5760,  1260,  360,    {.stretch = true, .picture = STEP_PICTURE("pressed"), .hidden = true}},
        {{&F::Image8Label},     4605,  5820,  1260,  240,    {.font = 9, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Image7Label},     6045,  5820,  1260,  240,    {.font = 9, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::cmdless},         720,   4335,  375,   375,    {.font = 12, .bold = true, .caption = "-"}},
        {{&F::cmdmore},         1215,  4335,  375,   375,    {.font = 12, .bold = true, .caption = "+"}},
        {{&F::ResizePic},       11040, 30,    375,   375,    {.front = true}},
        {{&F::HelpPic},         11460, 30,    375,   375,    {.front = true}},
        {{&F::MediaPlayer1},    9000,  120,   900,   300,    {.hidden = true}},
        {{&F::Command1},        10650, 7560,  1095,  375,    {.tab = 0, .holdsFocus = true}},
        {{&F::Command2},        9450,  7560,  1095,  375,    {.tab = 1}},
        {{&F::Command3},        10650, 7560,  1095,  375,    {.tab = 2}},
    };
    return kDesign;
}

#undef STEP_PICTURE

double LS() { return CurrentLayoutScale(); }

// Whether a point lies strictly inside a control.
bool Inside(const VbControl& c, double x, double y) { return x > 0 && x < c.Width() && y > 0 && y < c.Height(); }

} // namespace

frmPicType::frmPicType() : TypeForm(FormName, 188, {kScoreLeft, kScoreLeft + kScoreWidth, 0})
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0x552E26));
    BuildDesign(*this, DesignTable());
    // Without tracking, Qt reports mouse moves only while a button is held, and Form_MouseMove
    // could not put the step buttons back to their normal look on a plain hover.
    setMouseTracking(true);
    framePlayer = &MediaPlayer1;

    Label8.Click = [this] { Label8_Click(); };
    Label9.Click = [this] { Label9_Click(); };
    Label13.Click = [this](int i) { Label13_Click(i); };
    Label14Button.Click = [this] { Label14Button_Click(); };
    // 7 stands for the step forward (Label9_Click) and 8 for the step back (Label8_Click); the
    // same number picks the pictures, the caption and the remembered look.
    for (int which : {7, 8}) {
        ControlArray<VbImage>& images = stepImages(which);
        images.MouseDown = [this, which](int, int, int, double x, double y) { StepButton_MouseDown(which, x, y); };
        images.MouseMove = [this, which](int, int, int, double x, double y) { StepButton_MouseMove(which, x, y); };
        images.MouseUp = [this, which](int, int, int, double x, double y) { StepButton_MouseUp(which, x, y); };
        // The caption passes its mouse on to its picture, in the picture's coordinates.
        VbLabel& caption = stepCaption(which);
        // Adds the caption's offset within its picture, changing x and y in place. With the
        // picture at 4605 and the caption at 4785, x = 10 on the caption becomes 190 on the
        // picture. Picture 0 serves as the reference because all three looks share one place.
        auto moved = [this, which](double& x, double& y) {
            x += stepCaption(which).Left() - stepImages(which)(0).Left();
            y += stepCaption(which).Top() - stepImages(which)(0).Top();
        };
        caption.MouseDown = [this, which, moved](int, int, double x, double y) {
            moved(x, y);
            StepButton_MouseDown(which, x, y);
        };
        caption.MouseMove = [this, which, moved](int, int, double x, double y) {
            moved(x, y);
            StepButton_MouseMove(which, x, y);
        };
        caption.MouseUp = [this, which, moved](int, int, double x, double y) {
            moved(x, y);
            StepButton_MouseUp(which, x, y);
        };
    }
}

bool frmPicType::soundKind() const { return MatchKindOf(state().ExerciseKindCode) == MatchKind::Sound; }

void frmPicType::Form_Load()
{
    FrameHead();
    const bool sound = soundKind();
    if (sound) {
        Label14Button.setVisible(true);
        Label14Button.setCaption(AT(191));
    }
    m_blink = {};
    // The prompt of each item becomes the path of its sound or its picture. With WhileOpen, a
    // physical key struck on an answer already complete leaves Enter able to move on.
    PairCount = DealGame([sound](const Pair& p) { return sound ? p.sound : p.picture; }, PhysicalEnterRule::WhileOpen);
    // The keys come from the layout that dealing the game has just built, so this cannot move
    // above it.
    BuildKeyboard();

    // Element 0 already exists from the design table, so loading starts at 1.
    for (int i = 1; i < kItems; ++i) {
        Label5.Load(i);
        Image1.Load(i);
    }
    for (int i = 0; i < kItems; ++i) {
        Label1(i).setVisible(false);
        Label5(i).setVisible(false);
        Image1(i).setVisible(false);
    }
    for (int i = 0; i < PairCount; ++i) {
        Label5(i).setCaption(m_game.item(i).masked);
        if (!sound) ShowPictureOrPlaceholder(Image1(i), m_game.item(i).prompt);
    }
    for (int i = 0; i < kItems; ++i) {
        Label13(i).setCaption(QString::number(i + 1));
        Label13(i).setVisible(i < PairCount);
        Label13(i).setBorderStyle(i == 0 ? 1 : 0);
    }
    // FitAnswerLabel scales its sizes and adds the offset, so both are back at design values
    // before the answers are fitted.
    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    // Every answer was hidden above, and fitting shows only the current item's, so just answer 0
    // appears.
    for (int i = 0; i < PairCount; ++i) FitAnswerLabel(i);

    ShowStartTexts();
    Label8.setCaption(AT(166));
    Label9.setCaption(AT(167));
    Label10.setCaption(QStringLiteral("1"));
    // The progress frame spans the four number columns; the text and the fill start at its left.
    Label11.Move(Label13(0).Left(), Label11.Top(), Label13(3).Left() + Label13(3).Width() - Label13(0).Left(),
                 Label11.Height());
    Label6.setLeft(Label11.Left());
    Label12.Move(Label11.Left(), Label12.Top(), 0, Label12.Height());
    for (int which : {7, 8}) {
        VbLabel& caption = stepCaption(which);
        const VbImage& picture = stepImages(which)(0);
        caption.setCaption((which == 7 ? Label9 : Label8).Caption());
        caption.setAutoSize(true);
        // The caption has shrunk to its text by now, so it can be centred on the picture: a width
        // of 900 on a picture 1260 wide leaves 180 on either side.
        caption.Move(picture.Left() + (picture.Width() - caption.Width()) / 2,
                     picture.Top() + (picture.Height() - caption.Height()) / 2);
        caption.ZOrder(0);
    }
    Label8.setVisible(false);
    Label9.setVisible(false);
    if (PairCount > 0) {
        const VbLabel& last = Label13(PairCount - 1);
        // The buttons sit below the last number in use, not below the full grid. With 6 items that
        // number is in the second row, so in design units their top is 2880 + 375 + 120 = 3375.
        cmdless.Move(Label13(0).Left(), last.Top() + last.Height() + 120);
        cmdmore.Move(cmdless.Left() + cmdless.Width() + 120, cmdless.Top());
    }

    if (PairCount > 0 && !sound) Image1(0).setVisible(true);
    FrameTail();
    HoldFocus();
    // Answers that hide nothing leave nothing to type: the game is over at once.
    if (m_game.finished()) {
        Label6.setCaption(AT(144));
        Timer1.setEnabled(true);
    }
}

void frmPicType::FitAnswerLabel(int item)
{
    const double s = LS();
    VbLabel& label = Label5(item);
    // The label is hidden while its font and size change, so its earlier state is kept here. At
    // the end the current item shows in any case, and another item only if it showed before.
    const bool shown = label.Visible();
    label.setVisible(false);
    const double top = label.Top();
    const double left = CurrentLayoutOffsetX() + 1000 * s;
    label.setWordWrap(false);
    label.setFontBold(true);
    // Each fitting starts again from the full size, so an answer that was once made smaller can
    // grow back when its text or the scale allows.
    label.setFontSize(20 * s);
    label.setAutoSize(true);
    // One point smaller at a time until it fits; never below a point.
    while (label.Width() > 9500 * s && label.FontSize() - 1 >= kSmallestFontSize) label.setFontSize(label.FontSize() - 1);
    // Auto-size ends before the move, so the box keeps its fixed width and the text is centred in
    // it.
    label.setAutoSize(false);
    label.Move(left, top, 10000 * s, 450 * s);
    label.setVisible(shown || item == m_game.current());
}

void frmPicType::RelayoutHook()
{
    // Only the answer on display is fitted again; without items there is no label to fit.
    if (PairCount > 0) FitAnswerLabel(m_game.current());
    for (VbLabel* l : {&Label6, &Image7Label, &Image8Label}) l->setAutoSize(true);
    PlaceScore();
    RecentreKeyCaptions();
    Shape2.Move(0, Shape2.Top(), ScaleWidth(), Shape2.Height());
}

// ---- Typing --------------------------------------------------------------------------

void frmPicType::showPress(const TypingGame::Press& press)
{
    const int s = m_game.current();
    VbLabel& label = Label5(s);
    if (press.outcome == TypingGame::Outcome::Correct) {
        label.setCaption(m_game.item(s).masked);
        // The uncovered character can be wider than the mask character, so the text is fitted
        // again after each right key.
        FitAnswerLabel(s);
        label.setForeColor(VbColor(kGreen));
    } else {
        label.setForeColor(VbColor(kRed));
    }
    ShowScoreTexts();
    if (press.finished) {
        Label6.setCaption(AT(144));
        Timer1.setEnabled(true);
    }
    const double fill = ProgressFillWidth(Label11.Width(), LS(), m_game.totalFound(), m_game.totalHidden());
    Label12.setWidth(fill);
    TagWidth(Label12, CLng(fill));
    // This comes last because black on white replaces the green set above for a right key. The
    // blanks on both sides belong to the caption only; the game's masked text stays as it was.
    if (press.itemComplete) {
        label.setCaption(u' ' + label.Caption() + u' ');
        label.setBackStyle(Opaque);
        label.setBackColor(VbColor(kWhite));
        label.setForeColor(VbColor(kBlack));
        label.setHeight(450 * LS());
        Label13(s).setForeColor(VbColor(kGreen));
    }
}

// ---- Moving between items ------------------------------------------------------------

void frmPicType::showItem(int item)
{
    // The old index must be read before select changes it. Hiding the old controls before showing
    // the new ones also makes a click on the current number work: its controls go off and come
    // back on.
    const int old = m_game.current();
    Image1(old).setVisible(false);
    Label5(old).setVisible(false);
    Label13(old).setBorderStyle(0);
    // Passing false leaves the Enter rule as it stands. Label9_Click has already allowed Enter by
    // the time it gets here; a step back or a click on a number does not change it.
    m_game.select(item, false);
    if (!soundKind()) Image1(item).setVisible(true);
    Label5(item).setVisible(true);
    Label13(item).setBorderStyle(1);
    Label10.setCaption(QString::number(item + 1));
    // select has cleared the wrong marks, and the keys show that only once they are coloured
    // again.
    ShowKeyColours();
    // The sound is looked up by the current item, so this has to follow select.
    if (soundKind()) Label14Button_Click();
}

void frmPicType::Label8_Click()
{
    MediaPlayer1.Stop();
    if (m_game.current() == 0) return;
    showItem(m_game.current() - 1);
}

void frmPicType::Label9_Click()
{
    MediaPlayer1.Stop();
    // Enter is allowed again before the test for the last item, so this happens even when there is
    // nowhere left to go.
    m_game.letEnterMoveOn();
    // With no items the limit is -1, so the step ends here as well.
    if (m_game.current() >= PairCount - 1) return;
    showItem(m_game.current() + 1);
    HoldFocus();
}

void frmPicType::Label13_Click(int index)
{
    MediaPlayer1.Stop();
    // Numbers beyond the dealt items have no game item behind them, and showItem does no range
    // check of its own.
    if (index < 0 || index >= PairCount) return;
    showItem(index);
}

void frmPicType::Label14Button_Click()
{
    if (!soundKind() || PairCount == 0) return;
    HoldFocus();
    MediaPlayer1.Stop();
    MediaPlayer1.setFileName(m_game.item(m_game.current()).prompt);
}

void frmPicType::Command1_Click()
{
    // Label9_Click does the check for the last item, so Enter there stops the player and moves
    // nowhere.
    if (m_game.nextOnEnter()) Label9_Click();
}

// ---- The picture buttons -------------------------------------------------------------

void frmPicType::StepButton_MouseMove(int which, double x, double y)
{
    if (!Visible()) return;
    ControlArray<VbImage>& images = stepImages(which);
    // Picture 0 gives the size for the test even while it is hidden behind another look.
    if (Inside(images(0), x, y)) {
        images(0).setVisible(false);
        images(1).setVisible(true);
        stepLook(which) = 1;
    } else {
        // The pointer was dragged off the button: the pressed look gives way to the hover look,
        // and Form_MouseMove later restores the normal one.
        images(2).setVisible(false);
        images(1).setVisible(true);
    }
}

void frmPicType::StepButton_MouseDown(int which, double, double)
{
    ControlArray<VbImage>& images = stepImages(which);
    images(1).setVisible(false);
    images(2).setVisible(true);
    stepLook(which) = 2;
}

void frmPicType::StepButton_MouseUp(int which, double x, double y)
{
    ControlArray<VbImage>& images = stepImages(which);
    images(2).setVisible(false);
    images(1).setVisible(true);
    stepLook(which) = 1;
    // Only a release inside the button counts, so pressing and dragging off cancels the step. The
    // edge is outside: on a width of 1260, x = 1260 does nothing. The look is settled first,
    // before the step changes the page.
    if (Inside(images(0), x, y)) which == 7 ? Label9_Click() : Label8_Click();
}

void frmPicType::Form_MouseMove(int, int, double, double)
{
    if (!Visible()) return;
    for (int which : {7, 8}) {
        ControlArray<VbImage>& images = stepImages(which);
        // A visible normal picture means the button is already at rest, which spares both buttons
        // needless changes on every mouse move.
        if (images(0).Visible()) continue;
        images(1).setVisible(false);
        images(0).setVisible(true);
        stepLook(which) = 0;
    }
}

// ---- The finish ----------------------------------------------------------------------

void frmPicType::Timer1_Timer()
{
    // Ticks are not passed on while the window is minimized, so the blinking pauses and resumes at
    // the same count.
    if (WindowState() == vbMinimized) return;
    if (!m_blink.tick()) return;
    // The first change comes on the tenth tick and turns to yellow, the twentieth goes back to
    // white. Progress fill, progress text and score take the same colour, so they blink together.
    const QColor colour = VbColor(m_blink.on() ? kYellow : kWhite);
    Label12.setBackColor(colour);
    Label6.setForeColor(colour);
    Label7.setForeColor(colour);
}

QV_REGISTER_FORM(frmPicType)

} // namespace qv
