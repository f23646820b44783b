/*
 * Runs the program's start: Form_Load fills the shared ProgramState, loads the interface texts,
 * captions and centres the window, shows it and starts the timer. Errors raised in the guarded
 * steps are gathered in m_errors, so a failing caption or font does not keep the window from
 * showing. When the timer runs out, the next form is loaded by name; its show event reaches
 * NextWindowWatch, an event filter on the application, which calls Form_LostFocus to unload the
 * splash.
 */
#include "frmSplash.h"
#include "core/runtime/Conversions.h"
#include "core/services/course/CourseContent.h"
#include "core/services/fonts/Fonts.h"
#include "core/state/ProgramState.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QPointer>

namespace qv {

namespace {

const QString kMakerNotice = QStringLiteral("Made for learners and teachers of languages.");
const QString kSplashPicture = QStringLiteral(":/pictures/common/logo.svg");

// Stands in for the front page while the program has none.
void ShowStartPlaceholder()
{
    auto* w = new QWidget(nullptr, Qt::Window);
    // Nothing keeps the pointer after this function, so the window has to delete itself when it
    // closes.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("Quarvelin Play"));
    w->resize(800, 600);
    w->show();
}

} // namespace

// Closes the splash when any other window of the program shows (window focus is not
// something every display reports).
class frmSplash::NextWindowWatch : public QObject {
public:
    explicit NextWindowWatch(frmSplash* splash) : m_splash(splash) { qApp->installEventFilter(this); }
    ~NextWindowWatch() override { qApp->removeEventFilter(this); }

protected:
    // Returns false on every path, so the watched events still reach their own receivers.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !m_splash || o == m_splash.data())
            return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Child controls get show events too; only a window of its own counts as the next window.
        if (!w || !w->isWindow())
            return false;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop)
            return false;
        // Unloading the splash may delete it, and with it this watch, which it owns through
        // m_watch. The filter is therefore removed and the pointer moved to a local first, and no
        // member is touched after the call.
        QPointer<frmSplash> splash = m_splash;
        m_splash = nullptr;
        qApp->removeEventFilter(this);
        splash->Form_LostFocus();
        return false;
    }

private:
    QPointer<frmSplash> m_splash;
};

frmSplash::frmSplash() : Form(NoIconYet{})
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setBackColor(Qt::white);
    setScaleSize(6000, 3300);

    Shape1.Move(0, 0, 6000, 3300);
    Shape1.setBorderColor(QColor(0x3A, 0x46, 0x60));
    Shape1.setBorderWidth(2);

    Image1.setStretch(true);
    Image1.Move(840, 480, 4320, 1080);
    Image1.trySetPicture(kSplashPicture);

    Label2.setBackStyle(0);
    Label2.setVisible(false);

    VbLabel& version = Label1.add(0);
    version.setBackStyle(0);
    version.setAlignment(2);
    version.setFontSize(9.75);
    version.setForeColor(QColor(0x3A, 0x46, 0x60));
    version.Move(0, 2220, 6000, 300);
    VbLabel& notice = Label1.add(1);
    notice.setBackStyle(0);
    notice.setAlignment(2);
    notice.setFontSize(8.25);
    notice.setForeColor(QColor(0x70, 0x70, 0x70));
    notice.Move(0, 2700, 6000, 300);

    Timer1.setInterval(3000);
    Timer1.setEnabled(false);
    Timer1.Timer = [this] { Timer1_Timer(); };

    InitCommonControlsVB();
}

// Defined here because m_watch can only delete a NextWindowWatch where that class is complete.
frmSplash::~frmSplash() = default;

bool frmSplash::InitCommonControlsVB()
{
    return false;   // Qt's controls need no initialising
}

void frmSplash::Form_Load()
{
    ProgramState& s = state();
    SetStartValues(ProgramState::BuildLangBase());

    // From here every error is reported and the start-up goes on; the fifth ends it.
    m_errors = StartupErrors{};
    LoadUITextTables(m_errors);
    s.ProductName = QStringLiteral("Quarvelin");
    if (s.CourseBuild)
        LoadCourseContentList(m_errors);
    // Needs the LangBase that SetStartValues has prepared.
    s.FontCharset = FontCharsetForLangBase(s.LangBase);
    m_errors.attempt([this] { SetFormFonts(*this); });
    if (s.CourseBuild) {
        m_errors.attempt([this, &s] {
            Label2.setCaption(s.CourseTitle);
            Label2.setAlignment(2);
            Label2.setFontSize(12);
            Label2.setWordWrap(true);
            // The width is fixed before the label sizes itself, so a long title wraps; 500 + 5000
            // + 500 fills the 6000 of the window and keeps the title centred.
            Label2.Move(500, 1620, 5000, Label2.Height());
            Label2.setAutoSize(true);
            Label2.setVisible(true);
        });
    }
    m_errors.attempt([this] {
        Label1(0).setCaption(VersionLine());
        Label1(1).setCaption(kMakerNotice);
    });

    m_errors.attempt([this] {
        const double sw = platform::display().screenWidthTwips();
        const double sh = platform::display().screenHeightTwips();
        // All measures are twips: a width of 6000 on a screen of 15360 gives a left of 4680.
        setLeft(RoundHalfEven((sw - Width()) / 2));
        setTop(RoundHalfEven((sh - Height()) / 2));
        Host().show(*this);
        // Paints now, without waiting for the event loop.
        repaint();
        // The watch starts once the splash is on the screen, and the timer last, so a failure in
        // the steps before it leaves the timer off.
        WatchForNextWindow();
        Timer1.setEnabled(true);
    });
}

void frmSplash::WatchForNextWindow()
{
    m_watch = std::make_unique<NextWindowWatch>(this);
}

void frmSplash::Timer1_Timer()
{
    // Stopped first, so that it cannot fire again while the next window loads.
    Timer1.setEnabled(false);
    if (Host().hasFactory(NextWindow))
        Host().loadByName(NextWindow);   // the front page shows itself or what it opens
    else
        ShowStartPlaceholder();
}

void frmSplash::Form_LostFocus()
{
    Host().unload(*this);
}

QV_REGISTER_FORM(frmSplash)

} // namespace qv
