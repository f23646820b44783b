#pragma once
#include "core/forms/FormHost.h"
#include "core/services/startup/Startup.h"
#include <memory>

namespace qv {

// The program's first window: it prepares the shared state and the texts, shows the
// version for three seconds and then loads the program's front page. It closes as soon
// as another window shows.
class frmSplash : public Form {
    Q_OBJECT
    QV_FORM(frmSplash)
public:
    frmSplash();
    ~frmSplash() override;

    VbTimer Timer1{this};                  // 3000 ms, once
    ControlArray<VbLabel> Label1{this};    // 0: version line, 1: the maker's notice
    VbLabel Label2{this};                  // the course title of a course edition
    VbImage Image1{this};                  // the splash picture
    VbShape Shape1{this};                  // the window's border

    // Nothing to prepare on this platform; says whether an error occurred.
    bool InitCommonControlsVB();
    void Form_Load() override;
    void Timer1_Timer();
    // Another window has shown: the splash goes.
    void Form_LostFocus();

    int StartupErrorCount() const { return m_errors.count(); }

    // The front page the splash hands over to, by name.
    static inline const QString NextWindow = QStringLiteral("frmQVPlayStart");

private:
    void WatchForNextWindow();
    StartupErrors m_errors;
    class NextWindowWatch;
    std::unique_ptr<NextWindowWatch> m_watch;
};

} // namespace qv
