/*
 * Runs a timed matching board of two columns, prompts on the left and answers on the right, in up
 * to 16 rows. The constructor builds row 0 from a table; loading copies it, deals the pairs,
 * writes the captions, stretches the rows to the height available and then fits each text to its
 * cell. Clicks land on transparent covers, which pass them on only while that row is still in
 * play. m_selection decides what to deselect and when two sides are chosen, and m_board decides
 * whether they match. The layout runs once from the designed geometry, while the text fitting runs
 * again from RelayoutHook.
 */
#include "frmTextClock.h"
#include "ClockBoards.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include "core/forms/Design.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv {

using namespace activity;

namespace {

// Form_Load creates rows 0 to 15, and the loops over PairCount index the same arrays, so PairCount
// must not exceed this.
constexpr int kRows = 16;

// Colours of the board (&HBBGGRR).
constexpr unsigned kCellRest = 0x80FFFF;
// Blue is the high byte: a selected cell is white with dark red text (0x000080), a resting one
// light yellow (0x80FFFF).
constexpr unsigned kCellSelected = 0xFFFFFF;
constexpr unsigned kTextSelected = 0x000080;

using Row = ControlRow<frmTextClock>;
using F = frmTextClock;
constexpr int Solid = 0, Clear = 0, Centre = 2, Right = 1;

// Behind the face, two rectangles.
const Row kBackdrop[] = {
    // control             left   top   width  height  look
    {{&F::Shape4, 1},      480,   240,  10815, 7695,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0x69A9FE}},
    {{&F::Shape4, 0},      600,   360,  10575, 7455,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x519AFD}},
};

// The clock's square, row 0 of the board and its covers, then the clock and the score
// in front of the face.
std::span<const Row> DesignTable()
{
    // Static because the function returns a span over the rows, which must outlive the call.
    static const Row kDesign[] = {
        {{&F::Shape3, 0},      10320, 120,  1455,  1455,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x0080FF}},

        {{&F::Shape1, 0},      5280,  480,  4500,  375,    {.border = 1, .borderColor = 0, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kCellRest}},
        {{&F::Label7, 0},      240,   480,  495,   375,    {.font = 15, .fore = 0x0000FF, .backStyle = Clear, .align = Right, .caption = "1"}},
        {{&F::Label2, 0},      840,   480,  4040,  375,    {.bold = true, .fore = 0x000000, .backStyle = Clear, .wrap = true}},
        {{&F::Label1Shape, 0}, 5280,  480,  4500,  375,    {.border = 1, .borderColor = 0, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kCellRest}},
        {{&F::Label8, 0},      5280,  480,  495,   375,    {.font = 15, .fore = 0x0000FF, .backStyle = Clear, .align = Centre, .caption = "A"}},
        {{&F::Label1, 0},      5880,  480,  4040,  375,    {.bold = true, .fore = 0x000000, .backStyle = Clear, .wrap = true}},
        {{&F::CoverLabel2, 0}, 240,   480,  4760,  375,    {.backStyle = Clear, .caption = ""}},
        {{&F::CoverLabel1, 0}, 5280,  480,  4760,  375,    {.backStyle = Clear, .caption = ""}},

        {{&F::Label3},         10440, 240,  1215,  1215,   {.font = 48, .bold = true, .fore = 0xFFFFFF, .backStyle = Clear, .align = Centre, .front = true}},
        {{&F::Label4},         4680,  7320, 4875,  405,    {.font = 14.25, .bold = true, .fore = 0x000000, .backStyle = Clear, .align = Right, .front = true}},
        {{&F::Label5},         9840,  7230, 615,   615,    {.font = 21.75, .fore = 0x000000, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::cmdless},        600,   7440, 375,   375,    {.caption = "-", .front = true}},
        {{&F::cmdmore},        1080,  7440, 375,   375,    {.caption = "+", .front = true}},
        {{&F::Command2},       10800, 6840, 855,   495,    {.front = true}},
        {{&F::Command3},       10800, 7440, 855,   495,    {.front = true}},
        {{&F::ResizePic},      11280, 5760, 375,   375,    {.front = true}},
        {{&F::HelpPic},        11280, 6240, 375,   375,    {.front = true}},
    };
    return kDesign;
}

} // namespace

frmTextClock::frmTextClock() : ClockBoardForm(FormName, PairOrder::EitherFirst, ClockAllowance::FourPerPair)
{
    BuildDesign(*this, kBackdrop);
    BuildDesign<F>(*this, FaceRows<F>(360, 480, 9975));
    BuildDesign(*this, DesignTable());

    Label2.Click = [this](int i) { Label2_Click(i); };
    Label1.Click = [this](int i) { Label1_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
    CoverLabel1.Click = [this](int i) { CoverLabel1_Click(i); };
}

void frmTextClock::Form_Load()
{
    FrameHead();

    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Text);
    StartBoard(pairs);

    // Rows 1 to 15 as copies of row 0; the board shows the rows in play.
    for (int i = 1; i < kRows; ++i) {
        Shape1.Load(i);
        Label7.Load(i);
        Label2.Load(i);
        Label1Shape.Load(i);
        Label8.Load(i);
        Label1.Load(i);
    }
    // With 10 pairs, rows 0 to 9 show and rows 10 to 15 stay loaded but hidden.
    for (int i = 0; i < kRows; ++i)
        for (VbControl* c : {static_cast<VbControl*>(&Shape1(i)), static_cast<VbControl*>(&Label7(i)),
                             static_cast<VbControl*>(&Label2(i)), static_cast<VbControl*>(&Label1Shape(i)),
                             static_cast<VbControl*>(&Label8(i)), static_cast<VbControl*>(&Label1(i))})
            c->setVisible(i < PairCount);

    // Covers are loaded just for the rows in play. Index 0 comes from the design, so Load starts
    // at 1. ZOrder(0) brings them in front of the texts so that they take the clicks.
    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            CoverLabel1.Load(i);
            CoverLabel2.Load(i);
        }
        for (VbLabel* cover : {&CoverLabel1(i), &CoverLabel2(i)}) {
            cover->setCaption(QString());
            cover->setVisible(true);
            cover->ZOrder(0);
        }
    }

    StartClock();

    Randomize();
    // The order matters: the captions need the dealt board, and fitRow needs the captions, the
    // cell sizes and the text widths that layOutBoard leaves.
    m_board.deal(pairs, PairCount);
    showPairs();
    layOutBoard();
    state().LayoutScale = 1;
    for (int i = 0; i < PairCount; ++i)
        fitRow(i);

    FrameTail();
}

void frmTextClock::showPairs()
{
    // Row i holds the i-th prompt and the i-th shuffled answer, which need not belong together.
    // Letters run from A (65) in row 0 to P (80) in row 15.
    for (int i = 0; i < PairCount; ++i) {
        Label2(i).setCaption(m_board.prompt(i).left);
        Label7(i).setCaption(QString::number(i + 1));
        Label1(i).setCaption(m_board.answer(i).right);
        Label8(i).setCaption(QString(QChar(65 + i)));
    }
}

void frmTextClock::layOutBoard()
{
    // The anchors: the first cell as designed and the top of the score.
    const double firstTop = Shape1(0).Top();
    // Shape1(0) is designed at the left edge of the right column (5280), and the loop moves it to
    // 240. The anchors are therefore read before the loop, and a second run would put both columns
    // at 240.
    const double rightLeft = Shape1(0).Left();
    const double columnWidth = Shape1(0).Width() + 260;
    const double bottom = Label5.Top();
    // Rounded down to a multiple of 15 twips, one pixel at 96 dpi. From 480 to 7230 there are 6750
    // twips: 10 pairs give 675, and 16 pairs give 421.875, cut to 420. The max keeps an empty
    // board from dividing by zero.
    const double rowHeight = std::floor((bottom - firstTop) / std::max(1, PairCount) / 15) * 15;

    for (int i = 0; i < PairCount; ++i) {
        // A row starts 15 twips before the one above it ends, so neighbouring cells share a border
        // line: at a height of 675 the tops are 480, 1140, 1800.
        const double top = firstTop + i * (rowHeight - 15);
        Shape1(i).Move(240, top, columnWidth, rowHeight);
        Label7(i).setLeft(240);
        Label2(i).Move(840, top, columnWidth - 720, Label2(i).Height());
        Label1Shape(i).Move(rightLeft, top, columnWidth, rowHeight);
        Label8(i).setLeft(rightLeft);
        Label1(i).Move(rightLeft + 600, top, columnWidth - 720, Label1(i).Height());
        CoverLabel2(i).Move(Shape1(i).Left(), top, columnWidth, rowHeight);
        CoverLabel1(i).Move(Label1Shape(i).Left(), top, columnWidth, rowHeight);
    }
    LeftTextWidth = static_cast<int>(columnWidth - 720);
    RightTextWidth = LeftTextWidth;
}

// Fits the prompt and the answer of a row to their cells at the layout scale in force,
// and centres the row's texts, number and letter in their cells.
void frmTextClock::fitRow(int row)
{
    FitClockRowText(Label2(row), Shape1(row), LeftTextWidth, PairCount);
    FitClockRowText(Label1(row), Label1Shape(row), RightTextWidth, PairCount);
    // Auto-sizing shrinks the label to its text first, so that the centring works with the real
    // size.
    Label7(row).setAutoSize(true);
    CentreInCell(Label7(row), Shape1(row));
    Label8(row).setAutoSize(true);
    CentreInCell(Label8(row), Label1Shape(row));
}

void frmTextClock::RelayoutHook()
{
    for (int i = 0; i < PairCount; ++i)
        fitRow(i);
}

// ---- Selecting and judging

void frmTextClock::selectLeft(int row)
{
    Label2(row).setForeColor(VbColor(kTextSelected));
    Shape1(row).setFillColor(VbColor(kCellSelected));
}

void frmTextClock::deselectLeft(int row)
{
    Label2(row).setForeColor(ButtonTextColor());
    Label2(row).setBackStyle(0);
    Shape1(row).setFillColor(VbColor(kCellRest));
}

void frmTextClock::selectRight(int row)
{
    Label1(row).setForeColor(VbColor(kTextSelected));
    Label1Shape(row).setFillColor(VbColor(kCellSelected));
}

void frmTextClock::deselectRight(int row)
{
    Label1(row).setForeColor(ButtonTextColor());
    Label1Shape(row).setFillColor(VbColor(kCellRest));
}

void frmTextClock::Label2_Click(int index)
{
    if (index < 0 || index >= PairCount) return;
    const PairSelection::Step s = m_selection.clickLeft(index);
    // Clicking the row that is already selected must not clear it, hence the test against index.
    if (s.deselect != PairSelection::None && s.deselect != index) deselectLeft(s.deselect);
    selectLeft(index);
    if (s.judge) judge();
}

void frmTextClock::Label1_Click(int index)
{
    if (index < 0 || index >= PairCount) return;
    const PairSelection::Step s = m_selection.clickRight(index);
    if (s.ignored) return;
    if (s.deselect != PairSelection::None && s.deselect != index) deselectRight(s.deselect);
    selectRight(index);
    if (s.judge) judge();
}

void frmTextClock::CoverLabel2_Click(int index)
{
    // The covers stay in place after their pair has gone, so this test is what stops a click on an
    // emptied cell.
    if (m_board.promptInPlay(index)) Label2_Click(index);
}

void frmTextClock::CoverLabel1_Click(int index)
{
    if (m_board.answerInPlay(index)) Label1_Click(index);
}

void frmTextClock::judge()
{
    // These are separate row numbers: prompt row 2 may match answer row 5, and then left cell 2
    // and right cell 5 vanish.
    const int left = m_selection.left();
    const int right = m_selection.right();
    const PairBoard::Move move = m_board.match(left, right);
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        // The pair leaves the board.
        Label1(right).setEnabled(false);
        Label1(right).setCaption(QString());
        Label1Shape(right).setVisible(false);
        Label8(right).setVisible(false);
        Label2(left).setCaption(QString());
        Label2(left).setEnabled(false);
        Shape1(left).setVisible(false);
        Label7(left).setVisible(false);
        PairLeft();
    } else {
        deselectRight(right);
    }
    // Runs after a match too, where it merely recolours a hidden cell. The selection is cleared
    // last, which leaves both sides free for the next pair.
    deselectLeft(left);
    m_selection.clear();
}

// ---- Time up

void frmTextClock::TimeUp()
{
    for (int i = 0; i < PairCount; ++i) {
        Label1(i).setEnabled(false);
        Label2(i).setEnabled(false);
    }
}

QV_REGISTER_FORM(frmTextClock)

} // namespace qv
