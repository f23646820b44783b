/*
 * Plays snake rounds on phrases drawn from a passage until the game reports its end. Loading gives
 * the game its letter set and lays the first phrase; after that, a Timer1 tick either lays another
 * phrase or ends the game. The overrides PointsShown, SolutionShown and RelayoutLines refresh the
 * clock, offer the next step and realign the context lines.
 */
#include "frmMagSnake.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "games/kit/PhraseLines.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace snake;

namespace {

using F = frmMagSnake;
using Row = ControlRow<F>;

constexpr double kLineStart = 28, kLineWidest = 11300;
constexpr double kAfterLeft = 120;
constexpr double kAfterGap = 60;
constexpr unsigned kContext = 0x8DDAC5;

std::span<const Row> DesignTable()
{
    // Static, because the returned span refers to these rows and they must outlive the call.
    static const Row kDesign[] = {
        // control           left   top    width  height  look
        {{&F::Label6},       9120,  4440,  2415,  375,   {.font = 14.25, .bold = true, .fore = 0xA4F0D8, .backStyle = 0, .align = 2, .caption = "3:00"}},
        {{&F::Label9, 0},    11655, 600,   90,    360,   {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 1, .autoSize = true, .caption = ""}},
        {{&F::Label9, 1},    kAfterLeft, 1740, 90, 360,  {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 0, .autoSize = true, .caption = ""}},
    };
    return kDesign;
}

const SnakeLooks kLooks{.back = 0x188562, .band = 0x1DAF80, .bandTop = 2280, .letters = 0x404040, .lineTop = 1020,
                        .lineWidest = kLineWidest, .pointsTop = 3840, .points = 0xA4F0D8, .scoreTop = 3240,
                        .picturesTop = 6360};

} // namespace

frmMagSnake::frmMagSnake() : SnakeForm(FormName, PassageVariant(), kLooks)
{
    BuildDesign(*this, DesignTable());
}

void frmMagSnake::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    s.ExerciseKindCode = 0;
    m_words = games::PassageGameWords(s.MagWords, s.MagWordCount);
    // Sets the letters that NewPhrase passes to DrawPhrase, so it has to run before the first
    // phrase is drawn.
    m_game.startPassage(ExerciseCharset());
    Command3.setCaption(AT(167));
    PlaceGrid();
    NewPhrase();
    FrameTail();
    PlaceGrid();
}

void frmMagSnake::NewPhrase()
{
    const double ls = CurrentLayoutScale();
    m_phrase = games::DrawPhrase(m_words, m_game.letters());
    games::PlacePhraseLines(Label9(0), Label9(1), m_phrase);
    // Emptied before the board is laid, so that no earlier phrase stays on the line if playPhrase
    // fails.
    Label2.setCaption(QString());
    if (!m_game.playPhrase(m_phrase.text)) {
        // A passage without a letter: nothing to trace; the next tick ends the game.
        for (int i = 0; i < snake::kCells; ++i) Label1(i).setCaption(QString());
        Timer2.setEnabled(false);
        Image1.setEnabled(false);
        Timer1.setEnabled(true);
        return;
    }
    ShowWord(kLineStart, kLineWidest);
    VbLabel& after = Label9(1);
    // Measured from Label2, so it must follow ShowWord: at scale 1, a line at 1020 that is 360
    // high puts these words at 1440.
    after.setTop(Label2.Top() + Label2.Height() + kAfterGap * ls);
    TagCurrentPlace(after);
}

void frmMagSnake::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    // playPhrase ends the game when a phrase holds no letter, and the tick it leaves enabled
    // closes the game here instead of drawing again.
    if (m_game.phase() == Phase::Over) {
        EndGame();
        return;
    }
    NewPhrase();
}

void frmMagSnake::PointsShown() { Label6.setCaption(m_game.clock()); }

void frmMagSnake::SolutionShown(bool gameOver)
{
    if (gameOver) {
        EndGame();
        return;
    }
    Command3.setVisible(true);
}

void frmMagSnake::RelayoutLines()
{
    games::AlignLineBefore(Label9(0));
    VbLabel& after = Label9(1);
    after.setAutoSize(true);
    // The gap under the line stays 60 twips at any scale.
    after.setTop(Label2.Top() + Label2.Height() + kAfterGap);
    TagCurrentPlace(after);
}

QV_REGISTER_FORM(frmMagSnake)

} // namespace qv
