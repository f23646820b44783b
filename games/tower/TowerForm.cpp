/*
 * Builds the tower scene and links its controls to two models: m_game judges the answers, m_scene
 * holds the animation state. A click runs through Choose and Command3_Click to m_game, whose
 * verdict starts a drop or a fall in m_scene, and SyncTimers then runs the timers to match. Each
 * tick goes through SceneTick, which advances m_scene, copies it to the controls with ApplyScene
 * and at the end of a step calls Command2_Click for the next question. A derived window places its
 * frames before SetUpAlternatives and supplies the question and the rubble.
 */
#include "TowerForm.h"
#include "core/forms/Design.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "core/forms/PictureControls.h"
#include <cmath>

namespace qv::tower {

using namespace activity;

namespace {

// The bytes run blue, green, red: 0x0080FF is red FF with green 80, hence orange, and 0x0000FF is
// pure red.
constexpr unsigned kOrange = 0x0080FF;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kCrane = 0xFFC0C0;
constexpr unsigned kGrass = 0x008000, kLeaves = 0x00C000, kBark = 0x004080;
// The zeros belong to different properties: Solid is a fill style, Clear a back style and NoBorder
// a border style.
constexpr int Solid = 0, Clear = 0, Opaque = 1, NoBorder = 0;

// Works by joining adjacent literals, so the argument must be a literal itself; this also lets the
// result stand inside QStringLiteral. "smile.svg" becomes ":/games/tower/pictures/smile.svg".
#define PICTURE(name) ":/games/tower/pictures/" name

constexpr Look Filled(int shape, long long fill)
{
    return {.border = NoBorder, .shape = shape, .fillStyle = Solid, .fill = fill};
}
constexpr Look Cloud() { return Filled(VbShape::Oval, 0xFFFFFF); }
constexpr Look Block(long long fill) { return Filled(VbShape::Rectangle, fill); }
// A building with a cross-hatch of `lines` over `back`.
constexpr Look Hatched(long long back, long long lines)
{
    // The back must be opaque, or the scene behind would show between the hatch lines.
    return {.back = back, .backStyle = Opaque, .border = NoBorder, .shape = VbShape::Rectangle, .fillStyle = 6, .fill = lines};
}
constexpr Look Branch() { return {.borderColor = 0x004080, .borderWidth = 6}; }

using Row = ControlRow<TowerForm>;
using F = TowerForm;

// The scene, from the back: sun, clouds, buildings, tree, ground, crane, cable, core,
// storeys; then the faces, which both windows place alike.
const Row kScene[] = {
    // control               left   top    width  height  look
    {{&F::Shape13},          120,   120,   1215,  1095,  {.border = NoBorder, .shape = VbShape::Circle, .fillStyle = Solid, .fill = 0x00FFFF}},
    {{&F::Image5},           360,   120,   735,   1095,  {.stretch = true, .picture = PICTURE("smile.svg"), .hidden = true}},
    {{&F::Shape5, 10},       3600,  240,   735,   495,   Cloud()},
    {{&F::Shape5, 11},       3960,  0,     855,   615,   Cloud()},
    {{&F::Shape5, 12},       4320,  360,   855,   495,   Cloud()},
    {{&F::Shape5, 13},       3840,  480,   615,   375,   Cloud()},
    {{&F::Shape5, 14},       4560,  120,   615,   495,   Cloud()},
    {{&F::Shape5, 15},       4200,  600,   495,   375,   Cloud()},
    {{&F::Shape5, 16},       3720,  120,   375,   375,   Cloud()},
    {{&F::Shape5, 0},        5640,  360,   975,   615,   Cloud()},
    {{&F::Shape5, 1},        6120,  0,     1215,  735,   Cloud()},
    {{&F::Shape5, 2},        6960,  240,   1095,  735,   Cloud()},
    {{&F::Shape5, 3},        7680,  120,   975,   615,   Cloud()},
    {{&F::Shape5, 4},        8280,  360,   855,   615,   Cloud()},
    {{&F::Shape5, 5},        6480,  600,   975,   495,   Cloud()},
    {{&F::Shape5, 6},        7440,  720,   855,   375,   Cloud()},
    {{&F::Shape5, 7},        5880,  720,   735,   375,   Cloud()},
    {{&F::Shape5, 8},        8640,  600,   495,   375,   Cloud()},
    {{&F::Shape5, 9},        9000,  480,   735,   495,   Cloud()},
    {{&F::Shape5, 17},       9360,  120,   855,   615,   Cloud()},
    {{&F::Shape5, 18},       9960,  360,   495,   375,   Cloud()},
    {{&F::Shape5, 19},       9600,  600,   615,   375,   Cloud()},
    {{&F::Shape6, 0},        0,     3600,  1095,  3975,  Block(0xC0C000)},
    {{&F::Shape6, 1},        1200,  3000,  975,   4575,  Block(0xFFC0C0)},
    {{&F::Shape6, 2},        2280,  4080,  1215,  3495,  Hatched(0xC0C0C0, 0xFFFFFF)},
    {{&F::Shape6, 3},        3600,  3360,  975,   4215,  Block(0xFFC0FF)},
    {{&F::Shape6, 4},        4680,  4320,  1095,  3255,  Block(0xFFFFC0)},
    {{&F::Shape6, 5},        6360,  3120,  975,   4455,  Hatched(0xC0C000, 0xFFFFFF)},
    {{&F::Shape6, 6},        7440,  3840,  1215,  3735,  Block(0xFFC0C0)},
    {{&F::Shape6, 7},        8760,  3240,  975,   4335,  Block(0xFF8080)},
    {{&F::Shape6, 8},        11700, 3720,  300,   3855,  Hatched(0xFF80FF, 0xC0C0C0)},
    {{&F::Line3, 0},         480,   5520,  480,   7560,  Branch()},
    {{&F::Line3, 1},         480,   6240,  240,   5760,  Branch()},
    {{&F::Line3, 2},         480,   6000,  840,   5400,  Branch()},
    {{&F::Line3, 3},         480,   5520,  240,   5040,  Branch()},
    {{&F::Line3, 4},         480,   5520,  720,   4920,  Branch()},
    {{&F::Line3, 5},         480,   6840,  120,   6480,  Branch()},
    {{&F::Line3, 6},         480,   6600,  840,   6240,  Branch()},
    {{&F::Shape9, 0},        -360,  4080,  1335,  1215,  {.border = NoBorder, .shape = VbShape::Circle, .fillStyle = Solid, .fill = kGrass}},
    {{&F::Shape9, 1},        240,   4560,  975,   975,   Filled(VbShape::Circle, kLeaves)},
    {{&F::Shape9, 2},        -240,  5040,  975,   855,   Filled(VbShape::Circle, kGrass)},
    {{&F::Shape7},           120,   7440,  735,   375,   {.border = NoBorder, .shape = VbShape::Oval, .fillStyle = Solid, .fill = kBark}},
    {{&F::Shape8},           0,     7560,  12000, 1320,  {.border = NoBorder, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0xC0C0C0}},
    {{&F::Shape12},          1680,  480,   1575,  1335,  {.borderColor = 0x808080, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kCrane}},
    {{&F::Shape11, 0},       5280,  120,   135,   7695,  Block(kCrane)},
    {{&F::Shape11, 1},       6000,  120,   135,   7695,  Block(kCrane)},
    {{&F::Shape11, 2},       1680,  0,     9855,  120,   Block(kCrane)},
    {{&F::Shape11, 3},       1680,  380,   9855,  115,   Block(kCrane)},
    {{&F::Shape11, 4},       1680,  0,     135,   480,   Block(kCrane)},
    {{&F::Shape11, 5},       11520, 0,     135,   480,   Block(kCrane)},
    {{&F::Line5},            10740, 480,   10740, 600,   {.borderColor = 0x000000, .borderWidth = 2}},
    {{&F::Shape10},          9960,  7560,  1575,  135,   {.border = NoBorder, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x404040}},
    {{&F::Label3, 0},        9840,  7440,  1815,  375,   {.back = 0xFFFFFF, .backStyle = Opaque, .caption = "", .hidden = true}, {15, 0, -480}},
    {{&F::Label3, 15},       9840,  600,   1815,  375,   {.back = kCrane, .backStyle = Opaque, .caption = ""}},
    {{&F::Label3Image, 0},   9840,  7440,  1815,  375,   {.stretch = true, .picture = PICTURE("storey.svg"), .hidden = true}, {15, 0, -480}},
    {{&F::Label3Image, 15},  9840,  600,   1815,  375,   {.stretch = true, .picture = PICTURE("entrance.svg")}},
    {{&F::Label3Image, 16},  9840,  7440,  1815,  375,   {.stretch = true, .picture = PICTURE("entrance.svg"), .hidden = true}},

    {{&F::Shape3},           1965,  4080,  2895,  735,   looks::Panel()},
    {{&F::Image1, 0},        2085,  4200,  480,   480,   {.stretch = true, .picture = PICTURE("face.svg"), .front = true}, {4, 720, 0}},
    {{&F::Image2, 0},        2085,  4200,  495,   495,   {.stretch = true, .picture = PICTURE("cross.svg"), .hidden = true, .front = true}, {4, 720, 0}},
    {{&F::Command2},         0,     0,     975,   375,   {.hidden = true}},
    {{&F::Command3},         0,     0,     975,   375,   {.hidden = true}},
};

// The crane's lattice: zigzags between the mast's chords (lines 0..24) and between the
// jib's (25..78).
void DrawLattice(TowerForm& f)
{
    // Reuses a line that exists and adds one that does not, so drawing the lattice again would not
    // add an index twice.
    const auto line = [&f](int i, double x1, double y1, double x2, double y2) {
        VbLine& l = f.Line4.exists(i) ? f.Line4(i) : f.Line4.add(i);
        l.setEnds(x1, y1, x2, y2);
        l.setBorderColor(DesignColour(kCrane));
        l.setBorderWidth(2);
    };
    // 307.8 per zigzag. The .0 matters: whole-number division would give 307 and leave the lattice
    // 20 short of the mast's foot.
    const double mast = 7695.0 / 25;
    for (int i = 0; i < 25; ++i) {
        const double y = 120 + i * mast;
        const bool up = i % 2 == 0;
        line(i, up ? 5415 : 6000, y, up ? 6000 : 5415, y + mast);
    }
    // The jib's inner length, from 1815 (the left post's 1680 + 135) to the right post at 11520,
    // in 54 steps of about 179.7.
    const double jib = 9705.0 / 54;
    for (int i = 0; i < 54; ++i) {
        const double x = 1815 + i * jib;
        const bool down = i % 2 == 0;
        // Starts at index 25, after the mast's 0 to 24. The heights 120 and 380 are the lower edge
        // of the top chord and the upper edge of the bottom one.
        line(25 + i, x, down ? 120 : 380, x + jib, down ? 380 : 120);
    }
}

QColor Bgr(unsigned c) { return VbColor(c); }

} // namespace

TowerForm::TowerForm(const char* formName) : ActivityForm(formName)
{
    setScaleSize(12000, 8280);
    setBackColor(Bgr(kSkyDay));
    BuildDesign(*this, kScene);
    DrawLattice(*this);
    // The lattice lies behind the mast's and jib's chords' ends, and everything after it.
    for (int i = 0; i < 6; ++i) Shape11(i).ZOrder(0);
    Line5.ZOrder(0);
    Shape10.ZOrder(0);
    // Label3 ends at 15 while Label3Image goes to 16, so min keeps the last round on an existing
    // label.
    for (int i = 0; i <= 16; ++i) Label3(std::min(i, 15)).ZOrder(0);
    for (int i = 0; i <= 16; ++i) Label3Image(i).ZOrder(0);
    Shape3.ZOrder(0);
    for (int k = 0; k < kFaces; ++k) Image1(k).ZOrder(0);
    // Raised after the faces, so that a cross lies over its face.
    for (int k = 0; k < kFaces; ++k) Image2(k).ZOrder(0);

    bindFrame(&Command1, &Command4);
    // Intervals are in milliseconds: 50 gives up to 20 steps a second for drop, fall and cable,
    // 500 two a second for dusk.
    Timer1.setInterval(75);
    Timer2.setInterval(150);
    Timer5.setInterval(500);
    for (VbTimer* t : {&Timer6, &Timer7, &Timer8}) t->setInterval(50);
    // Nothing moves at the start; SyncTimers switches a timer on once m_scene reports its
    // animation as running.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer5, &Timer6, &Timer7, &Timer8}) t->setEnabled(false);
    animationTimers.add({&Timer1, &Timer2, &Timer5, &Timer6, &Timer7, &Timer8});
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };
    Timer7.Timer = [this] { Timer7_Timer(); };
    Timer8.Timer = [this] { Timer8_Timer(); };

    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    // The clear cover, the letter and the text lie over one another, so all three lead to Choose
    // and it does not matter which one takes the click.
    coverlabel.Click = [this](int k) { coverlabel_Click(k); };
    Label4.Click = [this](int k) { Label4_Click(k); };
    Label2.Click = [this](int k) { Label2_Click(k); };
    Image1.Click = [this](int k) { Image1_Click(k); };
}

// Works from where the Shape1 frames stand, so they have to be placed before this is called.
void TowerForm::SetUpAlternatives()
{
    for (int k = 0; k < kChoices; ++k) {
        const VbShape& frame = Shape1(k);
        // 120 further out on each side: a frame at left 1000 and 4000 wide gets a highlight at
        // 880, 4240 wide, which shows as a rim around it.
        Shape2(k).Move(frame.Left() - 120, frame.Top() - 120, frame.Width() + 240, frame.Height() + 240);
        coverlabel(k).Move(frame.Left(), frame.Top(), frame.Width(), frame.Height());
        coverlabel(k).setCaption(QString());
        VbLabel& letter = Label4(k);
        letter.Move(frame.Left() + 15, frame.Top() + 15, 375, 375);
        letter.setBackStyle(Opaque);
        letter.setBackColor(Bgr(0xFFFFFF));
        letter.setForeColor(Bgr(0x000000));
        letter.setAlignment(2);
        // 0 gives A, 1 gives B, and so on.
        letter.setCaption(QString(QChar(u'A' + k)));
        letter.ZOrder(0);
        // Choose takes a visible highlight as a sign that an answer is in progress, so they must
        // start hidden.
        Shape2(k).setVisible(false);
    }
    for (int k = 0; k < kFaces; ++k) {
        Image1(k).setToolTipText(AT(282));
        // The cross and the disabled face go together, as they do in Image1_Click.
        Image2(k).setVisible(m_game.faceCrossed(k));
        Image1(k).setEnabled(!m_game.faceCrossed(k));
    }
}

void TowerForm::SetUpScene(TowerShape shape)
{
    // The shape is moved into the scene and must not be read afterwards. The scene begins in
    // design units, like the 9840 and 1815 below; RelayoutHook rescales it.
    m_scene.setUp(std::move(shape), 1, 0);
    for (int i = 0; i < kStoreySlots; ++i) {
        const bool built = i < m_scene.storeyCount();
        // Slots beyond the tower's storey count keep their old place; ApplyScene decides what is
        // visible.
        if (built) {
            Label3(i).Move(9840, m_scene.storeyTop(i), 1815, m_scene.storeyHeight());
            Label3Image(i).Move(9840, m_scene.storeyTop(i), 1815, m_scene.storeyHeight());
        }
        // Slot 0 is the ground storey and carries the entrance.
        Label3Image(i).setPicture(i == 0 ? QStringLiteral(PICTURE("entrance.svg")) : QStringLiteral(PICTURE("storey.svg")));
    }
    Label3(15).setHeight(m_scene.hangingHeight());
    Label3Image(15).setHeight(m_scene.hangingHeight());
    // The entrance storey is the first to hang on the cable; image 16 stays hidden and serves as
    // the source of its picture.
    Label3Image(15).setPicture(Label3Image(16).Picture());
    ApplyScene();
}

void TowerForm::FinishTowerLoad()
{
    StretchGround();
    SizeFaces();
}

// The ground reaches the window's bottom edge over its whole width.
void TowerForm::StretchGround()
{
    // From the ground's top to the window's bottom: with the top at 7560 and a window 8280 high,
    // the strip is 720 high. The max keeps a lower window from giving a negative height.
    Shape8.Move(0, Shape8.Top(), ScaleWidth(), std::max(0.0, ScaleHeight() - Shape8.Top()));
    TagCurrentPlace(Shape8);
}

void TowerForm::SizeFaces()
{
    // An exact comparison, so at other scales the faces keep the size they have. 632 is a fixed
    // size, not a product: 480 x 1.28 would be 614.4.
    if (state().LayoutScale != 1.28) return;
    for (int k = 0; k < kFaces; ++k) {
        Image1(k).setWidth(632);
        Image1(k).setHeight(632);
    }
}

void TowerForm::FitChoice(int k, double maxHeight, double startPoints)
{
    const double ls = CurrentLayoutScale();
    VbLabel& text = Label2(k);
    const VbShape& frame = Shape1(k);
    const VbLabel& letter = Label4(k);
    // The text is measured against 3765 but its label is 3825 wide, which leaves 60 spare so that
    // the real wrapping does not need more lines than the measured one.
    text.setFontSize(FitFontSize(text.Caption(), 3765 * ls, maxHeight * ls, startPoints * ls, 1));
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setWidth(3825 * ls);
    // Has to follow the font, wrapping and width, because with autosize these settle the height
    // used here. A text 600 high in a frame 900 high starts 150 below the frame's top.
    text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2);
    text.setLeft(letter.Left() + letter.Width() + 120 * ls);
    // Records the fitted place as the one a later relayout goes by.
    TagCurrentPlace(text);
}

void TowerForm::ShowChoice(int k, bool shown)
{
    Shape1(k).setVisible(shown);
    Label4(k).setVisible(shown);
    ChoiceShown(k).setVisible(shown);
    // A highlight is taken away here but not brought back; showing one is left to Choose, which
    // would otherwise find itself locked.
    if (!shown) Shape2(k).setVisible(false);
}

void TowerForm::SetChoicesEnabled(bool enabled)
{
    // Goes through ChoiceShown, so a window that shows pictures in place of texts gets those
    // switched.
    for (int k = 0; k < kChoices; ++k) ChoiceShown(k).setEnabled(enabled);
}

void TowerForm::Choose(int k)
{
    for (int j = 0; j < kChoices; ++j)
        if (Shape2(j).Visible()) return;   // an answer is being judged or animated
    // Turns away an alternative the game no longer offers, before anything on screen changes.
    if (!m_game.choiceOpen(k)) return;
    // Command3_Click reads its alternative from here, so this is set before the call.
    m_choosing = k;
    for (int j = 0; j < kChoices; ++j) Shape2(j).setVisible(j == k);
    Command3_Click();
    // Takes away the face pointer that Image1_Click may have set; an armed Play Safe is over with
    // this choice.
    unsetCursor();
}

void TowerForm::Command3_Click()
{
    const int k = m_choosing;
    // Kept before SceneTick paints the frame green or red; Command2_Click puts it back.
    m_savedChoiceColour = Shape1(k).FillColor();
    switch (m_game.choose(k)) {
    case Verdict::Ignored:
        // Without this the highlight would stay and Choose would refuse further clicks.
        Shape2(k).setVisible(false);
        return;
    case Verdict::Right:
        // A right answer lowers the hanging storey of this step. The phases after that are
        // m_scene's business, and the next question comes from SceneTick.
        m_scene.drop(m_game.step());
        break;
    case Verdict::TakenAway:
        // The question stays open: the alternative disappears along with its highlight, which
        // frees Choose for another try.
        ShowChoice(k, false);
        break;
    case Verdict::Wrong:
        m_scene.fall(m_game.step());
        break;
    }
    for (int f = 0; f < kFaces; ++f) Image1(f).setEnabled(m_game.facesEnabled() && !m_game.faceCrossed(f));
    // The verdict has only changed m_scene so far; this call starts the matching timer.
    SyncTimers();
}

void TowerForm::Image1_Click(int index)
{
    // If the game refuses, the face stays uncrossed and the pointer unchanged.
    if (!m_game.armPlaySafe(index)) return;
    Image2(index).setVisible(true);
    Image1(index).setEnabled(false);
    // The pointer turns into a 32 x 32 face as a sign that Play Safe is armed, until Choose resets
    // it.
    QPixmap pointer = DrawingPixmap(QStringLiteral(PICTURE("face.svg")), QSize(32, 32));
    setMousePointerIcon(pointer);
}

void TowerForm::Command2_Click()
{
    // When the game has no further question, the screen stays as it stands.
    if (!m_game.next()) return;
    m_scene.readyHanging(m_game.step());
    // Brings back alternatives taken away and undoes the disabling done at the landing.
    for (int k = 0; k < kChoices; ++k) {
        ShowChoice(k, true);
        ChoiceShown(k).setEnabled(true);
    }
    for (int f = 0; f < kFaces; ++f) Image1(f).setEnabled(!m_game.faceCrossed(f));
    // Relies on chosen() still naming the alternative just judged, although next() has already
    // run.
    Shape1(m_game.chosen()).setFillColor(m_savedChoiceColour);
    ApplyScene();
    NextExtras();
    ShowQuestion();
}

void TowerForm::SceneTick(Animation a)
{
    // A tick that has to wait is dropped before the scene moves. The timer stays on, so the
    // animation resumes where it stopped.
    if (TickWaits(*this)) return;
    const TowerScene::Tick t = m_scene.tick(a);
    const int k = m_game.chosen();
    switch (t) {
    case TowerScene::Tick::Landed:
        // Hiding the highlight lifts the lock in Choose, so the choices are disabled in the same
        // step.
        Shape2(k).setVisible(false);
        // Landed is reported for falls as well as drops; only a drop means a right answer.
        Shape1(k).setFillColor(Bgr(a == Animation::Drop ? kGreen : kRed));
        SetChoicesEnabled(false);
        // LastLanding needs both a drop and a won game, so storeys before the last do not set it
        // off.
        if (a == Animation::Drop && m_game.phase() == Phase::Won) LastLanding();
        break;
    case TowerScene::Tick::Next:
        // Drawn and synchronised before moving on, because Command2_Click returns early when there
        // is no next question and would leave the last state undrawn.
        ApplyScene();
        SyncTimers();
        Command2_Click();
        // Command2_Click has already applied the new scene, so the steps below are skipped.
        return;
    default:
        break;
    }
    if (m_scene.blinking()) {
        const int right = m_game.rightChoice();
        // A negative index means there is no right alternative to point out.
        if (right >= 0) Shape1(right).setBorderColor(Bgr(m_scene.blinkBorder()));
    }
    // The tick changed the model; the controls follow first, then the timers, which may stop this
    // one and start the next animation's.
    ApplyScene();
    SyncTimers();
}

void TowerForm::SyncTimers()
{
    // These pairs have to agree with the timer handlers below. A further animation needs an entry
    // here, a handler and its wiring in the constructor.
    const std::pair<VbTimer*, Animation> timers[] = {{&Timer1, Animation::Finale}, {&Timer2, Animation::Collapse},
                                                     {&Timer5, Animation::Dusk},   {&Timer6, Animation::Drop},
                                                     {&Timer7, Animation::Fall},   {&Timer8, Animation::CableUp}};
    for (auto& [timer, a] : timers)
        if (timer->Enabled() != m_scene.running(a)) timer->setEnabled(m_scene.running(a));
}

void TowerForm::Timer1_Timer() { SceneTick(Animation::Finale); }
void TowerForm::Timer2_Timer() { SceneTick(Animation::Collapse); }
void TowerForm::Timer5_Timer() { SceneTick(Animation::Dusk); }
void TowerForm::Timer6_Timer() { SceneTick(Animation::Drop); }
void TowerForm::Timer7_Timer() { SceneTick(Animation::Fall); }
void TowerForm::Timer8_Timer() { SceneTick(Animation::CableUp); }

// The scene as the model has it; every moved control's layout tag follows, so that a
// relayout keeps the animated places.
void TowerForm::ApplyScene()
{
    const TowerScene& s = m_scene;
    setBackColor(Bgr(s.sky()));
    for (int i : Shape5.indices()) Shape5(i).setFillColor(Bgr(s.clouds()));
    Shape13.setVisible(s.sunShown());
    Shape13.setLeft(s.sunLeft());
    Image5.setVisible(s.smileShown());
    Image5.setLeft(s.smileLeft());
    Image5.setHeight(s.smileHeight());
    Line5.setY2(s.cableY2());
    // The label and its picture make up one storey and have to move and vanish together.
    for (VbControl* c : {static_cast<VbControl*>(&Label3(15)), static_cast<VbControl*>(&Label3Image(15))}) {
        c->setTop(s.hangingTop());
        c->setVisible(s.hangingShown());
    }
    const QString hanging = Label3Image(s.hangingStorey()).Picture();
    // Compared first, so that the same picture is not set again at every tick.
    if (Label3Image(15).Picture() != hanging) Label3Image(15).setPicture(hanging);
    for (int i = 0; i < kStoreySlots; ++i) {
        Label3(i).setVisible(s.storeyShown(i));
        Label3Image(i).setVisible(s.storeyShown(i));
        // Only visibility and colour change here; the storeys' places come from SetUpScene, which
        // is why they are missing from the tagged controls below.
        Label3(i).setBackColor(Bgr(s.storeyBack(i)));
    }
    Shape10.setVisible(s.coreShown());
    // Only the top and height come from the scene; left and width are kept as the layout left
    // them.
    Shape10.Move(Shape10.Left(), s.coreTop(), Shape10.Width(), s.coreHeight());
    // Rubble() is pure virtual, so ApplyScene must not be called from this class's constructor.
    Rubble().setVisible(s.rubbleShown());
    for (VbControl* c : {static_cast<VbControl*>(&Shape13), static_cast<VbControl*>(&Image5),
                         static_cast<VbControl*>(&Line5), static_cast<VbControl*>(&Label3(15)),
                         static_cast<VbControl*>(&Label3Image(15)), static_cast<VbControl*>(&Shape10)})
        TagCurrentPlace(*c);
}

void TowerForm::RelayoutHook()
{
    // The scene has to take on the new scale and offset before ApplyScene, or it would write
    // places in the old units over the new layout.
    m_scene.rescale(CurrentLayoutScale(), CurrentLayoutOffsetX());
    ApplyScene();
    StretchGround();
    SizeFaces();
    // Left to the derived window, which knows its own limits for FitChoice.
    FitChoices();
}

} // namespace qv::tower
