#include "core/forms/Controls.h"
#include "platform/Platform.h"
#include "../platform/TestAudio.h"
#include <QApplication>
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
