/*
 * Shows a tile board and turns mouse drags into moves on it. The constructor builds the controls
 * from the grid; Form_Load cuts and deals the passage, fills the squares, and records their home
 * places. A drag moves only labels: on release the tile's centre picks a target, TileBoard::move
 * decides, and the texts are redrawn from m_board. Square labels do not change places for good,
 * since PlaceSquaresHome returns them and only their contents pass from one to another. The pieces
 * and the deal also go into program-wide tables, which pieces() and dealt() read back.
 */
#include "TileWindows.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "mixgap/front/PassageSound.h"

namespace qv {

QV_REGISTER_FORM(frmTile3x3)
QV_REGISTER_FORM(frmTile4x4)
QV_REGISTER_FORM(frmTile5x5)

using namespace activity;
using mixgap::TileGrid;

namespace {

using F = TileBoardForm;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kYellow = 0x00FFFF;   // RGB(255, 255, 0)
constexpr unsigned kHeld = 0x0000FF;     // RGB(255, 0, 0)
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// The board's designer table: the squares of the grid with their numbers, the notice,
// the instructions and the frame's buttons below the board.
std::vector<Row> TileDesign(const TileGrid& t)
{
    std::vector<Row> rows;
    // The number stands left of its square, ending 15 twips before it. On the 5x5 board the first
    // column starts at 240, so a width of 225 puts the number at 0; 300 would start it off the
    // form.
    const double numberWidth = t.numbersRight ? 225 : 300;
    for (int k = 0; k <= t.pieces; ++k)
        rows.push_back({{&F::Label1, k}, t.squareLeft(k), t.squareTop(k), t.squareWidth, t.squareHeight,
                        {.font = 20, .bold = true, .fore = kWhite, .back = kWhite, .backStyle = Opaque, .align = Centre,
                         .wrap = true}});
    // Only element 0 of the text labels is designed here; Form_Load loads elements 1..T.
    rows.push_back({{&F::Label1Text, 0}, t.squareLeft(0) + 30, t.squareTop(0), t.squareWidth - 60, t.squareHeight,
                    {.font = 20, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Centre, .wrap = true,
                     .autoSize = true}});
    for (int k = 0; k <= t.pieces; ++k)
        rows.push_back({{&F::Label4, k}, t.squareLeft(k) - numberWidth - 15, t.squareTop(k), numberWidth, 300,
                        {.font = t.numberFont, .bold = true, .fore = kWhite, .backStyle = Clear,
                         .align = t.numbersRight ? Right : Centre,
                         .caption = nullptr}});
    rows.push_back({{&F::Label2}, t.squareLeft(0) + t.noticeInset, t.squareTop(0), t.squareWidth - 2 * t.noticeInset,
                    600,
                    {.font = t.noticeFont, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre,
                     .wrap = true, .autoSize = true}});
    // The instructions end at least 30 twips above the first row: on the 5x5 board they get
    // min(480, 360 - 90) = 270 and run from 60 to 330, with the squares starting at 360.
    const double firstTop = t.rowTops.front();
    rows.push_back({{&F::Label3}, 240, 60, 11430, std::min(480.0, firstTop - 90),
                    {.font = 9.75, .fore = kWhite, .backStyle = Clear, .wrap = true}});
    rows.push_back({{&F::MediaPlayer1}, 240, 7500, 3255, 615});
    rows.push_back({{&F::Command2}, 6360, 7560, 1455, 495, {.bold = true}});
    rows.push_back({{&F::Command4}, 7920, 7560, 1215, 495, {.bold = true}});
    rows.push_back({{&F::Command3}, 9240, 7560, 1215, 495, {.bold = true}});
    rows.push_back({{&F::HelpPic}, 10680, 7620, 375, 375, {.front = true}});
    rows.push_back({{&F::ResizePic}, 11160, 7620, 375, 375, {.front = true}});
    return rows;
}

// The program-wide piece and deal tables of a board of T pieces.
VbArray<QString>& PieceTable(int t)
{
    // The piece count picks the table: 8 and 15 have their own, and any other count uses the 5x5
    // one, so a new board size needs a new case here and in DealTable.
    ProgramState& s = state();
    return t == 8 ? s.TileTexts3 : t == 15 ? s.TileTexts4 : s.TileTexts5;
}
VbArray<QString>& DealTable(int t)
{
    ProgramState& s = state();
    return t == 8 ? s.TileStartTexts3 : t == 15 ? s.TileStartTexts4 : s.TileStartTexts5;
}

double BoldWidth(const QString& text, double points)
{
    return textMeasurer().TextWidth(text, MeasureFont{points, true, false});
}

} // namespace

TileBoardForm::TileBoardForm(const char* formName, const TileGrid& grid) : ActivityForm(formName), m_grid(grid)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(grid.back));
    const std::vector<Row> design = TileDesign(grid);
    BuildDesign(*this, std::span<const Row>(design));
    // Square 0 is last in reading order, so it bears the number T + 1, which is 9 on the 3x3
    // board.
    for (int k = 0; k <= grid.pieces; ++k)
        Label4(k).setCaption(QString::number(k == 0 ? grid.pieces + 1 : k));
    bindFrame(&Command4, &Command3);
    bindCheck(&Command2);
    framePlayer = &MediaPlayer1;
    Label1.MouseDown = [this](int i, int b, int s, double x, double y) { Label1_MouseDown(i, b, s, x, y); };
    // The text label covers its square and receives the mouse there, so a press or move on either
    // runs the same handler.
    Label1Text.MouseDown = Label1.MouseDown;
    Label1.MouseMove = [this](int i, int b, int s, double x, double y) { Label1_MouseMove(i, b, s, x, y); };
    Label1Text.MouseMove = Label1.MouseMove;
    Label1.MouseUp = [this](int i, int b, int s, double x, double y) { Label1_MouseUp(i, b, s, x, y); };
    Label1Text.MouseUp = [this](int i, int b, int s, double x, double y) { Label1Text_MouseUp(i, b, s, x, y); };
    Command2.Click = [this] { Command2_Click(); };
}

std::vector<QString> TileBoardForm::pieces() const
{
    std::vector<QString> out;
    for (int k = 1; k <= m_grid.pieces; ++k)
        out.push_back(PieceTable(m_grid.pieces)[k]);
    return out;
}

std::vector<QString> TileBoardForm::dealt() const
{
    std::vector<QString> out;
    for (int k = 1; k <= m_grid.pieces; ++k)
        out.push_back(DealTable(m_grid.pieces)[k]);
    return out;
}

void TileBoardForm::Form_Load()
{
    const int t = m_grid.pieces;
    for (int k = 1; k <= t; ++k)
        Label1Text.Load(k);
    FrameHead();
    Label2.setCaption(AT(199));
    PlayPassageSound(MediaPlayer1);

    // The cut and the deal.
    const ProgramState& s = state();
    const std::vector<QString> cut =
        mixgap::CutIntoPieces([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, t);
    const std::vector<QString> deal = mixgap::DealPieces(cut);
    // The vectors count from 0 and the tables from 1. The tables must be filled before Check,
    // which takes the reading order from them through pieces().
    for (int k = 1; k <= t; ++k) {
        PieceTable(t)[k] = cut[static_cast<size_t>(k - 1)];
        DealTable(t)[k] = deal[static_cast<size_t>(k - 1)];
    }
    m_board.start(deal);

    for (int k = 1; k <= t; ++k) {
        // The square's own caption is white on white and so unseen; it is kept because FitSquare
        // reads it. The learner sees the black copy in Label1Text, which can be centred
        // vertically.
        Label1(k).setForeColor(VbColor(kWhite));
        Label1(k).setCaption(m_board.text(k));
        Label1Text(k).setCaption(m_board.text(k));
        Label1Text(k).setVisible(true);
        Label1Text(k).ZOrder(0);
    }
    // A clear back lets the form's colour through and marks the blank square; DragDrop hands this
    // look on to whichever square is emptied.
    Label1(0).setBackStyle(Clear);
    Label1(0).setCaption(QString());
    Label1Text(0).setCaption(QString());
    Label1Text(0).setVisible(true);
    Label1Text(0).ZOrder(0);
    for (int k = 1; k <= t; ++k)
        FitSquare(k);
    // Home places are recorded once, before FrameTail, as unscaled design twips. PlaceSquaresHome
    // applies the scale and offset itself, so recording them after scaling would apply the scale
    // twice.
    HomeLeft.assign(static_cast<size_t>(t + 1), 0);
    HomeTop.assign(static_cast<size_t>(t + 1), 0);
    for (int k = 0; k <= t; ++k) {
        HomeLeft[static_cast<size_t>(k)] = Label1(k).Left();
        HomeTop[static_cast<size_t>(k)] = Label1(k).Top();
    }
    PlaceNotice(m_grid.noticeInset);
    FrameTail();
    PlaceSquaresHome(-1);
    Label3.setCaption(s.TileInstructions);
}

// Fits square k's font to its present caption at the scale in force, sizes the square
// and places its text over it.
void TileBoardForm::FitSquare(int k)
{
    // The size must be set first, as the fitting box is read back from the square: on the 3x3
    // board at scale 1 it is 3149 by 1995 twips. The estimate is raised by 3 points before
    // FitFontSize gets it, so an estimate of 18 is passed as 21.
    const double sc = CurrentLayoutScale();
    VbLabel& square = Label1(k);
    const QString text = square.Caption();
    const double s = mixgap::TileStartSize(text, m_grid, sc, BoldWidth);
    square.setWidth(m_grid.squareWidth * sc);
    square.setHeight(m_grid.squareHeight * sc);
    const int size = FitFontSize(text, CLng(0.95 * square.Width()), CLng(0.95 * square.Height()), CLng(s + 3), 1);
    square.setFontSize(size);
    square.setFontBold(true);
    Label1Text(k).setFontSize(size);
    Label1Text(k).setFontBold(true);
    PlaceText(k);
}

// The text over square k: 30 twips (scaled) in from each side, centred vertically.
void TileBoardForm::PlaceText(int k)
{
    const double sc = CurrentLayoutScale();
    const VbLabel& square = Label1(k);
    VbLabel& text = Label1Text(k);
    // Left and width come before the height is read, because wrapping at the new width decides it.
    // In a square 2100 high, a text 900 high starts 600 below the square's top.
    text.setLeft(square.Left() + 30 * sc);
    text.setWidth(square.Width() - 60 * sc);
    text.setAutoSize(true);   // its height follows its text at the new width
    text.setTop(square.Top() + (square.Height() - text.Height()) / 2);
}

void TileBoardForm::PlaceNotice(double inset)
{
    const VbLabel& square = Label1(0);
    // The inset must already be in the scale in force, as it is taken straight off the square's
    // current width.
    Label2.setWidth(square.Width() - 2 * inset);
    Label2.setAutoSize(true);
    Label2.setLeft(square.Left() + inset);
    Label2.setTop(square.Top() + (square.Height() - Label2.Height()) / 2);
}

void TileBoardForm::PlaceSquaresHome(int index)
{
    const double sc = CurrentLayoutScale();
    const int ox = CurrentLayoutOffsetX();
    for (int k = 0; k <= m_grid.pieces; ++k) {
        if (index != -1 && k != index)
            continue;
        // Only the left edge gets the offset. With a scale of 1.5 and an offset of 100, a home
        // place of 480, 720 becomes 820, 1080.
        Label1(k).Move(ox + sc * HomeLeft[static_cast<size_t>(k)], sc * HomeTop[static_cast<size_t>(k)]);
        PlaceText(k);
        // This also ends the red of a held tile, whether it was dropped well or not.
        Label1Text(k).setForeColor(VbColor(kBlack));
    }
}

void TileBoardForm::Label1_MouseDown(int index, int button, int, double x, double y)
{
    if (!m_board.occupied(index))
        return;
    // Square and text are handed over as a pair so that they travel together; the text turns red
    // only if the press is accepted.
    if (m_hand.press({&Label1(index), &Label1Text(index)}, button, x, y))
        Label1Text(index).setForeColor(VbColor(kHeld));
}

void TileBoardForm::Label1_MouseMove(int index, int button, int, double x, double y)
{
    if (m_board.occupied(index))
        m_hand.move({&Label1(index), &Label1Text(index)}, button, x, y);
}

void TileBoardForm::Label1Text_MouseUp(int index, int button, int shift, double x, double y)
{
    if (m_board.occupied(index))
        Label1_MouseUp(index, button, shift, x, y);
}

void TileBoardForm::Label1_MouseUp(int index, int, int, double, double)
{
    // Only an empty square takes the tile: the centre of the held square, strictly inside.
    const int target = FirstHolding(CentreOf(Label1(index)), 0, m_grid.pieces, [this](int k) -> const VbControl* {
        // Occupied squares are left out, so a tile dropped on another one goes home. A release on
        // the blank square itself finds that same square, and move then refuses because source and
        // target are equal.
        return m_board.occupied(k) ? nullptr : &Label1(k);
    });
    if (target >= 0)
        Label1_DragDrop(target, index);
    else
        PlaceSquaresHome(index);
}

void TileBoardForm::Label1_DragDrop(int index, int source)
{
    // The board moves first; the captions below are read from it afterwards, when the text already
    // belongs to index. A refusal changes nothing on the board, so sending the squares home is
    // enough.
    if (!m_board.move(source, index)) {
        PlaceSquaresHome(-1);
        return;
    }
    VbLabel& to = Label1(index);
    VbLabel& from = Label1(source);
    Label1Text(index).setVisible(false);
    Label1Text(source).setVisible(false);
    to.setCaption(m_board.text(index));
    Label1Text(index).setCaption(m_board.text(index));
    to.setBackStyle(Opaque);
    to.setForeColor(VbColor(kWhite));
    // The tile keeps the size fitted for its text wherever it goes.
    for (VbLabel* l : {&to, &Label1Text(index)}) {
        // The size is copied rather than fitted anew, which works because all squares of a board
        // have the same width and height.
        l->setFontSize(from.FontSize());
        l->setFontBold(from.FontBold());
        TagFontSize(*l, from.FontSize());
    }
    from.setCaption(QString());
    Label1Text(source).setCaption(QString());
    Label1Text(source).setForeColor(VbColor(kBlack));
    from.setBackStyle(Clear);
    PlaceText(index);
    PlaceText(source);
    Label1Text(index).setVisible(true);
    Label1Text(source).setVisible(true);
    // The source label still lies where it was dragged. Sending it home makes it the blank square
    // in its own place.
    PlaceSquaresHome(-1);
}

void TileBoardForm::PaintSquare(int k, unsigned colour)
{
    // Both colours change together so that the square's own caption stays unseen behind the black
    // text.
    Label1(k).setBackColor(VbColor(colour));
    Label1(k).setForeColor(VbColor(colour));
}

void TileBoardForm::Command2_Click()
{
    const std::vector<int> right = m_board.rightSquares(pieces());
    for (int k : right)
        PaintSquare(k, kYellow);
    // With no empty piece, j can reach T only when squares 1..T are all filled, which leaves the
    // blank at the bottom right; only then does the message for a finished board appear.
    const int j = static_cast<int>(right.size());
    const QString prompt = j == m_grid.pieces ? AT(140) + u' ' + AT(149) : QString::number(j) + AT(200);
    MsgBox2(this, prompt, QString(), QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "),
            QStringLiteral(" "), QString());
    // The yellow lasts while the message box is open; the tiles turn white once MsgBox2 returns.
    for (int k = 1; k <= m_grid.pieces; ++k)
        if (m_board.occupied(k))
            PaintSquare(k, kWhite);
}

void TileBoardForm::RelayoutHook()
{
    // Square 0 is included here, unlike at load, because its size must follow the new scale before
    // PlaceNotice measures it.
    for (int k = 0; k <= m_grid.pieces; ++k)
        FitSquare(k);
    PlaceNotice(m_grid.noticeInset * CurrentLayoutScale());
}

} // namespace qv
