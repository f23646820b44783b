// Quarvelin Play. An exercise file named on the command line stays in
// QCoreApplication::arguments() for the front page.
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/runtime/VbError.h"
#include "core/services/packages/MediaCache.h"
#include "core/services/startup/Startup.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/frmSplash.h"
#include "platform/Platform.h"
#include <QApplication>

int main(int argc, char** argv)
{
    // Under X the windows' pictures go to the server over the connection, not through
    // shared memory: before it paints into a shared image again the program has to wait
    // for the server to have read the last one, a round trip that wakes it three times
    // more at every tick of a game's clock. The programs it starts get the environment
    // as it was.
    const bool unshared = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (unshared) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (unshared) qunsetenv("QT_XCB_NO_MITSHM");
    // The sound player, the recorder and the other desktop services close while the
    // application is still whole, however main ends.
    struct ServicesDown {
        ~ServicesDown() { qv::platform::resetToDefaults(); }
    } servicesDown;
    QApplication::setApplicationName(QStringLiteral("Quarvelin Play"));
    qv::InstallBoxWindows();
    // Other players can see which windows this one shows (the media folders are shared).
    qv::StartPublishingWindowTitles();

    try {
        qv::Host().load<qv::frmSplash>();
    } catch (const qv::EndProgramUnwind&) {
        return qv::Host().exitStatus();
    } catch (const qv::VbError& e) {
        // The start-up failed before it could report its errors itself.
        qv::ShowStartupErrorBox(QStringLiteral("Runtime Error %1\r%2").arg(e.number()).arg(e.description()));
        return qv::kStartFailedExitStatus;
    }
    if (qv::Host().programEnded())
        return qv::Host().exitStatus();
    return app.exec();
}
