/*
 * Shows the chase in a window and feeds it keys and timer ticks. The design tables and the walls
 * are laid down once in the constructor; loading sets up the game, deals the first question and
 * starts the monster timer and the clock. From then on each key or tick goes to m_game first, and
 * the controls are then placed or captioned from its state, so the controls never decide the
 * rules. Timer1 moves the monsters, Timer2 counts the seconds and Timer3 flashes the box; a lost
 * life swaps the first two for the third until the flashing ends.
 */
#include "frmTextPacMan.h"
#include "activities/frame/ItemCountRules.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace maze;

namespace {

// Colours &HBBGGRR.
constexpr long long kRedBgr = 0x0000FF, kGreenBgr = 0x00FF00, kYellowBgr = 0x00FFFF;
constexpr long long kWhiteBgr = 0xFFFFFF, kGreyBgr = 0xC0C0C0, kDarkGreyBgr = 0x808080, kBlackBgr = 0;
constexpr int Opaque = 1, Clear = 0, Solid = 0, Right = 1, Centre = 2;

// Joins two adjacent string literals, so the name must be a literal and not a variable.
#define PICTURE(name) ":/games/mazechase/pictures/" name

constexpr Look Wall() { return {.back = kRedBgr, .backStyle = Opaque, .caption = ""}; }
constexpr Look Band() { return {.borderColor = kRedBgr, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kRedBgr}; }
constexpr Look Square() { return {.back = kGreenBgr, .backStyle = Opaque, .caption = ""}; }
// The border takes the fill's colour, so no outline shows. The buttons lay a white shape on a
// larger grey one to get their edge.
constexpr Look Rounded(long long fill) { return {.borderColor = fill, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = fill}; }
constexpr Look KeyCap() { return {.borderColor = kDarkGreyBgr, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhiteBgr}; }
constexpr Look ButtonText(double font, const char* caption = "")
{
    return {.font = font, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .autoSize = true, .caption = caption};
}
// A transparent label without text, laid over a button's shapes and caption so that a click
// anywhere on the button reaches one control.
constexpr Look Cover() { return {.backStyle = Clear, .caption = ""}; }
constexpr Look AnswerText() { return {.font = 20, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .wrap = true, .caption = ""}; }
constexpr Look Life() { return {.stretch = true, .picture = ":/quizzes/vocab/pictures/smile.svg"}; }
constexpr Look Arrow(const char* picture) { return {.stretch = true, .picture = picture}; }
constexpr Look Monster(const char* picture) { return {.stretch = true, .picture = picture}; }

using Row = ControlRow<frmTextPacMan>;
using F = frmTextPacMan;

// Places come from the board's own table, which the game also judges by, so a square is drawn
// where it answers. Move a square in that table, not here.
#define SQUARE(k) {{&F::Label3, k}, double(kSquares[k].left), double(kSquares[k].top), double(kSquares[k].width), double(kSquares[k].height), Square()}
// The text starts 60 inside the square and is 120 narrower, which leaves 60 free on each side. The
// height and the top are only a start: FitOn sets them again from the text.
#define SQUARE_TEXT(k) {{&F::Label3Text, k}, kSquares[k].left + 60.0, kSquares[k].top + 360.0, kSquares[k].width - 120.0, 495, AnswerText()}
#define MONSTER(m, picture) {{&F::Monster1, m}, double(kMonsterStart[m].left), double(kMonsterStart[m].top), double(kMonsterSize), double(kMonsterSize), Monster(picture)}
#define BAND(member, r) {{&F::member}, double(r.left), double(r.top), double(r.width), double(r.height), Band()}

// The answer squares lie lowest; the walls (built from the board's table) come next.
const Row kFloor[] = {
    SQUARE(0), SQUARE(1), SQUARE(2), SQUARE(3),
};

// The table is a static local, built at the first call, so the returned span stays valid after the
// function ends. Row order is stacking order: a later row lies above an earlier one, which is why
// each cover follows its caption and each caption its shapes.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        BAND(Shape1, kBottomBand),
        BAND(Shape2, kRightBand),
        BAND(Shape2copy, kLeftBand),
        {{&F::Shape5},             120,   240,   1815,  555,   Rounded(kWhiteBgr)},
        {{&F::Label5},             120,   240,   1695,  615,   {.font = 24, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Right, .caption = "0"}},
        {{&F::Shape3},             120,   2340,  975,   975,   Rounded(kWhiteBgr)},
        {{&F::Label4},             120,   2400,  975,   735,   {.font = 36, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .caption = "60"}},
        {{&F::Image1, 0},          8640,  120,   375,   375,   Life(), {.count = 3, .stepLeft = 480}},
        {{&F::cmdLessBot},         10200, 6720,  375,   375,   Rounded(kGreyBgr)},
        {{&F::cmdLessTop},         10230, 6735,  315,   315,   Rounded(kWhiteBgr)},
        {{&F::cmdLessLabel},       10200, 6720,  375,   375,   {.font = 14.25, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .caption = "-"}},
        {{&F::cmdMoreBot},         10680, 6720,  375,   375,   Rounded(kGreyBgr)},
        {{&F::cmdMoreTop},         10710, 6735,  315,   315,   Rounded(kWhiteBgr)},
        {{&F::cmdMoreLabel},       10680, 6720,  375,   375,   {.font = 14.25, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .caption = "+"}},
        {{&F::Label7},             11160, 6720,  615,   375,   {.font = 14, .bold = true, .fore = kWhiteBgr, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::ResizePic},          10200, 7200,  375,   375},
        {{&F::HelpPic},            10200, 7680,  375,   375},
        {{&F::Command2ShapeBot},   10680, 7200,  1095,  375,   Rounded(kGreyBgr)},
        {{&F::Command2ShapeTop},   10710, 7215,  1035,  315,   Rounded(kWhiteBgr)},
        {{&F::Command2Label},      10710, 7260,  1035,  255,   ButtonText(9.75)},
        {{&F::Command2Cover},      10680, 7200,  1095,  375,   Cover()},
        {{&F::Command1ShapeBot},   10680, 7680,  1095,  375,   Rounded(kGreyBgr)},
        {{&F::Command1ShapeTop},   10710, 7695,  1035,  315,   Rounded(kWhiteBgr)},
        {{&F::Command1Label},      10710, 7740,  1035,  255,   ButtonText(9.75)},
        {{&F::Command1Cover},      10680, 7680,  1095,  375,   Cover()},
        {{&F::Shape4, 0},          360,   5490,  255,   255,   KeyCap()},
        {{&F::Shape4, 1},          90,    5760,  255,   255,   KeyCap()},
        {{&F::Shape4, 2},          360,   5760,  255,   255,   KeyCap()},
        {{&F::Shape4, 3},          630,   5760,  255,   255,   KeyCap()},
        {{&F::Image9},             360,   5490,  240,   240,   Arrow(PICTURE("up.svg"))},
        {{&F::Image77},            90,    5760,  240,   240,   Arrow(PICTURE("left.svg"))},
        {{&F::Image88},            375,   5760,  240,   240,   Arrow(PICTURE("down.svg"))},
        {{&F::Image10},            630,   5760,  240,   240,   Arrow(PICTURE("right.svg"))},
        {{&F::Image3, 0},          600,   1080,  1215,  975,   {.stretch = true, .hidden = true}},
        {{&F::Image3, 1},          360,   6840,  1215,  975,   {.stretch = true, .hidden = true}},
        {{&F::Image3, 2},          10320, 360,   1215,  975,   {.stretch = true, .hidden = true}},
        {{&F::Image3, 3},          8640,  6960,  1215,  975,   {.stretch = true, .hidden = true}},
        MONSTER(0, PICTURE("monster-magenta.svg")),
        MONSTER(1, PICTURE("monster-blue.svg")),
        SQUARE_TEXT(0), SQUARE_TEXT(1), SQUARE_TEXT(2), SQUARE_TEXT(3),
        {{&F::Label1},             double(kBoxStart.left), double(kBoxStart.top), double(kBoxStart.width), double(kBoxStart.height),
                                                                 {.back = kYellowBgr, .backStyle = Opaque, .caption = ""}},
        {{&F::Label1Text},         5100,  4080,  1575,  495,   AnswerText()},
        {{&F::Image2},             5280,  3840,  1215,  975,   {.stretch = true, .hidden = true}},
        {{&F::Label20},            5160,  4200,  1455,  375,   {.font = 14.25, .bold = true, .fore = kBlackBgr, .back = kYellowBgr, .backStyle = Opaque, .align = Centre, .caption = "", .hidden = true}},
        {{&F::MediaPlayer1},       0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

#undef SQUARE
#undef SQUARE_TEXT
#undef MONSTER
#undef BAND

// Rounds a half to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Takes red in the high byte (0xRRGGBB), unlike the constants ending in Bgr above. The two kinds
// must not be mixed: yellow would come out as cyan.
QColor Rgb(uint32_t c) { return QColor::fromRgb(c); }

} // namespace

frmTextPacMan::frmTextPacMan() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(Qt::black);
    BuildDesign(*this, kFloor);
    // The walls are made between the two tables so that they lie over the squares and under the
    // rest. An index that already exists in the control array is reused, and only a missing one is
    // added.
    for (int i = 0; i < static_cast<int>(kWalls.size()); ++i) {
        const Rect& w = kWalls[static_cast<size_t>(i)];
        ApplyDesign(Label2.exists(i) ? Label2(i) : Label2.add(i), w.left, w.top, w.width, w.height, Wall());
    }
    BuildDesign(*this, DesignTable());
    // The rows stack in table order above the squares and the walls, whatever the order
    // the members were made in.
    for (const Row& row : DesignTable())
        for (int k = 0; k < row.repeat.count; ++k) row.control(*this, k).ZOrder(0);
    // Lets the window see the keys before the control that has the focus, which Form_KeyDown
    // depends on.
    setKeyPreview(true);
    framePlayer = &MediaPlayer1;
    MediaPlayer1.setVisible(false);

    Timer1.setInterval(kFirstInterval);
    Timer2.setInterval(1000);
    Timer3.setInterval(games::Flashing::kIntervalMs);
    // Nothing may tick before a game is set up; Form_Load starts Timer1 and Timer2, and a refused
    // game leaves all three off.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3}) t->setEnabled(false);
    animationTimers.add({&Timer1, &Timer2, &Timer3});
    gameTimer = &Timer2;
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };

    cmdLessLabel.Click = [this] { cmdLessLabel_Click(); };
    cmdMoreLabel.Click = [this] { cmdMoreLabel_Click(); };
    Command2Cover.Click = [this] { Command2Cover_Click(); };
    Command1Cover.Click = [this] { Command1Cover_Click(); };
}

// The scale and left margin in force, read afresh at each use because a relayout changes them. The
// game's checks and the placing of the controls both take them from here, so they agree. A scale
// of 0 or below counts as 1, which keeps the distances from collapsing to nothing.
maze::Scale frmTextPacMan::scale() const
{
    return {state().LayoutScaleValue > 0 ? state().LayoutScaleValue : 1.0, static_cast<double>(CurrentLayoutOffsetX())};
}

void frmTextPacMan::Form_Load()
{
    FrameHead();
    state().LayoutScaleValue = 1;
    quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    // The kind has to be read here, because the pairs are moved into the game on the next line.
    m_kind = pairs.kind();
    // Refused before anything is dealt: Deal would ask for a current question that does not exist.
    // The return also leaves the timers stopped.
    if (m_game.setUp(std::move(pairs), state().GameItemCount) != MazeGame::Setup::Ready) {
        Refuse();
        return;
    }
    if (CountButtonsHidden(CountSteps::ByEight, state().ItemCount.toInt()))
        for (VbControl* c : std::initializer_list<VbControl*>{&cmdLessBot, &cmdLessTop, &cmdLessLabel, &cmdMoreBot, &cmdMoreTop, &cmdMoreLabel})
            c->setVisible(false);
    Command2Label.setCaption(AT(102));
    Command1Label.setCaption(state().SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label20.setCaption(AT(191) + QStringLiteral(" (X)"));
    // Needs the caption set just above, since the fitting measures that text.
    FitPlayCaption();
    Label20.setVisible(picSound());
    Label20.ZOrder(0);
    // The controls are filled and placed from the game before the timers start, so the first tick
    // meets a complete board.
    Deal();
    ShowQuestionCounter();
    CentreCaptions();
    PlaceBox();
    PlaceMonsters();
    // A new game starts again at the slowest interval, whatever the one before had reached.
    Timer1.setInterval(m_game.monsterInterval());
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
    FrameTail();
    StretchBands();
}

// The squares and the prompt of the question asked.
void frmTextPacMan::Deal()
{
    // Each of the four squares is set at every deal, because the left-out one changes: the square
    // hidden before has to come back and the one just answered has to go. Answers are pictures
    // when picSound() holds and texts otherwise.
    for (int k = 0; k < 4; ++k) {
        const bool shown = m_game.squareShown(k);
        Label3(k).setVisible(shown);
        if (picSound()) {
            Label3Text(k).setCaption(QString());
            Label3Text(k).setVisible(false);
            // Only a shown square loads a picture; the left-out one has an empty answer and is
            // merely hidden.
            if (shown) ShowPictureOrPlaceholder(Image3(k), m_game.squareAnswer(k));
            Image3(k).setVisible(shown);
        } else {
            Label3Text(k).setCaption(m_game.squareAnswer(k));
            Label3Text(k).setVisible(shown);
        }
    }
    const QString& prompt = m_game.current().prompt;
    // The prompt takes one of three forms: a text on the box, a picture on the box, or a sound
    // with both of those hidden. Each branch also clears what another form could have left behind.
    if (textPrompt()) {
        Image2.setVisible(false);
        Label1Text.setCaption(prompt);
        Label1Text.setVisible(true);
    } else if (m_kind == MatchKind::Picture) {
        Label1Text.setCaption(QString());
        ShowPictureOrPlaceholder(Image2, prompt);
        Image2.setVisible(true);
    } else {
        Label1Text.setCaption(QString());
        Image2.setVisible(false);
        PlaySound();
    }
    // The fitting comes last, as it measures the captions set above.
    FitTexts();
}

void frmTextPacMan::PlaySound()
{
    // Called after a restart as well as from Deal, so it has to do nothing in a game without
    // sounds.
    if (!picSound()) return;
    // The sound of the question before is stopped first, so that it does not run on into this one.
    MediaPlayer1.Stop();
    MediaPlayer1.setFileName(m_game.current().prompt);
}

// A text fitted on its square or on the box: the font that fits within the width less
// 60 on each side, centred on the height.
void frmTextPacMan::FitOn(VbLabel& text, const VbControl& on)
{
    const double s = scale().s;
    // The label is hidden while its size changes, to spare the player the steps in between, and
    // gets back the visibility it had. A hidden text therefore stays hidden after fitting.
    const bool shown = text.Visible();
    text.setVisible(false);
    text.setWordWrap(true);
    text.setAutoSize(true);
    // At scale 1 a control 1695 wide leaves 1575 for the text. The width is set again after the
    // font, because an auto-sizing label may change its own width with it.
    text.setWidth(on.Width() - 120 * s);
    text.setFontSize(FitFontSize(text.Caption(), on.Width() - 120 * s, on.Height(), 20 * s, 1));
    text.setWidth(on.Width() - 120 * s);
    text.setAutoSize(true);
    // The label's height is now that of the wrapped text: on a control 975 high, a text 495 high
    // starts 240 below the top.
    text.setTop(on.Top() + (on.Height() - text.Height()) / 2);
    text.setLeft(on.Left() + 60 * s);
    TagCurrentPlace(text);
    text.setVisible(shown);
}

void frmTextPacMan::FitTexts()
{
    if (!picSound())
        for (int k : m_game.usedSquares()) FitOn(Label3Text(k), Label3(k));
    if (textPrompt()) FitOn(Label1Text, Label1);
}

void frmTextPacMan::ShowQuestionCounter()
{
    const double ls = CurrentLayoutScale();
    Label7.setVisible(false);
    // The step counts from 0, so the first of 8 questions shows as 1/8.
    Label7.setCaption(QString::number(m_game.step() + 1) + QStringLiteral("/") + QString::number(m_game.questionCount()));
    Label7.setFontSize(FitFontSize(Label7.Caption(), 615 * ls, cmdLessBot.Height(), 14 * ls, 1));
    Label7.setAutoSize(true);
    // Centred in the 705 right of the plus button. At scale 1 that space starts at 11055, so a
    // caption 405 wide gets 150 on each side and its left at 11205.
    Label7.setLeft(cmdMoreBot.Left() + cmdMoreBot.Width() + (705 * ls - Label7.Width()) / 2);
    Label7.setTop(cmdLessBot.Top() + (cmdLessBot.Height() - Label7.Height()) / 2);
    // The fitted font and place are tagged as well as set, so that a relayout works from these and
    // not from those of an earlier caption.
    TagFontSize(Label7, Label7.FontSize());
    TagLeftTop(Label7, Whole(Label7.Left()), Whole(Label7.Top()));
    Label7.setVisible(true);
}

// The box with its text, picture and "Play (X)" where the game has it; their tags
// keep the places for a relayout.
void frmTextPacMan::PlaceBox()
{
    const Scale at = scale();
    // The game holds the box in design units; only here are they turned into window units. The
    // prompt, the picture and the play label are placed relative to Label1, so it has to move
    // first.
    const Rect& b = m_game.box();
    Label1.Move(at.x(b.left), at.y(b.top));
    Label1Text.Move(Label1.Left() + 60 * at.s, Label1.Top() + (Label1.Height() - Label1Text.Height()) / 2);
    // The offsets repeat the design table: with the box at 5040, 3720 and scale 1, the picture
    // lands at 5280, 3840 and the play label at 5160, 4200. A change to one of those rows needs
    // the same change here.
    Image2.Move(Label1.Left() + 240 * at.s, Label1.Top() + 120 * at.s);
    Label20.Move(Label1.Left() + 120 * at.s, Label1.Top() + 480 * at.s);
    for (VbControl* c : std::initializer_list<VbControl*>{&Label1, &Label1Text, &Image2, &Label20})
        TagLeftTop(*c, Whole(c->Left()), Whole(c->Top()));
}

void frmTextPacMan::PlaceMonsters()
{
    const Scale at = scale();
    // Both monsters are placed though only one acts in a tick, since a restart and a relayout move
    // the two together.
    for (int m = 0; m < 2; ++m) {
        const Rect& r = m_game.monsters().at(m);
        Monster1(m).Move(at.x(r.left), at.y(r.top));
        TagLeftTop(Monster1(m), Whole(Monster1(m).Left()), Whole(Monster1(m).Top()));
    }
}

// The bands reach the window's edges; the left one also fills the margin left of a
// centred layout.
void frmTextPacMan::StretchBands()
{
    // The limit at 0 keeps the size from going negative when the window ends before the band
    // begins.
    Shape1.Move(Shape1.Left(), Shape1.Top(), ScaleWidth(), std::max(0.0, ScaleHeight() - Shape1.Top()));
    Shape2.Move(Shape2.Left(), 0, std::max(0.0, ScaleWidth() - Shape2.Left()), ScaleHeight());
    // The band starts at the window's edge and runs 15 past the left edge of wall 0, so no gap
    // shows between them.
    Shape2copy.Move(0, Shape2copy.Top(), Label2(0).Left() + 15, Shape2copy.Height());
}

// Each button's caption centred on it: across on its grey shape, down on its white one.
void frmTextPacMan::CentreCaptions()
{
    const auto centre = [](VbLabel& label, const VbShape& bottom, const VbShape& top) {
        // Auto-sizing comes first, so the width and height used below are those of the text.
        label.setAutoSize(true);
        label.setLeft(bottom.Left() + (bottom.Width() - label.Width()) / 2);
        label.setTop(top.Top() + (top.Height() - label.Height()) / 2);
    };
    centre(Command2Label, Command2ShapeBot, Command2ShapeTop);
    centre(Command1Label, Command1ShapeBot, Command1ShapeTop);
}

void frmTextPacMan::Form_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    // The code is copied because keyCode is set to 0 next, which keeps the key from the focused
    // control. That happens in every phase, so an arrow pressed during the flashing does not
    // wander off to a control either.
    const int code = keyCode;
    if (DirOfKey(code) || code == 88) keyCode = 0;   // the window's keys, not a control's
    if (m_game.phase() != Phase::Playing) return;
    // X (88) replays the sound and returns, so it neither steps the box nor runs the square check.
    if (picSound() && code == 88) {
        MediaPlayer1.Play();
        return;
    }
    ProbeReader<ColourReader> probe(m_probe);
    // The probe gives the game the colours around the box, by which it tells a wall from a free
    // way.
    After(m_game.key(code, scale(), probe));
}

void frmTextPacMan::After(Event e)
{
    // The box is placed before the event is handled, so that it already stands on the answered
    // square when the flashing, the next question or the notice begins.
    PlaceBox();
    switch (e) {
    case Event::None:
    case Event::Moved:
    case Event::Stayed:
        return;
    case Event::LifeLost:
        LoseLife();
        return;
    case Event::NextQuestion:
        Label5.setCaption(QString::number(m_game.score()));
        // The game has already shortened its interval and refilled its clock by now; the timer and
        // the labels only take over the new values.
        Timer1.setInterval(m_game.monsterInterval());
        ShowQuestionCounter();
        Label4.setCaption(QString::number(m_game.secondsLeft()));
        Deal();
        return;
    case Event::Won:
        // The square answered last is the hidden one by now, but no further deal follows to hide
        // its text, so it is done here.
        Label3Text(m_game.hiddenSquare()).setVisible(false);
        // The timers stop before the notice, so nothing moves or counts while it is open.
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
        Label5.setCaption(QString::number(m_game.score()));
        Notice(this, AT(156), AT(140));
        return;
    }
}

// The window's half of a lost life, reached from a key and from a monster tick. The game has
// already taken the life and entered Losing; this only exchanges the timers.
void frmTextPacMan::LoseLife()
{
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(true);
}

void frmTextPacMan::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    ProbeReader<ColourReader> probe(m_probe);
    const int lost = m_game.monsterTick(scale(), probe);
    // The monsters are redrawn before the loss is handled, so the one that touched the box is seen
    // where it did.
    PlaceMonsters();
    // Two lives lost in one tick still start one flashing; the hearts are brought up to date when
    // it ends.
    if (lost > 0) LoseLife();
}

void frmTextPacMan::Timer2_Timer()
{
    if (TickWaits(*this)) return;
    m_game.clockTick();
    Label4.setCaption(QString::number(m_game.secondsLeft()));
}

void frmTextPacMan::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    const MazeGame::FlashStep step = m_game.flashTick();
    if (step == MazeGame::FlashStep::Flash) {
        Label1.setBackColor(Rgb(m_game.flashing().colour()));
        return;
    }
    // Reached by each result other than Flash, so the timer stops and the box is yellow again
    // whether the game restarts or ends.
    Timer3.setEnabled(false);
    Label1.setBackColor(Rgb(kYellow));
    if (step == MazeGame::FlashStep::GameOver) {
        for (int i = 0; i < kLives; ++i) Image1(i).setVisible(false);
        Notice(this, AT(157), QString());
        return;
    }
    if (step != MazeGame::FlashStep::Restarted) return;
    // Box and monsters are back at their start places in the game, and are drawn there before
    // their timers run again.
    PlaceBox();
    PlaceMonsters();
    Timer1.setEnabled(true);
    Label4.setCaption(QString::number(m_game.secondsLeft()));
    Timer2.setEnabled(true);
    // Hides the pictures from the number of lives upward: with 2 lives left only index 2 goes,
    // with 1 left both 1 and 2. Working from the count also covers two lives lost at once.
    for (int i = std::max(0, m_game.lives()); i < kLives; ++i) Image1(i).setVisible(false);
    PlaySound();
}

void frmTextPacMan::cmdMoreLabel_Click()
{
    // An empty result means there is no further step, and then the running game goes on untouched.
    // Otherwise the new count has to be stored before the restart, since the set-up reads it from
    // the state.
    if (const auto next = CountAfterMore(CountSteps::ByEight, state().GameItemCount, state().ItemCount.toInt())) {
        state().GameItemCount = *next;
        Restart_Click();
    }
}

void frmTextPacMan::cmdLessLabel_Click()
{
    if (const auto next = CountAfterLess(CountSteps::ByEight, state().GameItemCount, state().ItemCount.toInt())) {
        state().GameItemCount = *next;
        Restart_Click();
    }
}

// "Play (X)" is drawn smaller where its language makes it wider than its label (Spanish
// "Reproducir (X)"), from its design size at the scale in force.
void frmTextPacMan::FitPlayCaption()
{
    // Starting from the design size at each call keeps repeated relayouts from shrinking the text
    // further and further.
    Label20.setFontSize(14.25 * scale().s);
    Label20.FitOneLine(Label20.Width(), 6.75);
}

void frmTextPacMan::RelayoutHook()
{
    // The texts are fitted before PlaceBox, which centres the prompt by its height and would
    // otherwise use the height from the old scale.
    FitTexts();
    FitPlayCaption();
    Label7.setAutoSize(true);
    StretchBands();
    CentreCaptions();
    PlaceBox();
    PlaceMonsters();
}

void frmTextPacMan::BeforeHelpBox()
{
    // Stops the flashing too, not just the chase. Nothing here starts the timers again, because in
    // this game help is always followed by a restart, and loading sets them going.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3}) t->setEnabled(false);
}

QV_REGISTER_FORM(frmTextPacMan)

} // namespace qv
