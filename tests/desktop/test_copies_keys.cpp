// The copies dialog on the test run's X display with openbox, opened by a worksheet's
// Print as the teacher opens it: Return pressed on the keyboard (xdotool, through the X
// server) prints, on a printer of the desktop's, or without any into a PDF file; and the
// window the X server shows holds Print and Cancel with the dialog's edge beside them,
// clear of openbox's frame.
#include "worksheets/WorksheetTestSupport.h"
#include "worksheets/forms/frmTextWS.h"
#include "platform/LinuxPlatform.h"
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>

namespace copieskeys {

using namespace qv;

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The width of a window's own area as the X server has it, in device pixels.
int XWidth(const QWidget& w)
{
    xcb_connection_t* c = Connection();
    if (!c || !w.windowHandle()) return 0;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(w.winId())), nullptr), &std::free);
    return g ? g->width : 0;
}

class CopiesOnTheDesktop : public wstest::WorksheetTest {
protected:
    void SetUp() override
    {
        WorksheetTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Connection())
            GTEST_SKIP() << "not on an X display";
        platform::setDisplay(platform::linux_::makeDisplay());
    }

    // Presses a key on the keyboard of the display (at most 20 seconds).
    static ::testing::AssertionResult PressOnKeyboard(const char* key)
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty()) return ::testing::AssertionFailure() << "xdotool is installed by the set-up";
        QProcess p;
        p.start(xdotool, {QStringLiteral("key"), QString::fromLatin1(key)});
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
            return ::testing::AssertionFailure() << "xdotool did not end";
        }
        if (p.exitCode() != 0) return ::testing::AssertionFailure() << p.readAllStandardError().toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(CopiesOnTheDesktop, ReturnOnTheKeyboardPrintsAndTheButtonsStandClearOfTheFrame)
{
    struct Case {
        const char* what;
        QStringList printers;
    };
    const Case cases[] = {
        {"the desktop's printers", {QStringLiteral("Office Laser"), QStringLiteral("Hall Inkjet")}},
        {"no printer", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printer->names = c.printers;
        printer->defaultName = c.printers.value(0);
        printer->jobs.clear();
        // Without a printer the sheet goes into a PDF file, named in the save dialog.
        const QString pdf = tempPath(QStringLiteral("sheet.pdf"));
        QFile::remove(pdf);
        if (c.printers.isEmpty()) saveDialog->answers.push_back(pdf);
        frmTextWS& form = wstest::OpenForm<frmTextWS>();
        wstest::ClickThrough(form, form.Option1Label(0));

        struct Seen {
            bool shown = false, active = false, answered = false;
            int edge = -1;   // device pixels from the buttons' right edge to the window's (as X has it)
        } seen;
        Host().deferred([&] {
            CustomPrintDialog* d = nullptr;
            QTest::qWaitFor([&] { return (d = Host().find<CustomPrintDialog>()) != nullptr && d->isVisible(); }, 5000);
            if (!d) return;
            seen.shown = true;
            seen.active = QTest::qWaitForWindowActive(d, 5000);
            const qreal dpr = d->devicePixelRatioF();
            const int right = std::max(d->Command1.geometry().right(), d->Command2.geometry().right()) + 1;
            seen.edge = XWidth(*d) - static_cast<int>(std::lround(right * dpr));
            EXPECT_TRUE(PressOnKeyboard("Return"));
            seen.answered = QTest::qWaitFor([&] { return !d->isVisible(); }, 5000);
            if (!seen.answered) QTest::mouseClick(d->Command2.widget(), Qt::LeftButton, {}, QPoint(5, 5));
        });
        wstest::ClickThrough(form, form.Command1);
        pump();

        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.active) << "the dialog has the keyboard";
        EXPECT_TRUE(seen.answered) << "Return answered the dialog";
        if (c.printers.isEmpty()) {
            EXPECT_GT(QFileInfo(pdf).size(), 0) << "Return printed the sheet into its PDF file";
        } else {
            EXPECT_EQ(printer->jobs.size(), 1u) << "Return printed the sheet";
            if (!printer->jobs.empty()) EXPECT_EQ(printer->jobs.back().copies, 1);
        }
        // The dialog's edge of 120 twips (8 pixels a scale) beside the buttons.
        EXPECT_GE(seen.edge, 8) << "device pixels between the buttons and the window's right edge";
        pump();
    }
}

} // namespace
} // namespace copieskeys
