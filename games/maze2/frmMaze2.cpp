/*
 * Draws the maze game held in m_game and passes it every key, click and timer tick. The window
 * keeps no rules of its own: each call into the game returns a small result, and the handler
 * repaints or restarts only what that result names. Controls come from one table in design twips,
 * and everything moved at run time is placed by the present layout scale or by controls already
 * laid out. Form_Load must set the game up before any timer runs. From then on a catch or an empty
 * bar goes through StartCaught, which hands over from the chase timers to Timer6, and Timer6_Timer
 * hands back.
 */
#include "frmMaze2.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace maze2;

namespace {

// Colours &HBBGGRR.
constexpr long long kBackBgr = 0xFFC0C0;        // light blue, the window
constexpr long long kWhiteBgr = 0xFFFFFF, kBlackBgr = 0, kRedBgr = 0x0000FF, kGreenBgr = 0x00FF00;
constexpr long long kBlueBgr = 0xFF8080;        // the letters, the bar, the keys' ground
constexpr long long kGroundBgr = 0xE0E0E0;      // the maze's ground
constexpr long long kYellowBgr = 0x00FFFF, kNavyBgr = 0x800000;
constexpr int Opaque = 1, Clear = 0, Solid = 0, Centre = 2;
constexpr double kDesignWidth = 12000, kDesignHeight = 8160;
// 1920 + 8055 / 2.0 is 5947.5, the middle of the band that the prompt box and the answer line
// share. The 2.0 keeps the half twip.
constexpr double kLineTop = 1800, kLineCentre = 1920 + 8055 / 2.0;
constexpr double kLineWidthAtLoad = 11000, kLineWidthNextWord = 10500;
constexpr double kLineFont = 28, kSmallestLineFont = 6;

#define PICTURE(name) ":/games/maze2/pictures/" name

constexpr Look Cell() { return {.font = 14, .bold = true, .fore = kBlueBgr, .back = kWhiteBgr, .backStyle = Opaque, .align = Centre, .caption = ""}; }
// Walls start hidden; ShowWalls turns on the ones the game's maze has.
constexpr Look Wall() { return {.borderColor = kBlackBgr, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBlackBgr, .hidden = true}; }
constexpr Look Filled(long long c, bool hidden = false)
{
    return {.borderColor = c, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = c, .hidden = hidden};
}
constexpr Look Picture(const char* picture, bool hidden = false) { return {.stretch = true, .picture = picture, .hidden = hidden}; }
constexpr Look Square(long long c, bool hidden = false) { return {.back = c, .backStyle = Opaque, .caption = "", .hidden = hidden}; }
constexpr Look ButtonCaption() { return {.font = 9.75, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .autoSize = true, .caption = ""}; }

using F = frmMaze2;
using Row = ControlRow<F>;

// One row of fifteen cells from index 15 * r, 480 twips apart. CELLS(2), for example, makes cells
// 30 to 44 at top 3480. A cell is 435 wide, so 45 twips are left between neighbours for a wall.
#define CELLS(r) {{&F::Label1, 15 * (r)}, 2400, 2520 + 480.0 * (r), 435, 435, Cell(), {15, 480, 0}}
// The wall fills the 45 twips left of its cell, 2355 to 2400 in the first column. Its length of
// 525 is one step of 480 plus 45, so walls that meet close the corner between them.
#define VWALLS(r) {{&F::vertline, 15 * (r)}, 2355, 2475 + 480.0 * (r), 45, 525, Wall(), {15, 480, 0}}
#define HWALLS(r) {{&F::horline, 15 * (r)}, 2355, 2475 + 480.0 * (r), 525, 45, Wall(), {15, 480, 0}}
// The three pictures of a button lie on the same place, so no more than one of them should be
// visible at a time.
#define BUTTON(array, i, top, picture, hidden) {{&F::array, i}, 10440, top, 1260, 360, Picture(PICTURE(picture), hidden)}

std::span<const Row> DesignTable()
{
    // Static because the returned span only points at the rows, which must outlive the call. Row
    // order is also stacking order: the time left must follow its red ground, a text its white
    // box, and the larger frame Shape4(1) must come before the smaller Shape4(0), or the later one
    // would cover the other.
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1},          2370,  2490,  7230,  5310,  Filled(kGroundBgr)},
        CELLS(0), CELLS(1), CELLS(2), CELLS(3), CELLS(4), CELLS(5), CELLS(6), CELLS(7), CELLS(8), CELLS(9), CELLS(10),
        VWALLS(0), VWALLS(1), VWALLS(2), VWALLS(3), VWALLS(4), VWALLS(5), VWALLS(6), VWALLS(7), VWALLS(8), VWALLS(9), VWALLS(10),
        HWALLS(0), HWALLS(1), HWALLS(2), HWALLS(3), HWALLS(4), HWALLS(5), HWALLS(6), HWALLS(7), HWALLS(8), HWALLS(9), HWALLS(10),
        {{&F::Image1},          2400,  2520,  435,   435,   Picture(PICTURE("ghost-red.svg"))},
        {{&F::Image2},          9120,  2520,  435,   435,   Picture(PICTURE("ghost-orange.svg"), true)},
        {{&F::Image3},          2400,  7320,  435,   435,   Picture(PICTURE("ghost-green.svg"), true)},
        {{&F::Image4},          9120,  7320,  435,   435,   Picture(PICTURE("ghost-purple.svg"), true)},
        {{&F::Shape2},          1920,  2520,  135,   5295,  Filled(kRedBgr)},
        {{&F::Shape3},          1920,  2520,  135,   5295,  Filled(kBlueBgr)},
        {{&F::Label6},          10440, 0,     1455,  615,   {.font = 24, .bold = true, .fore = kYellowBgr, .backStyle = Clear, .caption = "0"}},
        {{&F::Image6, 0},       120,   120,   360,   360,   Picture(PICTURE("life.svg")), {3, 480, 0}},
        {{&F::l5cover},         1920,  480,   8055,  735,   Square(kWhiteBgr, true)},
        {{&F::Label5},          1920,  480,   8055,  735,   {.font = 28, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true, .caption = "", .hidden = true}},
        {{&F::Label8},          5040,  60,    1815,  1725,  Square(kWhiteBgr, true)},
        {{&F::Image5},          5100,  120,   1695,  1605,  {.stretch = true, .hidden = true}},
        {{&F::Shape4, 1},       4755,  1035,  2385,  555,   {.borderColor = kNavyBgr, .borderWidth = 2, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kBlueBgr, .hidden = true}},
        {{&F::Shape4, 0},       4800,  1080,  2295,  465,   {.borderColor = kNavyBgr, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kWhiteBgr, .hidden = true}},
        {{&F::Label11},         4800,  1080,  2295,  465,   {.font = 14, .bold = true, .fore = kNavyBgr, .backStyle = Clear, .align = Centre, .caption = "", .hidden = true}},
        {{&F::Label2},          1920,  kLineTop, 8055, 645, {.font = 28, .bold = true, .fore = kBlackBgr, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::Label10},         10440, 5280,  1215,  1215,  Square(kBlueBgr)},
        {{&F::Label9, 0},       10890, 5370,  300,   300,   Square(kWhiteBgr)},
        {{&F::Label9, 1},       10530, 5730,  300,   300,   Square(kWhiteBgr)},
        {{&F::Label9, 2},       10890, 5730,  300,   300,   Square(kWhiteBgr)},
        {{&F::Label9, 3},       11250, 5730,  300,   300,   Square(kWhiteBgr)},
        {{&F::Label9, 4},       10890, 6090,  300,   300,   Square(kWhiteBgr)},
        {{&F::Image9},          10920, 5400,  240,   240,   Picture(PICTURE("up.svg"))},
        {{&F::Image77},         10560, 5760,  240,   240,   Picture(PICTURE("left.svg"))},
        {{&F::Image88},         10920, 5760,  240,   240,   Picture(PICTURE("down.svg"))},
        {{&F::Image10},         11280, 5760,  240,   240,   Picture(PICTURE("right.svg"))},
        {{&F::Label7},          10920, 6120,  255,   255,   {.font = 12, .bold = true, .fore = kNavyBgr, .backStyle = Clear, .align = Centre, .caption = "Z"}},
        BUTTON(Image8, 0, 6840, "button-normal.svg", false),
        BUTTON(Image8, 1, 6840, "button-hover.svg", true),
        BUTTON(Image8, 2, 6840, "button-pressed.svg", true),
        {{&F::Image8Label},     10440, 6840,  1260,  360,   ButtonCaption()},
        BUTTON(Image7, 0, 7320, "button-normal.svg", false),
        BUTTON(Image7, 1, 7320, "button-hover.svg", true),
        BUTTON(Image7, 2, 7320, "button-pressed.svg", true),
        {{&F::Image7Label},     10440, 7320,  1260,  360,   ButtonCaption()},
        {{&F::Label3},          10440, 6840,  1260,  360,   {.caption = "", .hidden = true}},
        {{&F::Label4},          10440, 7320,  1260,  360,   {.caption = "", .hidden = true}},
        {{&F::ResizePic},       9960,  6840,  375,   375},
        {{&F::HelpPic},         9960,  7320,  375,   375},
        {{&F::MediaPlayer1},    0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

#undef CELLS
#undef VWALLS
#undef HWALLS
#undef BUTTON

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double x) { return static_cast<int>(RoundHalfEven(x)); }

} // namespace

// Builds the controls and connects the handlers, but starts nothing: the timers get their
// intervals here and are left off for Form_Load to enable.
frmMaze2::frmMaze2() : ActivityForm(FormName)
{
    setScaleSize(kDesignWidth, kDesignHeight);
    setBackColor(VbColor(kBackBgr));
    BuildDesign(*this, DesignTable());
    // The rows stack in table order, whatever the order the members were made in.
    for (const Row& row : DesignTable())
        for (int k = 0; k < row.repeat.count; ++k) row.control(*this, k).ZOrder(0);
    // The form sees each key before the control with the focus does, so the arrows steer the
    // player wherever the focus is.
    setKeyPreview(true);
    // Moves must arrive with no mouse button held, since Form_MouseMove uses them to put the two
    // buttons back to rest.
    setMouseTracking(true);
    framePlayer = &MediaPlayer1;
    MediaPlayer1.setVisible(false);

    VbTimer* monsters[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    for (int m = 0; m < kMonsters; ++m) {
        monsters[m]->setInterval(kFirstIntervals[static_cast<size_t>(m)]);
        // m is captured by value because the loop variable is gone by the time a tick arrives.
        monsters[m]->Timer = [this, m] { MonsterTimer_Timer(m); };
    }
    Timer5.setInterval(1000);
    Timer6.setInterval(games::Flashing::kIntervalMs);
    Timer7.setInterval(100);
    Timer5.Timer = [this] { Timer5_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };
    Timer7.Timer = [this] { Timer7_Timer(); };
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7}) t->setEnabled(false);
    animationTimers.add({&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7});

    Image9.Click = [this] { Image9_Click(); };
    Image77.Click = [this] { Image77_Click(); };
    Image88.Click = [this] { Image88_Click(); };
    Image10.Click = [this] { Image10_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    Label11.Click = [this] { Label11_Click(); };
    m_restart.bind([this] { Restart_Click(); });
    m_return.bind([this] { Return_Click(); });
}

// m runs from 0 to 3 and is not checked. The order here must match MonsterTimer, as the same index
// also names the monster in m_game.
VbImage& frmMaze2::Monster(int m)
{
    VbImage* pictures[] = {&Image1, &Image2, &Image3, &Image4};
    return *pictures[m];
}

VbTimer& frmMaze2::MonsterTimer(int m)
{
    VbTimer* timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    return *timers[m];
}

double frmMaze2::scale() const { return CurrentLayoutScale(); }

// Read from the label as it now stands, so the result already holds the scale and offset and must
// not be scaled again.
QPointF frmMaze2::CellPlace(int c) const { return {Label1(c).Left(), Label1(c).Top()}; }

// Every kind except picture and sound is shown as text.
bool frmMaze2::textPrompt() const
{
    return m_game.kind() != MatchKind::Picture && m_game.kind() != MatchKind::Sound;
}

void frmMaze2::Form_Load()
{
    FrameHead();
    // A failed setup returns before any timer is enabled, so no tick reaches a game that has no
    // words.
    if (!m_game.setUp(quiz::QuizPairs::Current(), ExerciseCharset())) {
        Refuse();
        return;
    }
    Label6.setCaption(QStringLiteral("0"));
    Label3.setCaption(AT(102));
    Label4.setCaption(state().SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label11.setCaption(AT(191) + QStringLiteral(" (X)"));
    // The buttons copy their captions from the hidden labels, which therefore have to be filled
    // first.
    m_restart.setCaption(Label3.Caption());
    m_return.setCaption(Label4.Caption());
    Label3.setVisible(false);
    Label4.setVisible(false);
    ShowWord(kLineWidthAtLoad);
    ShowWalls();
    ShowMonsters();
    ShowBar();
    ShowLives();
    // Only the first monster's timer starts here. The others are started by StartMonsterTimers,
    // once the game reports them active.
    Timer1.setInterval(m_game.interval(0));
    Timer1.setEnabled(true);
    // Timer5 fires once, a second from now: its handler ends the pause in the game and switches
    // the timer off again.
    Timer5.setEnabled(true);
    Timer7.setEnabled(true);
    FrameTail();
}

// The word in play: the cells, the answer line fitted within `lineLimit` design twips,
// and the prompt by the kind of the pairs.
void frmMaze2::ShowWord(double lineLimit)
{
    ShowCells();
    Label2.setCaption(m_game.shown());
    FitLine(lineLimit);
    // Everything belonging to any kind of prompt is hidden first, so each branch below has to show
    // only its own controls.
    for (VbControl* c : std::initializer_list<VbControl*>{&Label5, &l5cover, &Label8, &Image5, &Label11, &Shape4(0), &Shape4(1)})
        c->setVisible(false);
    const QString prompt = m_game.prompt();
    if (textPrompt()) {
        Label5.setCaption(prompt);
        // Fitted while still hidden. FitPrompt restores the visibility it found, so the label is
        // shown only afterwards.
        FitPrompt();
        // A prompt of blanks alone hides the white box too, rather than leaving it empty above the
        // maze.
        const bool shown = !TrimBlanks(prompt).isEmpty();
        Label5.setVisible(shown);
        l5cover.setVisible(shown);
    } else if (m_game.kind() == MatchKind::Picture) {
        ShowPictureOrPlaceholder(Image5, prompt);
        Label8.setVisible(true);
        Image5.setVisible(true);
    } else {
        Label11.setVisible(true);
        Shape4(0).setVisible(true);
        Shape4(1).setVisible(true);
        // The prompt is the sound's file name here. The Play calls in PressKey, Label11_Click and
        // Timer6_Timer all act on the file named last.
        MediaPlayer1.setFileName(prompt);
    }
}

// The answer line from 28 points down, a point at a time, while wider than the limit;
// centred over the maze.
void frmMaze2::FitLine(double limit)
{
    const double s = scale();
    const double off = CurrentLayoutOffsetX();
    // With AutoSize the label's width follows its text and font, which is what the loop below
    // measures.
    Label2.setAutoSize(true);
    double size = kLineFont * s;
    Label2.setFontSize(size);
    // The second test stops the font from falling below 6 points times the scale. At scale 1 the
    // sizes run 28, 27, 26 and so on down to 6, and a line still too wide then stays at 6. At
    // scale 1.5 they run from 42 down to 9.
    while (Label2.Width() > limit * s && size - 1 >= kSmallestLineFont * s) {
        size -= 1;
        Label2.setFontSize(size);
    }
    Label2.Move(off + kLineCentre * s - Label2.Width() / 2, kLineTop * s);
    TagFontSize(Label2, Label2.FontSize());
    TagLeftTop(Label2, Whole(Label2.Left()), Whole(Label2.Top()));
}

// The prompt text fitted on its white box, centred down it.
void frmMaze2::FitPrompt()
{
    const double s = scale();
    // The label is hidden while its size changes, so the steps in between are not seen, and its
    // earlier state is put back at the end.
    const bool shown = Label5.Visible();
    Label5.setVisible(false);
    Label5.setWordWrap(true);
    Label5.setAutoSize(true);
    Label5.setWidth(l5cover.Width());
    Label5.setFontSize(FitFontSize(Label5.Caption(), l5cover.Width() - 240 * s, l5cover.Height(), 28 * s, 1));
    // The box's width is set again after the font change, so that the wrapped height used for
    // centring is the height at that width.
    Label5.setWidth(l5cover.Width());
    Label5.setAutoSize(true);
    // Half of the spare height goes above the text: in a box 735 high, a text 435 high starts 150
    // down. A text taller than the box sticks out equally above and below.
    Label5.Move(l5cover.Left(), l5cover.Top() + (l5cover.Height() - Label5.Height()) / 2);
    TagCurrentPlace(Label5);
    Label5.setVisible(shown);
}

void frmMaze2::ShowCells()
{
    for (int c = 0; c < kCells; ++c) PaintCell(c);
}

// Colours a cell from the game's present state, so after a move both the cell left and the cell
// entered need a call: the first turns white again, the second green or red.
void frmMaze2::PaintCell(int c)
{
    VbLabel& cell = Label1(c);
    cell.setCaption(m_game.cell(c));
    const bool player = c == m_game.player();
    cell.setBackColor(VbColor(!player ? kWhiteBgr : m_game.playerRed() ? kRedBgr : kGreenBgr));
}

// A cell owns just its left and top walls. The wall on its right is the left wall of the next cell
// in the row, and the wall below is the top wall of the cell beneath.
void frmMaze2::ShowWalls()
{
    for (int c = 0; c < kCells; ++c) {
        vertline(c).setVisible(m_game.walls().vertical(c));
        horline(c).setVisible(m_game.walls().horizontal(c));
    }
}

// Each monster on its cell's place, shown while it is in the chase.
void frmMaze2::ShowMonsters()
{
    // Monsters not yet in the chase are moved as well, so they are already in place when they are
    // first shown.
    for (int m = 0; m < kMonsters; ++m) {
        VbImage& picture = Monster(m);
        const QPointF at = CellPlace(m_game.monsterCell(m));
        picture.Move(at.x(), at.y());
        TagLeftTop(picture, Whole(at.x()), Whole(at.y()));
        picture.setVisible(m_game.monsterActive(m));
    }
}

// The time left, shrinking from the top of its red ground.
void frmMaze2::ShowBar()
{
    const double s = scale();
    const double h = m_game.bar() * s;
    // The bar's height in design twips is scaled and taken off the bottom edge, so the bottom
    // stays fixed while the top sinks. At scale 1, a bar of 3000 gets top 2520 + 5295 - 3000 =
    // 4815 and still ends at 7815.
    Shape3.Move(Shape2.Left(), Shape2.Top() + Shape2.Height() - h, Shape2.Width(), h);
    TagLeftTop(Shape3, Whole(Shape3.Left()), Whole(Shape3.Top()));
    TagSize(Shape3, Whole(Shape3.Width()), Whole(Shape3.Height()));
    Shape3.setVisible(m_game.barShown());
}

void frmMaze2::ShowLives()
{
    // With two lives, pictures 0 and 1 are shown. Once the game is over none is, whatever the
    // count says.
    for (int i = 0; i < kLives; ++i) Image6(i).setVisible(m_game.phase() != Phase::Over && i < m_game.lives());
}

void frmMaze2::StartMonsterTimers()
{
    // Also switches off the timers of monsters that are not active, and reads the intervals afresh
    // in case the game has changed them.
    for (int m = 0; m < kMonsters; ++m) {
        MonsterTimer(m).setInterval(m_game.interval(m));
        MonsterTimer(m).setEnabled(m_game.monsterActive(m));
    }
}

// Starts the flashing and freezes the monsters and the time bar. Those five timers stay off until
// Timer6_Timer finds the flashing done and a life left.
void frmMaze2::StartCaught()
{
    Timer6.setEnabled(true);
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer7}) t->setEnabled(false);
}

void frmMaze2::Form_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    // Copied first because keyCode is a reference and is set to 0 below, which keeps the game's
    // keys from acting on any control. The range test relies on the arrow codes being consecutive,
    // from left to down. Other keys go to PressKey too, where the game declines them.
    const int code = keyCode;
    if ((code >= kKeyLeft && code <= kKeyDown) || code == kKeyX || code == kKeyZ) keyCode = 0;   // the game's keys
    PressKey(code);
}

// The keyboard and the on-screen keys alike: nothing while paused, flashing or over.
void frmMaze2::PressKey(int keyCode)
{
    // Taken before the game handles the key, since afterwards player() may already be the new
    // cell.
    const int before = m_game.player();
    const KeyResult r = m_game.key(keyCode);
    if (!r.taken) return;
    if (r.replay) MediaPlayer1.Play();
    // A finished word brings new walls, monsters and letters, so all of them are redrawn. ShowWord
    // repaints every cell, so the two single repaints of the other branch are not needed.
    if (r.wordComplete) {
        Label6.setCaption(QString::number(m_game.score()));
        ShowBar();
        ShowWalls();
        ShowMonsters();
        StartMonsterTimers();
        ShowWord(kLineWidthNextWord);
    } else {
        // If the key did not move the player, both calls paint the same cell.
        PaintCell(before);
        PaintCell(m_game.player());
        if (r.zapped) {
            // Only the caption changes here; the font size stays as ShowWord fitted it for this
            // word.
            Label2.setCaption(m_game.shown());
            Label6.setCaption(QString::number(m_game.score()));
        }
        // Begins the one-second pause, which ends when Timer5_Timer calls pauseOver and repaints
        // the player's cell.
        if (r.wrong) Timer5.setEnabled(true);
    }
    // Has to come last: StartMonsterTimers above may just have enabled timers that StartCaught
    // must stop.
    if (r.caught) StartCaught();
}

// A move over the form itself means the pointer is on neither button, so both drop their hover
// look.
void frmMaze2::Form_MouseMove(int, int, double, double)
{
    m_restart.rest();
    m_return.rest();
}

void frmMaze2::Label11_Click() { MediaPlayer1.Play(); }

void frmMaze2::MonsterTimer_Timer(int m)
{
    // A tick held back here changes nothing, and the timer stays enabled, so a later tick tries
    // again.
    if (TickWaits(*this)) return;
    // Distances between the monster's picture and the player's cell, as they stand.
    const int from = m_game.monsterCell(m);
    // The game works out its distances from places supplied by this function. The monster's own
    // cell gives the picture's actual position, while any other cell, or one shared with the
    // player, gives the cell label's position.
    const Maze2Game::MonsterStep step = m_game.monsterTick(m, [this, m, from](int c) {
        return c == from && c != m_game.player() ? QPointF(Monster(m).Left(), Monster(m).Top()) : CellPlace(c);
    });
    if (step.moved) {
        VbImage& picture = Monster(m);
        // Asks for the cell again, because `from` is the one the monster has just left.
        const QPointF at = CellPlace(m_game.monsterCell(m));
        picture.Move(at.x(), at.y());
        TagLeftTop(picture, Whole(at.x()), Whole(at.y()));
    }
    // Comes after the picture has moved, so the monster stands on its new cell while the window
    // flashes.
    if (step.caught) StartCaught();
}

void frmMaze2::Timer5_Timer()
{
    if (TickWaits(*this)) return;
    // The pause must end in the game first, as PaintCell takes the player's colour from it.
    // Switching the timer off makes this a single shot.
    m_game.pauseOver();
    PaintCell(m_game.player());
    Timer5.setEnabled(false);
}

void frmMaze2::Timer6_Timer()
{
    if (TickWaits(*this)) return;
    // The tick that ends the flashing may move the player, so the old cell is remembered for
    // repainting.
    const int before = m_game.player();
    const Maze2Game::CaughtTick tick = m_game.caughtTick();
    if (tick == Maze2Game::CaughtTick::Idle) {
        Timer6.setEnabled(false);
        return;
    }
    if (tick == Maze2Game::CaughtTick::Flash) {
        setBackColor(QColor::fromRgb(m_game.flashing().colour()));
        return;
    }
    // From here on the flashing is over: the background gets its own colour back, and monsters,
    // cells and lives are redrawn from the game's new state.
    setBackColor(VbColor(kBackBgr));
    ShowMonsters();
    PaintCell(before);
    PaintCell(m_game.player());
    ShowLives();
    // Switched off before the notice below, so no further flash tick can come while that box is
    // open.
    Timer6.setEnabled(false);
    if (tick == Maze2Game::CaughtTick::GameOver) {
        Notice(this, AT(157), QStringLiteral("Quarvelin"));
        // Leaves the monster and bar timers off, so the chase stays stopped after the last life.
        return;
    }
    // Undoes StartCaught for the next life: timers for the active monsters only, then the bar's
    // timer.
    StartMonsterTimers();
    ShowBar();
    Timer7.setEnabled(true);
    if (m_game.kind() == MatchKind::Sound) MediaPlayer1.Play();
}

void frmMaze2::Timer7_Timer()
{
    if (TickWaits(*this)) return;
    const Maze2Game::BarTick tick = m_game.barTick(scale());
    ShowBar();
    // Running out of time takes the same path as being caught. The bar is drawn first, so it is
    // seen empty during the flashing.
    if (tick == Maze2Game::BarTick::Empty) StartCaught();
}

void frmMaze2::LayoutMaze2()
{
    // Uses the wider load limit of 11000 whichever word is in play.
    FitLine(kLineWidthAtLoad);
    if (textPrompt()) FitPrompt();
    m_restart.recentre();
    m_return.recentre();
    // Monsters are placed by the cell labels and the bar by Shape2, so those controls must already
    // stand at the new scale when this runs.
    ShowMonsters();
    ShowBar();
}

void frmMaze2::BeforeHelpBox()
{
    // Includes the pause and the flashing, which StartCaught leaves alone or starts, so nothing in
    // the game moves on its own.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7}) t->setEnabled(false);
}

QV_REGISTER_FORM(frmMaze2)

} // namespace qv
