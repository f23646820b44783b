/*
 * Shows the pairs of an exercise as flashcards in two halves: a card or picture flies in, or a
 * sound plays. m_deck holds the order and the state, and this form turns the HalfShow it returns
 * into controls. The path is Command1_Click, showHalf, ticks of Timer1 until the item has landed
 * or the sound has stopped, then halfArrived, which offers the next button or the tick and the
 * cross. Two things steer these steps: the caption of Command1 tells whether a click starts,
 * continues or resets the round, and m_flying tells the timer whether to move an item or wait for
 * the player.
 */
#include "frmTextPres.h"
#include "activities/frame/BoxText.h"
#include "core/forms/Design.h"
#include "core/runtime/Conversions.h"
#include "core/services/boxes/MsgBox.h"
#include "core/services/media/Placeholders.h"
#include "core/state/ProgramState.h"

namespace qv {

using namespace activity;

namespace {

using Row = ControlRow<frmTextPres>;
using F = frmTextPres;
constexpr int Clear = 0, Opaque = 1, Centre = 2, Solid = 0;
constexpr unsigned kWhite = 0xFFFFFF, kNavy = 0x800000, kRed = 0x0000FF;

#define PICTURE(name) ":/activities/flashcards/pictures/" name

// In Label1 and Label2, index 1 is the white card and index 0 the text over it; fitCard and
// placeFlying rely on that pairing.
std::span<const Row> DesignTable()
{
    static const Row kDesign[] = {
        // control              left   top    width  height  look
        {{&F::Shape1, 0},       600,   480,   10695, 7095,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0xFED8DB}},
        {{&F::Shape1, 1},       720,   600,   10455, 6855,   {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = 0xFF8080}},
        {{&F::mpLabel1},        4560,  2760,  2775,  975,    {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::MediaPlayer1},    4800,  2880,  2295,  690,    {.hidden = true}},
        // The two cards side by side inside the inner panel, each text 120 inside its card.
        {{&F::Label1, 1},       840,   2880,  5040,  855,    {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::Label1, 0},       960,   2880,  4800,  855,    {.font = 24, .bold = true, .fore = 0, .back = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "Left bit", .hidden = true}},
        {{&F::Label2, 1},       6015,  2880,  5040,  855,    {.back = kWhite, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::Label2, 0},       6135,  2880,  4800,  855,    {.font = 24, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .wrap = true, .caption = "Right bit", .hidden = true}},
        {{&F::Image1},          4680,  480,   2535,  2535,   {.stretch = true, .hidden = true, .front = true}},
        {{&F::Label3, 0},       1640,  3240,  8600,  285,    {.font = 9.75, .bold = true, .fore = kRed, .back = kWhite, .backStyle = Opaque, .align = Centre}},
        {{&F::Label3, 1},       1650,  3960,  8595,  480,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true}},
        {{&F::Label3, 3},       1635,  4560,  8595,  480,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true}},
        {{&F::Label3, 2},       1635,  5160,  8595,  480,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true}},
        {{&F::Label3, 4},       1635,  5760,  8595,  480,    {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .align = Centre, .wrap = true, .autoSize = true}},
        {{&F::imgcommand1},     5460,  5880,  960,   960,    {.stretch = true, .picture = PICTURE("next.svg"), .hidden = true}},
        {{&F::cmdGotItRight},   5460,  5880,  960,   960,    {.stretch = true, .picture = PICTURE("tick.svg"), .hidden = true}},
        {{&F::cmdRepeatLater},  6600,  6360,  480,   480,    {.stretch = true, .picture = PICTURE("cross.svg"), .hidden = true}},
        {{&F::Option1},         4200,  1680,  255,   255,    {.hidden = true}},
        {{&F::Option2},         4200,  2040,  255,   255,    {.hidden = true}},
        {{&F::Option1Label},    4440,  1680,  4095,  345,    {.font = 9.75, .bold = true, .fore = kNavy, .backStyle = Clear, .hidden = true}},
        {{&F::Option2Label},    4440,  2040,  4095,  345,    {.font = 9.75, .bold = true, .fore = kNavy, .backStyle = Clear, .hidden = true}},
        {{&F::countlabel},      11640, 120,   255,   285,    {.font = 12, .bold = true, .fore = kNavy, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::Command2},        1680,  7680,  1215,  375,    {.hidden = true}},
        {{&F::Command1},        5273,  7680,  1335,  375,    {.hidden = true}},
        {{&F::Command10},       10200, 7710,  855,   255,    {.holdsFocus = true}},
        {{&F::Command5},        10200, 7680,  975,   375,    {.front = true}},
        {{&F::ResizePic},       11400, 7200,  375,   375,    {.front = true}},
        {{&F::HelpPic},         11400, 7680,  375,   375,    {.front = true}},
    };
    return kDesign;
}

#undef PICTURE

// The design right edge of the counter.
constexpr double kCounterRight = 11790;

double LS() { return CurrentLayoutScale(); }

bool IsTextKind(MatchKind k) { return k != MatchKind::Picture && k != MatchKind::Sound && k != MatchKind::PicSound; }

} // namespace

frmTextPres::frmTextPres() : ActivityForm(FormName)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(0xFFC0C0));
    BuildDesign(*this, DesignTable());
    // The two panels lie behind everything.
    Shape1(1).ZOrder(1);
    // ZOrder(1) sends a control to the back, so the last one sent lies deepest: outer panel 0 ends
    // up behind inner panel 1.
    Shape1(0).ZOrder(1);
    Recorder.Place(8160, 7680, 8640, 7680);
    // While recording, the status stands right of the Start button, above the bottom row.
    Recorder.PlaceStatus = [this](VbLabel& status, const VbImage& record) {
        status.setLeft(Command1.Left() + Command1.Width() + 120 * LS());
        status.setTop(record.Top() - (status.Height() + 30));
    };

    Timer1.setInterval(20);
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    bindFrame(nullptr, &Command5);
    framePlayer = &MediaPlayer1;
    // A card's sound comes before its answer: the bar writes no file name, which may
    // give the answer away.
    MediaPlayer1.setNameShown(false);

    Command1.Click = [this] { Command1_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    imgcommand1.Click = [this] { imgcommand1_Click(); };
    cmdGotItRight.Click = [this] { cmdGotItRight_Click(); };
    cmdRepeatLater.Click = [this] { cmdRepeatLater_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option1Label.Click = [this] { Option1Label_Click(); };
    Option2Label.Click = [this] { Option2Label_Click(); };
    Command10.ZOrder(1);   // behind Return
}

void frmTextPres::Form_Load()
{
    FrameHead();

    m_deck.build(ExercisePairs::Current());
    if (m_deck.count() == 0) {
        // No pair makes no card: the page shows why.
        Refuse();
        return;
    }
    const MatchKind kind = m_deck.kind();
    Image1.setVisible(false);
    showPlayer(false);
    showCards(false, false);
    Label3(0).setVisible(true);

    if (IsTextKind(kind)) {
        // The cards stand from 1780 to 3735.
        for (VbLabel* l : {&Label1(0), &Label1(1), &Label2(0), &Label2(1)}) {
            l->setTop(l->Top() - 1100);
            l->setHeight(l->Height() + 1100);
        }
    } else if (kind == MatchKind::Picture || kind == MatchKind::PicSound) {
        // The left card's text becomes the white frame of the picture.
        Label1(0).Move(Image1.Left() - 120, Image1.Top() - 120, Image1.Width() + 240, Image1.Height() + 240);
        // The frame is 120 wider than the picture on each side and runs from 360 to 3135, so the
        // answer box at 3360 clears it. Label1(0) is designed clear and with a sample caption, so
        // it needs the caption emptied and an opaque white back.
        Label1(0).setCaption(QString());
        Label1(0).setBackStyle(1);
        Label1(0).setBackColor(VbColor(kWhite));
        if (kind == MatchKind::Picture) {
            // The answer box below the picture.
            Label2(1).Move(2100, 3360, 7695, Label2(1).Height());
            Label2(0).Move(Label2(1).Left() + 120, Label2(1).Top(), Label2(1).Width() - 240, Label2(0).Height());
        }
        Label3(0).setTop(3600);
        Label3(1).setTop(4440);
        if (kind == MatchKind::Picture)
            for (int i = 1; i <= 4; ++i) Label3(i).Move(2145, Label3(i).Top(), 7605, Label3(i).Height());
    }

    Command1.setTop(Command2.Top());
    // The caption is also the state that Command1_Click tests: text 122 starts a round, 102 resets
    // a finished one and 167 goes on. The three texts must differ from each other.
    Command1.setCaption(AT(122));
    Command1.setVisible(true);
    Label3(4).setVisible(false);

    const int lookHint = kind == MatchKind::Picture ? 312
                         : kind == MatchKind::Sound  ? 313
                         : kind == MatchKind::PicSound ? 315
                                                       : 300;
    Label3(0).setCaption(AT(299));
    Label3(1).setCaption(AT(lookHint));
    Label3(3).setCaption(AT(301));
    Label3(2).setCaption(AT(302));
    Label3(4).setCaption(AT(303));

    if (m_deck.soundKind()) {
        const bool sound = kind == MatchKind::Sound;
        Option1.setCaption(AT(sound ? 336 : 317));
        Option2.setCaption(AT(sound ? 337 : 318));
        showOptions(true);
        Recorder.Load();
        if (sound) {
            // The text card: across the page below the options.
            const double left = Label3(0).Left();
            // With left at 1640 the card is 12000 - 3280 = 8720 wide. It overlaps the place of the
            // options, which works because showHalf hides them before the card is shown.
            Label2(1).Move(left, 1440, 12000 - 2 * left, Label2(1).Height() + 240);
            Label2(0).Move(left + 120, 1440, Label2(1).Width() - 240, Label2(0).Height());
        } else {
            // The frame ends at 3135, so the white box of the player starts at 3255 and the player
            // itself at 3375.
            mpLabel1.setTop(Label1(0).Top() + Label1(0).Height() + 120);
            MediaPlayer1.setTop(mpLabel1.Top() + 120);
        }
        // The option chosen runs its handler: the first side and its hint.
        if (sound && state().TextGamesEnabled != 0)
            Option2Label_Click();
        else
            Option1Label_Click();
    } else {
        Recorder.setShown(false);   // no recorder on the other cards
    }

    imgcommand1.setToolTipText(AT(167));
    cmdRepeatLater.setToolTipText(AT(188));
    cmdGotItRight.setToolTipText(AT(187));

    state().LayoutScale = 1;
    FrameTail();
    if (m_deck.soundKind()) placeOptionLabels();
    restack();
}

// ---- The layout ---------------------------------------------------------------------

void frmTextPres::placeOptionLabels()
{
    for (auto [option, label] : {std::pair{&Option1, &Option1Label}, std::pair{&Option2, &Option2Label}}) {
        // The label is auto-sized just to measure its text, and half the difference in height
        // centres it on the option button: a button 255 high and a text of 225 put the label 15
        // below the button's top. Then the old width and height return, which keeps the click area
        // at its former size.
        const double width = label->Width(), height = label->Height();
        label->setCaption(option->Caption());
        label->setAutoSize(true);
        label->setTop(option->Top() + (option->Height() - label->Height()) / 2);
        label->setLeft(option->Left() + 240 * LS());
        label->setAutoSize(false);
        label->setWidth(width);
        label->setHeight(height);
    }
}

void frmTextPres::restack()
{
    const double ls = LS();
    // Each line hangs on the one before it, so the order is fixed: hint 1, hint 3, hint 2, then
    // the buttons. This must run again whenever a hint gets a new text or the scale changes.
    Label3(3).setTop(Label3(1).Top() + Label3(1).Height() + 120 * ls);
    Label3(2).setTop(Label3(3).Top() + Label3(3).Height() + 120 * ls);
    cmdGotItRight.setTop(Label3(2).Top() + Label3(2).Height() + 180 * ls);
    // The bottom edges line up: a tick 960 high and a cross 480 high put the cross 480 below the
    // tick's top.
    cmdRepeatLater.setTop(cmdGotItRight.Top() + cmdGotItRight.Height() - cmdRepeatLater.Height());
    // The next button, the tick and the closing text share one place, as they appear at different
    // stages of a card or round.
    imgcommand1.setTop(cmdGotItRight.Top());
    Label3(4).setTop(cmdGotItRight.Top());
}

void frmTextPres::RelayoutHook()
{
    if (m_deck.soundKind()) placeOptionLabels();
    restack();
    countlabel.setAutoSize(true);
    // Right-aligned by hand: the left edge is the fixed right edge, scaled, less the width, so a
    // counter going from 9/10 to 10/10 grows to the left.
    countlabel.setLeft(CurrentLayoutOffsetX() + kCounterRight * LS() - countlabel.Width());
    // Refits the texts now in the labels. Label1 is skipped for the picture kinds, where Label1(0)
    // is the picture's frame, and Label2 for Pic-Sound, which has no text card.
    if (IsTextKind(m_deck.kind())) LeftTextOffset = fitCard(Label1, Label1(0).Caption());
    if (m_deck.kind() != MatchKind::PicSound) RightTextOffset = fitCard(Label2, Label2(0).Caption());
    // A flight under way starts again from its start at the new scale.
    m_flight.rescale(LS(), CurrentLayoutOffsetX());
}

int frmTextPres::fitCard(ControlArray<VbLabel>& card, const QString& text)
{
    const double ls = LS();
    VbLabel& label = card(0);
    // The label may still have the size fitted to the previous card's text, so a new fit begins
    // again at 36 points times the scale.
    label.setFontSize(CInt(36 * ls));
    label.setBackStyle(0);
    label.setAlignment(2);
    label.setCaption(text);
    // The result is kept as the distance from the card's top to its text; placeFlying adds it at
    // each step.
    return CInt(FitTextInBox(label, card(1), 240 * ls, 240 * ls, 36 * ls));
}

void frmTextPres::showCards(bool left, bool right)
{
    Label1(0).setVisible(left);
    Label1(1).setVisible(left);
    Label2(0).setVisible(right);
    Label2(1).setVisible(right);
}

// The picture and its white frame.
void frmTextPres::showPicture(bool shown)
{
    Image1.setVisible(shown);
    Label1(0).setVisible(shown);
}

void frmTextPres::showPlayer(bool shown)
{
    MediaPlayer1.setVisible(shown);
    mpLabel1.setVisible(shown);
}

void frmTextPres::showOptions(bool shown)
{
    for (VbControl* c : std::initializer_list<VbControl*>{&Option1, &Option2, &Option1Label, &Option2Label})
        c->setVisible(shown);
}

// ---- The sequence -------------------------------------------------------------------

void frmTextPres::Command1_Click()
{
    // Command10 lies behind Return and holds the keyboard focus, so that a key press reaches
    // Command10_Click and moves the round on.
    Command10.setFocus();
    if (Command1.Caption() == AT(102)) {
        restart();
        return;
    }
    if (Command1.Caption() == AT(122)) {
        QString title = QStringLiteral("Quarvelin");
        const QString answer = MsgBox2(this, AT(304), title, UI(623), UI(343), QStringLiteral(" "),
                                       QStringLiteral(" "), QString());
        // The form can be unloaded while the box is open, and then the round must not start.
        if (isUnloaded()) return;
        m_deck.start(answer == UI(623));
    }
    showHalf();
}

void frmTextPres::showHalf()
{
    Label3(0).setVisible(false);
    showOptions(false);
    const bool first = m_deck.nextHalf() == FlashcardsDeck::Half::Left;
    const Card& card = m_deck.card(m_deck.current());
    // With nothing flying, the timer waits for the player. The flying cases below set m_flying
    // again through flyIn; the sound cases leave it as it is.
    m_flying = Flying::Nothing;
    m_flight.stop();

    switch (m_deck.beginHalf()) {
    case HalfShow::BothTextsLeftFlies:
        Image1.setVisible(false);
        showCards(false, false);
        // Both texts are fitted in the first half, so the second (RightFlies) has just to fly its
        // card with the offset found here.
        LeftTextOffset = fitCard(Label1, card.front);
        RightTextOffset = fitCard(Label2, card.back);
        flyIn(Flying::LeftCard, FlyFrom::Left);
        break;
    case HalfShow::RightFlies:
        flyIn(Flying::RightCard, FlyFrom::Right);
        break;
    case HalfShow::PictureFromLeft:
        Image1.setVisible(false);
        showCards(false, false);
        ShowPictureOrPlaceholder(Image1, card.front);
        RightTextOffset = fitCard(Label2, card.back);
        flyIn(Flying::Picture, FlyFrom::Left);
        break;
    case HalfShow::SoundTextWaits:
        showCards(false, false);
        showPlayer(true);
        playFront();
        RightTextOffset = fitCard(Label2, card.back);
        break;
    case HalfShow::TextCardFlies:
        // This case serves either half. As the first, it must hide the player and fit the text; as
        // the second, SoundTextWaits has already fitted the text and the player stays in view.
        if (first) {
            showPlayer(false);
            showCards(false, false);
            RightTextOffset = fitCard(Label2, card.back);
        }
        flyIn(Flying::RightCard, FlyFrom::Random);
        break;
    case HalfShow::SoundPicWaits:
        showPicture(false);
        showPlayer(true);
        playFront();
        ShowPictureOrPlaceholder(Image1, card.back);
        break;
    case HalfShow::PictureFlies:
        if (first) {
            showPlayer(false);
            showPicture(false);
            ShowPictureOrPlaceholder(Image1, card.back);
        }
        flyIn(Flying::Picture, FlyFrom::Random);
        break;
    case HalfShow::SoundPlays:
        showPlayer(true);
        playFront();
        break;
    }

    countlabel.setCaption(m_deck.counter());
    countlabel.setLeft(CurrentLayoutOffsetX() + kCounterRight * LS() - countlabel.Width());
    // One timer serves flights and sounds alike. Command1 is hidden while the half runs, so a
    // click on it cannot start another half on top.
    Timer1.setEnabled(true);
    Command1.setVisible(false);
}

void frmTextPres::playFront()
{
    // Set before the file name, so that it is in force when the file arrives. The front of the
    // card is a sound file here, as the calls come from the sound cases of showHalf.
    MediaPlayer1.setAutoStart(true);
    MediaPlayer1.setFileName(m_deck.card(m_deck.current()).front);
}

void frmTextPres::flyIn(Flying item, FlyFrom from)
{
    const double ls = LS();
    double left = 0, top = 0;
    switch (item) {
    // The present position of the control is the goal of the flight, so an earlier flight must
    // have landed before this reads it. Nothing moves yet: Timer1_Timer takes the steps.
    case Flying::LeftCard: left = Label1(1).Left(); top = Label1(1).Top(); break;
    case Flying::RightCard: left = Label2(1).Left(); top = Label2(1).Top(); break;
    case Flying::Picture:
        if (m_deck.kind() == MatchKind::Picture) {
            // Into its frame.
            left = Label1(0).Left() + 120 * ls;
            top = Label1(0).Top() + 120 * ls;
        } else {
            left = Image1.Left();
            top = Image1.Top();
        }
        break;
    case Flying::Nothing: return;
    }
    m_flight = FlyIn(from, left, top, ls, CurrentLayoutOffsetX());
    m_flying = item;
}

// The flying item at (left, top), shown, its place kept in its layout tags.
void frmTextPres::placeFlying(double left, double top)
{
    const double ls = LS();
    const auto place = [](VbControl& c, double l, double t) {
        // Moved first and shown second, so that a hidden item does not flash at its goal before it
        // flies.
        c.Move(l, t);
        c.setVisible(true);
        TagLeftTop(c, CLng(l), CLng(t));
    };
    switch (m_flying) {
    case Flying::LeftCard:
        place(Label1(1), left, top);
        place(Label1(0), left + 120 * ls, top + LeftTextOffset);
        break;
    case Flying::RightCard:
        place(Label2(1), left, top);
        // The text keeps its inset of 120 and its fitted offset at each step, so card and text
        // travel together.
        place(Label2(0), left + 120 * ls, top + RightTextOffset);
        break;
    case Flying::Picture:
        place(Image1, left, top);
        break;
    case Flying::Nothing:
        break;
    }
}

void frmTextPres::Timer1_Timer()
{
    if (WindowState() == vbMinimized) return;   // the flight stands still
    if (m_flying != Flying::Nothing) {
        const bool arrived = m_flight.advance(120 * LS());
        // The last step is drawn too, before the timer stops; otherwise the item would halt short
        // of its place.
        placeFlying(m_flight.left(), m_flight.top());
        if (!arrived) return;
        Timer1.setEnabled(false);
        // A picture flies without its frame, which appears on landing.
        if (m_flying == Flying::Picture) Label1(0).setVisible(true);
        m_flying = Flying::Nothing;
    } else {
        // A sound half: over once the player has stopped (a paused sound is not over).
        if (MediaPlayer1.PlayState() != 0) return;
        Timer1.setEnabled(false);
    }
    halfArrived();
}

void frmTextPres::halfArrived()
{
    if (m_deck.halfDone()) {
        // Command1 is hidden at this point, yet its caption matters: the next button goes through
        // Command1_Click, which reads it to tell going on from starting or resetting.
        Command1.setCaption(AT(167));
        imgcommand1.setVisible(true);
    } else {
        cmdGotItRight.setVisible(true);
        cmdRepeatLater.setVisible(true);
    }
}

void frmTextPres::imgcommand1_Click()
{
    imgcommand1.setVisible(false);
    Command1_Click();
}

void frmTextPres::cmdGotItRight_Click()
{
    cmdGotItRight.setVisible(false);
    cmdRepeatLater.setVisible(false);
    // The deck has already moved to the next position when this returns true, so the click below
    // shows the first half of the following card.
    if (m_deck.tick()) {
        Command1.setCaption(AT(167));
        Command1.setVisible(true);
        Command1_Click();
        return;
    }
    // The last card was ticked: the counter stays at N/N.
    Command1.setCaption(AT(102));
    Command1.setVisible(true);
    Label3(4).setVisible(true);
}

void frmTextPres::cmdRepeatLater_Click()
{
    cmdGotItRight.setVisible(false);
    cmdRepeatLater.setVisible(false);
    // The position does not change, so the next half shows the card that has moved up into it. At
    // the last position nothing moves and the same card comes again; a round therefore ends with a
    // tick there, not with a cross.
    m_deck.cross();
    Command1.setCaption(AT(167));
    Command1.setVisible(true);
    Command1_Click();
}

void frmTextPres::Command10_Click()
{
    // Presses the button that is showing. While a half is running neither is visible, so the key
    // does nothing; the cross has no key here.
    if (imgcommand1.Visible())
        imgcommand1_Click();
    else if (cmdGotItRight.Visible())
        cmdGotItRight_Click();
}

void frmTextPres::restart()
{
    // Pic-Sound hides a picture and its frame instead of text cards. In the default case showCards
    // also hides the frame of the Picture kind, which is Label1(0).
    switch (m_deck.kind()) {
    case MatchKind::Sound:
        showPlayer(false);
        showCards(false, false);
        break;
    case MatchKind::PicSound:
        showPicture(false);
        showPlayer(false);
        break;
    default:
        Image1.setVisible(false);
        showPlayer(false);
        showCards(false, false);
        break;
    }
    // The sound that may still be playing plays on.
    m_deck.restart();
    Label3(0).setVisible(true);
    if (m_deck.soundKind()) showOptions(true);
    Label3(4).setVisible(false);
    Command1.setTop(Command2.Top());
    // Back to the start text, so the next click asks for the order again and then shows the first
    // card.
    Command1.setCaption(AT(122));
    countlabel.setCaption(QString());
}

// ---- The order of the sides of a sound card -------------------------------------------

void frmTextPres::Option1_Click()
{
    m_deck.setFirstSide(FirstSide::Sound);
    // The new hint may wrap to a different number of lines, so restack has to follow.
    Label3(1).setCaption(AT(m_deck.kind() == MatchKind::PicSound ? 315 : 313));
    Label3(0).setVisible(true);
    Command1.setVisible(true);
    restack();
}

void frmTextPres::Option2_Click()
{
    // Takes effect at the next beginHalf. showHalf hides the options, so the side cannot be
    // switched from them between the two halves of a card.
    m_deck.setFirstSide(FirstSide::Other);
    Label3(1).setCaption(AT(m_deck.kind() == MatchKind::PicSound ? 316 : 338));
    Label3(0).setVisible(true);
    Command1.setVisible(true);
    restack();
}

void frmTextPres::Option1Label_Click()
{
    // An option that is already on would not change, so its handler is called directly; otherwise
    // setting the value is relied on to raise the click. Form_Load uses this to get the hint
    // written in either case.
    if (Option1.Value()) Option1_Click();
    else Option1.setValue(true);
}

void frmTextPres::Option2Label_Click()
{
    if (Option2.Value()) Option2_Click();
    else Option2.setValue(true);
}

QV_REGISTER_FORM(frmTextPres)

} // namespace qv
