/*
 * Shows the two-player grid game on a window and hands clicks and typed answers to m_game, which
 * keeps the rules. Form_Load checks the grid, sets up m_game, lays out the board from it and then
 * starts play or shows the start panel. From there a turn runs from CellClick through
 * Command2_Click to rightAnswer or wrongAnswer; a wrong answer passes the turn at once, a right
 * one only when Timer1 ends the pause. In "0X" the shared program state holds the 3 by 3 cut while
 * the form is open, and restoreFullGrid must put the full grid back.
 */
#include "frmVerbGridOut.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"

namespace qv {

QV_REGISTER_FORM(frmVerbGridOut)

namespace {

// Left edge of the first answer column. With kBoardSpan it ends the board at 3300 + 7960 = 11260
// at most, inside the form's width of 11910.
constexpr double kFirstColumnLeft = 3300;
constexpr double kBoardSpan = 7960;
// Tag of a cell that a player holds. Any other tag counts as free: cells start with an empty one
// and freeCell writes "-1".
const QString kDone = QStringLiteral("Done");
const QString kFrontPage = QStringLiteral("frmVGFront");

// Texts are measured as the hidden measuring window measures them.
double TextWidthTwips(const QString& text, double points, bool bold)
{
    return textMeasurer().TextWidth(text, MeasureFont{points, bold, false});
}
double TextHeightTwips(const QString& text, double points, bool bold)
{
    return textMeasurer().TextHeight(text, MeasureFont{points, bold, false});
}

// Rounds a position for the layout tags, which are given whole numbers. CLng rounds to the nearest
// number instead of cutting the fraction off.
int whole(double v) { return CLng(v); }

using Row = ControlRow<frmVerbGridOut>;
using F = frmVerbGridOut;
// Colours are written blue, green, red from the high byte down, which is why yellow is 0x00FFFF
// and not 0xFFFF00.
constexpr long long kStrip = 0x2F5AF0, kPanel = 0xC9D5FC, kGrey = 0x404040, kX = 0x9A7E21, kO = 0x188562;
constexpr long long kWhite = 0xFFFFFF, kYellow = 0x00FFFF;
constexpr int Clear = 0, Centre = 2;

// The board strip, the players' colours, the headings and cells of the largest grid
// (12 rows, 5 columns), the marks, the line, the counters and scores, the start panel,
// the answer box and the frame's buttons.
std::span<const Row> DesignTable()
{
    // A third brace repeats a control: the count, then the step across and the step down. The mark
    // labels (Label1Text to Label5Text) get only index 0 here and Form_Load loads the other rows;
    // the counter labels get only index 1 and Command3_Click loads 2 to 5. Shape2 and Label13 stay
    // hidden and serve as the source of the players' colours and the heading panels' colour.
    static const Row kDesign[] = {
        // control               left   top    width  height  look
        {{&F::Shape4},           0,     960,   12000, 6255,   {.border = 0, .fillStyle = 0, .fill = kStrip}},
        {{&F::Shape2, 1},        11400, 7290,  255,   195,    {.fillStyle = 0, .fill = kX, .hidden = true}},
        {{&F::Shape2, 2},        11400, 7530,  255,   195,    {.fillStyle = 0, .fill = kO, .hidden = true}},
        {{&F::Label13},          3840,  6960,  735,   375,    {.back = kPanel, .hidden = true}},
        {{&F::Label7, 0},        3240,  1200,  1575,  855,    {}, {kGridMaxColumns, 1560, 0}},
        {{&F::TopLabel, 0},      3270,  1200,  1515,  855,    {.bold = true, .backStyle = Clear, .align = Centre, .wrap = true}, {kGridMaxColumns, 1560, 0}},
        {{&F::Label8, 0},        240,   1560,  3015,  495,    {}, {kGridMaxRows, 0, 495}},
        {{&F::LeftLabel, 0},     270,   1560,  2955,  495,    {.bold = true, .backStyle = Clear, .align = Centre, .wrap = true}, {kGridMaxRows, 0, 495}},
        {{&F::Label1, 0},        3360,  1560,  1575,  495,    {.back = kWhite, .border = 1}, {kGridMaxRows, 0, 495}},
        {{&F::Label2, 0},        4920,  1560,  1575,  495,    {.back = kWhite, .border = 1}, {kGridMaxRows, 0, 495}},
        {{&F::Label3, 0},        6480,  1560,  1575,  495,    {.back = kWhite, .border = 1}, {kGridMaxRows, 0, 495}},
        {{&F::Label4, 0},        8040,  1560,  1575,  495,    {.back = kWhite, .border = 1}, {kGridMaxRows, 0, 495}},
        {{&F::Label5, 0},        9600,  1560,  1575,  495,    {.back = kWhite, .border = 1}, {kGridMaxRows, 0, 495}},
        {{&F::Label1Text, 0},    3360,  1560,  1575,  375,    {.font = 10, .bold = true, .fore = kGrey, .backStyle = Clear}},
        {{&F::Label2Text, 0},    4920,  1560,  1575,  375,    {.font = 10, .bold = true, .fore = kGrey, .backStyle = Clear}},
        {{&F::Label3Text, 0},    6480,  1560,  1575,  375,    {.font = 10, .bold = true, .fore = kGrey, .backStyle = Clear}},
        {{&F::Label4Text, 0},    8040,  1560,  1575,  375,    {.font = 10, .bold = true, .fore = kGrey, .backStyle = Clear}},
        {{&F::Label5Text, 0},    9600,  1560,  1575,  375,    {.font = 10, .bold = true, .fore = kGrey, .backStyle = Clear}},
        {{&F::Line1},            0,     0,     0,     0,      {.borderColor = kWhite, .borderWidth = 4, .hidden = true}},
        {{&F::Labelp1, 1},       30,    3480,  165,   285,    {.font = 8, .bold = true, .fore = kYellow, .back = kX, .align = Centre, .hidden = true}},
        {{&F::Labelp2, 1},       30,    3960,  165,   285,    {.font = 8, .bold = true, .fore = kYellow, .back = kO, .align = Centre, .hidden = true}},
        {{&F::Label30, 1},       3300,  120,   735,   735,    {.font = 26, .bold = true, .align = Centre, .caption = "X"}},
        {{&F::Label50, 1},       2220,  600,   855,   255,    {.font = 10, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "X = 0", .hidden = true}},
        {{&F::Label30, 2},       4140,  120,   735,   735,    {.font = 26, .bold = true, .align = Centre, .caption = "O"}},
        {{&F::Label50, 2},       5100,  600,   855,   255,    {.font = 10, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "O = 0", .hidden = true}},
        {{&F::Label12},          600,   600,   2775,  255,    {.font = 10, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "First to ", .hidden = true}},
        {{&F::Shape1},           0,     960,   12000, 6255,   {.border = 0, .fillStyle = 0, .fill = kStrip, .hidden = true}},
        {{&F::Label23},          3000,  2940,  0,     0,      {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .hidden = true}},
        {{&F::Command6},         6000,  2940,  255,   285,    {.caption = "<", .hidden = true}},
        {{&F::Label67},          6255,  2940,  375,   375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .caption = "5", .hidden = true}},
        {{&F::Command7},         6630,  2940,  255,   285,    {.caption = ">", .hidden = true}},
        {{&F::Command3},         5280,  4080,  1455,  495,    {.font = 10, .bold = true, .caption = "Start", .hidden = true}},
        {{&F::Label6},           600,   7440,  9135,  495,    {.fore = kWhite, .back = kWhite, .hidden = true}},
        {{&F::Text1},            720,   7440,  8775,  390,    {.font = 16, .bold = true, .fore = kGrey, .border = 0, .hidden = true}},
        {{&F::Label9},           720,   7440,  0,     0,      {.bold = true, .autoSize = true, .hidden = true}},
        {{&F::Command2},         9240,  7440,  495,   495,    {.caption = "OK", .hidden = true}},
        {{&F::Command5},         10800, 7800,  615,   225,    {.caption = "Command5"}},
        {{&F::accbutton, 0},     9840,  7440,  375,   495,    {.hidden = true}},
        {{&F::Command4},         10440, 7290,  1215,  375,    {.caption = "Restart"}},
        {{&F::Command1},         10440, 7710,  1215,  375,    {.caption = "Return"}},
        {{&F::HelpPic},          10920, 300,   375,   375,    {.stretch = true, .picture = ":/pictures/common/help.svg"}},
        {{&F::ResizePic},        11400, 300,   375,   375,    {.stretch = true, .picture = ":/pictures/common/resize.svg"}},
    };
    return kDesign;
}

} // namespace

frmVerbGridOut::frmVerbGridOut()
{
    setScaleSize(11910, 8235);
    setBackColor(FormColour());
    // The form must see keys before the focused control does, or Form_KeyDown could not turn Enter
    // into OK.
    setKeyPreview(true);
    BuildDesign(*this, DesignTable());
    // The timer measures the half-second pause after a right answer. It has to be off until then,
    // because CellClick ignores clicks while it is enabled.
    Timer1.setInterval(500);
    Timer1.setEnabled(false);

    // There is one control array for each column, so a handler learns the column from the captured
    // j and the row from the index it is passed. A click on Label3(4) becomes CellClick(2, 4):
    // third column, fifth row.
    ControlArray<VbLabel>* cells[kGridMaxColumns] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    ControlArray<VbLabel>* marks[kGridMaxColumns] = {&Label1Text, &Label2Text, &Label3Text, &Label4Text, &Label5Text};
    for (int j = 0; j < kGridMaxColumns; ++j) {
        cells[j]->Click = [this, j](int i) { CellClick(j, i); };
        marks[j]->Click = [this, j](int i) { MarkClick(j, i); };
    }
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    HelpPic.Click = [this] { HelpPic_Click(); };
    ResizePic.Click = [this] { ResizePic_Click(); };
    TopLabel.Click = [this](int i) { TopLabel_Click(i); };
    accbutton.Click = [this](int i) { accbutton_Click(i); };
    Text1.Change = [this] { Text1_Change(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

// Takes the column first, while GridGame takes the row first, so swap the two when passing a
// position between them. A column outside 0 to 4 raises error 9, Visual Basic's "subscript out of
// range".
VbLabel& frmVerbGridOut::cellLabel(int column, int row) const
{
    const ControlArray<VbLabel>* cells[kGridMaxColumns] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    if (column < 0 || column >= kGridMaxColumns) Raise(9);
    return (*cells[column])(row);
}

VbLabel& frmVerbGridOut::markLabel(int column, int row) const
{
    const ControlArray<VbLabel>* marks[kGridMaxColumns] = {&Label1Text, &Label2Text, &Label3Text, &Label4Text,
                                                          &Label5Text};
    if (column < 0 || column >= kGridMaxColumns) Raise(9);
    return (*marks[column])(row);
}

// Reads the colour from the hidden Shape2 of the player whose turn it is. Before a first player is
// drawn there is none, and the result is an invalid QColor.
QColor frmVerbGridOut::PlayerColour() const
{
    const int p = m_game.currentPlayer();
    return p == 1 || p == 2 ? Shape2(p).FillColor() : QColor();
}

// ------------------------------------------------------------------ loading

void frmVerbGridOut::Form_Load()
{
    try {
        ProgramState& st = state();
        // The board is laid out with unscaled numbers such as 3300 and 45, so the scale has to be
        // 1 with no offset before any control is placed.
        st.LayoutScale = 1.0;
        st.LayoutOffsetX = 0;
        const GridMode mode = GridModeFromWord(st.GridGameMode);
        // Checked on the full grid, before the cut and before any control is touched, so a refused
        // form has nothing to undo. A grid of 2 rows and 5 columns is refused in "5counters", for
        // example, since it has only 10 cells.
        if (CheckGridPlayable(mode, st.GridRows, st.GridColumns) != GridRefusal::None) {
            refuse();
            return;
        }

        // Cells without border; the mark labels of every row, in front of the cells.
        for (int i = 0; i < kGridMaxRows; ++i) {
            for (int j = 0; j < kGridMaxColumns; ++j) {
                cellLabel(j, i).setBorderStyle(0);
                ControlArray<VbLabel>* marks[kGridMaxColumns] = {&Label1Text, &Label2Text, &Label3Text,
                                                                 &Label4Text, &Label5Text};
                // Row 0 exists from the design table, so only rows 1 to 11 are loaded.
                if (i > 0) marks[j]->Load(i);
                VbLabel& m = markLabel(j, i);
                m.setBackStyle(0);
                m.ZOrder(0);
                m.setVisible(true);
            }
        }
        // Fonts and tooltips
        SetFormFonts(*this);
        HelpPic.setToolTipText(UI(80));
        ResizePic.setToolTipText(UI(444));
        // Both players dimmed, no scores shown yet.
        dimPlayers();
        Label50(1).setVisible(false);
        Label50(2).setVisible(false);
        // Zero means "not measured yet": the first PlaceMark finds the size and later marks reuse
        // it.
        MarkFontSize = 0;

        // The grid as played: the "0X" cut, then the row and column orders.
        GridTable full;
        full.rows = st.GridRows;
        full.columns = st.GridColumns;
        for (int r = 0; r < full.rows; ++r) {
            full.rowHeadings.push_back(st.GridRowHeadings(r));
            std::vector<QString> row;
            for (int c = 0; c < full.columns; ++c) row.push_back(st.GridCells(r, c));
            full.cells.push_back(std::move(row));
        }
        for (int c = 0; c < full.columns; ++c) full.columnHeadings.push_back(st.GridColumnHeadings(c));
        // The shuffle settings use Visual Basic's True, which is -1; any other value leaves that
        // order unshuffled. The result is not examined because the same mode and size already
        // passed the check above. This call has to come before cutIntoState, which copies the cut
        // out of m_game.
        m_game.setup(mode, full, st.ShuffleGridRows == -1, st.ShuffleGridColumns == -1, ExerciseCharset());
        if (mode == GridMode::Oxo)
            cutIntoState();
        const int R = m_game.rows();

        // Rows beyond the grid lose their marks; every cell starts empty.
        for (int i = 0; i < kGridMaxRows; ++i) {
            for (int j = 0; j < kGridMaxColumns; ++j) {
                // A mark in a row beyond the grid would otherwise stay visible, because the first
                // loop showed the marks of all 12 rows. Unused columns are hidden later by
                // layoutBoard.
                if (i >= R) markLabel(j, i).setVisible(false);
                VbLabel& c = cellLabel(j, i);
                c.setCaption(QString());
                c.setAlignment(0);
                c.setTag(QString());
            }
        }

        // The board
        layoutBoard();
        // Accent buttons and the answer row
        buildAccentButtons();
        // Cell numbers
        writeCellNumbers();
        // Start at once, or the start panel of "5counters"
        if (mode == GridMode::FiveCounters)
            showStartPanel();
        else
            Command3_Click();
        PlayerCount = 2;
        // Buttons
        Command1.setCaption(st.SingleGameCode.isEmpty() ? AT(106) : AT(268));
        Command4.setCaption(AT(102));
        Command3.setCaption(AT(122));
        // Caption
        const int captionId = mode == GridMode::ThreeInRow ? 328 : mode == GridMode::FiveCounters ? 327 : 329;
        setCaption(activity::ActivityCaption({captionId}));
        // The window frame, the strip across the window, and show.
        m_loadedFully = true;
        // From here on m_loadedFully is true, which lets Form_QueryUnload save the frame. A
        // refused form never gets this far and so saves nothing.
        FinishLoadFrame(false);
        Shape4.setLeft(0);
        Shape4.setWidth(Width());
        Shape4.ZOrder(1);
        Host().show(*this);
    } catch (...) {
        // If loading fails after the cut was written, the state would keep the 3 by 3 grid in
        // place of the exercise's own. Before the cut this call does nothing.
        restoreFullGrid();
        throw;
    }
}

void frmVerbGridOut::refuse()
{
    // A grid this mode cannot play: back to the Grid Match page.
    Host().hide(*this);
    if (Form* page = Host().find(kFrontPage))
        Host().show(*page);
    Host().unload(*this);
}

// Writes the drawn 3 by 3 grid over the exercise's grid in the program state, after copying the
// full one into members. If the rows were drawn as 4, 0, 2, row 0 of the state now holds row 4 of
// the exercise. Only the first three rows and columns are overwritten, but restoreFullGrid writes
// everything back.
void frmVerbGridOut::cutIntoState()
{
    ProgramState& st = state();
    FullGridRows = st.GridRows;
    FullGridColumns = st.GridColumns;
    m_fullRowHeadings.clear();
    m_fullColumnHeadings.clear();
    m_fullCells.clear();
    for (int r = 0; r < FullGridRows; ++r) {
        m_fullRowHeadings.push_back(st.GridRowHeadings(r));
        std::vector<QString> row;
        for (int c = 0; c < FullGridColumns; ++c) row.push_back(st.GridCells(r, c));
        m_fullCells.push_back(std::move(row));
    }
    for (int c = 0; c < FullGridColumns; ++c) m_fullColumnHeadings.push_back(st.GridColumnHeadings(c));

    const GridTable& t = m_game.table();
    // Set once the copy is complete and before the first overwrite, so that a failure part way
    // through the overwriting can still be undone.
    m_cutInState = true;
    st.GridRows = 3;
    st.GridColumns = 3;
    for (int i = 0; i < 3; ++i) {
        st.GridRowHeadings(i) = t.rowHeadings[static_cast<size_t>(i)];
        st.GridColumnHeadings(i) = t.columnHeadings[static_cast<size_t>(i)];
        // In this line j is the row and i the column, the reverse of the heading lines' use of i
        // for both. It works in one pair of loops because the cut is square.
        for (int j = 0; j < 3; ++j) st.GridCells(j, i) = t.cell(j, i);
    }
}

// Undoes cutIntoState. The flag makes it harmless to call in the other modes or a second time, as
// can happen when both a failed load and the unload reach it.
void frmVerbGridOut::restoreFullGrid()
{
    if (!m_cutInState) return;
    m_cutInState = false;
    ProgramState& st = state();
    st.GridRows = FullGridRows;
    st.GridColumns = FullGridColumns;
    for (int r = 0; r < FullGridRows; ++r) {
        st.GridRowHeadings(r) = m_fullRowHeadings[static_cast<size_t>(r)];
        for (int c = 0; c < FullGridColumns; ++c) st.GridCells(r, c) = m_fullCells[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }
    for (int c = 0; c < FullGridColumns; ++c) st.GridColumnHeadings(c) = m_fullColumnHeadings[static_cast<size_t>(c)];
}

// Sizes the board from the number of rows and columns, then places or hides the controls of the
// largest grid accordingly. The headings take one extra row at the top, hence R + 1 in the height.
// Fonts of the headings come last, since fitHeading needs the final panels.
void frmVerbGridOut::layoutBoard()
{
    const int R = m_game.rows(), C = m_game.columns();
    // Rounded down to a multiple of 15 twips so that columns fall on whole pixels at 96 dots per
    // inch. Five columns give 7960 / 5 = 1592, rounded to 1590; three give 2653, rounded to 2640.
    ColumnWidth = static_cast<int>(IntPart(kBoardSpan / C / 15)) * 15;
    // With 12 rows the strip's 6255 less 240 is shared by 13 rows: 462 each, rounded down to 450.
    // With 3 rows it is 1503, rounded down to 1500.
    const int RH = static_cast<int>(IntPart((Shape4.Height() - 240) / (R + 1) / 15)) * 15;
    const double panelTop = Shape4.Top() + 120;

    for (int j = 0; j < kGridMaxColumns; ++j) {
        const bool used = j < C;
        const double left = kFirstColumnLeft + j * ColumnWidth;
        for (int i = 0; i < kGridMaxRows; ++i) {
            VbLabel& cell = cellLabel(j, i);
            VbLabel& mark = markLabel(j, i);
            const bool shown = used && i < R;
            if (used) {
                // The cell is 45 twips smaller than its slot each way, which leaves the strip
                // showing between cells as grid lines. Row i sits one slot lower than its index
                // because slot 0 holds the column headings.
                cell.Move(left, panelTop + (i + 1) * RH, ColumnWidth - 45, RH - 45);
            }
            cell.setVisible(shown);
            if (!shown) mark.setVisible(false);
            else mark.setForeColor(TextGrey());
        }
        Label7(j).setVisible(used);
        TopLabel(j).setVisible(used);
        if (!used) continue;
        Label7(j).Move(left, panelTop, ColumnWidth - 45, RH - 45);
        Label7(j).setBackColor(Label13.BackColor());
        TopLabel(j).setCaption(m_game.columnHeading(j));
        TopLabel(j).setForeColor(TextGrey());
        TopLabel(j).Move(left + 30, panelTop, ColumnWidth - 90, RH - 45);
    }
    for (int i = 0; i < kGridMaxRows; ++i) {
        const bool used = i < R;
        Label8(i).setVisible(used);
        LeftLabel(i).setVisible(used);
        if (!used) continue;
        const double top = panelTop + (i + 1) * RH;
        Label8(i).Move(600, top, 2655, RH - 45);
        Label8(i).setBackColor(Label13.BackColor());
        LeftLabel(i).setCaption(m_game.rowHeading(i));
        LeftLabel(i).setForeColor(TextGrey());
    }
    fitHeadings(1.0);
}

// Fits a heading into its panel with a margin of 30 on the left and right, and centres it
// vertically. Relayout passes the current scale, so the margins and the starting size of 16 grow
// with the window.
void frmVerbGridOut::fitHeading(VbLabel& heading, VbLabel& panel, double scale)
{
    const int size = FitFontSize(heading.Caption(), panel.Width() - 120 * scale, panel.Height(), 16 * scale, 1);
    heading.setFontBold(true);
    heading.setFontSize(std::max(1, size));
    heading.setWordWrap(true);
    // Automatic sizing is off while the width is set and on again afterwards, so the label keeps
    // that width and takes its height from the wrapped text. The vertical centring below depends
    // on that height.
    heading.setAutoSize(false);
    heading.setWidth(panel.Width() - 60 * scale);
    heading.setAutoSize(true);
    heading.setLeft(panel.Left() + 30 * scale);
    heading.setTop(panel.Top() + (panel.Height() - heading.Height()) / 2);
}

void frmVerbGridOut::fitHeadings(double scale)
{
    for (int i = 0; i < m_game.rows(); ++i) fitHeading(LeftLabel(i), Label8(i), scale);
    for (int j = 0; j < m_game.columns(); ++j) fitHeading(TopLabel(j), Label7(j), scale);
}

// Uses the label's present size, so the caption, font and automatic sizing must be set before the
// call.
void frmVerbGridOut::centreOn(VbLabel& label, const VbLabel& cell)
{
    label.Move(cell.Left() + (cell.Width() - label.Width()) / 2, cell.Top() + (cell.Height() - label.Height()) / 2);
}

// Numbers the visible cells row by row from 1. Hidden columns are skipped without counting, so on
// three columns the second row starts with 4, the same number GridGame::cellNumber gives and
// freeCell writes back later.
void frmVerbGridOut::writeCellNumbers()
{
    int n = 1;
    for (int r = 0; r < m_game.rows(); ++r) {
        for (int j = 0; j < kGridMaxColumns; ++j) {
            VbLabel& cell = cellLabel(j, r);
            if (!cell.Visible()) continue;
            VbLabel& mark = markLabel(j, r);
            mark.setCaption(QStringLiteral(" ") + QString::number(n));
            mark.setAutoSize(true);
            centreOn(mark, cell);
            ++n;
        }
    }
}

// Places the accent buttons leftwards from the design button, then gives the answer box what room
// is left. With 3 accents the leftmost button is at 9840 - 3 * 375 = 8715, so OK goes to 8715 -
// 120 - 495 = 8100 and the box becomes 8100 - 240 - 720 = 7140 wide. With no accents the loop is
// skipped and OK stands just left of the hidden button 0.
void frmVerbGridOut::buildAccentButtons()
{
    const QStringList& accents = m_game.accents();
    const int n = static_cast<int>(accents.size());
    VbCommandButton& first = accbutton(0);
    // Division rounded up: 14 accents need one row, 15 need two, none need zero.
    const int rows = (n + kGridAccentsPerRow - 1) / kGridAccentsPerRow;
    // One row stands in the answer row; more rows share the band below the board strip.
    double rowHeight = first.Height(), bandTop = first.Top();
    if (rows > 1) {
        bandTop = 7230;
        // The rows share a band of 990 twips in whole steps of 15, but a button never gets taller
        // than the design. Three rows get 330 each; four get 247.5, rounded down to 240.
        rowHeight = std::min(first.Height(), IntPart(990.0 / rows / 15) * 15);
    }
    double leftmost = first.Left();
    for (int i = 1; i <= n; ++i) {
        VbCommandButton& b = accbutton.Load(i);
        // Buttons count from 1 because button 0 is the hidden pattern. Button 15 has row 1 and
        // position 0, so it starts the second row directly below button 1.
        const int row = (i - 1) / kGridAccentsPerRow, pos = (i - 1) % kGridAccentsPerRow;
        b.Move(first.Left() - (pos + 1) * first.Width(), bandTop + row * rowHeight, first.Width(), rowHeight);
        b.setFontCharset(state().FontCharset);
        b.setCaption(accents[i - 1]);
        b.setFocusPolicy(Qt::NoFocus);   // the answer box keeps its caret and selection
        b.setVisible(true);
        leftmost = std::min(leftmost, b.Left());
    }
    Command2.setLeft(leftmost - 120 - Command2.Width());
    Text1.setWidth(Command2.Left() - 240 - Text1.Left());
    Label6.setWidth(Text1.Width() + 240);
}

// Covers the board with Shape1 and centres the target line on it as one group: text, "<", number,
// ">". The caption is set first because Label23 sizes itself to it and the group's width is
// measured from that.
void frmVerbGridOut::showStartPanel()
{
    Shape1.Move(0, Shape4.Top(), Shape4.Width(), Shape4.Height());
    Shape1.setVisible(true);
    Label23.setCaption(AT(104) + QStringLiteral(" - ") + AT(327) + QStringLiteral(" - ") + AT(258));
    const double sum = Label23.Width() + Command6.Width() + Label67.Width() + Command7.Width();
    Label23.Move((Width() - sum) / 2, 2940);
    Command6.Move(Label23.Left() + Label23.Width(), Label23.Top());
    Label67.Move(Command6.Left() + Command6.Width(), Label23.Top());
    Command7.Move(Label67.Left() + Label67.Width(), Label23.Top());
    Label23.setVisible(true);
    Command6.setVisible(true);
    Label67.setVisible(true);
    Command7.setVisible(true);
    Command3.setVisible(true);
    // The cover comes to the front first and the controls after it; in the reverse order it would
    // hide them.
    Shape1.ZOrder(0);
    Label23.ZOrder(0);
    Command6.ZOrder(0);
    Label67.ZOrder(0);
    Command7.ZOrder(0);
    Command3.ZOrder(0);
}

// ------------------------------------------------------------------ players

void frmVerbGridOut::dimPlayers()
{
    for (int p = 1; p <= 2; ++p) {
        Label30(p).setForeColor(BackColor());
        Label30(p).setBackColor(Shape4.FillColor());
    }
}

void frmVerbGridOut::lightPlayer()
{
    const int p = m_game.currentPlayer();
    if (p != 1 && p != 2) return;
    Label30(p).setBackColor(Qt::white);
    Label30(p).setForeColor(PlayerColour());
}

// Call it after m_game has passed the turn: `from` is the player who has finished, and the one to
// light is read from m_game. Passing 0 dims nobody.
void frmVerbGridOut::passTurnDisplay(int from)
{
    if (from == 1 || from == 2) {
        Label30(from).setForeColor(BackColor());
        Label30(from).setBackColor(Shape4.FillColor());
    }
    lightPlayer();
}

void frmVerbGridOut::updateScoreLabel(int player)
{
    Label50(player).setCaption(Label30(player).Caption() + QStringLiteral(" = ") + QString::number(m_game.score(player)));
}

// ------------------------------------------------------------------ start panel

void frmVerbGridOut::Command6_Click()
{
    // The caption is rewritten only when the target really moved; at the end of its range the
    // click has no effect.
    if (m_game.lowerTarget()) Label67.setCaption(QString::number(m_game.targetScore()));
}

void frmVerbGridOut::Command7_Click()
{
    if (m_game.raiseTarget()) Label67.setCaption(QString::number(m_game.targetScore()));
}

// Serves both the Start button and the direct start from Form_Load. The check at the top keeps a
// second call from starting a running game again.
void frmVerbGridOut::Command3_Click()
{
    if (m_game.started()) return;
    Label67.setVisible(false);
    Command6.setVisible(false);
    Command7.setVisible(false);
    Label23.setVisible(false);
    Shape1.setVisible(false);
    Command3.setVisible(false);
    // Draws the first player, so it has to run before lightPlayer asks whose turn it is.
    m_game.start();
    dimPlayers();
    lightPlayer();
    if (m_game.mode() != GridMode::Oxo) {
        Label50(1).setVisible(true);
        Label50(2).setVisible(true);
    }
    if (m_game.mode() == GridMode::FiveCounters) {
        for (int k = 1; k <= kGridCounters; ++k) {
            for (int p = 1; p <= 2; ++p) {
                ControlArray<VbLabel>& counters = counterArray(p);
                // Counter 1 comes from the design table; 2 to 5 are loaded once. They stay hidden
                // until placeCounters puts them on a cell.
                if (k > 1 && !counters.exists(k)) counters.Load(k);
                counters(k).setCaption(QString::number(k));
            }
        }
        Label12.setCaption(AT(258) + QString::number(m_game.targetScore()));
        double size = Label12.FontSize();
        // Shrinks the "first to" text one point at a time until it fills no more than nine tenths
        // of its label, or reaches size 1.
        while (TextWidthTwips(Label12.Caption(), size, Label12.FontBold()) > 0.9 * Label12.Width() && size > 1) {
            size -= 1;
            Label12.setFontSize(size);
        }
        if (m_loadedFully) TagFontSize(Label12, Label12.FontSize());
        Label12.setVisible(true);
    }
}

// ------------------------------------------------------------------ choosing a cell

void frmVerbGridOut::whitenFreeCells()
{
    for (int j = 0; j < kGridMaxColumns; ++j)
        for (int i = 0; i < kGridMaxRows; ++i) {
            VbLabel& c = cellLabel(j, i);
            if (OwnTag(c) != kDone) c.setBackColor(Qt::white);
        }
}

void frmVerbGridOut::centreBoxOnPanel()
{
    Text1.setTop(Label6.Top() + (Label6.Height() - Text1.Height()) / 2);
    TagTop(Text1, whole(Text1.Top()));
}

// Lets a player choose a free cell and opens the answer box. Clicks are ignored while the start
// panel covers the board and during the pause after a right answer, when the turn has not passed
// yet. m_game.choose has the last word, and nothing on screen changes if it refuses.
void frmVerbGridOut::CellClick(int column, int index)
{
    if (Shape1.Visible() || Timer1.Enabled()) return;
    VbLabel& cell = cellLabel(column, index);
    if (OwnTag(cell) == kDone) return;
    if (!m_game.choose(index, column)) return;
    whitenFreeCells();
    cell.setBackColor(Qt::yellow);
    if (column == 0)
        centreBoxOnPanel();
    Label6.setVisible(true);
    Text1.setVisible(true);
    Text1.SetFocus();
    Text1.setSelStart(static_cast<int>(Text1.Text().size()));
    Command2.setVisible(true);
}

// A mark lies in front of its cell and takes the click meant for it. It passes the click on only
// while one of the two symbols is lit. After the end of the game both are dimmed, which blocks the
// marks even though endOfGame disables only the cells.
void frmVerbGridOut::MarkClick(int column, int index)
{
    if (Label30(1).ForeColor() != BackColor() || Label30(2).ForeColor() != BackColor())
        CellClick(column, index);
}

// Writes the current player's symbol on a cell. It relies on the turn not having passed yet, which
// holds because rightAnswer runs before endPause.
void frmVerbGridOut::PlaceMark(VbLabel& mark, VbLabel& cell)
{
    const double s = CurrentLayoutScale();
    const int p = m_game.currentPlayer();
    mark.setCaption(Label30(p).Caption());
    // The size is searched once, from 48 points down until the symbol fits the cell's height, and
    // stored as if at scale 1. At scale 1.5 the search starts at 72; if it stops at 60, 40 is
    // stored, and a later mark at scale 2 gets 80.
    if (MarkFontSize == 0) {
        double size = 48 * s;
        while (TextHeightTwips(mark.Caption(), size, mark.FontBold()) > cell.Height() - 60 * s && size > 1)
            size -= 1;
        MarkFontSize = size / s;
    }
    mark.setFontSize(s * MarkFontSize);
    mark.setForeColor(Qt::white);
    TagFontSize(mark, mark.FontSize());
    mark.setAutoSize(true);
    centreOn(mark, cell);
    TagLeftTop(mark, whole(mark.Left()), whole(mark.Top()));
}

// ------------------------------------------------------------------ answering

void frmVerbGridOut::Text1_Change()
{
    const double s = CurrentLayoutScale();
    double size = 16 * s;
    Text1.setFontSize(size);
    for (;;) {
        const double w = TextWidthTwips(Text1.Text(), size, true);
        if (w <= Text1.Width() - 500 * s || size <= 1) break;
        size = std::max(1.0, size - 1);
        Text1.setFontSize(size);
    }
    Label9.setFontSize(size);
    // A blank stands in for empty text so that Label9 keeps the height of one line.
    Label9.setCaption(Text1.Text().isEmpty() ? QStringLiteral(" ") : Text1.Text());
    Text1.setHeight(Label9.Height());
    Text1.setTop(Label6.Top() + (Label6.Height() - Text1.Height()) / 2);
    TagTop(Text1, whole(Text1.Top()));
    Label9.setTop(Text1.Top());
}

// Inserts the accent at the caret and puts the caret behind it: "caf" with the caret at 3 becomes
// "café" with the caret at 4. Selected text is not replaced; the accent goes in front of it. The
// caret moves by the caption's length, since one character can take two QChar units.
void frmVerbGridOut::accbutton_Click(int index)
{
    if (!Text1.Visible()) return;
    const QString ch = accbutton(index).Caption();
    const QString t = Text1.Text();
    if (t.isEmpty()) {
        Text1.setText(ch);
        Text1.setSelStart(static_cast<int>(ch.size()));
    } else {
        const int s = std::clamp(Text1.SelStart(), 0, static_cast<int>(t.size()));
        Text1.setText(t.left(s) + ch + t.mid(s));
        Text1.setSelStart(s + static_cast<int>(ch.size()));
    }
    Text1.SetFocus();
}

void frmVerbGridOut::Form_KeyDown(int& keyCode, int)
{
    if (keyCode == 13) {
        keyCode = 0;   // OK once; the focused control does not act on it as well
        Command2_Click();
    }
}

// Sends the typed text to m_game and shows the outcome. Without a chosen cell it does nothing, so
// pressing Enter at such a time is harmless.
void frmVerbGridOut::Command2_Click()
{
    if (SelectedColumn() == -1) return;
    const GridMove mv = m_game.submit(Text1.Text());
    if (!mv.judged) return;
    if (mv.right)
        rightAnswer(mv);
    else
        wrongAnswer(mv);
}

// Turns the answer panel into a plain text showing the stored answer, then updates the board.
// Unless the game ended, the timer starts and the turn passes when it fires; the player therefore
// stays lit during the pause.
void frmVerbGridOut::rightAnswer(const GridMove& mv)
{
    const double s = CurrentLayoutScale();
    // The answer shows where the box was.
    Label6.setCaption(mv.answer);
    // Takes over the size the typed text was fitted to, so it must be read before the box is set
    // back to 16 points below.
    Label6.setFontSize(Text1.FontSize());
    // The transparent style also tells Relayout that the panel is showing an answer and must not
    // be placed as the box's background. Timer1_Timer sets it back to 1.
    Label6.setBackStyle(0);
    Label6.setBorderStyle(0);
    Label6.setTop(Command2.Top());
    TagTop(Label6, whole(Label6.Top()));
    TagFontSize(Label6, Label6.FontSize());
    Text1.setVisible(false);
    Text1.setFontSize(16 * s);
    // The oldest counter's cell is freed first.
    if (mv.freed) freeCell(*mv.freed);
    // The cell takes the player's colour and mark.
    VbLabel& cell = cellLabel(mv.cell.column, mv.cell.row);
    cell.setBackColor(Shape2(mv.player).FillColor());
    PlaceMark(markLabel(mv.cell.column, mv.cell.row), cell);
    SetOwnTag(cell, kDone);
    // The counters
    if (m_game.mode() == GridMode::FiveCounters) placeCounters(mv.player, mv.counterIndex);
    // Scoring
    if (m_game.mode() == GridMode::Oxo) {
        if (!mv.lineCode.isEmpty()) drawLine(mv.lineCode, mv.cell);
    } else {
        updateScoreLabel(mv.player);
    }
    if (mv.ended)
        endOfGame();
    else
        Timer1.setEnabled(true);
    // The focus leaves the box.
    Command5.setFocus();
}

// Shows the next player what is left of the attempt. With a hint the cell stays chosen and the box
// keeps the correct beginning, so the other player can go on from it; without one the box is
// emptied and the cell turns white again. By now submit has passed the turn, so mv.player is the
// one to dim.
void frmVerbGridOut::wrongAnswer(const GridMove& mv)
{
    const double s = CurrentLayoutScale();
    if (!mv.hint.isEmpty()) {
        Text1.setText(mv.hint);
        Text1.SetFocus();
        Text1.setSelStart(static_cast<int>(Text1.Text().size()));
    } else {
        Text1.setText(QString());
        whitenFreeCells();
        Command5.setFocus();
    }
    Text1.setFontSize(16 * s);
    Text1_Change();
    passTurnDisplay(mv.player);
    if (mv.cellReleased) {
        Text1.setVisible(false);
        Label6.setVisible(false);
    }
}

// Ends the pause after a right answer: the panel becomes the empty box's background again and is
// hidden until the next cell is chosen.
void frmVerbGridOut::Timer1_Timer()
{
    Text1.setText(QString());
    Label6.setCaption(QString());
    Label6.setVisible(false);
    Label6.setBackStyle(1);
    Label6.setTop(Command2.Top());
    centreBoxOnPanel();
    Command2.setVisible(false);
    Timer1.setEnabled(false);
    // Read before endPause, which changes the current player; afterwards the player to dim would
    // no longer be known.
    const int from = m_game.currentPlayer();
    if (PlayerCount == 2) {
        m_game.endPause();
        passTurnDisplay(from);
    }
}

// ------------------------------------------------------------------ scoring

void frmVerbGridOut::freeCell(const GridCell& at)
{
    const double s = CurrentLayoutScale();
    VbLabel& cell = cellLabel(at.column, at.row);
    SetOwnTag(cell, QStringLiteral("-1"));
    cell.setBackColor(Qt::white);
    VbLabel& mark = markLabel(at.column, at.row);
    mark.setCaption(QString::number(at.column + 1 + at.row * m_game.columns()));
    mark.setFontSize(10 * s);
    TagFontSize(mark, mark.FontSize());
    mark.setAutoSize(true);
    centreOn(mark, cell);
    mark.setForeColor(TextGrey());
}

// Puts the player's counters on their cells, oldest first. Once five lie on the board, a sixth
// right answer frees the oldest cell and the rest move down by one: cells A to E become B to F,
// with counter 1 on B and counter 5 on F. That is why all of them are moved, while only the newest
// needs to be shown.
void frmVerbGridOut::placeCounters(int player, int newest)
{
    const double s = CurrentLayoutScale();
    ControlArray<VbLabel>& counters = counterArray(player);
    const auto& cells = m_game.counters(player);
    for (int k = 1; k <= static_cast<int>(cells.size()); ++k) {
        if (!counters.exists(k)) continue;
        const GridCell& at = cells[static_cast<size_t>(k - 1)];
        VbLabel& cell = cellLabel(at.column, at.row);
        VbLabel& c = counters(k);
        c.Move(cell.Left() + 30 * s, cell.Top() + 30 * s);
        TagLeftTop(c, whole(c.Left()), whole(c.Top()));
        if (k == newest) {
            c.setVisible(true);
            c.ZOrder(0);
        }
    }
}

// Draws the winning line through the cells' present positions, so it fits at any scale. Ends are
// set in by a fifth of a cell. For "2v" at scale 1 the cells are 2595 wide and 1455 high: x is
// 5940 + 1297.5 = 7237.5, and y runs from 2580 + 291 = 2871 to 5580 + 1164 = 6744.
void frmVerbGridOut::drawLine(const QString& code, const GridCell& at)
{
    const VbLabel& ref = cellLabel(0, 0);
    const double W = ref.Width(), H = ref.Height();
    auto L = [this](int c, int r) { return cellLabel(c, r).Left(); };
    auto T = [this](int c, int r) { return cellLabel(c, r).Top(); };
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (code.endsWith(u'v')) {
        // The digit counts columns from 1, so "2v" is column index 1.
        const int c = code.left(1).toInt() - 1;
        x1 = x2 = L(c, 0) + W / 2;
        y1 = T(c, 0) + 0.2 * H;
        y2 = T(c, 2) + 0.8 * H;
    } else if (code == QLatin1String("h")) {
        // "h" does not say which row, so the row is taken from the cell just answered.
        x1 = L(0, at.row) + 0.2 * W;
        x2 = L(2, at.row) + 0.8 * W;
        y1 = y2 = T(0, at.row) + H / 2;
    } else if (code == QLatin1String("dd")) {
        x1 = L(0, 0) + 0.2 * W;
        y1 = T(0, 0) + 0.2 * H;
        x2 = L(2, 2) + 0.8 * W;
        y2 = T(2, 2) + 0.8 * H;
    } else if (code == QLatin1String("ud")) {
        // "ud" runs from the bottom left cell up to the top right one; "dd" above runs from the
        // top left down.
        x1 = L(0, 2) + 0.2 * W;
        y1 = T(0, 2) + 0.8 * H;
        x2 = L(2, 0) + 0.8 * W;
        y2 = T(2, 0) + 0.2 * H;
    } else {
        return;
    }
    Line1.setEnds(x1, y1, x2, y2);
    TagLine(Line1, whole(x1), whole(x2), whole(y1), whole(y2));
    Line1.setVisible(true);
    Line1.ZOrder(0);
}

// Locks the board and OK and announces the end. The timer is not started in this case, so the last
// answer stays on view and the turn does not pass.
void frmVerbGridOut::endOfGame()
{
    for (int j = 0; j < kGridMaxColumns; ++j)
        for (int i = 0; i < kGridMaxRows; ++i) cellLabel(j, i).setEnabled(false);
    Command2.setEnabled(false);
    dimPlayers();
    Notice(this, AT(157), QStringLiteral("Quarvelin"));
}

// ------------------------------------------------------------------ help, restart, return

void frmVerbGridOut::HelpPic_Click()
{
    int id = 0;
    switch (m_game.mode()) {
    case GridMode::ThreeInRow: id = -114; break;
    case GridMode::FiveCounters: id = -113; break;
    case GridMode::Oxo: id = -112; break;
    case GridMode::None: return;
    }
    Notice(this, UI(id), UI(284));
}

void frmVerbGridOut::Command4_Click()
{
    Host().restart<frmVerbGridOut>();
}

// Closes the game and goes back. Without a single game code the front page is shown, if it is open
// or can be created; with a code the front page is closed too, if it is open.
void frmVerbGridOut::Command1_Click()
{
    Host().unload(*this);
    if (state().SingleGameCode.isEmpty()) {
        if (Host().find(kFrontPage) || Host().hasFactory(kFrontPage))
            Host().showByName(kFrontPage);
    } else if (Form* front = Host().find(kFrontPage)) {
        Host().unload(*front);
    }
}

void frmVerbGridOut::Form_QueryUnload(int&, int unloadMode)
{
    if (m_loadedFully)
        SaveFrame();
    // Closing the window by its own close box leads back the same way as the Return button.
    if (unloadMode == vbFormControlMenu)
        Command1_Click();
}

void frmVerbGridOut::Form_Unload(int&)
{
    // In "0X" the state still holds the cut at this point. Without the restore the next game would
    // be drawn from those nine cells and not from the whole exercise.
    restoreFullGrid();
}

// ------------------------------------------------------------------ relayout

void frmVerbGridOut::Relayout()
{
    // The timer is off while the controls move, so the pause cannot end in the middle of it, and
    // is enabled again only if it was running before.
    const bool pausing = Timer1.Enabled();
    Timer1.setEnabled(false);
    ScalableForm::Relayout();
    // Every shown cell's mark (number or symbol) is centred again at its tag's size.
    for (int j = 0; j < kGridMaxColumns; ++j)
        for (int i = 0; i < kGridMaxRows; ++i) {
            VbLabel& cell = cellLabel(j, i);
            if (!cell.Visible()) continue;
            VbLabel& mark = markLabel(j, i);
            // A mark sizes itself to its text, so its scaled position alone would not leave it in
            // the middle of the scaled cell.
            mark.setAutoSize(true);
            centreOn(mark, cell);
        }
    // An opaque panel is the background of the answer box, so the box is centred on it. During the
    // pause the panel is transparent and shows the answer, and is left where it is.
    if (Label6.BackStyle() == 1) {
        Label6.setTop(Command2.Top());
        centreBoxOnPanel();
    }
    Text1_Change();
    if (pausing) Timer1.setEnabled(true);
}

void frmVerbGridOut::RelayoutHook()
{
    const double s = CurrentLayoutScale();
    // Headings are fitted anew because wrapping changes with the panel's width, so scaling the old
    // font size would not be enough.
    fitHeadings(s);
    Label23.setAutoSize(true);
    // Label23 takes its width from its text, so its right edge is set against the "<" button to
    // keep the target line together.
    Label23.setLeft(Command6.Left() - Label23.Width());
    // The strip always spans the whole window, whatever the scale, and goes to the back so that it
    // does not cover the board.
    Shape4.setLeft(0);
    Shape4.setWidth(Width());
    Shape4.ZOrder(1);
}

} // namespace qv
