/*
 * Plays the gap game on a dialogue, with a locked text box and a dash for each line. Form_Load
 * copies the lines into the game, shows their letters and lets fitLines choose the font sizes and
 * stack the rows. A released mouse button sends the box's caret through lineClick to the game; an
 * accepted click rewrites and refits that box alone and updates the score. The boxes must hold
 * their text before fitLines runs, since it measures them and not the game's lines.
 */
#include "frmDialSpace.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/fonts/TextMeasurer.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/WordGameText.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace wordgames;

QV_REGISTER_FORM(frmDialSpace)

namespace {

using F = frmDialSpace;
using Row = ControlRow<F>;

constexpr long long kWhite = 0xFFFFFF, kPlum = 0x5A1E5A;
// A box is 8985 wide but its text is fitted to 8800, which leaves 185 spare at scale 1.
constexpr double kLineWidth = 8985, kFitWidth = 8800;
// The font loop stops here: rows that cannot fit the area at this size scroll off it.
constexpr double kFloorPoints = 6;

std::span<const Row> DesignTable()
{
    // Static, since the returned span points into this array after the call.
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1, 0},       1200,  1440,  9495,  5655,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = 0, .fill = kPlum}},
        {{&F::Label8},          1320,  1440,  9255,  5535,   {.backStyle = 0, .hidden = true}},
        {{&F::Label6, 0},       1320,  1680,  255,   375,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = 0, .caption = "-"}, {7, 0, 720}},
        {{&F::Label7, 0},       1320,  2040,  255,   375,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = 0, .caption = "-"}, {7, 0, 720}},
        {{&F::Text1, 0},        1560,  1680,  kLineWidth, 375, {.font = 24, .fore = 0x400040, .back = kWhite, .border = 0}, {7, 0, 720}},
        {{&F::Text2, 0},        1560,  2040,  kLineWidth, 375, {.font = 24, .fore = 0x400040, .back = kWhite, .border = 0}, {7, 0, 720}},
        {{&F::Label3},          1200,  480,   4000,  855,    {.font = 36, .bold = true, .fore = kPlum, .backStyle = 0, .autoSize = true}},
        {{&F::Label5},          10080, 240,   1545,  330,    {.font = 11.25, .bold = true, .fore = kPlum, .backStyle = 0, .align = 2}},
        {{&F::Label2},          10200, 600,   1335,  615,    {.font = 24, .bold = true, .fore = kPlum, .backStyle = 0, .align = 2}},
        {{&F::MediaPlayer1},    1200,  7320,  3255,  615},
        {{&F::ResizePic},       6960,  7440,  375,   375},
        {{&F::HelpPic},         7440,  7440,  375,   375},
        {{&F::Command2},        7920,  7440,  1335,  375,    {.tab = 0}},
        {{&F::Command1},        9360,  7440,  1335,  375,    {.tab = 1}},
    };
    return kDesign;
}

} // namespace

frmDialSpace::frmDialSpace() : SpaceForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0xF0E0F0));
    BuildDesign(*this, DesignTable());
    for (int i = 0; i < kLines; ++i) {
        Text1(i).setLocked(true);
        Text2(i).setLocked(true);
    }
    // The caret is read when the button is released, although the methods called are named for the
    // press.
    Text1.MouseUp = [this](int i, int, int, double, double) { Text1_MouseDown(i, Text1(i).SelStart()); };
    Text2.MouseUp = [this](int i, int, int, double, double) { Text2_MouseDown(i, Text2(i).SelStart()); };
    bindFrame(&Command2, &Command1);
}

void frmDialSpace::Form_Load()
{
    ProgramState& s = state();
    SpaceHead(s.DialogueSoundPath);

    std::vector<QString> a, b;
    // A speaker's lines past the seventh are left out, as there are kLines boxes for each.
    for (int i = 0; i < std::min(s.DialogueCountA, int(kLines)); ++i) a.push_back(s.DialogueLinesA[i]);
    for (int i = 0; i < std::min(s.DialogueCountB, int(kLines)); ++i) b.push_back(s.DialogueLinesB[i]);
    m_game.start(a, b, SpaceLetters(ExerciseCharset(), true));
    for (bool speakerA : {true, false})
        for (int i = 0; i < kLines; ++i) {
            const bool shown = i < m_game.lineCount(speakerA);
            box(speakerA, i).setVisible(shown);
            dash(speakerA, i).setVisible(shown);
            if (shown) box(speakerA, i).setText(m_game.line(speakerA, i).shown());
        }
    ShowScore(m_game.score(), true);
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    fitLines(24, false);
    FrameTail();
}

// Each pass tries the common size s on all lines and adds up the row heights. While the sum is
// more than the height of the hidden Label8, the next pass starts one point lower; at scale 1 a
// start of 24 allows at most 19 passes, from 24 down to 6.
void frmDialSpace::fitLines(double start, bool bold)
{
    const double scale = CurrentLayoutScale();
    auto measure = [&](const QString& text, double size, bool isBold) {
        const MeasureFont font{size, isBold, false};
        return std::pair{textMeasurer().TextWidth(text, font), textMeasurer().TextHeight(text, font)};
    };
    auto each = [&](const std::function<void(bool, int)>& f) {
        for (bool speakerA : {true, false})
            for (int i = 0; i < m_game.lineCount(speakerA); ++i) f(speakerA, i);
    };
    double s = start, total = 0;
    for (;;) {
        total = 0;
        each([&](bool speakerA, int i) {
            VbTextBox& b = box(speakerA, i);
            VbLabel& d = dash(speakerA, i);
            double size = s;
            auto [w, h] = measure(b.Text(), size, bold);
            // A line too wide at s shrinks alone, so one long line does not make the others small.
            // It may go below kFloorPoints, which limits s only.
            while (w > kFitWidth * scale && size > 1) {
                size -= 1;
                std::tie(w, h) = measure(b.Text(), size, bold);
            }
            b.setFontSize(size);
            b.Move(b.Left(), b.Top(), kLineWidth * scale, h + 30 * scale);
            // At scale 1, a line at 15 points or less leaves its dash as high as it was, so the
            // row stops getting lower while the letters still shrink.
            if (size > 15 * scale) d.setHeight(b.Height());
            d.setFontSize(size);
            total += d.Height();
        });
        if (total <= Label8.Height() || s <= kFloorPoints * scale) break;
        s -= 1;
    }
    // The rows stacked A, B, A, B in the middle of the area.
    double top = std::nearbyint(Label8.Top() + (Label8.Height() - total) / 2);
    // A row is as high as its dash, and the box is centred in it. A speaker with no lines left is
    // skipped: three lines of A and one of B stand A, B, A, A.
    for (int i = 0; i < kLines; ++i)
        for (bool speakerA : {true, false}) {
            if (i >= m_game.lineCount(speakerA)) continue;
            VbLabel& d = dash(speakerA, i);
            VbTextBox& b = box(speakerA, i);
            d.setTop(top);
            b.setTop(top + (d.Height() - b.Height()) / 2);
            top += d.Height();
        }
}

// Text put back makes the line longer, so the search goes down from the present size. The dash
// keeps its height and place, so the other rows need not move.
void frmDialSpace::refitLine(bool speakerA, int i)
{
    const double scale = CurrentLayoutScale();
    VbTextBox& b = box(speakerA, i);
    VbLabel& d = dash(speakerA, i);
    double size = b.FontSize();
    const auto width = [&] { return textMeasurer().TextWidth(b.Text(), MeasureFont{size, true, false}); };
    while (width() > kFitWidth * scale && size > 1) size -= 1;
    b.setFontSize(size);
    b.setHeight(textMeasurer().TextHeight(b.Text(), MeasureFont{size, true, false}));
    b.setTop(d.Top() + (d.Height() - b.Height()) / 2);
}

void frmDialSpace::lineClick(bool speakerA, int index, int caret)
{
    if (!m_game.click(speakerA, index, caret)) return;
    VbTextBox& b = box(speakerA, index);
    b.setText(m_game.line(speakerA, index).shown());
    // Set after the text and at the place of the click, so the caret stands before what was
    // inserted there.
    b.setSelStart(caret);
    refitLine(speakerA, index);
    ShowScore(m_game.score());
}

void frmDialSpace::RelayoutHook()
{
    Label3.setAutoSize(true);
    // fitLines only goes down from its start, so it gets the largest size now in use; long lines
    // shrink again by themselves.
    double start = 1;
    for (bool speakerA : {true, false})
        for (int i = 0; i < m_game.lineCount(speakerA); ++i) start = std::max(start, box(speakerA, i).FontSize());
    fitLines(start, false);
}

} // namespace qv
