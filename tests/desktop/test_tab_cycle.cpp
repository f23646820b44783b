// Tab and Shift+Tab on the keyboard of the test run's private X display with openbox
// (xdotool, through the X server, as the learner's keyboard sends them), where the window
// manager gives the keyboard to the window: round every window the program knows by
// name, each control that takes the focus from the keyboard once a round, the same
// controls back, the design's order kept, Tab from the window to the first of that order
// (support/FocusCycle.h; the same round offscreen: tests/core/test_tab_cycle.cpp). And
// each worksheet form printed without the mouse: Tab to a type and Space, Tab to Print
// and Return or Space, Return in the copies dialog (worksheets/KeyboardPrint.h).
#include "support/FocusCycle.h"
#include "support/ProgramStart.h"
#include "worksheets/KeyboardPrint.h"
#include <QGuiApplication>
#include <QScreen>

namespace tabcycledesktop {

using namespace qv;

class TabCycleOnTheDesktop : public wstest::KeyboardPrintTest {
protected:
    void SetUp() override
    {
        KeyboardPrintTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
    }
};

TEST_F(TabCycleOnTheDesktop, TabAndShiftTabOnTheKeyboardGoRoundEveryWindowAlike)
{
    const QStringList problems = qvtest::EveryWindowsTabCycleProblems(tempPath(QStringLiteral("windows")), qvtest::PressOnDesktop);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " faults:\n" << problems.join(u'\n').toStdString();
}

TEST_F(TabCycleOnTheDesktop, ATeacherPrintsEveryWorksheetFromTheKeyboard)
{
    // For looking at by eye: QV_SHOT_DIR keeps a picture of each form with the focus on
    // Print, and of the screen as the X server shows it.
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    wstest::PrintEveryWorksheetFromTheKeyboard(qvtest::PressOnDesktop, *printer, [&](WorksheetForm& form) {
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QString name = form.formName() + QStringLiteral(" with the focus on Print");
        form.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        if (QScreen* screen = form.screen()) screen->grabWindow(0).save(QDir(dir).filePath(name + QStringLiteral(", the screen.png")));
    });
}

} // namespace tabcycledesktop
