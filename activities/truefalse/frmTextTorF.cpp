/*
 * Runs the true or false page: it lays out the window, shows a prompt beside an answer and turns
 * clicks into counts. Form_Load deals m_game and starts Timer1; each tick then steps the game and
 * calls showPair, and Command2_Click claims the pair on show as true. The rules and counts live in
 * m_game, which must be dealt before the timer runs. In the two sound kinds a tick stops the timer
 * and the end of the sound starts it again, so the sound's length is added to the interval.
 */
#include "frmTextTorF.h"
#include "activities/frame/BoxText.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmTextTorF>;
using F = frmTextTorF;
// Clear and Solid are both 0 but belong to different properties, the back style of a label and the
// fill style of a shape. The colours are in VB order with red in the low byte: 0x6161CB is red
// 203, green 97, blue 97.
constexpr int Clear = 0, Opaque = 1, Centre = 2, Solid = 0;
constexpr unsigned kWhite = 0xFFFFFF, kBar = 0x6161CB, kDark = 0x80;

std::span<const Row> DesignTable()
{
    // Places are in twips. A text lies inside its box by a fixed inset that the fits below repeat:
    // Label1Text is 120 narrower than Label1 (5115 against 5235), and Label3 is 150 smaller both
    // ways than Shape3(1) (585 x 375 against 735 x 525). Change a box and its text together.
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1, 1},       720,   360,   10455, 6855,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBar}},
        {{&F::Shape1, 0},       840,   480,   10215, 6615,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0xC0}},
        {{&F::Label11},         1695,  240,   7500,  240,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Image1},          2160,  1080,  2655,  2655,   {.stretch = true, .hidden = true}},
        {{&F::Label1},          600,   2160,  5235,  495,    {.back = kWhite, .backStyle = Opaque}},
        {{&F::Label1Text},      660,   2220,  5115,  375,    {.font = 24, .bold = true, .fore = 0, .backStyle = Clear, .wrap = true}},
        {{&F::Label2},          6060,  2160,  5235,  495,    {.back = kWhite, .backStyle = Opaque}},
        {{&F::Label2Text},      6120,  2220,  5115,  375,    {.font = 24, .bold = true, .fore = 0, .backStyle = Clear, .wrap = true}},
        {{&F::Label10},         5760,  1080,  255,   375,    {.font = 18, .bold = true, .fore = 0x80FFFF, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::Label6},          3060,  4200,  2295,  300,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Shape3, 1},       5580,  4110,  735,   525,    {.border = 1, .borderColor = kBar, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kDark}},
        {{&F::Label3},          5655,  4185,  585,   375,    {.font = 16, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::Label12},         6480,  4200,  1200,  300,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Label7},          3150,  5040,  2295,  300,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Shape3, 0},       5580,  4950,  735,   525,    {.border = 1, .borderColor = kBar, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kDark}},
        {{&F::Label4},          5655,  5025,  585,   375,    {.font = 16, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::Label8},          3990,  6000,  1200,  300,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::Shape2},          5460,  5940,  975,   675,    {.border = 1, .borderColor = kBar, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kDark}},
        {{&F::Label5},          5535,  6015,  825,   525,    {.font = 24, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::Image3},          4920,  7560,  375,   375,    {.stretch = true, .picture = ":/activities/truefalse/pictures/speed.svg"}},
        {{&F::timlab, 0},       5400,  7560,  90,    375,    {.back = kBar, .backStyle = Opaque, .caption = ""}},
        {{&F::timlabcover},     5400,  7560,  1170,  375,    {.backStyle = Clear, .caption = ""}},
        {{&F::Command2},        5108,  3120,  1695,  615,    {.font = 12, .bold = true}},
        {{&F::cmdless},         720,   7560,  375,   375,    {.font = 12, .bold = true, .caption = "-"}},
        {{&F::cmdmore},         1200,  7560,  375,   375,    {.font = 12, .bold = true, .caption = "+"}},
        {{&F::Command4},        9120,  7560,  975,   375},
        {{&F::Command3},        10200, 7560,  975,   375},
        {{&F::MediaPlayer1},    9000,  120,   2295,  690,    {.hidden = true}},
        {{&F::ResizePic},       11400, 7080,  375,   375,    {.front = true}},
        {{&F::HelpPic},         11400, 7560,  375,   375,    {.front = true}},
    };
    // The span points into the static array, so it stays valid after the return.
    return kDesign;
}

double LS() { return CurrentLayoutScale(); }

} // namespace

frmTextTorF::frmTextTorF() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kDark));
    BuildDesign(*this, DesignTable());
    // The two panels lie behind everything.
    Shape1(0).ZOrder(1);
    // Sent back last, so it ends up under Shape1(0). It is the larger panel and shows as a rim of
    // 120 twips around the other.
    Shape1(1).ZOrder(1);

    // The interval of the start level: 5 x 400 + 1000 = 3000. It has to agree with
    // SpeedBar::kStartLevel, because Form_Load whitens the segments without setting the interval.
    Timer1.setInterval(3000);
    // Stays off until the end of Form_Load, so that no tick steps a game that has not been dealt.
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    bindFrame(&Command4, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByEight);
    framePlayer = &MediaPlayer1;
    gameTimer = &Timer1;

    Command2.Click = [this] { Command2_Click(); };
    MediaPlayer1.EndOfStream = [this] { MediaPlayer1_EndOfStream(); };
    timlabcover.MouseDown = [this](int b, int s, double x, double y) { timlabcover_MouseDown(b, s, x, y); };
    timlabcover.MouseMove = [this](int b, int s, double x, double y) { timlabcover_MouseMove(b, s, x, y); };
    timlabcover.MouseUp = [this](int b, int s, double x, double y) { timlabcover_MouseUp(b, s, x, y); };
}

bool frmTextTorF::soundKind() const { return m_kind == MatchKind::Sound || m_kind == MatchKind::PicSound; }

void frmTextTorF::Form_Load()
{
    FrameHead();
    // Read before anything else is laid out, since the boxes, the first pair and the fits all
    // depend on the kind.
    m_kind = MatchKindOf(state().ExerciseKindCode);
    const bool textKind = !soundKind() && m_kind != MatchKind::Picture;

    // The speed bar: ten segments, the first five white.
    for (int i = 1; i < SpeedBar::kSegments; ++i) {
        // Each segment stands 120 to the right of the one before, from 5400 for segment 0 to 6480
        // for segment 9. As in VB, a loaded element starts hidden and has to be shown.
        timlab.Load(i).setLeft(timlab(i - 1).Left() + 120);
        timlab(i).setVisible(true);
    }
    // From the left edge of the first segment to the right edge of the last: 6480 + 90 - 5400 =
    // 1170.
    timlabcover.Move(timlab(0).Left(), timlabcover.Top(),
                     timlab(SpeedBar::kSegments - 1).Left() + timlab(0).Width() - timlab(0).Left(), timlabcover.Height());
    // Brought to the front after the segments are loaded; otherwise they could lie over it and
    // take the mouse themselves.
    timlabcover.ZOrder(0);
    SpeedLevel = SpeedBar::kStartLevel;
    for (int i = 0; i < SpeedLevel; ++i) timlab(i).setBackColor(VbColor(kWhite));

    // The boxes of the pair.
    for (VbLabel* box : {&Label1, &Label2}) {
        // Skips the boxes this kind does not show: the prompt's box in both sound kinds, the
        // answer's box too in PicSound.
        if (box == &Label1 ? soundKind() : m_kind == MatchKind::PicSound) continue;
        // Grows the box evenly about its middle: top 2160 becomes 1980 and height 495 becomes 855,
        // with the centre still at 2407.5.
        box->Move(box->Left(), box->Top() - 180, box->Width(), box->Height() + 360);
    }
    Label1.setCaption(QString());
    Label2.setCaption(QString());

    // Comes before the deal, which shuffles and draws from the same random source.
    Randomize();
    // Fills the answer box until the first tick, because the sound kinds show no pair at load.
    if (soundKind()) Label2Text.setCaption(AT(194));
    if (!m_game.deal(SidesOf(ExercisePairs::Current()), state().GameItemCount)) {
        // All the answers are the same: the page shows why.
        Refuse();
        // Leaves with Timer1 still off and FrameTail not run; the game is empty here and must not
        // be stepped.
        return;
    }

    Label11.setCaption(AT(113));
    Label6.setCaption(AT(107) + QStringLiteral(" :"));
    Label7.setCaption(AT(116) + QStringLiteral(" :"));
    Label8.setCaption(AT(118) + QStringLiteral(" :"));
    // The count comes from the dealt game, not from the setting, so it matches the number
    // finished() waits for.
    Label12.setCaption(AT(117) + u' ' + QString::number(m_game.playCount()));
    Command2.setCaption(AT(115));

    // The first pair, until the first tick: the first item with its wrong match.
    if (textKind) {
        Label1Text.setCaption(m_game.prompt());
        Label2Text.setCaption(m_game.answer());
    } else if (m_kind == MatchKind::Picture) {
        ShowPictureOrPlaceholder(Image1, m_game.prompt());
        Label2Text.setCaption(m_game.answer());
    }

    if (m_kind == MatchKind::Picture) {
        Image1.setVisible(true);
        // A white strip at the left of the answer box, beside TRUE ?.
        Label1.Move(Command2.Left(), Label1.Top(), 125, Label1.Height());
        Label1Text.setCaption(QString());
        // The strip is 125 wide and the box starts 120 along, so they overlap by 5 and no gap
        // shows between them.
        Label2.setLeft(Command2.Left() + 120);
        Label10.setLeft(Command2.Left());
        Label10.setAlignment(0);
    } else if (soundKind()) {
        Label1.setVisible(false);
        Label1Text.setVisible(false);
        // With no prompt box, the answer box is widened and put in the middle of the panel: 2213 +
        // 7455 / 2 is about 5940, against the panel's centre at about 5947.
        Label2.Move(2213, Label2.Top(), 7455, Label2.Height());
        Label2Text.setAlignment(2);
        // No sound has been played yet, so there is nothing to claim; the first tick enables the
        // button.
        Command2.setEnabled(false);
        if (m_kind == MatchKind::PicSound) {
            // Picture and button stand side by side: the picture ends at 3125 + 2655 = 5780, left
            // of the button at 6060. The button stays hidden until the first tick.
            Command2.setLeft(6060);
            Image1.setLeft(3125);
            Label10.setLeft(Command2.Left());
            Label10.setAlignment(0);
            Command2.setVisible(false);
        }
    }

    // The controls still have their design sizes, so the fits below must work at scale 1.
    state().LayoutScale = 1;
    if (textKind) fitText(Label1Text, Label1, false);
    if (!Label2Text.Caption().isEmpty()) fitText(Label2Text, Label2, false);
    Label11.setAutoSize(true);

    FrameTail();
    // Started last, when the game is dealt and the page is laid out.
    Timer1.setEnabled(true);
}

// ---- Fitting -------------------------------------------------------------------------

void frmTextTorF::fitText(VbLabel& text, const VbLabel& box, bool keepTags)
{
    // The margin and the font size are design values, so both are multiplied by the current scale
    // to suit a box that is already scaled.
    const double ls = LS();
    text.setVisible(false);
    FitTextInBox(text, box, 120 * ls, 0, 24 * ls);
    // Only showPair asks for this: it records the new place, size and font on the label, rounded
    // to whole numbers. The fits at load and after a relayout leave the tags alone.
    if (keepTags) {
        TagLeftTop(text, CLng(text.Left()), CLng(text.Top()));
        TagSize(text, CLng(text.Width()), CLng(text.Height()));
        TagFontSize(text, text.FontSize());
    }
    // Shows the label whatever its state before. This is what brings back the texts that
    // Timer1_Timer hides, so a label that should stay hidden must not be fitted.
    text.setVisible(true);
}

// Writes a number into its box, fitted afresh each time because its width changes: 9 becomes 10,
// and a score can go below zero (1 correct and 3 wrong give -2).
void frmTextTorF::showCount(VbLabel& label, const VbShape& box, int value, double startSize)
{
    const double ls = LS();
    label.setVisible(false);
    label.setCaption(QString::number(value));
    FitTextInBox(label, box, 150 * ls, 150 * ls, startSize * ls);
    TagLeftTop(label, CLng(label.Left()), CLng(label.Top()));
    TagSize(label, CLng(label.Width()), CLng(label.Height()));
    TagFontSize(label, label.FontSize());
    label.setVisible(true);
}

void frmTextTorF::RelayoutHook()
{
    // The same test as textKind in Form_Load. Fitting Label1Text in another kind would make it
    // visible.
    if (!soundKind() && m_kind != MatchKind::Picture) fitText(Label1Text, Label1, false);
    if (!Label2Text.Caption().isEmpty()) fitText(Label2Text, Label2, false);
    Label10.setAutoSize(true);
    Label11.setAutoSize(true);
}

// ---- The pairs -----------------------------------------------------------------------

void frmTextTorF::Timer1_Timer()
{
    // The timer keeps running while minimized but the game is not stepped, so the pair on show is
    // still there when the window comes back.
    if (WindowState() == vbMinimized) return;
    // Both texts are hidden while the pair changes; only those that showPair fits again reappear.
    Label1Text.setVisible(false);
    Label2Text.setVisible(false);
    if (m_kind == MatchKind::PicSound) Command2.setVisible(true);
    // Disabled until the new pair is complete, so that a click cannot claim a pair that is half
    // shown.
    Command2.setEnabled(false);
    Label10.setCaption(QString());

    // The step comes first, since showPair reads the pair from the game. It also opens the new
    // pair to one claim.
    m_game.step();
    showPair();

    Command2.setEnabled(true);
    // The sound kinds wait for the end of the sound before the next interval.
    if (soundKind()) Timer1.setEnabled(false);
    // What changed repaints itself as the tick ends; the rest of the window is not drawn
    // again (a whole window sent to the screen every few seconds).
}

void frmTextTorF::showPair()
{
    const QString prompt = m_game.prompt();
    const QString answer = m_game.answer();
    switch (m_kind) {
    case MatchKind::Picture:
        ShowPictureOrPlaceholder(Image1, prompt);
        Label2Text.setCaption(answer);
        break;
    case MatchKind::Sound:
    case MatchKind::PicSound:
        // Set before the file name, so that the sound starts as soon as it is opened.
        MediaPlayer1.setAutoStart(true);
        MediaPlayer1.setFileName(prompt);
        if (m_kind == MatchKind::Sound) {
            Label2Text.setCaption(answer);
        } else {
            Label2.setVisible(false);
            Label2Text.setVisible(false);
            // Emptied so that the check at the end of this method, and the one in RelayoutHook,
            // skip the fit; the fit would show the label over the picture.
            Label2Text.setCaption(QString());
            Image1.setVisible(true);
            ShowPictureOrPlaceholder(Image1, answer);
        }
        break;
    default:
        Label1Text.setCaption(prompt);
        Label2Text.setCaption(answer);
        fitText(Label1Text, Label1, true);
        break;
    }
    if (!Label2Text.Caption().isEmpty()) fitText(Label2Text, Label2, true);
}

// Starts the next interval once the sound is over. At level 5 a sound of 4 seconds gives a pair
// about 7 seconds. When the last pair was claimed during its sound, the timer stays off.
void frmTextTorF::MediaPlayer1_EndOfStream()
{
    MediaPlayer1.Stop();
    if (!m_game.finished()) Timer1.setEnabled(true);
}

void frmTextTorF::Command2_Click()
{
    const TrueFalseGame::Verdict verdict = m_game.claimTrue();
    // A second click on the same pair changes neither the counts nor the verdict.
    if (verdict == TrueFalseGame::Verdict::Ignored) return;
    if (verdict == TrueFalseGame::Verdict::Correct) {
        showCount(Label3, Shape3(1), m_game.correctCount(), 16);
        Label10.setCaption(AT(187));
    } else {
        showCount(Label4, Shape3(0), m_game.wrongCount(), 16);
        Label10.setCaption(AT(188));
    }
    // The score is correct minus wrong, so it is redrawn after either verdict: 5 correct and 2
    // wrong show 3.
    showCount(Label5, Shape2, m_game.score(), 24);
    Label10.setAutoSize(true);
    if (m_game.finished()) {
        // Stopped before the notice, so that no tick changes the pair while the message is open.
        Timer1.setEnabled(false);
        Notice(this, AT(144), QString());
        Command2.setEnabled(false);
    }
}

// ---- The speed bar -------------------------------------------------------------------

void frmTextTorF::setSpeed(double x, bool release)
{
    std::vector<double> lefts;
    for (int i = 0; i < SpeedBar::kSegments; ++i) lefts.push_back(timlab(i).Left());
    // x is counted from the cover's left edge, the segments from the form's. At scale 1, x = 700
    // gives 6100; the last segment starting before it is the sixth, at 6000, so the level is 6. A
    // drag past the left end gives no level and keeps the old one.
    if (const auto level = SpeedBar::LevelAt(timlabcover.Left() + x, lefts)) SpeedLevel = *level;
    for (int i = 0; i < SpeedBar::kSegments; ++i) {
        const QColor colour = VbColor(i < SpeedLevel ? kWhite : kBar);
        // Only segments whose colour changes are set, which spares repaints on every mouse move.
        if (timlab(i).BackColor() != colour) timlab(i).setBackColor(colour);
    }
    // A longer white bar gives each pair more time; a stopped timer takes it at its start.
    if (release) Timer1.setInterval(SpeedBar::IntervalMs(SpeedLevel));
}

void frmTextTorF::timlabcover_MouseDown(int button, int, double x, double)
{
    if (button == vbLeftButton) setSpeed(x, false);
}

void frmTextTorF::timlabcover_MouseMove(int button, int, double x, double)
{
    // A move counts only while the left button is held, so passing over the bar changes nothing.
    if (button == vbLeftButton) setSpeed(x, false);
}

void frmTextTorF::timlabcover_MouseUp(int button, int, double x, double)
{
    if (button == vbLeftButton) setSpeed(x, true);
}

QV_REGISTER_FORM(frmTextTorF)

} // namespace qv
