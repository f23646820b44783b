/*
 * Shows the passage with hidden letters and turns each click or typed letter into a press in the
 * game. The constructor lays out the controls from a table filled with the derived window's look;
 * Form_Load then stands the key shapes, starts the game and fits the masked text to its box.
 * Clicked and typed letters both end in Label2_Click, which asks m_game for the outcome and
 * redraws from the game's state. The key arrays share one index, 0 for A to 25 for Z, and m_game
 * must be started before its text is read.
 */
#include "NextLetterForm.h"
#include "core/forms/Design.h"
#include "core/forms/KeyShapes.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/media/ActivitySound.h"
#include "core/state/ProgramState.h"
#include <QPlainTextEdit>
#include <cstring>

namespace qv::wordgames {

using namespace activity;

namespace {

using F = NextLetterForm;
using Row = ControlRow<F>;

// Blue is the high byte and red the low one, so 0x0000FF is red.
constexpr long long kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kGreen = 0x00C000, kRed = 0x0000FF, kDarkRed = 0x000080;
constexpr int Clear = 0, Opaque = 1, Solid = 0;

#define KIT_PICTURE(name) ":/wordgames/kit/pictures/" name ".svg"

std::vector<Row> Design(const NextLetterLook& k)
{
    return {
        // control              left   top    width  height         look
        {{&F::Shape4},          0,     240,   12000, 6975,          {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kWhite}},
        {{&F::Shape2},          120,   360,   11655, k.panelHeight, {.border = 0, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = k.panel}},
        {{&F::Label1Text},      360,   480,   11295, k.textHeight,  {.bold = true, .fore = 0, .back = k.panel, .border = 0}},
        {{&F::invislabel},      360,   120,   10875, 255,           {.bold = true, .wrap = true, .autoSize = true, .hidden = true}},
        {{&F::Label4},          10560, k.scoreTop, 1095, k.scoreHeight, {.font = 20.25, .bold = true, .fore = 0, .backStyle = Clear, .align = k.scoreAlign, .caption = "0%"}},
        {{&F::Label14},         360,   6360,  1215,  375,           {.back = kGreen, .backStyle = Opaque, .caption = "", .hidden = true}},
        {{&F::Label13},         480,   6420,  975,   255,           {.font = 9.75, .bold = true, .fore = kWhite, .backStyle = Clear, .autoSize = true, .hidden = true}},
        {{&F::MediaPlayer1},    240,   7380,  3255,  615},
        {{&F::ResizePic},       7800,  7560,  375,   375,           {.front = true}},
        {{&F::HelpPic},         8280,  7560,  375,   375,           {.front = true}},
        {{&F::Image8, 0},       8760,  7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image8, 1},       8760,  7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image8, 2},       8760,  7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image7, 0},       10320, 7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-normal")}},
        {{&F::Image7, 1},       10320, 7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-over"), .hidden = true}},
        {{&F::Image7, 2},       10320, 7560,  1455,  375,           {.stretch = true, .picture = KIT_PICTURE("button-pressed"), .hidden = true}},
        {{&F::Image8Label},     8760,  7620,  1455,  240,           {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = 2, .autoSize = true}},
        {{&F::Image7Label},     10320, 7620,  1455,  240,           {.font = 9, .bold = true, .fore = 0, .backStyle = Clear, .align = 2, .autoSize = true}},
        {{&F::Label3},          10320, 7200,  1455,  255,           {.hidden = true}},
        {{&F::Label5},          8760,  7200,  1455,  255,           {.hidden = true}},
        {{&F::Line1},           0,     7200,  12000, 7200,          {.borderColor = kGrey}},
        {{&F::Line2},           0,     240,   12000, 240,           {.borderColor = kGrey}},
    };
}

// The design place of key i: three typewriter rows, or the seven vowels in one row.
QPointF KeyDesignPlace(const NextLetterLook& look, int i)
{
    // The position in the string sets the column: E is key 4 but stands second, at 2400 + 960 * 1
    // = 3360. Other letters give index -1, a place left of A that is not seen because the
    // constructor hides their labels.
    if (look.vowelsOnly) {
        static const QString order = QStringLiteral("AEIOUWY");
        return {2400.0 + 960 * order.indexOf(QChar(u'A' + i)), 6480};
    }
    static const struct {
        const char* letters;
        double left, top;
    } rows[] = {{"QWERTYUIOP", 3360, 5940}, {"ASDFGHJKL", 3600, 6360}, {"ZXCVBNM", 3840, 6780}};
    // The letter's offset in its row sets the column: S is key 18, at offset 1 of the second row,
    // so it stands at 3600 + 480 * 1 = 4080, 6360.
    for (const auto& r : rows)
        if (const char* at = strchr(r.letters, 'A' + i)) return {r.left + 480 * (at - r.letters), r.top};
    return {};
}

} // namespace

NextLetterForm::NextLetterForm(const char* formName, const NextLetterLook& look) : WordGameForm(formName), m_look(look)
{
    setScaleSize(11910, 8235);
    setBackColor(VbColor(look.form));
    // The vector is named so that it outlives the span, which only points at its rows.
    const std::vector<Row> rows = Design(look);
    BuildDesign(*this, std::span<const Row>(rows));
    // The keys as designed: every label, the shapes of key 0 hidden (the load makes the rest).
    const Look key{.font = look.keyFont, .bold = true, .fore = 0, .back = kWhite, .backStyle = Opaque, .align = 2};
    for (int i = 0; i < NextLetterGame::kKeys; ++i) {
        const QPointF at = KeyDesignPlace(look, i);
        VbLabel& caption = Label2.add(i);
        ApplyDesign(caption, at.x(), at.y(), look.keySize, look.keySize, key);
        caption.setCaption(QString(QChar(u'A' + i)));
        // Labels exist for all 26 keys in both windows; visibility marks a key as in use, and
        // standKeys, paintKeys and RelayoutHook all test it.
        caption.setVisible(!look.vowelsOnly || NextLetterGame::IsVowelKey(i));
    }
    for (auto [shapes, size, colour] : {std::tuple{&L2ButtonBot, look.bottomSize, kGrey},
                                        std::tuple{&L2ButtonTop, look.topSize, kWhite}})
        ApplyDesign(shapes->add(0), 0, 0, size, size,
                    {.border = 1, .borderColor = colour, .shape = VbShape::RoundedRectangle, .fillStyle = Solid,
                     .fill = colour, .hidden = true});

    framePlayer = &MediaPlayer1;
    Label2.Click = [this](int i) { Label2_Click(i); };
    Label13.Click = [this] { Label13_Click(); };
    Label14.Click = [this] { Label14_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Label5.Click = [this] { Label5_Click(); };
    bindWordGame(Label1Text, [this](int code) { return TypedKey(code); });
}

NextLetterForm::~NextLetterForm() = default;

void NextLetterForm::standKeys()
{
    for (int i = 0; i < NextLetterGame::kKeys; ++i) {
        // Key 0 has its shapes from the constructor. The others are loaded before the visibility
        // test, so both shape arrays reach index 25 in either window.
        if (i > 0) {
            L2ButtonBot.Load(i);
            L2ButtonTop.Load(i);
        }
        VbLabel& caption = Label2(i);
        if (!caption.Visible()) continue;
        VbShape& bottom = L2ButtonBot(i);
        VbShape& top = L2ButtonTop(i);
        bottom.setVisible(true);
        top.setVisible(true);
        bottom.Move(caption.Left(), caption.Top());
        top.Move(bottom.Left() + m_look.topRight, bottom.Top() + m_look.topDown);
        // Each ZOrder(0) brings its control to the front, so the order of these calls leaves the
        // caption over the top shape and the top shape over the bottom one.
        bottom.ZOrder(0);
        top.ZOrder(0);
        caption.ZOrder(0);
        // The label was designed opaque white and would cover the shape's colour.
        caption.setBackStyle(Clear);
        caption.setBorderStyle(0);
        caption.setWordWrap(true);
        CentreKeyCaption(caption, top);
    }
}

void NextLetterForm::paintKeys()
{
    for (int i = 0; i < NextLetterGame::kKeys; ++i) {
        if (!Label2(i).Visible()) continue;
        const bool red = m_game.keyRed(i);
        const QColor face = VbColor(red ? kRed : kWhite), base = VbColor(red ? kDarkRed : kGrey);
        for (auto [shape, colour] : {std::pair{&L2ButtonTop(i), face}, std::pair{&L2ButtonBot(i), base}}) {
            // Fill and border start equal in the constructor and change together here, so testing
            // the fill alone is enough to skip a key that already has its colours.
            if (shape->FillColor() == colour) continue;
            shape->setFillColor(colour);
            shape->setBorderColor(colour);
        }
        Label2(i).setBackColor(face);
    }
}

void NextLetterForm::Form_Load()
{
    standKeys();
    FrameHead();
    ProgramState& s = state();
    Label3.setCaption(s.SingleGameCode.isEmpty() ? AT(106) : AT(268));
    Label5.setCaption(AT(102));
    if (!m_look.vowelsOnly) {
        Label13.setCaption(AT(321));
        // Label13 sizes itself, so its width is read after its caption is set. It starts 120 to
        // the right of the box, and the extra 240 leaves 120 on both sides.
        Label14.setWidth(Label13.Width() + 240);
        Label13.setToolTipText(AT(321));
        Label14.setToolTipText(AT(321));
    }
    m_game.start(PassageText([&s](int i) { return s.MagWords[i]; }, s.MagWordCount, NextLetterHidden(m_look.vowelsOnly)),
                 m_look.vowelsOnly);

    PlayActivitySound(MediaPlayer1, s.MagSoundPath, !s.MagSoundFile.isEmpty());

    s.LayoutScale = 1;
    s.LayoutOffsetX = 0;
    textBox().show(m_game.text().masked);
    // The mask is measured as itself for the size, as a "W" for the height.
    const double size = PassageFontSize(NextLetterFontRule(), s.MagWordCount, m_game.text().masked,
                                        Label1Text.Width(), Label1Text.Height(), 1);
    Label1Text.setFontSize(size);
    // The hidden label stands in for the text when the height is measured, so it needs the same
    // font size as the box. It wraps and sizes itself, and its height counts only once font and
    // caption are both set.
    invislabel.setFontSize(size);
    invislabel.setCaption(MeasuredText(m_game.text().masked));
    const BoxPlace place = FitBoxToText(Label1Text.Top(), Label1Text.Height(), invislabel.Height());
    Label1Text.Move(Label1Text.Left(), place.top, Label1Text.Width(), place.height);
    textBox().refresh();

    // The two hidden labels are passed on for the button texts, so their captions must be set by
    // now.
    captionButtons(Label5, Label3);
    paintKeys();
    FrameTail();
}

void NextLetterForm::RelayoutHook()
{
    for (VbLabel* l : {&Image7Label, &Image8Label}) l->setAutoSize(true);
    // A relayout changes sizes and places, so the centring done in standKeys has to be repeated
    // for the keys in use.
    for (int i = 0; i < NextLetterGame::kKeys; ++i)
        if (Label2(i).Visible()) CentreKeyCaption(Label2(i), L2ButtonTop(i));
    textBox().refresh();
}

void NextLetterForm::showAid(bool shown)
{
    // The vowel window has no aid: its two aid labels stay hidden, as designed, and get no
    // caption.
    if (m_look.vowelsOnly) return;
    Label13.setVisible(shown);
    Label14.setVisible(shown);
    // The opaque green box would otherwise be able to cover the text.
    if (shown) Label13.ZOrder(0);
}

void NextLetterForm::shown(int caret)
{
    textBox().update(m_game.text().masked);
    textBox().setCaret(caret);
}

// A wrong press leaves the passage as it is but still refreshes aid, keys and score; an ignored
// one leaves the window untouched. The aid follows the game after each counted press, so this is
// also where it disappears again.
void NextLetterForm::Label2_Click(int index)
{
    const NextLetterGame::Press press = m_game.press(index);
    if (press.outcome == NextLetterGame::Outcome::Ignored) return;
    if (press.outcome == NextLetterGame::Outcome::Right) shown(press.caret);
    showAid(m_game.aidOffered());
    paintKeys();
    Label4.setCaption(m_game.scoreText());
}

void NextLetterForm::Label13_Click()
{
    const auto caret = m_game.aid();
    // An empty result means the game gave no letter, so nothing on the window changes.
    if (!caret) return;
    shown(*caret);
    showAid(false);
    paintKeys();
    Label4.setCaption(m_game.scoreText());
}

bool NextLetterForm::TypedKey(int keyCode)
{
    // Windows key codes of letters equal their capitals, so C, 67, becomes key 2. The range test
    // comes first, so hasKey gets only 0 to 25. True means that the game has the key, even if it
    // then ignores the press.
    if (keyCode < 'A' || keyCode > 'Z' || !m_game.hasKey(keyCode - 'A')) return false;
    Label2_Click(keyCode - 'A');
    return true;
}

void NextLetterForm::Timer1_Timer()
{
    if (WindowState() == vbMinimized || !Visible()) return;
    WordGameForm::Timer1_Timer();
    // Set after the base class's timer work, so that the caret ends at the game's position.
    textBox().setCaret(m_game.caretPosition());
}

#undef KIT_PICTURE

} // namespace qv::wordgames
