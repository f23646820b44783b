// qv-bench-activities: times a tile click on a front page up to the activity's window
// drawn, beside a reference window opened by the same click.
//
//   qv-bench-activities [--runs N] [--shot FOLDER] FILE TILE
//
// The program starts as the player does (the splash, then the front page of FILE as
// given on the command line). Once the page is drawn and quiet, the tile with the code
// TILE is clicked with the mouse; the time runs from the click to the end of the first
// paint of the activity's window (its picture handed to the X server and taken by it).
// The activity then returns to the page as its Return does, and the same tile is
// clicked again with a reference window standing in for the activity: a window of the
// same record and design size holding one label, shown by the same path. Each is timed
// once unmeasured, then N times in turn. Prints one line of key=value pairs:
//   activity_ms=...   median of the activity's times
//   reference_ms=...  median of the reference's times
//   activity_click_ms=... reference_click_ms=...  medians of the time until the click's
//                     own handling ended (the page's steps and the window's load)
//   size=WxH          the two windows' size in pixels (the same for both)
//   activity_all=a,b,... reference_all=...  every time
// --shot keeps a picture of the screen with each window drawn (activity.png, reference.png).
// Run under the X server in $DISPLAY (./bench.sh starts its own); not part of the program.
#include "activities/frame/ActivityForm.h"
#include "activities/frame/FrameRegistry.h"
#include "core/forms/FormHost.h"
#include "core/forms/Guard.h"
#include "core/runtime/VbError.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/frmSplash.h"
#include "dialogue/front/DialogueFrontRules.h"
#include "dialogue/front/frmDialFront2.h"
#include "fronts/MatchFrontPage.h"
#include "mixgap/front/PassageFrontRules.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/Platform.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#ifdef QV_BENCH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

using qv::Form;

// The application that sees every event: it notes when the watched window has been
// painted and its picture flushed (the outermost event that painted it has returned).
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Watches for the first paint of the window named `name` from now on.
    void watch(const QString& name)
    {
        m_name = name;
        m_painted = false;
        m_done = false;
    }
    bool drawn() const { return m_done; }
    qint64 drawnAt() const { return m_drawnAt; }
    QElapsedTimer clock;

    bool notify(QObject* receiver, QEvent* event) override
    {
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (!m_done && !m_name.isEmpty()) {
            if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
                auto* form = qobject_cast<Form*>(static_cast<QWidget*>(receiver)->window());
                if (form && form->formName() == m_name) m_painted = true;
            }
            if (m_painted && m_depth == 0) {
                ServerRoundTrip();
                m_drawnAt = clock.nsecsElapsed();
                m_done = true;
            }
        }
        return result;
    }

private:
    // Waits until the X server has handled every request sent so far (the picture too).
    static void ServerRoundTrip()
    {
#ifdef QV_BENCH_XCB
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t* c = x11->connection();
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        }
#endif
    }

    QString m_name;
    bool m_painted = false;
    bool m_done = false;
    qint64 m_drawnAt = 0;
    int m_depth = 0;
};

BenchApplication* App() { return static_cast<BenchApplication*>(QCoreApplication::instance()); }

// Runs the event loop for `ms` milliseconds or until `until` holds, sleeping while
// nothing happens (a heartbeat timer bounds each wait).
bool Spin(int ms, const std::function<bool()>& until = {})
{
    QTimer heartbeat;
    heartbeat.start(20);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (until && until()) return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return until && until();
}

// The reference: the activity's own frame record (its caption, its way of showing and
// of returning), its design size, and one label.
class ReferenceWindow : public qv::activity::ActivityForm {
public:
    ReferenceWindow(QString name, double width, double height)
        : ActivityForm(qv::activity::FrameRow(name)), m_name(std::move(name))
    {
        Move(0, 0, width, height);
        HelpPic.setVisible(false);
        ResizePic.setVisible(false);
        Label1.Move(240, 240, 3000, 400);
        Label1.setCaption(QStringLiteral("Reference window"));
        bindFrame(nullptr, nullptr);
    }
    QString formName() const override { return m_name; }
    std::function<Form*()> freshMaker() const override
    {
        return [n = m_name, w = Width(), h = Height()] { return new ReferenceWindow(n, w, h); };
    }
    void Form_Load() override
    {
        FrameHead();
        FrameTail();
    }
    qv::VbLabel Label1{this};

private:
    QString m_name;
};

// The tile picture of `code` on a front page, or null.
QWidget* TilePicture(Form& page, const QString& code)
{
    int index = -1;
    qv::ControlArray<qv::VbImage>* pictures = nullptr;
    if (auto* match = dynamic_cast<qv::MatchFrontPage*>(&page)) {
        index = match->tileIndex(code);
        pictures = &match->Image1;
    } else if (auto* passage = dynamic_cast<qv::frmExampPupStart*>(&page)) {
        index = qv::mixgap::PassageTileIndex(code);
        pictures = &passage->Image1;
    } else if (auto* dialogue = dynamic_cast<qv::frmDialFront2*>(&page)) {
        index = qv::dialogue::DialogueTileCodes().indexOf(code);
        pictures = &dialogue->Image1;
    }
    if (!pictures || index < 0 || !pictures->exists(index)) return nullptr;
    qv::VbImage& picture = (*pictures)(index);
    return picture.Visible() ? picture.widget() : nullptr;
}

// The visible front page (the only visible window once the start is over).
Form* ShownPage()
{
    for (Form* f : qv::Host().forms())
        if (f->isVisible() && f->formName() != QLatin1String("frmSplash")) return f;
    return nullptr;
}

// The times of one click, in ms: to the window drawn, and to the end of the click's
// own handling (the page's steps and the window's load, before the event loop runs).
struct ClickTimes {
    double drawn = -1;
    double handled = -1;
};

// Clicks the tile and waits for the window `name` drawn.
ClickTimes ClickAndTime(Form& page, const QString& code, const QString& name)
{
    QWidget* tile = TilePicture(page, code);
    if (!tile) return {};
    BenchApplication* app = App();
    app->watch(name);
    const qint64 start = app->clock.nsecsElapsed();
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(5, 5));
    const qint64 handled = app->clock.nsecsElapsed();
    if (!Spin(20000, [app] { return app->drawn(); })) return {};
    app->watch(QString());
    return {double(app->drawnAt() - start) / 1e6, double(handled - start) / 1e6};
}

// The activity back to its page as its Return does; waits for the page drawn and quiet.
bool ReturnToPage(Form& page, const QString& name)
{
    Spin(300);
    auto* activity = dynamic_cast<qv::activity::ActivityForm*>(qv::Host().find(name));
    if (!activity) return false;
    qv::Guarded(activity, [activity] { activity->Return_Click(); });
    Spin(300);
    return Spin(5000, [&page] { return page.isVisible(); }) && (Spin(300), true);
}

double Median(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString Joined(const std::vector<double>& v)
{
    QStringList parts;
    for (double x : v) parts << QString::number(x, 'f', 1);
    return parts.join(u',');
}

int Fail(const char* what)
{
    std::fprintf(stderr, "qv-bench-activities: %s\n", what);
    std::printf("failed=1\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    app.clock.start();
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 9;
    QString shots;
    while (args.size() >= 2 && args[0].startsWith(QLatin1String("--"))) {
        if (args[0] == QLatin1String("--runs")) runs = std::max(1, args[1].toInt());
        else if (args[0] == QLatin1String("--shot")) shots = args[1];
        else break;
        args = args.mid(2);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: qv-bench-activities [--runs N] [--shot FOLDER] FILE TILE\n");
        return 2;
    }
    const QString file = args[0], code = args[1];

    struct ServicesDown {
        ~ServicesDown() { qv::platform::resetToDefaults(); }
    } servicesDown;
    QApplication::setApplicationName(QStringLiteral("Quarvelin Play"));
    qv::InstallBoxWindows();
    qv::SetProgramCommandLineForTests(file);
    try {
        qv::Host().load<qv::frmSplash>();
        // The splash's wait is not measured: its timer's step runs at once.
        qv::frmSplash* splash = qv::Host().find<qv::frmSplash>();
        if (!splash) return Fail("the splash did not load");
        qv::Guarded(splash, [splash] { splash->Timer1_Timer(); });
    } catch (const qv::EndProgramUnwind&) {
        return Fail("the program ended during the start");
    } catch (const qv::VbError& e) {
        return Fail(qPrintable(e.description()));
    }
    Spin(3000, [] { return ShownPage() && ShownPage()->isVisible(); });
    Spin(500);
    Form* page = ShownPage();
    if (!page) return Fail("no front page is shown");
    const QString pageName = page->formName();
    if (!TilePicture(*page, code)) return Fail("the page shows no such tile");

    // The activity's name: the window the click opens.
    QString name;
    {
        QTest::mouseClick(TilePicture(*page, code), Qt::LeftButton, {}, QPoint(5, 5));
        Spin(3000, [&] {
            for (Form* f : qv::Host().forms())
                if (f->isVisible() && f != page && f->formName() != QLatin1String("frmSplash")) {
                    name = f->formName();
                    return true;
                }
            return false;
        });
    }
    auto* first = dynamic_cast<qv::activity::ActivityForm*>(name.isEmpty() ? nullptr : qv::Host().find(name));
    if (!first) return Fail("the tile opened no activity window");
    const double designWidth = first->DesignWidth, designHeight = first->DesignHeight;
    if (!ReturnToPage(*page, name)) return Fail("the activity did not return to its page");
    page = qv::Host().find(pageName);
    if (!page) return Fail("the page is gone after the return");

    const std::function<Form*()> activityMaker = qv::Host().factory(name);
    const std::function<Form*()> referenceMaker = [name, designWidth, designHeight] {
        return new ReferenceWindow(name, designWidth, designHeight);
    };
    std::vector<double> activityTimes, referenceTimes, activityHandled, referenceHandled;
    QSize activitySize, referenceSize;
    for (int run = -1; run < runs; ++run) {
        for (const bool reference : {false, true}) {
            qv::Host().registerFactory(name, reference ? referenceMaker : activityMaker);
            const ClickTimes times = ClickAndTime(*page, code, name);
            if (times.drawn < 0) return Fail(reference ? "the reference was not drawn" : "the activity was not drawn");
            if (Form* shown = qv::Host().find(name)) (reference ? referenceSize : activitySize) = shown->size();
            if (run >= 0) {
                (reference ? referenceTimes : activityTimes).push_back(times.drawn);
                (reference ? referenceHandled : activityHandled).push_back(times.handled);
            }
            if (run < 0 && !shots.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    shots + (reference ? QStringLiteral("/reference.png") : QStringLiteral("/activity.png")));
            if (!ReturnToPage(*page, name)) return Fail("the window did not return to its page");
        }
    }
    qv::Host().registerFactory(name, activityMaker);

    std::printf("activity_ms=%.1f reference_ms=%.1f activity_click_ms=%.1f reference_click_ms=%.1f size=%dx%d "
                "reference_size=%dx%d activity=%s page=%s activity_all=%s reference_all=%s\n",
                Median(activityTimes), Median(referenceTimes), Median(activityHandled), Median(referenceHandled),
                activitySize.width(), activitySize.height(),
                referenceSize.width(), referenceSize.height(), qPrintable(name), qPrintable(pageName),
                qPrintable(Joined(activityTimes)), qPrintable(Joined(referenceTimes)));
    std::fflush(stdout);
    // The windows go as the program's end takes them; nothing is written back.
    std::_Exit(0);
}
