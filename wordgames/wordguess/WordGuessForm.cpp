/*
 * Builds the game window from one design table, passes clicks, keys and timer ticks to m_game, and
 * redraws text and labels from what the game answers. The aids and OK ask the game first and leave
 * text, covers and labels alone when it refuses. The derived window supplies the words and the
 * text fitting; Form_Load starts the game with those words before it fills the labels, since these
 * read m_game. A guess runs through OKPic_Click, a pad key through pressKey, and a peek from
 * Image5_Click through Timer2_Timer until the game reports its end.
 */
#include "WordGuessForm.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/TileParts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "wordgames/kit/LabelEdges.h"
#include "wordgames/kit/TextBoxFit.h"
#include "core/forms/PictureControls.h"

namespace qv::wordgames {

using namespace activity;

namespace {

using F = WordGuessForm;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kForm = 0x0682FD;    // orange
// With blue in the high byte and red in the low one, 0x016ADE is blue 01, green 6A, red DE: an
// orange darker than the form's.
constexpr long long kPanel = 0x016ADE;   // the text's panel
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kGrey = 0x808080;
constexpr long long kGreen = 0x00C000;
constexpr long long kRed = 0x0000FF;
constexpr long long kKeyBase = 0xC0C0C0;
// Three separate sets share these numbers: Clear and Opaque are back styles, Right and Centre
// alignments, Solid and NoFill fill styles. Clear and Solid are both 0, so the compiler can't
// catch a name used in the wrong field.
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2, Solid = 0, NoFill = 1;
// The answer box's font starts here and leaves this margin (twips) beside the text.
constexpr double kAnswerFont = 20, kAnswerMargin = 120;
// The dialogue window's answer box keeps this height.
constexpr double kAnswerHeight = 540;

// Both macros join string literals at compile time, so the name must be a literal and can't be a
// variable.
#define KIT_PICTURE(name) ":/wordgames/kit/pictures/" name ".svg"
#define OWN_PICTURE(name) ":/wordgames/wordguess/pictures/" name ".svg"

// A row's last braces repeat a control: {5, 570, 0} puts five tokens at left 330, 900, 1470, 2040
// and 2610, and {3, 450, 0} three clocks at 3840, 4290 and 4740. These counts must agree with
// kBuyTokens and kPeekTokens, because the handlers and loops use the same indexes. A cover shares
// its token's left and top, and starts hidden.
std::vector<Row> Design(const WordGuessPlaces& p)
{
    const Look score{.font = 14.25, .bold = true, .fore = 0, .backStyle = Clear, .autoSize = true, .caption = ""};
    const Look onBar{.font = 14.25, .bold = true, .fore = p.barText, .backStyle = Clear, .autoSize = true, .caption = ""};
    // The right-aligned labels size themselves from their first caption on, keeping
    // the right edge they are designed with.
    Look counted = onBar;
    // The edge to keep is left plus width in the table: 11280 + 405 = 11685 for Label11, 10320 +
    // 1200 = 11520 for Label12.
    counted.align = Right;
    counted.autoSize = false;
    Look scoreRight = score;
    scoreRight.align = Right;
    scoreRight.autoSize = false;
    Look seconds = onBar;
    seconds.hidden = true;
    const Look cover{.stretch = true, .picture = KIT_PICTURE("used"), .hidden = true};
    return {
        // control              left    top    width          height  look
        {{&F::Label10},         240,    120,   11535,         375,    {.back = p.topBar, .backStyle = Opaque, .caption = ""}},
        {{&F::Label13},         360,    120,   405,           330,    seconds},
        {{&F::Label11},         11280,  120,   405,           330,    counted},
        {{&F::Label8},          240,    600,   11415,         585,    {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label15},         360,    690,   1200,          360,    score},
        {{&F::Label12},         10320,  690,   1200,          360,    scoreRight},
        {{&F::Shape1},          240,    1320,  11415,         4290,   {.borderColor = kGrey, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kPanel}},
        {{&F::Text1Label},      480,    1560,  10695,         3810,   {.back = kPanel, .backStyle = Opaque, .caption = ""}},
        {{&F::Text1},           480,    1560,  p.textWidth,   3855,   {.font = p.textFont, .bold = true, .fore = kWhite, .back = kPanel, .border = 0}},
        {{&F::invislabel},      480,    1320,  10665,         210,    {.bold = true, .wrap = true, .autoSize = true, .hidden = true}},
        {{&F::Label9},          240,    5760,  11415,         585,    {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Image1, 0},       330,    5805,  480,           480,    {.stretch = true, .picture = KIT_PICTURE("face")}, {5, 570, 0}},
        {{&F::Image2, 0},       330,    5805,  495,           495,    cover, {5, 570, 0}},
        {{&F::Image3},          3240,   5805,  495,           495,    {.stretch = true, .picture = KIT_PICTURE("fifty")}},
        {{&F::Image4},          3240,   5805,  495,           495,    cover},
        {{&F::Image5, 0},       3840,   5880,  360,           360,    {.stretch = true, .picture = OWN_PICTURE("clock")}, {3, 450, 0}},
        {{&F::Image6, 0},       3840,   5880,  345,           375,    {.stretch = true, .picture = OWN_PICTURE("clock-used"), .hidden = true}, {3, 450, 0}},
        {{&F::Shape2},          5205,   5745,  4755,          630,    {.borderColor = kGreen, .borderWidth = 2, .shape = VbShape::Rectangle, .fillStyle = NoFill}},
        {{&F::Text2},           5230,   5790,  4680,          540,    {.font = kAnswerFont, .bold = true, .fore = 0, .back = kWhite, .border = 0, .tab = 0}},
        {{&F::Label14},         9960,   5910,  255,           255,    {.font = 12, .bold = true, .fore = kRed, .back = kWhite, .backStyle = Opaque, .align = Centre, .caption = "<"}},
        {{&F::OKButtonBot},     10215,  5805,  465,           465,    {.borderColor = kKeyBase, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kKeyBase}},
        {{&F::OKButtonTop},     10245,  5805,  405,           405,    {.borderColor = kWhite, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = kWhite}},
        {{&F::OKButtonLabel},   10245,  5880,  405,           255,    {.font = 12, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "OK"}},
        {{&F::OKPic},           10200,  5790,  495,           495,    {.stretch = true, .picture = OWN_PICTURE("ok")}},
        {{&F::OKButtonCover},   10200,  5790,  495,           495,    {.backStyle = Clear, .caption = ""}},
        {{&F::HelpPic},         10770,  5880,  375,           375,    {.front = true}},
        {{&F::ResizePic},       11220,  5880,  375,           375,    {.front = true}},
        {{&F::Image8, 0},       9390,   7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image8, 1},       9390,   7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image8, 2},       9390,   7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image7, 0},       10590,  7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image7, 1},       10590,  7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image7, 2},       10590,  7530,  1125,          375,    {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image8Label},     9390,   7590,  1125,          240,    {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Image7Label},     10590,  7590,  1125,          240,    {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Label5},          9390,   7200,  1125,          255,    {.hidden = true}},
        {{&F::Label6},          10590,  7200,  1125,          255,    {.hidden = true}},
    };
}

// The pointer in buy mode is drawn from the same picture as the tokens, at 32 by 32 pixels.
QPixmap BuyPointer() { return DrawingPixmap(QStringLiteral(KIT_PICTURE("face")), QSize(32, 32)); }

} // namespace

// BuildWords and FitText are pure virtual and can't be called while the base is being constructed,
// so the game itself starts in Form_Load.
WordGuessForm::WordGuessForm(const char* formName, const WordGuessPlaces& places)
    : WordGameForm(formName), LetterPad(this), m_places(places)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    // The rows need a named variable: the span passed on doesn't own them, so they must live until
    // BuildDesign returns.
    const std::vector<Row> rows = Design(places);
    BuildDesign(*this, std::span<const Row>(rows));
    // The loop below adds padDown to the current tops, so it has to follow this call and run once;
    // a second run would lower the keys again.
    DesignPad(188);
    // The dialogue window's pad stands a little lower.
    for (KeyGroup g : {KeyGroup::Special, KeyGroup::Letter, KeyGroup::Digit})
        for (int i = 0; i < KeyCount(g); ++i)
            if (captions(g).exists(i)) captions(g)(i).setTop(captions(g)(i).Top() + places.padDown);
    Image3.setToolTipText(QStringLiteral("50:50"));
    // The form gets key presses before the focused control does, which lets Enter typed in the
    // answer box reach Form_KeyDown.
    setKeyPreview(true);

    Timer1.setInterval(100);
    Timer2.setInterval(1000);
    // One tick is one second of a peek, so the timer rests until Image5_Click starts one.
    Timer2.setEnabled(false);
    Timer2.Timer = [this] { Timer2_Timer(); };
    animationTimers.add({&Timer2});
    gameTimer = &Timer2;

    Label2.Click = [this](int i) { Label2_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
    Label4.Click = [this](int i) { Label4_Click(i); };
    Image1.Click = [this](int i) { Image1_Click(i); };
    Image3.Click = [this] { Image3_Click(); };
    Image5.Click = [this](int i) { Image5_Click(i); };
    Label14.Click = [this] { Label14_Click(); };
    OKPic.Click = [this] { OKPic_Click(); };
    // The clear cover label has the same bounds as the picture, so a click means a guess whichever
    // of the two receives it.
    OKButtonCover.Click = [this] { OKPic_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    Text2.Change = [this] { Text2_Change(); };
    // Of the keys the window sees first, only Enter is the game's (Form_KeyDown).
    bindWordGame(Text1, [](int) { return false; });
}

WordGuessForm::~WordGuessForm() = default;

void WordGuessForm::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Label6.setCaption(s.SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label5.setCaption(AT(102));

    BuildPad(ExerciseCharset());
    // The pad, the alphabet that splits the words and the game's letter matching must use one
    // charset, or a key could stand for a letter the words don't treat the same way.
    m_game.start(BuildWords(LetterAlphabet(ExerciseCharset())), ExerciseCharset());

    // Nothing is found in a new game, so the zero is written directly: with 42 words to find the
    // label reads 0/42.
    SetEdgeCaption(Label11, QStringLiteral("0/") + QString::number(m_game.wordsToFind()));
    SetEdgeCaption(Label12, QString());
    Label15.setCaption(QString());
    textBox().show(m_game.shownText());
    for (int i = 0; i < WordGuessGame::kBuyTokens; ++i) Image1(i).setToolTipText(AT(320));
    Text2.setText(QString());

    // The scale and offset are shared program state, so they are reset before the text is fitted
    // at its design size.
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    FitText(true);
    captionButtons(Label5, Label6);

    FinishLoadFrame(false);
    applyTokenRule();
    Host().show(*this);
    // This has to follow the show call, as answerFocus does nothing while the window is invisible.
    answerFocus();
    if (dialogueWindow()) {
        Text2.setHeight(kAnswerHeight * CurrentLayoutScale());
        // The box is already empty, so setting it empty again would change nothing; going to a
        // space and back makes a real change after the new height is set.
        Text2.setText(QStringLiteral(" "));
        Text2.setText(QString());
    }
}

// Buy mode and its pointer end before the base class decides about the unload, so they are over
// even if it is cancelled. A token already taken stays spent.
void WordGuessForm::Form_Unload(int& cancel)
{
    m_game.endBuyMode();
    normalPointer();
    WordGameForm::Form_Unload(cancel);
}

// The fit measures the text as shown, with its hidden letters, using invislabel as the measuring
// label.
void WordGuessForm::FitPassageText(int words)
{
    FitPassageBox(Text1, invislabel, m_game.shownText(), words);
    textBox().refresh();
}

void WordGuessForm::FitDialogueText(const std::vector<QString>& turns)
{
    // The text the box shows at the moment: the whole text during a peek.
    FitDialogueBox(Text1, invislabel, m_game.peeking() ? m_game.fullText() : m_game.shownText(), turns);
    textBox().refresh();
}

// Puts right what a change of scale disturbs: label widths, the dialogue's font and answer box
// height, token sizes and the centring of captions.
void WordGuessForm::RelayoutHook()
{
    for (VbLabel* l : {&Label13, &Label15}) l->setAutoSize(true);
    ResizeKeepingEdge(Label11);
    ResizeKeepingEdge(Label12);
    if (dialogueWindow()) FitText(false);
    applyTokenRule();
    if (dialogueWindow()) Text2.setHeight(kAnswerHeight * CurrentLayoutScale());
    RecentrePad();
    OKButtonLabel.setWordWrap(true);
    OKButtonLabel.setAutoSize(true);
    // The width comes before the move because the wrapped, self-sizing label takes its height from
    // it. At scale 1 the label is centred at 5805 + (405 - 255) / 2 = 5880, its designed top.
    OKButtonLabel.setWidth(OKButtonTop.Width());
    OKButtonLabel.Move(OKButtonTop.Left(), OKButtonTop.Top() + (OKButtonTop.Height() - OKButtonLabel.Height()) / 2);
    restartButton().recentre();
    returnButton().recentre();
    textBox().refresh();
}

void WordGuessForm::applyTokenRule() { SizeFacesAtScale(Image1, WordGuessGame::kBuyTokens); }

void WordGuessForm::Timer1_Timer()
{
    if (!focusTimerTakes()) return;
    if (QWidget* w = Text2.editor()) w->setFocus(Qt::OtherFocusReason);
}

void WordGuessForm::answerFocus()
{
    if (Visible())
        if (QWidget* w = Text2.editor()) w->setFocus(Qt::OtherFocusReason);
}

// Each change starts again from the full size, so the font grows back when text is deleted. At
// scale 1 the room is 4680 - 120 = 4560 twips, and the size drops 20, 19, 18 until the text fits.
// Once the size is down to kSmallestFontSize the loop stops, and longer text stays wider than the
// room.
void WordGuessForm::Text2_Change()
{
    const double scale = CurrentLayoutScale();
    double size = kAnswerFont * scale;
    const double room = Text2.Width() - kAnswerMargin * scale;
    while (textMeasurer().TextWidth(Text2.Text(), {size, Text2.FontBold(), false}) > room && size > kSmallestFontSize)
        size -= 1;
    if (Text2.FontSize() != size) Text2.setFontSize(size);
}

// ---- The game ------------------------------------------------------------------------

void WordGuessForm::showText(const QString& text) { textBox().update(text); }

// The finished wording goes along on every call; the game chooses between it and the count.
void WordGuessForm::showProgress() { SetEdgeCaption(Label11, m_game.progressText(AT(144))); }

void WordGuessForm::showScores()
{
    Label15.setCaption(m_game.wordsText(AT(323), AT(324)));
    SetEdgeCaption(Label12, m_game.scoreText());
}

void WordGuessForm::Form_KeyDown(int& keyCode, int)
{
    if (keyCode != 13) return;
    // Zeroing the code uses up the Enter key, so the answer box doesn't handle it as well.
    keyCode = 0;
    OKPic_Click();
}

// An ignored guess leaves the typed answer in place, one without letters just empties the box, and
// a counted one also redraws the text, progress and scores.
void WordGuessForm::OKPic_Click()
{
    const WordGuessGame::Guess g = m_game.guess(Text2.Text());
    using Outcome = WordGuessGame::Guess::Outcome;
    if (g.outcome == Outcome::Ignored) return;
    if (g.outcome == Outcome::Counted) {
        showText(m_game.shownText());
        // The caret position refers to the newly uncovered text, so that text must be in the box
        // first.
        textBox().setCaret(m_game.caretAfter(g));
    }
    Text2.setText(QString());
    answerFocus();
    if (g.outcome == Outcome::Cleared) return;
    showProgress();
    showScores();
}

// The token is spent on this click, before a letter is chosen; the buy pointer then stays until
// pressKey completes the purchase or the window unloads.
void WordGuessForm::Image1_Click(int token)
{
    if (!m_game.takeBuyToken(token)) return;
    Image2(token).setVisible(true);
    Image2(token).ZOrder(0);
    setMousePointerIcon(BuyPointer());
}

// One key has two uses: in buy mode it buys its letter, otherwise it types its character into the
// answer. Buy mode is tested first because the state is not Playing then, and the later check
// would turn the key away.
void WordGuessForm::pressKey(const KeyRef& key)
{
    const KeyPlace* k = padKey(key);
    if (!k || !KeyCaption(key).Visible()) return;
    if (m_game.buyMode()) {
        // A refused letter returns with the buy pointer still on, so the player can pick another
        // key for the same token.
        if (!m_game.buy(*k)) return;
        PaintPad([this](const KeyRef& r) { return m_game.keyState(r); });
        showText(m_game.shownText());
        showProgress();
        // Before the first attempt the score label stays empty, as Form_Load left it.
        if (m_game.attemptCount() > 0) SetEdgeCaption(Label12, m_game.scoreText());
        normalPointer();
        Text2.setText(QString());
        answerFocus();
        return;
    }
    if (m_game.state() != WordGuessGame::State::Playing) return;
    // The key's character goes in before the caret; a selection stays.
    const int at = Text2.SelStart();
    Text2.setSelLength(0);
    const QString text = Text2.Text();
    Text2.setText(text.left(at) + KeyCaption(key).Caption() + text.mid(at));
    // Replacing the text can move the caret, so it is set afterwards: "cat" with the caret at 1
    // and the key "o" gives "coat" with the caret at 2.
    Text2.setSelStart(at + 1);
}

void WordGuessForm::Label2_Click(int index) { pressKey({KeyGroup::Letter, index}); }
void WordGuessForm::Label3_Click(int index) { pressKey({KeyGroup::Special, index}); }
void WordGuessForm::Label4_Click(int index) { pressKey({KeyGroup::Digit, index}); }

// Works as a backspace. In "coat" with "oa" selected it leaves "ct" and the caret at 1; with no
// selection and the caret at 2 it leaves "cat" and the caret at 1. At the start of the text, with
// nothing selected, it does nothing.
void WordGuessForm::Label14_Click()
{
    const QString text = Text2.Text();
    const int start = Text2.SelStart();
    const int length = Text2.SelLength();
    if (length > 0) {
        Text2.setText(text.left(start) + text.mid(start + length));
        Text2.setSelStart(start);
        return;
    }
    if (text.isEmpty() || start <= 0) return;
    Text2.setText(text.left(start - 1) + text.mid(start));
    Text2.setSelStart(start - 1);
}

void WordGuessForm::Image3_Click()
{
    // The busy pointer lasts as long as this object, so each return below ends it.
    frontpage::BusyPointer busy;
    const auto shown = m_game.fiftyFifty([] { return Rnd(); });
    // Without a result the cover stays hidden, so an unspent 50:50 still looks available.
    if (!shown) return;
    showText(m_game.shownText());
    showProgress();
    if (m_game.attemptCount() > 0) SetEdgeCaption(Label12, m_game.scoreText());
    Image4.setVisible(true);
    Image4.ZOrder(0);
}

void WordGuessForm::Image5_Click(int token)
{
    if (!m_game.startPeek(token)) return;
    Image6(token).setVisible(true);
    Image6(token).ZOrder(0);
    // The wait pointer stays for the whole peek and is taken off when Timer2_Timer sees the end.
    setCursor(Qt::WaitCursor);
    textBox().show(m_game.fullText());
    Label13.setCaption(QString::number(m_game.peekSeconds()));
    Label13.setVisible(true);
    Timer2.setEnabled(true);
}

// Only Ended goes on past the switch to hide the text again. Paused returns with the timer still
// running, so the countdown resumes by itself once the window is no longer minimised.
void WordGuessForm::Timer2_Timer()
{
    switch (m_game.peekTick(WindowState() == vbMinimized)) {
    case WordGuessGame::Tick::None:
    case WordGuessGame::Tick::Paused:
        return;
    case WordGuessGame::Tick::Counted:
        Label13.setCaption(QString::number(m_game.peekSeconds()));
        return;
    case WordGuessGame::Tick::Ended:
        break;
    }
    Label13.setVisible(false);
    Timer2.setEnabled(false);
    textBox().show(m_game.shownText());
    Text2.setText(QString());
    answerFocus();
    // The progress and score labels are brought up to date here, not when the peek starts, so its
    // cost appears once the text is hidden again.
    showProgress();
    showScores();
    normalPointer();
}

// Dropping the window's own cursor serves both the buy pointer and the wait pointer of a peek.
void WordGuessForm::normalPointer() { unsetCursor(); }

#undef KIT_PICTURE
#undef OWN_PICTURE

} // namespace qv::wordgames
