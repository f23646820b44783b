#pragma once
// The focus of an option whose caption stands in a label beside its round button, as the
// learner sees it when Tab reaches it: a frame round the caption, clear of its letters.
#include "FocusCycle.h"
#include <QStringList>

namespace qv {
class VbOptionButton;
class VbLabel;
} // namespace qv

namespace qvtest {

// Tabs (`press`) from wherever the focus is until the option has it, then compares what
// the window shows round the caption with the option's focus and once Tab has moved on:
// one line a fault (no frame, a frame through the letters, Tab never reaching the
// option), empty when the frame stands round the caption clear of its letters. Then
// Shift+Tab goes back to the option (a fault where it shows no frame) and Space is pressed
// on it: what it chooses is the caller's to look at.
QStringList CaptionFrameProblems(qv::Form& window, qv::VbOptionButton& option, const qv::VbLabel& caption,
                                 const KeyPress& press);

} // namespace qvtest
