/*
 * Runs a two-player board of lettered cells, each with a sound, against a numbered list of texts.
 * Form_Load makes the boxes behind the letters, fetches the pairs, has layOut share out the panel,
 * deals into m_game and fits the texts. Play is in a fixed order: Label1_Click selects a cell and
 * gives its sound to the player, then Label2_Click has m_game judge a text against it. Clicks on
 * boxes and covers are forwarded to these two, and the screen follows the Outcome they get back.
 */
#include "frmSound3inRow.h"
#include "ThreeInRowKit.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace activity::threeinrow;

namespace {

// The count of designed cells and list rows; layOut hides the ones a smaller board does not use.
constexpr int kCells = 16;
constexpr unsigned kSelection = 0x1010C6;
// The texts' back colour, unseen at rest because their back style is clear; Label2_Click makes it
// show by switching the style to opaque.
constexpr unsigned kChosenText = 0xC0FFFF;
constexpr double kGap = 45;

using Row = ControlRow<frmSound3inRow>;
using F = frmSound3inRow;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// Back to front: the panel; the scores and the turn; the board (designed 4 x 4); the
// list; the covers of entry 0; the bottom row.
std::span<const Row> DesignTable()
{
    // Only box 0 and the covers of entry 0 are listed here. BoxesBehindCells makes the other
    // boxes, and Form_Load the other covers once the rows are in place.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape2},           0,     240,  11910, 7275,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label5, 0},        360,   570,  1335,  555,    {.font = 18, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "X = 0"}},
        {{&F::Label3, 0},        1815,  360,  975,   975,    {.font = 36, .bold = true, .fore = kXColour, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = "X"}},
        {{&F::Label3, 1},        2910,  360,  975,   975,    {.font = 36, .bold = true, .fore = kOColour, .back = kPanel, .backStyle = Opaque, .align = Centre, .caption = "O"}},
        {{&F::Label5, 1},        4005,  570,  1335,  555,    {.font = 18, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "O = 0"}},
        {{&F::selectlabel},      0,     0,    1000,  255,    {.back = kSelection, .backStyle = Opaque, .hidden = true}},
        {{&F::label1press, 0},   360,   1455, 1440,  1440,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label1, 0},        360,   1455, 1440,  435,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1485, 0}},
        {{&F::Label1, 4},        360,   2940, 1440,  435,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1485, 0}},
        {{&F::Label1, 8},        360,   4425, 1440,  435,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1485, 0}},
        {{&F::Label1, 12},       360,   5910, 1440,  435,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1485, 0}},
        {{&F::Shape1, 0},        6975,  360,  4560,  435,    {.back = kWhite, .backStyle = Opaque, .border = 0}, {16, 0, 435}},
        {{&F::Label7, 0},        6495,  360,  360,   255,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right}, {16, 0, 435}},
        {{&F::Label2, 0},        7095,  360,  4320,  255,    {.bold = true, .fore = kDark, .back = kChosenText, .backStyle = Clear, .wrap = true, .autoSize = true}, {16, 0, 435}},
        {{&F::coverlabel, 0},    6615,  360,  4920,  435,    {.backStyle = Clear, .caption = ""}},
        {{&F::CoverLabel2, 0},   6495,  360,  5160,  435,    {.backStyle = Clear, .caption = ""}},
        {{&F::MediaPlayer1},     -600,  7620, 735,   495,    {.hidden = true}},
        {{&F::cmdless},          360,   7620, 435,   435,    {.font = 14, .bold = true, .caption = "-"}},
        {{&F::cmdmore},          840,   7620, 435,   435,    {.font = 14, .bold = true, .caption = "+"}},
        {{&F::HelpPic},          6720,  7650, 375,   375},
        {{&F::ResizePic},        7200,  7650, 375,   375},
        {{&F::HideStuffImage},   7680,  7650, 375,   375},
        {{&F::ShowStuffImage},   7680,  7650, 375,   375},
        {{&F::Command2},         9000,  7620, 1215,  435,    {.font = 10, .bold = true}},
        {{&F::Command3},         10320, 7620, 1215,  435,    {.font = 10, .bold = true}},
    };
    return kDesign;
}

} // namespace

frmSound3inRow::frmSound3inRow() : ThreeInRowListForm(FormName)
{
    BuildDesign(*this, DesignTable());
    // These inherited pointers name the panel and the player the shared form code is to work with.
    panel = &Shape2;
    framePlayer = &MediaPlayer1;
    Label1.Click = [this](int i) { Label1_Click(i); };
    label1press.Click = [this](int i) { label1press_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    coverlabel.Click = [this](int i) { coverlabel_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
}

void frmSound3inRow::Form_Load()
{
    ProgramState& s = state();
    loadHead();
    // Comes before layOut, which moves all the boxes and so needs members 1 and up to exist.
    BoxesBehindCells(label1press, Label1, false);
    s.ThreeInRowSide = QStringLiteral("right");

    const std::optional<ExercisePairs> pairs = boardPairs(MatchKind::Sound);
    // If there are no pairs, the load ends here with the designed controls and no deal.
    if (!pairs) return;
    layOut();

    Randomize();
    m_game.deal(*pairs, BoardSize, {.order = PairOrder::LeftFirst});
    for (int i = 0; i < BoardSize; ++i) {
        // The text comes from the pair dealt to entry i, whereas the sound played for cell i comes
        // from cellPair, so equal indices do not mean a match.
        Label2(i).setCaption(m_game.entryPair(i).right);
        Label7(i).setCaption(QString::number(i + 1));
        VbLabel& letter = Label1(i);
        letter.setCaption(QString(QChar(u'A' + i)));
        letter.setFontSize(18);
        // The letter takes its final size before it is centred on its box, which layOut has
        // already moved.
        letter.setAutoSize(true);
        CentreOn(letter, label1press(i), true);
    }
    // The texts are measured at the scale in force, and the controls are still at their design
    // size.
    state().LayoutScale = 1;
    // Read while the label still has the width layOut gave it, 4320 on a 16-cell board. Every
    // later fitting starts from this design width and not from a label already shrunk to its text.
    ListTextWidth = CLng(Label2(0).Width());
    fitList();

    // The covers over the rows, the second one over the number and the row, in front of
    // everything.
    PlaceListCovers(coverlabel, Shape1, BoardSize);
    for (int j = 0; j < BoardSize; ++j) {
        // Member 0 exists from the design table, so only the later ones are loaded.
        VbLabel& second = j > 0 ? CoverLabel2.Load(j) : CoverLabel2(0);
        second.setCaption(QString());
        second.setBackStyle(0);
        // Starts at the number and is 600 wider than the row: by layOut's figures 480 of that
        // bridge the way from number to row, and 120 reach past the row's right end. It is placed
        // after fitList has sized the numbers.
        second.Move(Label7(j).Left(), Shape1(j).Top(), Shape1(j).Width() + 600, Shape1(j).Height());
        second.setVisible(true);
        second.ZOrder(0);
    }

    m_game.startWith(ThreeInRowGame::DrawFirstPlayer());
    showTurn();

    FrameTail();
    stretchPanel();
}

// Splits the panel between board, turn row and list. Only the boxes are placed for the cells,
// since Form_Load centres the letters on them later. The sums use design sizes, so this belongs
// before any rescale.
void frmSound3inRow::layOut()
{
    const int columns = ThreeInRowColumns(BoardSize);
    const int rows = ThreeInRowRows(BoardSize);
    const double indicator = Label3(0).Height();
    // The board under the turn and the list at the top; for 12 cells they trade places.
    double boardTop = Shape2.Top() + indicator + 240, boardHeight = Shape2.Height() - (indicator + 360);
    // By the design figures the board gets 5940 from 1455 down, below the turn row, and the list
    // 7035 from 360 down.
    double listTop = Shape2.Top() + 120, listHeight = Shape2.Height() - 240;
    if (BoardSize == 12) {
        // Twelve cells need the greater height for their rows, so the board takes the list's span
        // and the list moves under the turn row, which is shifted over it at the end.
        std::swap(boardTop, listTop);
        std::swap(boardHeight, listHeight);
    }
    // Rounded down to a multiple of 15 so the board stays within its span. With four rows, (5940 -
    // 135) / 4 = 1451.25 becomes 1440; for 12 cells, (7035 - 135) / 4 = 1725 stays as it is.
    const double side = std::floor((boardHeight - (rows - 1) * kGap) / rows / 15) * 15;
    for (int i = 0; i < kCells; ++i) {
        if (i >= BoardSize) {
            for (VbControl* c : {static_cast<VbControl*>(&Label1(i)), static_cast<VbControl*>(&label1press(i)),
                                 static_cast<VbControl*>(&Label2(i)), static_cast<VbControl*>(&Label7(i)),
                                 static_cast<VbControl*>(&Shape1(i))})
                c->setVisible(false);
            continue;
        }
        label1press(i).Move(360 + (side + kGap) * (i % columns), boardTop + (side + kGap) * (i / columns), side, side);
    }

    // The same rounding for the rows: 7035 / 16 is about 439.7 and becomes 435, while 5940 / 12 =
    // 495 needs none.
    const double pitch = std::floor(listHeight / BoardSize / 15) * 15;
    // The 600 is the board's left edge of 360 plus 240 of space. With 16 cells in four columns the
    // numbers start at 135 + 5760 + 600 = 6495 and the rows at 6975.
    const double numberLeft = (columns - 1) * kGap + columns * side + 600;
    const double rowLeft = numberLeft + 480;
    // The rows end level with the right edge of Command3, so moving that button in the design also
    // changes the list's width.
    const double rowWidth = Command3.Left() + Command3.Width() - rowLeft;
    for (int j = 0; j < BoardSize; ++j) {
        Shape1(j).Move(rowLeft, listTop + j * pitch, rowWidth, pitch);
        Label7(j).Move(numberLeft, Shape1(j).Top());
        Label2(j).Move(numberLeft + 600, Shape1(j).Top(), rowWidth - 240, Label2(j).Height());
    }

    if (BoardSize == 12) {
        // The score row over the list.
        const double w = 2 * (Label5(0).Width() + 120 + Label3(0).Width() + 120);
        // Here w is 2 * (1335 + 120 + 975 + 120) = 5100, counting a gap after each of the four
        // controls. With three columns the row is 5190 wide from 6345, which puts the first score
        // at 6390.
        Label5(0).setLeft(Shape1(0).Left() + (Shape1(0).Width() - w) / 2);
        // The others are chained from left to right, each 120 after the one before, so the order
        // in the list is the order on screen: score, X, O, score.
        VbControl* previous = &Label5(0);
        for (VbControl* c : {static_cast<VbControl*>(&Label3(0)), static_cast<VbControl*>(&Label3(1)),
                             static_cast<VbControl*>(&Label5(1))}) {
            c->setLeft(previous->Left() + previous->Width() + 120);
            previous = c;
        }
    }
}

// The entries fitted to their rows and the numbers centred on them, at the scale in force.
void frmSound3inRow::fitList()
{
    // Needs the rows at their final height and ListTextWidth already set; both Form_Load and
    // RelayoutHook call it only after that.
    for (int j = 0; j < BoardSize; ++j) {
        FitEntry(Label2(j), Shape1(j), ListTextWidth, 31 - BoardSize);
        Label7(j).setAutoSize(true);
        CentreOn(Label7(j), Shape1(j));
    }
}

// CloseUpRows changes the rows and coverlabel only, so the second covers copy the new tops and
// heights straight after it. The texts come next because they are fitted to those heights.
void frmSound3inRow::RelayoutHook()
{
    CloseUpRows(BoardSize, [this](int j) -> VbControl& { return Shape1(j); },
                [this](int j) -> VbControl& { return coverlabel(j); });
    for (int j = 0; j < BoardSize; ++j) {
        CoverLabel2(j).setTop(Shape1(j).Top());
        CoverLabel2(j).setHeight(Shape1(j).Height());
    }
    fitList();
    stretchPanel();
}

// ---- Selecting and judging

void frmSound3inRow::restCell(int cell)
{
    // The resting look of a free cell, used when another cell is chosen and after a miss.
    Label1(cell).setForeColor(VbColor(kDark));
    label1press(cell).setBackColor(VbColor(kWhite));
}

void frmSound3inRow::Label1_Click(int index)
{
    // Only a Selected outcome changes the screen, so a click that m_game refuses leaves the
    // highlight and the sound alone.
    const ThreeInRowGame::Outcome out = m_game.clickCell(index);
    if (out.what != ThreeInRowGame::What::Selected) return;
    // The old cell is put to rest before the new one is coloured, so the new highlight stands even
    // if both are the same cell.
    if (out.deselected != ThreeInRowGame::None) restCell(out.deselected);
    label1press(index).setBackColor(selectlabel.BackColor());
    Label1(index).setForeColor(VbColor(kWhite));
    MediaPlayer1.setFileName(m_game.cellPair(index).sound);
}

// A box shows around its letter and takes the clicks beside it; those on a claimed cell are
// dropped here.
void frmSound3inRow::label1press_Click(int index)
{
    if (m_game.cellFree(index)) Label1_Click(index);
}

void frmSound3inRow::Label2_Click(int index)
{
    // A text is only chosen after a cell; a used entry's row takes no click.
    if (m_game.selectedCell() == ThreeInRowGame::None || !m_game.entryInPlay(index)) return;
    VbLabel& text = Label2(index);
    // The choice is coloured before it is judged, and both verdicts clear the colours again
    // further down.
    text.setForeColor(VbColor(kWhite));
    text.setBackStyle(1);
    Shape1(index).setBackColor(selectlabel.BackColor());

    const ThreeInRowGame::Outcome out = m_game.clickEntry(index);
    if (!out.judged()) return;
    if (out.what == ThreeInRowGame::What::Claimed) {
        // The sound is stopped on a claim only; nothing in this handler stops it after a miss.
        MediaPlayer1.Stop();
        MarkSoundCell(Label1(out.cell), label1press(out.cell), out.player,
                      PlayerColor[static_cast<size_t>(out.player)]);
        // The text label is emptied and disabled but not hidden, so it is entryInPlay that keeps a
        // used entry from being chosen again.
        text.setCaption(QString());
        text.setEnabled(false);
        Label7(index).setVisible(false);
        Shape1(index).setVisible(false);
    } else {
        restCell(out.cell);
    }
    // Runs for a claimed entry as well, whose row is hidden by then, so both verdicts share one
    // way back to the resting colours.
    text.setForeColor(VbColor(kDark));
    Shape1(index).setBackColor(VbColor(kWhite));
    showTurn();
    text.setBackStyle(0);
    if (out.what == ThreeInRowGame::What::Claimed) {
        // Score and mark share one caption here, so the prefix is written anew with each count;
        // player 0 is X and player 1 is O.
        Label5(0).setCaption(QStringLiteral("X = ") + QString::number(m_game.score(0)));
        Label5(1).setCaption(QStringLiteral("O = ") + QString::number(m_game.score(1)));
    }
}

// Passes a click on only while the entry's text is showing, so a hidden list cannot be answered
// through its cover.
void frmSound3inRow::coverlabel_Click(int index)
{
    if (m_game.entryInPlay(index) && Label2(index).Visible()) Label2_Click(index);
}

// This cover was raised last and spans the number as well as the row, so it lies over coverlabel.
// It tests only the visibility, since Label2_Click checks for itself that a cell is selected and
// the entry is in play.
void frmSound3inRow::CoverLabel2_Click(int index)
{
    if (Label2(index).Visible()) Label2_Click(index);
}

QV_REGISTER_FORM(frmSound3inRow)

} // namespace qv
