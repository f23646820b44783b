/*
 * Pictures dealt in draw order and their texts, shuffled, become two sets of clickable controls on
 * one page. Form_Load deals the pairs into m_board, lays out grid and list at scale 1, then fits
 * the texts and stacks the controls. Clicks on either side feed m_selection, and when it reports
 * both sides chosen, judge asks m_board for the verdict, repaints the pair and clears the
 * selection. RelayoutHook repeats the fitting at a new scale, so positions kept in design units
 * are multiplied by the scale there.
 */
#include "frmNewPicOut.h"
#include "ClickMatch.h"
#include "activities/frame/BoardLayout.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv {

using namespace activity;
using namespace activity::clickpage;

namespace {

// Goes into the design table as the fore colour of the hidden Label9; the code below reads it back
// from that label, so frames, letters and matched rows follow one value.
constexpr unsigned kHighlight = 0x5C4D14;

using Row = ControlRow<frmNewPicOut>;
using F = frmNewPicOut;
// Opaque and Right share the value 1 but serve different properties, the back style and the
// alignment.
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// Back to front: the panel; row boxes and picture frames; pictures; numbers, texts and
// letters; the click covers.
std::span<const Row> DesignTable()
{
    // Index 0 marks the first member of a control array; Form_Load makes the other members from
    // it. The table's order is its stacking order, which Form_Load has to set again once those
    // members exist.
    static const Row kDesign[] = {
        // control               left   top   width  height  look
        {{&F::Shape6},           0,     600,  11910, 6975,   {.back = kPanel, .backStyle = Opaque, .border = 0}},
        {{&F::Shape1, 0},        7560,  840,  4200,  390,    {.back = kWhite, .backStyle = Opaque, .border = 0}},
        {{&F::Label1, 0},        120,   720,  2160,  2160,   {.back = kHighlight, .backStyle = Clear}},
        {{&F::Image1, 0},        240,   840,  1920,  1920,   {.stretch = true}},
        {{&F::Label7, 0},        6960,  840,  510,   390,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .wrap = true, .autoSize = true, .caption = "1 "}},
        {{&F::Label2, 0},        7620,  840,  4140,  390,    {.font = 12, .fore = kDark, .backStyle = Clear, .wrap = true, .autoSize = true}},
        {{&F::Label3, 0},        120,   720,  330,   330,    {.font = 14.25, .fore = kWhite, .back = kHighlight, .backStyle = Opaque, .align = Centre, .caption = "A"}},
        {{&F::CoverLabel2, 0},   7080,  840,  4680,  390,    {.backStyle = Clear, .caption = ""}},
        {{&F::Label8},           120,   180,  7215,  375,    {.font = 9.75, .fore = kWhite, .backStyle = Clear}},
        {{&F::Label4},           7620,  120,  4155,  375,    {.font = 14.25, .fore = kWhite, .backStyle = Clear, .align = Right, .autoSize = true}},
        {{&F::Label9},           0,     0,    1000,  255,    {.fore = kHighlight, .backStyle = Clear, .hidden = true}},
        {{&F::cmdless},          120,   7680, 375,   375,    {.font = 14.25, .caption = "-"}},
        {{&F::cmdmore},          600,   7680, 375,   375,    {.font = 14.25, .caption = "+"}},
        {{&F::NoOfItemsLabel},   1080,  7680, 480,   240,    {.font = 9.75, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::HideStuffImage},   8520,  7680, 375,   375},
        {{&F::ShowStuffImage},   8520,  7680, 375,   375},
        {{&F::ResizePic},        9000,  7680, 375,   375},
        {{&F::HelpPic},          9480,  7680, 375,   375},
        {{&F::Command2},         9960,  7680, 855,   375,    {.bold = true}},
        {{&F::Command1},         10920, 7680, 855,   375,    {.bold = true}},
    };
    return kDesign;
}

// The grid and list of a page of n pairs (one pair is laid out as two): the area width
// A, the cell size, the grid's corner and the list's spacing value B.
struct PageGrid {
    double area, width, height, left, top, offset;
};

// Gives the measures for n pairs in design units. The cell size and the list's position both
// depend on this one result, so layOutGrid and layOutList must ask with the same count.
PageGrid PageGridFor(int n)
{
    const int columns = PictureGridShape(n).columns;
    if (n <= 2) {
        // The corner goes half a cell to the left of the usual 240: a cell of 3180 gives 240 -
        // 1590 = -1350, so the grid's first corner lies off the page.
        const double w = PixelPitch(6360, columns);
        return {6360, w, w, 240 - w / 2, 960, 960};
    }
    if (n <= 4) return {6360, PixelPitch(6360, columns), PixelPitch(6360, columns), 240, 960, 240};
    // Here and for up to twelve pairs the cell size is fixed, not divided out of the area. Three
    // times 2280 and four times 1710 both make 6840, the side of the larger grids.
    if (n <= 6) return {4600, 2295, 2280, 420, 720, 600};
    if (n <= 9) return {6840, PixelPitch(6840, columns), PixelPitch(6840, columns), 120, 720, 0};
    if (n <= 12) return {5160, 1710, 1710, 360, 720, 480};
    return {6840, PixelPitch(6840, columns), PixelPitch(6840, columns), 120, 720, 0};
}

// Moves the label vertically and leaves its left alone. Its height must be final by now: a label
// 240 high in a box at 840, 390 high, lands at 840 + 75 = 915.
void CentreIn(VbControl& label, const VbControl& box)
{
    label.setTop(box.Top() + (box.Height() - label.Height()) / 2);
}

} // namespace

frmNewPicOut::frmNewPicOut() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    BuildDesign(*this, DesignTable());
    bindFrame(&Command2, &Command1);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne, CountTarget::GameItemCount, &NoOfItemsLabel);
    // Hidden: every row. Shown again: every row, a matched row's box excepted.
    bindAnswerList(
        &HideStuffImage, &ShowStuffImage, [this] { return PairCount; },
        [this](int i, bool hiding) -> std::vector<VbControl*> {
            // judge hides the box of a matched row, so showing the list again must leave that box
            // out, or it would come back behind a text that is out of play.
            if (hiding || m_board.answerInPlay(i)) return {&Label2(i), &CoverLabel2(i), &Shape1(i), &Label7(i)};
            return {&Label2(i), &CoverLabel2(i), &Label7(i)};
        });
    // The handlers sit on the whole arrays and receive the index, so members loaded later need no
    // wiring. Shape1 gets no handler; the cover in front of it takes the clicks on the box.
    Image1.Click = [this](int i) { Image1_Click(i); };
    Label1.Click = [this](int i) { Label1_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label7.Click = [this](int i) { Label7_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
}

// The order matters: members are loaded before they are indexed, the pairs are dealt before
// captions are read from the board, and the rows are laid out before their texts are fitted.
void frmNewPicOut::Form_Load()
{
    ProgramState& s = state();
    // Sixteen cells and rows; the frames and letters wear the highlight colour.
    for (int i = 0; i < kCells; ++i) {
        // Member 0 comes from the design table, so loading starts at 1. CoverLabel2 is left out
        // here: it gets members just for the pairs in play and must not be indexed beyond them.
        if (i > 0) {
            Label1.Load(i);
            Image1.Load(i);
            Label3.Load(i);
            Shape1.Load(i);
            Label7.Load(i);
            Label2.Load(i);
        }
        // The frame carries the highlight colour from the start, but back style 0 keeps it
        // transparent. Choosing a picture then needs no more than a switch of the style to 1.
        Label1(i).setBackColor(Label9.ForeColor());
        Label1(i).setBackStyle(0);
        Label3(i).setBackColor(Label9.ForeColor());
    }

    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Picture);
    // Limits the wish to the cells and then to the pairs there are: 20 wanted with 9 pairs gives
    // 16, then 9. A negative count becomes 0, and the loops over PairCount then do nothing.
    PairCount = std::clamp(s.GameItemCount, 0, kCells);
    PairCount = std::min(PairCount, pairs.count());
    for (int j = 0; j < PairCount; ++j) {
        VbLabel& cover = j > 0 ? CoverLabel2.Load(j) : CoverLabel2(0);
        cover.setCaption(QString());
        cover.setVisible(true);
    }

    FrameHead();
    Label4.setCaption(AT(107) + QStringLiteral(": 0"));
    m_selection.clear();
    MatchCount = 0;

    // The draw: the pictures in draw order, their texts shuffled into the list.
    Randomize();
    m_board.deal(pairs, PairCount, PairBoard::Key::AnswerText);
    // Letters and numbers name places, not pairs: cell 0 is A and row 0 is 1 whatever was dealt
    // there, so they give no hint. The sixteenth cell gets P.
    for (int i = 0; i < PairCount; ++i) {
        ShowPictureOrPlaceholder(Image1(i), m_board.prompt(i).picture);
        Label2(i).setCaption(m_board.answer(i).right);
        Label3(i).setCaption(QString(QChar(u'A' + i)));
        Label7(i).setCaption(QString::number(i + 1) + u' ');
    }

    // The coordinates below are design units and fitRow multiplies by the scale in force, so the
    // scale has to be 1 before either layout runs.
    state().LayoutScale = 1;
    layOutGrid();
    layOutList();
    // Needs layOutList to have run, since it reads the box height and ListTextWidth set there.
    for (int j = 0; j < PairCount; ++j)
        fitRow(j);

    Label8.setCaption(s.ExerciseTitle.toString());
    // For this language base the title is a point smaller and 480 wider, which takes the design's
    // 7215 to 7695.
    if (s.ActivityLangBase == 1500) {
        Label8.setFontSize(Label8.FontSize() - 1);
        Label8.setWidth(Label8.Width() + 480);
    }

    // Runs over all the cells, not just the pairs, so that the members left over are hidden. The
    // covers are not listed because the surplus ones do not exist.
    for (int i = 0; i < kCells; ++i) {
        const bool shown = i < PairCount;
        for (VbControl* c : {static_cast<VbControl*>(&Label1(i)), static_cast<VbControl*>(&Image1(i)),
                             static_cast<VbControl*>(&Label3(i)), static_cast<VbControl*>(&Shape1(i)),
                             static_cast<VbControl*>(&Label7(i)), static_cast<VbControl*>(&Label2(i))})
            c->setVisible(shown);
    }
    // Back to front, the members made at load included.
    for (int i = 0; i < kCells; ++i) {
        // ZOrder(0) brings a control to the front, so whatever is raised later covers what was
        // raised before. Separate loops keep every picture above every frame.
        Shape1(i).ZOrder(0);
        Label1(i).ZOrder(0);
    }
    for (int i = 0; i < kCells; ++i)
        Image1(i).ZOrder(0);
    for (int i = 0; i < kCells; ++i) {
        Label7(i).ZOrder(0);
        Label2(i).ZOrder(0);
        Label3(i).ZOrder(0);
    }
    // The transparent covers come last, so a click anywhere on a row's box or text reaches the
    // cover.
    for (int j = 0; j < PairCount; ++j)
        CoverLabel2(j).ZOrder(0);
    // The panel is stretched to the present width and sent to the back, behind everything raised
    // above.
    Shape6.Move(0, Shape6.Top(), Width(), Shape6.Height());
    Shape6.ZOrder(1);

    FrameTail();
}

void frmNewPicOut::layOutGrid()
{
    const PageGrid g = PageGridFor(PairCount);
    // At least one cell is asked for, so a page without pairs still has a grid shape to work from.
    const std::vector<GridCell> cells = PictureGridCells(std::max(PairCount, 1), EmptySide::Left, g.left, g.top,
                                                         g.width, g.height);
    // The frame falls short of the cell by 120; the picture stands 120 inside the
    // frame on every side, so that the chosen picture's frame shows all round it.
    for (int i = 0; i < PairCount; ++i) {
        // A cell of 2280 gives a frame of 2160 and a picture of 1920, which leaves a rim of 120 on
        // each side. The letter keeps its size and sits in the frame's corner.
        const GridCell& c = cells[static_cast<size_t>(i)];
        Label1(i).Move(c.left, c.top, g.width - 120, g.height - 120);
        Image1(i).Move(c.left + 120, c.top + 120, g.width - 360, g.height - 360);
        Label3(i).Move(c.left, c.top);
    }
}

// Places the list in what the grid leaves free. With twelve pairs the area is 5160 and the offset
// 480, so the list starts at 5160 + 240 + 240 = 5640 and is 11805 - 5640 - 240 = 5925 wide.
void frmNewPicOut::layOutList()
{
    const PageGrid g = PageGridFor(PairCount);
    const double left = CLng(PairCount <= 2 ? g.area + 240 - g.offset / 2 : g.area + 240 + g.offset / 2);
    const double width = 11805 - left - g.offset / 2;
    const double pitch = PixelPitch(6495, std::max(PairCount, 1));
    // Kept at scale 1 for fitRow to multiply. The text starts 60 inside the box, at 540 against
    // 480, and being 600 narrower than the row it also ends 60 before the box's right edge.
    ListTextWidth = CLng(width - 600);
    for (int j = 0; j < PairCount; ++j) {
        const double top = 840 + j * pitch;
        // The 15 taken off the pitch leaves a gap of one pixel between rows.
        CoverLabel2(j).Move(left, top, width, pitch - 15);
        Shape1(j).Move(left + 480, top, width - 480, pitch - 15);
        Label2(j).Move(left + 540, top, ListTextWidth, Label2(j).Height());
        Label7(j).Move(left - 120, top, 510, Label7(j).Height());
    }
}

// Fits a row's text to its box at the scale in force (measured bold, drawn regular) and
// centres text and number in the box.
void frmNewPicOut::fitRow(int row)
{
    const double s = CurrentLayoutScale();
    VbLabel& text = Label2(row);
    text.setAutoSize(true);
    text.setWordWrap(true);
    text.setWidth(s * ListTextWidth);
    // The size offered falls as rows are added: 2 pairs start from 29 and 16 from 15, each times
    // the scale.
    text.setFontSize(FitFontSize(text.Caption(), CLng(s * ListTextWidth), CLng(Shape1(row).Height()),
                                 CLng(s * (31 - PairCount)), 1));
    // The width is set again after the font change, so that the automatic height read by CentreIn
    // belongs to the text wrapped at this width.
    text.setWidth(s * ListTextWidth);
    text.setAutoSize(true);
    CentreIn(text, Shape1(row));
    Label7(row).setAutoSize(true);
    CentreIn(Label7(row), Shape1(row));
}

// Works on boxes whose size and place are already scaled, while the text width is scaled inside
// fitRow.
void frmNewPicOut::RelayoutHook()
{
    const double s = CurrentLayoutScale();
    for (int j = 0; j < PairCount; ++j) {
        VbShape& box = Shape1(j);
        // Rounds the height down to whole pixels of 15 twips, so 700 becomes 690 and the rows stay
        // equally high.
        box.setHeight(std::floor(box.Height() / 15) * 15);
        // Each row hangs from the one above, whose top is already corrected, so the loop must run
        // downwards. The gap is one pixel for scales from 1 up to 2, and none below 1.
        if (j > 0) box.setTop(Shape1(j - 1).Top() + box.Height() + 15 * std::floor(s));
        CoverLabel2(j).setTop(box.Top());
        CoverLabel2(j).setHeight(box.Height());
        fitRow(j);
    }
    NoOfItemsLabel.setAutoSize(true);
    Shape6.Move(0, Shape6.Top(), Width(), Shape6.Height());
    Shape6.ZOrder(1);
}

// ---- Choosing and judging

void frmNewPicOut::Image1_Click(int index)
{
    if (!m_board.promptInPlay(index)) return;
    const PairSelection::Step step = m_selection.clickLeft(index);
    // The earlier choice is cleared before the new one is painted; a second click on the same
    // picture leaves it chosen.
    if (step.deselect != PairSelection::None && step.deselect != index) Label1(step.deselect).setBackStyle(0);
    Label1(index).setBackStyle(1);
    if (step.judge) judge();
}

void frmNewPicOut::Label2_Click(int index)
{
    // A matched row, or a row of the hidden list, takes no clicks.
    if (!m_board.answerInPlay(index) || !answerListShown()) return;
    const PairSelection::Step step = m_selection.clickRight(index);
    if (step.deselect != PairSelection::None && step.deselect != index) restRow(step.deselect);
    Shape1(index).setBackColor(Label9.ForeColor());
    // When the click completes a pair, the text colour is left to judge, which sets it for a right
    // and for a wrong pair alike.
    if (!step.judge) Label2(index).setForeColor(VbColor(kWhite));
    if (step.judge) judge();
}

void frmNewPicOut::restRow(int row)
{
    Label2(row).setForeColor(VbColor(kDark));
    Shape1(row).setBackColor(VbColor(kWhite));
    Label2(row).setBackStyle(0);
}

// Expects a choice on both sides. The two indexes are copied first, because they are needed until
// the repainting is done and the selection is cleared at the end.
void frmNewPicOut::judge()
{
    const int p = m_selection.left();
    const int q = m_selection.right();
    const PairBoard::Move move = m_board.match(p, q);
    if (move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared) {
        // The picture receives the number shown beside the text: row index 4 gives 5.
        MarkPictureMatched(Label1(p), Image1(p), Label3(p),
                           {QString::number(q + 1), Label9.ForeColor(), 12 * CurrentLayoutScale()});
        Label7(q).setForeColor(Label9.ForeColor());
        Label2(q).setForeColor(Label9.ForeColor());
        // With the box gone, the text in the highlight colour stands directly on the panel.
        Shape1(q).setVisible(false);
        Shape1(q).setBackColor(Shape6.BackColor());
        Label2(q).setBackStyle(0);
        ++MatchCount;
        Label4.setCaption(AT(107) + QStringLiteral(": ") + QString::number(MatchCount));
        // The last right pair turns the whole list white, so all the texts can be read again on
        // the panel.
        if (move == PairBoard::Move::Cleared) {
            for (int j = 0; j < PairCount; ++j) {
                Label7(j).setForeColor(VbColor(kWhite));
                Label2(j).setForeColor(VbColor(kWhite));
            }
        }
    } else {
        // After a wrong pair both sides return to their resting look and stay in play.
        Label1(p).setBackStyle(0);
        restRow(q);
    }
    m_selection.clear();
}

QV_REGISTER_FORM(frmNewPicOut)

} // namespace qv
