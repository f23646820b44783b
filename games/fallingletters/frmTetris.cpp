/*
 * Plays the falling letters over match pairs: one side of a pair is the question, the other falls
 * as blocks. Form_Load copies the pairs into m_prompts and the game's answers in the same order,
 * so m_game.current() indexes both. NextWord draws a pair, shows its question and then lays its
 * answer. The exercise kind, read once at load, decides whether the question is text, a picture or
 * a sound; a sound also makes Waiting() true until listening ends.
 */
#include "frmTetris.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace fallingletters;

namespace {

using F = frmTetris;
using Row = ControlRow<F>;

constexpr double kPromptStart = 28, kPromptMargin = 240;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control            left   top    width  height  look
        {{&F::l1cover},       1920,  960,   8055,  735,   {.back = 0xFFFFFF, .backStyle = 1, .caption = "", .hidden = true}},
        {{&F::Label1},        1920,  960,   8055,  735,   {.font = kPromptStart, .bold = true, .fore = 0, .backStyle = 0, .align = 2, .wrap = true, .caption = "", .hidden = true}},
        {{&F::Label8},        5063,  90,    1755,  1755,  {.back = 0xFFFFFF, .backStyle = 1, .caption = "", .hidden = true}},
        {{&F::Image1},        5093,  120,   1695,  1695,  {.stretch = true, .hidden = true}},
        {{&F::MediaPlayer1},  4800,  1080,  2400,  450,   {.hidden = true}},
    };
    return kDesign;
}

} // namespace

frmTetris::frmTetris() : FallingLettersForm(FormName, PairsVariant(), {.lineTop = 1920, .lineWidest = 11000})
{
    BuildDesign(*this, DesignTable());
    framePlayer = &MediaPlayer1;
    // The bar plays the question: its file's name would give the answer away.
    MediaPlayer1.setNameShown(false);
    m_listening.bind(MediaPlayer1);
    m_listening.heard = [this] { ShowTiles(); };
}

void frmTetris::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    m_kind = s.ExerciseKindCode.toInt();
    m_prompts.clear();
    std::vector<QString> answers;
    for (const Pair& p : ExercisePairs::Current().all()) {
        // Kind 1002 asks with the picture, 1003 with the sound, any other kind with the left text.
        m_prompts.push_back(m_kind == 1002 ? p.picture : m_kind == 1003 ? p.sound : p.left);
        answers.push_back(p.right);
    }
    Randomize();
    if (!m_game.deal(answers, ExerciseCharset())) {
        Refuse();
        return;
    }
    m_game.setScale(CurrentLayoutScale());
    if (m_kind == 1002) {
        // The lamps become five bands across the well.
        const double wallHeight = Shape5(0).Height(), floorLeft = Shape5(2).Left(), floorWidth = Shape5(2).Width();
        const double ls = CurrentLayoutScale();
        for (int i = 0; i < games::Lamps::kCount; ++i) {
            VbShape& lamp = Shape3(i);
            lamp.setShape(VbShape::Rectangle);
            lamp.setBorderStyle(0);
            // Each band is a fifth of the wall plus 50 scaled twips, so neighbours overlap and no
            // gap shows between them: at scale 1 a wall of 4000 gives bands 850 high, 800 apart.
            // They reach 60 past the floor on both sides.
            lamp.Move(floorLeft - 60 * ls, Shape5(0).Top() + i * wallHeight / 5, floorWidth + 120 * ls,
                      wallHeight / 5 + 50 * ls);
            TagCurrentPlace(lamp);
        }
    }
    ShowQuestion();
    ShowWord();
    FrameTail();
    // Set once more, so that the step matches the scale in force after FrameTail().
    m_game.setScale(CurrentLayoutScale());
}

void frmTetris::FitPrompt()
{
    const double ls = CurrentLayoutScale();
    Label1.setAutoSize(false);
    Label1.setFontSize(FitFontSize(Label1.Caption(), l1cover.Width() - kPromptMargin * ls, l1cover.Height(),
                                   kPromptStart * ls, 1));
    Label1.setWordWrap(true);
    Label1.setAutoSize(true);
    // Centres the text in the box by its wrapped height: 400 in a box of 735 leaves 167.5 above.
    // That height is known only once wrap and auto size are set above.
    Label1.Move(l1cover.Left(), l1cover.Top() + (l1cover.Height() - Label1.Height()) / 2, l1cover.Width(),
                Label1.Height());
    TagCurrentPlace(Label1);
    TagFontSize(Label1, Label1.FontSize());
}

void frmTetris::ShowQuestion()
{
    const QString& q = m_prompts[static_cast<size_t>(m_game.current())];
    Label1.setVisible(false);
    if (m_kind == 1002) {
        Label8.setVisible(true);
        Image1.setVisible(true);
        ShowPictureOrPlaceholder(Image1, q);
    } else if (m_kind == 1003) {
        MediaPlayer1.setVisible(true);
        m_listening.listen(q);
    } else {
        Label1.setCaption(q);
        FitPrompt();
        // A blank prompt leaves no empty white box behind.
        const bool shown = !TrimBlanks(q).isEmpty();
        Label1.setVisible(shown);
        l1cover.setVisible(shown);
    }
}

void frmTetris::NextWord()
{
    // Must come first: ShowQuestion() and layPair() both go by the current pair it sets.
    m_game.nextPair();
    Label2.setCaption(QString());
    ShowQuestion();
    m_game.layPair();
}

bool frmTetris::Waiting() const { return m_kind == 1003 && m_listening.listening(); }

void frmTetris::RelayoutLines()
{
    if ((m_kind == 99 || m_kind == 1001) && Label1.Visible()) FitPrompt();
}

void frmTetris::BeforeHelpBox()
{
    FallingLettersForm::BeforeHelpBox();
    m_listening.cancel();
}

QV_REGISTER_FORM(frmTetris)

} // namespace qv
