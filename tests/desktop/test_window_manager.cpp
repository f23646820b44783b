// The windows under a real window manager: the test run's private X display with
// openbox (scripts/test-desktop.sh), the real screen and the platform's own display
// metrics. What the X server says is asked of it directly: whether a window is
// mapped, where its inner area and its frame stand, which window is in front.
#include "quizzes/QuizTestSupport.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/ScalableForm.h"
#include "core/windows/frmAccents.h"
#include "core/windows/frmMsgBox.h"
#include "core/windows/frmQVPlayStart.h"
#include "core/windows/print/CustomPrintDialog.h"
#include "games/tower/frmTextMillion.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/LinuxPlatform.h"
#include "quizzes/multichoice/frmMultiOutput.h"
#include "support/ModalScript.h"
#include "support/RecordingPrinter.h"
#include "worksheets/cards/frmPrintBoxes.h"
#include "worksheets/forms/WorksheetForm.h"
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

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

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Connection();
    auto a = Owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
    return a ? a->atom : XCB_NONE;
}

QString AtomName(xcb_atom_t atom)
{
    xcb_connection_t* c = Connection();
    auto n = Owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!n) return QString();
    return QString::fromLatin1(xcb_get_atom_name_name(n.get()), xcb_get_atom_name_name_length(n.get()));
}

// A property of 32-bit items of a window, of whatever type.
std::vector<uint32_t> Property32(xcb_window_t w, const char* name)
{
    xcb_connection_t* c = Connection();
    auto p = Owned(xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                          nullptr));
    if (!p || p->format != 32) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(p.get()) / 4);
}

QStringList AtomNames(xcb_window_t w, const char* name)
{
    QStringList names;
    for (uint32_t a : Property32(w, name)) names << AtomName(a);
    return names;
}

// What a window tells the window manager of its frame, and what openbox makes of it.
struct FrameHints {
    QStringList types;     // _NET_WM_WINDOW_TYPE, the first one known counts
    QStringList allowed;   // _NET_WM_ALLOWED_ACTIONS, as openbox sets them
    QStringList states;    // _NET_WM_STATE
    std::vector<uint32_t> motif;     // flags, functions, decorations, input mode, status
    std::vector<uint32_t> normal;    // WM_NORMAL_HINTS: flags, x, y, w, h, min w, min h, max w, max h ...
    std::vector<uint32_t> extents;   // _NET_FRAME_EXTENTS: left, right, top, bottom

    // Motif's bits
    static constexpr uint32_t kFunctions = 1, kDecorations = 2;
    static constexpr uint32_t kFuncAll = 1, kFuncResize = 2, kFuncMinimise = 8, kFuncMaximise = 16, kFuncClose = 32;
    static constexpr uint32_t kDecorAll = 1, kDecorTitle = 8, kDecorMinimise = 32, kDecorMaximise = 64;

    uint32_t motifAt(size_t i) const { return i < motif.size() ? motif[i] : 0; }
    // Whether the window offers to be minimised or maximised, by its own hints.
    bool offersMinimise() const
    {
        const bool byFunctions = !(motifAt(0) & kFunctions) || (motifAt(1) & (kFuncAll | kFuncMinimise));
        return byFunctions || (motifAt(2) & (kDecorAll | kDecorMinimise));
    }
    bool offersMaximise() const
    {
        const bool byFunctions = !(motifAt(0) & kFunctions) || (motifAt(1) & (kFuncAll | kFuncMaximise));
        return byFunctions || (motifAt(2) & (kDecorAll | kDecorMaximise));
    }
    bool offersClose() const { return !(motifAt(0) & kFunctions) || (motifAt(1) & (kFuncAll | kFuncClose)); }
    // One size: the smallest and the largest the same.
    bool oneSize() const
    {
        return normal.size() >= 9 && (normal[0] & 16) && (normal[0] & 32) && normal[5] == normal[7]
               && normal[6] == normal[8];
    }
    bool hasTitleBar() const { return extents.size() == 4 && extents[2] > extents[3]; }
    bool noFrame() const { return extents.size() == 4 && extents[0] + extents[1] + extents[2] + extents[3] == 0; }
    bool allows(const char* action) const { return allowed.contains(QLatin1String("_NET_WM_ACTION_") + QLatin1String(action)); }
};

// The window's hints once openbox manages it (at most five seconds).
FrameHints HintsOf(const QWidget& w)
{
    const auto id = static_cast<xcb_window_t>(w.winId());
    QTest::qWaitFor([&] { return Probe(w).mapped && !Property32(id, "_NET_WM_ALLOWED_ACTIONS").empty()
                                 && Property32(id, "_NET_FRAME_EXTENTS").size() == 4; }, 5000);
    FrameHints h;
    h.types = AtomNames(id, "_NET_WM_WINDOW_TYPE");
    h.allowed = AtomNames(id, "_NET_WM_ALLOWED_ACTIONS");
    h.states = AtomNames(id, "_NET_WM_STATE");
    h.motif = Property32(id, "_MOTIF_WM_HINTS");
    h.normal = Property32(id, "WM_NORMAL_HINTS");
    h.extents = Property32(id, "_NET_FRAME_EXTENTS");
    return h;
}

// Asks the window manager, as a pager or a title bar button would, for something about
// a window: a change of its state, or its close.
void AskWindowManager(const QWidget& w, const char* message, std::array<uint32_t, 5> data)
{
    xcb_connection_t* c = Connection();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w.winId());
    e.type = Atom(message);
    for (size_t i = 0; i < data.size(); ++i) e.data.data32[i] = data[i];
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}
void AskToMaximise(const QWidget& w)
{
    // _NET_WM_STATE_ADD both maximised states, from a pager (the learner's own request).
    AskWindowManager(w, "_NET_WM_STATE", {1, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2, 0});
}
void AskToClose(const QWidget& w) { AskWindowManager(w, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0}); }
// ICCCM's request to minimise (IconicState), as openbox's minimise button acts.
void AskToMinimise(const QWidget& w) { AskWindowManager(w, "WM_CHANGE_STATE", {3, 0, 0, 0, 0}); }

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

// The box on the screen, if any.
BoxForm* ShownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = dynamic_cast<BoxForm*>(w); b && b->isVisible()) return b;
    return nullptr;
}

// A message box over the caller and an input box, as a game shows them.
MessageRequest GameOverBox(QWidget* caller)
{
    MessageRequest message;
    message.caller = caller;
    message.prompt = QStringLiteral("Game Over!");
    message.title = QStringLiteral("Quarvelin Play");
    message.captions = {QStringLiteral("Okay"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    return message;
}
MessageRequest NameInputBox()
{
    MessageRequest input = GameOverBox(nullptr);
    input.input = true;
    input.prompt = QStringLiteral("Please type your name.");
    input.captions = {QStringLiteral("Okay"), QStringLiteral("Cancel"), QStringLiteral(" "), QStringLiteral(" ")};
    return input;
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

    // What became of a window that waits for an answer, minimised as openbox's button
    // does it.
    struct Comeback {
        bool shown = false, minimised = false, back = false, active = false, belowBack = false;
        QString answer;
    };
    // Once the window `find` gives is up: minimised (openbox takes the windows it was
    // shown over along), then looked at until it is back in front and active (its keys
    // go to it) and the windows `below` show again (five seconds at most each), then
    // answered. For looking at by eye, QV_SHOT_DIR keeps pictures of the screen:
    // `shot`-minimised.png as soon as the window manager has minimised it, and
    // `shot`-back.png once it is back.
    static void MinimiseAndLook(Comeback& seen, const std::function<QWidget*()>& find,
                                const std::vector<QPointer<QWidget>>& below, const std::function<void(QWidget&)>& answer,
                                const QString& shot = QString())
    {
        QWidget* shown = nullptr;
        QTest::qWaitFor([&] { return (shown = find()) != nullptr && Probe(*shown).mapped; }, 5000);
        if (!shown) return;
        seen.shown = true;
        const QPointer<QWidget> w(shown);
        // Told when the window manager minimises it, however soon it comes back.
        struct Minimised : QObject {
            bool seen = false;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::WindowStateChange && static_cast<QWidget*>(o)->isMinimized()) seen = true;
                return false;
            }
        } watch;
        shown->installEventFilter(&watch);
        // Asked again while it has not been (a window just mapped may not be minimised
        // yet), ten times at most.
        for (int ask = 0; ask < 10 && w && !watch.seen; ++ask) {
            AskToMinimise(*w);
            QTest::qWaitFor([&] { return watch.seen; }, 500);
        }
        seen.minimised = watch.seen;
        if (w) w->removeEventFilter(&watch);
        ShotOfScreen(shot, QStringLiteral("minimised"));
        seen.back = QTest::qWaitFor(
            [&] {
                return w && Probe(*w).mapped && !w->isMinimized() && FrontWindow() == static_cast<xcb_window_t>(w->winId());
            },
            5000);
        seen.active = QTest::qWaitFor([&] { return w && QApplication::activeWindow() == w; }, 5000);
        if (!shot.isEmpty()) QTest::qWait(500);   // the windows painted again
        ShotOfScreen(shot, QStringLiteral("back"));
        seen.belowBack = QTest::qWaitFor(
            [&] {
                return std::all_of(below.begin(), below.end(),
                                   [](const QPointer<QWidget>& b) { return b && Probe(*b).mapped && !b->isMinimized(); });
            },
            5000);
        if (w) answer(*w);
    }
    static void ShotOfScreen(const QString& shot, const QString& moment)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (shot.isEmpty() || dir.isEmpty()) return;
        QDir().mkpath(dir);
        // The screen where no window shows is painted grey (the test display leaves what a
        // window showed there when it goes).
        xcb_connection_t* c = Connection();
        const uint32_t grey = 0x404040;
        xcb_change_window_attributes(c, Root(c), XCB_CW_BACK_PIXEL, &grey);
        xcb_clear_area(c, 0, Root(c), 0, 0, 0, 0);
        // What the X server shows (the toolkit's own grab can show what its windows last
        // painted).
        const QRect screen = ScreenPixels();
        auto image = Owned(xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(c), 0, 0, static_cast<uint16_t>(screen.width()),
                          static_cast<uint16_t>(screen.height()), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < screen.width() * screen.height() * 4) return;
        QImage(xcb_get_image_data(image.get()), screen.width(), screen.height(), QImage::Format_RGB32)
            .save(QDir(dir).filePath(shot + u'-' + moment + QStringLiteral(".png")));
    }
    static void ExpectBack(const Comeback& seen)
    {
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.minimised) << "the window manager minimised it";
        EXPECT_TRUE(seen.back) << "it came back, in front";
        EXPECT_TRUE(seen.active) << "it has the focus";
        EXPECT_TRUE(seen.belowBack) << "the windows it was shown over show too";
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


// The boxes, the accents palette and the cards dialog each ask the window manager for
// the frame they have: a tool window or a dialog of one size with a title and a close
// box and nothing to minimise or maximise, or no title bar at all. (openbox draws the
// buttons of its own title layout on every window it frames, whatever the window asks;
// which of them act is what the window allows.)
TEST_F(WindowManager, TheBoxesThePaletteAndTheCardsDialogAskForTheirOwnFrames)
{
    auto* caller = start({"Food.PVL", "", "_tow_", "frmTextMillion", kTowerResize, kTowerRestart});
    ASSERT_NE(caller, nullptr);
    ASSERT_TRUE(ShownInFront(*caller));

    struct Seen {
        FrameHints hints;
        bool active = false;
        QString answer;
    };
    // A box shown as the program shows it; looked at once it is up, then closed with the
    // window manager's close (its close box).
    auto box = [&](MessageRequest r) {
        Seen seen;
        Host().deferred([&] {
            BoxForm* shown = nullptr;
            QTest::qWaitFor([&] { return (shown = ShownBox()) != nullptr; }, 5000);
            if (!shown) return;
            seen.hints = HintsOf(*shown);
            seen.active = QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }, 5000);
            AskToClose(*shown);
            if (!QTest::qWaitFor([&] { return shown->isHidden(); }, 5000)) shown->Command1(0).click();
        });
        BoxWindowHost host;
        seen.answer = host.show(r);
        return seen;
    };
    const Seen messageBox = box(GameOverBox(caller));
    const Seen inputBox = box(NameInputBox());
    EXPECT_EQ(messageBox.answer, QString()) << "the close box answers nothing";
    EXPECT_EQ(inputBox.answer, QStringLiteral("#cancel#"));

    // The palette, shown as the typing pages show it.
    Seen palette;
    {
        frmAccents& f = Host().show<frmAccents>();
        palette.hints = HintsOf(f);
        palette.active = QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }, 5000);
        if (Host().find<frmAccents>()) Host().unload(f);
    }

    // The cards dialog, from a worksheet's Print; closed by the window manager.
    Seen cards;
    Host().deferred([&] {
        auto* d = Host().find<frmPrintBoxes>();
        if (!d) return;
        cards.hints = HintsOf(*d);
        cards.active = QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }, 5000);
        AskToClose(*d);
        if (!QTest::qWaitFor([&] { return d->isHidden(); }, 5000)) d->Command4.click();
    });
    cards.answer = ShowBoxesDialog(*caller, 12, QStringLiteral("pel"));
    EXPECT_EQ(cards.answer, QString()) << "closed by the window manager: cancelled";

    struct Case {
        const char* window;
        const Seen& seen;
        const char* type;
        bool titled;
    };
    const Case cases[] = {
        {"message box", messageBox, "_NET_WM_WINDOW_TYPE_UTILITY", true},
        {"input box", inputBox, "_NET_WM_WINDOW_TYPE_UTILITY", true},
        {"accents palette", palette, "_NET_WM_WINDOW_TYPE_DIALOG", true},
        {"cards dialog", cards, "_NET_WM_WINDOW_TYPE_DIALOG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const FrameHints& h = c.seen.hints;
        ASSERT_FALSE(h.types.isEmpty());
        EXPECT_EQ(h.types.first(), QLatin1String(c.type));
        EXPECT_TRUE(c.seen.active) << "it has the focus";
        EXPECT_TRUE(h.oneSize());
        EXPECT_FALSE(h.allows("RESIZE"));
        EXPECT_FALSE(h.allows("MAXIMIZE_HORZ") || h.allows("MAXIMIZE_VERT")) << "openbox offers no maximise";
        if (c.titled) {
            EXPECT_TRUE(h.hasTitleBar());
            EXPECT_TRUE(h.motifAt(2) & FrameHints::kDecorTitle);
            EXPECT_FALSE(h.offersMinimise());
            EXPECT_FALSE(h.offersMaximise());
            EXPECT_TRUE(h.offersClose());
            EXPECT_TRUE(h.allows("CLOSE"));
        } else {
            EXPECT_TRUE(h.noFrame()) << "no title bar";
            EXPECT_EQ(h.motifAt(2) & (FrameHints::kDecorAll | FrameHints::kDecorTitle), 0u);
        }
    }
}

// A window that waits for an answer - a message box over its window, an input box, the
// cards dialog - minimised by the window manager (openbox offers minimise on every
// window and takes the window shown below along) comes back at once, its window with
// it, in front and answering; before, the screen stayed black and took no click.
TEST_F(WindowManager, AMinimisedBoxComesBackAtOnceWithItsWindow)
{
    auto* caller = start({"Food.PVL", "", "_tow_", "frmTextMillion", kTowerResize, kTowerRestart});
    ASSERT_NE(caller, nullptr);
    ASSERT_TRUE(ShownInFront(*caller));

    const auto box = [&](MessageRequest r) {
        Comeback seen;
        Host().deferred([&] {
            MinimiseAndLook(
                seen, [] { return static_cast<QWidget*>(ShownBox()); }, {caller},
                [](QWidget& w) { QTest::mouseClick(dynamic_cast<BoxForm&>(w).Command1(0).widget(), Qt::LeftButton); });
        });
        BoxWindowHost host;
        seen.answer = host.show(r);
        return seen;
    };
    const Comeback messageBox = box(GameOverBox(caller));
    const Comeback inputBox = box(NameInputBox());
    Comeback cards;
    Host().deferred([&] {
        MinimiseAndLook(
            cards, [] { return static_cast<QWidget*>(Host().find<frmPrintBoxes>()); }, {caller},
            [](QWidget& w) { QTest::mouseClick(dynamic_cast<frmPrintBoxes&>(w).Command4.widget(), Qt::LeftButton); });
    });
    cards.answer = ShowBoxesDialog(*caller, 12, QStringLiteral("pel"));

    struct Case {
        const char* window;
        const Comeback& seen;
    };
    const Case cases[] = {
        {"message box", messageBox},
        {"input box", inputBox},
        {"cards dialog", cards},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ExpectBack(c.seen);
    }
    EXPECT_EQ(messageBox.answer, QStringLiteral("OK")) << "answered once back";
    EXPECT_EQ(inputBox.answer, QString());
    EXPECT_TRUE(ShownInFront(*caller)) << "the game is in front again once answered";
}

// The file dialogs the same: the open dialog over the front page, and, on a desktop
// without a printer, the dialog that saves a worksheet as a PDF file and its question
// before it replaces a file there, each minimised as openbox's button does it, come back
// at once, in front, with the windows they were shown over (before, the screen stayed
// black and took no click until Alt+Tab).
TEST_F(WindowManager, AMinimisedFileDialogComesBackAtOnceWithItsWindows)
{
    platform::setOpenDialog(platform::linux_::makeOpenDialog());
    platform::setSaveDialog(platform::linux_::makeSaveDialog());
    const auto fileDialog = [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal); };
    const auto escape = [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); };

    // The open dialog of the front page's Text Match tile; Escape then cancels it.
    qv::SetProgramCommandLineForTests(QString());
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    auto* front = dynamic_cast<frmQVPlayStart*>(Host().find(QStringLiteral("frmQVPlayStart")));
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(ShownInFront(*front));
    Comeback open;
    {
        qvtest::ModalScript script({[&](QWidget* modal) {
            if (!fileDialog(modal)) return false;
            MinimiseAndLook(open, [modal] { return modal; }, {front}, escape, QStringLiteral("open-dialog"));
            return true;
        }});
        ClickControl(front->Label2);
        EXPECT_TRUE(script.finished());
    }
    {
        SCOPED_TRACE("open dialog");
        ExpectBack(open);
    }
    EXPECT_TRUE(ShownInFront(*front)) << "the front page is in front again once the dialog is cancelled";
    Host().resetForTests();
    pump();

    // A worksheet printed with no printer listed: one copy, then the save dialog, which
    // offers a PDF that is there already; Save asks whether to replace it, No keeps the
    // dialog, and Escape cancels the print.
    auto recording = std::make_unique<qvtest::RecordingPrinter>();
    recording->names.clear();
    recording->defaultName.clear();
    platform::setPrinter(std::move(recording));
    state().DocumentsPath = folders->documents;
    const QString myFiles = QDir(folders->documents).filePath(QStringLiteral("My Quarvelin Files"));
    QDir().mkpath(myFiles);
    const QString offered = QDir(myFiles).filePath(QStringLiteral("Food.pdf"));
    {
        QFile old(offered);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 the teacher's own");
    }
    auto* kindPage = dynamic_cast<MatchFrontPage*>(start({"Food.PVL", "", nullptr, "frmTextFront", kMatchResize, {}}));
    ASSERT_NE(kindPage, nullptr);
    ASSERT_TRUE(ShownInFront(*kindPage));
    ClickControl(kindPage->Command4);
    pump();
    auto* sheets = dynamic_cast<WorksheetForm*>(Host().find(QStringLiteral("frmTextWS")));
    ASSERT_NE(sheets, nullptr);
    ASSERT_TRUE(ShownInFront(*sheets));
    ClickControl(sheets->Option1Label(0));
    ASSERT_EQ(sheets->sheet.SheetType, 0);

    Comeback save, question;
    QPointer<QFileDialog> dialog;
    {
        qvtest::ModalScript script({
            [&](QWidget* modal) {
                auto* copies = dynamic_cast<CustomPrintDialog*>(modal);
                if (!copies) return false;
                ClickControl(copies->Command1);
                return true;
            },
            [&](QWidget* modal) {
                if (!(dialog = fileDialog(modal))) return false;
                // Return in the name box, once this step is done: the question it asks
                // waits for the next one.
                MinimiseAndLook(save, [modal] { return modal; }, {sheets}, [](QWidget& w) {
                    auto* name = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
                }, QStringLiteral("save-dialog"));
                return true;
            },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) return false;
                question.answer = box->text();
                MinimiseAndLook(question, [modal] { return modal; }, {dialog.data(), sheets},
                                [](QWidget& w) { static_cast<QMessageBox&>(w).button(QMessageBox::No)->click(); },
                                QStringLiteral("replace-question"));
                return true;
            },
            [&](QWidget* modal) {
                if (modal != dialog) return false;
                escape(*modal);
                return true;
            },
        });
        ClickControl(sheets->Command1);
        EXPECT_TRUE(script.finished());
    }
    {
        SCOPED_TRACE("save dialog");
        ExpectBack(save);
    }
    {
        SCOPED_TRACE("replace question");
        ExpectBack(question);
    }
    EXPECT_TRUE(question.answer.contains(QStringLiteral("Food.pdf"))) << question.answer.toStdString();
    EXPECT_TRUE(messages->anyPromptContains(UI(412))) << "cancelled: \"Printing Cancelled.\"";
    QFile old(offered);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("%PDF-1.4 the teacher's own"));
    EXPECT_TRUE(ShownInFront(*sheets)) << "the worksheet form is in front again";
}

// An activity window has one size and offers no maximise: asked to maximise (by the
// window manager's button, a pager, or the program's own window state), it stays as it
// is, where it is, and full screen stays off; the resize picture is the way there.
TEST_F(WindowManager, AnActivityWindowOffersNoMaximiseAndStaysAsItIsWhenAsked)
{
    const Case cases[] = {
        {"Food.PVL", "", "_tow_", "frmTextMillion", kTowerResize, kTowerRestart},
        {"Quiz.PVM", "Quiz_files", nullptr, "frmMultiOutput", kQuizResize, kQuizRestart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        state().FullScreen = 0;
        ScalableForm* f = start(c);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(ShownInFront(*f));
        const FrameHints h = HintsOf(*f);
        ASSERT_FALSE(h.types.isEmpty());
        EXPECT_EQ(h.types.first(), QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL"));
        EXPECT_TRUE(h.oneSize());
        EXPECT_FALSE(h.offersMaximise());
        EXPECT_TRUE(h.offersMinimise());
        EXPECT_TRUE(h.offersClose());
        EXPECT_FALSE(h.allows("MAXIMIZE_HORZ") || h.allows("MAXIMIZE_VERT"));
        EXPECT_FALSE(h.allows("RESIZE"));

        const QRect place = Probe(*f).inner;
        const QSize size = f->size();
        AskToMaximise(*f);
        QTest::qWait(300);
        EXPECT_TRUE(StandsAt(*f, place));
        EXPECT_FALSE(HintsOf(*f).states.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        f->setWindowState(vbMaximized);
        QTest::qWait(300);
        EXPECT_TRUE(StandsAt(*f, place));
        EXPECT_FALSE(f->isMaximized());
        EXPECT_EQ(f->size(), size);
        EXPECT_EQ(state().FullScreen, 0);
        EXPECT_EQ(f->WindowState(), vbNormal);
        Host().resetForTests();
        pump();
    }
}

} // namespace

} // namespace test_window_manager
