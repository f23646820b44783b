// A panel over the window's own controls, on the test run's X display with openbox:
// Football's question screen, which covers the whole pitch with its Restart and Return,
// and Doors' three question panels (the ten answers, the anagram, the typing), which
// cover the whole room with its Restart and Return. The learner has tabbed to the
// Restart beneath while the panel was on its way (the walk to the door, the wait for
// the question): as the panel comes the frame goes, and Return and Space wipe nothing
// (the match and its score, the level, the room and the question stay). Tab and
// Shift+Tab then go round the panel's own controls and never to one beneath it: what
// lies at the centre of every control they reach is that control, not the panel. And
// Football's full screen, on and off with its resize picture on the options screen:
// the match started by clicks afterwards goes on after a Space.
#include "DoorsPlay.h"
#include "StrayKeys.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "fronts/MatchFrontPage.h"
#include "games/doors/frmDoors.h"
#include "games/football/frmSoccer.h"
#include "platform/LinuxPlatform.h"
#include "support/FocusCycle.h"
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace coveredfocus {

using namespace qv;
using strayKeys::KeysOnTheDisplay;
using K = KeysOnTheDisplay;
using strayKeys::ClickOn;
using strayKeys::Shot;
using namespace doorsplay;

namespace {

// Whether the window comes to show what a move did, within three seconds.
template <class Done> bool Comes(Done done) { return QTest::qWaitFor(done, 3000); }

// The button of the window that shows its focus frame (its focus holder left out), by
// name and caption; empty when none does.
QString FramedButton(const Form& window)
{
    for (const VbControl* c : window.controls())
        if (c->kind() == ControlKind::CommandButton && c != window.focusHolder() && c->showsFocus())
            return qvtest::FocusName(window, c->widget());
    return {};
}

// Tab pressed on the keyboard until `button` shows its frame (a dozen presses at most).
::testing::AssertionResult TabTo(Form& window, VbCommandButton& button)
{
    for (int press = 0; press < 12; ++press) {
        if (!qvtest::PressOnDesktop(window, "Tab")) return ::testing::AssertionFailure() << "Tab was not handled";
        if (button.showsFocus()) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "Tab never frames " << qvtest::FocusName(window, button.widget()).toStdString()
                                         << "; the focus is on "
                                         << qvtest::FocusName(window, QApplication::focusWidget()).toStdString();
}

// Whether the control that holds w lies under the panel: it is none of the panel's own,
// and what lies at its centre on the window is the panel (or one of the panel's).
bool UnderThePanel(const Form& window, const VbPictureBox& panel, QWidget* w)
{
    const QWidget* stop = qvtest::FocusStop(window, w);
    const QWidget* cover = panel.widget();
    if (!stop || stop == &window || stop == cover || cover->isAncestorOf(stop)) return false;
    const QWidget* top = window.childAt(stop->mapTo(&window, stop->rect().center()));
    return top && (top == cover || cover->isAncestorOf(top));
}

// Round the window with Tab and Shift+Tab on the keyboard (support/FocusCycle.h), the
// panel up: the faults of the round, and each stop it met under the panel.
QStringList RoundOverThePanel(Form& window, const VbPictureBox& panel)
{
    std::vector<std::pair<std::string, QPointer<QWidget>>> met;
    const auto press = [&met](Form& w, const char* key) {
        QWidget* focus = qvtest::PressOnDesktop(w, key);
        met.emplace_back(key, focus);
        return focus;
    };
    QStringList problems = qvtest::TabCycleProblems(window, press);
    for (const auto& [key, w] : met)
        if (w && UnderThePanel(window, panel, w))
            problems << QStringLiteral("%1 goes to %2, under the panel")
                            .arg(QString::fromStdString(key), qvtest::FocusName(window, w));
    if (met.empty()) problems << QStringLiteral("no key was pressed");
    problems.removeDuplicates();
    return problems;
}

class CoveredFocus : public KeysOnTheDisplay {
protected:
    // The file opened as the learner opens it and the tile clicked on its front page:
    // the window it starts, in front.
    Form* OpenTile(const QString& path, const char* code, const QString& name)
    {
        Start(QStringLiteral("\"%1\"").arg(path));
        pump();
        return StartedWindow(code, name);
    }

    // Return and Space on the keyboard: the window is the same one, and what `kept`
    // tells of its play is as it was.
    void ReturnAndSpaceWipeNothing(Form& window, const std::function<QStringList()>& kept, const QString& when)
    {
        const QString name = window.formName();
        for (const char* key : {"Return", "space"}) {
            SCOPED_TRACE(key);
            const QPointer<Form> before(&window);
            const QString focus = qvtest::FocusName(window, QApplication::focusWidget());
            const QStringList was = kept();
            const int count = state().GameItemCount;
            // (The key waited for until the program has handled it; a failure when it
            // never comes.)
            qvtest::PressOnDesktop(window, key);
            QTest::qWait(100);
            pump();
            const bool same = before && !before->isUnloaded() && Host().find(name) == before.data() && before->isVisible();
            ASSERT_TRUE(same) << key << " " << when.toStdString() << ", the focus on " << focus.toStdString()
                              << (before && !before->isUnloaded() ? ", restarted the window" : ", closed the window");
            EXPECT_FALSE(Host().programEnded());
            EXPECT_EQ(state().GameItemCount, count);
            EXPECT_EQ(kept().join(u'\n').toStdString(), was.join(u'\n').toStdString())
                << key << " " << when.toStdString() << ", the focus on " << focus.toStdString();
        }
    }
};

// ---- Football

QStringList Match(const frmSoccer& f)
{
    const auto& q = f.question();
    return {QStringLiteral("match %1, score %2 : %3, ball with %4, kick-off %5")
                .arg(f.match().started() ? "under way" : "not started", f.Label3.Caption(), f.Label5.Caption())
                .arg(f.match().ballHolder())
                .arg(f.match().kickOff()),
            QStringLiteral("question screen %1, question %2 on item %3, %4 answers")
                .arg(f.pbtext.Visible() ? "up" : "down")
                .arg(q.open() ? "open" : "closed")
                .arg(q.item())
                .arg(q.answerCount())};
}

// "First to" chosen and Start clicked: the match is under way, the question screen on
// its way.
void StartAMatch(frmSoccer& f)
{
    ClickOn(f, f.Option1);
    ASSERT_TRUE(Comes([&] { return f.Option1.Value(); })) << "the option was chosen";
    ClickOn(f, f.Command2);
    ASSERT_TRUE(Comes([&] { return f.match().started(); })) << "Start starts the match";
}

// ---- Doors

using doorsplay::NinePairs;

// The learner's walk to the door ahead, on the screen: the forward arrow clicked, Tab
// pressed on the way until the room's Restart shows its frame, the walk run to the door
// as the clock runs it (its last step brings the door's question up).
void WalkToTheDoorTabbingToRestart(frmDoors& f)
{
    ClickOn(f, f.Image3(doors::RoomStyleOf(f.game().room())));
    ASSERT_TRUE(Comes([&] { return f.Timer6.Enabled(); })) << "the forward arrow starts the walk";
    ASSERT_TRUE(TabTo(f, f.Command1));
    for (int n = 0; f.Timer6.Enabled() && n < 200; ++n) f.Timer6.fireNow();
}

// A door's question, brought up over the room as `WalkToTheDoorTabbingToRestart`
// brings it: the file, the random source's seed, the level the player plays to first,
// and the panel (the doors that ask another are answered and gone through).
struct DoorsCase {
    const char* name;
    const char* file;             // an example, or the name of the file `written` gives
    QByteArray (*written)();
    int seed;
    int level;
    VbPictureBox frmDoors::*panel;
};

const DoorsCase kDoors[] = {
    {"TenAnswers", "Food.PVL", nullptr, 77, 1, &frmDoors::pbqt},
    {"Anagram", "Nine.PVL", NinePairs, 71, 1, &frmDoors::pbqt3},
    {"Typing", "Food.PVL", nullptr, 74, 3, &frmDoors::pbqt2},
};

void PrintTo(const DoorsCase& c, std::ostream* out) { *out << c.name; }

class CoveredFocusInDoors : public CoveredFocus, public ::testing::WithParamInterface<DoorsCase> {};

} // namespace

TEST_F(CoveredFocus, FootballsQuestionScreenTakesTheFrameFromThePitchAndTabGoesRoundItAlone)
{
    SetRandomSeed(41);
    auto* f = dynamic_cast<frmSoccer*>(OpenTile(qvtest::ExampleFile("Food.PVL"), "_foo_", QStringLiteral("frmSoccer")));
    ASSERT_NE(f, nullptr);
    StartAMatch(*f);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(f->Timer7.Enabled()) << "the question screen is on its way";
    // While it comes, the learner tabs to the pitch's Restart; it comes over it.
    ASSERT_TRUE(TabTo(*f, f->Command1));
    f->Timer7.fireNow();
    pump();
    ASSERT_TRUE(f->pbtext.Visible() && f->question().open()) << "the question screen is up";
    EXPECT_FALSE(f->Command1.widget()->hasFocus()) << "the pitch's Restart, under the question screen, keeps the focus";
    EXPECT_EQ(FramedButton(*f).toStdString(), "") << "a frame shows as the question screen comes";
    ReturnAndSpaceWipeNothing(*f, [f] { return Match(*f); }, QStringLiteral("as the question screen came"));
    if (HasFatalFailure()) return;
    const QStringList problems = RoundOverThePanel(*f, f->pbtext);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_P(CoveredFocusInDoors, AQuestionPanelTakesTheFrameFromTheRoomAndTabGoesRoundItAlone)
{
    const DoorsCase& c = GetParam();
    SetRandomSeed(c.seed);
    const QString file = QString::fromLatin1(c.file);
    const QString path = c.written ? writeTemp(file, c.written()) : qvtest::ExampleFile(c.file);
    auto* f = dynamic_cast<frmDoors*>(OpenTile(path, "_dor_", QStringLiteral("frmDoors")));
    ASSERT_NE(f, nullptr);
    PlayToLevel(*f, c.level);
    if (HasFatalFailure()) return;
    VbPictureBox& panel = f->*c.panel;
    WalkUntilItAsks(*f, panel, [&] {
        ASSERT_TRUE(Activate(*f));
        WalkToTheDoorTabbingToRestart(*f);
    });
    if (HasFatalFailure()) return;
    EXPECT_FALSE(f->Command1.widget()->hasFocus()) << "the room's Restart, under the panel, keeps the focus";
    EXPECT_EQ(FramedButton(*f).toStdString(), "") << "a frame shows as the panel comes";
    ReturnAndSpaceWipeNothing(*f, [f] { return Doors(*f); }, QStringLiteral("as the panel came"));
    if (HasFatalFailure()) return;
    const QStringList problems = RoundOverThePanel(*f, panel);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    Shot(*f, QStringLiteral("Doors, %1 panel after Tab and Shift+Tab round it").arg(QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Panels, CoveredFocusInDoors, ::testing::ValuesIn(kDoors),
                         [](const ::testing::TestParamInfo<DoorsCase>& info) { return std::string(info.param.name); });

TEST_F(CoveredFocus, AFootballMatchStartedAfterFullScreenOnAndOffGoesOnAfterASpace)
{
    // Full screen covers the X display's screen.
    platform::setDisplay(platform::linux_::makeDisplay());
    auto* f = dynamic_cast<frmSoccer*>(OpenTile(qvtest::ExampleFile("Food.PVL"), "_foo_", QStringLiteral("frmSoccer")));
    ASSERT_NE(f, nullptr);
    const QSize size = f->size();
    // Full screen on, then off, with the resize picture on the options screen.
    for (const int on : {1, 0}) {
        ClickOn(*f, f->ResizePic);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Comes([&] { return state().FullScreen == on; })) << "the resize picture turns full screen " << (on ? "on" : "off");
        const QSize wanted = on ? f->screen()->size() : size;
        EXPECT_TRUE(Comes([&] { pump(); return f->size() == wanted; }))
            << "full screen " << (on ? "on" : "off") << ": the window is " << f->width() << " x " << f->height();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    }
    StartAMatch(*f);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Activate(*f));
    const QPointer<frmSoccer> before(f);
    const QString focus = qvtest::FocusName(*f, QApplication::focusWidget());
    const QStringList was = Match(*f);
    qvtest::PressOnDesktop(*f, "space");
    QTest::qWait(100);
    pump();
    ASSERT_TRUE(before && Host().find<frmSoccer>() == before.data() && before->isVisible())
        << "Space with the focus on " << focus.toStdString() << " restarted or closed the window";
    EXPECT_TRUE(f->match().started()) << "the match goes on";
    EXPECT_EQ(Match(*f).join(u'\n').toStdString(), was.join(u'\n').toStdString()) << "Space with the focus on " << focus.toStdString();
    Shot(*f, QStringLiteral("Football, a Space in a match started after full screen on and off"));
}

} // namespace coveredfocus
