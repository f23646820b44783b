#pragma once
// Tab round a window as a learner without a mouse goes round it, and Shift+Tab back:
// Tab forward visits every control that takes the focus from the keyboard (enabled,
// shown, a button, a box, an option, a picture button...) once a round and comes back to
// where it began, and leaves every box; each stop it lands on shows the learner a focus
// frame or a caret;
// Shift+Tab visits the same controls in the opposite order; the controls the window's
// design orders (its rows with a TabIndex) come in that order; and Tab from the window
// itself goes to the first of them. How a key is pressed is the caller's: as the window
// system hands it to the window in the test program (offscreen), or on the keyboard of
// the test run's X display.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace qv {
class Form;
class VbControl;
} // namespace qv

namespace qvtest {

// Presses a key on the window, from wherever the focus is: "Tab", "shift+Tab", "space"
// or "Return" (named as xdotool names them); gives the widget that has the keyboard
// focus once the key has been handled (nullptr: none).
using KeyPress = std::function<QWidget*(qv::Form& window, const char* key)>;

// The key as the window system hands it to the window (offscreen), to the widget with
// the focus.
QWidget* PressInProgram(qv::Form& window, const char* key);

// The key pressed on the keyboard of the X display (xdotool, through the X server),
// waited for until the program has handled it (at most five seconds; nullptr and a
// failure of the test when it does not come).
QWidget* PressOnDesktop(qv::Form& window, const char* key);

// The controls a Tab round visits, in the order they were made: each that takes the focus
// from the keyboard (itself, or through the editor it holds), enabled and shown on the
// window (its containers too), in the learner's sight (no other control over it, not
// outside the window). The window itself, when it takes the focus from Tab.
std::vector<QWidget*> TabStops(const qv::Form& window);

// The widget that stands for the control that holds w (a box for its editor), or w.
QWidget* FocusStop(const qv::Form& window, QWidget* w);

// What has the focus, as the learner knows it: a control by its kind, index and caption
// ("CommandButton "Print"", "TextBox at 2640,8160"), "the window", or the widget's class.
QString FocusName(const qv::Form& window, const QWidget* w);

// The focus catcher of a window whose design keeps Tab among some of its controls: a
// button after them that sends the focus back among them as it gets it (Write Gaps and
// Prompt Gaps: Tab goes from row to row and stays in the rows). nullptr for the others.
const QWidget* FocusCatcher(qv::Form& window);

// What the learner meets going round the window from wherever the focus is: one line a
// fault, empty when Tab and Shift+Tab go round whole. Round a window with a focus
// catcher, Shift+Tab goes round (the catcher left out), and Tab stays where it keeps it.
QStringList TabCycleProblems(qv::Form& window, const KeyPress& press);

// The same round on every window the program knows by name, each opened as a learner
// comes to it (support/EveryWindow.h; `folder` is the test's own): the faults, each
// named by its window, and a line naming the windows none of the ways opened.
QStringList EveryWindowsTabCycleProblems(const QString& folder, const KeyPress& press);

} // namespace qvtest
