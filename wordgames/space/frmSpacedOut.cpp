#include "frmSpacedOut.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/WordGameText.h"
#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace qv {

using namespace activity;
using namespace wordgames;

QV_REGISTER_FORM(frmSpacedOut)

namespace {

using F = frmSpacedOut;
using Row = ControlRow<F>;

constexpr long long kWhite = 0xFFFFFF, kNavy = 0x800000;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1, 0},       1200,  1680,  9495,  5175,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = 0, .fill = kNavy}},
        {{&F::Text1},           1440,  1920,  9135,  4695,   {.font = 18, .fore = kWhite, .back = 0xA00000, .border = 0}},
        {{&F::invislabel},      1440,  1440,  9135,  255,    {.wrap = true, .autoSize = true, .hidden = true}},
        {{&F::Label3},          1200,  600,   4000,  855,    {.font = 36, .bold = true, .fore = kNavy, .backStyle = 0, .autoSize = true}},
        {{&F::Label5},          10080, 360,   1545,  330,    {.font = 11.25, .bold = true, .fore = kNavy, .backStyle = 0, .align = 2}},
        {{&F::Label2},          10200, 720,   1335,  615,    {.font = 24, .bold = true, .fore = kNavy, .backStyle = 0, .align = 2}},
        {{&F::MediaPlayer1},    1200,  7080,  3255,  615},
        {{&F::ResizePic},       6960,  7200,  375,   375},
        {{&F::HelpPic},         7440,  7200,  375,   375},
        {{&F::Command2},        7920,  7200,  1335,  375,    {.tab = 0}},
        {{&F::Command1},        9360,  7200,  1335,  375,    {.tab = 1}},
    };
    return kDesign;
}

// Whether a line of the text may end anywhere before its end (a space, a hyphen, a
// break): Unicode's line breaking rules, as the box wraps at words.
bool HasLineBreakPlace(const QString& text)
{
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    const qsizetype first = lines.toNextBoundary();
    return first > 0 && first < text.size();
}

// Whether the text, wrapped at words in a label `width` twips wide at the font, surely
// takes `height` twips or more. Each word is taken as half as wide as its characters'
// own widths, and at most as wide as a line, and a line holds no more than its width of
// them: the lines they fill are fewer than the label's. Far cheaper than laying the
// whole text out.
bool SurelyAsTallAs(const QString& text, const QFont& font, double width, double height)
{
    const QFontMetricsF fm(font);
    const double line = std::max(1, TwipsToPixels(width));
    QHash<char16_t, double> advances;
    double filled = 0, word = 0;
    const auto endWord = [&] {
        filled += std::min(word / 2, line);
        word = 0;
    };
    for (const QChar c : text) {
        if (c.isSpace()) {
            endWord();
        } else if (!c.isSurrogate()) {
            auto it = advances.constFind(c.unicode());
            if (it == advances.cend()) it = advances.insert(c.unicode(), fm.horizontalAdvance(c));
            word += *it;
        }
    }
    endWord();
    const double lineHeight = fm.ascent() + fm.descent() + std::min(0.0, fm.leading());
    return std::floor(filled / line) * lineHeight * 15.0 >= height;
}

} // namespace

frmSpacedOut::frmSpacedOut() : SpaceForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0xFFE0C0));
    BuildDesign(*this, DesignTable());
    Text1.setLocked(true);
    Text1.editor()->setProperty("verticalScrollBarPolicy", Qt::ScrollBarAlwaysOn);
    m_text = std::make_unique<TextBoxAdapter>(Text1);
    m_text->MouseUp = [this](int start, int) { Text1_MouseDown(start); };
    bindFrame(&Command2, &Command1);
}

frmSpacedOut::~frmSpacedOut() = default;

void frmSpacedOut::Form_Load()
{
    ProgramState& s = state();
    SpaceHead(s.MagSoundFile.isEmpty() ? QString() : s.MagSoundPath);
    m_game.start([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, SpaceLetters(ExerciseCharset(), false));
    ShowScore(m_game.score(), true);
    showText();
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    fitText();
    FrameTail();
}

void frmSpacedOut::showText()
{
    // Letters run together leave no place to end a line at a word: wrapping at words
    // would end every line anywhere, where the box wrapping anywhere ends it, after
    // looking for the end of a word as long as the rest of the text. A text with a place
    // to break takes the wrapping at words back once it stands in the box (laid out
    // anywhere first, which is quick), a text without one loses it before.
    auto* editor = static_cast<QPlainTextEdit*>(Text1.editor());
    const QString& shown = m_game.shown();
    const QTextOption::WrapMode wrap =
        HasLineBreakPlace(shown) ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
    if (wrap == QTextOption::WrapAnywhere) editor->setWordWrapMode(wrap);
    m_text->setText(shown);
    editor->setWordWrapMode(wrap);
}

void frmSpacedOut::fitText()
{
    const ProgramState& s = state();
    const double scale = CurrentLayoutScale();
    const double start = s.MagWordCount < 100 ? 30 : s.MagWordCount < 200 ? 20 : 18;
    // The size is fitted on the passage as stored, its line marks still in it.
    QString measured = QStringLiteral(" ");
    for (int i = 1; i <= s.MagWordCount; ++i) {
        measured += s.MagWords[i];
        if (i < s.MagWordCount) measured += u' ';
    }
    measured += u' ';
    const double size = FitFontSizeLongAtLeast(measured, Text1.Width(), Text1.Height(), std::floor(scale * start), 0, 18 * scale);
    Text1.setFontSize(size);
    // The box is made lower for a passage that fills less than most of it; one that
    // surely fills more needs no measuring.
    measured.replace(QStringLiteral("|vbCrLf|"), QStringLiteral("\r\n"));
    if (!SurelyAsTallAs(measured, MeasuringFont({size, false, false}), invislabel.Width(), 0.8 * Text1.Height())) {
        invislabel.setFontBold(false);
        invislabel.setFontSize(size);
        invislabel.setCaption(measured);
        if (0.8 * Text1.Height() > invislabel.Height()) {
            const double difference = Text1.Height() - invislabel.Height();
            Text1.Move(Text1.Left(), Text1.Top() + difference / 3, Text1.Width(), Text1.Height() - difference / 2);
        }
    }
    // Whole lines at the box's size and font, at every step of its scroll.
    Text1.KeepWholeLines();
}

void frmSpacedOut::RelayoutHook()
{
    const double scale = CurrentLayoutScale();
    Label3.setAutoSize(true);
    Text1.Move(Text1.Left(), Shape1(0).Top() + 240 * scale, Text1.Width(), Shape1(0).Height() - 480 * scale);
    fitText();
}

void frmSpacedOut::Text1_MouseDown(int caret)
{
    int after = caret;
    if (!m_game.click(caret, after)) return;
    showText();
    m_text->Highlight(after, 0);
    ShowScore(m_game.score());
}

} // namespace qv
