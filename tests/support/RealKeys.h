#pragma once
// Typing as a real keyboard does it. Under X (xkb) every key press carries the key of
// its letter, which for a letter is the code of its capital whatever the layout: ł
// arrives as 0x141, ą as 0x104, č as 0x10C, œ as 0x152, ä as 0xC4, ß as 0xDF, ¿ as
// 0xBF; a capital comes with Shift held; the character itself is the event's text.
// QTest::keyClicks does not do this: it sends every character as its Latin-1 code, so
// a letter beyond Latin-1 never arrives as a keyboard sends it.
#include <QString>
#include <QStringList>
#include <Qt>
#include <gtest/gtest.h>

class QKeyEvent;
class QWidget;

namespace qvtest {

struct RealKey {
    int key = 0;                                      // the Qt key of the press
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // Shift for a capital
    QString text;                                     // what the press types
};

// The key press that types c on a keyboard whose layout has c.
RealKey RealKeyOf(QChar c);

// Types text into w key by key, each key pressed and released as a keyboard sends it
// (Shift pressed around a capital).
void TypeRealKeys(QWidget* w, const QString& text);

// Types text key by key into whatever widget has the keyboard focus at each key, as
// the keyboard itself does (a window that moves the focus on moves the typing with it).
// False when no widget had the focus for a key.
bool TypeRealKeysAtFocus(const QString& text);

// Types keys as a keyboard with dead keys types them under X. In `keys` a spacing accent
// stands for its dead key (´ dead acute, ˇ caron, ¨ diaeresis, ˆ circumflex, ˜ tilde,
// ˋ grave, ˚ ring, ¸ cedilla, ˛ ogonek, ˝ double acute), ⎄ for the compose key, and any
// other character for its own key (RealKeyOf). Each key comes as X sends it, with its
// keysym, to whatever widget has the keyboard's focus as it comes, and the desktop
// composes as it does there: where a box that takes text holds the caret (its editor
// takes the desktop's input), a dead key and the keys of its sequence go no further and
// the letter they make comes into the box as the desktop's input; anywhere else every
// key comes as it is, a dead key with no text. False when no widget had the focus for a
// key.
bool TypeComposingKeysAtFocus(const QString& keys);
// The desktop's composing as it sees a key press before the widget with the keyboard's
// focus does (any key: a letter, Tab, an arrow): where a box that takes text holds the
// caret, a key that begins or continues a sequence goes no further (the letter the
// sequence makes comes into the box as the desktop's input), and one that ends it without
// a letter goes on as it is. True when the desktop took the key (it is not to be sent).
bool DesktopTakesKey(const QKeyEvent& press);
// One key of such keys pressed at `to` (where the keyboard's focus is), or with `repeat`
// one of the keyboard's repeats of it held down, the desktop composing as above where a
// box that takes text holds the caret; and its release.
void PressComposingKey(QWidget* to, QChar key, bool repeat = false);
void ReleaseComposingKey(QWidget* to, QChar key);
// The key press of one character of such keys (a dead key, the compose key, or RealKeyOf).
RealKey ComposingKeyOf(QChar c);

// Runs a program of the set-up on the display (setxkbmap, xkbcomp, xdotool), at most
// 20 seconds: fails when it is missing, does not end or ends in an error.
::testing::AssertionResult RunDesktopProgram(const QString& program, const QStringList& args);

} // namespace qvtest
