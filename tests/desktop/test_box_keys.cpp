// The program's message box on the test run's X display with openbox: a click on its
// text (the mouse through the X server, where the text stands) leaves its focus on its
// first button, so Return and Space on the keyboard still answer it, also after Tab had
// framed another button.
#include "core/services/boxes/MsgBox.h"
#include "core/services/startup/Startup.h"
#include "core/state/ProgramState.h"
#include "core/windows/frmMsgBox.h"
#include "support/QvTest.h"
#include "support/RealKeys.h"
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

namespace boxkeys {

using namespace qv;

namespace {

class frmBoxCaller : public Form {
    QV_FORM(frmBoxCaller)
};

frmMsgBox2* ShownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = dynamic_cast<frmMsgBox2*>(w); b && b->isVisible()) return b;
    return nullptr;
}

class BoxKeysOnTheDesktop : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "not on an X display";
        ASSERT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("setxkbmap"), {QStringLiteral("us")}));
        state().LangBase = 10000;
        StartupErrors errors;
        LoadUITextTables(errors);
        // A test before this one may have ended the program, which leaves every later
        // modal loop returning at once; running the application's loop once clears that.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        InstallBoxWindows();
    }
    void TearDown() override
    {
        setMessageHost(messages);
        QvTest::TearDown();
    }
};

} // namespace

TEST_F(BoxKeysOnTheDesktop, AClickOnTheTextLeavesReturnAndSpaceToAnswerWithTheFirstButton)
{
    struct Case {
        const char* what;
        QStringList captions;
        QStringList keysBeforeTheClick;
        const char* key;
        QString answer;
    };
    const QStringList okay{QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral(" "), QStringLiteral(" ")};
    const Case cases[] = {
        {"Okay, Return", okay, {}, "Return", QStringLiteral("OK")},
        {"Okay, Space", okay, {}, "space", QStringLiteral("OK")},
        {"Yes and No, Tab to No, Return", yesNo, {QStringLiteral("Tab")}, "Return", QStringLiteral("Yes")},
    };
    frmBoxCaller caller;
    caller.Move(1500, 1500, 6000, 4500);
    caller.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Seen {
            bool shown = false, active = false, answered = false;
        } seen;
        QTimer::singleShot(0, [&] {
            frmMsgBox2* box = nullptr;
            QTest::qWaitFor([&] { return (box = ShownBox()) != nullptr; }, 5000);
            if (!box) return;
            seen.shown = true;
            seen.active = QTest::qWaitForWindowActive(box, 5000);
            for (const QString& key : c.keysBeforeTheClick)
                EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), key}));
            QTest::qWait(100);
            // The middle of the prompt's first line, on the screen.
            const QPoint at = box->Label1.mapToGlobal(QPoint(box->Label1.width() / 2, 6));
            EXPECT_EQ(QApplication::widgetAt(at), &box->Label1) << "the prompt lies under the point clicked";
            EXPECT_TRUE(qvtest::RunDesktopProgram(
                QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                            QStringLiteral("click"), QStringLiteral("1")}));
            QTest::qWait(150);
            EXPECT_TRUE(box->Command1(0).showsFocus()) << "the focus rests on the first button";
            EXPECT_TRUE(qvtest::RunDesktopProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(c.key)}));
            seen.answered = QTest::qWaitFor([&] { return !box->isVisible(); }, 5000);
            if (!seen.answered) box->close();
        });
        const QString answer = MsgBox2(&caller, QStringLiteral("Well done! You have finished the exercise."),
                                       QStringLiteral("Quarvelin"), c.captions[0], c.captions[1], c.captions[2],
                                       c.captions[3], QString());
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.active) << "the box has the keyboard";
        EXPECT_TRUE(seen.answered) << c.key << " after the click answers the box";
        EXPECT_EQ(answer, c.answer);
    }
}

} // namespace boxkeys
