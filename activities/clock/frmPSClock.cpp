/*
 * Plays a timed round in which numbered sound tiles are matched with lettered pictures. Loading
 * draws the pairs, deals them to m_board with a separate order for the pictures, starts the clock
 * and lays out tiles and cells. A tile click marks the tile and plays its sound; a picture click
 * then has m_board judge the two. A right pair is hidden and reported through PairLeft, a wrong
 * one puts the tile back to rest, and the selection is emptied either way.
 */
#include "frmPSClock.h"
#include "ClockBoards.h"
#include "activities/frame/Draw.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

// Colours are in VB order, blue-green-red from the high byte down: 0x0000FF is pure red and
// 0x80FFFF a pale yellow.
constexpr unsigned kTileRest = 0x80FFFF;
constexpr unsigned kTileChosen = 0xFFFFFF;
constexpr unsigned kRed = 0x0000FF;
constexpr unsigned kBrown = 0x004080;

using Row = ControlRow<frmPSClock>;
using F = frmPSClock;
// VB style numbers, which mean different things per property: Solid is a shape's fill style, Clear
// and Opaque a label's back style, Right and Centre an alignment.
constexpr int Solid = 0, Clear = 0, Opaque = 1, Right = 1, Centre = 2;

std::span<const Row> DesignTable()
{
    // A static table, so the span returned stays valid after the function ends.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape3, 0},        10320, 120,  1455,  1455,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x0080FF}},
        {{&F::ShapeLabel1, 0},   600,   720,  1320,  1320,   {.border = 1, .borderColor = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kTileRest}},
        {{&F::Label1, 0},        600,   720,  1320,  570,    {.font = 24, .bold = true, .backStyle = Clear, .align = Centre, .caption = "1"}},
        {{&F::CoverLabel1, 0},   600,   720,  1320,  1320,   {.backStyle = Clear, .caption = ""}},
        {{&F::Image1, 0},        3180,  840,  1560,  1560,   {.stretch = true}},
        {{&F::Label2, 0},        3060,  720,  330,   330,    {.font = 14.25, .bold = true, .fore = 0x000000, .back = kTileRest, .backStyle = Opaque, .align = Centre, .caption = "A"}},
        {{&F::CoverLabel2, 0},   3060,  720,  1800,  1800,   {.backStyle = Clear, .caption = ""}},
        {{&F::MediaPlayer1},     -600,  7440, 735,   495,    {.hidden = true}},
        {{&F::Label3},           10440, 240,  1215,  1215,   {.font = 48, .bold = true, .fore = 0xFFFFFF, .backStyle = Clear, .align = Centre, .front = true}},
        {{&F::Label4},           6720,  150,  2670,  285,    {.font = 12, .bold = true, .fore = kBrown, .backStyle = Clear, .align = Right, .front = true}},
        {{&F::Label5},           9600,  90,   615,   615,    {.font = 20.25, .bold = true, .fore = kBrown, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::cmdless},          11040, 5880, 375,   375,    {.caption = "-", .front = true}},
        {{&F::cmdmore},          11460, 5880, 375,   375,    {.caption = "+", .front = true}},
        {{&F::ResizePic},        11040, 6360, 375,   375,    {.front = true}},
        {{&F::HelpPic},          11460, 6360, 375,   375,    {.front = true}},
        {{&F::Command2},         11040, 6840, 795,   495,    {.front = true}},
        {{&F::Command3},         11040, 7440, 795,   495,    {.front = true}},
    };
    return kDesign;
}

} // namespace

frmPSClock::frmPSClock()
    : ClockBoardForm(FormName, PairOrder::LeftFirst, ClockAllowance::FourAndAHalfPerPair, 140)
{
    BuildDesign<F>(*this, FaceRows<F>(2355, 720, 6975));
    BuildDesign(*this, DesignTable());
    framePlayer = &MediaPlayer1;
    Label1.Click = [this](int i) { Label1_Click(i); };
    CoverLabel1.Click = [this](int i) { CoverLabel1_Click(i); };
    Image1.Click = [this](int i) { Image1_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
}

void frmPSClock::Form_Load()
{
    FrameHead();
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::PicSound);
    StartBoard(pairs);

    // Numbers, pictures and letters exist for all 16 places, while the tile shapes and both kinds
    // of cover exist only for places in play. Code that touches the second group has to stay below
    // PairCount.
    for (int i = 1; i < 16; ++i) {
        Label1.Load(i);
        Image1.Load(i);
        Label2.Load(i);
    }
    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            ShapeLabel1.Load(i);
            CoverLabel1.Load(i);
            CoverLabel2.Load(i);
        }
        for (VbControl* c : {static_cast<VbControl*>(&ShapeLabel1(i)), static_cast<VbControl*>(&CoverLabel1(i)),
                             static_cast<VbControl*>(&CoverLabel2(i))})
            c->setVisible(true);
        CoverLabel1(i).setCaption(QString());
        CoverLabel2(i).setCaption(QString());
        Label1(i).setBackStyle(0);
        Label1(i).setBorderStyle(0);
    }
    // The order of raising matters: the tile's colour, then its number, then the transparent
    // cover, which thus ends on top and takes the clicks.
    for (int i = 0; i < PairCount; ++i) {
        ShapeLabel1(i).ZOrder(0);
        Label1(i).ZOrder(0);
        CoverLabel1(i).ZOrder(0);
        CoverLabel2(i).ZOrder(0);
    }

    // The sounds in draw order; each pair's picture in a cell drawn for it.
    Randomize();
    std::vector<Pair> drawn;
    for (int index : DrawDistinct(PairCount, pairs.count()))
        drawn.push_back(pairs.at(index));
    const std::vector<int> cellOf = ShuffleOrder(PairCount);   // pair i goes to cell cellOf[i]
    // Inverts the shuffle: cellOf tells the cell of each pair, the board wants the pair of each
    // cell. With three pairs, cellOf {2, 0, 1} gives order {1, 2, 0}, so cell 0 shows the picture
    // of pair 1. Since cellOf is a permutation, no -1 remains.
    std::vector<int> order(static_cast<size_t>(PairCount), -1);
    for (int i = 0; i < PairCount; ++i)
        order[static_cast<size_t>(cellOf[static_cast<size_t>(i)])] = i;
    // Both vectors are moved from here; afterwards the pairs are read through m_board, by tile
    // with prompt and by cell with answer.
    m_board.deal(std::move(drawn), std::move(order), PairBoard::Key::Picture);

    for (int k = 0; k < 16; ++k) {
        const bool shown = k < PairCount;
        Image1(k).setVisible(shown);
        Label1(k).setVisible(shown);
        Label2(k).setVisible(shown);
        if (shown) ShowPictureOrPlaceholder(Image1(k), m_board.answer(k).picture);
    }
    for (int i = 0; i < 16; ++i) {
        Label1(i).setFontSize(24);
        Label1(i).setFontBold(true);
    }
    StartClock();

    // The board: tiles with their numbers, the picture cells with their letters.
    const PSClockLayout l = LayOutPSClock(PairCount);
    for (int i = 0; i < PairCount; ++i) {
        const BoardRect& t = l.tiles[static_cast<size_t>(i)];
        ShapeLabel1(i).Move(t.left, t.top, t.width, t.height);
        CoverLabel1(i).Move(t.left, t.top, t.width, t.height);
        VbLabel& number = Label1(i);
        number.setCaption(QString::number(i + 1));
        // The width is set before wrapping and auto-sizing, so that the label keeps the tile's
        // width and only its height follows the text. That height must be final before centring: a
        // tile at top 720, 1320 high, puts a number 480 high at 720 + 420 = 1140.
        number.Move(t.left, number.Top(), t.width, number.Height());
        number.setWordWrap(true);
        number.setAutoSize(true);
        number.setTop(t.top + (t.height - number.Height()) / 2);
        const BoardRect& c = l.cells[static_cast<size_t>(i)];
        CoverLabel2(i).Move(c.left, c.top, c.width, c.height);
        Label2(i).Move(c.left, c.top);
        Label2(i).setCaption(QString(QChar(65 + i)));
        // An inset of 120 on each side: an 1800 wide cell holds a 1560 wide picture.
        Image1(i).Move(c.left + 120, c.top + 120, c.width - 240, c.height - 240);
    }
    Label4.setAutoSize(true);

    FrameTail();
}

void frmPSClock::RelayoutHook() { Label4.setAutoSize(true); }

// ---- Selecting and judging

void frmPSClock::restTile(int tile)
{
    // Undoes the two colours Label1_Click sets, so a change to the chosen look has to be matched
    // here.
    Label1(tile).setForeColor(ButtonTextColor());
    ShapeLabel1(tile).setFillColor(VbColor(kTileRest));
}

void frmPSClock::Label1_Click(int index)
{
    if (!m_board.promptInPlay(index)) return;
    MediaPlayer1.Stop();
    const PairSelection::Step s = m_selection.clickLeft(index);
    // The old tile is reset before the new one is coloured, so the clicked tile ends up
    // highlighted even if it is the one being deselected.
    if (s.deselect != PairSelection::None) restTile(s.deselect);
    Label1(index).setForeColor(VbColor(kRed));
    ShapeLabel1(index).setFillColor(VbColor(kTileChosen));
    // Assigning the file name is what starts the sound; there is no separate play call.
    MediaPlayer1.setFileName(m_board.prompt(index).sound);
}

void frmPSClock::CoverLabel1_Click(int index)
{
    if (m_board.promptInPlay(index)) Label1_Click(index);
}

void frmPSClock::CoverLabel2_Click(int index)
{
    if (m_board.answerInPlay(index)) Image1_Click(index);
}

void frmPSClock::Image1_Click(int index)
{
    if (!m_board.answerInPlay(index)) return;
    const PairSelection::Step s = m_selection.clickRight(index);
    // Returning before Stop leaves the player alone when the click does not count.
    if (s.ignored) return;   // no tile chosen yet
    MediaPlayer1.Stop();
    // Holds a cell index only while the pair is being judged. The value 100 stands for no picture,
    // being above the highest cell index, 15.
    m_lastPicture = index;
    const int tile = m_selection.left();
    const PairBoard::Move move = m_board.match(tile, index);
    // Cleared is handled like Matched here: the last pair has to leave the board too.
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        VbLabel& number = Label1(tile);
        number.setEnabled(false);
        number.setBackStyle(0);
        number.setBorderStyle(0);
        number.setCaption(QString());
        number.setVisible(false);
        ShapeLabel1(tile).setVisible(false);
        CoverLabel1(tile).setVisible(false);
        Image1(index).setVisible(false);
        Label2(index).setVisible(false);
        CoverLabel2(index).setVisible(false);
        // The selection and m_lastPicture are reset before PairLeft, so whatever it sets off finds
        // no half-finished choice.
        m_selection.clear();
        m_lastPicture = 100;
        PairLeft();
        return;
    }
    // Only the tile needs restoring, because choosing a picture changes nothing in its look.
    restTile(tile);
    m_selection.clear();
    m_lastPicture = 100;
}

void frmPSClock::TimeUp()
{
    for (int i = 0; i < PairCount; ++i) {
        Label1(i).setEnabled(false);
        Image1(i).setEnabled(false);
    }
}

QV_REGISTER_FORM(frmPSClock)

} // namespace qv
