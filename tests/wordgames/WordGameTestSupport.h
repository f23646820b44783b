#pragma once
// What the word-game window tests share: the Mix and Gap and Dialogue fixtures, keys
// typed into a window, and what a learner reads off a key.
#include "dialogue/DialogueTestSupport.h"
#include "activities/frame/ActivityForm.h"
#include <QPlainTextEdit>

namespace wordgametest {

// A key typed into the window's text box, as the keyboard sends it.
inline void Type(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(focus, key, mods);
}

inline QColor Colour(unsigned bgr) { return qv::activity::VbColor(bgr); }

// Clicks at a control's top-left corner (inside the caption or the picture).
inline void ClickAt(QWidget& w, QPoint at = QPoint(4, 4)) { QTest::mouseClick(&w, Qt::LeftButton, {}, at); }

} // namespace wordgametest
