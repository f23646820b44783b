// Every window the program knows by name, gone round with Tab and back with Shift+Tab as
// a learner without a mouse goes round it, the keys as the window system hands them to
// the window (offscreen): each control that takes the focus from the keyboard once a
// round, the same controls back, the design's order kept, and Tab from the window to
// the first control of that order (support/FocusCycle.h). The same with the keys of the
// X display's keyboard: tests/desktop/test_tab_cycle.cpp.
#include "support/FocusCycle.h"
#include "support/ProgramStart.h"

namespace tabcycle {

class TabCycle : public qvtest::ProgramStartTest {};

TEST_F(TabCycle, TabAndShiftTabGoRoundEveryWindowAlike)
{
    const QStringList problems = qvtest::EveryWindowsTabCycleProblems(tempPath(QStringLiteral("windows")), qvtest::PressInProgram);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " faults:\n" << problems.join(u'\n').toStdString();
}

} // namespace tabcycle
