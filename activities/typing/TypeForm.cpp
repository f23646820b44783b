/*
 * The common part of the typing pages: it deals the items, builds the keyboard and turns mouse
 * clicks and physical keys into presses. Each press, from either source, goes through typeKey to
 * m_game, which judges it; the key colours are then refreshed and showPress shows the result.
 * DealGame must run before BuildKeyboard, because the keyboard layout comes from the dealt game.
 * Physical keys are first mapped to Windows key codes, by their place on the keyboard where the
 * platform gives it.
 */
#include "TypeForm.h"
#include "activities/frame/Draw.h"
#include "core/forms/Design.h"
#include "core/runtime/Random.h"
#include "core/forms/Guard.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "platform/LayoutKeys.h"
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace qv::activity {

namespace {

constexpr double kKeyGridTop = OnScreenKeys::kGridTop;
constexpr double kBaseSize = 465, kFaceSize = 405;

// The digit row of the X keyboard (evdev codes 10..19): its keys are the digits 1 to 9
// and 0 whatever a layout puts on them (é on a French keyboard, ě on a Czech one).
int DigitRowCode(quint32 scanCode)
{
    // Code 10 gives '1', code 12 gives '3' and code 18 gives '9'. Zero stands after nine on the
    // row, so code 19 is handled apart; any other code gives 0, meaning not a digit key.
    if (scanCode >= 10 && scanCode <= 18) return '1' + static_cast<int>(scanCode - 10);
    return scanCode == 19 ? '0' : 0;
}

// The Windows key code of a key whose first level holds the X keysym: the letters a to
// z (either case) and the digits; 0 for everything else (ł, ù, a comma, a dead key).
int FirstLevelCode(quint32 keysym)
{
    // Windows codes for letters are the capitals, so 'c' (99) becomes 'C' (67).
    if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9')) return static_cast<int>(keysym);
    return 0;
}

// Whether the platform's scan codes are the X keyboard's.
bool ScanCodesArePlaces()
{
    // On other platforms scan codes number the keys differently, and 10 to 19 would not be the
    // digit row.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

// The code from Qt's own key value, which for A to Z and 0 to 9 equals the Windows code. Keypad
// digits get a range of their own, 3 becoming kKeypadDigitCode0 + 3, so they stay distinct from
// the digit row; other keypad keys give 0.
int OwnKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (modifiers & Qt::KeypadModifier) return digit ? kKeypadDigitCode0 + (qtKey - Qt::Key_0) : 0;
    return digit || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) ? qtKey : 0;
}

// The tests run from the most certain to the least: keypad, digit row by place, first level of the
// key, then Qt's key. The key é on a French keyboard has scan code 11 and so gives '2'. A first
// level that is neither letter nor digit gives 0 and does not fall back to Qt's key.
int TypingKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, quint32 firstLevelKeysym)
{
    if (modifiers & Qt::KeypadModifier) return OwnKeyCode(qtKey, modifiers);
    if (const int digit = DigitRowCode(nativeScanCode)) return digit;
    return firstLevelKeysym != 0 ? FirstLevelCode(firstLevelKeysym) : OwnKeyCode(qtKey, modifiers);
}

int TypingKeyCode(const QKeyEvent& key)
{
    // Two zeros switch off the rules by place and by first level, leaving only Qt's key.
    if (!ScanCodesArePlaces()) return TypingKeyCode(key.key(), key.modifiers(), 0, 0);
    const quint32 place = key.nativeScanCode();
    return TypingKeyCode(key.key(), key.modifiers(), place, platform::firstLevelKeysym(place, key.nativeModifiers()));
}

TypeForm::TypeForm(const char* formName, double keyGridLeft, ScoreBox scoreBox)
    : ActivityForm(formName), OnScreenKeys(this), m_scoreBox(scoreBox)
{
    // The keys as designed: the Western layout on the grid. Shapes are made at load.
    DesignKeys(keyGridLeft, NormalKeyColours);
    // The wrong-key shapes are made hidden, with the same sizes as a normal key's base and face.
    ApplyDesign(WrongButtonBot, keyGridLeft, kKeyGridTop, kBaseSize, kBaseSize,
                {.borderColor = kWrongKeyColours.base, .shape = VbShape::RoundedRectangle, .fillStyle = 0,
                 .fill = kWrongKeyColours.base, .hidden = true});
    ApplyDesign(WrongButtonTop, keyGridLeft, kKeyGridTop, kFaceSize, kFaceSize,
                {.borderColor = kWrongKeyColours.face, .shape = VbShape::RoundedRectangle, .fillStyle = 0,
                 .fill = kWrongKeyColours.face, .hidden = true});

    Label2.Click = [this](int i) { Label2_Click(i); };
    Label3.Click = [this](int i) { Label3_Click(i); };
    Label4.Click = [this](int i) { Label4_Click(i); };
    Command1.Click = [this] { Command1_Click(); };
    Timer1.setInterval(50);
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };
    bindFrame(&Command2, &Command3);
    bindCountButtons(&cmdless, &cmdmore, CountSteps::ByOne);
    countLimitFocus = &Command1;

    // Every key of the window is read here first.
    setKeyReader([this](QKeyEvent* key) { return physicalKey(key); });
}

TypeForm::~TypeForm() = default;

bool TypeForm::IsKeyWrong(const KeyRef& key) const { return m_game.keys().IsKeyWrong(key); }

int TypeForm::DealGame(const std::function<QString(const Pair&)>& shown, PhysicalEnterRule rule)
{
    Randomize();
    const ExercisePairs pairs = ExercisePairs::Current();
    // At most 16 items and never more than there are pairs: a setting of 20 with 12 pairs gives
    // 12, and a negative one gives 0.
    const int n = std::clamp(state().GameItemCount, 0, std::min(16, pairs.count()));
    std::vector<std::pair<QString, QString>> items;
    // The indices are distinct, so no pair is dealt twice. The page decides through `shown` what
    // stands for the pair; the right side is always the text to type.
    for (int r : DrawDistinct(n, pairs.count())) {
        const Pair p = pairs.at(r);
        items.emplace_back(shown(p), p.right);
    }
    m_game.deal(items, ExerciseCharset(), rule);
    return n;
}

void TypeForm::BuildKeyboard()
{
    // The same character set was given to the deal, so the layout and the rule for placing its
    // special keys agree.
    StandKeys(m_game.layout(), ExerciseCharset() == kCentralEuropeanCharset, GridPlace);
    ShowKeyColours();
}

void TypeForm::RecentreKeyCaptions() { RecentreKeys(m_game.layout()); }

void TypeForm::ShowKeyColours()
{
    // Goes over every key, not just the one pressed, so a key that is no longer wrong also gets
    // its normal colours back.
    for (const KeyPlace& k : m_game.layout())
        PaintKey(k.key, m_game.keys().IsKeyWrong(k.key) ? kWrongKeyColours : NormalKeyColours(k.key.group));
}

void TypeForm::ShowStartTexts()
{
    Label6.setCaption(QStringLiteral("0 ") + AT(117) + u' ' + QString::number(m_game.totalHidden()));
    Label7.setCaption(AT(118) + QStringLiteral(": 0%"));
    PlaceScore();
}

void TypeForm::ShowScoreTexts()
{
    Label6.setCaption(QString::number(m_game.totalFound()) + u' ' + AT(117) + u' ' +
                      QString::number(m_game.totalHidden()));
    Label7.setCaption(AT(118) + QStringLiteral(": ") + QString::number(m_game.score()) + u'%');
    PlaceScore();
}

void TypeForm::PlaceScore()
{
    constexpr double kScorePoints = 12, kSmallestScorePoints = 8;
    const double s = CurrentLayoutScale(), offset = CurrentLayoutOffsetX();
    Label7.setAutoSize(true);
    // Back to 12 points before each fit; otherwise a label once made smaller would never grow
    // again.
    Label7.setFontSize(kScorePoints * s);
    Label7.FitOneLine((m_scoreBox.right - m_scoreBox.leftmost) * s, kSmallestScorePoints * s);
    // The label starts at the box's left unless its end would pass the right edge; then it moves
    // left. At scale 1 with no offset, left 9000, right 10500 and a width of 1800 give 8700.
    Label7.setLeft(offset + std::min(m_scoreBox.left * s, m_scoreBox.right * s - Label7.Width()));
}

void TypeForm::HoldFocus()
{
    // Command1 is the focus holder that physicalKey tests for Enter and Space.
    if (QWidget* w = Command1.widget()) w->setFocus();
}

void TypeForm::typeKey(const KeyRef& key, KeySource source)
{
    const TypingGame::Press press = m_game.press(key, source);
    // An ignored press leaves the colours and the page as they are.
    if (press.outcome == TypingGame::Outcome::Ignored) return;
    ShowKeyColours();
    showPress(press);
}

void TypeForm::Label2_Click(int index) { typeKey({KeyGroup::Letter, index}, KeySource::OnScreen); }
void TypeForm::Label3_Click(int index) { typeKey({KeyGroup::Special, index}, KeySource::OnScreen); }
void TypeForm::Label4_Click(int index) { typeKey({KeyGroup::Digit, index}, KeySource::OnScreen); }

void TypeForm::Form_KeyDown(int& keyCode, int)
{
    // A code that stands for no key of the on-screen keyboard is dropped here.
    if (const auto key = MapPhysicalKey(keyCode)) typeKey(*key, KeySource::Physical);
}

bool TypeForm::physicalKey(QKeyEvent* key)
{
    // Enter and Space on the focus holder move on; nothing else of theirs counts.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if ((enter || key->key() == Qt::Key_Space) && QApplication::focusWidget() == Command1.widget()) {
        // A held key moves on only once, as its repeats are not acted on. Releases and repeats are
        // still reported as taken, so the button does not also react to them.
        if (key->type() == QEvent::KeyPress && !key->isAutoRepeat()) Guarded(this, [this] { Command1_Click(); });
        return true;
    }
    if (key->type() != QEvent::KeyPress) return false;
    int code = TypingKeyCode(*key);
    // Keys outside the keyboard are reported as not taken, so they keep their usual work in the
    // window.
    if (!MapPhysicalKey(code)) return false;
    Guarded(this, [&] { Form_KeyDown(code, 0); });
    return true;
}

} // namespace qv::activity
