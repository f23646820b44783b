/*
 * Shows the Click + Fill window, carries clicks and typed keys to ClickFillGame and displays what
 * came of them. The constructor builds the controls and binds the handlers; Form_Load then fills
 * the pad, starts the game and fits the text. Pad clicks and typed keys meet in pressKey, whose
 * result goes to showStep, while the faces, 50:50 and Next letter call the game directly and
 * refresh the window themselves. Text, key colours and labels are redrawn from the game after a
 * change, but the caret lives in the text box and is read from there for each step.
 */
#include "ClickFillForm.h"
#include "core/services/media/ActivitySound.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "core/forms/Design.h"
#include "wordgames/kit/TextBoxFit.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/frontpage/TileParts.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "core/forms/PictureControls.h"
#include <cmath>

namespace qv::wordgames {

using namespace activity;

namespace {

using F = ClickFillForm;
using Row = ControlRow<F>;

// Colours (&HBBGGRR).
constexpr long long kForm = 0xC67DAB;     // RGB(171, 125, 198)
constexpr long long kStrip = 0xFFC0C0;    // RGB(192, 192, 255)
constexpr long long kPurple = 0x800080;   // RGB(128, 0, 128)
constexpr long long kPink = 0xFFC0FF;     // RGB(255, 192, 255)
constexpr long long kWhite = 0xFFFFFF;
constexpr long long kGreen = 0x00C000;    // RGB(0, 192, 0)
constexpr int Clear = 0, Opaque = 1, Right = 1, Centre = 2, Solid = 0;
constexpr double kFaceSize = 480, kMarkSize = 495;
// The aid row moves this far right beside a sound player, or this far left without one.
constexpr double kAidRowWithSound = 2175, kAidRowWithout = -1380;
// The right end of the progress, a little inside the top strip's.
constexpr double kProgressRight = 11535;

#define KIT_PICTURE(name) ":/wordgames/kit/pictures/" name ".svg"

// Places are design twips, before any scaling. The text stands 120 inside Text1Label (480 against
// 360, 1920 against 1800), so the frame's extra 240 in height leaves 120 below the text as well.
// The three pictures of a button share one place, and only the normal one starts visible.
std::vector<Row> Design(const ClickFillPlaces& p)
{
    const Look face{.stretch = true, .picture = KIT_PICTURE("face")};
    const Look mark{.stretch = true, .picture = KIT_PICTURE("used"), .hidden = true};
    return {
        // control              left       top    width          height         look
        {{&F::Label10},         240,       240,   11415,         375,           {.back = kStrip, .backStyle = Opaque, .caption = ""}},
        {{&F::Label11},         p.progressLeft, 240, kProgressRight - p.progressLeft, 345,           {.font = 14.25, .bold = true, .fore = kPurple, .backStyle = Clear, .align = Right, .autoSize = true, .caption = ""}},
        {{&F::Label8},          240,       840,   11415,         615,           {.back = kWhite, .backStyle = Opaque, .caption = ""}},
        {{&F::Label15},         360,       900,   4815,          495,           {.font = 20.25, .bold = true, .fore = kPurple, .backStyle = Clear, .autoSize = true, .caption = ""}},
        {{&F::Label12},         9960,      900,   1575,          495,           {.font = 20.25, .bold = true, .fore = kPurple, .backStyle = Clear, .align = Right, .autoSize = true, .caption = ""}},
        {{&F::Shape1},          240,       1680,  11415,         3975,          {.borderColor = kPink, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kPurple}},
        {{&F::Text1Label},      360,       1800,  p.textFrameWidth, p.textHeight + 240, {.back = kPurple, .backStyle = Opaque, .caption = ""}},
        {{&F::Text1},           480,       1920,  10935,         p.textHeight,  {.font = p.textFont, .bold = true, .fore = kWhite, .back = kPurple, .border = 0}},
        {{&F::invislabel},      480,       1320,  10665,         495,           {.bold = true, .wrap = true, .autoSize = true, .hidden = true}},
        {{&F::Shape2},          240,       5760,  11415,         615,           {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhite}},
        {{&F::MediaPlayer1},    360,       5760,  3255,          615},
        {{&F::Image1, 0},       1800,      5820,  kFaceSize,     kFaceSize,     face, {5, 720, 0}},
        {{&F::Image2, 0},       1800,      5820,  kMarkSize,     kMarkSize,     mark, {5, 720, 0}},
        {{&F::Image3},          5520,      5820,  495,           495,           {.stretch = true, .picture = KIT_PICTURE("fifty")}},
        {{&F::Image4},          5520,      5820,  495,           495,           mark},
        {{&F::Label14},         6240,      5820,  1215,          495,           {.back = kGreen, .backStyle = Opaque, .caption = ""}},
        {{&F::Label13},         6360,      5940,  975,           255,           {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true}},
        {{&F::ResizePic},       10680,     5880,  375,           375,           {.front = true}},
        {{&F::HelpPic},         11160,     5880,  375,           375,           {.front = true}},
        {{&F::Image8, 0},       p.restartLeft, 7530, 1125,       375,           {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image8, 1},       p.restartLeft, 7530, 1125,       375,           {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image8, 2},       p.restartLeft, 7530, 1125,       375,           {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image7, 0},       p.returnLeft, 7530, 1125,        375,           {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image7, 1},       p.returnLeft, 7530, 1125,        375,           {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image7, 2},       p.returnLeft, 7530, 1125,        375,           {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image8Label},     p.restartLeft, 7590, 1125,       240,           {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Image7Label},     p.returnLeft, 7590, 1125,        240,           {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = Centre, .autoSize = true}},
        {{&F::Label5},          p.restartLeft, 7200, 1125,       255,           {.hidden = true}},
        {{&F::Label6},          p.returnLeft, 7200, 1125,        255,           {.hidden = true}},
    };
}

// The controls of the aid row, which move together with the sound player.
std::vector<VbControl*> AidRow(F& f)
{
    std::vector<VbControl*> row;
    for (int i = 0; i < ClickFillGame::kFaces; ++i) {
        row.push_back(&f.Image1(i));
        row.push_back(&f.Image2(i));
    }
    for (VbControl* c : std::initializer_list<VbControl*>{&f.Image3, &f.Image4, &f.Label13, &f.Label14}) row.push_back(c);
    return row;
}

// In buy mode the pointer is the same face picture as the aid that was clicked, drawn at 32 by 32.
QPixmap BuyPointer()
{
    return DrawingPixmap(QStringLiteral(KIT_PICTURE("face")), QSize(32, 32));
}

} // namespace

ClickFillForm::ClickFillForm(const char* formName, const ClickFillPlaces& places)
    : WordGameForm(formName), LetterPad(this)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(kForm));
    // The span passed to BuildDesign only views these rows, so they need a named vector that
    // outlives the call.
    const std::vector<Row> rows = Design(places);
    BuildDesign(*this, std::span<const Row>(rows));
    DesignPad(places.padLeft);
    framePlayer = &MediaPlayer1;
    Image3.setToolTipText(QStringLiteral("50:50"));

    Label2.Click = [this](int i) { Label2_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
    Label4.Click = [this](int i) { Label4_Click(i); };
    Image1.Click = [this](int i) { Image1_Click(i); };
    Image3.Click = [this] { Image3_Click(); };
    Label13.Click = [this] { Label13_Click(); };
    Label14.Click = [this] { Label14_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    Label6.Click = [this] { Label6_Click(); };
    bindWordGame(Text1, [this](int code) { return TypedKey(code); });
    // Releasing the mouse in the text may choose a new place, so red keys are cleared: a key that
    // was wrong for the old target may be right for the new one.
    textBox().adapter().MouseUp = [this](int, int) {
        m_game.resetKeyColours();
        showPad();
    };
}

ClickFillForm::~ClickFillForm() = default;

void ClickFillForm::Form_Load()
{
    FrameHead();
    ProgramState& s = state();
    Label6.setCaption(s.SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label5.setCaption(AT(102));

    // The pad, the alphabet that decides the letters and the game's pass-over characters all take
    // the same charset. Changing it for one alone could hide letters that no key matches.
    BuildPad(ExerciseCharset());
    m_game.start(BuildText(LetterAlphabet(ExerciseCharset())), ExerciseCharset());

    const bool sound = HasSound();
    PlayActivitySound(MediaPlayer1, SoundPath(), sound);
    // The shift is added to the present left, so it must be applied once per load and in design
    // twips. The first face starts at 1800: with sound it goes to 3975, clear of the player, which
    // ends at 3615; without sound it goes to 420, into the player's place.
    for (VbControl* c : AidRow(*this)) c->setLeft(c->Left() + (sound ? kAidRowWithSound : kAidRowWithout));

    showProgress(QStringLiteral("0/") + QString::number(m_game.text().totalLetters));
    Label12.setCaption(QString());
    Label15.setCaption(QString());
    textBox().show(m_game.text().masked);

    for (int i = 0; i < ClickFillGame::kFaces; ++i) Image1(i).setToolTipText(AT(320));
    Label13.setCaption(AT(321));
    // Label14 is the green button behind the caption. It starts 120 left of Label13, so 240 more
    // than the caption's width leaves 120 on both sides. The caption has to be set first, because
    // Label13 sizes itself to it.
    Label14.setWidth(Label13.Width() + 240);
    Label13.setToolTipText(AT(321));
    Label14.setToolTipText(AT(321));

    // The controls still stand at their design places here, so scale and offset are neutral while
    // the progress is placed and the text is fitted.
    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    keepProgressRight();
    FitText(true);

    captionButtons(Label5, Label6);

    FinishLoadFrame(false);
    // The faces are sized after the frame is finished, and again after each relayout.
    applyFaceRule();
    Host().show(*this);
}

// Buy mode and its pointer end together, so closing the window halfway through a purchase leaves
// neither behind.
void ClickFillForm::Form_Unload(int& cancel)
{
    m_game.endBuyMode();
    normalPointer();
    ActivityForm::Form_Unload(cancel);
}

// The masked text is what gets measured, since that is what the box displays; invislabel is the
// hidden label used for measuring.
void ClickFillForm::FitPassageText(int words)
{
    FitPassageBox(Text1, invislabel, m_game.text().masked, words);
    textBox().refresh();
}

void ClickFillForm::FitDialogueText(const std::vector<QString>& turns)
{
    FitDialogueBox(Text1, invislabel, m_game.text().masked, turns);
    textBox().refresh();
}

// Automatic sizing is switched back on before anything else, because keepProgressRight reads the
// width of Label11 and needs it to follow the caption. The text is fitted next, then the faces and
// the pad are placed, and the text box is refreshed last, when its font and size are settled.
void ClickFillForm::RelayoutHook()
{
    for (VbLabel* l : {&Label11, &Label12, &Label13, &Label15, &Image7Label, &Image8Label}) l->setAutoSize(true);
    keepProgressRight();
    FitText(false);
    applyFaceRule();
    RecentrePad();
    textBox().refresh();
}

// A new caption changes the label's width, so its left edge has to be worked out again each time.
void ClickFillForm::showProgress(const QString& text)
{
    Label11.setCaption(text);
    keepProgressRight();
}

// At scale 1 and offset 0, a progress 735 wide gets left 11535 - 735 = 10800; a wider one starts
// further left and ends at the same point.
void ClickFillForm::keepProgressRight()
{
    // The progress sizes itself to its text and grows to the left from the strip's
    // right end, so that "Finished!" stays inside the window.
    Label11.setLeft(CurrentLayoutOffsetX() + kProgressRight * CurrentLayoutScale() - Label11.Width());
}

void ClickFillForm::applyFaceRule() { SizeFacesAtScale(Image1, ClickFillGame::kFaces); }

// ---- The game ------------------------------------------------------------------------

void ClickFillForm::showPad()
{
    PaintPad([this](const KeyRef& k) { return m_game.keyState(k); });
}

// With `all` false the attempts line is left as it was, which suits 50:50 because it counts no
// attempts. Without a counted attempt the score is absent too, and the old captions stay.
// finishedTest has to run before progressText, which only reads the flag that finishedTest sets.
void ClickFillForm::showLabels(bool all)
{
    if (const auto score = m_game.scoreText()) Label12.setCaption(*score);
    if (all)
        if (const auto attempts = m_game.attemptsText(AT(322))) Label15.setCaption(*attempts);
    m_game.finishedTest();
    showProgress(m_game.progressText(AT(144)));
}

// Both sources pass the same test: a key that isn't on the pad, or whose caption is hidden, is
// dropped. A typed key therefore can't fill a letter that the pad doesn't offer.
void ClickFillForm::pressKey(const KeyRef& key, ClickFillGame::Source source)
{
    const KeyPlace* k = padKey(key);
    if (!k || !KeyCaption(key).Visible()) return;
    showStep(m_game.press(*k, source, textBox().caret()));
}

void ClickFillForm::showStep(const ClickFillGame::Step& step)
{
    using Outcome = ClickFillGame::Step::Outcome;
    switch (step.outcome) {
    case Outcome::Ignored:
    case Outcome::NoneHidden:
        return;
    case Outcome::PassedOver:
        textBox().setCaret(step.caret);
        return;
    // Buying leaves the caret alone and counts no attempt, so the attempts line needs no update.
    // The score does, because the letters given lower it. The game has already left buy mode by
    // now, so the pointer goes back to normal as well.
    case Outcome::Bought: {
        frontpage::BusyPointer busy;
        textBox().update(m_game.text().masked);
        showPad();
        normalPointer();
        if (const auto score = m_game.scoreText()) Label12.setCaption(*score);
        m_game.finishedTest();
        showProgress(m_game.progressText(AT(144)));
        return;
    }
    // Only a right key changes the text, so it redraws the text first and then shares the caret,
    // colours and labels with a wrong one. The caret is set after the update so that it lands in
    // the new text.
    case Outcome::Right:
        textBox().update(m_game.text().masked);
        [[fallthrough]];
    case Outcome::Wrong:
        textBox().setCaret(step.caret);
        showPad();
        showLabels(true);
        return;
    }
}

void ClickFillForm::Label2_Click(int index) { pressKey({KeyGroup::Letter, index}, ClickFillGame::Source::Pad); }
void ClickFillForm::Label3_Click(int index) { pressKey({KeyGroup::Special, index}, ClickFillGame::Source::Pad); }
void ClickFillForm::Label4_Click(int index) { pressKey({KeyGroup::Digit, index}, ClickFillGame::Source::Pad); }

// Returns true for any key that maps to the pad, even if the game then ignores it; false means
// that the key has no place there.
bool ClickFillForm::TypedKey(int keyCode)
{
    const auto key = MapPhysicalKey(keyCode);
    if (!key) return false;
    pressKey(*key, ClickFillGame::Source::Typed);
    return true;
}

// The used mark lies over the face at the same place and is brought to the front, or the face
// could cover it. The pointer changes only once the game has accepted the face.
void ClickFillForm::Image1_Click(int face)
{
    if (!m_game.takeFace(face)) return;
    Image2(face).setVisible(true);
    Image2(face).ZOrder(0);
    buyingPointer();
}

void ClickFillForm::Image3_Click()
{
    frontpage::BusyPointer busy;
    // Rnd stays below 1, so the place drawn stays below the length: with 200 characters, 0.999
    // gives 199. Places may repeat or hold no hidden letter; the game then draws again.
    const auto shown = m_game.fiftyFifty([](int length) { return static_cast<int>(std::floor(Rnd() * length)); });
    if (!shown) return;
    showPad();
    textBox().update(m_game.text().masked);
    Image4.setVisible(true);
    Image4.ZOrder(0);
    showLabels(false);
}

void ClickFillForm::Label13_Click()
{
    // An empty result means that the game is finished, a purchase is open or nothing hidden was
    // found; the window is then left untouched. Otherwise the caret moves behind the letter shown,
    // and both the score and the attempts line are refreshed, since this aid adds attempts.
    const auto caret = m_game.nextLetter(textBox().caret());
    if (!caret) return;
    textBox().update(m_game.text().masked);
    textBox().setCaret(*caret);
    showPad();
    showLabels(true);
}

void ClickFillForm::buyingPointer() { setMousePointerIcon(BuyPointer()); }
void ClickFillForm::normalPointer() { unsetCursor(); }

#undef KIT_PICTURE

} // namespace qv::wordgames
