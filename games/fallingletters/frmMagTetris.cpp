/*
 * Plays the falling letters over the phrases of a passage. Form_Load takes the words from the
 * program state, draws a phrase and lays it; NextWord clears the answer line and does the same for
 * a later phrase. LayPhrase fills the context labels and the blocks from the one m_phrase, so the
 * two always belong together. The game object then holds the word, while this window looks after
 * the context lines.
 */
#include "frmMagTetris.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "games/kit/PhraseLines.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace fallingletters;

namespace {

using F = frmMagTetris;
using Row = ControlRow<F>;

constexpr double kAfterLeft = 120;
constexpr double kAfterGap = 60;
constexpr unsigned kContext = 12632256;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control           left        top    width  height  look
        {{&F::Label9, 0},    11655,      1020,  90,    360,   {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 1, .autoSize = true, .caption = ""}},
        {{&F::Label9, 1},    kAfterLeft, 2100,  90,    360,   {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 0, .autoSize = true, .caption = ""}},
    };
    return kDesign;
}

} // namespace

frmMagTetris::frmMagTetris() : FallingLettersForm(FormName, PassageVariant(), {.lineTop = 1440, .lineWidest = 11500})
{
    BuildDesign(*this, DesignTable());
}

void frmMagTetris::Form_Load()
{
    // The fall keeps the scale of the last layout until this window is laid out.
    const double lastScale = CurrentLayoutScale();
    FrameHead();
    ProgramState& s = state();
    s.ExerciseKindCode = 1010;
    m_words = games::PassageGameWords(s.MagWords, s.MagWordCount);
    Randomize();
    // Comes before the draw below, which picks by the letter set that startPassage() puts in
    // force.
    m_game.startPassage(ExerciseCharset());
    m_game.setScale(lastScale);
    m_phrase = games::DrawPhrase(m_words, m_game.letters());
    // A passage without a phrase to play would drop empty rows for ever: the page gives
    // its reason instead.
    if (!games::PhraseHasLetter(m_phrase, m_game.letters())) {
        Refuse();
        return;
    }
    LayPhrase();
    ShowWord();
    FrameTail();
}

void frmMagTetris::NewPhrase()
{
    m_phrase = games::DrawPhrase(m_words, m_game.letters());
    LayPhrase();
}

void frmMagTetris::LayPhrase()
{
    games::PlacePhraseLines(Label9(0), Label9(1), m_phrase);
    // The columns are not spread again here, as they are between match pairs: spreadColumns stays
    // false.
    m_game.layWord(m_phrase.text);
}

void frmMagTetris::PlaceAfterLine()
{
    VbLabel& after = Label9(1);
    after.setTop(Label2.Top() + Label2.Height() + kAfterGap * CurrentLayoutScale());
    TagCurrentPlace(after);
}

void frmMagTetris::NextWord()
{
    Label2.setCaption(QString());
    NewPhrase();
}

void frmMagTetris::RelayoutLines()
{
    games::AlignLineBefore(Label9(0));
    Label9(1).setAutoSize(true);
}

QV_REGISTER_FORM(frmMagTetris)

} // namespace qv
