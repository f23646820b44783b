/*
 * Runs a typing game over up to sixteen numbered lines. Loading deals the pairs into m_game, gives
 * each its prompt and masked answer, and fits the texts to their boxes. Clicks and Enter both go
 * through SelectLine, which moves the game's current line and repaints the rows; showPress then
 * draws the result of a key on that line. The game holds the current line and what is typed, while
 * the labels only mirror it. Once the game is finished, Timer1 is enabled: it blocks further
 * selection and moves the highlight from line to line.
 */
#include "frmTextType.h"
#include "activities/frame/BoxText.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmTextType>;
using F = frmTextType;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;
// The low byte is red: 0xFF is red, 0xFFFF red plus green, so yellow.
constexpr unsigned kWhite = 0xFFFFFF, kGreen = 0xFF00, kYellow = 0xFFFF, kRed = 0xFF, kBlack = 0;
constexpr int kLines = 16;
constexpr double kScoreLeft = 10260, kScoreWidth = 1400, kHelpLeft = 9600, kHelpRight = kHelpLeft + 375;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Label8, 0},       0,     600,   600,   330,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right}, {kLines, 0, 360}},
        {{&F::Label1, 0},       720,   600,   4800,  330,    {.back = kWhite, .backStyle = Opaque, .caption = ""}, {kLines, 0, 360}},
        {{&F::Label5, 0},       5640,  600,   6120,  330,    {.back = kWhite, .backStyle = Clear, .caption = ""}, {kLines, 0, 360}},
        {{&F::Label1Text, 0},   780,   630,   4680,  270,    {.font = 14, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Right, .wrap = true, .autoSize = true}},
        {{&F::Label5Text, 0},   5700,  630,   6000,  270,    {.font = 14, .bold = true, .fore = kWhite, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::Label6},          240,   120,   2000,  345,    {.font = 14.25, .bold = true, .fore = kGreen, .backStyle = Clear, .autoSize = true}},
        {{&F::Label7},          kScoreLeft, 120, kScoreWidth, 300,    {.font = 12, .bold = true, .fore = kGreen, .backStyle = Clear, .align = Right, .autoSize = true}},
        {{&F::cmdless},         6120,  120,   375,   375,    {.font = 12, .bold = true, .caption = "-"}},
        {{&F::cmdmore},         6600,  120,   375,   375,    {.font = 12, .bold = true, .caption = "+"}},
        {{&F::ResizePic},       9120,  120,   375,   375,    {.front = true}},
        {{&F::HelpPic},         kHelpLeft, 120, 375,   375,    {.front = true}},
        {{&F::Command1},        10920, 7680,  735,   195,    {.tab = 0, .holdsFocus = true}},
        {{&F::Command2},        9840,  7530,  945,   375,    {.tab = 1}},
        {{&F::Command3},        10830, 7530,  945,   375,    {.tab = 2}},
    };
    return kDesign;
}

double LS() { return CurrentLayoutScale(); }

} // namespace

// The score's text stays clear of the help picture left of it in its row.
frmTextType::frmTextType() : TypeForm(FormName, 240, {kScoreLeft, kScoreLeft + kScoreWidth, kHelpRight + 120})
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0x552E26));
    BuildDesign(*this, DesignTable());

    // The text lies in front of its box and covers most of it, so both need the handler.
    Label1.Click = [this](int i) { SelectLine(i, true); };
    Label1Text.Click = [this](int i) { SelectLine(i, true); };
    Label5.Click = [this](int i) { SelectLine(i, false); };
    Label5Text.Click = [this](int i) { SelectLine(i, false); };
}

void frmTextType::Form_Load()
{
    FrameHead();
    PairCount = DealGame([](const Pair& p) { return p.left; }, PhysicalEnterRule::Always);
    BuildKeyboard();

    // Boxes and numbers exist for all sixteen lines from the design; those without a pair are
    // hidden.
    for (int i = PairCount; i < kLines; ++i) {
        Label1(i).setVisible(false);
        Label5(i).setVisible(false);
        Label8(i).setVisible(false);
    }
    state().LayoutScale = 1;
    state().LayoutOffsetX = 0;
    // Element 0 comes from the design, so loading starts at 1. With no pairs it is left over and
    // gets hidden below.
    for (int i = 1; i < PairCount; ++i) {
        Label1Text.Load(i).setVisible(true);
        Label5Text.Load(i).setVisible(true);
    }
    if (PairCount == 0) {
        Label1Text(0).setVisible(false);
        Label5Text(0).setVisible(false);
    }
    SetFormFonts(*this);

    // The lines' texts in front of their boxes.
    for (int i = 0; i < PairCount; ++i) {
        const TypingItem& item = m_game.item(i);
        Label8(i).setCaption(QString::number(i + 1));
        Label1Text(i).setCaption(u' ' + item.prompt + u' ');
        Label1Text(i).setForeColor(VbColor(kBlack));
        Label5Text(i).setCaption(item.masked);
        // White is readable here because the answer box is still Clear: its white back is not
        // painted and the form's dark colour shows through.
        Label5Text(i).setForeColor(VbColor(kWhite));
        Label1Text(i).ZOrder(0);
        Label5Text(i).ZOrder(0);
    }

    // The lines share the 16 lines' place.
    Lines = ComputeTypeLines(PairCount);
    // The boxes get their final top and height before fitLine, which centres each text in its box.
    for (int i = 0; i < PairCount; ++i) {
        for (auto* a : {&Label1, &Label5, &Label8}) {
            (*a)(i).setTop(Lines.lineTop(i));
            (*a)(i).setHeight(Lines.boxHeight());
        }
        Label8(i).setFontSize(LS() * Lines.fontSize);
        fitLine(i);
    }

    ShowStartTexts();
    FrameTail();
    HoldFocus();
    // Answers that hide nothing leave nothing to type: the game is over at once.
    if (m_game.finished()) {
        Label6.setCaption(AT(144));
        Timer1.setEnabled(true);
    }
}

// Picks a font size for the caption within 90% of the box's width and the line's height, then
// insets the text by 60 on each side. At scale 1 an answer box at 5640, 6120 wide, gives a text at
// 5700, 6000 wide, as in the design table. The top is computed last because it needs the height
// that results from font and width.
void frmTextType::fitLineText(VbLabel& text, const VbLabel& box)
{
    const double s = LS();
    text.setWordWrap(true);
    text.setAutoSize(true);
    text.setFontBold(true);
    text.setFontSize(FitFontSize(text.Caption(), CInt(0.9 * box.Width()), CInt(s * Lines.boxHeight()),
                                 CInt(s * Lines.fontSize), 1));
    text.setWidth(box.Width() - 120 * s);
    text.setAutoSize(true);
    text.setLeft(box.Left() + 60 * s);
    text.setTop(box.Top() + (box.Height() - text.Height()) / 2);
    SettleInPixels(text);
}

void frmTextType::fitLine(int line)
{
    fitLineText(Label1Text(line), Label1(line));
    fitLineText(Label5Text(line), Label5(line));
}

void frmTextType::RelayoutHook()
{
    for (int i = 0; i < PairCount; ++i) fitLine(i);
    RecentreKeyCaptions();
    PlaceScore();
}

// ---- Lines ---------------------------------------------------------------------------

void frmTextType::SelectLine(int line, bool fromPrompt)
{
    // An enabled timer means the game is over, so neither clicks nor Enter can change the line
    // then.
    if (Timer1.Enabled() || line < 0 || line >= PairCount) return;
    m_game.select(line, fromPrompt);
    for (int i = 0; i < PairCount; ++i) {
        Label1(i).setBackColor(VbColor(kWhite));
        Label5(i).setBackColor(VbColor(kWhite));
        // A completed answer keeps its black text. Its box is Opaque, so the white set above shows
        // there, while on unfinished lines it stays unseen.
        if (!m_game.item(i).complete()) Label5Text(i).setForeColor(VbColor(kWhite));
    }
    Label1(line).setBackColor(VbColor(kYellow));
    // The selection shows as yellow text on an unfinished answer and as a yellow box on a
    // completed one.
    if (!m_game.item(line).complete()) Label5Text(line).setForeColor(VbColor(kYellow));
    Label5(line).setBackColor(VbColor(kYellow));
    ShowKeyColours();
}

void frmTextType::Command1_Click()
{
    // Without a target nothing happens. Passing true counts the move as made from the prompt side,
    // so the next Enter can move on too.
    if (const auto next = m_game.enterTarget()) SelectLine(*next, true);
}

void frmTextType::showPress(const TypingGame::Press& press)
{
    const int s = m_game.current();
    VbLabel& text = Label5Text(s);
    if (press.outcome == TypingGame::Outcome::Correct) {
        // The mask changes with a correct key, and the new caption may need another font size, so
        // the line is fitted again.
        text.setCaption(m_game.item(s).masked);
        fitLineText(text, Label5(s));
        text.setForeColor(VbColor(kGreen));
        Label1(s).setBackColor(VbColor(kGreen));
    } else {
        text.setForeColor(VbColor(kRed));
        Label1(s).setBackColor(VbColor(kRed));
    }
    ShowScoreTexts();
    if (press.itemComplete) {
        text.setCaption(text.Caption() + u' ');
        // Making the box Opaque brings its back colour into view; the text turns black to stand
        // out on the green. SelectLine later whitens the box but leaves this text alone.
        Label5(s).setBackStyle(Opaque);
        Label5(s).setBackColor(VbColor(kGreen));
        text.setForeColor(VbColor(kBlack));
        fitLineText(text, Label5(s));
    }
    if (press.finished) {
        Label6.setCaption(AT(144));
        Timer1.setEnabled(true);
    }
}

// ---- The finish ----------------------------------------------------------------------

void frmTextType::Timer1_Timer()
{
    // A game without pairs has no row to highlight, and indexing the labels would fail.
    if (PairCount == 0) return;
    // Read before highlightStep, which moves the highlight on; afterwards the row to whiten would
    // be lost.
    const int left = m_game.current();
    const int entered = m_game.highlightStep();
    Label1(left).setBackColor(VbColor(kWhite));
    Label5(left).setBackColor(VbColor(kWhite));
    Label1(entered).setBackColor(VbColor(kYellow));
    Label5(entered).setBackColor(VbColor(kYellow));
}

QV_REGISTER_FORM(frmTextType)

} // namespace qv
