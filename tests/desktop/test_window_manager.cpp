// The windows under a real window manager: the test run's private X display with
// openbox (scripts/test-desktop.sh), the real screen and the platform's own display
// metrics. What the X server says is asked of it directly: whether a window is
// mapped, where its inner area and its frame stand, which window is in front.
#include "quizzes/QuizTestSupport.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/ScalableForm.h"
#include "games/tower/frmTextMillion.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/LinuxPlatform.h"
#include "quizzes/multichoice/frmMultiOutput.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstdlib>

namespace test_window_manager {

using namespace qv;

namespace {

// What the X server knows of a window, in device pixels.
struct XView {
    bool mapped = false;
    QRect inner;   // the window's own area on the screen
    QRect frame;   // the window manager's frame around it (the inner area when it has none)
};

xcb_connection_t* Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

template <typename T> std::unique_ptr<T, decltype(&std::free)> Owned(T* p) { return {p, &std::free}; }

QRect Geometry(xcb_connection_t* c, xcb_window_t w, xcb_window_t root)
{
    auto g = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    auto t = Owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
    if (!g || !t) return QRect();
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

XView Probe(const QWidget& w)
{
    XView v;
    xcb_connection_t* c = Connection();
    if (!c || !w.windowHandle()) return v;
    const auto id = static_cast<xcb_window_t>(w.winId());
    const xcb_window_t root = Root(c);
    auto a = Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    v.mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    v.inner = Geometry(c, id, root);
    // The frame: the window's ancestor that is a child of the root.
    xcb_window_t top = id;
    for (int depth = 0; depth < 8; ++depth) {
        auto q = Owned(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!q || q->parent == root || q->parent == XCB_NONE) break;
        top = q->parent;
    }
    v.frame = Geometry(c, top, root);
    return v;
}

// The window the window manager stacks above every other one it manages.
xcb_window_t FrontWindow()
{
    xcb_connection_t* c = Connection();
    if (!c) return XCB_NONE;
    const char name[] = "_NET_CLIENT_LIST_STACKING";
    auto atom = Owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_NONE) return XCB_NONE;
    auto p = Owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr));
    if (!p) return XCB_NONE;
    const int n = xcb_get_property_value_length(p.get()) / 4;
    return n > 0 ? static_cast<const xcb_window_t*>(xcb_get_property_value(p.get()))[n - 1] : XCB_NONE;
}

// The whole screen and the part a window may take, in device pixels.
QRect ScreenPixels()
{
    QScreen* s = QGuiApplication::primaryScreen();
    const qreal r = s->devicePixelRatio();
    return QRect(QPoint(0, 0), (QSizeF(s->geometry().size()) * r).toSize());
}
QRect AvailablePixels()
{
    QScreen* s = QGuiApplication::primaryScreen();
    const qreal r = s->devicePixelRatio();
    const QRect a = s->availableGeometry().translated(-s->geometry().topLeft());
    return QRect((QPointF(a.topLeft()) * r).toPoint(), (QSizeF(a.size()) * r).toSize());
}

void ClickControl(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center()); }

// A window's control, found through its class.
using ControlOf = std::function<VbControl*(Form&)>;
template <typename T, typename C, typename Owner> ControlOf Control(C Owner::*member)
{
    return [member](Form& f) -> VbControl* {
        auto* t = dynamic_cast<T*>(&f);
        return t ? &(t->*member) : nullptr;
    };
}

// One window of the round trips: the file it opens on, the tile that starts it from
// its page (none: the file opens on it), its name, its resize picture and its Restart
// button (none: a page).
struct Case {
    const char* file;
    const char* media;
    const char* tile;
    const char* window;
    ControlOf resize;
    ControlOf restart;
};

const ControlOf kTowerResize = Control<frmTextMillion>(&frmTextMillion::ResizePic);
const ControlOf kTowerRestart = Control<frmTextMillion>(&frmTextMillion::Command1);
const ControlOf kQuizResize = Control<frmMultiOutput>(&frmMultiOutput::ResizePic);
const ControlOf kQuizRestart = Control<frmMultiOutput>(&frmMultiOutput::Command6);
const ControlOf kMixGapResize = Control<frmExampPupStart>(&frmExampPupStart::ResizePic);
const ControlOf kMatchResize = Control<MatchFrontPage>(&MatchFrontPage::ResizePic);

class WindowManager : public quiztest::QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !Connection())
            GTEST_SKIP() << "not on an X display";
        platform::setDisplay(platform::linux_::makeDisplay());
        state().AppTitle = QStringLiteral("Quarvelin Play");
        // The first window's place, as the start computes it for this screen.
        state().SavedTop = SavedTopForScreen(platform::display().screenHeightTwips());
        state().SavedLeft = SavedLeftForScreen(platform::display().screenWidthTwips());
        // Window timers run as in the program: the position timers keep the place.
        VbTimer::setRunByClock(true);
    }
    void TearDown() override
    {
        VbTimer::setRunByClock(false);
        QuizTest::TearDown();
    }

    // Opens the case's file and starts its window; the window, or nullptr.
    ScalableForm* start(const Case& c)
    {
        const QString name = QString::fromLatin1(c.file);
        const QString path = QFile::exists(tempPath(name)) ? tempPath(name) : copyExample(name, QString::fromLatin1(c.media));
        qv::SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(path));
        Host().loadByName(QStringLiteral("frmQVPlayStart"));
        pump();
        if (c.tile) {
            page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
            if (!page) return nullptr;
            const int tile = page->tileIndex(QString::fromLatin1(c.tile));
            if (tile < 0 || !page->tileVisible(tile)) return nullptr;
            Click(page->Image1(tile));
            pump();
        }
        return dynamic_cast<ScalableForm*>(Host().find(QString::fromLatin1(c.window)));
    }

    // Waits (at most five seconds) until the window is mapped and in front.
    static ::testing::AssertionResult ShownInFront(const Form& f)
    {
        const bool ok = QTest::qWaitFor(
            [&] { return Probe(f).mapped && FrontWindow() == static_cast<xcb_window_t>(f.winId()); }, 5000);
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << f.formName().toStdString() << (Probe(f).mapped ? " is mapped but not in front"
                                                                                  : " is not mapped");
    }
    // Waits (at most five seconds) until the window's inner area stands at `at`.
    static ::testing::AssertionResult StandsAt(const Form& f, const QRect& at)
    {
        if (QTest::qWaitFor([&] { return Probe(f).inner == at; }, 5000)) return ::testing::AssertionSuccess();
        const QRect was = Probe(f).inner;
        return ::testing::AssertionFailure() << f.formName().toStdString() << " stands at (" << was.x() << ", " << was.y() << ") "
                                             << was.width() << " x " << was.height() << ", not at (" << at.x()
                                             << ", " << at.y() << ") " << at.width() << " x " << at.height();
    }
};

TEST_F(WindowManager, FullScreenOnAndOffFiveTimesKeepsTheWindowMappedInFrontAndInItsPlace)
{
    const Case cases[] = {
        {"Breakfast.PTX", "Breakfast_sounds", nullptr, "frmExampPupStart", kMixGapResize, {}},
        {"Food.PVL", "", "_tow_", "frmTextMillion", kTowerResize, kTowerRestart},
        {"Quiz.PVM", "Quiz_files", nullptr, "frmMultiOutput", kQuizResize, kQuizRestart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        state().FullScreen = 0;
        ScalableForm* f = start(c);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(ShownInFront(*f));
        const QRect place = Probe(*f).inner;
        EXPECT_TRUE(AvailablePixels().contains(Probe(*f).frame)) << "the whole window, title bar and all, shows";

        for (int round = 1; round <= 5; ++round) {
            SCOPED_TRACE(round);
            VbControl* resize = c.resize(*f);
            ASSERT_NE(resize, nullptr);
            ClickControl(*resize);
            EXPECT_EQ(state().FullScreen, 1);
            ASSERT_TRUE(ShownInFront(*f));
            EXPECT_TRUE(StandsAt(*f, ScreenPixels())) << "full screen covers the whole screen";
            EXPECT_TRUE(QTest::qWaitFor([&] { return Probe(*f).frame == Probe(*f).inner; }, 5000))
                << "no frame in full screen";

            ClickControl(*c.resize(*f));
            EXPECT_EQ(state().FullScreen, 0) << "one click leaves full screen";
            ASSERT_TRUE(ShownInFront(*f));
            EXPECT_TRUE(StandsAt(*f, place)) << "back at its place, to the pixel";
            EXPECT_TRUE(QTest::qWaitFor([&] { return Probe(*f).frame != Probe(*f).inner; }, 5000))
                << "its frame is back";

            if (!c.restart) continue;
            // Restart: the fresh window comes up where the last one stood.
            Form* old = f;
            ClickControl(*c.restart(*f));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    Form* now = Host().find(QString::fromLatin1(c.window));
                    return now && now != old && now->isVisible();
                },
                5000));
            f = dynamic_cast<ScalableForm*>(Host().find(QString::fromLatin1(c.window)));
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(ShownInFront(*f));
            EXPECT_TRUE(StandsAt(*f, place));
        }
        Host().resetForTests();
        pump();
    }
}

// At a scale factor of 2 a 1920 x 1080 screen has room for 960 x 540 points: less than
// a window's design size, which then shrinks and is laid out smaller.
class WindowManagerAtScaleTwo : public WindowManager {
protected:
    void SetUp() override
    {
        WindowManager::SetUp();
        if (IsSkipped()) return;
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2)
            GTEST_SKIP() << "the test run starts this suite at a scale factor of 2";
    }
};

TEST_F(WindowManagerAtScaleTwo, EveryWindowStaysInsideTheScreen)
{
    const Case cases[] = {
        {"Food.PVL", "", nullptr, "frmTextFront", nullptr},
        {"Breakfast.PTX", "Breakfast_sounds", nullptr, "frmExampPupStart", kMixGapResize, {}},
        {"Food.PVL", "", "_tow_", "frmTextMillion", kTowerResize, kTowerRestart},
        {"Quiz.PVM", "Quiz_files", nullptr, "frmMultiOutput", kQuizResize, kQuizRestart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ScalableForm* f = start(c);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(ShownInFront(*f));
        const XView v = Probe(*f);
        EXPECT_TRUE(AvailablePixels().contains(v.frame))
            << "frame (" << v.frame.x() << ", " << v.frame.y() << ") " << v.frame.width() << " x " << v.frame.height();
        EXPECT_LT(state().LayoutScale.toDouble(), 1.0) << "laid out smaller than designed";
        // The inner area keeps the design's proportions.
        EXPECT_NEAR(f->ScaleWidth() / f->ScaleHeight(), f->DesignScaleWidth / f->DesignScaleHeight, 0.01);
        Host().resetForTests();
        pump();
    }
}

} // namespace

} // namespace test_window_manager
