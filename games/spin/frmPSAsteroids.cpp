/*
 * Runs a listen, aim and shoot round on top of SpinForm. Form_Load deals the pairs into m_game,
 * sounds as prompts and pictures as answers, and Listen then plays the current question's sound
 * through m_listening. When the sound ends, SoundHeard tells m_game and brings the countdown into
 * step. The drawing overrides keep no state of their own: they read m_game by target position and
 * paint the rockshape, Image5 and Label2 of that index.
 */
#include "frmPSAsteroids.h"
#include "SpinLooks.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include "quizzes/kit/QuestionKit.h"
#include <algorithm>

namespace qv {

using namespace activity;
using namespace spin;
using namespace spin::looks;

namespace {

using Row = ControlRow<frmPSAsteroids>;
using F = frmPSAsteroids;

// A row's last brace, where present, repeats the control: a count, then the step across and down.
// {3, 360, 0} puts Image3 0 to 2 at left 9360, 9720 and 10080.
std::span<const Row> DesignTable()
{
    // Static, because the returned span only points at the rows and must not outlive them.
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        {{&F::rockshape, 0},       0,     0,     1455,  1455,  Target()},
        {{&F::Image5, 0},          0,     0,     1335,  1335,  {.stretch = true, .hidden = true}, {16, 0, 0}},
        {{&F::Label2, 0},          0,     0,     315,   255,   {.font = 9.75, .bold = true, .fore = kOrange, .backStyle = Clear, .align = Centre, .hidden = true}, {16, 0, 0}},
        {{&F::Label3},             10440, 0,     1335,  375,   Value(12, kPink)},
        {{&F::Label4},             10440, 360,   1335,  255,   Value(9.75, kRed)},
        {{&F::Image3, 0},          9360,  120,   375,   375,   Life(), {3, 360, 0}},
        {{&F::Label5, 0},          120,   120,   1935,  255,   Legend(), {4, 0, 240}},
        {{&F::Shape1, 0},          0,     120,   210,   210,   ArrowSquare(), {2, 0, 240}},
        {{&F::shape1pic, 0},       0,     120,   210,   210,   Arrow(PICTURE("arrowleft.svg"))},
        {{&F::shape1pic, 1},       0,     360,   210,   210,   Arrow(PICTURE("arrowright.svg"))},
        {{&F::Image1, 0},          5580,  3780,  720,   720,   Gun()},
        EXPLOSION_ROWS(1500, 1440),
        {{&F::Line1},              0,     0,     0,     0,     ShotLine(3)},
        {{&F::timeUpLine},         0,     0,     0,     0,     ShotLine(2)},
        {{&F::cmdLessBot},         120,   7680,  375,   375,   Rounded(kGrey)},
        {{&F::cmdLessTop},         150,   7695,  315,   315,   Rounded(kWhite)},
        {{&F::cmdLessLabel},       120,   7680,  375,   375,   SignText("-")},
        {{&F::cmdMoreBot},         600,   7680,  375,   375,   Rounded(kGrey)},
        {{&F::cmdMoreTop},         630,   7695,  315,   315,   Rounded(kWhite)},
        {{&F::cmdMoreLabel},       600,   7680,  375,   375,   SignText("+")},
        {{&F::Command2ShapeBot},   10920, 7200,  915,   375,   Rounded(kGrey)},
        {{&F::Command2ShapeTop},   10950, 7215,  855,   315,   Rounded(kWhite)},
        {{&F::Command2Label},      10920, 7200,  915,   375,   ButtonText(9.75)},
        {{&F::Command2Cover},      10920, 7200,  915,   375,   Cover()},
        {{&F::Command1ShapeBot},   10920, 7680,  915,   375,   Rounded(kGrey)},
        {{&F::Command1ShapeTop},   10950, 7695,  855,   315,   Rounded(kWhite)},
        {{&F::Command1Label},      10920, 7680,  915,   375,   ButtonText(9.75)},
        {{&F::Command1Cover},      10920, 7680,  915,   375,   Cover()},
        {{&F::ResizePic},          11400, 6240,  375,   375},
        {{&F::HelpPic},            11400, 6720,  375,   375},
        {{&F::MediaPlayer1},       0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

} // namespace

// 5580 and 3780 repeat the gun's left and top from the design table, and 1440 the second argument
// of its explosion rows.
frmPSAsteroids::frmPSAsteroids() : SpinForm(FormName, 5580, 3780, 1440)
{
    setScaleSize(kInnerWidth, kInnerHeight);
    setBackColor(VbColor(kBlack));
    BuildDesign(*this, DesignTable());
    framePlayer = &MediaPlayer1;
    m_listening.bind(MediaPlayer1);
    // Capturing this is sound here because m_listening is a member and goes when the form goes.
    m_listening.heard = [this] { SoundHeard(); };
}

void frmPSAsteroids::Form_Load()
{
    FrameHead();
    const quiz::QuizPairs pairs = quiz::QuizPairs::Of(ExercisePairs::Of(MatchKind::PicSound));
    // The smaller of the wanted count and the pairs at hand, held to the target limit: 10 wanted
    // with 7 pairs deals 7, and no pairs gives 0.
    const int n = std::clamp(std::min(state().GameItemCount, pairs.count()), 0, kMostTargets);
    Randomize();
    // Runs to the limit, not to n, so that a smaller deal leaves no picture or number of a larger
    // one showing.
    for (int i = 0; i < kMostTargets; ++i) {
        Image5(i).setVisible(false);
        Label2(i).setVisible(false);
    }
    m_game.deal(pairs.prompts(), pairs.answers(), n, AimPicSoundTargets(n), true);
    for (int f = 0; f < kExplosionFrames; ++f) {
        Image2(f).setWidth(1500);
        Image2(f).ZOrder(0);
    }
    Label5(3).setCaption(AT(191) + QStringLiteral(" = X"));
    LoadCommon();
    // With no pairs there is no question whose prompt could be played.
    if (n > 0) Listen();
    FrameTail();
}

// The picture of target position p, inside its box less 60 twips all round, and its number.
void frmPSAsteroids::PlaceTarget(int position)
{
    const VbShape& target = rockshape(position);
    const Rect& number = m_game.ring().numbers[static_cast<size_t>(position)];
    VbImage& picture = Image5(position);
    // 60 off each side takes 120 off each dimension: a target 1455 wide gets a picture 1335 wide.
    picture.Move(target.Left() + 60, target.Top() + 60, target.Width() - 120, target.Height() - 120);
    ShowPictureOrPlaceholder(picture, m_game.slotAnswer(position));
    // Positions count from 0 and the learner's numbers from 1.
    Label2(position).setCaption(QString::number(position + 1));
    Label2(position).Move(number.left, number.top);
    // The picture is raised first and the number second, so the number ends up above the picture.
    for (VbControl* c : std::initializer_list<VbControl*>{&picture, &Label2(position)}) {
        c->setVisible(true);
        c->ZOrder(0);
    }
}

void frmPSAsteroids::ClearTarget(int position)
{
    for (VbControl* c : std::initializer_list<VbControl*>{&Image5(position), &rockshape(position), &Label2(position)})
        c->setVisible(false);
}

// Every target grey-bordered without its background; the selected one, unless shot
// already, red behind its picture.
void frmPSAsteroids::ShowSelection()
{
    for (int p = 0; p < m_game.size(); ++p) {
        rockshape(p).setBorderColor(VbColor(kDarkGrey));
        rockshape(p).setBackStyle(Clear);
    }
    const int s = m_game.selected();
    // A target already shot has been hidden by ClearTarget and gets no highlight.
    if (!m_game.slotStanding(s)) return;
    rockshape(s).setBackStyle(Opaque);
    // The order matters: the opaque shape comes forward first, then the picture, which it would
    // otherwise cover.
    rockshape(s).ZOrder(0);
    Image5(s).ZOrder(0);
}

// Still true in Flight and Landed, the phases that count as won besides Won itself. Being const,
// it does not override the void GameWon() that frmAsteroids overrides.
bool frmPSAsteroids::GameWon() const
{
    const Phase p = m_game.phase();
    return p == Phase::Won || p == Phase::Flight || p == Phase::Landed;
}

// Serves the first question, each new one, and the same question again after a life box.
void frmPSAsteroids::Listen()
{
    SyncCountdown();
    m_listening.listen(m_game.prompt(m_game.question()));
}

// The sound has ended: the countdown and the keys start.
void frmPSAsteroids::SoundHeard()
{
    // m_game has to learn of the end first, since SyncCountdown then goes by its state.
    m_game.soundHeard();
    SyncCountdown();
}

// X plays the question's sound again while the points go on falling.
void frmPSAsteroids::OtherKey(int keyCode)
{
    if (keyCode != 88 || !m_game.keysOn() || GameWon()) return;
    // Goes straight to the player instead of through Listen, so the countdown is not held up
    // again.
    MediaPlayer1.Play();
}

QPointF frmPSAsteroids::ShooterPoint(int position) const
{
    // The middle of the target's box, read from the shape itself so that it follows a relayout.
    const VbShape& t = rockshape(position);
    return {t.Left() + t.Width() / 2, t.Top() + t.Height() / 2};
}

void frmPSAsteroids::GameOverBoxClosed(bool timeUp)
{
    if (timeUp) MediaPlayer1.setEnabled(false);
}

// Help restarts the game: a sound still playing is not waited for.
void frmPSAsteroids::BeforeHelpBox()
{
    SpinForm::BeforeHelpBox();
    m_listening.cancel();
}

QV_REGISTER_FORM(frmPSAsteroids)

} // namespace qv
