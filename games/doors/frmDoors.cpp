/*
 * Runs a quiz game of rooms joined by doors: the player turns, walks at the door ahead, answers a
 * question to open it and arrives in the next room, while a skull hunts. The rules live in m_game,
 * the spelling questions in m_anagram and m_typing; the window passes input to them and repaints
 * from their state. Movement is a chain of timers: Timer6 walks, a question panel opens, Timer1
 * widens the door, pbthroughTimer1 and pbthroughTimer2 lead through it. QuestionClosed joins the
 * three question kinds again. Caught can break the chain on a skull step or an arrival.
 */
#include "frmDoors.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "activities/frame/AnimationTimers.h"
#include "core/forms/KeyShapes.h"
#include "core/runtime/Random.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/media/Placeholders.h"
#include "games/kit/TileTray.h"
#include "wordgames/kit/PadKeys.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include <QPainter>
#include <cmath>

namespace qv {

using namespace activity;
using namespace doors;

namespace {

using F = frmDoors;
using Row = ControlRow<F>;

// Colours are written blue, green, red from the high byte down, so 0x00FFFF is full green plus
// full red, which is yellow, and 0x0000FF is red. VbColor turns them into Qt colours where one is
// needed.
constexpr long long kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0x00FFFF, kRed = 0x0000FF, kGrey = 0x404040;
constexpr long long kClockFace = 0x6B3A1F;

#define DOORS_PICTURE(name) ":/games/doors/pictures/" name ".svg"

constexpr Look Wall() { return {.borderColor = kWhite, .borderWidth = 4}; }
constexpr Look Knob() { return {.border = 1, .borderColor = kWhite, .shape = VbShape::Oval, .fillStyle = 0, .fill = kWhite}; }
constexpr Look Cell() { return {.border = 1, .borderColor = kWhite, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = 0}; }
constexpr Look Lamp()
{
    return {.border = 1, .borderColor = kWhite, .shape = VbShape::Circle, .fillStyle = 0, .fill = games::Lamps::kOff};
}
// The picture may be null: the arrows and the compass differ by index, so the constructor sets
// their pictures after the table is built.
constexpr Look Item(const char* picture, bool hidden = false, bool front = false)
{
    return {.stretch = true, .picture = picture, .hidden = hidden, .front = front};
}

// The table is a static local, so the span handed out stays valid after the return.
std::span<const Row> DesignTable()
{
    // For a line the four numbers are x1, y1, x2, y2, not a size. A trailing group is a repeat:
    // count with the first included, then the step right and down. {7, 360, 0} on Shape1(1) gives
    // cells 1 to 7 at 9360, 9720 and so on to 11520, and the next row starts at index 8. Code
    // below relies on these index ranges.
    static const Row kDesign[] = {
        // control                  left   top    width  height  look
        // The room: the back wall, the edges to the corners, the lamp.
        {{&F::Line1, 0},            0,     0,     2880,  840,    Wall()},
        {{&F::Line1, 1},            9000,  840,   10200, 480,    Wall()},
        {{&F::Line1, 2},            9000,  5640,  11880, 8160,   Wall()},
        {{&F::Line1, 3},            2880,  5640,  9000,  5640,   Wall()},
        {{&F::Line1, 4},            2880,  840,   9000,  840,    Wall()},
        {{&F::Line1, 5},            9000,  840,   9000,  5640,   Wall()},
        {{&F::Line1, 6},            2880,  840,   2880,  5640,   Wall()},
        {{&F::Line1, 7},            2880,  5640,  0,     8160,   Wall()},
        {{&F::Shape1, 0},           2640,  120,   1935,  375,    {.border = 0, .shape = VbShape::Oval, .fillStyle = 0, .fill = kYellow}},
        // The door ahead.
        {{&F::Shape5},              6000,  1920,  15,    3735,   {.border = 1, .borderColor = kBlack, .fillStyle = 0, .fill = kBlack}},
        {{&F::Line2, 0},            4800,  1920,  7200,  1920,   Wall()},
        {{&F::Line2, 1},            4800,  1920,  4800,  5640,   Wall()},
        {{&F::Line2, 2},            6000,  1920,  6000,  5610,   {.borderColor = kBlack, .borderWidth = 2}},
        {{&F::Line2, 3},            7200,  1920,  7200,  5640,   Wall()},
        {{&F::Shape2, 0},           5640,  3840,  255,   255,    Knob()},
        {{&F::Shape2, 1},           6120,  3840,  255,   255,    Knob()},
        // The door in the left wall.
        {{&F::Line3, 0},            2160,  1800,  840,   1560,   Wall()},
        {{&F::Line3, 1},            2160,  1800,  2160,  6240,   Wall()},
        {{&F::Line3, 2},            1560,  1680,  1560,  6810,   Wall()},
        {{&F::Line3, 3},            840,   1560,  840,   7440,   Wall()},
        {{&F::Shape3, 0},           1200,  4080,  255,   495,    Knob()},
        {{&F::Shape3, 1},           1680,  3960,  255,   435,    Knob()},
        // The door in the right wall.
        {{&F::Line4, 0},            9720,  1800,  10200, 1680,   {.borderColor = kBlack, .borderWidth = 1}},
        {{&F::Line4, 1},            11040, 1680,  11040, 7440,   Wall()},
        {{&F::Line4, 2},            10320, 1680,  10320, 6810,   Wall()},
        {{&F::Line4, 3},            9720,  1800,  9720,  6240,   Wall()},
        {{&F::Shape4, 0},           9960,  3960,  255,   435,    Knob()},
        {{&F::Shape4, 1},           10440, 4080,  255,   495,    Knob()},
        // The arrows of the five room styles, and the compass.
        {{&F::Image1, 1},           3000,  6600,  1800,  1335,   Item(nullptr, true), {5, 0, 0}},
        {{&F::Image2, 1},           7200,  6600,  1800,  1335,   Item(nullptr, true), {5, 0, 0}},
        {{&F::Image3, 1},           5130,  6840,  1800,  1335,   Item(nullptr, true), {5, 0, 0}},
        {{&F::Shape6, 0},           5160,  6000,  1695,  615,    {.border = 0, .shape = VbShape::Oval, .fillStyle = 0, .fill = kGrey}},
        {{&F::Shape6, 1},           5160,  6068,  1695,  615,    {.border = 0, .shape = VbShape::Oval, .fillStyle = 0, .fill = kGrey}},
        {{&F::Shape6, 2},           5160,  6135,  1695,  615,    {.border = 0, .shape = VbShape::Oval, .fillStyle = 0, .fill = kGrey}},
        {{&F::Image4, 0},           5610,  6090,  795,   405,    Item(nullptr, true), {4, 0, 0}},
        {{&F::Image17},             5760,  6480,  720,   720,    Item(DOORS_PICTURE("walkin"), true, true)},
        // Level, score, lives and the tallies.
        {{&F::Label2},              3480,  0,     5055,  375,    {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = 0, .align = 2}},
        {{&F::Label1},              6840,  0,     2415,  375,    {.font = 14.25, .bold = true, .fore = kWhite, .backStyle = 0, .align = 1, .caption = "0"}},
        {{&F::Image16, 0},          1680,  0,     375,   375,    Item(DOORS_PICTURE("face"))},
        {{&F::Image16, 1},          2160,  0,     375,   375,    Item(DOORS_PICTURE("face"), true), {2, 480, 0}},
        {{&F::Image11, 0},          120,   0,     375,   375,    Item(DOORS_PICTURE("keyoutline")), {3, 480, 0}},
        {{&F::Image13, 0},          120,   0,     375,   375,    Item(DOORS_PICTURE("key"), true), {3, 480, 0}},
        {{&F::Image12, 0},          120,   360,   375,   375,    Item(DOORS_PICTURE("bagoutline")), {3, 480, 0}},
        {{&F::Image14, 0},          120,   360,   375,   375,    Item(DOORS_PICTURE("bag"), true), {3, 480, 0}},
        // The map.
        {{&F::Shape9},              9330,  -15,   2565,  2550,   {.border = 0, .fillStyle = 0, .fill = kWhite}},
        {{&F::Shape1, 1},           9360,  0,     360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 8},           9360,  360,   360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 15},          9360,  720,   360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 22},          9360,  1080,  360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 29},          9360,  1440,  360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 36},          9360,  1800,  360,   360,    Cell(), {7, 360, 0}},
        {{&F::Shape1, 43},          9360,  2160,  360,   360,    Cell(), {7, 360, 0}},
        {{&F::Line5},               10440, 1080,  10800, 1080,   {.borderColor = kRed, .borderWidth = 2, .front = true}},
        {{&F::Image5, 1},           0,     0,     345,   345,    Item(DOORS_PICTURE("key")), {3, 0, 0}},
        {{&F::Image6, 1},           0,     0,     345,   345,    Item(DOORS_PICTURE("bag")), {3, 0, 0}},
        {{&F::Image7},              0,     0,     345,   345,    Item(DOORS_PICTURE("token"), true, true)},
        {{&F::Image8},              0,     0,     345,   345,    Item(DOORS_PICTURE("skull"), false, true)},
        {{&F::Image15},             10440, 1080,  360,   360,    Item(DOORS_PICTURE("face"), false, true)},
        // The buttons.
        {{&F::blankbutton},         10560, 6780,  735,   255,    {.holdsFocus = true}},
        {{&F::Command1},            10440, 6720,  1095,  375},
        {{&F::Command2},            10440, 7200,  1095,  375},
        {{&F::ResizePic},           9720,  6720,  375,   375},
        {{&F::HelpPic},             9720,  7200,  375,   375},
        // The pictures over the room: the turn, the close-up, the question.
        {{&F::pbpreturn},           0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbturn},              0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbpostturn},          0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbthrough},           0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbthroughShape8},     0,     0,     12000, 8715,   {.border = 0, .fillStyle = 0, .fill = kBlack, .hidden = true}},
        {{&F::pbqt},                0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::l1cover},             2040,  480,   7815,  735,    {.back = kWhite, .backStyle = 1, .caption = ""}},
        {{&F::pbqtLabel1},          2040,  480,   7815,  735,    {.font = 20, .bold = true, .backStyle = 0, .align = 2, .wrap = true, .caption = ""}},
        {{&F::pbqtLabel4},          4943,  150,   1995,  1995,   {.back = kWhite, .backStyle = 1, .caption = "", .hidden = true}},
        {{&F::pbqtImage1},          4980,  180,   1935,  1935,   {.stretch = true, .hidden = true}},
        {{&F::pbqtMediaPlayer1},    4800,  600,   2295,  690,    {.hidden = true}},
        {{&F::pbqtLabel3, 0},       3240,  1530,  5415,  525,    {.font = 9.75, .bold = true, .fore = kRed, .back = kWhite, .backStyle = 1}, {10, 0, 630}},
        {{&F::pbqtLabel2, 0},       3480,  1530,  5175,  525,    {.font = 16, .bold = true, .backStyle = 0, .align = 2, .wrap = true, .caption = ""}, {10, 0, 630}},
        {{&F::pbqtImage2, 0},       3000,  1560,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 1},       5093,  1560,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 2},       7200,  1560,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 3},       3000,  3600,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 4},       5093,  3600,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 5},       7200,  3600,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 6},       3000,  5640,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 7},       5093,  5640,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtImage2, 8},       7200,  5640,  1695,  1695,   {.stretch = true, .hidden = true}},
        {{&F::pbqtShape1},          10320, 120,   1335,  1335,   {.border = 1, .borderColor = kWhite, .borderWidth = 2, .shape = VbShape::Circle, .fillStyle = 0, .fill = kClockFace}},
        {{&F::pbqtShape2},          10920, 720,   135,   135,    {.border = 0, .shape = VbShape::Circle, .fillStyle = 0, .fill = kRed}},
        {{&F::pbqtLine1},           10980, 180,   10980, 780,    {.borderColor = kWhite, .borderWidth = 3}},
        {{&F::qtCommand1},          10440, 6720,  1095,  375},
        {{&F::qtCommand2},          10440, 7200,  1095,  375},
        // The anagram question.
        {{&F::pbqt3},               0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbqt3Label1},         240,   2160,  11535, 735,    {.font = 28, .bold = true, .backStyle = 0, .align = 2, .caption = ""}},
        {{&F::pbqt3Label3},         4890,  1520,  2115,  2115,   {.back = kWhite, .backStyle = 1, .caption = "", .hidden = true}},
        {{&F::pbqt3Image1},         4913,  1560,  2055,  2055,   {.stretch = true, .hidden = true}},
        {{&F::pbqt3MediaPlayer1},   4800,  2160,  2295,  690,    {.hidden = true}},
        {{&F::pbqt3Label4},         240,   3960,  11535, 735,    {.back = kWhite, .backStyle = 1, .caption = ""}},
        {{&F::pbqt3Label2},         5865,  3960,  375,   735,    {.font = 28, .bold = true, .fore = kBlack, .backStyle = 0, .autoSize = true, .caption = ""}},
        {{&F::pbqt3Label7},         0,     5880,  11895, 765,    {.backStyle = 0, .caption = ""}},
        {{&F::pbqt3Label6, 0},      0,     5880,  495,   735,    {.font = 27.75, .bold = true, .fore = kBlack, .back = kWhite, .backStyle = 1, .align = 2, .autoSize = true, .caption = "", .hidden = true}},
        {{&F::pbqt3Shape3, 0},      2520,  240,   615,   615,    Lamp()},
        {{&F::pbqt3Shape3, 1},      4080,  240,   615,   615,    Lamp()},
        {{&F::pbqt3Shape3, 2},      5633,  240,   615,   615,    Lamp()},
        {{&F::pbqt3Shape3, 3},      7200,  240,   615,   615,    Lamp()},
        {{&F::pbqt3Shape3, 4},      8760,  240,   615,   615,    Lamp()},
        {{&F::qt3Command1},         10440, 6720,  1095,  375},
        {{&F::qt3Command2},         10440, 7200,  1095,  375},
        // The typing question (its keys are the typing keyboard's, built with the window).
        {{&F::pbqt2},               0,     0,     12000, 8715,   {.border = 0, .hidden = true}},
        {{&F::pbqt1Label1},         240,   2160,  11535, 735,    {.font = 28, .bold = true, .backStyle = 0, .align = 2, .caption = ""}},
        {{&F::pbqt1Label7},         4890,  1650,  2115,  2115,   {.back = kWhite, .backStyle = 1, .caption = "", .hidden = true}},
        {{&F::pbqt1Image1},         4913,  1680,  2055,  2055,   {.stretch = true, .hidden = true}},
        {{&F::pbqt1MediaPlayer1},   4800,  2160,  2295,  690,    {.hidden = true}},
        {{&F::pbqt1Label44},        240,   4200,  11535, 735,    {.back = kWhite, .backStyle = 1, .caption = ""}},
        {{&F::pbqt1Label5},         225,   4320,  11535, 615,    {.font = 28, .bold = true, .fore = kBlack, .backStyle = 0, .align = 2, .caption = ""}},
        {{&F::pbqt1Shape3, 0},      2520,  480,   615,   615,    Lamp(), {5, 1560, 0}},
        {{&F::qt2Command1},         9480,  7560,  1095,  375},
        {{&F::qt2Command2},         10680, 7560,  1095,  375},
    };
    return kDesign;
}

// The turn pictures: the corner of two walls, the door in each wall and the lamp, in
// design twips. Each line is x1, y1, x2, y2.
struct Segment {
    int x1, y1, x2, y2;
};
// One stage of a turn. The left and right doors are separate because PaintTurn draws either, both
// or neither, as m_turnDoors says.
struct TurnPicture {
    std::array<Segment, 5> walls;          // the corner's edge and the walls' edges
    std::array<Segment, 4> leftDoor;       // top, then the three uprights
    std::array<QRect, 2> leftKnobs;
    std::array<Segment, 4> rightDoor;
    std::array<QRect, 2> rightKnobs;
};
constexpr int kKnobWidth = 255;
const std::array<TurnPicture, 3>& TurnPictures()
{
    // The order of the three entries must match TurnIndex, which PaintTurn uses as the index.
    static const std::array<TurnPicture, 3> pictures{{
        // Before the turn right (and last of a turn left): a wide wall left, a narrow one right.
        {{{{8160, 960, 8160, 5760}, {240, 360, 8160, 960}, {8160, 960, 11880, 360}, {240, 6360, 8160, 5760},
           {8160, 5760, 11880, 7200}}},
         {{{5760, 1800, 3120, 1680}, {5760, 1800, 5760, 5940}, {4440, 1770, 4440, 6000}, {3120, 1680, 3120, 6120}}},
         {{QRect(4080, 3840, kKnobWidth, 300), QRect(4560, 3840, kKnobWidth, 300)}},
         {{{10920, 1680, 9240, 1800}, {9240, 1800, 9240, 6120}, {10080, 1770, 10080, 6480}, {10920, 1680, 10920, 6840}}},
         {{QRect(9720, 3960, kKnobWidth, 300), QRect(10200, 4020, kKnobWidth, 360)}}},
        // The middle of a turn: two walls of the same width.
        {{{{6000, 840, 6000, 5640}, {0, 360, 6000, 840}, {6000, 840, 11880, 360}, {0, 7320, 6000, 5640},
           {6000, 5640, 11880, 7320}}},
         {{{3840, 1680, 1560, 1560}, {3840, 1680, 3840, 6240}, {2760, 1680, 2760, 6540}, {1560, 1560, 1560, 6870}}},
         {{QRect(2400, 3870, kKnobWidth, 360), QRect(2880, 3840, kKnobWidth, 300)}},
         {{{10320, 1560, 8040, 1680}, {8040, 1680, 8040, 6240}, {9120, 1680, 9120, 6480}, {10320, 1560, 10320, 6840}}},
         {{QRect(8760, 3840, kKnobWidth, 300), QRect(9240, 3870, kKnobWidth, 360)}}},
        // After the turn right (and first of a turn left): a narrow wall left, a wide one right.
        {{{{3720, 960, 3720, 5760}, {0, 360, 3720, 960}, {3720, 960, 11640, 360}, {0, 7320, 3720, 5760},
           {3720, 5760, 11640, 6480}}},
         {{{2640, 1800, 960, 1680}, {1800, 1770, 1800, 6570}, {2640, 1800, 2640, 6210}, {960, 1680, 960, 6930}}},
         {{QRect(1440, 4020, kKnobWidth, 360), QRect(1920, 3960, kKnobWidth, 300)}},
         {{{8880, 1680, 6240, 1800}, {6240, 1800, 6240, 6000}, {7560, 1800, 7560, 6120}, {8880, 1680, 8880, 6240}}},
         {{QRect(7200, 3960, kKnobWidth, 300), QRect(7680, 3960, kKnobWidth, 300)}}},
    }};
    return pictures;
}
// A right turn shows the stages 0, 1, 2 and a left turn shows the same pictures as 2, 1, 0.
enum TurnIndex { kPreTurn = 0, kTurn = 1, kPostTurn = 2 };

// Twips of the design to pixels of a panel as large as the window.
struct PanelScale {
    // The offset is already in scaled twips, so it is added after the scaling and applies to x
    // alone. There are 15 twips to a pixel here: with scale 1 and offset 0 the point 6000, 5640
    // becomes 400, 376.
    double scale;
    int offset;
    QPointF at(double x, double y) const { return {(offset + x * scale) / 15.0, y * scale / 15.0}; }
    // Takes width() and height() rather than right() and bottom(), since an integer QRect's
    // right() is one less than left plus width.
    QRectF box(const QRect& r) const
    {
        return {at(r.left(), r.top()), QSizeF(r.width() * scale / 15.0, r.height() * scale / 15.0)};
    }
    QLineF line(const Segment& s) const { return {at(s.x1, s.y1), at(s.x2, s.y2)}; }
};

// Read at each paint, so a repaint after a resize uses the new scale without any stored copy to
// refresh.
PanelScale CurrentPanelScale() { return {CurrentLayoutScale(), CurrentLayoutOffsetX()}; }

} // namespace

// Wires the controls, timers and callbacks once and leaves the timers stopped. What depends on the
// loaded quiz, such as captions, the game and the key layout, waits for Form_Load.
frmDoors::frmDoors() : ActivityForm(FormName)
{
    setScaleSize(11880, 8205);
    BuildDesign(*this, DesignTable());
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setPicture(QStringLiteral(":/games/doors/pictures/left%1.svg").arg(s));
        Image2(s).setPicture(QStringLiteral(":/games/doors/pictures/right%1.svg").arg(s));
        Image3(s).setPicture(QStringLiteral(":/games/doors/pictures/forward%1.svg").arg(s));
    }
    for (int d = 0; d < 4; ++d) Image4(d).setPicture(QStringLiteral(":/games/doors/pictures/compass%1.svg").arg(d));
    for (int n = 1; n <= kRooms; ++n) Shape1(n).setFillColor(VbColor(RoomColourOf(n)));
    // Sends the button to the back. It is there to hold the focus (see holdsFocus in its row), not
    // to be seen, and Command1 lies over the same spot.
    blankbutton.ZOrder(1);
    // The field width of 2 pads single digits, so row 0 reads as a space and 1 while row 9 reads
    // 10, and the numbers line up.
    for (int i = 0; i < games::kTextRows; ++i) pbqtLabel3(i).setCaption(QStringLiteral("%1").arg(i + 1, 2));

    bindFrame(&Command1, &Command2);
    // The question panel covers the room's own buttons, so it carries a second pair that runs the
    // same handlers. The two spelling panels get theirs further down.
    qtCommand1.Click = [this] { Restart_Click(); };
    qtCommand2.Click = [this] { Return_Click(); };
    framePlayer = &pbqtMediaPlayer1;
    gameTimer = &Timer2;

    Timer1.setInterval(25);
    Timer6.setInterval(15);
    // Three pictures at 150 ms each make a whole turn last about 450 ms.
    for (VbTimer* t : {&pbpreturnTimer1, &pbturnTimer1, &postturnTimer1}) t->setInterval(150);
    for (VbTimer* t : {&pbthroughTimer1, &pbthroughTimer2}) t->setInterval(250);
    pbqtTimer1.setInterval(games::kAskingInterval);
    // A starting value; Form_Load replaces it with the game's skull interval before the timer
    // first runs.
    Timer2.setInterval(30000);
    for (VbTimer* t : {&Timer1, &Timer2, &Timer6, &pbpreturnTimer1, &pbturnTimer1, &postturnTimer1, &pbthroughTimer1,
                       &pbthroughTimer2, &pbqtTimer1})
        t->setEnabled(false);
    // BeforeHelpBox stops the timers registered here and in the second add below, so a new timer
    // of the game has to join one of these lists, and normally StopGameTimers as well.
    animationTimers.add({&Timer1, &Timer6, &pbpreturnTimer1, &pbturnTimer1, &postturnTimer1, &pbthroughTimer1,
                         &pbthroughTimer2, &pbqtTimer1});
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer6.Timer = [this] { Timer6_Timer(); };
    pbpreturnTimer1.Timer = [this] { pbpreturnTimer1_Timer(); };
    pbturnTimer1.Timer = [this] { pbturnTimer1_Timer(); };
    postturnTimer1.Timer = [this] { postturnTimer1_Timer(); };
    pbthroughTimer1.Timer = [this] { pbthroughTimer1_Timer(); };
    pbthroughTimer2.Timer = [this] { pbthroughTimer2_Timer(); };
    pbqtTimer1.Timer = [this] { pbqtTimer1_Timer(); };

    Image1.Click = [this](int i) { Image1_Click(i); };
    Image2.Click = [this](int i) { Image2_Click(i); };
    Image3.Click = [this](int i) { Image3_Click(i); };
    pbqtLabel2.Click = [this](int i) { pbqtLabel2_Click(i); };
    pbqtLabel3.Click = [this](int i) { pbqtLabel3_Click(i); };
    pbqtImage2.Click = [this](int i) { pbqtImage2_Click(i); };

    pbpreturn.Paint = [this](QPainter& p) { PaintTurn(p, kPreTurn); };
    pbturn.Paint = [this](QPainter& p) { PaintTurn(p, kTurn); };
    pbpostturn.Paint = [this](QPainter& p) { PaintTurn(p, kPostTurn); };
    pbthrough.Paint = [this](QPainter& p) { PaintThrough(p); };

    // The choice question works directly on these controls, and its result comes back through the
    // closed callback, which leads to the same QuestionClosed as the spelling questions.
    m_choice.bind({.panel = &pbqt,
                   .question = &pbqtLabel1,
                   .questionCover = &l1cover,
                   .pictureFrame = &pbqtLabel4,
                   .picture = &pbqtImage1,
                   .player = &pbqtMediaPlayer1,
                   .rowBoxes = &pbqtLabel3,
                   .rowTexts = &pbqtLabel2,
                   .pictures = &pbqtImage2,
                   .hand = &pbqtLine1,
                   .clock = &pbqtTimer1});
    m_choice.closed = [this](bool right) { QuestionClosed(right); };

    // The spelling panels: tiles, keys, lamps, their timers and sounds.
    keys.design();
    for (VbMediaPlayer* p : {&pbqtMediaPlayer1, &pbqt3MediaPlayer1, &pbqt1MediaPlayer1}) p->setNameShown(false);
    qt3Command1.Click = qt2Command1.Click = [this] { Restart_Click(); };
    qt3Command2.Click = qt2Command2.Click = [this] { Return_Click(); };
    // The anagram clocks: a lamp every 5 s, the failed answer shown for 3 s, the solved one for
    // half a second, and a flight step every 10 ms. The typing clocks below use the same first
    // three times.
    pbqt3Timer1.setInterval(5000);
    pbqt3Timer2.setInterval(3000);
    pbqt3Timer3.setInterval(500);
    pbqt3Timer4.setInterval(10);
    pbqt1Timer4.setInterval(5000);
    pbqt1Timer2.setInterval(3000);
    pbqt1Timer3.setInterval(500);
    // Timer3 ends a free passage after 30 s; Timer4 moves an untaken token every 15 s.
    Timer3.setInterval(30000);
    Timer4.setInterval(15000);
    Timer5.setInterval(games::Flashing::kIntervalMs);
    for (VbTimer* t : {&pbqt3Timer1, &pbqt3Timer2, &pbqt3Timer3, &pbqt3Timer4, &pbqt1Timer4, &pbqt1Timer2,
                       &pbqt1Timer3, &Timer3, &Timer4, &Timer5})
        t->setEnabled(false);
    animationTimers.add({&Timer2, &Timer3, &Timer4, &Timer5, &pbqt3Timer1, &pbqt3Timer2, &pbqt3Timer3, &pbqt3Timer4,
                         &pbqt1Timer4, &pbqt1Timer2, &pbqt1Timer3});
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    Timer4.Timer = [this] { Timer4_Timer(); };
    Timer5.Timer = [this] { Timer5_Timer(); };
    pbqt3Timer1.Timer = [this] { pbqt3Timer1_Timer(); };
    pbqt3Timer2.Timer = [this] { pbqt3Timer2_Timer(); };
    pbqt3Timer3.Timer = [this] { pbqt3Timer3_Timer(); };
    pbqt3Timer4.Timer = [this] { pbqt3Timer4_Timer(); };
    pbqt1Timer4.Timer = [this] { pbqt1Timer4_Timer(); };
    pbqt1Timer2.Timer = [this] { pbqt1Timer2_Timer(); };
    pbqt1Timer3.Timer = [this] { pbqt1Timer3_Timer(); };
    pbqt3Label6.MouseDown = [this](int i, int, int, double, double) { pbqt3Label6_MouseDown(i); };
    pbqt1Label2.Click = [this](int i) { pbqt1Label2_Click(i); };
    pbqt1Label3.Click = [this](int i) { pbqt1Label3_Click(i); };
    pbqt1Label4.Click = [this](int i) { pbqt1Label4_Click(i); };
    m_anagramListening.bind(pbqt3MediaPlayer1);
    // While a spoken prompt plays, the lamp clock is held and this callback starts it. The test
    // matters because the sound can end after the question is decided or its panel closed, and
    // lamps must not light then.
    m_anagramListening.heard = [this] {
        if (pbqt3.Visible() && !m_anagram.over()) pbqt3Timer1.setEnabled(true);
    };
    m_typingListening.bind(pbqt1MediaPlayer1);
    m_typingListening.heard = [this] {
        if (pbqt2.Visible() && !m_typing.over()) pbqt1Timer4.setEnabled(true);
    };
}

void frmDoors::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    // Nothing below may run before the answers have been checked: a refused quiz leaves at once,
    // with no game started and the skull's timer still off.
    m_pairs = quiz::QuizPairs::Current();
    QuestionRules rules{m_pairs.kind(), s.TextGamesEnabled == 1, false, m_pairs.count()};
    const LoadCheck check = CheckAnswers(rules.kind, m_pairs.answers(), ExerciseCharset());
    if (check == LoadCheck::Refused) {
        Refuse();
        return;
    }
    // Answers that the check allows for choice questions alone switch the spelling doors off
    // through the rules, which must be complete before m_game.start takes them.
    rules.choiceOnly = check == LoadCheck::ChoiceOnly;
    m_asked.reset(m_pairs.count());
    m_game.start(rules);
    Timer2.setInterval(m_game.skullInterval());

    for (int n = 1; n <= kRooms; ++n) {
        // Rooms the player has left get a border of 1, so a new start has to put the thick border
        // back on the whole map.
        Shape1(n).setBorderWidth(2);
        Shape1(n).setFillColor(VbColor(RoomColourOf(n)));
    }
    ShowRoomView();
    MarkFacingOnMap();
    PlaceItems();
    ApplyRoomColour();
    ShowArrows();
    ShowCompass();
    Label2.setCaption(AT(306) + QString::number(m_game.level()));
    ShowScore();
    // The panels' buttons stand in for the room's, so they copy its captions instead of looking
    // the texts up again.
    for (VbCommandButton* b : {&qtCommand1, &qt2Command1, &qt3Command1}) b->setCaption(Command1.Caption());
    for (VbCommandButton* b : {&qtCommand2, &qt2Command2, &qt3Command2}) b->setCaption(Command2.Caption());
    // The design holds only element 0 of the tiles; slots 1 to 10 are added here. They must exist
    // before the first anagram question, which writes to all of them.
    for (int i = 1; i <= AnagramDoor::kSlots; ++i) {
        pbqt3Label6.Load(i);
        pbqt3Label6(i).ZOrder(0);
    }
    keys.build(ExerciseCharset());
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    FrameTail();
    // The skull starts last, when the map and the room are laid out. The token's timer runs only
    // if this level has a token: a token room of 0 means none.
    Timer2.setEnabled(true);
    Timer4.setEnabled(m_game.tokenRoom() > 0);
    blankbutton.ZOrder(1);
    if (isVisible()) blankbutton.setFocus();
}

// Every panel covers the window; the question's rows are fitted again at the new scale.
void frmDoors::RelayoutHook()
{
    // The update call is needed as well as the move, because the turn and passage pictures are
    // painted by hand at the current scale.
    for (VbPictureBox* p : {&pbpreturn, &pbturn, &pbpostturn, &pbthrough, &pbqt, &pbqt2, &pbqt3}) {
        p->Move(0, 0, Width(), Height());
        p->update();
    }
    pbthroughShape8.Move(0, 0, Width(), Height());
    if (m_choice.question().open()) m_choice.refit();
    // The spelling panels: the question lines, the answer lines, the tiles and the keys.
    const bool textQuestion = m_pairs.promptMedium() == quiz::Medium::Text;
    // The lines are refitted only when they have a caption and the prompts are texts; with picture
    // or sound prompts the question labels stay hidden. FitQuestionLine keeps a label's present
    // place, so it relies on the labels having been moved already.
    if (textQuestion && !pbqt3Label1.Caption().isEmpty()) FitQuestionLine(pbqt3Label1);
    if (textQuestion && !pbqt1Label1.Caption().isEmpty()) FitQuestionLine(pbqt1Label1);
    if (!pbqt3Label2.Caption().isEmpty()) FitAnagramLine();
    // The flying tile is left out by LayAnagramTiles, so a resize during a flight does not pull it
    // back to the tray.
    if (pbqt3.Visible()) LayAnagramTiles();
    if (!pbqt1Label5.Caption().isEmpty()) FitTypingLine();
    keys.recentre();
}

// ---- The room and the map ----

void frmDoors::ShowRoomView()
{
    // Shows the doors that the game reports ahead, left and right for the present room and facing.
    // Call it after a change of either, once the picture covering the room may go.
    const RoomView v = m_game.view();
    for (int i = 0; i < 4; ++i) Line2(i).setVisible(v.front);
    Shape5.setVisible(v.front);
    for (int i = 0; i < 2; ++i) Shape2(i).setVisible(v.front);
    for (int i = 0; i < 4; ++i) Line3(i).setVisible(v.left);
    for (int i = 0; i < 2; ++i) Shape3(i).setVisible(v.left);
    for (int i = 0; i < 4; ++i) Line4(i).setVisible(v.right);
    for (int i = 0; i < 2; ++i) Shape4(i).setVisible(v.right);
    const int style = RoomStyleOf(m_game.room());
    // The forward arrow appears only with a door ahead, and in the room's style alone.
    // Image3_Click depends on this, as it does not test for a door itself.
    for (int s = 1; s <= 5; ++s) Image3(s).setVisible(v.front && s == style);
}

void frmDoors::MarkFacingOnMap()
{
    // Draws the red line on the cell edge the player faces: 0 top, 1 right, 2 bottom, 3 left. For
    // room 1 at scale 1 the cell runs from 9360, 0 to 9720, 360, so facing 1 gives a line from
    // 9720, 0 to 9720, 360. The cell's current place is read, so the scale is already in it.
    const VbShape& cell = Shape1(m_game.room());
    const double l = cell.Left(), t = cell.Top(), r = l + cell.Width(), b = t + cell.Height();
    double x1 = l, y1 = t, x2 = r, y2 = t;
    switch (m_game.facing()) {
    case 1: x1 = r, y1 = t, x2 = r, y2 = b; break;
    case 2: x1 = l, y1 = b, x2 = r, y2 = b; break;
    case 3: x1 = l, y1 = t, x2 = l, y2 = b; break;
    default: break;
    }
    Line5.setEnds(x1, y1, x2, y2);
    TagLine(Line5, static_cast<int>(x1), static_cast<int>(x2), static_cast<int>(y1), static_cast<int>(y2));
}

void frmDoors::PlaceOnMap(VbImage& item, int room, int dx, int dy)
{
    // A room outside the map, such as the token's 0 when there is none, leaves the item where it
    // is and keeps Shape1 from being indexed out of range.
    if (room < 1 || room > kRooms) return;
    const double scale = CurrentLayoutScale();
    const VbShape& cell = Shape1(room);
    // The cell's place is already scaled but dx and dy are in design twips, so only these are
    // multiplied. In room 1 at scale 1 an item with offsets 10, 10 lands at 9370, 10; at scale 1.5
    // the offsets count as 15.
    const int left = static_cast<int>(std::lround(cell.Left() + dx * scale));
    const int top = static_cast<int>(std::lround(cell.Top() + dy * scale));
    item.Move(left, top);
    TagLeftTop(item, left, top);
}

void frmDoors::PlaceItems()
{
    // The game numbers its items from 0 and the pictures are numbered from 1, hence i + 1 here and
    // slot + 1 on arrival.
    for (int i = 0; i < kItemsOfAKind; ++i) {
        PlaceOnMap(Image5(i + 1), m_game.keyRooms()[static_cast<size_t>(i)], 10, 10);
        Image5(i + 1).setVisible(true);
        PlaceOnMap(Image6(i + 1), m_game.swagRooms()[static_cast<size_t>(i)], 10, 10);
        Image6(i + 1).setVisible(true);
    }
    PlaceOnMap(Image8, m_game.skullRoom(), 10, 10);
    Image8.setVisible(true);
    Image7.setVisible(m_game.tokenRoom() > 0);
    PlaceOnMap(Image7, m_game.tokenRoom(), 0, 10);
    PlaceOnMap(Image15, m_game.room(), 0, 0);
}

void frmDoors::ApplyRoomColour()
{
    setBackColor(VbColor(RoomColourOf(m_game.room())));
}

void frmDoors::ShowArrows()
{
    const int style = RoomStyleOf(m_game.room());
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setVisible(s == style);
        Image2(s).setVisible(s == style);
    }
}

// The turn arrows go off with the click on the forward arrow and come back when the question
// closes or cannot be asked. In a free passage, where no question comes, they return once the door
// is open.
void frmDoors::EnableTurnArrows(bool on)
{
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setEnabled(on);
        Image2(s).setEnabled(on);
    }
}

void frmDoors::ShowCompass()
{
    for (int d = 0; d < 4; ++d) Image4(d).setVisible(d == m_game.facing());
}

void frmDoors::ShowScore() { Label1.setCaption(QString::number(m_game.score())); }

// ---- Turning ----

void frmDoors::Image1_Click(int)
{
    // The game turns first, so the pictures, the map line and the compass all work from the new
    // facing. The room's own doors are refreshed only when the last picture goes.
    m_game.turnLeft();
    MarkFacingOnMap();
    m_turnDirection = QStringLiteral("left");
    // A left turn runs the pictures backwards, starting with the one that ends a right turn.
    ShowTurnPicture(pbpostturn, postturnTimer1);
    ShowCompass();
}

void frmDoors::Image2_Click(int)
{
    m_game.turnRight();
    MarkFacingOnMap();
    m_turnDirection = QStringLiteral("right");
    ShowTurnPicture(pbpreturn, pbpreturnTimer1);
    ShowCompass();
}

// Shows one stage of a turn and starts the timer that ends it. The stage's doors are worked out
// anew on each call, from the facing already turned.
void frmDoors::ShowTurnPicture(VbPictureBox& picture, VbTimer& timer)
{
    const int f = m_game.facing(), room = m_game.room();
    const bool left = m_turnDirection == QLatin1String("left");
    const DoorFlags& d = m_game.doors();
    // In a left turn the new facing is the left wall and the old one the right; in a right turn it
    // is the other way round. Turning right from 0 to 1 puts side 0 on the left wall and side 1 on
    // the right. During a free passage both walls show a door.
    m_turnDoors[0] = m_game.tokenActive() || (left ? d.has(f, room) : d.has(LeftSide(f), room));
    m_turnDoors[1] = m_game.tokenActive() || (left ? d.has(RightSide(f), room) : d.has(f, room));
    picture.Move(0, 0, Width(), Height());
    picture.setBackColor(VbColor(RoomColourOf(room)));
    picture.setVisible(true);
    picture.ZOrder(0);
    picture.update();
    timer.setEnabled(true);
}

// At most one stage is normally visible. The result is null when no turn is under way, so callers
// must test it.
const VbPictureBox* frmDoors::turnPicture() const
{
    for (const VbPictureBox* p : {&pbpreturn, &pbturn, &pbpostturn})
        if (p->Visible()) return p;
    return nullptr;
}

void frmDoors::pbpreturnTimer1_Timer()
{
    // The stage's timer needs a known direction to pick what follows. This picture is first in a
    // right turn, leading to the middle one, and last in a left turn, where the room comes back
    // with its doors refreshed.
    if (m_turnDirection != QLatin1String("left") && m_turnDirection != QLatin1String("right")) return;
    pbpreturnTimer1.setEnabled(false);
    pbpreturn.setVisible(false);
    if (m_turnDirection == QLatin1String("right")) ShowTurnPicture(pbturn, pbturnTimer1);
    else ShowRoomView();
}

void frmDoors::pbturnTimer1_Timer()
{
    if (m_turnDirection != QLatin1String("left") && m_turnDirection != QLatin1String("right")) return;
    pbturnTimer1.setEnabled(false);
    pbturn.setVisible(false);
    // The middle picture is where the two directions part: right goes on to the last picture, left
    // to the first.
    if (m_turnDirection == QLatin1String("right")) ShowTurnPicture(pbpostturn, postturnTimer1);
    else ShowTurnPicture(pbpreturn, pbpreturnTimer1);
}

void frmDoors::postturnTimer1_Timer()
{
    if (m_turnDirection != QLatin1String("left") && m_turnDirection != QLatin1String("right")) return;
    postturnTimer1.setEnabled(false);
    pbpostturn.setVisible(false);
    if (m_turnDirection == QLatin1String("left")) ShowTurnPicture(pbturn, pbturnTimer1);
    else ShowRoomView();
}

void frmDoors::PaintTurn(QPainter& p, int which) const
{
    const TurnPicture& t = TurnPictures()[static_cast<size_t>(which)];
    const PanelScale s = CurrentPanelScale();
    p.setRenderHint(QPainter::Antialiasing);
    QPen wall(Qt::white, 4);
    p.setPen(wall);
    for (const Segment& seg : t.walls) p.drawLine(s.line(seg));
    // The lambda sets the pen itself because drawing the knobs leaves it at NoPen; without this a
    // second door would lose its lines.
    auto door = [&](const std::array<Segment, 4>& lines, const std::array<QRect, 2>& knobs) {
        p.setPen(wall);
        for (const Segment& seg : lines) p.drawLine(s.line(seg));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QRect& k : knobs) p.drawEllipse(s.box(k));
    };
    if (m_turnDoors[0]) door(t.leftDoor, t.leftKnobs);
    if (m_turnDoors[1]) door(t.rightDoor, t.rightKnobs);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(s.box(QRect(5040, 120, 1935, 375)));
}

// ---- Walking, the question and the door ----

void frmDoors::Image3_Click(int)
{
    // With the arrows off the player cannot turn away from the door while walking up to it.
    EnableTurnArrows(false);
    Timer6.setEnabled(true);
}

void frmDoors::Timer6_Timer()
{
    if (TickWaits(*this)) return;
    const double s = CurrentLayoutScale();
    // The walker at its starting height means a new walk: its size is restored here, since the
    // last walk left it shrunk.
    if (Image17.Top() >= 6480 * s) {
        Image17.setWidth(720 * s);
        Image17.setHeight(720 * s);
        TagSize(Image17, static_cast<int>(std::lround(720 * s)), static_cast<int>(std::lround(720 * s)));
        Image17.setVisible(true);
    }
    // At scale 1 the top goes from 6480 in steps of 100. At 4180 it is not yet below the limit, so
    // a 24th step takes it to 4080 and the size to 480; the next tick ends the walk and puts the
    // top back, which the test for a new walk above depends on.
    if (Image17.Top() < 4180 * s) {
        Timer6.setEnabled(false);
        Image17.setVisible(false);
        Image17.setTop(6480 * s);
        TagTop(Image17, static_cast<int>(std::lround(6480 * s)));
    } else {
        Image17.Move(Image17.Left(), Image17.Top() - 100 * s, Image17.Width() - 10 * s, Image17.Height() - 10 * s);
        TagCurrentPlace(Image17);
        return;
    }
    // A free passage skips the question and goes straight to the opening door.
    if (m_game.tokenActive()) {
        Timer1.setEnabled(true);
        return;
    }
    m_lastQuestion = m_game.chooseQuestion();
    switch (m_lastQuestion) {
    case QuestionKind::Choice: ShowChoiceQuestion(); break;
    case QuestionKind::Anagram: ShowAnagramQuestion(); break;
    case QuestionKind::Typing: ShowTypingQuestion(); break;
    }
}

void frmDoors::ShowChoiceQuestion()
{
    const int pair = m_asked.draw();
    // The panel is sized before it is shown, because the window may have been resized since the
    // last question.
    pbqt.Move(0, 0, Width(), Height());
    m_choice.show(m_pairs, pair, VbColor(RoomColourOf(m_game.room())));
    // No pair to ask: the door stays shut.
    if (!m_choice.question().open()) {
        m_choice.cancel();
        EnableTurnArrows(true);
    }
}

void frmDoors::QuestionClosed(bool right)
{
    // Common end of the three question kinds. A wrong or failed answer leaves the player in the
    // same room with the door shut, free to turn or try again; a right one starts the door
    // opening.
    EnableTurnArrows(true);
    m_asked.close();
    if (right) Timer1.setEnabled(true);
}

void frmDoors::Timer1_Timer()
{
    if (TickWaits(*this)) return;
    const double s = CurrentLayoutScale();
    // Each tick widens the black gap by 200 and moves it 100 to the left, so it opens evenly about
    // its middle while the knobs move 100 apart to either side. At scale 1 it grows from 15 to
    // 1815 in nine ticks, and the tenth passes this test and leads through.
    if (Shape5.Width() < 1800 * s) {
        Shape5.Move(Shape5.Left() - 100 * s, Shape5.Top(), Shape5.Width() + 200 * s, Shape5.Height());
        Shape2(0).setLeft(Shape2(0).Left() - 100 * s);
        Shape2(1).setLeft(Shape2(1).Left() + 100 * s);
        return;
    }
    Timer1.setEnabled(false);
    StartGoingThrough();
    m_game.doorOpened();
    ShowScore();
    EnableTurnArrows(true);
}

// ---- Going through and arriving ----

void frmDoors::StartGoingThrough()
{
    // The arrows are hidden so that nothing can be clicked on the way; the arrival shows those of
    // the new room.
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setVisible(false);
        Image2(s).setVisible(false);
        Image3(s).setVisible(false);
    }
    pbthroughShape8.Move(0, 0, Width(), Height());
    // The black cover stays hidden for the first 250 ms, so the open door is seen before the dark.
    pbthroughShape8.setVisible(false);
    pbthrough.Move(0, 0, Width(), Height());
    // The game has not moved yet, so this is still the colour of the room being left.
    pbthrough.setBackColor(VbColor(RoomColourOf(m_game.room())));
    pbthrough.setVisible(true);
    pbthrough.ZOrder(0);
    pbthroughTimer1.setEnabled(true);
}

void frmDoors::PaintThrough(QPainter& p) const
{
    const PanelScale s = CurrentPanelScale();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    // Some ends lie beyond the design size of 11880 by 8205, such as 12240, 8280, so that the
    // room's edges run out of the picture instead of stopping short of its border.
    static constexpr Segment edges[] = {{720, 240, 11760, 240},  {720, 8040, 11760, 8040}, {720, 240, 720, 8040},
                                        {11760, 240, 11760, 8040}, {0, 0, 720, 240},         {11760, 240, 12240, 120},
                                        {11760, 8040, 12240, 8280}, {720, 8040, 360, 8280}};
    for (const Segment& e : edges) p.drawLine(s.line(e));
    static constexpr Segment frame[] = {{3960, 1320, 8640, 1320}, {3960, 1320, 3960, 8040}, {8640, 1320, 8640, 8040}};
    for (const Segment& e : frame) p.drawLine(s.line(e));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawRect(s.box(QRect(4440, 1320, 3735, 6735)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(s.box(QRect(3840, 4920, 495, 495)));
    p.drawEllipse(s.box(QRect(8280, 4920, 495, 495)));
}

void frmDoors::pbthroughTimer1_Timer()
{
    pbthroughTimer1.setEnabled(false);
    pbthroughShape8.setVisible(true);
    pbthroughTimer2.setEnabled(true);
}

void frmDoors::CloseFrontDoor()
{
    const double s = CurrentLayoutScale();
    const int offset = CurrentLayoutOffsetX();
    // Sets the closed door's design places outright instead of stepping back, so rounding cannot
    // build up from door to door. Top and height are kept, as the opening never changes them.
    // These numbers must agree with the rows of Shape5 and Shape2 in the design table.
    Shape5.Move(offset + 6000 * s, Shape5.Top(), 15 * s, Shape5.Height());
    Shape2(0).setLeft(offset + 5640 * s);
    Shape2(1).setLeft(offset + 6120 * s);
}

void frmDoors::pbthroughTimer2_Timer()
{
    pbthroughTimer2.setEnabled(false);
    CloseFrontDoor();
    // From here the order counts: the border of the room being left and the two tallies must be
    // taken before arrive, which moves the player and adds the finds.
    Shape1(m_game.room()).setBorderWidth(1);
    const int keysBefore = m_game.keysCollected(), swagsBefore = m_game.swagsCollected();
    const Arrival a = m_game.arrive();
    ApplyRoomColour();
    ShowArrows();
    ShowRoomView();
    MarkFacingOnMap();
    PlaceOnMap(Image15, a.room, 0, 0);
    if (a.tokenTaken) {
        // The token stops wandering once taken, and the 30 s of free passage begin.
        Timer4.setEnabled(false);
        Timer3.setEnabled(true);
    }
    // During a free passage the token's picture travels with the player.
    if (m_game.tokenActive()) PlaceOnMap(Image7, a.room, 0, 10);
    for (size_t k = 0; k < a.keysTaken.size(); ++k) {
        const int slot = a.keysTaken[k];
        PlaceOnMap(Image5(slot + 1), m_game.keyRooms()[static_cast<size_t>(slot)], 10, 10);
        // The tally picture to light follows from the count before the arrival: with one key held,
        // the next find lights Image13(1). The limit of 2 keeps the index within the three
        // pictures.
        Image13(std::min(keysBefore + static_cast<int>(k), 2)).setVisible(true);
    }
    if (a.keysComplete)
        for (int i = 1; i <= 3; ++i) Image5(i).setVisible(false);
    for (size_t k = 0; k < a.swagsTaken.size(); ++k) {
        const int slot = a.swagsTaken[k];
        PlaceOnMap(Image6(slot + 1), m_game.swagRooms()[static_cast<size_t>(slot)], 10, 10);
        Image14(std::min(swagsBefore + static_cast<int>(k), 2)).setVisible(true);
    }
    if (a.swagsComplete)
        for (int i = 1; i <= 3; ++i) Image6(i).setVisible(false);
    if (!a.keysTaken.empty() || !a.swagsTaken.empty()) {
        ShowScore();
        // The skull's interval is asked for again, since the finds have changed the game's state.
        Timer2.setInterval(m_game.skullInterval());
    }
    // A finished level is handled before a catch, so it wins if the arrival reports both. Both
    // paths leave early because each hides the passage picture in its own time.
    if (a.levelCompleted) {
        LevelCompleted();
        return;
    }
    if (a.caught) {
        Caught();
        return;
    }
    // The picture goes last, so the new room is uncovered only when its doors, colour, arrows and
    // map are ready.
    pbthrough.setVisible(false);
}

void frmDoors::LevelCompleted()
{
    // The skull must not step while the message is open.
    Timer2.setEnabled(false);
    m_game.completeLevel();
    ShowScore();
    MsgBox2(this, AT(306) + QString::number(m_game.level()) + AT(307), QStringLiteral("Quarvelin"),
            QStringLiteral("Okay"));
    // The window can be closed while the message waits. Nothing of the game may be touched after
    // that.
    if (!isLoaded()) return;
    // Taken before startNextLevel, which may put the player elsewhere; the room left still needs
    // its thin border.
    const int left = m_game.room();
    Timer2.setEnabled(true);
    m_game.startNextLevel();
    Timer2.setInterval(m_game.skullInterval());
    Label2.setCaption(AT(306) + QString::number(m_game.level()));
    Shape1(left).setBorderWidth(1);
    ShowRoomView();
    MarkFacingOnMap();
    PlaceItems();
    Timer4.setEnabled(m_game.tokenRoom() > 0);
    for (int i = 0; i < 3; ++i) {
        Image13(i).setVisible(false);
        Image14(i).setVisible(false);
    }
    ApplyRoomColour();
    ShowArrows();
    ShowCompass();
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setEnabled(true);
        Image2(s).setEnabled(true);
        Image3(s).setEnabled(true);
    }
    pbthrough.setVisible(false);
}

// Help restarts the game: every game timer stops and the questions' sounds end first.
void frmDoors::BeforeHelpBox()
{
    for (VbTimer* t : animationTimers.timers()) t->setEnabled(false);
    m_choice.cancel();
    m_anagramListening.cancel();
    m_typingListening.cancel();
}

// ---- The skull, the token and the catch ----

void frmDoors::Timer2_Timer()
{
    // Nothing in the question code stops this timer, so the skull can catch the player in the
    // middle of a question. That is why Caught has to clear the panels and their sounds. The
    // picture is moved first, so the map shows the skull where it struck.
    const bool caught = m_game.stepSkull();
    PlaceOnMap(Image8, m_game.skullRoom(), 10, 10);
    if (caught) Caught();
}

void frmDoors::Timer4_Timer()
{
    m_game.moveToken();
    PlaceOnMap(Image7, m_game.tokenRoom(), 0, 10);
}

// The free passage ends; the view is left as it is until the next turn or arrival.
void frmDoors::Timer3_Timer()
{
    m_game.endFreePassage();
    PlaceOnMap(Image7, m_game.tokenRoom(), 0, 10);
    // Timer3 runs once for each token taken and then hands back to Timer4, which moves the token
    // about again.
    Timer3.setEnabled(false);
    Timer4.setEnabled(true);
}

void frmDoors::HideQuestionPanels()
{
    for (VbPictureBox* p : {&pbpreturn, &pbturn, &pbpostturn, &pbqt, &pbqt2, &pbqt3}) {
        p->setVisible(false);
        // The panels are disabled as well as hidden. The two spelling panels enable themselves
        // again when their next question is shown.
        p->setEnabled(false);
    }
}

// Every timer of the game, the panels' too: nothing may step once the skull has caught.
void frmDoors::StopGameTimers()
{
    // Timer5 is left out on purpose: its own handler calls this on each tick, and stopping it here
    // would end the flashing before the life is taken.
    for (VbTimer* t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer6, &pbqtTimer1, &pbqt3Timer1, &pbqt3Timer2,
                       &pbqt3Timer3, &pbqt3Timer4, &pbqt1Timer4, &pbqt1Timer2, &pbqt1Timer3, &pbpreturnTimer1,
                       &pbturnTimer1, &postturnTimer1, &pbthroughTimer1, &pbthroughTimer2})
        t->setEnabled(false);
}

void frmDoors::Caught()
{
    // Clears whatever was open, be it a turn, a question or the way through a door. The sounds are
    // cancelled too, and the key preview goes off because a typing question may have left it on.
    HideQuestionPanels();
    pbthrough.setVisible(false);
    pbthrough.setEnabled(false);
    m_choice.cancel();
    m_anagramListening.cancel();
    m_typingListening.cancel();
    setKeyPreview(false);
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setEnabled(false);
        Image2(s).setEnabled(false);
        Image3(s).setEnabled(false);
    }
    StopGameTimers();
    // The flashing starts only after the other timers have stopped; the life is lost at its end,
    // in Timer5_Timer, not here.
    m_death.start();
    Timer5.setEnabled(true);
}

void frmDoors::Timer5_Timer()
{
    if (TickWaits(*this)) return;
    for (int s = 1; s <= 5; ++s) {
        Image1(s).setVisible(false);
        Image2(s).setVisible(false);
        Image3(s).setVisible(false);
    }
    Image15.setVisible(false);
    StopGameTimers();
    if (m_death.count() == 0) HideQuestionPanels();
    // While the flashing lasts, a tick only changes the background and returns. The first tick
    // with another result falls through, stops the timer and takes the life, so this happens once
    // for a catch.
    if (m_death.tick() == games::Flashing::Tick::Flash) {
        setBackColor(QColor::fromRgb(m_death.colour()));
        return;
    }
    setBackColor(VbColor(kRed));
    Timer5.setEnabled(false);
    const int lives = m_game.loseLife();
    // The count left is also the index of the face to hide: with 2 left Image16(2) goes, with 0
    // left Image16(0). The test guards the index range of the three faces.
    if (lives >= 0 && lives < 3) Image16(lives).setVisible(false);
    if (lives < 1) MsgBox2(this, AT(157), QStringLiteral("Quarvelin"), QStringLiteral("Okay"));
}

// ---- The spelling panels' shared steps ----

// A question line: bold, from 28 points down while wider than 10000 twips, then as wide
// as the panel's line at its place.
void frmDoors::FitQuestionLine(VbLabel& line)
{
    const double s = CurrentLayoutScale();
    // The place is read before the fitting and set again after it, so the shrinking cannot shift
    // the line.
    const double left = line.Left(), top = line.Top();
    line.setFontBold(true);
    games::ShrinkLineToWidth(line, 28 * s, 10000 * s);
    // The automatic size must be off before the move, or it would override the full width given
    // there. The height returns to 735 whatever the font size, so callers can reckon with it.
    line.setAutoSize(false);
    line.Move(left, top, 11535 * s, 735 * s);
    TagCurrentPlace(line);
}

// Shows the prompt in the one form the quiz uses, then places the answer box between the prompt
// and whatever stands below it. Callers must fit the answer line afterwards, since it is centred
// on this box.
void frmDoors::ShowSpellingPrompt(int pair, VbLabel& text, VbLabel& frame, VbImage& picture, VbMediaPlayer& player,
                                  VbLabel& box, double below, games::ListeningCycle& listening)
{
    const quiz::Medium prompt = m_pairs.promptMedium();
    text.setVisible(prompt == quiz::Medium::Text);
    frame.setVisible(prompt == quiz::Medium::Picture);
    picture.setVisible(prompt == quiz::Medium::Picture);
    player.setVisible(prompt == quiz::Medium::Sound);
    double above = text.Top() + text.Height();
    if (prompt == quiz::Medium::Text) {
        text.setCaption(m_pairs.prompt(pair));
        FitQuestionLine(text);
        above = text.Top() + text.Height();
    } else if (prompt == quiz::Medium::Picture) {
        ShowPictureOrPlaceholder(picture, m_pairs.prompt(pair));
        above = frame.Top() + frame.Height();
    } else {
        above = player.Top() + player.Height();
    }
    // Centres the box between the prompt's bottom and the tiles or keys. For an anagram with a
    // text prompt at scale 1 the prompt ends at 2895 and the tray starts at 5880, so the top is
    // 2895 + 1492.5 - 367.5 = 4020.
    box.setTop(above + (below - above) / 2 - box.Height() / 2);
    TagCurrentPlace(box);
    if (prompt == quiz::Medium::Sound) listening.listen(m_pairs.prompt(pair));
}

// ---- The anagram question ----

void frmDoors::ShowAnagramQuestion()
{
    // Comes before the draws, since both the pair and the places of the gaps and tiles are random.
    Randomize();
    const int pair = m_asked.draw();
    ProgramState& s = state();
    pbqt3Timer1.setEnabled(true);
    for (VbTimer* t : {&pbqt3Timer2, &pbqt3Timer3, &pbqt3Timer4}) t->setEnabled(false);
    pbqt3Label2.setForeColor(VbColor(kBlack));
    pbqt3Label2.setCaption(QString());
    m_anagram.ask(m_pairs.answer(pair), m_game.level(), TypingAlphabet(ExerciseCharset()), ExerciseCharset());
    PaintAnagramLamps();
    pbqt3.Move(0, 0, Width(), Height());
    ShowSpellingPrompt(pair, pbqt3Label1, pbqt3Label3, pbqt3Image1, pbqt3MediaPlayer1, pbqt3Label4, pbqt3Label7.Top(),
                       m_anagramListening);
    // The lamp clock was started above; for a spoken prompt it is stopped again, and the heard
    // callback starts it when the sound has ended.
    if (m_anagramListening.listening()) pbqt3Timer1.setEnabled(false);
    // Goes through all the slots, not just this question's tiles, so that none stay on from an
    // earlier question with more letters.
    for (int i = 0; i <= AnagramDoor::kSlots; ++i) {
        pbqt3Label6(i).setCaption(m_anagram.tileText(i));
        pbqt3Label6(i).setVisible(false);
    }
    pbqt3Label2.setCaption(m_anagram.line());
    // Needs the caption set just above and the box placed by ShowSpellingPrompt, because the line
    // is centred on that box by its own width.
    FitAnagramLine();
    LayAnagramTiles();
    pbqt3.setBackColor(VbColor(RoomColourOf(m_game.room())));
    pbqt3.setEnabled(true);
    pbqt3.setVisible(true);
    pbqt3.ZOrder(0);
}

// The answer line: from 28 points down while wider than 10000 twips, centred on its box.
void frmDoors::FitAnagramLine()
{
    const double s = CurrentLayoutScale();
    games::ShrinkLineToWidth(pbqt3Label2, 28 * s, 10000 * s);
    const VbLabel& box = pbqt3Label4;
    pbqt3Label2.Move(box.Left() + (box.Width() - pbqt3Label2.Width()) / 2,
                     box.Top() + (box.Height() - pbqt3Label2.Height()) / 2);
    TagCurrentPlace(pbqt3Label2);
}

// The tiles still to be pressed, in a row on the tray, their fonts shrunk to fit.
void frmDoors::LayAnagramTiles()
{
    // Pressed tiles and the one in flight are left out; laying the flying tile would throw it back
    // to the tray. This is not called after a press, so the remaining tiles keep their places
    // while the player is aiming.
    std::vector<VbLabel*> tiles;
    for (int i = 1; i <= m_anagram.tileCount(); ++i)
        if (m_anagram.tileShown(i) && i != m_anagram.flyingTile()) tiles.push_back(&pbqt3Label6(i));
    if (!tiles.empty()) games::LayTileTray(tiles, pbqt3Label7, {.gap = 60, .limit = 10500, .span = 12000});
}

void frmDoors::PaintAnagramLamps()
{
    games::PaintLamps(m_anagram.lamps(), {&pbqt3Shape3(0), &pbqt3Shape3(1), &pbqt3Shape3(2), &pbqt3Shape3(3),
                                          &pbqt3Shape3(4)});
}

void frmDoors::pbqt3Label6_MouseDown(int index)
{
    const AnagramDoor::Press press = m_anagram.press(index);
    // A press that does not count leaves the lamp clock running, so clicking on empty slots gains
    // no time.
    if (press == AnagramDoor::Press::Ignored) return;
    pbqt3Timer1.setEnabled(false);
    switch (press) {
    case AnagramDoor::Press::Right:
        pbqt3Label2.setForeColor(VbColor(kBlack));
        // The letter is not in the line yet: the flight's last step calls land, which places it.
        // Until then the question is not solved and the lamp clock goes on.
        pbqt3Timer4.setEnabled(true);
        break;
    case AnagramDoor::Press::Wrong:
        PaintAnagramLamps();
        pbqt3Label2.setForeColor(VbColor(kRed));
        break;
    case AnagramDoor::Press::Failed: AnagramFailed(); break;
    case AnagramDoor::Press::Ignored: break;
    }
    // The next lamp a full interval after the press (once the sound has been heard).
    if (!m_anagram.over() && !m_anagramListening.listening()) pbqt3Timer1.setEnabled(true);
}

// Reached from the fifth wrong press and from the lamp clock alike. The flight is stopped so that
// no landing can write over the full answer, which stays in red for 3 s before the panel closes.
void frmDoors::AnagramFailed()
{
    PaintAnagramLamps();
    for (int i = 0; i <= AnagramDoor::kSlots; ++i) pbqt3Label6(i).setVisible(false);
    pbqt3Timer4.setEnabled(false);
    pbqt3Timer1.setEnabled(false);
    pbqt3Label2.setForeColor(VbColor(kRed));
    pbqt3Label2.setCaption(m_anagram.answer());
    FitAnagramLine();
    pbqt3Timer2.setEnabled(true);
}

void frmDoors::pbqt3Timer1_Timer()
{
    // A true result means that the fifth lamp is lit and the question over; AnagramFailed then
    // paints the lamps itself.
    if (m_anagram.lampTick()) {
        AnagramFailed();
        return;
    }
    PaintAnagramLamps();
}

void frmDoors::pbqt3Timer4_Timer()
{
    if (TickWaits(*this)) return;
    const int slot = m_anagram.flyingTile();
    // With no tile in the air the timer switches itself off.
    if (slot < 1) {
        pbqt3Timer4.setEnabled(false);
        return;
    }
    VbLabel& tile = pbqt3Label6(slot);
    const VbLabel& line = pbqt3Label2;
    // The target is the middle of the answer line at its top, read anew at each step, so the
    // flight still finds the line if a resize moves it. The step of 360 twips grows with the
    // scale, which keeps the flight equally long at any window size.
    const games::FlightStep step = games::StepFlight(tile.Left(), tile.Top(), line.Left() + line.Width() / 2,
                                                     line.Top(), 360 * CurrentLayoutScale());
    if (!step.arrived) {
        tile.Move(step.left, step.top);
        TagCurrentPlace(tile);
        return;
    }
    tile.setVisible(false);
    TagCurrentPlace(tile);
    pbqt3Timer4.setEnabled(false);
    // Called once for each flight, after the tile is hidden. The line is then written and fitted
    // again, because a letter can differ in width from the gap mark.
    const AnagramDoor::Landing landing = m_anagram.land();
    pbqt3Label2.setCaption(m_anagram.line());
    FitAnagramLine();
    if (landing == AnagramDoor::Landing::Solved) {
        pbqt3Timer1.setEnabled(false);
        PaintAnagramLamps();
        // Keeps the finished word and the lamps in view for half a second before the door opens.
        pbqt3Timer3.setEnabled(true);
    }
}

void frmDoors::pbqt3Timer2_Timer()
{
    CloseAnagramQuestion();
    QuestionClosed(false);
}

void frmDoors::pbqt3Timer3_Timer()
{
    // The panel is closed before the result is passed on, so the door is seen opening.
    CloseAnagramQuestion();
    QuestionClosed(true);
}

void frmDoors::CloseAnagramQuestion()
{
    // Hidden before the sound is cancelled: the heard callback tests for a visible panel, so it
    // could not start the lamp clock again even if it ran now.
    pbqt3.setVisible(false);
    for (VbTimer* t : {&pbqt3Timer1, &pbqt3Timer2, &pbqt3Timer3, &pbqt3Timer4}) t->setEnabled(false);
    m_anagramListening.cancel();
    for (int i = 0; i <= AnagramDoor::kSlots; ++i) pbqt3Label6(i).setVisible(false);
}

// ---- The typing question ----

void frmDoors::ShowTypingQuestion()
{
    // The window must see the keys before its controls do. Closing the question or being caught
    // turns this off again.
    setKeyPreview(true);
    Randomize();
    const int pair = m_asked.draw();
    ProgramState& s = state();
    for (VbTimer* t : {&pbqt1Timer4, &pbqt1Timer2, &pbqt1Timer3}) t->setEnabled(false);
    m_typing.ask(m_pairs.answer(pair), m_game.level(), TypingAlphabet(ExerciseCharset()));
    pbqt2.Move(0, 0, Width(), Height());
    // Has to come before ShowSpellingPrompt, which uses the top of a key as the lower limit for
    // the answer box.
    keys.place();
    keys.paint(m_typing.marks());
    PaintTypingLamps();
    pbqt1Label5.setForeColor(VbColor(kBlack));
    ShowSpellingPrompt(pair, pbqt1Label1, pbqt1Label7, pbqt1Image1, pbqt1MediaPlayer1, pbqt1Label44,
                       keys.Label3(1).Top(), m_typingListening);
    pbqt1Label5.setCaption(m_typing.display());
    FitTypingLine();
    pbqt2.setBackColor(VbColor(RoomColourOf(m_game.room())));
    pbqt2.setEnabled(true);
    pbqt2.setVisible(true);
    pbqt2.ZOrder(0);
    pbqt1Timer4.setEnabled(!m_typingListening.listening());
}

// The answer line fitted as the question's, centred down its box.
void frmDoors::FitTypingLine()
{
    const double s = CurrentLayoutScale();
    VbLabel& line = pbqt1Label5;
    line.setAlignment(2);
    FitQuestionLine(line);
    // The size is made automatic for a moment to measure the height of the fitted font, then fixed
    // again so the line can span the full width. A text 600 high in the box of 735 starts 67.5
    // below the box's top.
    line.setAutoSize(true);
    const double height = line.Height();
    line.setAutoSize(false);
    line.Move(line.Left(), pbqt1Label44.Top() + (pbqt1Label44.Height() - height) / 2, 11535 * s, height);
    TagCurrentPlace(line);
}

void frmDoors::PaintTypingLamps()
{
    games::PaintLamps(m_typing.lamps(), {&pbqt1Shape3(0), &pbqt1Shape3(1), &pbqt1Shape3(2), &pbqt1Shape3(3),
                                         &pbqt1Shape3(4)});
}

void frmDoors::KeyClicked(const activity::KeyRef& ref)
{
    // The lookup gives null for a key that this layout does not have, and hidden keys do not count
    // as pressed.
    const activity::KeyPlace* key = keys.key(ref);
    if (key && key->shown && pbqt2.Visible()) PressKey(*key);
}

void frmDoors::Form_KeyDown(int& keyCode, int)
{
    if (!pbqt2.Visible() || m_typing.over()) return;
    // Keys without a place on the on-screen keyboard pass through untouched; the others are used
    // up by setting the code to 0, so that no control acts on them as well.
    const std::optional<activity::KeyRef> ref = activity::MapPhysicalKey(keyCode);
    if (!ref) return;
    keyCode = 0;
    if (const activity::KeyPlace* key = keys.key(*ref)) PressKey(*key);
}

// Common path for clicked and typed keys. An ignored key returns before the lamp clock is touched,
// so hitting red keys again gains no time.
void frmDoors::PressKey(const activity::KeyPlace& key)
{
    const TypingDoor::Key result = m_typing.press(key);
    if (result == TypingDoor::Key::Ignored) return;
    pbqt1Timer4.setEnabled(false);
    // All the keys are repainted, not just the pressed one, because a right key clears the red
    // from the others.
    keys.paint(m_typing.marks());
    PaintTypingLamps();
    const bool right = result == TypingDoor::Key::Right || result == TypingDoor::Key::Solved;
    pbqt1Label5.setForeColor(VbColor(right ? kBlack : kRed));
    pbqt1Label5.setCaption(m_typing.display());
    FitTypingLine();
    // Both ends wait before closing: half a second on the solved word, 3 s on the failed answer so
    // it can be read.
    if (result == TypingDoor::Key::Solved) pbqt1Timer3.setEnabled(true);
    if (result == TypingDoor::Key::Failed) pbqt1Timer2.setEnabled(true);
    // The next lamp a full interval after the key (once the sound has been heard).
    if (!m_typing.over() && !m_typingListening.listening()) pbqt1Timer4.setEnabled(true);
}

void frmDoors::pbqt1Timer4_Timer()
{
    const bool failed = m_typing.lampTick();
    // Painted before the test, so the fifth lamp is seen lit too. After a failure display() gives
    // the whole answer.
    PaintTypingLamps();
    if (!failed) return;
    pbqt1Timer4.setEnabled(false);
    pbqt1Label5.setForeColor(VbColor(kRed));
    pbqt1Label5.setCaption(m_typing.display());
    FitTypingLine();
    pbqt1Timer2.setEnabled(true);
}

void frmDoors::pbqt1Timer2_Timer()
{
    CloseTypingQuestion();
    QuestionClosed(false);
}

void frmDoors::pbqt1Timer3_Timer()
{
    CloseTypingQuestion();
    QuestionClosed(true);
}

void frmDoors::CloseTypingQuestion()
{
    pbqt2.setVisible(false);
    setKeyPreview(false);
    // The keyboard is left in its normal colours, with no wrong key carried into the next
    // question.
    keys.place();
    keys.paint({});
    for (VbTimer* t : {&pbqt1Timer4, &pbqt1Timer2, &pbqt1Timer3}) t->setEnabled(false);
    m_typingListening.cancel();
}

// ---- The typing door's keyboard ----

namespace doors {

namespace {
constexpr QPointF kFirstKey{270, activity::OnScreenKeys::kGridTop};
}

void DoorsKeys::design()
{
    DesignKeys(kFirstKey.x(), [](activity::KeyGroup g) { return activity::NormalKeyColours(g); });
}

void DoorsKeys::build(int fontCharset)
{
    // Pointers given out by key() lead into this layout, so none may be kept across another build.
    m_layout = activity::KeyboardLayout(fontCharset);
    m_central = fontCharset == activity::kCentralEuropeanCharset;
    StandKeys(m_layout, m_central, wordgames::PadCentralPlace);
    paint({});
}

void DoorsKeys::place()
{
    const double s = CurrentLayoutScale();
    const int offset = CurrentLayoutOffsetX();
    for (const activity::KeyPlace& k : m_layout) {
        // On the Central European keyboard the special keys stand in places of their own; the
        // other keys follow the grid. This must agree with the placing given to StandKeys in
        // build.
        const QPointF at = k.key.group == activity::KeyGroup::Special && m_central
                               ? wordgames::PadCentralPlace(k, kFirstKey)
                               : GridPlace(k, kFirstKey);
        VbLabel& caption = KeyCaption(k.key);
        caption.setAutoSize(false);
        caption.Move(offset + at.x() * s, at.y() * s, kCell * s, kCell * s);
        caption.setVisible(k.shown);
        // The shapes behind a key are aligned to its caption, so the caption has to be moved
        // first.
        if (k.shown) StandKeyOnShapes(caption, KeyBase(k.key), KeyFace(k.key));
        // The casts give the list a single element type; the loop could not deduce one from a
        // label and shapes.
        for (VbControl* c : {static_cast<VbControl*>(&caption), static_cast<VbControl*>(&KeyBase(k.key)),
                             static_cast<VbControl*>(&KeyFace(k.key))})
            TagCurrentPlace(*c);
    }
}

void DoorsKeys::paint(const activity::KeyMarks& marks)
{
    // Takes the whole state from the marks, so an empty set of marks restores the normal colours.
    for (const activity::KeyPlace& k : m_layout)
        if (k.shown)
            PaintKey(k.key, marks.IsKeyWrong(k.key) ? activity::kWrongKeyColours : activity::NormalKeyColours(k.key.group));
}

// Returns null when the layout has no such key. The result points into m_layout and is not a copy.
const activity::KeyPlace* DoorsKeys::key(const activity::KeyRef& ref) const
{
    for (const activity::KeyPlace& k : m_layout)
        if (k.key == ref) return &k;
    return nullptr;
}

} // namespace doors

QV_REGISTER_FORM(frmDoors)

} // namespace qv
