/*
 * Shows and times a letter game whose rules live in m_game. Timer1 drives the row down through
 * fall() and repaints blocks and stack from the game's state. Clicking the tile with the wanted
 * letter starts Timer4, which flies it to a block and then calls arrive(). A solved or lost word
 * starts Timer5, which lays the next word and sets Timer1 going again, while a lost game starts
 * Timer6, which paints the face. The game gives positions in design units, so they are scaled and
 * offset before a control is moved.
 */
#include "FallingLettersForm.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "games/kit/TileTray.h"

namespace qv::fallingletters {

using namespace activity;

namespace {

using F = FallingLettersForm;
using Row = ControlRow<F>;

constexpr unsigned kBack = 4210752, kBand = 5000268, kWell = 16761024, kWall = 8421504;
constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0, kRed = 255, kGreen = 65280;
constexpr double kLineStart = 28, kFlightRise = 500, kFormWidth = 12000;
constexpr games::TrayRule kTray{.gap = 60, .limit = 12000, .span = 12000};

constexpr Look Solid(unsigned colour) { return {.border = 0, .shape = VbShape::Rectangle, .fillStyle = 0, .fill = colour}; }

// The last triple of an array row is its count and its steps across and down: {5, 1680, 0} puts
// the lamps at 2280, 3960, 5640, 7320 and 9000. Label6 has one element more than there are columns
// because tile slots count from 1; element 0 stays hidden.
std::vector<Row> Design(const FallLooks& l)
{
    const Look block{.back = kRowColours[0], .backStyle = 1, .border = 1, .caption = ""};
    const Look tile{.font = 27.75, .bold = true, .fore = kBlack, .back = kWhite, .backStyle = 1, .align = 2,
                    .autoSize = true, .caption = "", .hidden = true};
    return {
        // control            left     top        width    height   look
        {{&F::Shape6},        0,       2520,      12000,   5295,    Solid(kBand)},
        {{&F::Shape4},        kWellLeft, kWellTop, kWellWidth, 3975, Solid(kWell)},
        {{&F::Shape5, 0},     3240,    2760,      255,     4095,    Solid(kWall)},
        {{&F::Shape5, 1},     8280,    2760,      255,     4095,    Solid(kWall)},
        {{&F::Shape5, 2},     3240,    6600,      5295,    255,     Solid(kWall)},
        {{&F::Shape3, 0},     2280,    240,       495,     495,     {.border = 1, .borderColor = kWall, .shape = VbShape::Circle, .fillStyle = 0, .fill = games::Lamps::kOff}, {5, 1680, 0}},
        {{&F::Label4, 0},     kFirstColumn, kEmptyColumn, kBlockWidth, kBlockHeight, {.back = 8388736, .backStyle = 1, .border = 1, .caption = "", .hidden = true}, {kStackCells, 0, 0}},
        {{&F::Label3, 0},     kFirstColumn, kRowStart, kBlockWidth, kBlockHeight, block, {kColumns, kColumnGap, 0}},
        {{&F::Label7},        0,       6960,      11835,   720,     {.back = kBlack, .backStyle = 1, .caption = ""}},
        {{&F::Label6, 0},     0,       7080,      495,     495,     tile, {kColumns + 1, 0, 0}},
        {{&F::Label2},        5865,    l.lineTop, 270,     675,     {.font = kLineStart, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2, .autoSize = true, .caption = ""}},
        {{&F::Label5},        8640,    2760,      2985,    480,     {.font = 18, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2, .caption = "0"}},
        {{&F::Command2},      10560,   5880,      1095,    375,     {.font = 9.75, .bold = true}},
        {{&F::Command1},      10560,   6360,      1095,    375,     {.font = 9.75, .bold = true}},
        {{&F::ResizePic},     10680,   240,       375,     375},
        {{&F::HelpPic},       11160,   240,       375,     375},
    };
}

} // namespace

FallingLettersForm::FallingLettersForm(const char* formName, const FallVariant& variant, const FallLooks& looks)
    : ActivityForm(formName), m_game(variant), m_looks(looks)
{
    setScaleSize(12000, 8160);
    setBackColor(VbColor(kBack));
    const std::vector<Row> rows = Design(looks);
    BuildDesign(*this, std::span<const Row>(rows));

    Timer1.setInterval(kFallInterval);
    Timer4.setInterval(5);
    // The flight, next-word and fill timers start switched off, since an event in the game has to
    // start them: a right tile, the end of a word, the end of the game.
    Timer4.setEnabled(false);
    Timer5.setInterval(1500);
    Timer5.setEnabled(false);
    Timer6.setInterval(10);
    Timer6.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };
    animationTimers.add({&Timer1, &Timer4, &Timer5, &Timer6});
    gameTimer = &Timer1;

    bindFrame(&Command2, &Command1);
    Label6.MouseDown = [this](int i, int b, int s, double x, double y) { Label6_MouseDown(i, b, s, x, y); };
}

// Turns design units into window units. With a scale of 1.5 and an offset of 200, a left of 240
// becomes 200 + 360 = 560. The offset applies to the left alone; the top is scaled from 0.
void FallingLettersForm::Place(VbControl& c, double left, double top)
{
    const double ls = CurrentLayoutScale();
    c.Move(CurrentLayoutOffsetX() + left * ls, top * ls);
    TagCurrentPlace(c);
}

// Goes through all the columns, also those the word does not use. blockShown() is false for
// unused, landed and answered blocks, so one call both moves the row and hides what has left it.
void FallingLettersForm::PlaceBlocks()
{
    for (int c = 0; c < kColumns; ++c) {
        VbLabel& b = Label3(c);
        Place(b, m_game.blockLeft(c), m_game.blockTop(c));
        b.setVisible(m_game.blockShown(c));
    }
}

// Stack entry i is drawn by Label4(i). The index stays within the array because the game stores no
// more than kStackCells entries.
void FallingLettersForm::PlaceStack()
{
    const std::vector<StackCell>& stack = m_game.stack();
    for (size_t i = 0; i < stack.size(); ++i) {
        VbLabel& cell = Label4(static_cast<int>(i));
        Place(cell, stack[i].left, stack[i].top);
        cell.setBackColor(VbColor(stack[i].colour));
        cell.setVisible(true);
    }
}

// The line is shrunk before it is placed, because the centring and the lowest allowed top both use
// its new width and height. LineFitted() comes last, so that a variant sees the final place.
void FallingLettersForm::FitAnswerLine()
{
    const double ls = CurrentLayoutScale();
    games::ShrinkLineToWidth(Label2, kLineStart * ls, m_looks.lineWidest * ls);
    // The line stands centred on the window, and ends above the row of blocks where a
    // row starts its fall (the tails of its letters stood under the blocks).
    Label2.setLeft(CurrentLayoutOffsetX() + kFormWidth * ls / 2 - Label2.Width() / 2);
    Label2.setTop(std::min(m_looks.lineTop * ls, kRowStart * ls - Label2.Height()));
    TagCurrentPlace(Label2);
    LineFitted();
}

void FallingLettersForm::LayTray()
{
    std::vector<VbLabel*> tiles;
    for (int s = 1; s <= m_game.rowSize(); ++s) tiles.push_back(&Label6(s));
    games::LayTileTray(tiles, Label7, kTray);
    // Goes on past rowSize(), so that tiles left over from a longer row are hidden.
    for (int s = 1; s <= kColumns; ++s) Label6(s).setVisible(!Waiting() && m_game.tileShown(s));
    const int flying = m_game.flyingTile();
    // A flying tile is shown on its own account: when the word ends under it, the game clears the
    // tile slots but the flight goes on.
    if (flying > 0) Label6(flying).setVisible(true);
}

void FallingLettersForm::PaintLamps()
{
    games::PaintLamps(m_game.lamps(), {&Shape3(0), &Shape3(1), &Shape3(2), &Shape3(3), &Shape3(4)});
}

void FallingLettersForm::PaintAllLamps(unsigned colour)
{
    for (int i = 0; i < games::Lamps::kCount; ++i) Shape3(i).setFillColor(VbColor(colour));
}

void FallingLettersForm::HideTiles()
{
    for (int s = 0; s <= kColumns; ++s) Label6(s).setVisible(false);
}

void FallingLettersForm::ShowTiles()
{
    for (int s = 1; s <= kColumns; ++s) Label6(s).setVisible(m_game.tileShown(s));
}

// The word must already be laid in the game, since row, tiles, answer line and score are all read
// from it here.
void FallingLettersForm::ShowWord()
{
    HideTiles();
    for (int c = 0; c < kColumns; ++c) Label3(c).setBackColor(VbColor(m_game.colour()));
    PlaceBlocks();
    // The captions come before LayTray() because the tiles size themselves to their text.
    for (int s = 1; s <= kColumns; ++s) Label6(s).setCaption(m_game.tileText(s));
    LayTray();
    Label2.setCaption(m_game.shown());
    // Clears the green or red that the last click or a lost word left behind.
    Label2.setForeColor(VbColor(kWhite));
    FitAnswerLine();
    PaintLamps();
    Label5.setCaption(QString::number(m_game.score()));
}

void FallingLettersForm::StopTimers()
{
    for (VbTimer* t : {&Timer1, &Timer4, &Timer5, &Timer6}) t->setEnabled(false);
}

void FallingLettersForm::Timer1_Timer()
{
    // While the variant waits, the timer keeps ticking without effect, so the fall resumes by
    // itself when the wait ends.
    if (TickWaits(*this) || Waiting()) return;
    const FallingLettersGame::Tick t = m_game.fall();
    PlaceBlocks();
    if (t.landed) PlaceStack();
    if (t.over) {
        GameOver();
        return;
    }
    if (t.wordEnded) WordLost();
}

// Every block has come to rest before the word was found: the answer in red.
void FallingLettersForm::WordLost()
{
    Timer1.setEnabled(false);
    // Undoes the shorter interval that a given-up word fell with.
    Timer1.setInterval(kFallInterval);
    Label2.setCaption(m_game.answer());
    Label2.setForeColor(VbColor(kRed));
    FitAnswerLine();
    PaintAllLamps(kRed);
    HideTiles();
    // Timer4 is left running, so a tile already in the air still arrives and scores; it has to be
    // shown again after HideTiles().
    if (m_game.flyingTile() > 0) Label6(m_game.flyingTile()).setVisible(true);
    Timer5.setEnabled(true);
}

// A row came to rest in the top row: the game stops, and the well fills with the face.
void FallingLettersForm::GameOver()
{
    HideTiles();
    Label2.setCaption(m_game.answer());
    Label2.setForeColor(VbColor(kRed));
    FitAnswerLine();
    PaintAllLamps(kRed);
    // A pending next word or a flight would otherwise go on behind the fill.
    Timer5.setEnabled(false);
    Timer1.setEnabled(false);
    Timer4.setEnabled(false);
    m_fillStep = 0;
    Timer6.setEnabled(true);
}

// Lets one tile fly at a time. A right click only starts the flight; the letter and its points
// come with arrive(). Giving up does not end the word here: Timer1 runs on at the shorter interval
// until the row has come to rest, and WordLost() follows from there.
void FallingLettersForm::Label6_MouseDown(int index, int, int, double, double)
{
    if (Waiting() || Timer4.Enabled()) return;
    switch (m_game.click(index)) {
    case Click::Ignored: return;
    case Click::Right:
        Label2.setForeColor(VbColor(kGreen));
        // Brings the tile to the front, so that it does not pass behind the others on its way.
        Label6(index).ZOrder(0);
        Timer4.setEnabled(true);
        return;
    case Click::Wrong:
        PaintLamps();
        Label2.setForeColor(VbColor(kRed));
        return;
    case Click::GivenUp:
        PaintLamps();
        Label2.setForeColor(VbColor(kRed));
        HideTiles();
        Label2.setCaption(m_game.answer());
        FitAnswerLine();
        Timer1.setInterval(kFastFallInterval);
        return;
    }
}

// The target is worked out anew on each tick, because the row goes on falling during the flight.
// The tile in slot s heads for block s - 1, whatever place its letter has in the answer: slot 3
// goes to block 2.
void FallingLettersForm::Timer4_Timer()
{
    if (TickWaits(*this)) return;
    const int slot = m_game.flyingTile();
    // The flight was called off, as happens when the game ends or a new word is laid.
    if (slot < 1) {
        Timer4.setEnabled(false);
        return;
    }
    VbLabel& tile = Label6(slot);
    const double ls = CurrentLayoutScale();
    const double targetLeft = CurrentLayoutOffsetX() + m_game.blockLeft(slot - 1) * ls;
    const double targetTop = m_game.blockTop(slot - 1) * ls;
    const games::FlightStep step = games::StepFlight(tile.Left(), tile.Top(), targetLeft, targetTop, kFlightRise * ls);
    if (!step.arrived) {
        tile.Move(step.left, step.top);
        TagCurrentPlace(tile);
        return;
    }
    tile.setVisible(false);
    Label3(slot - 1).setVisible(false);
    Timer4.setEnabled(false);
    // arrive() clears the flying slot, so the lines above and below must not ask for it again.
    const bool solved = m_game.arrive();
    Label2.setCaption(m_game.shown());
    FitAnswerLine();
    Label5.setCaption(QString::number(m_game.score()));
    if (solved) {
        Timer1.setEnabled(false);
        Timer1.setInterval(kFallInterval);
        PaintLamps();
        Timer5.setEnabled(true);
    }
}

// Runs once for each start. The colour is drawn and the word laid before ShowWord(), which paints
// the row with both.
void FallingLettersForm::Timer5_Timer()
{
    if (TickWaits(*this)) return;
    m_game.drawColour();
    NextWord();
    ShowWord();
    Timer1.setInterval(kFallInterval);
    Timer1.setEnabled(true);
    Timer5.setEnabled(false);
}

// Fills one cell per tick, reusing the stack's labels. The step counts from 1, so Label4(0) is not
// reused. Face cells take the well's colour and stand out because the well itself is repainted in
// the band's colour.
void FallingLettersForm::Timer6_Timer()
{
    if (TickWaits(*this)) return;
    const int n = ++m_fillStep;
    Shape4.setFillColor(VbColor(kBand));
    if (n <= kFillCells) {
        const FillCell f = FillCellAt(n);
        VbLabel& cell = Label4(n);
        Place(cell, f.left, f.top);
        cell.setBackColor(VbColor(f.face ? kWell : kBand));
        cell.setVisible(true);
        return;
    }
    // Switched off before the message, since a further tick would come here and show it again.
    Timer6.setEnabled(false);
    setBackColor(VbColor(kBack));
    MsgBox2(this, AT(157), QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
}

void FallingLettersForm::BeforeHelpBox() { StopTimers(); }

void FallingLettersForm::RelayoutHook()
{
    m_game.setScale(CurrentLayoutScale());
    // The band spans the whole window, not just the scaled layout, and goes to the back so that it
    // does not cover the well.
    Shape6.Move(0, Shape6.Top(), Width(), Shape6.Height());
    Shape6.ZOrder(1);
    TagCurrentPlace(Shape6);
    if (m_game.phase() != Phase::Over) PlaceBlocks();
    FitAnswerLine();
    LayTray();
    RelayoutLines();
}

} // namespace qv::fallingletters
