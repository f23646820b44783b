/*
 * Draws and drives a word-guessing game window, while the rules, score and word state stay in
 * m_game. Form_Load turns the exercise's pairs into prompts and answers, deals them, and then sets
 * out the icons, the letter pad and the word lines. A typed key goes to m_game, and Guess redraws
 * from the result it gets back and starts the solved or lost sequence. FinishWord then swaps the
 * word's icon and offers Next, whose click moves m_game to the following word. The word lines
 * share one box, l5back, so its position must be right before FitWord measures it.
 */
#include "HangmanForm.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/exercise/ExercisePairs.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"

namespace qv::hangman {

using namespace activity;

namespace {

using F = HangmanForm;
using Row = ControlRow<F>;

// Red sits in the low byte of these values, the reverse of the usual RRGGBB order.
constexpr long long kWhite = 0xFFFFFF, kRed = 0x0000FF;
constexpr int Clear = 0, Opaque = 1, Centre = 2;
constexpr double kWordHeight = 1095;
constexpr double kIconRowEnd = 11880, kIconTop = 120;

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double v) { return static_cast<int>(RoundHalfEven(v)); }

// Places and sizes are unscaled design units on the 12000 by 8160 form; those that differ between
// games come from l. The icon arrays start at left 0 until PlaceIcons spreads them out, while the
// word lines stay stacked on the box and take turns being visible.
std::vector<Row> Design(const HangmanLooks& l)
{
    return {
        // control             left        top        width        height        look
        {{&F::Label1},         9840,       1080,      1935,        555,          {.font = 20.25, .bold = true, .fore = kWhite, .backStyle = Clear, .caption = "0"}},
        {{&F::Label6},         9840,       1560,      1935,        435,          {.font = 15.75, .bold = true, .fore = kRed, .backStyle = Clear, .caption = "1000"}},
        {{&F::Label7},         1200,       6060,      1215,        315,          {.font = 12, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::l5back},         l.wordLeft, l.wordTop, l.wordWidth, kWordHeight,  {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label5, 0},      l.wordLeft, l.wordTop, l.wordWidth, kWordHeight,  {.font = 24, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true, .caption = "", .hidden = true}, {kMostWords, 0, 0}},
        {{&F::Image5, 0},      0,          kIconTop,  l.iconWidth, l.iconHeight, {.stretch = true, .picture = l.toPlayIcon, .hidden = true}, {kMostWords, 0, 0}},
        {{&F::Image4, 0},      0,          kIconTop,  l.iconWidth, l.iconHeight, {.stretch = true, .picture = l.solvedIcon, .hidden = true}, {kMostWords, 0, 0}},
        {{&F::Image3, 0},      0,          l.lostTop, l.iconWidth, l.lostHeight, {.stretch = true, .picture = l.lostIcon, .hidden = true}, {kMostWords, 0, 0}},
        {{&F::cmdless},        240,        6000,      375,         375,          {.font = 14.25, .bold = true, .caption = "-"}},
        {{&F::cmdmore},        720,        6000,      375,         375,          {.font = 14.25, .bold = true, .caption = "+"}},
        {{&F::Command2},       9840,       2520,      1695,        435,          {.font = 9.75, .bold = true}},
        {{&F::Command1},       9840,       3060,      1695,        435,          {.font = 9.75, .bold = true, .caption = "Command1", .holdsFocus = true}},
        {{&F::Command3},       9840,       3060,      1695,        435,          {.font = 9.75, .bold = true}},
        {{&F::ResizePic},      10680,      3600,      375,         375},
        {{&F::HelpPic},        11160,      3600,      375,         375},
        {{&F::Command4},       l.nextLeft, l.nextTop, 1575,        495,          {.font = 9.75, .bold = true, .caption = "Next >>>", .hidden = true, .front = true}},
    };
}

} // namespace

// Takes its step in design units and scales it to the current layout: at scale 1.5, a dx of 100
// moves the control 150. The control gets the exact place, the tag the rounded one.
void MoveBy(VbControl& c, double dx, double dy)
{
    const double ls = CurrentLayoutScale();
    const double left = c.Left() + dx * ls, top = c.Top() + dy * ls;
    c.Move(left, top);
    TagLeftTop(c, Whole(left), Whole(top));
}

HangmanForm::HangmanForm(const char* formName, const MissLadder& ladder, const HangmanLooks& looks)
    : ActivityForm(formName), LetterPad(this), m_game(ladder), m_looks(looks)
{
    setScaleSize(12000, 8160);
    setBackColor(VbColor(looks.back));
    setKeyPreview(true);
    // The rows need a named vector because the span passed to BuildDesign does not own them.
    const std::vector<Row> rows = Design(looks);
    BuildDesign(*this, std::span<const Row>(rows));
    DesignPad(240);

    // All three timers start disabled, so no animation runs merely because the form exists.
    Timer1.setEnabled(false);
    Timer2.setInterval(20);
    Timer2.setEnabled(false);
    Timer3.setInterval(50);
    Timer3.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Timer3.Timer = [this] { Timer3_Timer(); };
    animationTimers.add({&Timer1, &Timer2, &Timer3});

    bindFrame(&Command2, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    Command4.Click = [this] { Command4_Click(); };
    Command4.LostFocus = [this] { Command4_LostFocus(); };
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
    Label4.Click = [this](int i) { Label4_Click(i); };
}

// The deal must succeed before anything is drawn from m_game; if it fails, Refuse is called and
// the rest of the set-up is skipped.
void HangmanForm::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    // Without the "+" and "-" buttons the counter takes the place of "-".
    if (CountButtonsHidden(CountSteps::ByOne, s.ItemCount.toInt())) Label7.setLeft(cmdless.Left());

    // Kinds other than 1001 and 99 get empty prompts instead of none, which keeps both lists the
    // same length and prompt i beside answer i.
    const int kind = s.ExerciseKindCode.toInt();
    std::vector<QString> prompts, answers;
    for (const Pair& p : ExercisePairs::Current().all()) {
        prompts.push_back(kind == 1001 || kind == 99 ? p.left : QString());
        answers.push_back(p.right);
    }
    // The pad is built before PaintKeys, which walks its layout.
    BuildPad(ExerciseCharset());
    if (!m_game.deal(prompts, answers, s.GameItemCount, s.TextGamesEnabled == 1 && kind == 1001, ExerciseCharset())) {
        Refuse();
        return;
    }
    Label7.setCaption(m_game.counterText());
    Label1.setCaption(QStringLiteral("0"));
    Label6.setCaption(QString::number(m_game.worth()));
    Command4.setCaption(AT(167));
    Command4.setVisible(false);
    PlaceIcons();
    PaintKeys();
    ResetPicture();

    FrameTail();
    // Every line is hidden first, then the dealt ones are fitted, and finally the current one is
    // shown, so two words never overlap in the box.
    for (int i = 0; i < kMostWords; ++i) Label5(i).setVisible(false);
    for (int i = 0; i < m_game.wordsPerGame(); ++i) FitWord(i, m_game.shown(i));
    CurrentLine().setVisible(true);
}

// Lines the icons up so that the row ends at kIconRowEnd. With 5 words and a pitch of 400, x
// starts at 11880 - 2000 = 9880 and the last icon stands at 11480. The three icons of a slot share
// one x, which lets FinishWord change a word's mark by visibility alone.
void HangmanForm::PlaceIcons()
{
    const int m = m_game.wordsPerGame();
    double x = kIconRowEnd - m * m_looks.iconPitch;
    for (int i = 0; i < kMostWords; ++i) {
        Image3(i).setVisible(false);
        Image4(i).setVisible(false);
        Image5(i).setVisible(i < m);
        if (i >= m) continue;
        Image3(i).Move(x, m_looks.lostTop);
        Image4(i).Move(x, kIconTop);
        Image5(i).Move(x, kIconTop);
        x += m_looks.iconPitch;
    }
}

KeyPlace HangmanForm::PadKey(const KeyRef& key) const
{
    const KeyPlace* place = padKey(key);
    // A key that is not on the pad still yields a KeyPlace, holding just the key itself.
    return place ? *place : KeyPlace{key};
}

void HangmanForm::PaintKeys()
{
    for (const KeyPlace& k : padLayout()) {
        if (!k.shown) continue;
        switch (m_game.keyState(k.key)) {
        case KeyState::Normal: PaintKey(k.key, NormalKeyColours(k.key.group)); break;
        case KeyState::Wrong: PaintKey(k.key, kWrongKeyColours); break;
        default: PaintKey(k.key, wordgames::PadKeyColours(k.key.group, m_game.keyState(k.key))); break;
        }
    }
}

void HangmanForm::Form_KeyDown(int& keyCode, int)
{
    Guess(m_game.type(keyCode));
}

// An ignored guess leaves the display untouched. A hit returns before the worth label is
// rewritten; a miss updates the picture and the worth before a lost word starts its sequence.
void HangmanForm::Guess(const HangmanGame::Guess& g)
{
    if (g.kind == HangmanGame::Guess::Ignored) return;
    PaintKeys();
    if (g.revealed > 0) FitWord(m_game.current(), m_game.currentShown());
    if (g.kind == HangmanGame::Guess::Hit) {
        if (g.completes) StartSolved();
        return;
    }
    ShowMiss();
    Label6.setCaption(QString::number(m_game.worth()));
    if (g.loses) StartLost();
}

// The height of the word's box that Next leaves free when it shows: the whole box, or
// where the box reaches under Next (the gallows' lost word has drifted there), the part
// above it, a little clear of it.
double HangmanForm::RoomAboveNext() const
{
    // The overlap test is strict, so edges that merely touch leave the whole height. At scale 1,
    // with the box top at 3000 and Next at 3900, the room is 3900 - 60 - 3000 = 840. The lower
    // limit of 0 prevents a negative height.
    const double boxBottom = l5back.Top() + l5back.Height();
    const bool under = Command4.Top() < boxBottom && Command4.Left() < l5back.Left() + l5back.Width()
                       && l5back.Left() < Command4.Left() + Command4.Width();
    if (!under) return l5back.Height();
    return std::max(0.0, Command4.Top() - 60 * CurrentLayoutScale() - l5back.Top());
}

void HangmanForm::FitWord(int slot, const QString& caption)
{
    const double ls = CurrentLayoutScale();
    VbLabel& line = Label5(slot);
    // A finished word (the answer of a lost one) stands with Next beside it.
    const bool withNext = m_game.done(slot) || (slot == m_game.current() && m_game.lost());
    const double room = withNext ? std::min(l5back.Height(), RoomAboveNext()) : l5back.Height();
    line.setCaption(caption);
    // The text is fitted to 240 design units less than the box width, which keeps it off the
    // sides.
    line.setFontSize(FitFontSize(caption, l5back.Width() - 240 * ls, room, 24 * ls, 1));
    line.setWordWrap(true);
    line.setWidth(l5back.Width());
    line.setAutoSize(true);
    line.setWidth(l5back.Width());
    line.Move(l5back.Left(), l5back.Top() + (room - line.Height()) / 2);
    TagCurrentPlace(line);
    TagFontSize(line, line.FontSize());
}

// Box and current line take the same step, so the word keeps its place inside the box; the other
// lines stay where they are.
void HangmanForm::MoveWordBox(double dx, double dy)
{
    MoveBy(l5back, dx, dy);
    MoveBy(CurrentLine(), dx, dy);
}

// Works from the design place, not the present one, so it cancels any number of MoveWordBox steps.
// Just the box moves; the line rejoins it at the next FitWord.
void HangmanForm::ResetWordBox()
{
    const double ls = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    const double left = offset + m_looks.wordLeft * ls, top = m_looks.wordTop * ls;
    l5back.Move(left, top);
    TagLeftTop(l5back, Whole(left), Whole(top));
}

void HangmanForm::FinishWord(bool solved)
{
    const HangmanGame::End end = solved ? m_game.finishSolved() : m_game.finishLost();
    // A negative place means there is no icon to change, and the display is left as it is.
    if (end.place < 0) return;
    Image5(end.place).setVisible(false);
    (solved ? Image4 : Image3)(end.place).setVisible(true);
    Label1.setCaption(QString::number(m_game.score()));
    Label6.setCaption(QString());
    // The last word ends with a notice and without Next, since no word follows.
    if (end.gameOver) {
        Notice(this, AT(157), kProductTitleWord);
        return;
    }
    // Next is shown before it asks for the focus, because a hidden widget cannot hold it.
    Command4.setVisible(true);
    if (Command4.widget()) Command4.widget()->setFocus();
}

void HangmanForm::Command4_Click()
{
    if (!Command4.Visible()) return;
    // The old index is read before next() changes the current word; otherwise the finished line
    // could not be hidden.
    const int old = m_game.current();
    if (!m_game.next()) return;
    Label5(old).setVisible(false);
    Label6.setCaption(QString::number(m_game.worth()));
    Label7.setCaption(m_game.counterText());
    PaintKeys();
    // The picture is reset before FitWord, which takes the line's place and room from the box.
    ResetPicture();
    FitWord(m_game.current(), m_game.currentShown());
    Command4.setVisible(false);
    CurrentLine().setVisible(true);
}

// Next hides itself once clicked: the focus goes to the button behind Return, which does
// nothing, and not on along the buttons to one that a space or Enter would press.
void HangmanForm::Command4_LostFocus()
{
    if (Command1.widget()) Command1.widget()->setFocus();
}

void HangmanForm::RelayoutHook()
{
    Label7.setAutoSize(true);
    // Hidden lines are refitted along with the visible one, so each dealt word matches the new
    // scale.
    for (int i = 0; i < m_game.wordsPerGame(); ++i) RefitWord(i);
    RecentrePad();
    RelayoutPicture();
}

} // namespace qv::hangman
