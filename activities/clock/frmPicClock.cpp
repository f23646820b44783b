/*
 * Runs a timed round that pairs lettered pictures with numbered texts, chosen in either order.
 * Loading deals the pairs to m_board, fills the inherited text column and sets the pictures out in
 * a grid. The two click handlers record their side in m_selection and mark it; when the step asks
 * for a judgement, judge puts the pair to m_board and either takes it off or returns both sides to
 * rest. It empties the selection in both cases, so the next pair starts from nothing.
 */
#include "frmPicClock.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kCellRest = 0x80FFFF;
constexpr unsigned kCellSelected = 0xFFFFFF;
constexpr unsigned kTextSelected = 0x000080;
constexpr unsigned kBrown = 0x004080;

using Row = ControlRow<frmPicClock>;
using F = frmPicClock;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// The clock's square, then picture 0 (frame, picture, letter), then the clock and the
// score in front; the face and the text column come from their shared rows.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control             left   top   width  height  look
        {{&F::Shape3, 0},      10320, 120,  1455,  1455,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x0080FF}},
        {{&F::Label1, 0},      5520,  120,  1695,  1695,   {.back = kRed, .backStyle = Clear}},
        {{&F::Image1, 0},      5640,  240,  1455,  1455,   {.stretch = true}},
        {{&F::Label8, 0},      5520,  120,  330,   330,    {.font = 14.25, .bold = true, .fore = kRed, .back = kCellRest, .backStyle = Opaque, .align = Centre, .caption = "A"}},
        {{&F::Label3},         10440, 240,  1215,  1215,   {.font = 48, .bold = true, .fore = 0xFFFFFF, .backStyle = Clear, .align = Centre, .front = true}},
        {{&F::Label4},         8160,  660,  1095,  570,    {.font = 12, .bold = true, .fore = kBrown, .backStyle = Clear, .align = Right, .front = true}},
        {{&F::Label5},         9360,  720,  615,   495,    {.font = 20.25, .fore = kBrown, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::cmdless},        8040,  7680, 375,   375,    {.caption = "-", .front = true}},
        {{&F::cmdmore},        8520,  7680, 375,   375,    {.caption = "+", .front = true}},
        {{&F::ResizePic},      9000,  7680, 375,   375,    {.front = true}},
        {{&F::HelpPic},        9480,  7680, 375,   375,    {.front = true}},
        {{&F::Command2},       9960,  7680, 855,   375,    {.front = true}},
        {{&F::Command3},       10920, 7680, 855,   375,    {.front = true}},
    };
    return kDesign;
}

} // namespace

// Passes no finishTitleId, so the default of 0 from TextColumnClock applies.
frmPicClock::frmPicClock()
    : TextColumnClock(FormName, ClockMedia::Pictures, PairOrder::EitherFirst, ClockAllowance::FourPerPair)
{
    BuildDesign<F>(*this, FaceRows<F>(1560, 720, 6975));
    BuildDesign<F>(*this, TextRowDesign<F>(7320, 1800, 4500));
    BuildDesign(*this, DesignTable());
    Image1.Click = [this](int i) { Image1_Click(i); };
}

void frmPicClock::Form_Load()
{
    FrameHead();
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Picture);
    StartBoard(pairs);
    MakeTextRows();
    CentreScoreCaption();
    StartClock();

    // The pictures in draw order, their texts shuffled into the column.
    Randomize();
    m_board.deal(pairs, PairCount, PairBoard::Key::AnswerText);
    ShowTexts();
    for (int i = 1; i < 16; ++i) {
        Label1.Load(i);
        Image1.Load(i);
        Label8.Load(i);
    }
    const std::vector<GridCell> cells = ClockGridCells(ClockMedia::Pictures, PairCount);
    const ClockGrid g = ClockGridFor(ClockMedia::Pictures, PairCount);
    for (int i = 0; i < 16; ++i) {
        const bool shown = i < PairCount;
        Label1(i).setVisible(shown);
        Image1(i).setVisible(shown);
        Label8(i).setVisible(shown);
        // Places out of play are only hidden; the cell list was requested for PairCount cells and
        // is not read beyond them.
        if (!shown) continue;
        ShowPictureOrPlaceholder(Image1(i), m_board.prompt(i).picture);
        const GridCell& c = cells[static_cast<size_t>(i)];
        // The frame is 120 smaller than the grid step, which leaves the gap between neighbours,
        // and the picture sits 120 inside the frame on each side. A step of 1815 gives a frame of
        // 1695 and a picture of 1455, the sizes in the design table.
        Label1(i).Move(c.left, c.top, g.across - 120, g.down - 120);
        Label8(i).Move(c.left, c.top);
        Image1(i).Move(c.left + 120, c.top + 120, g.across - 360, g.down - 360);
        Label8(i).setCaption(QString(QChar(65 + i)));
    }
    // Frames under their pictures, letters on top, the text covers above all.
    for (int i = 0; i < 16; ++i) Label1(i).ZOrder(0);
    for (int i = 0; i < 16; ++i) Image1(i).ZOrder(0);
    for (int i = 0; i < 16; ++i) Label8(i).ZOrder(0);
    for (int i = 0; i < PairCount; ++i) CoverLabel2(i).ZOrder(0);

    LayOutTextColumn();
    // FitTextRows works at the scale in force, and the column has just been laid out in unscaled
    // units, so the scale has to be 1 before the fonts are fitted.
    state().LayoutScale = 1;
    FitTextRows();

    FrameTail();
}

void frmPicClock::RelayoutHook()
{
    // The countdown starts again after the relayout, so the next second is a whole one.
    const bool ran = Timer1.Enabled();
    Timer1.setEnabled(false);
    FitTextRows();
    CentreScoreCaption();
    // Restarts only a timer that was running; a relayout after the clock has stopped must not set
    // it going again.
    if (ran) Timer1.setEnabled(true);
}

// ---- Selecting and judging

void frmPicClock::restText(int row)
{
    // Undoes the two colours Label2_Click gives a chosen row. The text and its cell are separate
    // controls and must change together.
    Label2(row).setForeColor(ButtonTextColor());
    Shape1(row).setFillColor(VbColor(kCellRest));
}

void frmPicClock::Image1_Click(int index)
{
    if (!m_board.promptInPlay(index)) return;
    const PairSelection::Step s = m_selection.clickLeft(index);
    // An earlier choice on this side loses its frame. If it is the clicked picture itself, the
    // reset is skipped, as the frame is switched on next anyway.
    if (s.deselect != PairSelection::None && s.deselect != index) Label1(s.deselect).setBackStyle(0);
    // The frame has its red back colour from the design and is transparent at rest; making it
    // opaque is all that marks the choice.
    Label1(index).setBackStyle(1);
    if (s.judge) judge();
}

void frmPicClock::Label2_Click(int index)
{
    if (!m_board.answerInPlay(index)) return;
    const PairSelection::Step s = m_selection.clickRight(index);
    if (s.deselect != PairSelection::None && s.deselect != index) restText(s.deselect);
    Label2(index).setForeColor(VbColor(kTextSelected));
    Shape1(index).setFillColor(VbColor(kCellSelected));
    // The text may be the first or second half of the pair, so the step decides whether there is
    // anything to judge yet.
    if (s.judge) judge();
}

void frmPicClock::judge()
{
    // Both sides are set at this point, since judge is reached only when a click handler's step
    // asks for it.
    const int picture = m_selection.left();
    const int text = m_selection.right();
    const PairBoard::Move move = m_board.match(picture, text);
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        // The picture leaves: frame and picture out of play and empty, the letter hidden.
        Label1(picture).setEnabled(false);
        Image1(picture).setEnabled(false);
        Label1(picture).setBackStyle(0);
        Label1(picture).setCaption(QString());
        Image1(picture).setPicture(QString());
        Label8(picture).setVisible(false);
        TextLeaves(text);
        // TextLeaves does not touch colours, so the chosen look is taken off separately.
        restText(text);
        // Cleared before PairLeft, so that nothing it sets off sees the departed pair as still
        // selected.
        m_selection.clear();
        PairLeft();
        return;
    }
    // A wrong pair stays in play. Both sides were marked by their clicks, so both are put back.
    Label1(picture).setBackStyle(0);
    restText(text);
    m_selection.clear();
}

void frmPicClock::TimeUp()
{
    for (int i = 0; i < PairCount; ++i) {
        Image1(i).setEnabled(false);
        Label2(i).setEnabled(false);
    }
}

QV_REGISTER_FORM(frmPicClock)

} // namespace qv
