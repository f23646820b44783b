/*
 * Runs the tower game over the current match pairs: Form_Load reads the pairs, fills the game,
 * arranges the screen once and shows the first question. The kind of the pairs, kept in m_kind,
 * decides which control carries the prompt and which carries the alternatives, so it must be set
 * before any screen work. ShowQuestion fills those controls from the game's current step.
 * FitPrompt and FitChoices hold the measuring, so sizes can be redone without touching the game.
 */
#include "frmTextMillion.h"
#include "core/forms/Design.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace tower;
using namespace tower::looks;

namespace {

using Row = ControlRow<frmTextMillion>;
using F = frmTextMillion;

std::span<const Row> DesignTable()
{
    // The last braces repeat a row: number of controls, step to the right, step down. Shape1(0)
    // stands at 360 and Shape1(1) at 360 + 4680 = 5040; the row for index 2 begins the second
    // line.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Label5},           240,   1320,  4200,  435,   Counter()},
        {{&F::Shape4},           360,   2040,  9135,  1575,  Panel()},
        {{&F::Label1},           480,   2160,  8895,  1335,  {.font = 20.25, .bold = true, .fore = looks::kWhite, .backStyle = 0, .align = 2, .wrap = true, .caption = "", .front = true}},
        {{&F::Image3},           1680,  2280,  2415,  2175,  {.stretch = true, .hidden = true, .front = true}},
        {{&F::Command5},         1440,  2280,  2535,  1335,  {.font = 15.75, .bold = true, .hidden = true}},
        {{&F::cmdless},          5520,  4200,  375,   375,   {.font = 12, .bold = true, .caption = "-"}},
        {{&F::cmdmore},          6000,  4200,  375,   375,   {.font = 12, .bold = true, .caption = "+"}},
        {{&F::Command1},         6480,  4200,  975,   375},
        {{&F::Command4},         7560,  4200,  975,   375},
        {{&F::HelpPic},          8640,  4200,  375,   375,   {.front = true}},
        {{&F::ResizePic},        9120,  4200,  375,   375,   {.front = true}},
        {{&F::Shape2, 0},        240,   5040,  4740,  1335,  Highlight(), {2, 4680, 0}},
        {{&F::Shape2, 2},        240,   6480,  4740,  1335,  Highlight(), {2, 4680, 0}},
        {{&F::Shape1, 0},        360,   5160,  4500,  1095,  Panel(), {2, 4680, 0}},
        {{&F::Shape1, 2},        360,   6600,  4500,  1095,  Panel(), {2, 4680, 0}},
        {{&F::Image4, 0},        480,   5280,  1695,  1695,  {.stretch = true, .hidden = true, .front = true}, {4, 2400, 0}},
        {{&F::Label2, 0},        855,   5400,  3825,  615,   ChoiceText(), {2, 4680, 0}},
        {{&F::Label2, 2},        855,   6840,  3825,  615,   ChoiceText(), {2, 4680, 0}},
        {{&F::coverlabel, 0},    360,   5160,  4500,  1095,  Cover(), {4, 0, 0}},
        {{&F::Label4, 0},        375,   5175,  375,   375,   Letter(), {4, 0, 0}},
        {{&F::Image44},          9720,  7320,  2175,  495,   Rubble()},
        {{&F::MediaPlayer1},     0,     0,     0,     0,     {.hidden = true}},
    };
    return kDesign;
}

} // namespace

frmTextMillion::frmTextMillion() : TowerForm(FormName)
{
    BuildDesign(*this, DesignTable());
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOneTo15);
    framePlayer = &MediaPlayer1;
    MediaPlayer1.setVisible(false);
    Command5.Click = [this] { Command5_Click(); };
    Image4.Click = [this](int k) { Image4_Click(k); };
}

VbControl& frmTextMillion::ChoiceShown(int k)
{
    if (pictureChoices()) return Image4(k);
    return Label2(k);
}

void frmTextMillion::Form_Load()
{
    FrameHead();
    // At most 15 storeys; the count lasts to the next game.
    if (state().GameItemCount > kMostStoreys) state().GameItemCount = kMostStoreys;
    const quiz::QuizPairs pairs = quiz::QuizPairs::Current();
    // SetUpScreen, ShowQuestion and ChoiceShown all branch on this value, so it is stored before
    // any of them can run.
    m_kind = pairs.kind();
    // The count passed here is already cut to the limit, so 20 asked for becomes 15. Pairs that
    // make no game end the load before the scene is built.
    if (m_game.setUpPairs(pairs, state().GameItemCount) != TowerGame::Setup::Ready) {
        Refuse();
        return;
    }
    SetUpScreen();
    SetUpAlternatives();
    SetUpScene(MatchTower(m_game.storeyCount()));
    Command5.setCaption(AT(191));

    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    ShowQuestion();
    FrameTail();
    FinishTowerLoad();
}

// The question area by the kind of the pairs.
void frmTextMillion::SetUpScreen()
{
    const bool text = textPrompt();
    if (!text) {
        // A text panel spans 360 to 9495 and would lie under these places; the narrower picture
        // and sound panels end at 4335 and 4215. Both sets of faces share the same spots, 720
        // apart: 6720, 7440 and so on.
        Shape3.Move(6600, 2760);
        for (int k = 0; k < kFaces; ++k) {
            Image1(k).Move(6720 + 720 * k, 2880);
            Image2(k).Move(6720 + 720 * k, 2880);
        }
    }
    // The three tests split the kinds without overlap, so exactly one prompt control is visible; a
    // kind that is neither picture nor sound counts as text.
    Label1.setVisible(text);
    Image3.setVisible(m_kind == MatchKind::Picture);
    Command5.setVisible(soundPrompt());
    // Both panels leave 240 on every side of their control: the picture at 1680 and 2415 wide
    // gives 1680 - 240 = 1440 and 2415 + 480 = 2895.
    if (m_kind == MatchKind::Picture) Shape4.Move(1440, 2040, 2895, 2655);
    if (soundPrompt()) Shape4.Move(1200, 2040, 3015, 1815);
    if (pictureChoices()) {
        for (int k = 0; k < kChoices; ++k) {
            const VbImage& picture = Image4(k);
            Shape1(k).Move(picture.Left() - 240, picture.Top() - 240, picture.Width() + 480, picture.Height() + 480);
            Image4(k).setVisible(true);
            Label2(k).setVisible(false);
            coverlabel(k).setVisible(false);
        }
    }
}

void frmTextMillion::ShowQuestion()
{
    const int s = m_game.step();
    const StoreyQuestion& q = m_game.current();
    Label5.setCaption(AT(173) + QString::number(s + 1) + AT(174) + QString::number(m_game.storeyCount()));
    for (int k = 0; k < kChoices; ++k) {
        if (pictureChoices()) {
            ShowPictureOrPlaceholder(Image4(k), m_game.choice(k));
        } else {
            Label2(k).setCaption(m_game.choice(k));
            // FitChoices passes the same two figures; change both calls together, or a text would
            // change its fit when the choices are fitted again.
            FitChoice(k, 855, 24);
            Label2(k).setVisible(true);
        }
    }
    if (textPrompt()) {
        Label1.setCaption(q.prompt);
        FitPrompt();
    } else if (m_kind == MatchKind::Picture) {
        ShowPictureOrPlaceholder(Image3, q.prompt);
    } else if (soundPrompt() && s > 0) {
        // The first question's sound waits for Play; the later ones play as they show.
        Command5_Click();
    }
}

void frmTextMillion::FitPrompt()
{
    // The text is measured against a narrower width than the label gets, which leaves slack before
    // a line wraps. At scale 1 the text panel of 9135 gives 8535 to measure and 8895 for the
    // label. Font, wrapping and width come before the Move, because the automatic height used for
    // centring depends on them.
    const double ls = CurrentLayoutScale();
    Label1.setFontSize(FitFontSize(Label1.Caption(), Shape4.Width() - 600 * ls, Shape4.Height() - 240 * ls, 28 * ls, 1));
    Label1.setWordWrap(true);
    Label1.setAutoSize(true);
    Label1.setWidth(Shape4.Width() - 240 * ls);
    Label1.Move(Shape4.Left() + (Shape4.Width() - Label1.Width()) / 2,
                Shape4.Top() + (Shape4.Height() - Label1.Height()) / 2);
    TagCurrentPlace(Label1);
}

void frmTextMillion::FitChoices()
{
    // Captions stay as they are and only the sizes are worked out again; picture alternatives
    // stretch with their control and need no fitting.
    if (textPrompt()) FitPrompt();
    if (!pictureChoices())
        for (int k = 0; k < kChoices; ++k) FitChoice(k, 855, 24);
}

void frmTextMillion::Command5_Click()
{
    // Giving the player a file name is what starts the sound, so the previous one is stopped
    // first. ShowQuestion calls this too, from the second storey on.
    MediaPlayer1.Stop();
    MediaPlayer1.setFileName(m_game.soundQuestion().prompt);
}

QV_REGISTER_FORM(frmTextMillion)

} // namespace qv
