/*
 * Runs a two-player board of numbered cells, each with a sound, against pictures with letter
 * badges. The constructor builds the controls from a table and hooks up the clicks; Form_Load
 * fetches the pairs, has layOut fit the controls to BoardSize, deals into m_game and fills the
 * controls. A turn then takes two clicks: Label1_Click selects a cell and gives its sound to the
 * player, Image1_Click has m_game judge a picture against that cell. The selection and the scores
 * live in m_game, and the click handlers repaint from the Outcome it returns.
 */
#include "frmPS3inRow.h"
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

// The design has sixteen cells and sixteen pictures whatever BoardSize is; layOut hides the
// members a smaller board leaves over.
constexpr int kCells = 16;
constexpr double kGap = 120;   // between two cells of the board

using Row = ControlRow<frmPS3inRow>;
using F = frmPS3inRow;
constexpr int Clear = 0, Opaque = 1, Centre = 2;

// Back to front: the panel; the turn and the score box; the board (designed 4 x 4, the
// selection frame between backdrops and numbers); the pictures, three columns of four
// beside the board and four more under it, with their badges; the buttons.
std::span<const Row> DesignTable()
{
    // The second braces of a row give a count and the steps across and down. Image1 from 12 runs
    // leftwards: 4875, 3330, 1785, 240, so place 15 is the leftmost picture under the board.
    // BadgeLetter depends on that direction. The table is static because the returned span only
    // points into it.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape1},           0,     120,  11910, 7995,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Label3, 0},        6420,  360,  975,   1095,   {.font = 40, .bold = true, .fore = kXColour, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = "X"}},
        {{&F::Label3, 1},        7515,  360,  975,   1095,   {.font = 40, .bold = true, .fore = kOColour, .back = kPanel, .backStyle = Opaque, .align = Centre, .caption = "O"}},
        {{&F::Label6},           8850,  360,  1950,  1095,   {.back = kWhite, .backStyle = Opaque}},
        {{&F::Label4, 0},        8910,  420,  900,   360,    {.font = 12, .bold = true, .fore = kXColour, .backStyle = Clear, .align = Centre, .caption = "X"}},
        {{&F::Label4, 1},        9840,  420,  900,   360,    {.font = 12, .bold = true, .fore = kOColour, .backStyle = Clear, .align = Centre, .caption = "O"}},
        {{&F::Label5, 0},        8910,  810,  900,   555,    {.font = 20, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label5, 1},        9840,  810,  900,   555,    {.font = 20, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre, .caption = "0"}},
        {{&F::Label1Image, 0},   240,   300,  1440,  1440,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::label1press},      240,   300,  1440,  1440,   {.back = kFormBack, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::Label1, 0},        240,   300,  1440,  570,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1500, 0}},
        {{&F::Label1, 4},        240,   1800, 1440,  570,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1500, 0}},
        {{&F::Label1, 8},        240,   3300, 1440,  570,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1500, 0}},
        {{&F::Label1, 12},       240,   4800, 1440,  570,    {.font = 18, .bold = true, .fore = kDark, .backStyle = Clear, .align = Centre}, {4, 1500, 0}},
        {{&F::Image1, 0},        6420,  1860, 1290,  1290,   {.stretch = true}, {3, 1545, 0}},
        {{&F::Image1, 3},        6420,  3405, 1290,  1290,   {.stretch = true}, {3, 1545, 0}},
        {{&F::Image1, 6},        6420,  4950, 1290,  1290,   {.stretch = true}, {3, 1545, 0}},
        {{&F::Image1, 9},        6420,  6495, 1290,  1290,   {.stretch = true}, {3, 1545, 0}},
        {{&F::Image1, 12},       4875,  6495, 1290,  1290,   {.stretch = true}, {4, -1545, 0}},
        {{&F::Label2, 0},        6360,  1800, 255,   255,    {.font = 10, .bold = true, .fore = kWhite, .back = kFormBack, .backStyle = Opaque, .align = Centre}, {16, 0, 0}},
        {{&F::MediaPlayer1},     -600,  7680, 735,   495,    {.hidden = true}},
        {{&F::HelpPic},          11040, 4320, 375,   375},
        {{&F::ResizePic},        11040, 4800, 375,   375},
        {{&F::cmdless},          10920, 5460, 375,   375,    {.font = 14, .bold = true, .caption = "-"}},
        {{&F::cmdmore},          11400, 5460, 375,   375,    {.font = 14, .bold = true, .caption = "+"}},
        {{&F::Command2},         10920, 6600, 870,   435,    {.font = 9, .bold = true}},
        {{&F::Command3},         10920, 7200, 870,   435,    {.font = 9, .bold = true}},
    };
    return kDesign;
}

} // namespace

// Lettering follows the eye, not the index. With 16 places, 0 to 8 are A to I; 12 to 15 run right
// to left and get M, L, K, J; 9 to 11 continue that row as N, O, P. On smaller boards the letter
// is simply A plus the place, up to L for 12.
QString frmPS3inRow::BadgeLetter(int place, int boardSize)
{
    // Sixteen places: the bottom row reads J to P from left to right.
    if (boardSize == 16 && place >= 12) return QString(QChar(u'J' + (15 - place)));
    // Must come after the test for 12 and up, which would otherwise be caught here: place 12 would
    // read Q instead of M.
    if (boardSize == 16 && place >= 9) return QString(QChar(u'N' + (place - 9)));
    return QString(QChar(u'A' + place));
}

frmPS3inRow::frmPS3inRow() : ThreeInRowForm(FormName)
{
    BuildDesign(*this, DesignTable());
    // The inherited pointers tell the shared form code which of this window's controls are its
    // panel and its player.
    panel = &Shape1;
    framePlayer = &MediaPlayer1;
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label1Image.Click = [this](int i) { Label1Image_Click(i); };
    label1press.Click = [this] { label1press_Click(); };
    Image1.Click = [this](int i) { Image1_Click(i); };
}

void frmPS3inRow::Form_Load()
{
    ProgramState& s = state();
    loadHead();
    BoxesBehindCells(Label1Image, Label1, false);
    // The frame of the chosen cell between the backdrops and the numbers.
    label1press.ZOrder(0);
    // Bringing the frame to the front also put it over the numbers, so they are raised once more;
    // without this the selected cell's number would vanish behind the frame.
    for (int i = 0; i < kCells; ++i) Label1(i).ZOrder(0);

    Randomize();
    const std::optional<ExercisePairs> pairs = boardPairs(MatchKind::PicSound);
    // Without pairs the window stays as designed: nothing is dealt, so no code past this point may
    // be relied on to have run.
    if (!pairs) return;
    layOut();

    Randomize();
    ThreeInRowGame::Rules rules{.key = PairBoard::Key::Picture, .order = PairOrder::LeftFirst};
    rules.shuffle = ThreeInRowGame::Rules::Shuffle::PairTakesDrawnPlace;
    m_game.deal(*pairs, BoardSize, rules);
    for (int k = 0; k < BoardSize; ++k) {
        // Place k shows the picture of entry k's pair, while the sound of a cell comes from
        // cellPair; the two indices agree only by chance of the shuffle.
        ShowPictureOrPlaceholder(Image1(k), m_game.entryPair(k).picture);
        Label2(k).setCaption(BadgeLetter(k, BoardSize));
    }
    for (int i = 0; i < BoardSize; ++i) {
        VbLabel& number = Label1(i);
        number.setCaption(QString::number(i + 1));
        // Fewer cells are larger cells, so the number grows as well: 18 points for 16 cells, 22
        // for 12, 25 for 9. AutoSize comes before the centring, which needs the label's final
        // width and height.
        number.setFontSize(34 - BoardSize);
        number.setAutoSize(true);
        CentreOn(number, Label1Image(i), true);
    }

    m_game.startWith(ThreeInRowGame::DrawFirstPlayer());
    showTurn();
    s.ThreeInRowSide = QStringLiteral("right");
    stretchPanel();
    FrameTail();
}

// Fits the board to BoardSize while the controls still have their design places, since all sizes
// are worked out from those. It must run once only: the 9-cell branch adds 720 to the current
// tops, and a second run would add it again.
void frmPS3inRow::layOut()
{
    const int columns = ThreeInRowColumns(BoardSize);
    const double designSide = Label1(0).Width();
    double side = 0, left = Label1(0).Left(), top = Label1(0).Top();
    // The design leaves 1500 - 1440 = 60 between cells, written here as kGap - 60, so the block is
    // 4 * 1440 + 3 * 60 = 5940 wide. Changing kGap changes this figure too.
    const double block = 4 * designSide + 3 * (kGap - 60);   // the 4 x 4 design block
    if (BoardSize == 16) {
        // Wider gaps in the same block need smaller cells: (5940 - 360) / 4 = 1395, which is
        // already a multiple of 15.
        side = std::floor((block - 3 * kGap) / 4 / 15) * 15;
    } else if (BoardSize == 12) {
        // From the first cell's top to the bottom of the last picture.
        side = CLng((Image1(15).Top() + Image1(15).Height() - top - 3 * kGap) / 4);
        left = 480;
    } else {
        // Three cells and two gaps fill the block: (5940 - 240) / 3 = 1900. Starting 720 lower, at
        // 1020, the board ends at 6960, level with the bottom of the third picture row once that
        // has moved down by 720 too.
        side = CLng((block - 2 * kGap) / 3);
        top += 720;
        for (int k = 0; k < 9; ++k)
            for (VbControl* c : {static_cast<VbControl*>(&Image1(k)), static_cast<VbControl*>(&Label2(k))})
                c->setTop(c->Top() + 720);
        for (VbControl* c : {static_cast<VbControl*>(&Label3(0)), static_cast<VbControl*>(&Label3(1)),
                             static_cast<VbControl*>(&Label6), static_cast<VbControl*>(&Label4(0)),
                             static_cast<VbControl*>(&Label4(1)), static_cast<VbControl*>(&Label5(0)),
                             static_cast<VbControl*>(&Label5(1))})
            c->setTop(c->Top() + 720);
    }
    for (int i = 0; i < kCells; ++i) {
        // Every control of a surplus index goes, the cell's and the picture's alike, so none of
        // them can be clicked.
        if (i >= BoardSize) {
            for (VbControl* c : {static_cast<VbControl*>(&Label1Image(i)), static_cast<VbControl*>(&Label1(i)),
                                 static_cast<VbControl*>(&Image1(i)), static_cast<VbControl*>(&Label2(i))})
                c->setVisible(false);
            continue;
        }
        // Cells run row by row. With four columns and a side of 1395, cell 5 is in column 1 of row
        // 1, at 240 + 1515 = 1755 across and 300 + 1515 = 1815 down. Only the backdrops move here;
        // Form_Load centres the numbers on them afterwards.
        Label1Image(i).Move(left + (side + kGap) * (i % columns), top + (side + kGap) * (i / columns), side, side);
    }
    // The table puts all sixteen badges on one spot, so each gets its place here, overlapping its
    // picture's top left corner by 60. This has to follow the shift of the pictures on the 9-cell
    // board.
    for (int k = 0; k < kCells; ++k)
        Label2(k).Move(Image1(k).Left() - 60, Image1(k).Top() - 60);
}

void frmPS3inRow::RelayoutHook()
{
    stretchPanel();
}

// ---- Selecting and judging

void frmPS3inRow::Label1_Click(int index)
{
    // m_game decides whether the click counts; any outcome but Selected leaves the screen
    // untouched.
    const ThreeInRowGame::Outcome out = m_game.clickCell(index);
    if (out.what != ThreeInRowGame::What::Selected) return;
    label1press.setVisible(false);
    // The old number is darkened before the new one turns white, so the new cell ends up white
    // even if both are the same.
    if (out.deselected != ThreeInRowGame::None) Label1(out.deselected).setForeColor(VbColor(kDark));
    // The frame covers the chosen cell and follows it through every rescale.
    const VbLabel& back = Label1Image(index);
    label1press.Move(back.Left(), back.Top(), back.Width(), back.Height());
    label1press.setVisible(true);
    TagLeftTop(label1press, CLng(back.Left()), CLng(back.Top()));
    TagSize(label1press, CLng(back.Width()), CLng(back.Height()));
    Label1(index).setForeColor(VbColor(kWhite));
    MediaPlayer1.setFileName(m_game.cellPair(index).sound);
}

// The frame lies over the selected cell's backdrop and takes the clicks beside the number; they
// are passed on as clicks on that cell.
void frmPS3inRow::label1press_Click()
{
    if (m_game.selectedCell() != ThreeInRowGame::None) Label1_Click(m_game.selectedCell());
}

void frmPS3inRow::Image1_Click(int index)
{
    // A picture counts only after a cell, and only while its entry is in play. Testing this first
    // keeps a stray click from hiding the frame or stopping the sound.
    if (m_game.selectedCell() == ThreeInRowGame::None || !m_game.entryInPlay(index)) return;
    label1press.setVisible(false);
    MediaPlayer1.Stop();
    const ThreeInRowGame::Outcome out = m_game.clickEntry(index);
    if (!out.judged()) return;
    if (out.what == ThreeInRowGame::What::Claimed) {
        // The Outcome names the cell and the player judged, so the mark does not depend on whose
        // turn it is by now.
        MarkSoundCell(Label1(out.cell), Label1Image(out.cell), out.player,
                      PlayerColor[static_cast<size_t>(out.player)]);
        Image1(index).setVisible(false);
        Label2(index).setVisible(false);
    } else {
        // On a miss the cell goes back to rest; its frame is already hidden, so only the number's
        // colour is left to restore.
        Label1(out.cell).setForeColor(VbColor(kDark));
    }
    // Runs after either verdict, once m_game has taken the click, whereas the scores are rewritten
    // only for a claim.
    showTurn();
    if (out.what == ThreeInRowGame::What::Claimed)
        for (int p : {0, 1}) Label5(p).setCaption(QString::number(m_game.score(p)));
}

QV_REGISTER_FORM(frmPS3inRow)

} // namespace qv
