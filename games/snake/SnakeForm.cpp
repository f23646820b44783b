/*
 * Runs the window of a letter-tracing game: mouse and timer events become calls on the model
 * m_game, whose new state is then copied to the controls. The rules stay in the model, while
 * positions, colours and timers are handled here. A word starts in ShowWord and is traced with the
 * mouse while Timer2 takes points away. A right release leads to the Timer4 crawl, and running out
 * of points to the Timer3 solution and Next; Timer1, whose handler the derived window supplies,
 * follows either way. Centring and hit testing use m_gridLeft and m_gridTop, so PlaceGrid has to
 * run first after a change of scale.
 */
#include "SnakeForm.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv::snake {

using namespace activity;

namespace {

using F = SnakeForm;
using Row = ControlRow<F>;

constexpr unsigned kWhite = 0xFFFFFF, kYellow = 0x00FFFF, kGreen = 0x00FF00, kRed = 0x0000FF, kBlack = 0;
constexpr double kGridLeft = 3600, kGridTop = 2700, kCell = 435, kGap = 30;
// Ten cells at a pitch of 465 less the gap after the last: 4650 - 30 = 4620 twips, which is also
// the side of Image1.
constexpr double kGridSize = (kCell + kGap) * kSide - kGap;
constexpr double kMapLeft = 480, kMapTop = 4680, kDot = 255;
constexpr double kMarkerOffset = 25, kFrameMargin = 30;
// Equals the longest walk SnakeWalk lays, so a full snake has a circle for each segment. The two
// limits have to change together.
constexpr int kMostSegments = 30;
constexpr double kLineStart = 28;
constexpr double kNextGap = 30;

#define SNAKE_PICTURE(name) ":/games/snake/pictures/" name ".svg"

int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

std::vector<Row> Design(const SnakeLooks& l)
{
    const Look cell{.font = 18, .bold = true, .fore = l.letters, .back = kWhite, .backStyle = 1, .align = 2, .caption = ""};
    const Look dot{.borderColor = 0x808080, .shape = VbShape::Circle, .fillStyle = 0, .fill = kWhite, .hidden = true};
    std::vector<Row> rows = {
        // control          left        top         width       height      look
        {{&F::Shape4},      0,          l.bandTop,  12000,      7815 - l.bandTop, {.back = l.band, .backStyle = 1, .border = 0}},
    };
    // One entry covers a whole row: r * kSide is the index of its first label and the step of 465
    // sets the others to the right. Row 3 starts with cell 30 at top 2700 + 3 * 465 = 4095.
    for (int r = 0; r < kSide; ++r)
        rows.push_back({{&F::Label1, r * kSide}, kGridLeft, kGridTop + r * (kCell + kGap), kCell, kCell, cell,
                        {kSide, kCell + kGap, 0}});
    // Circles are numbered like the grid's cells, so a cell number from the path can index Shape1
    // directly.
    for (int r = 0; r < kSide; ++r)
        rows.push_back({{&F::Shape1, r * kSide}, kMapLeft, kMapTop + r * kDot, kDot, kDot, dot, {kSide, kDot, 0}});
    const std::vector<Row> rest = {
        {{&F::Shape3},      450,        4650,       2600,       2600,       {.borderColor = kWhite, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 1, .hidden = true}},
        {{&F::Image3},      0,          0,          300,        300,        {.stretch = true, .picture = SNAKE_PICTURE("start"), .hidden = true, .front = true}},
        {{&F::Shape2, 1},   kGridLeft,  kGridTop,   kCell,      kCell,      {.borderColor = 0x1E6B1E, .borderWidth = 2, .shape = VbShape::Circle, .fillStyle = 0, .fill = 0x3CC83C, .hidden = true}, {kMostSegments, 0, 0}},
        {{&F::Image4},      0,          0,          kCell + 60, kCell + 60, {.stretch = true, .picture = SNAKE_PICTURE("head"), .hidden = true, .front = true}},
        // The surface that takes the mouse lies over the cells and the snake's circles.
        {{&F::Image1},      kGridLeft,  kGridTop,   kGridSize,  kGridSize,  {.front = true}},
        {{&F::Label2},      5850,       l.lineTop,  165,        675,        {.font = kLineStart, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2, .autoSize = true, .caption = ""}},
        {{&F::Label5},      9120,       l.scoreTop, 2415,       375,        {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2, .caption = "0"}},
        {{&F::Label4},      9120,       l.pointsTop, 2415,      375,        {.font = 14.25, .bold = true, .fore = l.points, .backStyle = 0, .align = 2, .caption = "0"}},
        {{&F::Command3},    kGridLeft,  7350,       1455,       375,        {.font = 9.75, .bold = true, .caption = "Next >>>", .hidden = true}},
        {{&F::Command2},    10440,      6870,       1095,       375,        {.font = 9.75, .bold = true}},
        {{&F::Command1},    10440,      7350,       1095,       375,        {.font = 9.75, .bold = true}},
        {{&F::ResizePic},   10680,      l.picturesTop, 375,     375},
        {{&F::HelpPic},     11160,      l.picturesTop, 375,     375},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

} // namespace

SnakeForm::SnakeForm(const char* formName, const SnakeVariant& variant, const SnakeLooks& looks)
    : ActivityForm(formName), m_game(variant), m_looks(looks)
{
    setScaleSize(12000, 8160);
    setBackColor(VbColor(looks.back));
    // Kept in a local because the span handed to BuildDesign only refers to the rows and does not
    // own them.
    const std::vector<Row> rows = Design(looks);
    BuildDesign(*this, std::span<const Row>(rows));

    Timer1.setInterval(1500);
    Timer1.setEnabled(false);
    Timer2.setInterval(1000);
    Timer3.setInterval(300);
    Timer3.setEnabled(false);
    Timer4.setInterval(kCrawlRestInterval);
    Timer4.setEnabled(false);
    // Timer1_Timer is pure virtual here. The lambda puts the call off until a tick, when the
    // derived window is complete.
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    animationTimers.add({&Timer1, &Timer2, &Timer3, &Timer4});
    gameTimer = &Timer2;

    bindFrame(&Command2, &Command1);
    Command3.Click = [this] { Command3_Click(); };
    Image1.MouseDown = [this](int b, int s, double x, double y) { Image1_MouseDown(b, s, x, y); };
    Image1.MouseMove = [this](int b, int s, double x, double y) { Image1_MouseMove(b, s, x, y); };
    Image1.MouseUp = [this](int b, int s, double x, double y) { Image1_MouseUp(b, s, x, y); };
}

// Tests the labels' current rectangles, so it follows any scaling. The gaps belong to no cell: at
// design size column 0 ends at 4035 and column 1 starts at 4065, so x = 4050 gives -1, which press
// and extend refuse.
int SnakeForm::CellAt(double x, double y) const
{
    for (int i = 0; i < kCells; ++i) {
        const VbLabel& c = Label1(i);
        if (c.Left() <= x && x <= c.Left() + c.Width() && c.Top() <= y && y <= c.Top() + c.Height()) return i;
    }
    return -1;
}

// Caches the grid's corner at the current scale. The layout offset is added across only; the top
// is just scaled.
void SnakeForm::PlaceGrid()
{
    m_gridLeft = CurrentLayoutOffsetX() + kGridLeft * CurrentLayoutScale();
    m_gridTop = kGridTop * CurrentLayoutScale();
    // The band spans the window whatever its width, behind everything.
    Shape4.Move(0, Shape4.Top(), Width(), Shape4.Height());
    // 1 sends the control to the back, so the widened band does not cover the grid.
    Shape4.ZOrder(1);
}

// The caption must be set before the call, because the width being measured is that of the
// auto-sized text.
void SnakeForm::FitLine(VbLabel& line, double start, double widest)
{
    line.setAutoSize(true);
    double size = start;
    line.setFontSize(size);
    // The next size is checked before stepping down, so the font never goes below
    // kSmallestFontSize; a very long line may then stay wider than widest.
    while (line.Width() > widest && size - 1 >= kSmallestFontSize) {
        size -= 1;
        line.setFontSize(size);
    }
    CentreOverGrid(line);
    TagFontSize(line, line.FontSize());
}

void SnakeForm::CentreOverGrid(VbLabel& line)
{
    const double centre = m_gridLeft + kGridSize * CurrentLayoutScale() / 2;
    line.setLeft(centre - line.Width() / 2);
    TagCurrentPlace(line);
}

void SnakeForm::PaintCells()
{
    const SnakeBoard& b = m_game.board();
    for (int i = 0; i < kCells; ++i) {
        VbLabel& c = Label1(i);
        c.setCaption(b.cells[static_cast<size_t>(i)]);
        switch (m_game.colour(i)) {
        case CellColour::White: c.setBackColor(VbColor(kWhite)); break;
        case CellColour::Yellow: c.setBackColor(VbColor(kYellow)); break;
        case CellColour::Green: c.setBackColor(VbColor(kGreen)); break;
        }
    }
}

// The head is the first cell of the model's path. Lit gives a border and red letters, unlit puts
// back the plain look, so repeated calls make it blink.
void SnakeForm::PaintHead()
{
    if (m_game.path().empty()) return;
    VbLabel& head = Label1(m_game.path().front());
    head.setBorderStyle(m_game.headLit() ? 1 : 0);
    head.setForeColor(VbColor(m_game.headLit() ? kRed : m_looks.letters));
}

void SnakeForm::ShowLine() { Label2.setCaption(m_game.shown()); }

// Expects the model to have laid the word already. It clears what the last word left behind:
// borders, red letters, map, circles and head frame.
void SnakeForm::ShowWord(double lineStart, double lineWidest)
{
    const double ls = CurrentLayoutScale();
    for (int i = 0; i < kCells; ++i) {
        Label1(i).setBorderStyle(0);
        Label1(i).setForeColor(VbColor(m_looks.letters));
    }
    PaintCells();
    // The text goes in before FitLine, which measures it.
    ShowLine();
    FitLine(Label2, lineStart * ls, lineWidest * ls);
    // The map: the snake's circles yellow, the marker round the first one; all hidden
    // until the hint.
    for (int i = 0; i < kCells; ++i) {
        // The fill colour doubles as a mark: ShowMap reveals the yellow circles, so those of the
        // previous word must turn white first.
        Shape1(i).setFillColor(VbColor(kWhite));
        Shape1(i).setVisible(false);
    }
    for (int cell : m_game.path()) Shape1(cell).setFillColor(VbColor(kYellow));
    for (int k = 1; k <= kMostSegments; ++k) Shape2(k).setVisible(false);
    if (!m_game.path().empty()) {
        const VbShape& first = Shape1(m_game.path().front());
        const double left = first.Left() - kMarkerOffset * ls, top = first.Top() - kMarkerOffset * ls;
        Image3.Move(left, top);
        TagLeftTop(Image3, Whole(left), Whole(top));
    }
    Image3.setVisible(false);
    Shape3.setVisible(false);
    Image4.setVisible(false);
    Label4.setCaption(QString::number(m_game.points()));
    Timer2.setEnabled(true);
    Image1.setEnabled(true);
    // Stops the timer that brings the next word, which would otherwise tick again during play and
    // also block the mouse handlers.
    Timer1.setEnabled(false);
}

// x and y count from the corner of Image1, which lies on the grid's corner, so adding m_gridLeft
// and m_gridTop gives the window coordinates CellAt wants.
void SnakeForm::Image1_MouseDown(int, int, double x, double y)
{
    if (Timer3.Enabled() || Timer1.Enabled()) return;
    if (m_game.press(CellAt(x + m_gridLeft, y + m_gridTop))) {
        PaintCells();
        ShowLine();
        CentreOverGrid(Label2);
    }
}

void SnakeForm::Image1_MouseMove(int button, int, double x, double y)
{
    // Once the last gap is filled, nextGap is -1 and further dragging changes nothing until the
    // button is let go.
    if (Timer1.Enabled() || Timer3.Enabled() || m_game.nextGap() < 0 || button != vbLeftButton) return;
    if (m_game.extend(CellAt(x + m_gridLeft, y + m_gridTop))) {
        PaintCells();
        ShowLine();
        CentreOverGrid(Label2);
    }
}

void SnakeForm::Image1_MouseUp(int, int, double, double)
{
    if (Timer1.Enabled() || Timer3.Enabled()) return;
    const SnakeGame::Release r = m_game.release();
    if (r == SnakeGame::Release::Ignored) return;
    PaintCells();
    ShowLine();
    CentreOverGrid(Label2);
    // A wrong trace is already undone in the model and on screen by now; Timer2 keeps running, so
    // the player can try again for fewer points.
    if (r == SnakeGame::Release::Wrong) return;
    Label5.setCaption(QString::number(m_game.score()));
    PaintHead();
    Timer2.setEnabled(false);
    PlaceSnake();
    Label4.setCaption(QStringLiteral("0"));
    Image1.setEnabled(false);
    // Starts from the rest interval again, because the previous crawl ran at much shorter ones.
    Timer4.setInterval(kCrawlRestInterval);
    Timer4.setEnabled(true);
}

// The circles on the snake's cells and the frame round its head, their tags following.
void SnakeForm::PlaceSnake()
{
    const double ls = CurrentLayoutScale();
    const std::vector<int>& path = m_game.path();
    // Segment k uses circle k + 1, as Shape2 counts from 1. Circles past the end of the path are
    // left alone; ShowWord has hidden them.
    for (size_t k = 0; k < path.size() && k < static_cast<size_t>(kMostSegments); ++k) {
        VbShape& s = Shape2(static_cast<int>(k) + 1);
        const bool shown = m_game.segmentShown(static_cast<int>(k));
        if (shown) {
            const VbLabel& c = Label1(path[k]);
            s.Move(c.Left(), c.Top(), c.Width(), c.Height());
            TagLeftTop(s, Whole(c.Left()), Whole(c.Top()));
            TagSize(s, Whole(c.Width()), Whole(c.Height()));
        }
        // A segment the model has dropped is hidden where it last stood, without being moved.
        s.setVisible(shown);
    }
    if (m_game.headFrameShown() && !path.empty()) {
        const VbLabel& head = Label1(path.front());
        // The frame reaches 30 scaled twips past the cell on each side, so a cell of 435 gets a
        // frame of 495.
        const double m = kFrameMargin * ls;
        Image4.Move(head.Left() - m, head.Top() - m, head.Width() + 2 * m, head.Height() + 2 * m);
        TagLeftTop(Image4, Whole(Image4.Left()), Whole(Image4.Top()));
        TagSize(Image4, Whole(Image4.Width()), Whole(Image4.Height()));
    }
    Image4.setVisible(m_game.headFrameShown());
}

// Shows which cells the snake covers and where it starts, but not the order of the cells in
// between.
void SnakeForm::ShowMap()
{
    for (int i = 0; i < kCells; ++i)
        if (Shape1(i).FillColor() == VbColor(kYellow)) Shape1(i).setVisible(true);
    for (int k = 1; k <= kMostSegments; ++k) Shape2(k).setVisible(false);
    Image3.setVisible(true);
    Shape3.setVisible(true);
}

void SnakeForm::Timer2_Timer()
{
    // A waiting tick returns before the model is touched, so it costs no points.
    if (TickWaits(*this)) return;
    const SnakeGame::PointsTick t = m_game.pointsTick();
    if (t.ignored) {
        Timer2.setEnabled(false);
        return;
    }
    Label4.setCaption(QString::number(m_game.points()));
    // Called before the solution check, so the tick on which the clock runs out still reaches the
    // derived window.
    PointsShown();
    if (t.solutionStarts) {
        Timer2.setEnabled(false);
        Timer3.setEnabled(true);
        return;
    }
    if (t.mapShows) ShowMap();
    if (t.blinking) PaintHead();
}

// Each tick shows one more letter of the solution. The model answers done one tick after the last
// letter, and only then is Next placed.
void SnakeForm::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    const SnakeGame::SolutionTick t = m_game.solutionTick();
    if (t.wiped) {
        // The mouse is shut out from the first solution tick until ShowWord enables the surface
        // again.
        Image1.setEnabled(false);
        for (int i = 0; i < kCells; ++i) Label1(i).setBorderStyle(0);
    }
    PaintCells();
    ShowLine();
    CentreOverGrid(Label2);
    if (!t.done) return;
    Timer3.setEnabled(false);
    const double ls = CurrentLayoutScale();
    // Next goes right under the grid: at design scale 2700 + 4620 + 30 = 7350. It is only placed
    // here; SolutionShown decides what follows.
    const double left = Image1.Left(), top = Image1.Top() + Image1.Height() + kNextGap * ls;
    Command3.Move(left, top, Image1.Width() + 15 * ls, Command3.Height());
    TagLeftTop(Command3, Whole(left), Whole(top));
    TagWidth(Command3, Whole(Command3.Width()));
    SolutionShown(t.gameOver);
}

void SnakeForm::Timer4_Timer()
{
    if (TickWaits(*this)) return;
    const SnakeGame::CrawlTick t = m_game.crawlTick(Timer4.Interval());
    Timer4.setInterval(t.interval);
    // Drawn before the end is tested, so the tick that drops the last segment also hides its
    // circle.
    PlaceSnake();
    if (!t.ended) return;
    Timer4.setEnabled(false);
    Timer1.setEnabled(true);
}

void SnakeForm::Command3_Click()
{
    // The button is hidden below, so a second click before the next word has no effect.
    if (!Command3.Visible()) return;
    m_game.nextPressed();
    Command3.setVisible(false);
    Timer1.setEnabled(true);
}

// The model is ended and Timer1 stopped before the message appears, so no further word is due from
// that timer.
void SnakeForm::EndGame()
{
    m_game.end();
    Timer1.setEnabled(false);
    MsgBox2(this, AT(157), QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
}

// Stops the four timers and restarts none; ShowWord sets Timer2 going again with the next word.
void SnakeForm::BeforeHelpBox()
{
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4}) t->setEnabled(false);
}

void SnakeForm::RelayoutHook()
{
    // Comes first, because FitLine centres on the grid position it computes.
    PlaceGrid();
    const double ls = CurrentLayoutScale();
    FitLine(Label2, kLineStart * ls, m_looks.lineWidest * ls);
    RelayoutLines();
}

} // namespace qv::snake
