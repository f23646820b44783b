#include "core/forms/Controls.h"
#include "platform/Platform.h"
#include "../platform/TestAudio.h"
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
// The offscreen platform says, at every window shown, that it cannot raise windows.
QtMessageHandler g_previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("does not support raise()")) ||
        message.contains(QStringLiteral("does not support activateWindow()")))
        return;
    if (g_previous) g_previous(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The window-manager tests run on the test run's private X display, or not at all.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        if (qEnvironmentVariableIsEmpty("QV_TEST_DISPLAY")) {
            std::fputs("no private X display (QV_TEST_DISPLAY): skipped\n", stderr);
            return 77;
        }
        qputenv("DISPLAY", qgetenv("QV_TEST_DISPLAY"));
    }
    g_previous = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    // Window timers run only when a test fires them, however slowly the machine goes.
    qv::VbTimer::setRunByClock(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Sound streams close before the application does: a stream still open when the
    // sound library's connection is torn down at exit can abort the program.
    qv::platform::resetToDefaults();
    qvtest::QuietTestAudio();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
