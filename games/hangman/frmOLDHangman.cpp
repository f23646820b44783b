/*
 * Draws the gallows and runs its two endings on timers. A miss recolours the lines up to the
 * game's miss level. A solved word runs Timer1, which dismantles the gallows, and then Timer2,
 * which walks the man off; a lost word runs Timer3, which shakes him. Both endings stop their
 * timer before FinishWord, and ResetPicture then undoes what they hid, moved or recoloured.
 */
#include "frmOLDHangman.h"
#include "core/runtime/Conversions.h"
#include "core/services/layout/FormLayout.h"

namespace qv {

using namespace activity;
using namespace hangman;

namespace {

using F = frmOLDHangman;
using Row = ControlRow<F>;

#define HANGMAN_PICTURE(name) ":/games/hangman/pictures/" name ".svg"

constexpr long long kIdle = 0x404040, kWhite = 0xFFFFFF, kRed = 0x0000FF;
constexpr int kLines = 10, kHeadLevel = 4;
constexpr double kHeadLeft = 4320, kManLeft = 3720, kManTop = 1200;

constexpr Look Part() { return {.borderColor = kIdle, .borderWidth = 6}; }

std::span<const Row> DesignTable()
{
    // The index of a line is its place in the lighting order: 0 to 4 are the gallows, 5 the body,
    // 6 and 7 the arms, 8 and 9 the legs. Reordering them would break both DrawGallows and the
    // pairing in Timer1_Timer.
    static const Row kDesign[] = {
        // control          X1 / left  Y1 / top  X2 / width  Y2 / height  look
        {{&F::Line1, 0},    360,       5880,     2160,       5880,        Part()},
        {{&F::Line1, 1},    960,       5760,     960,        480,         Part()},
        {{&F::Line1, 2},    360,       480,      5160,       480,         Part()},
        {{&F::Line1, 3},    960,       1680,     2160,       480,         Part()},
        {{&F::Line1, 4},    4680,      480,      4680,       1320,        Part()},
        {{&F::Line1, 5},    4680,      2040,     4680,       3360,        Part()},
        {{&F::Line1, 6},    4560,      2160,     3840,       3000,        Part()},
        {{&F::Line1, 7},    4800,      2160,     5520,       3000,        Part()},
        {{&F::Line1, 8},    4680,      3360,     3840,       4680,        Part()},
        {{&F::Line1, 9},    4680,      3360,     5400,       4680,        Part()},
        {{&F::Shape1},      kHeadLeft, 1320,     735,        735,         {.borderColor = kIdle, .borderWidth = 6, .shape = VbShape::Circle, .fillStyle = 1}},
        {{&F::Image1},      kManLeft,  kManTop,  1935,       3600,        {.stretch = true, .picture = HANGMAN_PICTURE("walker"), .hidden = true}},
        {{&F::Image2},      kManLeft,  kManTop,  1935,       3600,        {.stretch = true, .picture = HANGMAN_PICTURE("shaker"), .hidden = true}},
    };
    return kDesign;
}

const HangmanLooks kLooks{.back = 0x000000,
                          .wordLeft = 3120,
                          .wordTop = 5280,
                          .nextLeft = 5040,
                          .nextTop = 5760,
                          .iconPitch = 360,
                          .iconWidth = 345,
                          .iconHeight = 600,
                          .lostTop = 0,
                          .lostHeight = 720,
                          .solvedIcon = HANGMAN_PICTURE("solved"),
                          .lostIcon = HANGMAN_PICTURE("lost"),
                          .toPlayIcon = HANGMAN_PICTURE("toplay")};

int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

} // namespace

frmOLDHangman::frmOLDHangman() : HangmanForm(FormName, GallowsLadder(), kLooks)
{
    Timer1.setInterval(200);
    BuildDesign(*this, DesignTable());
}

void frmOLDHangman::DrawGallows(int level)
{
    for (int i = 0; i < kLines; ++i) {
        Line1(i).setBorderColor(VbColor(i <= level ? kWhite : kIdle));
        Line1(i).setVisible(true);
    }
    Shape1.setBorderColor(VbColor(level >= kHeadLevel ? kWhite : kIdle));
    Shape1.setVisible(true);
}

void frmOLDHangman::ShowMiss() { DrawGallows(m_game.missLevel()); }

void frmOLDHangman::StartSolved()
{
    m_solveStep = 4;
    Timer1.setEnabled(true);
}

void frmOLDHangman::StartLost()
{
    m_lostStep = 0;
    Timer3.setEnabled(true);
}

void frmOLDHangman::ResetPicture()
{
    DrawGallows(-1);
    // Places are worked out afresh from the design twips, not by reversing the moves, so nothing
    // adds up from word to word. At scale 1.5 and offset 100 the head lands at 100 + 4320 x 1.5 =
    // 6580.
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const double headLeft = offset + kHeadLeft * ls;
    Shape1.setLeft(headLeft);
    TagLeftTop(Shape1, Whole(headLeft), Whole(Shape1.Top()));
    const double manLeft = offset + kManLeft * ls, manTop = kManTop * ls;
    Image1.setVisible(false);
    Image1.Move(manLeft, manTop);
    TagLeftTop(Image1, Whole(manLeft), Whole(manTop));
    ResetWordBox();
}

// Five ticks take the gallows away part by part (rope, brace, beam, post, base) while
// the man is drawn whole; the tick after them starts the walk.
void frmOLDHangman::Timer1_Timer()
{
    // A tick that has to wait leaves the step untouched, so the animation resumes where it stood.
    if (TickWaits(*this)) return;
    if (m_solveStep >= 0) {
        const int c = m_solveStep;
        Line1(c).setVisible(false);
        Line1(9 - c).setBorderColor(VbColor(kWhite));
        Line1(5).setBorderColor(VbColor(kWhite));
        if (c == kHeadLevel) Shape1.setBorderColor(VbColor(kWhite));
        --m_solveStep;
        return;
    }
    Timer1.setEnabled(false);
    m_walkStep = 6000;
    Timer2.setEnabled(true);
}

// Thirty ticks: the man steps away to the left, bobbing, and the word drifts up.
void frmOLDHangman::Timer2_Timer()
{
    if (TickWaits(*this)) return;
    if (m_walkStep == 6000) {
        Image1.setVisible(true);
        for (int i = 5; i < kLines; ++i) Line1(i).setVisible(false);
        Shape1.setVisible(false);
    } else {
        // The rounded thousands set the bobbing: 5800 and 5600 give 6, so he moves down 300; 5400
        // to 4600 give 5, so he moves up, and so on in runs of five ticks until the last two.
        const int r = static_cast<int>(RoundHalfEven(m_walkStep / 1000.0));
        MoveBy(Image1, -200, r % 2 == 0 ? 300 : -300);
    }
    m_walkStep -= 200;
    MoveWordBox(-37, -50);
    // From 6000 in steps of 200 this is reached on the thirtieth tick. The first tick only shows
    // the man, so he moves 29 times while the word box moves 30 times.
    if (m_walkStep > 0) return;
    Timer2.setEnabled(false);
    Image1.setVisible(false);
    FinishWord(true);
}

// Thirty ticks of the red man shaking while the red word drifts; then the whole word.
void frmOLDHangman::Timer3_Timer()
{
    if (TickWaits(*this)) return;
    if (m_lostStep <= 29) {
        if (m_lostStep == 0) {
            Image2.setVisible(true);
            for (int i = 0; i < kLines; ++i) Line1(i).setBorderColor(VbColor(kRed));
            Shape1.setBorderColor(VbColor(kRed));
        }
        // Fifteen moves down and fifteen up cancel out, which is why ResetPicture need not put
        // Image2 back.
        MoveBy(Image2, 0, m_lostStep % 2 == 1 ? -30 : 30);
        ++m_lostStep;
        CurrentLine().setForeColor(VbColor(kRed));
        MoveWordBox(-37, -16);
        return;
    }
    Image2.setVisible(false);
    MoveBy(Shape1, 120, 0);
    // The answer is fitted only after the last drift, so it lands on the box where that has come
    // to rest.
    FitWord(m_game.current(), m_game.currentWord());
    CurrentLine().setVisible(true);
    Timer3.setEnabled(false);
    FinishWord(false);
}

QV_REGISTER_FORM(frmOLDHangman)

} // namespace qv
