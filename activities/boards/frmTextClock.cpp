/*
 * Runs a timed matching board: prompts on the left, shuffled answers on the right, a countdown and
 * a count of matches. The constructor builds sixteen rows at design size. Form_Load then settles
 * PairCount, which nearly every later step reads, draws the pairs, lays out the rows and fits the
 * texts last, because fitting measures the captions against the cell heights. Clicks go through
 * the covers to the label handlers, which keep m_selection and the colours in step and call
 * judge() when a pair is complete. m_game holds the time and the matches; a cleared board or a
 * clock that runs out stops Timer1.
 */
#include "frmTextClock.h"
#include "activities/frame/Draw.h"
#include "activities/frame/FrameTables.h"
#include "activities/frame/ItemCountRules.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv {

using namespace activity;

namespace {

constexpr int kRows = 16;

// Colours of the board (&HBBGGRR).
constexpr unsigned kFormBack = 0x80C0FF;
constexpr unsigned kCellRest = 0x80FFFF;
constexpr unsigned kCellSelected = 0xFFFFFF;
// Red is the lowest byte in this order, so 0x000080 is a dark red and not a navy blue.
constexpr unsigned kTextSelected = 0x000080;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kClockSquare = 0x0080FF;

const QString kOkay = QStringLiteral("Okay");
const QString kBlank = QStringLiteral(" ");

void MakeCell(VbShape& s)
{
    s.setShape(VbShape::Rectangle);
    s.setFillStyle(0);
    s.setFillColor(VbColor(kCellRest));
    s.setBorderStyle(1);
    s.setBorderColor(Qt::black);
    s.setBorderWidth(1);
}

void MakeFaceShape(VbShape& s, int shape, unsigned colour, double l, double t, double w, double h)
{
    s.setShape(shape);
    s.setFillStyle(0);
    s.setFillColor(VbColor(colour));
    s.setBorderStyle(0);
    s.Move(l, t, w, h);
}

// A cover is transparent and has no text. It lies over a whole cell so that a click beside the
// words still counts as a click on that row.
void MakeCover(VbLabel& c)
{
    c.setBackStyle(0);
    c.setCaption(QString());
}

// Centres a label vertically in its cell.
void CentreIn(VbControl& label, const VbControl& cell)
{
    // A label 300 high in a cell 420 high starts 60 below the cell's top; one taller than its cell
    // would stick out equally at both ends.
    label.setTop(cell.Top() + (cell.Height() - label.Height()) / 2);
}

} // namespace

frmTextClock::frmTextClock() : ActivityForm(FrameRow(QStringLiteral("frmTextClock")))
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kFormBack));

    // The face, from back to front.
    MakeFaceShape(Shape4.add(1), VbShape::Rectangle, 0x69A9FE, 480, 240, 10815, 7695);
    MakeFaceShape(Shape4.add(0), VbShape::RoundedRectangle, 0x519AFD, 600, 360, 10575, 7455);
    MakeFaceShape(BigShape, VbShape::Circle, 0x3F8AFC, 360, 480, 9975, 6855);
    // BigShape is a member and exists before the Shape4 elements are added, so it has to be lifted
    // over them. The eyes and the mouth are added after this and land in front of it.
    BigShape.ZOrder(0);
    MakeFaceShape(Shape3.add(2), VbShape::Oval, 0x62A4FD, 3165, 4440, 4455, 1215);
    // This oval has the colour of BigShape and lies 240 above the lighter one of the same size. It
    // hides all but a crescent along the lower edge, which is the smile.
    MakeFaceShape(Shape3.add(1), VbShape::Oval, 0x3F8AFC, 3165, 4200, 4455, 1215);
    MakeFaceShape(Shape2.add(0), VbShape::Circle, 0x62A4FD, 3705, 2040, 615, 495);
    MakeFaceShape(Shape2.add(1), VbShape::Circle, 0x62A4FD, 6345, 2040, 615, 495);
    MakeFaceShape(Shape3.add(0), VbShape::RoundedRectangle, kClockSquare, 10320, 120, 1455, 1455);

    // The rows of the board as designed; Form_Load places them.
    for (int i = 0; i < kRows; ++i) {
        const double top = 480 + i * 405;
        VbShape& left = Shape1.add(i);
        MakeCell(left);
        left.Move(5280, top, 4500, 375);   // row 0 is the anchor the layout reads
        VbLabel& number = Label7.add(i);
        number.setBackStyle(0);
        number.setForeColor(VbColor(kRed));
        number.setFontSize(15);
        number.setAlignment(1);
        number.Move(240, top, 495, 375);
        number.setCaption(QString::number(i + 1));
        VbLabel& prompt = Label2.add(i);
        prompt.setBackStyle(0);
        prompt.setFontBold(true);
        prompt.setWordWrap(true);
        prompt.setForeColor(ButtonTextColor());
        prompt.Move(840, top, 4040, 375);

        VbShape& right = Label1Shape.add(i);
        MakeCell(right);
        // Both cells of a row start in the same place. layOutBoard moves the left one to 240 and
        // keeps this left edge for the right column.
        right.Move(5280, top, 4500, 375);
        VbLabel& letter = Label8.add(i);
        letter.setBackStyle(0);
        letter.setForeColor(VbColor(kRed));
        letter.setFontSize(15);
        letter.setAlignment(2);
        letter.Move(5280, top, 495, 375);
        // 65 is the code of "A", so rows 0 to 15 are lettered A to P.
        letter.setCaption(QString(QChar(65 + i)));
        VbLabel& answer = Label1.add(i);
        answer.setBackStyle(0);
        answer.setFontBold(true);
        answer.setWordWrap(true);
        answer.setForeColor(ButtonTextColor());
        answer.Move(5880, top, 4040, 375);
    }
    MakeCover(CoverLabel2.add(0));
    CoverLabel2(0).Move(240, 480, 4760, 375);
    MakeCover(CoverLabel1.add(0));
    CoverLabel1(0).Move(5280, 480, 4760, 375);

    // The clock and the score, in front of the face.
    Label3.setBackStyle(0);
    Label3.setForeColor(Qt::white);
    Label3.setFontSize(48);
    Label3.setFontBold(true);
    Label3.setAlignment(2);
    Label3.Move(10440, 240, 1215, 1215);
    // The captions are members, older than the shapes added above, and would lie behind the face
    // without ZOrder(0).
    Label3.ZOrder(0);
    Label4.setBackStyle(0);
    Label4.setForeColor(Qt::black);
    Label4.setFontSize(14.25);
    Label4.setFontBold(true);
    Label4.setAlignment(1);
    Label4.Move(4680, 7320, 4875, 405);
    Label4.ZOrder(0);
    Label5.setBackStyle(0);
    Label5.setForeColor(Qt::black);
    Label5.setFontSize(21.75);
    Label5.setAlignment(2);
    Label5.Move(9840, 7230, 615, 615);
    Label5.setCaption(QStringLiteral("0"));
    Label5.ZOrder(0);

    cmdless.Move(600, 7440, 375, 375);
    cmdless.setCaption(QStringLiteral("-"));
    cmdmore.Move(1080, 7440, 375, 375);
    cmdmore.setCaption(QStringLiteral("+"));
    Command2.Move(10800, 6840, 855, 495);
    Command3.Move(10800, 7440, 855, 495);
    ResizePic.Move(11280, 5760, 375, 375);
    HelpPic.Move(11280, 6240, 375, 375);
    ResizePic.ZOrder(0);
    HelpPic.ZOrder(0);

    Timer1.setInterval(1000);
    Timer1.Timer = [this] { Timer1_Timer(); };

    bindFrame(&Command2, &Command3);
    gameTimer = &Timer1;
    cmdless.Click = [this] { cmdless_Click(); };
    cmdmore.Click = [this] { cmdmore_Click(); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label1.Click = [this](int i) { Label1_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
    CoverLabel1.Click = [this](int i) { CoverLabel1_Click(i); };
}

void frmTextClock::Form_Load()
{
    FrameHead();

    const int itemCount = state().ItemCount.toInt();
    // The board holds 1 to 16 distinct pairs, never more than the exercise has.
    PairCount = std::clamp(state().GameItemCount, 1, kRows);
    PairCount = std::max(0, std::min(PairCount, itemCount));
    if (CountButtonsHidden(CountSteps::ByOne, itemCount)) {
        SetVisible(cmdmore, false);
        SetVisible(cmdless, false);
    }

    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            // The constructor adds only element 0 of each cover array; the others are loaded here,
            // one for each row in play. They must exist before layOutBoard moves them.
            CoverLabel1.Load(i);
            CoverLabel2.Load(i);
        }
        for (VbLabel* cover : {&CoverLabel1(i), &CoverLabel2(i)}) {
            cover->setCaption(QString());
            SetVisible(*cover, true);
            cover->ZOrder(0);
        }
    }

    Label4.setCaption(AT(107));

    m_selection.clear();
    // The allowance depends on PairCount, so the game starts only after the count is final: 10
    // pairs get 36 seconds.
    m_game.start(PairCount, ClockAllowance::FourPerPair);
    Label3.setCaption(QString::number(m_game.timeLeft()));

    // All sixteen rows exist, so the ones not in play are hidden here and the later loops can stop
    // at PairCount.
    for (int i = PairCount; i < kRows; ++i) {
        SetVisible(Label1(i), false);
        SetVisible(Label2(i), false);
        SetVisible(Label7(i), false);
        SetVisible(Label8(i), false);
        SetVisible(Shape1(i), false);
        SetVisible(Label1Shape(i), false);
    }

    drawPairs();
    layOutBoard();
    state().LayoutScale = 1;
    // Fitting needs the captions from drawPairs and the cell heights and text widths from
    // layOutBoard, so it cannot move ahead of either.
    for (int i = 0; i < PairCount; ++i)
        fitRow(i);

    FrameTail();
}

// Fills three parallel lists: DrawnLeft and DrawnRight keep the pairs in row order, while
// ShuffledRight holds the answers as shown. judge() compares the last two, so the captions are
// never read back.
void frmTextClock::drawPairs()
{
    Randomize();
    const std::vector<int> drawn = DrawDistinct(PairCount, state().ItemCount.toInt());
    for (int i = 0; i < PairCount; ++i) {
        DrawnLeft(i) = state().LeftItems(drawn[static_cast<size_t>(i)]).toString();
        DrawnRight(i) = state().RightItems(drawn[static_cast<size_t>(i)]).toString();
    }
    const std::vector<int> order = ShuffleOrder(PairCount);
    // If order is {2, 0, 1}, letter A shows the answer of row 3, B that of row 1 and C that of row
    // 2.
    for (int j = 0; j < PairCount; ++j)
        ShuffledRight(j) = DrawnRight(order[static_cast<size_t>(j)]);
    for (int i = 0; i < PairCount; ++i) {
        Label2(i).setCaption(DrawnLeft(i));
        Label7(i).setCaption(QString::number(i + 1));
        Label1(i).setCaption(ShuffledRight(i));
        Label8(i).setCaption(QString(QChar(65 + i)));
    }
}

void frmTextClock::layOutBoard()
{
    // The anchors: the first cell as designed and the top of the score.
    const double firstTop = Shape1(0).Top();
    // These are read before the loop because it moves Shape1(0) itself. A second run would find
    // the left edge at 240 and a cell already widened, so this layout works only from the design
    // positions.
    const double rightLeft = Shape1(0).Left();
    const double columnWidth = Shape1(0).Width() + 260;
    const double bottom = Label5.Top();
    // Rounds down to whole steps of 15 twips, one pixel at 96 dpi. From 480 to 7230 there are
    // 6750: 16 pairs give 421.875, hence 420, and 4 pairs give 1687.5, hence 1680. The max keeps
    // an empty board from dividing by zero.
    const double rowHeight = std::floor((bottom - firstTop) / std::max(1, PairCount) / 15) * 15;

    for (int i = 0; i < PairCount; ++i) {
        // Each row starts 15 higher than the full height would put it, so neighbouring borders
        // overlap and draw as one line.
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
    // Of the 720 taken off, 600 is the room for the number or letter and 120 a margin at the
    // right. The design width gives 4500 + 260 - 720 = 4040.
    LeftTextWidth = static_cast<int>(columnWidth - 720);
    RightTextWidth = LeftTextWidth;
}

// Fits the prompt and the answer of a row to their cells at the layout scale in force,
// and centres the row's texts, number and letter in their cells.
void frmTextClock::fitRow(int row)
{
    const double scale = CurrentLayoutScale();
    const auto fit = [&](VbLabel& label, const VbShape& cell, int textWidth) {
        label.setAutoSize(true);
        label.setWordWrap(true);
        // textWidth is a design measure and needs the scale; the cell's height is read from the
        // control as it stands now and is used without it.
        label.setWidth(scale * textWidth);
        // The largest size allowed falls as rows are added: at scale 1 it is 27 for 4 pairs and 15
        // for 16.
        const int size = FitFontSize(label.Caption(), CLng(scale * textWidth), CLng(cell.Height()),
                                     CLng(scale * (31 - PairCount)), 1);
        label.setFontSize(size);
        // The width is set again after the font, so that the height CentreIn reads belongs to the
        // final size wrapped at the full text width.
        label.setWidth(scale * textWidth);
        label.setAutoSize(true);
        CentreIn(label, cell);
    };
    fit(Label2(row), Shape1(row), LeftTextWidth);
    fit(Label1(row), Label1Shape(row), RightTextWidth);
    Label7(row).setAutoSize(true);
    CentreIn(Label7(row), Shape1(row));
    Label8(row).setAutoSize(true);
    CentreIn(Label8(row), Label1Shape(row));
}

void frmTextClock::RelayoutHook()
{
    // Font sizes are found by measuring and do not simply grow with the scale, so each row in play
    // is fitted afresh.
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
    // The row chosen before goes back to its resting colours first, so at most one prompt is
    // highlighted. Clicking the same row again skips this.
    if (s.deselect != PairSelection::None && s.deselect != index) deselectLeft(s.deselect);
    selectLeft(index);
    if (s.judge) judge();
}

void frmTextClock::Label1_Click(int index)
{
    if (index < 0 || index >= PairCount) return;
    const PairSelection::Step s = m_selection.clickRight(index);
    // When the selection does not accept an answer click, it must leave the colours alone, or a
    // cell would look chosen while m_selection holds nothing for it.
    if (s.ignored) return;
    if (s.deselect != PairSelection::None && s.deselect != index) deselectRight(s.deselect);
    selectRight(index);
    if (s.judge) judge();
}

// The cover lies in front of the prompt and takes its clicks. The label's enabled state decides
// whether they count: judge() disables matched labels and the time-out disables the rest, so the
// covers can stay where they are.
void frmTextClock::CoverLabel2_Click(int index)
{
    if (Label2.exists(index) && Label2(index).Enabled()) Label2_Click(index);
}

void frmTextClock::CoverLabel1_Click(int index)
{
    if (Label1.exists(index) && Label1(index).Enabled()) Label1_Click(index);
}

void frmTextClock::judge()
{
    const int left = m_selection.left();
    const int right = m_selection.right();
    // Compares texts and not positions. If two rows have the same answer, either copy is accepted
    // for either row, and the copy left over still fits the other row.
    if (ShuffledRight(right) == DrawnRight(left)) {
        // The pair leaves the board.
        SetEnabled(Label1(right), false);
        Label1(right).setCaption(QString());
        SetVisible(Label1Shape(right), false);
        SetVisible(Label8(right), false);
        Label2(left).setCaption(QString());
        SetEnabled(Label2(left), false);
        SetVisible(Shape1(left), false);
        SetVisible(Label7(left), false);
        // The game counts the match before the score is shown, and returns true only for the match
        // that clears the board.
        const bool cleared = m_game.pairMatched();
        Label5.setCaption(QString::number(m_game.matchedCount()));
        if (cleared) finish();
    } else {
        // Only a wrong answer needs its colours reset; after a match the right cell is hidden. The
        // left side is reset below in both cases.
        deselectRight(right);
    }
    deselectLeft(left);
    m_selection.clear();
}

void frmTextClock::finish()
{
    // The clock stops before the box opens, so the seconds named in the message stay the ones the
    // player had left.
    Timer1.setEnabled(false);
    MsgBox2(this, m_game.finishMessage(), QString(), kOkay, kBlank, kBlank, kBlank, QString());
}

// ---- The countdown

void frmTextClock::Timer1_Timer()
{
    const ClockGame::Tick tick = m_game.tick(WindowState() == vbMinimized);
    if (tick == ClockGame::Tick::Stood) {
        // Stood has two causes. A minimised window keeps the timer running so that the count
        // resumes once it is restored; a game that is over has no more use for it.
        if (!m_game.playing()) Timer1.setEnabled(false);
        return;
    }
    Label3.setCaption(QString::number(m_game.timeLeft()));
    if (tick == ClockGame::Tick::TimeUp) {
        Timer1.setEnabled(false);
        MsgBox2(this, ClockGame::timeUpMessage(), QString(), kOkay, kBlank, kBlank, kBlank, QString());
        // The form can be unloaded while the box is open, and its controls must not be touched
        // after that.
        if (isUnloaded()) return;
        for (int i = 0; i < PairCount; ++i) {
            // Disabled labels make the cover handlers drop further clicks, which freezes the board
            // with its remaining pairs in view.
            SetEnabled(Label1(i), false);
            SetEnabled(Label2(i), false);
        }
    }
}

// ---- "+" and "-"

void frmTextClock::cmdmore_Click()
{
    if (const auto n = CountAfterMore(CountSteps::ByOne, state().GameItemCount, state().ItemCount.toInt())) {
        // The new count goes into the state before the restart because Form_Load takes it from
        // there. When no step up is possible the result is empty and the running game goes on.
        state().GameItemCount = *n;
        Restart_Click();
    }
}

void frmTextClock::cmdless_Click()
{
    if (const auto n = CountAfterLess(CountSteps::ByOne, state().GameItemCount, state().ItemCount.toInt())) {
        state().GameItemCount = *n;
        Restart_Click();
    }
}

QV_REGISTER_FORM(frmTextClock)

} // namespace qv
