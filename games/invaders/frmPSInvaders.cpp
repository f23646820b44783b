/*
 * Plays the target's sound, then lets its invader fall while the learner shoots at the matching
 * picture. A turn runs from StartPlay or LaunchNext through Listen to SoundHeard, which starts the
 * fall timer; a press then goes through FireShot and EvaluateShot, and a right answer clears the
 * position and launches the next target. Invaders in Image1 are numbered by pair, while Image2,
 * Label1 and Label4 are numbered by board position, so an index of one kind must not be used for
 * the other.
 */
#include "frmPSInvaders.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace invaders;

namespace {

using namespace invaders::looks;
constexpr unsigned kBlack = 0x000000;
constexpr int Clear = 0, Opaque = 1;

using Row = ControlRow<frmPSInvaders>;
using F = frmPSInvaders;

std::span<const Row> DesignTable()
{
    // The table is static because the returned span only refers to it.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Label2},           10440, 240,   1245,  240,   Caption(9.75)},
        {{&F::Label3},           10440, 600,   1215,  495,   Score()},
        {{&F::Label5},           10800, 1320,  855,   420,   Caption(8.25, true)},
        {{&F::Label6},           10800, 1800,  855,   255,   Value(9.75)},
        {{&F::Label8},           10500, 2400,  1095,  210,   Caption(8.25)},
        {{&F::Command1},         10800, 2640,  255,   255,   {.font = 8.25, .bold = true}},
        {{&F::Label7},           11040, 2640,  375,   255,   Value(9.75)},
        {{&F::Command3},         11400, 2640,  255,   255,   {.font = 8.25, .bold = true}},
        {{&F::Command2},         10680, 4440,  1095,  615,   {.font = 9.75, .bold = true}},
        {{&F::cmdless},          10920, 6240,  375,   375,   {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          11400, 6240,  375,   375,   {.font = 14.25, .caption = "+"}},
        {{&F::ResizePic},        10920, 6720,  375,   375},
        {{&F::HelpPic},          11400, 6720,  375,   375},
        {{&F::Command5},         10680, 7200,  1095,  375},
        {{&F::Command6},         10680, 7680,  1095,  375},
        {{&F::Line1, 2},         0,     3960,  11880, 3960,  Life(0x80FF80)},
        {{&F::Line1, 1},         0,     4080,  11880, 4080,  Life(0x0080FF)},
        {{&F::Line1, 0},         0,     4200,  11880, 4200,  Life(kRed)},
        {{&F::Image1, 0},        5040,  0,     480,   480,   {.stretch = true, .picture = ":/games/invaders/pictures/invader.svg"}},
        {{&F::Label1, 0},        0,     4440,  1140,  1140,  {.back = kWhite, .backStyle = Opaque, .caption = ""}, {16, 0, 0}},
        {{&F::Image2, 0},        30,    4470,  1080,  1080,  {.stretch = true, .disabled = true}, {16, 0, 0}},
        {{&F::Label4, 0},        0,     4440,  255,   255,   {.font = 11.25, .bold = true, .fore = kRed, .back = kWhite, .backStyle = Opaque, .autoSize = true}, {16, 0, 0}},
        {{&F::Line2},            0,     0,     0,     0,     ShotLine()},
        {{&F::MediaPlayer1},     0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

} // namespace

// The three heights repeat the tops of Line1 0, 1 and 2 in the design table. Both must change
// together, or lives would be lost away from the drawn lines.
frmPSInvaders::frmPSInvaders() : InvadersForm(FormName, kIconFall, {4200, 4080, 3960})
{
    setScaleSize(11880, 8160);
    setBackColor(VbColor(kBlack));
    BuildDesign(*this, DesignTable());
    bindShot(m_shotLine);
    framePlayer = &MediaPlayer1;
    m_listening.bind(MediaPlayer1);
    m_listening.heard = [this] { SoundHeard(); };
    Image2.MouseDown = [this](int i, int button, int, double, double) { Image2_MouseDown(i, button); };
    Label1.MouseDown = [this](int i, int button, int, double, double) { Label1_MouseDown(i, button); };
    Label4.MouseDown = [this](int i, int button, int, double, double) { Label4_MouseDown(i, button); };
}

void frmPSInvaders::Form_Load()
{
    FrameHead();
    // Order 0 brings the shot line to the front, so it is not covered by the pictures.
    Line2.ZOrder(0);
    for (int i = 0; i < kMostPairs; ++i) Image2(i).setEnabled(false);
    // The deal must precede LoadCommon, which shows the total and the lines from the game, and the
    // loops below, which need its size.
    m_game.deal(quiz::QuizPairs::Of(ExercisePairs::Of(MatchKind::PicSound)), state().GameItemCount);
    Label2.setCaption(AT(118) + QStringLiteral(" :"));
    Label5.setCaption(AT(120) + QStringLiteral(" :"));
    LoadCommon();
    KeepCaptionsInColumn({&Label2, &Label5, &Label8});
    const int n = m_game.size();
    for (int i = 0; i < kMostPairs; ++i) {
        const bool inPlay = i < n;
        Label1(i).setVisible(inPlay);
        Image2(i).setVisible(inPlay);
        Label4(i).setVisible(inPlay);
        if (!inPlay) continue;
        ShowPictureOrPlaceholder(Image2(i), m_game.boardAnswer(i));
        Label4(i).setCaption(QString::number(i + 1));
        // Only invader 0 comes from the design; the others are loaded on demand. Here i counts
        // pairs, although the rest of the loop uses it as a position; both run from 0 to n - 1.
        VbImage& invader = Image1.exists(i) ? Image1(i) : Image1.Load(i);
        // The Left drawn here, 0 to 9999, is kept for the whole game: this window's fall rule
        // restarts an invader at its own Left.
        invader.setLeft(std::floor(Rnd() * 10000));
        invader.setTop(0);
        invader.setVisible(true);
    }
    if (n == 0) Image1(0).setVisible(false);
    LayOutCells();
    FrameTail();
}

void frmPSInvaders::LayOutCells()
{
    // The bounds come from the buttons, at design 10680 for the left of Start and 7680 + 375 =
    // 8055 for the bottom of Return. They are taken as design twips, so this runs at load and is
    // not repeated on a relayout.
    const CellBoard board = LayoutCellBoard(m_game.size(), static_cast<int>(Command2.Left()),
                                            static_cast<int>(Command6.Top() + Command6.Height()));
    for (int i = 0; i < m_game.size(); ++i) {
        const Box& f = board.frames[static_cast<size_t>(i)];
        Label1(i).Move(f.left, f.top, f.width, f.height);
        Label4(i).Move(f.left, f.top);
        // The picture leaves a border of 30 on each side: with 16 pairs the frame is 1140 wide and
        // the picture 1080.
        Image2(i).Move(f.left + 30, f.top + 30, f.width - 60, f.height - 60);
    }
}

// The control's height is in scaled twips and the game's rules are in design twips: 720 at scale
// 1.5 is handed over as 480.
double frmPSInvaders::FallerHeight() const { return Image1(m_falling).Height() / CurrentLayoutScale(); }

void frmPSInvaders::StartPlay()
{
    // The falling pair is kept apart from the game's target, because after a right shot the game
    // already names the next target while the old invader still has to be hidden.
    m_falling = m_game.target();
    Listen();
}

// The target's sound plays; meanwhile the pictures are hidden in black frames and
// nothing can be shot. Its invader waits at the top, where it will fall from.
void frmPSInvaders::Listen()
{
    // This reverses the sum in PlaceFaller: a Left of 1700 at offset 200 and scale 1.5 becomes
    // 1000. Without it the first tick would make the invader jump sideways.
    m_game.place((Image1(m_falling).Left() - CurrentLayoutOffsetX()) / CurrentLayoutScale(), 0);
    for (int i = 0; i < m_game.size(); ++i) {
        Image2(i).setVisible(false);
        Label1(i).setBackColor(VbColor(kBlack));
    }
    m_listening.listen(m_game.prompt(m_game.target()));
}

// The sound has ended: the invader falls, and the pictures still in play can be shot.
void frmPSInvaders::SoundHeard()
{
    // A sound that ends outside play must not start the fall timer or open the pictures again.
    if (m_game.phase() != Phase::Playing) return;
    Timer1.setEnabled(true);
    for (int i = 0; i < m_game.size(); ++i) {
        // Listen hid every picture, so the ones already shot down have to be skipped here or they
        // would come back.
        if (!m_game.positionInPlay(i)) continue;
        Image2(i).setEnabled(true);
        Image2(i).setVisible(true);
        Label1(i).setBackColor(VbColor(kWhite));
    }
}

void frmPSInvaders::Image2_MouseDown(int index, int button)
{
    // The listening test is needed because Listen hides the pictures without disabling them.
    if (button != vbLeftButton || m_listening.listening() || m_game.phase() != Phase::Playing ||
        !m_game.positionInPlay(index))
        return;
    // The shot is fired before it is judged, since judging may hide this invader and move
    // m_falling on to another. A press while an earlier shot still shows costs nothing.
    if (!FireShot(Image2(index), Image1(m_falling))) return;
    EvaluateShot(index);
}

void frmPSInvaders::ClearPosition(int index)
{
    Image2(index).setVisible(false);
    Image2(index).setEnabled(false);
    Label1(index).setVisible(false);
    Label4(index).setVisible(false);
    // The fall stops here and stays stopped until the next sound has been heard, so a new invader
    // does not drop while its sound plays.
    Timer1.setEnabled(false);
    Image1(m_falling).setVisible(false);
}

void frmPSInvaders::LaunchNext(int next)
{
    m_falling = next;
    Listen();
}

void frmPSInvaders::DisableAnswers()
{
    // All 16 pictures are covered, not just those dealt, and repeating this on each flashing tick
    // changes nothing more.
    for (int i = 0; i < kMostPairs; ++i) Image2(i).setEnabled(false);
}

// Help once the game has begun restarts it: a sound still playing is not waited for.
void frmPSInvaders::BeforeHelpBox()
{
    if (m_game.started()) m_listening.cancel();
}

void frmPSInvaders::RelayoutHook()
{
    RelayoutCommon();
    KeepCaptionsInColumn({&Label2, &Label5, &Label8});
}

QV_REGISTER_FORM(frmPSInvaders)

} // namespace qv
