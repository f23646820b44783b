/*
 * Plays a timed round in which lettered sound tiles are matched with numbered texts. Loading
 * builds each tile from three stacked controls, deals the pairs to m_board and has the inherited
 * column show the shuffled texts. A tile click marks the tile and plays its sound; a text click
 * counts only after that and is judged at once by m_board. A right pair leaves and is reported
 * through PairLeft, a wrong one goes back to rest, and the selection is emptied either way.
 */
#include "frmSoundClock.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

constexpr unsigned kTileColour = 0xC0C0FF;
constexpr unsigned kChosen = 0x80FFFF;
constexpr unsigned kTextChosen = 0xC0FFFF;
constexpr unsigned kTextSelected = 0x000080;
constexpr unsigned kBrown = 0x004080;

using Row = ControlRow<frmSoundClock>;
using F = frmSoundClock;
constexpr int Solid = 0, Clear = 0, Opaque = 1, Right = 1, Centre = 2;

std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape3, 0},        10320, 120,  1455,  1455,   {.border = 0, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = 0x0080FF}},
        {{&F::Label1Cover, 0},   4920,  360,  1515,  1515,   {.back = kTileColour, .backStyle = Opaque, .caption = ""}},
        {{&F::Label1Image, 0},   4920,  360,  1515,  1515,   {.stretch = true, .picture = ":/activities/clock/pictures/pinktile.svg"}},
        {{&F::Label1, 0},        4920,  360,  1515,  1515,   {.font = 18, .bold = true, .back = kTileColour, .backStyle = Opaque, .align = Centre, .caption = "A"}},
        {{&F::MediaPlayer1},     -600,  7560, 735,   495,    {.hidden = true}},
        {{&F::Label3},           10440, 240,  1215,  1215,   {.font = 48, .bold = true, .fore = 0xFFFFFF, .backStyle = Clear, .align = Centre, .front = true}},
        {{&F::Label4},           7680,  660,  1455,  570,    {.font = 12, .bold = true, .fore = kBrown, .backStyle = Clear, .align = Right, .front = true}},
        {{&F::Label5},           9240,  720,  615,   495,    {.font = 20.25, .fore = kBrown, .backStyle = Clear, .align = Centre, .caption = "0", .front = true}},
        {{&F::cmdless},          7560,  7560, 375,   375,    {.caption = "-", .front = true}},
        {{&F::cmdmore},          8040,  7560, 375,   375,    {.caption = "+", .front = true}},
        {{&F::ResizePic},        8520,  7560, 375,   375,    {.front = true}},
        {{&F::HelpPic},          9000,  7560, 375,   375,    {.front = true}},
        {{&F::Command2},         9480,  7560, 975,   375,    {.front = true}},
        {{&F::Command3},         10560, 7560, 975,   375,    {.front = true}},
    };
    return kDesign;
}

} // namespace

frmSoundClock::frmSoundClock()
    : TextColumnClock(FormName, ClockMedia::Sounds, PairOrder::LeftFirst, ClockAllowance::FourAndAHalfPerPair, 140)
{
    BuildDesign<F>(*this, FaceRows<F>(1560, 720, 6975));
    BuildDesign<F>(*this, TextRowDesign<F>(6600, 1680, 4995));
    BuildDesign(*this, DesignTable());
    framePlayer = &MediaPlayer1;
    // Makes FitTextRows move each number to the cell's left and wrap it before sizing. Set here so
    // that it holds from the first fit in Form_Load onwards.
    numbersWrap = true;
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label1Image.Click = [this](int i) { Label1Image_Click(i); };
    Label1Cover.Click = [this](int i) { Label1Cover_Click(i); };
}

void frmSoundClock::Form_Load()
{
    FrameHead();
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Sound);
    StartBoard(pairs);
    MakeTextRows();

    // The tiles: the colour under the picture, the picture, the letter on top.
    for (int i = 1; i < 16; ++i) Label1.Load(i);
    // Letters exist for all 16 tiles, but the colour and picture beneath them only for tiles in
    // play, so loops over Label1Cover and Label1Image end at PairCount.
    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            Label1Cover.Load(i);
            Label1Image.Load(i);
        }
        Label1Cover(i).setVisible(true);
        Label1Image(i).setVisible(true);
        // The colour moves from the letter to the cover at the bottom of the stack, and the letter
        // turns transparent. Left opaque, it would hide the tile picture below it.
        Label1Cover(i).setBackColor(Label1(i).BackColor());
        Label1(i).setBackStyle(0);
        Label1Cover(i).ZOrder(0);
        Label1Image(i).ZOrder(0);
        Label1(i).ZOrder(0);
    }
    CentreScoreCaption();
    for (int i = 0; i < 16; ++i) {
        Label1(i).setFontSize(18);
        Label1(i).setCaption(QString(QChar(65 + i)));
        Label1(i).setVisible(i < PairCount);
    }

    Randomize();
    m_board.deal(pairs, PairCount, PairBoard::Key::AnswerText);
    ShowTexts();

    const std::vector<GridCell> cells = ClockGridCells(ClockMedia::Sounds, PairCount);
    const ClockGrid g = ClockGridFor(ClockMedia::Sounds, PairCount);
    for (int i = 0; i < PairCount; ++i) {
        const GridCell& c = cells[static_cast<size_t>(i)];
        // Picture and colour share one place and size, so hiding the picture on selection uncovers
        // a coloured tile of the same outline.
        Label1Image(i).Move(c.left, c.top, g.across - 120, g.down - 120);
        Label1Cover(i).Move(c.left, c.top, g.across - 120, g.down - 120);
        // Has to follow the Move of Label1Image, whose position and size it reads.
        centreLetter(i);
    }
    LayOutTextColumn();
    // The column was just placed in unscaled units, and FitTextRows fits its fonts at the scale in
    // force, so that is set to 1 first.
    state().LayoutScale = 1;
    FitTextRows();
    StartClock();

    FrameTail();
}

void frmSoundClock::centreLetter(int tile)
{
    VbLabel& letter = Label1(tile);
    const VbImage& t = Label1Image(tile);
    // Without wrapping, auto-size shrinks the label to its letter, and only then are its width and
    // height fit for centring. On a tile at left 4920, 1515 wide, a letter 315 wide goes to 4920 +
    // 600 = 5520.
    letter.setWordWrap(false);
    letter.setAutoSize(true);
    letter.Move(t.Left() + (t.Width() - letter.Width()) / 2, t.Top() + (t.Height() - letter.Height()) / 2);
}

void frmSoundClock::RelayoutHook()
{
    // A letter's box follows its font size, so the centring is worked out anew after a relayout.
    for (int i = 0; i < PairCount; ++i) centreLetter(i);
    FitTextRows();
    CentreScoreCaption();
}

// ---- Selecting and judging

void frmSoundClock::restTile(int tile)
{
    // The chosen back colours stay set on cover and letter but do not show, as both back styles
    // are 0 and the picture is visible again.
    Label1Image(tile).setVisible(true);
    Label1Cover(tile).setBackStyle(0);
    Label1(tile).setBackStyle(0);
    Label1(tile).setForeColor(ButtonTextColor());
}

void frmSoundClock::restText(int row)
{
    Label2(row).setForeColor(ButtonTextColor());
    Label2(row).setBackStyle(0);
}

void frmSoundClock::Label1_Click(int index)
{
    if (!m_board.promptInPlay(index)) return;
    const PairSelection::Step s = m_selection.clickLeft(index);
    // A different tile chosen earlier goes back to rest; clicking the same tile again keeps its
    // marking and just replays the sound.
    if (s.deselect != PairSelection::None && s.deselect != index) restTile(s.deselect);
    // The picture would hide the colour beneath it, so it goes first. The letter lies above the
    // cover and gets the same colour to blend in.
    Label1Image(index).setVisible(false);
    Label1Cover(index).setBackColor(VbColor(kChosen));
    Label1Cover(index).setBackStyle(1);
    Label1(index).setBackColor(VbColor(kChosen));
    Label1(index).setBackStyle(1);
    Label1(index).setForeColor(VbColor(kTextSelected));
    // The same tile again plays its sound again.
    MediaPlayer1.setFileName(m_board.prompt(index).sound);
}

void frmSoundClock::Label2_Click(int index)
{
    if (!m_board.answerInPlay(index)) return;
    const PairSelection::Step s = m_selection.clickRight(index);
    // Leaves before any colour changes, so an ignored click does not mark the text.
    if (s.ignored) return;   // no tile chosen yet
    Label2(index).setForeColor(VbColor(kTextSelected));
    Label2(index).setBackColor(VbColor(kTextChosen));
    Label2(index).setBackStyle(1);

    const int tile = m_selection.left();
    const PairBoard::Move move = m_board.match(tile, index);
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        // Only a right pair silences the player.
        MediaPlayer1.Stop();
        VbLabel& letter = Label1(tile);
        letter.setEnabled(false);
        letter.setBackStyle(0);
        letter.setBorderStyle(0);
        letter.setCaption(QString());
        Label1Image(tile).setVisible(false);
        Label1Cover(tile).setVisible(false);
        TextLeaves(index);
        // TextLeaves empties the label without hiding it, so its back must turn transparent again;
        // otherwise a blank coloured block would stay on the board.
        restText(index);
        // The selection is emptied before PairLeft, so whatever it sets off starts with no tile
        // chosen.
        m_selection.clear();
        PairLeft();
        return;
    }
    // Wrong: the tile goes back to rest, its sound plays on.
    restTile(tile);
    restText(index);
    m_selection.clear();
}

void frmSoundClock::TimeUp()
{
    // Letter, colour and tile picture all lead to Label1_Click, and a text and its cover both lead
    // to Label2_Click, so all five are disabled to close both routes.
    for (int i = 0; i < PairCount; ++i) {
        Label1(i).setEnabled(false);
        Label2(i).setEnabled(false);
        Label1Cover(i).setEnabled(false);
        Label1Image(i).setEnabled(false);
        CoverLabel2(i).setEnabled(false);
    }
}

QV_REGISTER_FORM(frmSoundClock)

} // namespace qv
