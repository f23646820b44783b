/*
 * Shows the text and picture game in its window. A static table lays out the controls, Form_Load
 * deals the current pairs onto the text ring, and the methods after it place, fit, colour or hide
 * controls by reading m_game, which holds the state of play. m_picture, set at load, decides
 * whether a prompt goes to Image4 or to Label2. Fonts and places depend on the current layout
 * scale, so a relayout has to fit the texts again.
 */
#include "frmAsteroids.h"
#include "SpinLooks.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include "quizzes/kit/QuestionKit.h"
#include <algorithm>

namespace qv {

using namespace activity;
using namespace spin;
using namespace spin::looks;

namespace {

using Row = ControlRow<frmAsteroids>;
using F = frmAsteroids;

// The last braces of a row make a control array as count, step across and step down: {3, 360, 0}
// puts the lives at 9360, 9720 and 10080. In a drawn button the white shape sits 15 twips below
// the grey one's top but ends 45 above its bottom, which leaves a thicker lower edge. The table is
// static because the returned span only points to it.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control                 left   top    width  height  look
        {{&F::rockshape, 0},       0,     0,     1935,  975,   Target()},
        {{&F::Label1, 0},          0,     0,     1815,  255,   {.bold = true, .fore = kOrange, .backStyle = Clear, .align = Centre, .wrap = true, .hidden = true}, {16, 0, 0}},
        {{&F::Label6, 0},          0,     0,     375,   255,   {.font = 9.75, .bold = true, .fore = kLightRed, .backStyle = Clear, .align = Centre, .hidden = true}, {16, 0, 0}},
        {{&F::l2back},             2880,  360,   6015,  855,   PromptBox()},
        {{&F::Label2},             2880,  360,   6015,  855,   {.font = 20, .bold = true, .fore = kYellow, .backStyle = Clear, .align = Centre, .wrap = true, .caption = ""}},
        {{&F::Image4},             5040,  50,    1695,  1335,  {.stretch = true, .hidden = true}},
        {{&F::Label3},             10440, 0,     1335,  375,   Value(12, kPink)},
        {{&F::Label4},             10440, 360,   1335,  255,   Value(9.75, kRed)},
        {{&F::Image3, 0},          9360,  120,   375,   375,   Life(), {3, 360, 0}},
        {{&F::Label5, 0},          120,   120,   1935,  255,   Legend(), {3, 0, 240}},
        {{&F::Shape1, 0},          0,     120,   210,   210,   ArrowSquare(), {2, 0, 240}},
        {{&F::shape1pic, 0},       0,     120,   210,   210,   Arrow(PICTURE("arrowleft.svg"))},
        {{&F::shape1pic, 1},       0,     360,   210,   210,   Arrow(PICTURE("arrowright.svg"))},
        {{&F::Image1, 0},          5580,  4380,  720,   720,   Gun()},
        EXPLOSION_ROWS(2000, 1095),
        {{&F::Line1},              0,     0,     0,     0,     ShotLine(3)},
        {{&F::timeUpLine},         0,     0,     0,     0,     ShotLine(2)},
        {{&F::cmdLessBot},         120,   7710,  375,   375,   Rounded(kGrey)},
        {{&F::cmdLessTop},         150,   7725,  315,   315,   Rounded(kWhite)},
        {{&F::cmdLessLabel},       120,   7710,  375,   375,   SignText("-")},
        {{&F::cmdMoreBot},         600,   7710,  375,   375,   Rounded(kGrey)},
        {{&F::cmdMoreTop},         630,   7725,  315,   315,   Rounded(kWhite)},
        {{&F::cmdMoreLabel},       600,   7710,  375,   375,   SignText("+")},
        {{&F::Command2ShapeBot},   9960,  7710,  915,   375,   Rounded(kGrey)},
        {{&F::Command2ShapeTop},   9990,  7725,  855,   315,   Rounded(kWhite)},
        {{&F::Command2Label},      9960,  7710,  915,   375,   ButtonText(9.75)},
        {{&F::Command2Cover},      9960,  7710,  915,   375,   Cover()},
        {{&F::Command1ShapeBot},   10920, 7710,  915,   375,   Rounded(kGrey)},
        {{&F::Command1ShapeTop},   10950, 7725,  855,   315,   Rounded(kWhite)},
        {{&F::Command1Label},      10920, 7710,  915,   375,   ButtonText(9.75)},
        {{&F::Command1Cover},      10920, 7710,  915,   375,   Cover()},
        {{&F::ResizePic},          11460, 6750,  375,   375},
        {{&F::HelpPic},            11460, 7230,  375,   375},
    };
    return kDesign;
}

int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

} // namespace

// 5580 and 4380 repeat the place of Image1 in the table, and 1095 the height of the explosion
// frames. Half of the gun's 720 twips added to its place gives 5940 and 4740, the centre in
// kTextRing, so moving the gun means changing all three places together.
frmAsteroids::frmAsteroids() : SpinForm(FormName, 5580, 4380, 1095)
{
    setScaleSize(kInnerWidth, kInnerHeight);
    setBackColor(VbColor(kBlack));
    BuildDesign(*this, DesignTable());
}

// n is cut down by the same limits as in deal, so the ring passed in has exactly as many targets
// as pairs are drawn. Randomize comes before deal, which makes the random draws. All 16 label
// pairs are hidden first; PlaceTarget shows those in use.
void frmAsteroids::Form_Load()
{
    FrameHead();
    const quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    m_picture = pairs.promptMedium() == quiz::Medium::Picture;
    const int n = std::clamp(std::min(state().GameItemCount, pairs.count()), 0, kMostTargets);
    Randomize();
    for (int i = 0; i < kMostTargets; ++i) {
        Label1(i).setVisible(false);
        Label6(i).setVisible(false);
        Label1(i).setBorderStyle(0);
    }
    m_game.deal(pairs.prompts(), pairs.answers(), n, AimTextTargets(n), false);
    for (int f = 0; f < kExplosionFrames; ++f) Image2(f).setWidth(2000);
    LoadCommon();
    Label2.setVisible(!m_picture);
    Image4.setVisible(m_picture);
    // An empty game has no prompt 0, and asking for it would throw.
    if (n > 0) NewQuestion();
    FrameTail();
}

// The answer and the number of target position p.
void frmAsteroids::PlaceTarget(int position)
{
    const Rect& number = m_game.ring().numbers[static_cast<size_t>(position)];
    Label1(position).setCaption(m_game.slotAnswer(position));
    Label6(position).setCaption(QString::number(position + 1));
    Label6(position).Move(number.left, number.top);
    // Both labels are brought to the front so that the target's shape doesn't cover them.
    for (VbLabel* l : {&Label1(position), &Label6(position)}) {
        l->setVisible(true);
        l->ZOrder(0);
    }
    FitAnswer(position);
}

// The answer fitted into its target, 60 twips in from its left and centred down it.
void frmAsteroids::FitAnswer(int position)
{
    const double ls = CurrentLayoutScale();
    const VbShape& target = rockshape(position);
    VbLabel& text = Label1(position);
    const double width = target.Width() - 120 * ls;
    text.setAutoSize(true);
    text.setWordWrap(true);
    text.setWidth(width);
    // The size passed in shrinks as targets increase: at scale 1 it is 27 for 4 targets and 15 for
    // 16.
    text.setFontSize(FitFontSize(text.Caption(), width, target.Height(), RoundHalfEven((31 - m_game.size()) * ls), 1));
    // Set again after the font change, so that the height read for the centring belongs to this
    // width.
    text.setWidth(width);
    text.Move(target.Left() + 60 * ls, target.Top() + (target.Height() - text.Height()) / 2);
    TagCurrentPlace(text);
}

// The prompt fitted into its box, at the box's left and centred down it.
void frmAsteroids::FitPrompt()
{
    const double ls = CurrentLayoutScale();
    // The text is fitted to 240 twips less than the box, yet the label takes the box's full width;
    // being centred, the text keeps about 120 free on each side.
    Label2.setFontSize(FitFontSize(Label2.Caption(), l2back.Width() - 240 * ls, l2back.Height(), RoundHalfEven(20 * ls), 1));
    Label2.setWordWrap(true);
    Label2.setWidth(l2back.Width());
    Label2.setAutoSize(true);
    Label2.setWidth(l2back.Width());
    Label2.Move(l2back.Left(), l2back.Top() + (l2back.Height() - Label2.Height()) / 2);
    TagCurrentPlace(Label2);
}

void frmAsteroids::ClearTarget(int position)
{
    for (VbControl* c : std::initializer_list<VbControl*>{&Label1(position), &rockshape(position), &Label6(position)})
        c->setVisible(false);
}

void frmAsteroids::ShowSelection()
{
    // Recolours every answer, so the one selected before turns orange again without being looked
    // up.
    for (int p = 0; p < m_game.size(); ++p)
        Label1(p).setForeColor(VbColor(p == m_game.selected() ? kRed : kOrange));
}

void frmAsteroids::NewQuestion()
{
    const QString& prompt = m_game.prompt(m_game.question());
    if (m_picture) {
        ShowPictureOrPlaceholder(Image4, prompt);
        Image4.setVisible(true);
        return;
    }
    // Hidden while caption, font and place change, so the prompt isn't seen half fitted.
    Label2.setVisible(false);
    Label2.setCaption(prompt);
    FitPrompt();
    Label2.setVisible(true);
}

void frmAsteroids::GameWon() { Label2.setVisible(false); }

// The shot starts from the middle of the answer's label, a quarter of the way down: a label at top
// 1000 and 400 high gives 1100.
QPointF frmAsteroids::ShooterPoint(int position) const
{
    const VbLabel& l = Label1(position);
    return {l.Left() + l.Width() / 2, l.Top() + l.Height() / 4};
}

void frmAsteroids::RelayoutHook()
{
    // Cleared targets are fitted too, which does no more than move hidden labels, as FitAnswer
    // never shows one. A picture game skips the prompt, since its Label2 stays hidden.
    for (int p = 0; p < m_game.size(); ++p) FitAnswer(p);
    if (!m_picture) FitPrompt();
    RelayoutCommon();
}

QV_REGISTER_FORM(frmAsteroids)

} // namespace qv
