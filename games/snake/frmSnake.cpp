/*
 * Runs the snake game over exercise pairs, with a text, picture or sound prompt chosen by the
 * exercise kind. Loading turns the pairs into parallel question and answer lists, has the game
 * draw from them and shows the first word. Later words come from Timer1, which asks the game for
 * the next one and ends the game when there is none. The kind is read once at load and steers the
 * prompt and the layout from then on.
 */
#include "frmSnake.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/runtime/Conversions.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace snake;

namespace {

using F = frmSnake;
using Row = ControlRow<F>;

constexpr double kLineStart = 28, kLoadWidest = 10500, kNextWidest = 11000, kPictureGap = 60;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control            left   top    width  height  look
        {{&F::Label3},        5115,  600,   1650,  630,   {.font = 28, .bold = true, .fore = 0, .back = 0xFFFFFF, .backStyle = 1, .align = 2, .autoSize = true, .caption = ""}},
        {{&F::Image2},        5040,  120,   1815,  1815,  {.stretch = true, .hidden = true}},
        {{&F::MediaPlayer1},  4800,  840,   2400,  450,   {.hidden = true}},
        {{&F::Label8},        8760,  6390,  615,   315,   {.font = 12, .bold = true, .fore = 0xFFFFFF, .backStyle = 0, .autoSize = true, .caption = ""}},
        {{&F::cmdless},       9480,  6870,  375,   375,   {.font = 14.25, .bold = true, .caption = "-"}},
        {{&F::cmdmore},       9960,  6870,  375,   375,   {.font = 14.25, .bold = true, .caption = "+"}},
        {{&F::blankbutton},   10680, 7440,  615,   195,   {.caption = "Command4", .holdsFocus = true}},
    };
    return kDesign;
}

const SnakeLooks kLooks{.back = 0x800080, .band = 0x992D96, .bandTop = 2520, .letters = 0xFF8080, .lineTop = 1800,
                        .lineWidest = kLoadWidest, .pointsTop = 3480, .points = 0xFFC0FF, .scoreTop = 2880};

} // namespace

frmSnake::frmSnake() : SnakeForm(FormName, PairsVariant(), kLooks)
{
    BuildDesign(*this, DesignTable());
    // Return and Restart lie over the button that only takes the focus.
    Command2.ZOrder(0);
    Command1.ZOrder(0);
    framePlayer = &MediaPlayer1;
    // The bar plays the question: its file's name would give the answer away.
    MediaPlayer1.setNameShown(false);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByEight);
    Command3.LostFocus = [this] { Command3_LostFocus(); };
}

void frmSnake::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    m_kind = s.ExerciseKindCode.toInt();
    std::vector<QString> questions, answers;
    for (const Pair& p : ExercisePairs::Current().all()) {
        // Kind 1002 asks with the picture and 1003 with the sound; any other kind uses the left
        // text.
        questions.push_back(m_kind == 1002 ? p.picture : m_kind == 1003 ? p.sound : p.left);
        answers.push_back(p.right);
    }
    // question() indexes its list without a check, so a refused deal must return before the word
    // and its prompt are shown.
    if (!m_game.deal(questions, answers, s.GameItemCount, ExerciseCharset())) {
        Refuse();
        return;
    }
    Label8.setCaption(m_game.counterText());
    Command3.setCaption(AT(167));
    PlaceGrid();
    ShowWord(kLineStart, kLoadWidest);
    ShowQuestion();
    // The top moves down 60 and the height shrinks by 60, so the lower edge stays put: a band at
    // 2520 starts at 2580 and ends where it did.
    if (m_kind == 1002) {
        // The band makes room for the line under the picture.
        Shape4.Move(Shape4.Left(), Shape4.Top() + kPictureGap, Shape4.Width(), Shape4.Height() - kPictureGap);
    }
    FrameTail();
    PlaceGrid();
}

void frmSnake::ShowQuestion()
{
    const double ls = CurrentLayoutScale();
    const QString& q = m_game.question();
    Label3.setVisible(false);
    if (m_kind == 1002) {
        ShowPictureOrPlaceholder(Image2, q);
        Image2.setVisible(true);
        // Runs after ShowWord, so that the line ends up under the picture: at scale 1 that is 120
        // + 1815 + 60 = 1995, in place of 1800.
        Label2.setTop(Image2.Top() + Image2.Height() + kPictureGap * ls);
        TagCurrentPlace(Label2);
    } else if (m_kind == 1003) {
        MediaPlayer1.setVisible(true);
        MediaPlayer1.setFileName(q);
    } else {
        Label3.setCaption(q);
        // The first word's prompt may take 10500 twips at scale 1, later ones 11000.
        FitLine(Label3, kLineStart * ls, (m_game.wordsStarted() > 1 ? kNextWidest : kLoadWidest) * ls);
        // A blank prompt stays hidden, since the label's white background would otherwise show as
        // an empty box.
        Label3.setVisible(!TrimBlanks(q).isEmpty());
    }
}

void frmSnake::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    if (!m_game.nextWord()) {
        EndGame();
        return;
    }
    Label8.setCaption(m_game.counterText());
    ShowWord(kLineStart, kNextWidest);
    ShowQuestion();
}

void frmSnake::SolutionShown(bool)
{
    Command3.setVisible(true);
    if (Command3.widget()) Command3.widget()->setFocus();
}

void frmSnake::Command3_LostFocus()
{
    // SolutionShown gives Next the focus; when Next loses it, the focus is parked on this button.
    if (blankbutton.widget()) blankbutton.widget()->setFocus();
}

void frmSnake::RelayoutLines()
{
    if (m_kind == 1001 || m_kind == 99) FitLine(Label3, kLineStart * CurrentLayoutScale(), kLoadWidest * CurrentLayoutScale());
}

QV_REGISTER_FORM(frmSnake)

} // namespace qv
