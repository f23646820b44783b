/*
 * Numbered sound buttons on the left are matched with pictures on the right, the sound first.
 * Form_Load draws the pairs, gives each picture a random cell and calls layOut for the positions.
 * Label1_Click plays a sound and records it in m_selection; a click on a picture then has m_board
 * judge the two at once, repaints them and clears the selection. The square, number and cover of a
 * button exist for the pairs in play, except that the numbers are made for every cell.
 */
#include "frmPicSoundOut.h"
#include "ClickMatch.h"
#include "activities/frame/BoardLayout.h"
#include "activities/frame/Draw.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <algorithm>

namespace qv {

using namespace activity;
using namespace activity::clickpage;

namespace {

// The platform keeps red in the low byte, so red and green are full here; read as a web colour the
// same digits would be cyan.
constexpr unsigned kChosen = 0x00FFFF;   // yellow

using Row = ControlRow<frmPicSoundOut>;
using F = frmPicSoundOut;
constexpr int Clear = 0, Opaque = 1, Centre = 2;

// Where the board starts and how far it may grow: the grid 6000 high at 1140 for fewer
// than five pairs, else 6840 at 720, shrunk until buttons and grid are at most 9840 wide.
const ShrinkSpec kBoard = {.startHeightFew = 6000, .startTopFew = 1140, .startHeight = 6840, .startTop = 720,
                           .limit = 9840, .stepAfterLast = false};

std::span<const Row> DesignTable()
{
    // A button is three controls in one place: the coloured square, the number and a transparent
    // cover across both. The player has no visible part on the page.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape6},           0,     600,  11910, 6975,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::ShapeLabel1, 0},   1200,  840,  1200,  1200,   {.back = kForm, .backStyle = Opaque}},
        {{&F::Label1, 0},        1200,  840,  1200,  570,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "1"}},
        {{&F::CoverLabel1, 0},   1200,  840,  1200,  1200,   {.backStyle = Clear, .caption = ""}},
        {{&F::Label2, 0},        4800,  720,  2160,  2160,   {.back = kWhite, .backStyle = Clear}},
        {{&F::Image1, 0},        4920,  840,  1920,  1920,   {.stretch = true}},
        {{&F::Label3, 0},        4800,  720,  300,   300,    {.font = 11.25, .bold = true, .fore = kWhite, .back = kForm, .backStyle = Opaque, .align = Centre, .caption = "A"}},
        {{&F::Label4},           240,   240,  1000,  240,    {.font = 9.75, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::MediaPlayer1},     -600,  7680, 735,   495,    {.hidden = true}},
        {{&F::cmdless},          120,   7680, 375,   375,    {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          600,   7680, 375,   375,    {.font = 14.25, .caption = "+"}},
        {{&F::NoOfItemsLabel},   1080,  7680, 480,   240,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::ResizePic},        9000,  7680, 375,   375},
        {{&F::HelpPic},          9480,  7680, 375,   375},
        {{&F::Command3},         9960,  7680, 855,   375,    {.bold = true}},
        {{&F::Command2},         10920, 7680, 855,   375,    {.bold = true}},
    };
    return kDesign;
}

} // namespace

frmPicSoundOut::frmPicSoundOut() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    BuildDesign(*this, DesignTable());
    // Hands the player to the frame, whose help and return actions for this page include stopping
    // it.
    framePlayer = &MediaPlayer1;
    bindFrame(&Command3, &Command2);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne, CountTarget::GameItemCount, &NoOfItemsLabel);
    Label1.Click = [this](int i) { Label1_Click(i); };
    CoverLabel1.Click = [this](int i) { CoverLabel1_Click(i); };
    Image1.Click = [this](int i) { Image1_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
}

// Turns the empty selection into -1, so that callers can test for a chosen sound by its sign.
int frmPicSoundOut::SelectedSound() const
{
    return m_selection.left() == PairSelection::None ? -1 : m_selection.left();
}

void frmPicSoundOut::Form_Load()
{
    ProgramState& s = state();
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::PicSound);
    PairCount = std::clamp(s.GameItemCount, 0, kCells);
    // Besides limiting the page, this keeps the draw below possible: no more distinct pairs can be
    // drawn than the exercise has.
    PairCount = std::min(PairCount, pairs.count());

    for (int i = 1; i < kCells; ++i) {
        Label1.Load(i);
        Label2.Load(i);
        Image1.Load(i);
        Label3.Load(i);
    }
    // Squares and covers are made just for the pairs in play, unlike the four arrays above, so
    // they may be indexed only below PairCount.
    for (int i = 0; i < PairCount; ++i) {
        if (i > 0) {
            ShapeLabel1.Load(i);
            CoverLabel1.Load(i);
        }
        ShapeLabel1(i).setVisible(true);
        CoverLabel1(i).setVisible(true);
        CoverLabel1(i).setCaption(QString());
        // The number stays transparent, so the square behind it shows the button's state by its
        // colour.
        Label1(i).setBackStyle(0);
        Label1(i).setBorderStyle(0);
        Label1(i).setCaption(QString::number(i + 1));
    }

    FrameHead();

    // The draw: the sound buttons in draw order, each pair's picture in a random free cell.
    Randomize();
    Randomize();
    // The place in this list is the button's number less one, and cellOf refers to pairs by that
    // same place.
    std::vector<Pair> drawn;
    for (int index : DrawDistinct(PairCount, pairs.count()))
        drawn.push_back(pairs.at(index));
    const std::vector<int> cellOf = ShuffleOrder(PairCount);   // pair i goes to cell cellOf[i]
    // Turns the shuffle round, from the cell of each pair to the pair in each cell, which is what
    // the board is given. With cellOf 2, 0, 1 the result is 1, 2, 0: cell 0 shows the picture of
    // pair 1. Because cellOf is a permutation, no -1 remains.
    std::vector<int> slotPair(static_cast<size_t>(PairCount), -1);
    for (int i = 0; i < PairCount; ++i)
        slotPair[static_cast<size_t>(cellOf[static_cast<size_t>(i)])] = i;
    // Both lists are moved into the board, so from here on the pairs are read through m_board.
    m_board.deal(std::move(drawn), std::move(slotPair), PairBoard::Key::Picture);
    for (int k = 0; k < PairCount; ++k) {
        ShowPictureOrPlaceholder(Image1(k), m_board.answer(k).picture);
        Label2(k).setBackStyle(0);
    }

    for (int i = 0; i < kCells; ++i) {
        // Members beyond the pairs in play are hidden, yet they still get their letters and
        // colours.
        const bool shown = i < PairCount;
        for (VbControl* c : {static_cast<VbControl*>(&Image1(i)), static_cast<VbControl*>(&Label1(i)),
                             static_cast<VbControl*>(&Label2(i)), static_cast<VbControl*>(&Label3(i))})
            c->setVisible(shown);
        Label3(i).setBorderStyle(0);
        Label3(i).setBackColor(BackColor());
        Label3(i).setCaption(QString(QChar(u'A' + i)));
        Label3(i).setForeColor(VbColor(kWhite));
    }

    Label4.setCaption(s.PicSoundTitle);
    m_selection.clear();

    layOut();
    // Lines the title up with the first button, so it has to follow layOut, which sets that
    // button's left.
    Label4.setLeft(Label1(0).Left());


    // Back to front: the panel; squares, numbers and covers; frames, pictures and letters.
    for (int i = 0; i < PairCount; ++i) {
        ShapeLabel1(i).ZOrder(0);
        Label1(i).ZOrder(0);
        CoverLabel1(i).ZOrder(0);
    }
    // These arrays have a member for every cell, so the loop may run to the end, while the one
    // above stops at PairCount.
    for (int k = 0; k < kCells; ++k) {
        Label2(k).ZOrder(0);
        Image1(k).ZOrder(0);
        Label3(k).ZOrder(0);
    }
    Shape6.Move(0, Shape6.Top(), Width(), Shape6.Height());
    Shape6.ZOrder(1);

    FrameTail();
}

// Places the buttons first and the picture grid to their right, in design units, from one shrunken
// board that fixes the sizes of both.
void frmPicSoundOut::layOut()
{
    // One pair is laid out as two, with one cell.
    const int n = std::max(PairCount, 2);
    const SoundGridBoard b = ShrinkSoundGrid(n, kBoard);
    // Centres the board on the page: a width of 9840 leaves 2070, so the left margin is 1035.
    const double m = CInt((11910 - b.width) / 2);
    const double c = b.pitch;
    for (int i = 0; i < PairCount; ++i) {
        double left, top;
        if (b.columns == 1) {
            // With one or two pairs the single column moves three quarters of a square to the
            // right, towards the pictures; the grid below moves as well.
            left = m + 60 + (n == 2 ? 0.75 * c : 0);
            top = b.top + 120 + b.gap / 2 + i * (c + b.gap);
        } else {
            // Fills the columns from top to bottom. With 5 rows in the first column, button index
            // 7 gives t = 1 and row 7 - 5 = 2, so it is the third button of the second column.
            const int t = i / b.firstColumnRows;
            left = m + 60 + t * c;
            top = b.top + 120 + (i - t * b.firstColumnRows) * c;
        }
        // A square is 120 smaller than the pitch, which leaves that much space between neighbours.
        ShapeLabel1(i).Move(left, top, c - 120, c - 120);
        CoverLabel1(i).Move(left, top, c - 120, c - 120);
        VbLabel& number = Label1(i);
        number.setWordWrap(true);
        number.setAutoSize(true);
        // The width has to be set before the automatic height is read, since the number is centred
        // in the square by that height.
        number.Move(left, number.Top(), c - 120, number.Height());
        number.setAutoSize(true);
        number.setTop(top + (c - 120 - number.Height()) / 2);
    }

    // The shape follows n and the cells follow PairCount, so a single picture gets the cell size
    // of a page of two.
    const GridShape shape = PictureGridShape(n);
    const double w = PixelPitch(b.gridWidth, shape.columns);
    const double h = PixelPitch(b.height, shape.rows);
    double x0 = b.columnWidth + m + 180;
    // Moves the grid three quarters of a cell to the right on a page of one or two pairs: a cell
    // 3000 wide adds 2250.
    if (n == 2) x0 = CLng(x0 + 0.75 * w);
    const std::vector<GridCell> cells = PictureGridCells(PairCount, EmptySide::Right, x0, b.top, w, h);
    for (int k = 0; k < PairCount; ++k) {
        const GridCell& cell = cells[static_cast<size_t>(k)];
        // The frame shows 120 round the picture: a cell of 1710 gives a frame of 1590 and a
        // picture of 1350.
        Label2(k).Move(cell.left, cell.top, w - 120, h - 120);
        Image1(k).Move(cell.left + 120, cell.top + 120, w - 360, h - 360);
        Label3(k).Move(cell.left, cell.top);
    }
}

// No text is refitted here; the title and the count take their size from their captions, and the
// panel is spread across the page again and sent to the back.
void frmPicSoundOut::RelayoutHook()
{
    Label4.setAutoSize(true);
    NoOfItemsLabel.setAutoSize(true);
    Shape6.Move(0, Shape6.Top(), Width(), Shape6.Height());
    Shape6.ZOrder(1);
}

// ---- Choosing and judging

void frmPicSoundOut::restButton(int button)
{
    // The resting look is the form's own colour with a white number. A button returns to it when
    // another is chosen or when its picture was wrong.
    ShapeLabel1(button).setBackColor(BackColor());
    Label1(button).setForeColor(VbColor(kWhite));
}

void frmPicSoundOut::Label1_Click(int index)
{
    // The index is tested before the board and the squares are asked for it, as neither has an
    // entry beyond the pairs in play.
    if (index < 0 || index >= PairCount) return;
    // Matched buttons are passed over, so they keep the white square that marks them as done.
    for (int j = 0; j < PairCount; ++j)
        if (j != index && m_board.promptInPlay(j)) restButton(j);
    MediaPlayer1.setFileName(m_board.prompt(index).sound);
    // The choice is recorded even for a matched button, which is why Image1_Click has to test the
    // sound as well as the picture.
    m_selection.clickLeft(index);
    // A matched button plays its sound again without being chosen in colour.
    if (!m_board.promptInPlay(index)) return;
    ShapeLabel1(index).setBackColor(VbColor(kChosen));
    Label1(index).setForeColor(VbColor(kDark));
}

void frmPicSoundOut::Image1_Click(int index)
{
    const int sound = SelectedSound();
    // Nothing chosen, a matched picture, or a matched sound (which could claim a second
    // picture of the same file): nothing happens.
    if (sound < 0 || !m_board.answerInPlay(index) || !m_board.promptInPlay(sound)) return;
    // The sound stops once a picture is judged, whether the answer is right or wrong.
    MediaPlayer1.Stop();
    m_selection.clickRight(index);
    const PairBoard::Move move = m_board.match(sound, index);
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        // The picture takes the button's number, so sound index 2 marks it with 3. No font size is
        // passed.
        MarkPictureMatched(Label2(index), Image1(index), Label3(index),
                           {QString::number(sound + 1), VbColor(kDark), std::nullopt});
        ShapeLabel1(sound).setBackColor(VbColor(kWhite));
        Label1(sound).setForeColor(VbColor(kDark));
    } else {
        // The picture needs no reset, because a click on it does not paint it as chosen before the
        // verdict.
        restButton(sound);
    }
    // Right or wrong, the next attempt starts with a sound again; until then clicks on pictures do
    // nothing.
    m_selection.clear();
}

void frmPicSoundOut::Label2_Click(int index)
{
    // The frame acts for its picture. Image1_Click repeats this test, so it merely ends the call
    // sooner.
    if (SelectedSound() >= 0) Image1_Click(index);
}

void frmPicSoundOut::Label3_Click(int index)
{
    if (m_board.answerInPlay(index)) Image1_Click(index);
}

QV_REGISTER_FORM(frmPicSoundOut)

} // namespace qv
