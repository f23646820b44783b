/*
 * Shows a picture hidden under sixteen tiles and lets one or two players guess it from a list of
 * answers. RevealGame decides everything about the play; the form forwards clicks and timer ticks
 * to it and paints what comes back. Timer1 runs the roulette, Timer2 opens the chosen tile after a
 * pause, Timer3 runs the answer clock, and a failed try hands control back to Timer1. Each handler
 * stops its own timer before the next stage starts, so the stages do not overlap. Timer4 only
 * empties the spare picture boxes.
 */
#include "frmPicReveal.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv {

using namespace activity;

namespace {

constexpr unsigned kForm = 0x016ADE;
constexpr unsigned kBand = 0x0682FD;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kText = 0x000000;
constexpr unsigned kClockBorder = 0xC0E0FF;

using Row = ControlRow<frmPicReveal>;
using F = frmPicReveal;
// Equal values belong to different properties: Solid goes with fillStyle, Clear and Opaque with
// backStyle, Right and Centre with align.
constexpr int Solid = 0, Clear = 0, Opaque = 1, Right = 1, Centre = 2;

// Back to front: the band, the picture's frames and boxes, the tiles (white squares,
// coloured tiles, inner squares), the list, the clock, the rest.
std::span<const Row> DesignTable()
{
    // The last braces give a count and the steps right and down. Label1 16 with {4, 1080, 0} makes
    // squares 16 to 19 in one row, and the next entry goes on at 20. Squares 16 to 31 are thus the
    // white backs and 0 to 15 the inner squares, so tile i always pairs Label1(i) with Label1(16 +
    // i).
    static const Row kDesign[] = {
        // control                 left   top   width  height  look
        {{&F::Shape2, 0},          0,     1200, 12000, 6135,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Label5},             960,   600,  2655,  495,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "1000"}},
        {{&F::Label9, 0},          5880,  600,  1095,  495,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .caption = "1:", .hidden = true}},
        {{&F::Label9, 1},          8640,  600,  1095,  495,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .caption = "2:", .hidden = true}},
        {{&F::Label6, 0},          6960,  600,  1485,  495,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "00000"}},
        {{&F::Label6, 1},          9720,  600,  1485,  495,    {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "00000", .hidden = true}},
        {{&F::Label12},            960,   1440, 4575,  4575,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label3},             1080,  1560, 4335,  4335,   {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Image2},             1110,  1590, 4275,  4275,   {.stretch = true}},
        {{&F::Image3},             1110,  1590, 4275,  4275,   {.stretch = true}},
        {{&F::Image4},             1110,  1590, 4275,  4275,   {.stretch = true}},
        {{&F::Image1},             1110,  1590, 4275,  4275,   {.stretch = true}},
        {{&F::Label1, 16},         1080,  1560, 1095,  1095,   {.back = kWhite, .backStyle = Opaque, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 20},         1080,  2640, 1095,  1095,   {.back = kWhite, .backStyle = Opaque, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 24},         1080,  3720, 1095,  1095,   {.back = kWhite, .backStyle = Opaque, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 28},         1080,  4800, 1095,  1095,   {.back = kWhite, .backStyle = Opaque, .caption = ""}, {4, 1080, 0}},
        {{&F::ShapeLabel1, 0},     1095,  1575, 1065,  1065,   {.border = 1, .borderColor = kWhite, .borderWidth = 4, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kBand}},
        {{&F::Label1, 0},          1200,  1680, 855,   855,    {.back = kWhite, .backStyle = Opaque, .border = 1, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 4},          1200,  2760, 855,   855,    {.back = kWhite, .backStyle = Opaque, .border = 1, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 8},          1200,  3840, 855,   855,    {.back = kWhite, .backStyle = Opaque, .border = 1, .caption = ""}, {4, 1080, 0}},
        {{&F::Label1, 12},         1200,  4920, 855,   855,    {.back = kWhite, .backStyle = Opaque, .border = 1, .caption = ""}, {4, 1080, 0}},
        {{&F::Shape1, 0},          6240,  1425, 4815,  360,    {.border = 1, .borderWidth = 1, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhite}, {16, 0, 345}},
        {{&F::Label7, 0},          6240,  1440, 375,   330,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .caption = "1"}, {16, 0, 345}},
        {{&F::Label2, 0},          6780,  1440, 3720,  330,    {.font = 12, .fore = kText, .backStyle = Clear, .wrap = true}, {16, 0, 345}},
        {{&F::CoverLabel2, 0},     6675,  1425, 4380,  360,    {.backStyle = Clear, .caption = ""}},
        {{&F::Shape3, 0},          2280,  480,  615,   615,    {.borderColor = kClockBorder, .borderWidth = 3, .shape = VbShape::Circle, .fillStyle = 1, .front = true}},
        {{&F::Line1},              2580,  570,  2580,  780,    {.borderColor = kWhite, .borderWidth = 3, .front = true}},
        {{&F::Shape3, 1},          5880,  600,  135,   135,    {.border = 0, .shape = VbShape::Circle, .fillStyle = Solid, .fill = kForm, .front = true}},
        {{&F::Label11},            600,   6120, 4935,  975,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Right, .wrap = true, .hidden = true}},
        {{&F::Label8},             960,   6120, 4575,  495,    {.font = 16, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .hidden = true}},
        {{&F::Option1},            960,   6090, 2445,  375,    {.font = 12, .bold = true, .fore = kWhite, .back = kBand}},
        {{&F::Option2},            960,   6480, 2445,  375,    {.font = 12, .bold = true, .fore = kWhite, .back = kBand}},
        {{&F::Option1Label},       1200,  6090, 2205,  375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Option2Label},       1200,  6480, 2205,  375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::Command5},           4320,  6120, 1215,  375,    {.bold = true, .hidden = true}},
        {{&F::Command1},           4320,  6120, 1215,  375,    {.bold = true, .hidden = true}},
        {{&F::Command4},           4320,  6840, 1215,  375,    {.bold = true, .hidden = true}},
        {{&F::cmdless},            840,   7680, 375,   375,    {.caption = "-"}},
        {{&F::cmdmore},            1320,  7680, 375,   375,    {.caption = "+"}},
        {{&F::Label13},            1800,  7710, 2775,  375,    {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear}},
        {{&F::cmdlessvis},         6240,  7560, 255,   285,    {.caption = "-"}},
        {{&F::cmdmorevis},         6555,  7560, 255,   285,    {.caption = "+"}},
        {{&F::HideStuffImage},     7320,  7560, 375,   375},
        {{&F::ShowStuffImage},     7320,  7560, 375,   375},
        {{&F::ResizePic},          7800,  7560, 375,   375,    {.front = true}},
        {{&F::HelpPic},            8280,  7560, 375,   375,    {.front = true}},
        {{&F::Command2},           8760,  7560, 1215,  375,    {.bold = true}},
        {{&F::Command3},           10080, 7560, 1215,  375,    {.bold = true}},
        {{&F::darklabel},          0,     0,    255,   255,    {.back = kBand, .hidden = true}},
    };
    return kDesign;
}

constexpr int kTiles = RevealGame::kTiles;

} // namespace

frmPicReveal::frmPicReveal() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    BuildDesign(*this, DesignTable());

    // In milliseconds: the roulette moves every 400, a tile opens 500 after the roulette stops,
    // and twelve clock steps of 500 give six seconds to answer.
    Timer1.setInterval(400);
    Timer2.setInterval(500);
    Timer3.setInterval(500);
    Timer4.setInterval(50);
    // No timer may run before Start; each is enabled by the step of play that needs it.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4}) t->setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };

    bindFrame(&Command2, &Command3);
    // The first pair of buttons is tied to the number of pictures in a game, the second to the
    // length of the answer list. Form_Load passes both counts to the game.
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByEight, CountTarget::PicRevealCount);
    bindCountButtons(&cmdlessvis, &cmdmorevis, CountSteps::ByOne, CountTarget::GameItemCount);
    // Hidden: every row. Shown again: the rows still in play.
    bindAnswerList(
        &HideStuffImage, &ShowStuffImage, [this] { return m_game.shownCount(); },
        [this](int i, bool hiding) -> std::vector<VbControl*> {
            if (!hiding && !m_game.rowInPlay(i)) return {};
            return {&Label2(i), &CoverLabel2(i), &Shape1(i), &Label7(i)};
        });
    gameTimer = &Timer3;
    returnTimer = &Timer1;

    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option1Label.Click = [this] { Option1Label_Click(); };
    Option2Label.Click = [this] { Option2Label_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    // Both the text and the cover above it take clicks, so a click beside a short answer still
    // picks its row.
    Label2.Click = [this](int i) { Label2_Click(i); };
    CoverLabel2.Click = [this](int i) { CoverLabel2_Click(i); };
}

// The timer handlers return early on this without stopping their timers, so ticks are dropped and
// the game stands still until the window is back.
bool frmPicReveal::minimised() const { return WindowState() == vbMinimized; }

void frmPicReveal::Form_Load()
{
    ProgramState& s = state();
    // The design's hand runs from y 570 to 780, so this is 210 in unscaled units. Later uses
    // multiply it by the layout scale, so it must be taken before the line is moved.
    ClockHandLength = CLng(Line1.Y2() - Line1.Y1());
    // All four boxes get the same place, 150 inside the white frame: 960 + 150 = 1110 across and
    // 4575 - 300 = 4275 wide.
    for (VbImage* image : {&Image1, &Image2, &Image3, &Image4})
        image->Move(Label12.Left() + 150, Label12.Top() + 150, Label12.Width() - 300, Label12.Height() - 300);

    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Picture);
    std::vector<RevealPair> list;
    // The order is kept, so an index from the game is also an index into ExercisePairs;
    // Command4_Click relies on this for the spare pictures.
    for (int k = 0; k < pairs.count(); ++k) list.push_back({pairs.at(k).picture, pairs.at(k).right});
    const int n = pairs.count();

    FrameHead();
    if (n <= 16) Label13.setLeft(cmdless.Left());

    // The game: its list and first picture.
    m_game.load(std::move(list), s.PicRevealCount, s.GameItemCount);
    const int shown = m_game.shownCount();
    Label13.setCaption(QStringLiteral("1/") + QString::number(m_game.gamePictureCount()));

    // The design holds only cover 0; the others are made for the rows shown. A cover index at or
    // above shownCount() therefore does not exist, and showRow() must not be given one.
    for (int i = 1; i < shown; ++i) CoverLabel2.Load(i);
    for (int i = 0; i < shown; ++i) {
        CoverLabel2(i).setCaption(QString());
        CoverLabel2(i).setVisible(true);
        // Raised to the front so that the cover, not the label under it, takes the click.
        CoverLabel2(i).ZOrder(0);
    }
    for (int i = 0; i < kTiles; ++i) {
        // Tile 0 comes from the design and the others are loaded here, each placed 15 inside its
        // white square so that a rim stays visible.
        VbShape& tile = i > 0 ? ShapeLabel1.Load(i) : ShapeLabel1(0);
        const VbLabel& square = Label1(16 + i);
        tile.ZOrder(0);
        tile.setVisible(true);
        tile.Move(square.Left() + 15, square.Top() + 15, square.Width() - 30, square.Height() - 30);
        tile.setBorderColor(VbColor(kWhite));
        tile.setBorderWidth(4);
        tile.setFillColor(Shape2(0).FillColor());
        // There are sixteen list frames as well as sixteen tiles, so one loop can serve both.
        Shape1(i).setBorderColor(Shape2(0).FillColor());
        Label1(16 + i).setBackColor(VbColor(kWhite));
        // The inner square becomes transparent and borderless, which lets the colour of the tile
        // below show through.
        Label1(i).setBackStyle(0);
        Label1(i).setBorderStyle(0);
        Label1(i).ZOrder(0);
    }
    // The tiles have just been raised, so the clock's parts are brought forward again after them,
    // the centre dot last to cover the end of the hand.
    Shape3(0).ZOrder(0);
    Line1.ZOrder(0);
    Shape3(1).ZOrder(0);
    showClock(false);

    Command1.setCaption(AT(295));
    Command4.setCaption(AT(167));
    Command5.setCaption(AT(122));
    Option1.setCaption(AT(296));
    Option2.setCaption(AT(297));
    Label11.setCaption(AT(277));
    // The options keep only their buttons; their captions stand in labels beside them.
    for (auto [button, label] : {std::pair{&Option1, &Option1Label}, std::pair{&Option2, &Option2Label}}) {
        // The label's width is taken before the button shrinks: 2445 - 240 = 2205. After the next
        // line it would come out negative.
        label->setWidth(button->Width() - 240);
        button->setWidth(210);
        label->setLeft(button->Left() + 240);
        label->setCaption(button->Caption());
        label->setFontSize(FitFontSize(label->Caption(), label->Width(), button->Height(), button->FontSize(), 1));
        label->setWordWrap(true);
        label->setAutoSize(true);
        // Centres the label on its button; the height is final only once font, wrapping and
        // auto-size are set.
        label->setTop(button->Top() + (button->Height() - label->Height()) / 2);
    }

    // The list and the picture.
    for (int i = 0; i < shown; ++i) {
        Label2(i).setCaption(m_game.answerText(i));
        Label7(i).setCaption(QString::number(i + 1));
    }
    Image1.setVisible(false);
    // An exercise without pairs has no target, and target() would raise an error.
    if (m_game.targetItem() >= 0) ShowPictureOrPlaceholder(Image1, m_game.target().picture);
    Image1.setVisible(true);

    // The design makes sixteen rows, so those past the end of the list are hidden, not removed.
    for (int i = shown; i < 16; ++i) {
        Label2(i).setVisible(false);
        Label7(i).setVisible(false);
        Shape1(i).setVisible(false);
    }
    layOutList();
    // layOutList() works in unscaled units and leaves AnswerTextWidth for fitAnswers(), which
    // multiplies it by the scale; hence this order.
    s.LayoutScale = 1;
    fitAnswers(Fit::AtLoad);

    // An empty list still uses row 0 as its reference, so the index never falls to -1.
    const int last = std::max(shown, 1) - 1;
    cmdlessvis.setLeft(Shape1(0).Left() + 15);
    cmdmorevis.setLeft(cmdlessvis.Left() + cmdlessvis.Width() + 60);
    cmdlessvis.setTop(Command2.Top());
    cmdmorevis.setTop(Command2.Top());
    // The button's lower edge ends 15 above that of the last row, and the answer text below the
    // picture then fills the room down to 30 above the button.
    Command4.setTop(Shape1(last).Top() + Shape1(last).Height() - (Command4.Height() + 15));
    Label8.setHeight(Command4.Top() - Label8.Top() - 30);
    Shape2(0).Move(0, Shape2(0).Top(), Width(), Shape2(0).Height());
    Shape2(0).ZOrder(1);

    FrameTail();
}

// Shares the band's height among the rows shown and places frame, number, text and cover of each.
void frmPicReveal::layOutList()
{
    const int n = std::max(m_game.shownCount(), 1);
    const double top = CLng(Shape2(0).Top() + 225);
    // Neighbouring rows overlap by 15 to share a border line, so 15 per row is added to the room.
    const double room = CLng(Shape2(0).Height() - 480 + 15 * n);
    // Row 15 still has its design place here. With sixteen rows the loop moves it too, so its left
    // edge and width are read beforehand.
    const double left = Shape1(15).Left();
    const double w = Shape1(15).Width();
    // Rounded down to a multiple of 15. Sixteen rows have 5655 + 240 = 5895 to share, or 368 each,
    // which gives 360; four rows have 5715, or 1428 each, which gives 1425.
    const double h = CLng(std::floor(room / n / 15) * 15);
    for (int i = 0; i < m_game.shownCount(); ++i) {
        VbShape& frame = Shape1(i);
        const double numberWidth = Label7(i).Width();
        frame.Move(left + numberWidth + 60, top + i * (h - 15), w - (numberWidth + 60), h);
        Label7(i).setLeft(left);
        Label2(i).setLeft(left + 540);
        Label2(i).setWidth(frame.Width() - 660);
        // Kept unscaled for fitAnswers(); every row gives the same width, 4380 - 660 = 3720 in the
        // design's measures.
        AnswerTextWidth = CLng(Label2(i).Width());
        Label7(i).setTop(frame.Top() + 15);
        Label2(i).setTop(frame.Top() + (h - Label2(i).Height()) / 2);
        CoverLabel2(i).Move(frame.Left(), frame.Top(), frame.Width(), frame.Height());
    }
}

// The answers' fonts at the scale in force: the first way (load and relayout) fits the
// text a little above the frame's middle, the second (Next) centres text and number.
void frmPicReveal::fitAnswers(Fit way)
{
    const double s = CurrentLayoutScale();
    const int n = m_game.shownCount();
    for (int i = 0; i < n; ++i) {
        VbLabel& text = Label2(i);
        const VbShape& frame = Shape1(i);
        const double box = way == Fit::AtLoad ? frame.Height() - 45 * s : frame.Height();
        text.setAutoSize(true);
        text.setWordWrap(true);
        text.setWidth(s * AnswerTextWidth);
        // The size passed in falls as the list grows: 31 - 4 = 27 for four rows, 31 - 16 = 15 for
        // sixteen, both times the scale.
        text.setFontSize(FitFontSize(text.Caption(), CInt(s * AnswerTextWidth), box, CInt(s * (31 - n)), 1));
        text.setWidth(s * AnswerTextWidth);
        text.setAutoSize(true);
        Label7(i).setAutoSize(true);
        if (way == Fit::AtLoad) {
            // Uses the label's height after fitting, so the top has to be set after the font and
            // width.
            text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2 - 15 * s);
            Label7(i).setTop(frame.Top() + 15 * s);
        } else {
            text.setTop(frame.Top() + (frame.Height() - text.Height()) / 2);
            Label7(i).setTop(frame.Top() + (frame.Height() - Label7(i).Height()) / 2);
        }
    }
}

void frmPicReveal::RelayoutHook()
{
    // The timers are held during the relayout, and only those that were running start again.
    // Enabling all four would set off stages of play that are not due.
    VbTimer* timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    bool ran[4];
    for (int t = 0; t < 4; ++t) {
        ran[t] = timers[t]->Enabled();
        timers[t]->setEnabled(false);
    }
    fitAnswers(Fit::AtLoad);
    if (IsTagVisibleText(Label8.Tag()))
        Label8.setFontSize(FitFontSize(Label8.Caption(), Label8.Width(), Label8.Height(), Label8.FontSize(), 1));
    // The band is stretched to the form's new width and sent to the back, or it would cover the
    // controls.
    Shape2(0).Move(0, Shape2(0).Top(), Width(), Shape2(0).Height());
    Shape2(0).ZOrder(1);
    for (int t = 0; t < 4; ++t)
        if (ran[t]) timers[t]->setEnabled(true);
}

// ---- Players and Start

void frmPicReveal::Option1_Click()
{
    Command5.setVisible(true);
    m_game.choosePlayers(1);
    // A single player's score takes the second player's place at the right, without a number in
    // front.
    Label6(0).Move(Label6(1).Left(), Label6(1).Top());
    // The tag is written along with the move so that it agrees with the label's new place.
    TagLeftTop(Label6(0), CLng(Label6(0).Left()), CLng(Label6(0).Top()));
    Label6(0).setVisible(true);
    Label6(1).setVisible(false);
    Label9(0).setVisible(false);
    Label9(1).setVisible(false);
}

void frmPicReveal::Option2_Click()
{
    Command5.setVisible(true);
    m_game.choosePlayers(2);
    // The score goes directly after the "1:" label, at 5880 + 1095 = 6975 in design units, undoing
    // a move made by an earlier choice of one player.
    Label6(0).Move(Label9(0).Left() + Label9(0).Width(), Label9(0).Top());
    TagLeftTop(Label6(0), CLng(Label6(0).Left()), CLng(Label6(0).Top()));
    for (VbLabel* l : {&Label6(0), &Label6(1), &Label9(0), &Label9(1)}) l->setVisible(true);
}

void frmPicReveal::Option1Label_Click()
{
    // Setting the value is expected to raise Click, as in Visual Basic. An option already chosen
    // would not change, so its handler is called directly.
    if (Option1.Value()) Option1_Click();
    else Option1.setValue(true);
}

void frmPicReveal::Option2Label_Click()
{
    if (Option2.Value()) Option2_Click();
    else Option2.setValue(true);
}

void frmPicReveal::showPlayers()
{
    // With one player the score keeps its white; there is no turn to mark.
    if (m_game.playerCount() != 2) return;
    const int now = m_game.currentPlayer();
    for (int p = 0; p < 2; ++p) {
        const QColor c = p == now ? VbColor(kWhite) : darklabel.BackColor();
        Label6(p).setForeColor(c);
        Label9(p).setForeColor(c);
    }
}

void frmPicReveal::Command5_Click()
{
    m_game.start();
    // The game refuses to start without players or a picture, and the choices then stay on screen.
    if (m_game.phase() != RevealGame::Phase::Roulette) return;
    showPlayers();
    for (VbControl* c : std::initializer_list<VbControl*>{&Option1, &Option2, &Option1Label, &Option2Label, &Command5})
        c->setVisible(false);
    Timer1.setEnabled(true);
}

// ---- The roulette, Reveal and the opening

void frmPicReveal::Timer1_Timer()
{
    if (minimised()) return;
    const RevealGame::RouletteStep step = m_game.rouletteTick();
    // The old tile is restored before the new one is lit. The roulette can draw the same tile
    // again, and in the other order that tile would end up dark.
    if (step.unlit >= 0) ShapeLabel1(step.unlit).setFillColor(Shape2(0).FillColor());
    // Reveal appears on the same tick that lights a tile, because the game ignores a press while
    // none is lit.
    if (!Command1.Visible()) Command1.setVisible(true);
    if (step.stopped) {
        Timer1.setEnabled(false);
        Timer1.setInterval(400);
        Timer2.setEnabled(true);
        Command1.setVisible(false);
        return;
    }
    if (step.lit >= 0) ShapeLabel1(step.lit).setFillColor(BackColor());
}

// Only sets a flag in the game; the roulette stops at the next tick, up to 400 ms later.
void frmPicReveal::Command1_Click() { m_game.pressReveal(); }

void frmPicReveal::Timer2_Timer()
{
    if (minimised()) return;
    // Fires once for each opening, so it is stopped before anything else is done.
    Timer2.setEnabled(false);
    const int tile = m_game.openTile();
    if (tile < 0) return;
    // A tile has three layers, the inner square, the coloured shape and the white back, and the
    // picture shows only when all three are gone.
    Label1(tile).setVisible(false);
    ShapeLabel1(tile).setVisible(false);
    Label1(tile + 16).setVisible(false);
    Timer3.setEnabled(true);
    Label11.setVisible(true);
    showClock(true);
}

// ---- The answer clock

void frmPicReveal::showClock(bool shown)
{
    Shape3(0).setVisible(shown);
    Shape3(1).setVisible(shown);
    Line1.setVisible(shown);
}

// The hand straight up from the clock's centre, kept in its tag.
void frmPicReveal::handUp()
{
    Line1.setX1(Line1.X2());
    Line1.setY1(Line1.Y2() - ClockHandLength * CurrentLayoutScale());
    TagLine(Line1, CLng(Line1.X1()), CLng(Line1.X2()), CLng(Line1.Y1()), CLng(Line1.Y2()));
}

// Moves the hand one step and shows the points. On the twelfth step the time is up, and the try
// ends as a wrong answer does, but with no row removed.
void frmPicReveal::Timer3_Timer()
{
    if (minimised()) return;
    const RevealGame::ClockStep c = m_game.clockTick();
    // Step 0 means that no answer is awaited, so the timer has nothing left to count.
    if (c.step == 0) {
        Timer3.setEnabled(false);
        return;
    }
    const double l = ClockHandLength * CurrentLayoutScale();
    const auto move = RevealGame::HandMove(c.step);
    // X1 and Y1 are the hand's tip, X2 and Y2 the centre. At scale 1 the first step moves the tip
    // by 0.5 * 210 = 105 right and 0.15 * 210 = 31.5 down.
    Line1.setX1(Line1.X1() + move[0] * l);
    Line1.setY1(Line1.Y1() + move[1] * l);
    TagLine(Line1, CLng(Line1.X1()), CLng(Line1.X2()), CLng(Line1.Y1()), CLng(Line1.Y2()));
    if (!c.timeUp) {
        Label5.setCaption(RevealGame::PointsText(m_game.picturePoints()));
        return;
    }
    Timer3.setEnabled(false);
    Label11.setVisible(false);
    // The hand needs no reset here: after twelve steps it points straight up again.
    showClock(false);
    afterFailure(c.failure);
}

// ---- Answering

void frmPicReveal::showRow(int row, bool shown)
{
    for (VbControl* c : std::initializer_list<VbControl*>{&Label2(row), &CoverLabel2(row), &Label7(row), &Shape1(row)})
        c->setVisible(shown);
}

void frmPicReveal::CoverLabel2_Click(int index)
{
    if (m_game.rowInPlay(index)) Label2_Click(index);
}

void frmPicReveal::Label2_Click(int index)
{
    // The game judges the click first, so one made during the roulette or after the picture is
    // over is ignored and leaves clock and timers alone.
    const RevealGame::AnswerResult r = m_game.answer(index);
    if (r.answer == RevealGame::Answer::Ignored) return;
    Timer3.setEnabled(false);
    Label11.setVisible(false);
    showClock(false);
    // An answer stops the hand partway round, so it is put back for the next try.
    handUp();
    if (r.answer == RevealGame::Answer::Won) {
        Label8.setCaption(m_game.target().text);
        // Fitted from 16 times the scale, not from the label's present size, so a long answer does
        // not leave a smaller font for the next one.
        Label8.setFontSize(FitFontSize(Label8.Caption(), Label8.Width(), Label8.Height(),
                                       CInt(16 * CurrentLayoutScale()), 1));
        Label8.setFontBold(true);
        TagFontSize(Label8, Label8.FontSize());
        Label8.setVisible(true);
        for (int i = 0; i < kTiles; ++i) {
            Label1(i).setVisible(false);
            ShapeLabel1(i).setVisible(false);
            Label1(16 + i).setVisible(false);
        }
        // A win does not pass the turn, so the current player is still the one who answered.
        const int p = m_game.currentPlayer();
        Label6(p).setCaption(RevealGame::ScoreText(m_game.score(p)));
        pictureEnded(r.gameOver);
        return;
    }
    showRow(index, false);
    Label2(index).setEnabled(false);
    afterFailure(r.failure);
}

// Ends a failed try, whether by a wrong answer or by the clock. The game has already changed
// points and turn, so this only paints them and either restarts the roulette or closes the
// picture.
void frmPicReveal::afterFailure(const RevealGame::Failure& f)
{
    Label5.setCaption(RevealGame::PointsText(m_game.picturePoints()));
    if (f.turnPassed) showPlayers();
    if (!f.pictureLost) {
        Timer1.setEnabled(true);
        return;
    }
    // The picture is lost: it opens, and only its right answer stays in the list.
    for (int i = 0; i < kTiles; ++i) {
        Label1(i).setVisible(false);
        ShapeLabel1(i).setVisible(false);
        Label1(16 + i).setVisible(false);
    }
    // Rows are compared by text, as the game does in judging, so a second row with the same answer
    // stays too.
    for (int i = 0; i < m_game.shownCount(); ++i)
        if (m_game.answerText(i) != m_game.target().text) showRow(i, false);
    const int p = m_game.currentPlayer();
    Label6(p).setCaption(RevealGame::ScoreText(m_game.score(p)));
    pictureEnded(f.gameOver);
}

void frmPicReveal::pictureEnded(bool gameOver)
{
    if (!gameOver) {
        Command4.setVisible(true);
        return;
    }
    Command4.setVisible(false);
    Command1.setVisible(false);
    Notice(this, AT(157), QStringLiteral("Quarvelin"));
    // The form can be unloaded while the notice is open, and its controls must not be touched
    // after that.
    if (isUnloaded()) return;
    for (int i = 0; i < 16; ++i) Label2(i).setEnabled(false);
}

// ---- Next

void frmPicReveal::Command4_Click()
{
    // Brings in the next picture. Rows are refilled while their texts are hidden, the tiles return
    // before the picture is loaded, and the roulette starts last.
    Label8.setVisible(false);
    m_game.next();
    // The game moves on only from PictureOver; in other cases the screen is left as it is.
    if (m_game.phase() != RevealGame::Phase::Roulette) return;
    const int n = m_game.shownCount();
    for (int i = 0; i < n; ++i) {
        Label2(i).setVisible(false);
        Label2(i).setCaption(m_game.answerText(i));
    }
    // Needs the new captions, since each font is fitted to its text.
    fitAnswers(Fit::AtNext);
    for (int i = 0; i < n; ++i) {
        Label2(i).setVisible(true);
        // Wrong answers disabled their labels during the last picture, so every row is enabled
        // again.
        Label2(i).setEnabled(true);
    }
    // The old picture is hidden and the tiles are put back first, so the new one never appears
    // uncovered.
    Image1.setVisible(false);
    for (int i = 0; i < kTiles; ++i) {
        ShapeLabel1(i).setFillColor(Shape2(0).FillColor());
        Label1(i).setVisible(true);
        ShapeLabel1(i).setVisible(true);
        Label1(16 + i).setVisible(true);
    }
    ShowPictureOrPlaceholder(Image1, m_game.target().picture);
    Image1.setVisible(true);
    // Brings back the numbers, frames and covers too, which a wrong answer or a lost picture had
    // hidden.
    for (int i = 0; i < n; ++i) showRow(i, true);

    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Picture);
    VbImage* extra[] = {&Image2, &Image3, &Image4};
    // The spare boxes lie behind Image1. With a single pair the game draws no extra pictures and
    // the loop does nothing.
    for (size_t k = 0; k < m_game.extraPictures().size() && k < 3; ++k)
        ShowPictureOrPlaceholder(*extra[k], pairs.at(m_game.extraPictures()[k]).picture);
    // Empties the spare boxes again 50 ms later.
    Timer4.setEnabled(true);

    Command4.setVisible(false);
    Label5.setCaption(RevealGame::PointsText(m_game.picturePoints()));
    // The second picture of eight reads "2/8".
    Label13.setCaption(QString::number(m_game.picturesPlayed()) + u'/' + QString::number(m_game.gamePictureCount()));
    update();
    Timer1.setEnabled(true);
}

void frmPicReveal::Timer4_Timer()
{
    if (minimised()) return;
    // Only the pictures are dropped; the boxes stay in place for the next round.
    for (VbImage* image : {&Image2, &Image3, &Image4}) image->setPicture(QString());
    Timer4.setEnabled(false);
}

QV_REGISTER_FORM(frmPicReveal)

} // namespace qv
