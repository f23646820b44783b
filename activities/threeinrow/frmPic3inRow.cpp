/*
 * Runs a two-player board of pictures against a numbered list of texts, where a cell or a text may
 * be clicked first. Form_Load fetches the pairs, has layOut size the board and the list, lays the
 * covers over the rows, deals into m_game and fits the texts. Each click handler highlights its
 * own choice, passes the click to m_game and hands the Outcome to apply, which undoes highlights
 * or calls claim to turn the cell into a player's mark. After a rescale RelayoutHook closes up the
 * rows and fits the texts again.
 */
#include "frmPic3inRow.h"
#include "ThreeInRowKit.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <cmath>

namespace qv {

using namespace activity;
using namespace activity::threeinrow;

namespace {

// The number of designed cells and list rows; layOut hides those from BoardSize on.
constexpr int kCells = 16;
constexpr unsigned kSelection = 0x0F0FDD;

using Row = ControlRow<frmPic3inRow>;
using F = frmPic3inRow;
// Opaque and Right share the value 1 because they go into different fields, the back style and the
// alignment.
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// Back to front: the panel; the turn and the score box; the board (designed 4 x 4); the
// list; the cover of entry 0; the bottom row.
std::span<const Row> DesignTable()
{
    // Pictures and letters are all designed on the first cell's spot, their steps being 0, and
    // layOut spreads them over the board. Only entry 0 has a cover here; PlaceListCovers makes the
    // others.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape2},           0,     360,  11910, 7215,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label3, 0},        7875,  480,  1095,  1095,   {.font = 40, .bold = true, .fore = kXColour, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = "X"}},
        {{&F::Label3, 1},        9090,  480,  1095,  1095,   {.font = 40, .bold = true, .fore = kOColour, .back = kPanel, .backStyle = Opaque, .align = Centre, .caption = "O"}},
        {{&F::Label6},           10440, 480,  1335,  1095,   {.back = kWhite, .backStyle = Opaque}},
        {{&F::Label4, 0},        10500, 540,  600,   360,    {.font = 12, .bold = true, .fore = kXColour, .backStyle = Clear, .align = Centre, .caption = "X"}},
        {{&F::Label4, 1},        11115, 540,  600,   360,    {.font = 12, .bold = true, .fore = kOColour, .backStyle = Clear, .align = Centre, .caption = "O"}},
        {{&F::Label5, 0},        10500, 930,  600,   555,    {.font = 20, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label5, 1},        11115, 930,  600,   555,    {.font = 20, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label9},           0,     0,    1000,  255,    {.back = kSelection, .backStyle = Opaque, .hidden = true}},
        {{&F::Label1, 0},        120,   240,  1695,  1695,   {.font = 70, .bold = true, .fore = kWhite, .back = kPanel, .backStyle = Opaque, .align = Centre}, {4, 1800, 0}},
        {{&F::Label1, 4},        120,   2040, 1695,  1695,   {.font = 70, .bold = true, .fore = kWhite, .back = kPanel, .backStyle = Opaque, .align = Centre}, {4, 1800, 0}},
        {{&F::Label1, 8},        120,   3840, 1695,  1695,   {.font = 70, .bold = true, .fore = kWhite, .back = kPanel, .backStyle = Opaque, .align = Centre}, {4, 1800, 0}},
        {{&F::Label1, 12},       120,   5640, 1695,  1695,   {.font = 70, .bold = true, .fore = kWhite, .back = kPanel, .backStyle = Opaque, .align = Centre}, {4, 1800, 0}},
        {{&F::Image1, 0},        240,   360,  1455,  1455,   {.stretch = true}, {16, 0, 0}},
        {{&F::Label8, 0},        120,   240,  300,   300,    {.font = 11, .bold = true, .fore = kWhite, .back = kSelection, .backStyle = Opaque, .align = Centre}, {16, 0, 0}},
        {{&F::Shape1, 0},        7755,  1695, 4020,  360,    {.back = kWhite, .backStyle = Opaque, .border = 0}, {16, 0, 360}},
        {{&F::Label7, 0},        7215,  1695, 480,   255,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right}, {16, 0, 360}},
        {{&F::Label2, 0},        7815,  1695, 3330,  255,    {.bold = true, .fore = kDark, .backStyle = Clear, .wrap = true, .autoSize = true}, {16, 0, 360}},
        {{&F::coverlabel, 0},    7395,  1695, 4380,  360,    {.backStyle = Clear, .caption = ""}},
        {{&F::cmdless},          120,   7680, 435,   435,    {.font = 14, .bold = true, .caption = "-"}},
        {{&F::cmdmore},          600,   7680, 435,   435,    {.font = 14, .bold = true, .caption = "+"}},
        {{&F::HelpPic},          7320,  7710, 375,   375},
        {{&F::ResizePic},        7800,  7710, 375,   375},
        {{&F::HideStuffImage},   8280,  7710, 375,   375},
        {{&F::ShowStuffImage},   8280,  7710, 375,   375},
        {{&F::Command2},         9120,  7680, 1215,  435,    {.font = 10, .bold = true}},
        {{&F::Command3},         10560, 7680, 1215,  435,    {.font = 10, .bold = true}},
    };
    return kDesign;
}

} // namespace

frmPic3inRow::frmPic3inRow() : ThreeInRowListForm(FormName)
{
    BuildDesign(*this, DesignTable());
    panel = &Shape2;
    Image1.Click = [this](int i) { Image1_Click(i); };
    Label8.Click = [this](int i) { Label8_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label7.Click = [this](int i) { Label7_Click(i); };
    coverlabel.Click = [this](int i) { coverlabel_Click(i); };
}

void frmPic3inRow::Form_Load()
{
    loadHead();
    // With no pairs the window stops at its designed state, before any layout or deal.
    const std::optional<ExercisePairs> pairs = boardPairs(MatchKind::Picture);
    if (!pairs) return;

    // The rows must have their final places first, because PlaceListCovers puts each cover by its
    // row.
    layOut();
    PlaceListCovers(coverlabel, Shape1, BoardSize);

    Randomize();
    m_game.deal(*pairs, BoardSize, {});
    for (int i = 0; i < BoardSize; ++i) {
        // Entry i and cell i carry the same index but take their content from different pairs: the
        // text from entryPair, the picture from cellPair.
        Label2(i).setCaption(m_game.entryPair(i).right);
        ShowPictureOrPlaceholder(Image1(i), m_game.cellPair(i).picture);
        Label8(i).setCaption(QString(QChar(u'A' + i)));
        Label7(i).setCaption(QString::number(i + 1));
    }

    // FitEntry measures at the scale in force, and the controls still have design sizes here, so
    // the scale has to be 1 before the fitting.
    state().LayoutScale = 1;
    // Kept before FitEntry sizes the labels to their text. RelayoutHook passes this same design
    // width each time, so the text area does not shrink from one rescale to the next.
    ListTextWidth = CLng(Label2(0).Width());
    for (int j = 0; j < BoardSize; ++j) {
        // The largest size tried depends on the row height: 15 points for 16 entries, 19 for 12,
        // 22 for 9.
        FitEntry(Label2(j), Shape1(j), ListTextWidth, 31 - BoardSize);
        Label7(j).setAutoSize(true);
        CentreOn(Label7(j), Shape1(j));
    }

    // The first player is drawn after the pairs.
    m_game.startWith(ThreeInRowGame::DrawFirstPlayer());
    showTurn();

    stretchPanel();
    FrameTail();
}

// Works out the board from the panel's height and then the list from what the board leaves. It
// reads design positions and, for 12 cells, moves the scores relative to where they stand, so it
// is meant for a single run before any rescale.
void frmPic3inRow::layOut()
{
    const int columns = ThreeInRowColumns(BoardSize);
    const int rows = ThreeInRowRows(BoardSize);
    // Twelve cells leave the board narrower, so it starts 360 further in and the score box moves
    // 360 in from the right. The list follows, as its right edge is taken from Label6 below.
    const double margin = BoardSize == 12 ? 480 : 120;
    if (BoardSize == 12)
        for (VbControl* c : {static_cast<VbControl*>(&Label6), static_cast<VbControl*>(&Label4(0)),
                             static_cast<VbControl*>(&Label4(1)), static_cast<VbControl*>(&Label5(0)),
                             static_cast<VbControl*>(&Label5(1))})
            c->setLeft(c->Left() - 360);

    constexpr double gap = 105;
    const double top = Shape2.Top() + 120;
    const double available = Label1(15).Left() + Label1(15).Width() - margin;
    const double height = Shape2.Height() - 240;
    // The panel less 120 above and below is shared by the rows: with four rows, (7215 - 240 - 3 *
    // 105) / 4 = 1665.
    const double h = CLng((height - (rows - 1) * gap) / rows);
    // Cells are square except on the 9-cell board, which stretches over the designed board's
    // width: (7215 - 120 - 2 * 105) / 3 = 2295 wide against 2255 high.
    const double w = BoardSize == 9 ? CLng((available - (columns - 1) * gap) / columns) : h;

    for (int i = 0; i < kCells; ++i) {
        if (i >= BoardSize) {
            for (VbControl* c : {static_cast<VbControl*>(&Label1(i)), static_cast<VbControl*>(&Image1(i)),
                                 static_cast<VbControl*>(&Label8(i)), static_cast<VbControl*>(&Label2(i)),
                                 static_cast<VbControl*>(&Label7(i)), static_cast<VbControl*>(&Shape1(i))})
                c->setVisible(false);
            continue;
        }
        VbLabel& frame = Label1(i);
        frame.Move(margin + (w + gap) * (i % columns), top + (h + gap) * (i / columns), w, h);
        frame.setBackColor(Shape2.BackColor());
        frame.setCaption(QString());
        Label8(i).Move(frame.Left(), frame.Top());
        Label8(i).setBackColor(Label9.BackColor());
        Label8(i).setForeColor(VbColor(kWhite));
        // The inset of 120 leaves a rim of the frame visible, which is what shows the selection
        // colour. claim reverses this inset to recover the frame's box, so both places must change
        // together.
        Image1(i).Move(frame.Left() + 120, frame.Top() + 120, w - 240, h - 240);
    }

    // The list under the turn, reaching to the score box's right edge.
    const double listTop = Label3(0).Top() + Label3(0).Height() + 120;
    const double listHeight = Shape2.Top() + Shape2.Height() - 120 - listTop;
    // Rounded down to a multiple of 15, so the list cannot run past the panel's margin. With 5760
    // to share, 16 rows get 360 and 9 rows get 630 instead of 640.
    const double pitch = std::floor(listHeight / BoardSize / 15) * 15;
    // The numbers start 120 right of the board. For 16 cells in four columns that is 120 + 315 +
    // 6660 + 120 = 7215, with the rows at 7755 and the texts at 7815.
    const double b = margin + (columns - 1) * gap + columns * w + 120;
    const double rowLeft = b + 540;
    const double rowWidth = Label6.Left() + Label6.Width() - rowLeft;
    for (int j = 0; j < BoardSize; ++j) {
        const double rowTop = listTop + j * pitch;
        Shape1(j).Move(rowLeft, rowTop, rowWidth, pitch);
        Label7(j).Move(b, rowTop + (pitch - 255) / 2, Label7(j).Width(), 255);
        Label2(j).Move(b + 600, rowTop, rowWidth - 690, Label2(j).Height());
    }
    // The turn indicators line up with the list, so they wait until row 0 has its place.
    Label3(0).setLeft(Shape1(0).Left());
    Label3(1).setLeft(Label3(0).Left() + Label3(0).Width() + 120);
}

// The rows are closed up first because the text size and the centring of the numbers both depend
// on the row's new height.
void frmPic3inRow::RelayoutHook()
{
    CloseUpRows(BoardSize, [this](int j) -> VbControl& { return Shape1(j); },
                [this](int j) -> VbControl& { return coverlabel(j); });
    for (int j = 0; j < BoardSize; ++j) {
        FitEntry(Label2(j), Shape1(j), ListTextWidth, 31 - BoardSize);
        Label7(j).setAutoSize(true);
        CentreOn(Label7(j), Shape1(j));
    }
    stretchPanel();
}

// ---- Selecting and judging

void frmPic3inRow::restEntry(int entry)
{
    // The resting look of a list entry. apply uses it both for an entry given up for another and
    // for one that has just been judged.
    Label2(entry).setForeColor(VbColor(kDark));
    Shape1(entry).setBackColor(VbColor(kWhite));
}

void frmPic3inRow::Image1_Click(int index)
{
    if (index < 0 || index >= BoardSize || !m_game.cellFree(index)) return;
    // Highlighted before the game sees the click, because apply may have to undo it: if a text was
    // already chosen this click is judged at once, and painting afterwards would cover the mark or
    // leave a missed cell highlighted.
    Label1(index).setBackColor(Label9.BackColor());
    apply(m_game.clickCell(index));
}

void frmPic3inRow::Label2_Click(int index)
{
    // A claimed entry is turned away before its row is painted, as no Outcome would follow to
    // clear the highlight.
    if (index < 0 || index >= BoardSize || !m_game.entryInPlay(index)) return;
    Label2(index).setForeColor(VbColor(kWhite));
    Shape1(index).setBackColor(Label9.BackColor());
    apply(m_game.clickEntry(index));
}

// The cover lies in front of the row and takes its clicks. It passes them on only while the text
// is showing, so a hidden list cannot be played blind.
void frmPic3inRow::coverlabel_Click(int index)
{
    if (m_game.entryInPlay(index) && Label2(index).Visible()) Label2_Click(index);
}

void frmPic3inRow::apply(const ThreeInRowGame::Outcome& out)
{
    using What = ThreeInRowGame::What;
    if (out.what == What::Selected) {
        if (out.deselected == ThreeInRowGame::None) return;
        // The number in deselected may be a cell or an entry; the kind just selected tells which.
        // If out.cell is set, a cell replaced a cell, otherwise an entry replaced an entry.
        if (out.cell != ThreeInRowGame::None) Label1(out.deselected).setBackColor(Shape2.BackColor());
        else restEntry(out.deselected);
        return;
    }
    if (!out.judged()) return;
    // A missed cell only loses its highlight; a claimed one is repainted as a mark by claim.
    if (out.what == What::Claimed) claim(out.cell, out.entry, out.player);
    else Label1(out.cell).setBackColor(Shape2.BackColor());
    restEntry(out.entry);
    showTurn();
    if (out.what == What::Claimed)
        for (int p : {0, 1}) Label5(p).setCaption(QString::number(m_game.score(p)));
}

// Turns a won cell into the player's mark and takes the matching entry off the list. It can run at
// any window scale, so the design distances are multiplied by scale before they meet the controls'
// current sizes.
void frmPic3inRow::claim(int cell, int entry, int player)
{
    const double scale = CurrentLayoutScale();
    VbImage& picture = Image1(cell);
    VbLabel& mark = Label1(cell);
    picture.setEnabled(false);
    // The picture is emptied but keeps its place and size, which the mark's height and box are
    // taken from below.
    picture.setPicture(QString());
    Label8(cell).setVisible(false);
    Label7(entry).setVisible(false);
    Shape1(entry).setVisible(false);

    mark.setBackColor(PlayerColor[static_cast<size_t>(player)]);
    mark.setFontName(QStringLiteral("Arial"));
    mark.setFontBold(true);
    mark.setForeColor(VbColor(kWhite));
    mark.setAlignment(2);
    mark.setCaption(PlayerMark(player));
    // Hidden while GrowMark tries one size after another, so the steps do not show.
    mark.setVisible(false);
    const double size = GrowMark(mark, 70 * scale, picture.Height());
    TagFontSize(mark, size);
    // AutoSize has to be off before the move, or the label would keep the size of its text instead
    // of filling the cell.
    mark.setAutoSize(false);
    // Undoes the inset from layOut. At scale 1 on a 16-cell board the picture is 1425 wide, and
    // 1425 + 240 gives back the frame's 1665.
    mark.Move(picture.Left() - 120 * scale, picture.Top() - 120 * scale, picture.Width() + 240 * scale,
              picture.Height() + 240 * scale);
    mark.setVisible(true);

    // The text is emptied and disabled, not hidden like its number and row, so later clicks are
    // stopped by entryInPlay and not by its visibility.
    Label2(entry).setCaption(QString());
    Label2(entry).setEnabled(false);
    SetOwnTag(picture, QString::number(player));
}

QV_REGISTER_FORM(frmPic3inRow)

} // namespace qv
