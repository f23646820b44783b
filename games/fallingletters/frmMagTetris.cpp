#include "frmMagTetris.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;
using namespace fallingletters;

namespace {

using F = frmMagTetris;
using Row = ControlRow<F>;

constexpr double kBeforeRight = 11745, kBeforeLeftLimit = 600, kAfterLeft = 120, kAfterRightLimit = 11295;
constexpr double kAfterGap = 60;
constexpr unsigned kContext = 12632256;

const Row kDesign[] = {
    // control           left        top    width  height  look
    {{&F::Label9, 0},    11655,      1020,  90,    360,   {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 1, .autoSize = true, .caption = ""}},
    {{&F::Label9, 1},    kAfterLeft, 2100,  90,    360,   {.font = 15.75, .bold = true, .fore = kContext, .backStyle = 0, .align = 0, .autoSize = true, .caption = ""}},
};

} // namespace

frmMagTetris::frmMagTetris() : FallingLettersForm(FormName, PassageVariant(), {.lineTop = 1440, .lineWidest = 11500})
{
    BuildDesign(*this, kDesign);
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
    m_game.startPassage(s.FontCharset);
    m_game.setScale(lastScale);
    NewPhrase();
    ShowWord();
    FrameTail();
}

void frmMagTetris::NewPhrase()
{
    m_phrase = games::DrawPhrase(m_words, m_game.letters());
    PlaceContext();
    m_game.layWord(m_phrase.text);
}

// The words before the phrase end at a fixed right edge, the words after it start at a
// fixed left; both are shortened to stay within the window's margins.
void frmMagTetris::PlaceContext()
{
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    VbLabel& before = Label9(0);
    VbLabel& after = Label9(1);
    const double rightEdge = offset + kBeforeRight * ls;
    const auto widthOf = [](VbLabel& l) {
        return [&l](const QString& t) {
            l.setCaption(t);
            return l.Width();
        };
    };
    before.setAutoSize(true);
    after.setAutoSize(true);
    before.setCaption(games::FitContextBefore(m_phrase.before, widthOf(before), rightEdge, offset + kBeforeLeftLimit * ls));
    before.setLeft(rightEdge - before.Width());
    TagCurrentPlace(before);
    after.setCaption(games::FitContextAfter(m_phrase.after, widthOf(after), after.Left(), offset + kAfterRightLimit * ls));
    TagCurrentPlace(after);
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
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    VbLabel& before = Label9(0);
    before.setAutoSize(true);
    before.setLeft(offset + kBeforeRight * ls - before.Width());
    TagCurrentPlace(before);
    Label9(1).setAutoSize(true);
}

QV_REGISTER_FORM(frmMagTetris)

} // namespace qv
