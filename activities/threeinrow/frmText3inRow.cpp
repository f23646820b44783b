/*
 * Runs the text board of 3 in a row. Clicks on a cell and on a list entry go to m_game, and apply
 * then changes the screen from the Outcome that comes back. Form_Load deals the pairs, writes both
 * sides and fits the texts; layOut has to run before the fitting, which measures the backdrops and
 * list frames it places. A claimed cell carries the player's number in its own tag, which is how
 * fitCell tells a mark from a prompt when RelayoutHook refits the board. Flip stores its choice in
 * the program state and restarts.
 */
#include "frmText3inRow.h"
#include "ThreeInRowKit.h"
#include "activities/frame/BoxText.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace activity::threeinrow;

namespace {

// The number of designed cells and of designed list entries. BoardSize may be smaller, and layOut
// then hides the surplus of both.
constexpr int kCells = 16;

using Row = ControlRow<frmText3inRow>;
using F = frmText3inRow;
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// Back to front: the panel; the turn and the score; the board (designed 4 x 4); the list;
// the cover of entry 0; the bottom row.
std::span<const Row> DesignTable()
{
    // The trailing triple repeats a row: count, step across, step down. The cell texts step 1849,
    // a 1789 wide backdrop plus a gap of 60. Backdrops and list covers have just their entry 0
    // here; Form_Load hands those arrays to BoxesBehindCells and PlaceListCovers. The table is
    // static, so the returned span stays valid after the call.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape2},           0,     120,  11910, 7455,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label3, 2},        10065, 240,  1710,  1095,   {.back = kPanel, .backStyle = Opaque}},
        {{&F::Label4, 0},        10125, 300,  795,   360,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "X"}},
        {{&F::Label4, 1},        10920, 300,  795,   360,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "O"}},
        {{&F::Label5, 0},        10125, 690,  795,   555,    {.font = 20, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label5, 1},        10920, 690,  795,   555,    {.font = 20, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label3, 0},        7935,  240,  975,   1095,   {.font = 40, .bold = true, .fore = kXColour, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = "X"}},
        {{&F::Label3, 1},        8970,  240,  975,   1095,   {.font = 40, .bold = true, .fore = kOColour, .back = kPanel, .backStyle = Opaque, .align = Centre, .caption = "O"}},
        {{&F::Label1Back, 0},    120,   480,  1789,  1500,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label1, 0},        150,   480,  1729,  1500,   {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .wrap = true}, {4, 1849, 0}},
        {{&F::Label1, 4},        150,   2265, 1729,  1500,   {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .wrap = true}, {4, 1849, 0}},
        {{&F::Label1, 8},        150,   4050, 1729,  1500,   {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .wrap = true}, {4, 1849, 0}},
        {{&F::Label1, 12},       150,   5835, 1729,  1500,   {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .wrap = true}, {4, 1849, 0}},
        {{&F::Label8, 0},        120,   240,  300,   240,    {.font = 9, .bold = true, .fore = kWhite, .backStyle = Clear}, {16, 0, 0}},
        {{&F::Shape1, 0},        7936,  1455, 3839,  345,    {.back = kWhite, .backStyle = Opaque, .border = 0}, {16, 0, 375}},
        {{&F::Label7, 0},        7441,  1455, 375,   255,    {.font = 10, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right}, {16, 0, 375}},
        {{&F::Label2, 0},        7996,  1455, 3719,  255,    {.bold = true, .fore = kDark, .backStyle = Clear, .wrap = true, .autoSize = true}, {16, 0, 375}},
        {{&F::coverlabel, 0},    7576,  1455, 4199,  345,    {.backStyle = Clear, .caption = ""}},
        {{&F::cmdless},          120,   7710, 435,   435,    {.font = 14, .bold = true, .caption = "-"}},
        {{&F::cmdmore},          600,   7710, 435,   435,    {.font = 14, .bold = true, .caption = "+"}},
        {{&F::HelpPic},          5160,  7740, 375,   375},
        {{&F::ResizePic},        5640,  7740, 375,   375},
        {{&F::HideStuffImage},   7080,  7740, 375,   375},
        {{&F::ShowStuffImage},   7080,  7740, 375,   375},
        {{&F::Command4},         7560,  7710, 1215,  435,    {.font = 10, .bold = true}},
        {{&F::Command2},         9240,  7710, 1215,  435,    {.font = 10, .bold = true}},
        {{&F::Command3},         10560, 7710, 1215,  435,    {.font = 10, .bold = true}},
    };
    return kDesign;
}

} // namespace

frmText3inRow::frmText3inRow() : ThreeInRowListForm(FormName)
{
    BuildDesign(*this, DesignTable());
    panel = &Shape2;
    // Flip takes the focus between "+" and Restart.
    setTabOrder(&cmdmore, &Command4);
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label1Back.Click = [this](int i) { Label1Back_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    coverlabel.Click = [this](int i) { coverlabel_Click(i); };
    Command4.Click = [this] { Command4_Click(); };
}

void frmText3inRow::Form_Load()
{
    ProgramState& s = state();
    loadHead();

    // Every cell's backdrop behind its text.
    BoxesBehindCells(Label1Back, Label1, true);
    // All 16 letters are written, A for cell 0 to P for cell 15, before the board size matters;
    // layOut hides those beyond it.
    for (int i = 0; i < kCells; ++i) Label8(i).setCaption(QString(QChar(u'A' + i)));

    Command4.setCaption(AT(105));
    if (s.ActivityLangBase == 900) Command4.setFontSize(Command4.FontSize() - 1);

    // The first player is drawn before the generator is seeded.
    const int firstPlayer = ThreeInRowGame::DrawFirstPlayer();
    const std::optional<ExercisePairs> pairs = boardPairs(MatchKind::Text);
    if (!pairs) return;

    // The covers are placed from the Shape1 frames, so layOut has to move the frames first.
    layOut();
    PlaceListCovers(coverlabel, Shape1, BoardSize);

    Randomize();
    const bool flipped = SideIsFlipped(s.ThreeInRowSide.toString());
    // The game gets the same flipped value that picks the captions below. If the two differed, the
    // texts on screen would not be the ones being judged.
    m_game.deal(*pairs, BoardSize, {.flipped = flipped});
    m_game.startWith(firstPlayer);
    for (int i = 0; i < BoardSize; ++i) {
        // Cell i and entry i are separate draws, so they seldom belong together. Unflipped, the
        // cell shows a pair's left text and the entry a right text; flipped, the two sides change
        // places.
        Label1(i).setCaption(flipped ? m_game.cellPair(i).right : m_game.cellPair(i).left);
        Label2(i).setCaption(flipped ? m_game.entryPair(i).left : m_game.entryPair(i).right);
        Label7(i).setCaption(QString::number(i + 1));
    }
    showTurn();

    // The controls still stand at their design measures here, so the texts are fitted at scale 1.
    state().LayoutScale = 1;
    // Leaves 60 on either side of the text: a 3839 wide frame gives 3719. RelayoutHook passes the
    // same stored width again.
    ListTextWidth = CLng(Shape1(0).Width() - 120);
    // Fewer entries get taller rows and a larger last argument: 14 for 16 entries, 18 for 12.
    for (int j = 0; j < BoardSize; ++j)
        FitEntry(Label2(j), Shape1(j), ListTextWidth, 30 - BoardSize);
    for (int i = 0; i < BoardSize; ++i)
        fitCell(i);

    FrameTail();
    stretchPanel();
}

// Recomputes the designed 4 x 4 arrangement for BoardSize. It derives its measures from the
// controls' current places, so it expects the design positions and is not meant to be repeated:
// the shift for 12 cells would add up with each call.
void frmText3inRow::layOut()
{
    if (BoardSize == 12)
        for (VbControl* c : {static_cast<VbControl*>(&Command4), static_cast<VbControl*>(&ShowStuffImage),
                             static_cast<VbControl*>(&HideStuffImage)})
            c->setLeft(c->Left() - 480);

    // The gap between designed rows, 2265 - 480 - 1500 = 285. It has to be read before any control
    // moves, and it leaves room for the letters, which sit 240 above their backdrops.
    const double rowGap = Label1(4).Top() - Label1(0).Top() - Label1(0).Height();
    const double top = Shape2.Top() + 360;
    const double height = Shape2.Height() - 600;
    const double right = ShowStuffImage.Left() + ShowStuffImage.Width() - 120;
    const int columns = ThreeInRowColumns(BoardSize);
    const int rows = ThreeInRowRows(BoardSize);
    // For 16 cells in four columns, right is 7080 + 375 - 120 = 7335, and (7335 - 180) / 4 =
    // 1788.75 rounds to the designed 1789.
    const double w = CLng((right - (BoardSize == 16 ? 180 : 120)) / columns);
    // With four rows, (6855 - 3 * 285) / 4 gives back the designed height of 1500.
    const double h = CLng((height - (rows - 1) * rowGap) / rows);

    for (int i = 0; i < kCells; ++i) {
        // Surplus cells and entries are hidden together with their letters, numbers and frames,
        // and keep their design positions.
        if (i >= BoardSize) {
            for (VbControl* c : {static_cast<VbControl*>(&Label1Back(i)), static_cast<VbControl*>(&Label1(i)),
                                 static_cast<VbControl*>(&Label8(i)), static_cast<VbControl*>(&Label2(i)),
                                 static_cast<VbControl*>(&Label7(i)), static_cast<VbControl*>(&Shape1(i))})
                c->setVisible(false);
            continue;
        }
        VbLabel& back = Label1Back(i);
        // Cells run row by row: with four columns, cell 6 falls in column 2 of row 1. Just the
        // backdrop is placed; fitCell later centres the text on it.
        back.Move(120 + (w + 60) * (i % columns), top + (h + rowGap) * (i / columns), w, h);
        Label8(i).Move(back.Left(), back.Top() - 240);
    }

    // The list, beside the last column, reaching to Return's right edge.
    const double listLeft = Label1Back(columns - 1).Left() + w + 480;
    const double listWidth = Command3.Left() + Command3.Width() - listLeft;
    const double listTop = Shape2.Top() + Label3(0).Height() + 240;
    const double listHeight = Shape2.Height() - (Label3(0).Height() + 360);
    // The row pitch is rounded down to a multiple of 15, so the rows never outgrow the list
    // height. For 16 entries 6000 / 16 = 375 stays as it is; for 12, 500 becomes 495. Each frame
    // is 30 shorter than the pitch, which leaves a gap between rows.
    const double pitch = std::floor(listHeight / BoardSize / 15) * 15;
    for (int j = 0; j < BoardSize; ++j) {
        Shape1(j).Move(listLeft, listTop + j * pitch, listWidth, pitch - 30);
        Label7(j).Move(listLeft - (Label7(j).Width() + 120), Shape1(j).Top());
        Label2(j).setLeft(listLeft + 60);
    }

    // The turn over the list's left end, the score box at its right end.
    const double turnShift = listLeft - Label3(0).Left();
    // Both turn labels move by one shared shift, taken before the loop, so their spacing survives.
    // Reading Label3(0) again inside the loop would give zero for the second.
    for (int k : {0, 1}) Label3(k).setLeft(Label3(k).Left() + turnShift);
    const double scoreShift = listLeft + listWidth - (Label3(2).Left() + Label3(2).Width());
    for (VbControl* c : {static_cast<VbControl*>(&Label3(2)), static_cast<VbControl*>(&Label4(0)),
                         static_cast<VbControl*>(&Label4(1)), static_cast<VbControl*>(&Label5(0)),
                         static_cast<VbControl*>(&Label5(1))})
        c->setLeft(c->Left() + scoreShift);
    Label3(2).setBackColor(Shape2.BackColor());
}

// A cell's text fitted to its backdrop at the scale in force; a claimed cell's mark
// starts from 48 points.
void frmText3inRow::fitCell(int cell)
{
    // Margins and starting font sizes are design figures and are multiplied by the scale; the
    // backdrop's own size is used as it stands.
    const double scale = CurrentLayoutScale();
    VbLabel& back = Label1Back(cell);
    VbLabel& text = Label1(cell);
    // claim stores the player's number in the tag. An empty tag or -1 therefore means the cell
    // still shows its text, which may wrap and starts from 18 points.
    const bool claimed = OwnTag(text) != QStringLiteral("-1") && !OwnTag(text).isEmpty();
    text.setWordWrap(!claimed);
    text.setAutoSize(true);
    text.setWidth(back.Width() - 60 * scale);
    text.setFontSize(FitFontSize(text.Caption(), CLng(0.9 * back.Width()), CLng(back.Height()),
                                 CLng((claimed ? 48 : 18) * scale), 1));
    // The width is set a second time because the new font size can resize an auto-sized label; the
    // centring needs the final width.
    text.setWidth(back.Width() - 60 * scale);
    text.setLeft(back.Left() + 30 * scale);
    CentreOn(text, back);
    if (!claimed) SettleInPixels(text);
}

void frmText3inRow::RelayoutHook()
{
    // Refits the texts against the frames and backdrops as they now stand, and puts each number
    // level with its frame again.
    for (int j = 0; j < BoardSize; ++j) {
        FitEntry(Label2(j), Shape1(j), ListTextWidth, 30 - BoardSize);
        Label7(j).setTop(Shape1(j).Top());
    }
    for (int i = 0; i < BoardSize; ++i)
        fitCell(i);
    stretchPanel();
}

// ---- Selecting and judging

void frmText3inRow::restCell(int cell)
{
    // The unselected look, dark on white. It is used when another cell replaces the selection and
    // after a wrong match, not for claimed cells, whose colours have to stay.
    Label1(cell).setForeColor(VbColor(kDark));
    Label1Back(cell).setBackColor(VbColor(kWhite));
}

void frmText3inRow::restEntry(int entry)
{
    Label2(entry).setForeColor(VbColor(kDark));
    Shape1(entry).setBackColor(VbColor(kWhite));
}

void frmText3inRow::selectCell(int cell)
{
    // Has to run before the click reaches the game, while currentPlayer is still the one who
    // clicked.
    Label1(cell).setForeColor(PlayerColor[static_cast<size_t>(m_game.currentPlayer())]);
    Label1Back(cell).setBackColor(VbColor(kWhite));
}

void frmText3inRow::selectEntry(int entry)
{
    Label2(entry).setForeColor(PlayerColor[static_cast<size_t>(m_game.currentPlayer())]);
    Shape1(entry).setBackColor(VbColor(kWhite));
}

void frmText3inRow::Label1_Click(int index)
{
    if (index < 0 || index >= BoardSize) return;
    // The selection shows in the colour of the player about to judge.
    if (m_game.cellFree(index)) selectCell(index);
    // apply comes after the selection colours, because a judged click has to end with the cell
    // claimed or at rest. In the opposite order the selected look would remain.
    apply(m_game.clickCell(index));
}

void frmText3inRow::Label1Back_Click(int index)
{
    // The backdrop stands in for its text around the edges, but once the cell is claimed its
    // clicks stop here.
    if (m_game.cellFree(index)) Label1_Click(index);
}

void frmText3inRow::Label2_Click(int index)
{
    if (index < 0 || index >= BoardSize) return;
    if (m_game.entryInPlay(index)) selectEntry(index);
    apply(m_game.clickEntry(index));
}

void frmText3inRow::coverlabel_Click(int index)
{
    // The cover takes clicks for the whole row. An entry out of play, or one whose text is hidden,
    // cannot be chosen through it.
    if (m_game.entryInPlay(index) && Label2(index).Visible()) Label2_Click(index);
}

void frmText3inRow::apply(const ThreeInRowGame::Outcome& out)
{
    using What = ThreeInRowGame::What;
    if (out.what == What::Selected) {
        // A selection may replace an earlier one on the same side. The filled field of the outcome
        // tells which side deselected refers to: a cell if out.cell is set, otherwise an entry.
        if (out.deselected != ThreeInRowGame::None)
            out.cell != ThreeInRowGame::None ? restCell(out.deselected) : restEntry(out.deselected);
        return;
    }
    if (!out.judged()) return;
    // A claim recolours the cell for good, while any other judged result returns it to rest. The
    // entry is put to rest in both cases; after a claim its frame is already hidden.
    if (out.what == What::Claimed) claim(out.cell, out.entry, out.player);
    else restCell(out.cell);
    showTurn();
    restEntry(out.entry);
    if (out.what == What::Claimed)
        for (int p : {0, 1}) Label5(p).setCaption(QString::number(m_game.score(p)));
}

void frmText3inRow::claim(int cell, int entry, int player)
{
    const double scale = CurrentLayoutScale();
    VbLabel& mark = Label1(cell);
    VbLabel& back = Label1Back(cell);
    // The mark stays hidden while its font, size and place change, and is shown again as the last
    // step.
    mark.setVisible(false);
    mark.setFontName(QStringLiteral("Arial"));
    mark.setFontSize(48 * scale);
    mark.setFontBold(true);
    mark.setAlignment(2);
    mark.setCaption(PlayerMark(player));
    back.setBackColor(PlayerColor[static_cast<size_t>(player)]);
    mark.setForeColor(VbColor(kWhite));
    mark.setWordWrap(false);
    // Auto-size is switched on to take the height of the mark, then off so that the wider width
    // set next is kept for centring.
    mark.setAutoSize(true);
    mark.setAutoSize(false);
    mark.setWidth(back.Width() - 60 * scale);
    CentreOn(mark, back, true);
    Label8(cell).setVisible(false);

    Label2(entry).setCaption(QString());
    Shape1(entry).setVisible(false);
    Label7(entry).setVisible(false);
    // The used entry is emptied and disabled as well as hidden, so its text label cannot be
    // clicked again.
    Label2(entry).setEnabled(false);

    TagFontSize(mark, 48 * scale);
    // This tag makes later fitCell calls treat the cell as claimed: no wrapping, and 48 points to
    // start from.
    SetOwnTag(mark, QString::number(player));
    // The position is recorded after CentreOn, since the earlier one belonged to the prompt text.
    TagLeftTop(mark, CLng(mark.Left()), CLng(mark.Top()));
    mark.setVisible(true);
}

void frmText3inRow::Command4_Click()
{
    // The new side is stored before the restart, because Form_Load reads it from the state when it
    // deals.
    state().ThreeInRowSide = FlippedSide(state().ThreeInRowSide.toString());
    Restart_Click();
}

QV_REGISTER_FORM(frmText3inRow)

} // namespace qv
