// Spin played as a learner plays it, the timers' handlers called by the test: the ring,
// the keys, the countdown, the hits, the lives, the boxes, the flight, help, "+" and
// "-", the full screen, a minimised window, and the Pic-Sound game's listening.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "games/spin/frmAsteroids.h"
#include "games/spin/frmPSAsteroids.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"
#include "support/TeacherActivity.h"
#include <QDirIterator>

namespace spinwindow {

using namespace qv;
using namespace qv::spin;
using namespace quiztest;
using gamestest::Bgr;

namespace {

// Fixture for the tests below. It opens an exercise page, starts the game from its tile and keeps
// the page, so that a test can check that it hides and comes back. Shots and turns go in as real
// key clicks, while time passes only as far as a test calls the handlers.
class SpinWindow : public QuizTest {
protected:
    // The title is set after the base fixture has prepared the state and before a window opens,
    // because the game's caption contains it.
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens the exercise, clicks the tile whose file name part is _ast_ and returns the game
    // window the host then holds, or null if any step fails. Callers must check for null before
    // using it.
    template <class W>
    W* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_ast_"));
        // A fatal assertion cannot be used in a function that returns a value, so a missing tile
        // is recorded here and the next line leaves with null.
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        // The click's pending events must run before the host is asked for the new window.
        pump();
        return Host().find<W>();
    }
    // Food has twelve pairs, so its game starts at 12 x 500 + 3000 = 9000 points.
    frmAsteroids* startFood() { return startOn<frmAsteroids>(copyExample(QStringLiteral("Food.PVL"))); }
    frmPSAsteroids* startColours()
    {
        // The sounds and pictures lie in a folder beside the exercise, so the folder has to be
        // copied with it.
        return startOn<frmPSAsteroids>(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    }
    static void Key(SpinForm& f, Qt::Key k) { QTest::keyClick(&f, k); }
    // Turns the gun onto target position p with the Right key.
    static void Aim(SpinForm& f, int p)
    {
        // Sixteen presses are enough for the largest ring. The limit also ends the loop when the
        // keys are off, where the selection never changes.
        for (int i = 0; i < 16 && f.game().selected() != p; ++i) Key(f, Qt::Key_Right);
    }
    static int Position(const SpinGame& g, bool right)
    {
        // Takes the first target still standing that does or does not carry the question's answer,
        // compared by text; -1 means there is none.
        for (int p = 0; p < g.size(); ++p)
            if (g.slotStanding(p) && (g.slotAnswer(p) == g.answer(g.question())) == right) return p;
        return -1;
    }
    // Z on the right (or a wrong) target, then the explosion to its end.
    static void Hit(SpinForm& f, bool right)
    {
        // Plays one whole shot. The target must really be of the kind asked for, because the flag
        // also chooses which explosion timer is driven: Timer1 for a right hit, Timer3 for a wrong
        // one.
        Aim(f, Position(f.game(), right));
        Key(f, Qt::Key_Z);
        f.shottimer_Timer();
        // Stops when the explosion's timer has switched itself off, after eight ticks. The limit
        // of 20 keeps a timer that stays on from hanging the test. Any message box the shot leads
        // to has been shown and answered by then.
        for (int t = 0; t < 20 && (f.Timer1.Enabled() || f.Timer3.Enabled()); ++t)
            right ? f.Timer1_Timer() : f.Timer3_Timer();
    }
    int boxesTitled(const QString& title) const
    {
        // Counts the boxes recorded since the test began, so a box shown twice is noticed as well
        // as a missing one.
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.title == title;
        return n;
    }
    // The gun has one image control for each direction. Exactly one may be visible while the gun
    // is there, and none once the game is lost.
    static int ShownGunImages(const SpinForm& f)
    {
        int n = 0;
        for (int k = 0; k < kDirections; ++k) n += f.Image1(k).Visible();
        return n;
    }
};

TEST_F(SpinWindow, FoodIsPlayedToTheEndAndTheGunFliesOff)
{
    // The fixed seed makes the draw repeatable. The tests still ask the game where the right
    // target is, so they do not depend on a particular order.
    SetRandomSeed(31);
    frmAsteroids* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Spin - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label5(0).Caption(), QStringLiteral("Rotate Anti-Clockwise = "));
    EXPECT_EQ(f->Label5(2).Caption(), QStringLiteral("Shoot = Z"));
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command2Label.Caption(), QStringLiteral("Restart"));
    // The key's drawing must start where its label ends, whatever width the caption has. One unit
    // of rounding is allowed.
    EXPECT_NEAR(f->Shape1(0).Left(), f->Label5(0).Left() + f->Label5(0).Width(), 1);

    // Twelve targets round the gun, the prompt at the top, 9000 points.
    const SpinGame& g = f->game();
    ASSERT_EQ(g.size(), 12);
    // The same ring is worked out again here, because the places depend only on the number of
    // targets and not on the draw.
    const Ring ring = AimTextTargets(12);
    for (int p = 0; p < 12; ++p) {
        EXPECT_TRUE(f->rockshape(p).Visible());
        EXPECT_NEAR(f->rockshape(p).Left(), ring.targets[static_cast<size_t>(p)].left, 1) << p;
        // The numbers on the targets count from 1, while positions in the game count from 0.
        EXPECT_EQ(f->Label6(p).Caption(), QString::number(p + 1));
        EXPECT_EQ(f->Label1(p).Caption(), g.slotAnswer(p));
        EXPECT_GE(f->Label1(p).Top(), f->rockshape(p).Top() - 1);
    }
    // The window has more labels than this game has targets, and the spare ones must stay hidden.
    EXPECT_FALSE(f->Label1(12).Visible());
    // Colours have blue in the high byte and red in the low one, so 0x0000FF is the red of the
    // selected answer.
    EXPECT_EQ(f->Label1(0).ForeColor(), Bgr(0x0000FF));
    EXPECT_EQ(f->Label1(1).ForeColor(), Bgr(0x0080FF));
    EXPECT_TRUE(f->Label2.Visible());
    EXPECT_EQ(f->Label2.Caption(), g.prompt(g.question()));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("9000"));
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_EQ(ShownGunImages(*f), 1);
    EXPECT_TRUE(f->Image1(ring.startImage()).Visible());
    EXPECT_TRUE(f->cmdMoreLabel.Visible()) << "twelve pairs";

    f->Timer4_Timer();
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8500"));

    // Left and Right move the red answer text and turn the gun.
    Key(*f, Qt::Key_Left);
    // A left turn from position 0 wraps round to the last of the twelve.
    EXPECT_EQ(g.selected(), 11);
    EXPECT_EQ(f->Label1(11).ForeColor(), Bgr(0x0000FF));
    EXPECT_EQ(f->Label1(0).ForeColor(), Bgr(0x0080FF));
    EXPECT_TRUE(f->Image1(ring.gunImage[11]).Visible());
    EXPECT_EQ(ShownGunImages(*f), 1);
    Key(*f, Qt::Key_Right);
    EXPECT_EQ(g.selected(), 0);

    // Z on the right target: its line, its explosion, and the points left added.
    const int right = Position(g, true);
    Aim(*f, right);
    Key(*f, Qt::Key_Z);
    EXPECT_TRUE(f->Line1.Visible());
    // The countdown stops at the shot itself, so no points are lost while the explosion runs.
    EXPECT_FALSE(f->Timer4.Enabled());
    EXPECT_TRUE(f->Timer1.Enabled());
    f->shottimer_Timer();
    EXPECT_FALSE(f->Line1.Visible());
    // The first explosion tick takes away the answer and its box and puts frame 0 in their place,
    // at the same left edge and width. The hidden box keeps its position, which is why it can
    // still be compared.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Label1(right).Visible());
    EXPECT_FALSE(f->rockshape(right).Visible());
    EXPECT_TRUE(f->Image2(0).Visible());
    EXPECT_NEAR(f->Image2(0).Left(), f->rockshape(right).Left(), 1);
    EXPECT_NEAR(f->Image2(0).Width(), f->rockshape(right).Width(), 1);
    // Seven more ticks complete the eight of a right hit. The last one hides the frames, adds the
    // points and puts the next question.
    for (int t = 1; t < 8; ++t) f->Timer1_Timer();
    EXPECT_FALSE(f->Timer1.Enabled());
    for (int k = 0; k < kExplosionFrames; ++k) EXPECT_FALSE(f->Image2(k).Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("8500"));
    // Eleven pairs are open, so the new question is worth 8500. That happens to equal the total
    // beside it, which is the 9000 less one tick that the first hit earned.
    EXPECT_EQ(f->Label3.Caption(), QString::number(11 * 500 + 3000));
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_EQ(f->Label2.Caption(), g.prompt(g.question()));

    int total = 8500;
    while (g.answeredCount() < 12) {
        // The points must be read before the hit, because the hit ends by setting those of the
        // next question. No countdown tick is made here, so each question brings its full points.
        total += g.points();
        Hit(*f, true);
    }
    // No life was lost, so the bonus is 3 x 3000.
    total += 3 * 3000;
    EXPECT_EQ(boxesTitled(QStringLiteral("Congratulations!")), 1);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("You have survived!"));
    EXPECT_EQ(f->Label4.Caption(), QString::number(total));
    EXPECT_FALSE(f->Label2.Visible());
    EXPECT_FALSE(f->Timer4.Enabled());
    // Fatal, since without a running flight timer the loop below would be skipped and prove
    // nothing.
    ASSERT_TRUE(f->propeltimer.Enabled());

    // The flight: the gun turns and moves until it has left the window.
    int ticks = 0;
    while (f->propeltimer.Enabled() && ticks++ < 250) {
        f->propeltimer_Timer();
        // The image has to be looked up again after each tick, because the gun turns as it flies
        // and a different control shows it each time.
        const VbImage& gun = f->Image1(g.gunImage());
        EXPECT_TRUE(gun.Visible());
        EXPECT_EQ(ShownGunImages(*f), 1);
        EXPECT_EQ(OwnTag(gun).isEmpty(), false);
    }
    EXPECT_LT(ticks, 200);
    const VbImage& gun = f->Image1(g.gunImage());
    // The gun may leave on any side, so the whole image must lie beyond at least one of the four
    // edges.
    const bool outside = gun.Left() + gun.Width() < 0 || gun.Left() > f->ScaleWidth() ||
                         gun.Top() + gun.Height() < 0 || gun.Top() > f->ScaleHeight();
    EXPECT_TRUE(outside) << gun.Left() << "," << gun.Top();
    // Left and Right still turn it; Z does nothing.
    const int image = g.gunImage();
    Key(*f, Qt::Key_Left);
    EXPECT_NE(g.gunImage(), image);
    Key(*f, Qt::Key_Z);
    EXPECT_FALSE(f->Line1.Visible());

    Click(f->Command1Cover);
    // The window closes through pending events, so they must run before the host is asked whether
    // it is gone.
    pump();
    EXPECT_EQ(Host().find<frmAsteroids>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(SpinWindow, AWrongHitOrTheTimeUpExplodesTheGunAndTheThirdLifeEndsTheGame)
{
    SetRandomSeed(32);
    frmAsteroids* f = startFood();
    ASSERT_NE(f, nullptr);
    const SpinGame& g = f->game();
    const QString prompt = f->Label2.Caption();

    // A wrong hit: the explosion over the gun, then the box with two lives left.
    Aim(*f, Position(g, false));
    Key(*f, Qt::Key_Z);
    EXPECT_TRUE(f->Timer3.Enabled());
    f->Timer3_Timer();
    EXPECT_TRUE(f->Image2(0).Visible());
    // The gun's image stands at 5580, 4380. The explosion is larger and starts 600 further left
    // and 300 higher, so that it covers the gun.
    EXPECT_EQ(f->Image2(0).Left(), 5580 - 600);
    EXPECT_EQ(f->Image2(0).Top(), 4380 - 300);
    Key(*f, Qt::Key_Z);
    Key(*f, Qt::Key_Left);
    // One tick has shown frame 0, and explosionFrame() already names the next one, 1. The two keys
    // pressed in between must not have moved it.
    EXPECT_EQ(g.explosionFrame(), 1) << "no keys during the explosion";
    // The last of these ticks also shows the box, which the test answers at once. The game has
    // therefore already restarted when the checks below run.
    for (int t = 1; t < 8; ++t) f->Timer3_Timer();
    EXPECT_FALSE(f->Timer3.Enabled());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().title, QStringLiteral("You shot the wrong one."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("2 lives left\r\rClick OK to restart the clock."));
    // The life pictures go from the highest index down, so with two lives left number 2 is hidden
    // and number 1 stays.
    EXPECT_FALSE(f->Image3(2).Visible());
    EXPECT_TRUE(f->Image3(1).Visible());
    EXPECT_EQ(f->Label2.Caption(), prompt) << "the same prompt";
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("9000"));
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_EQ(ShownGunImages(*f), 1);

    // The points run out: the right target shoots the gun.
    for (int t = 0; t < 18; ++t) f->Timer4_Timer();
    // Eighteen ticks of 500 use up the 9000 points exactly, and the display must end at 0.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("0"));
    EXPECT_FALSE(f->Timer4.Enabled());
    ASSERT_TRUE(f->Timer5.Enabled());
    f->Timer5_Timer();
    EXPECT_TRUE(f->timeUpLine.Visible());
    const VbLabel& shooter = f->Label1(g.timeUpShooter());
    EXPECT_EQ(g.slotAnswer(g.timeUpShooter()), g.answer(g.question()));
    // The line runs from the middle of the shooter's label to 5940, the gun's centre.
    EXPECT_NEAR(f->timeUpLine.X1(), shooter.Left() + shooter.Width() / 2, 1);
    EXPECT_NEAR(f->timeUpLine.X2(), 5940, 1);
    // The line stays for the second tick. The third removes it and shows frame 0.
    f->Timer5_Timer();
    f->Timer5_Timer();
    EXPECT_FALSE(f->timeUpLine.Visible()) << "gone when the explosion starts";
    EXPECT_TRUE(f->Image2(0).Visible());
    // Seven more ticks complete the ten: two with the line and eight of the explosion.
    for (int t = 3; t < 10; ++t) f->Timer5_Timer();
    EXPECT_FALSE(f->Timer5.Enabled());
    EXPECT_EQ(messages->last().title, QStringLiteral("You need to be quicker!"));
    // A single life must be written as "life" and not "lives".
    EXPECT_EQ(messages->last().prompt, QStringLiteral("1 life left\r\rClick OK to restart the clock."));

    // The third life.
    Hit(*f, false);
    EXPECT_EQ(messages->last().title, QStringLiteral("Game Over!"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Better luck next time!"));
    // With the last life the gun stays destroyed, so none of its images may come back, unlike
    // after the first two.
    EXPECT_EQ(ShownGunImages(*f), 0) << "no gun";
    EXPECT_FALSE(f->Timer4.Enabled());
    for (int k = 0; k < kLives; ++k) EXPECT_FALSE(f->Image3(k).Visible());
    // The selection is remembered because the game is over: the Right key must leave it alone and
    // Z must draw no line.
    const int selected = g.selected();
    Key(*f, Qt::Key_Right);
    Key(*f, Qt::Key_Z);
    EXPECT_EQ(g.selected(), selected);
    EXPECT_FALSE(f->Line1.Visible());
}

TEST_F(SpinWindow, AMinimisedWindowStandsStillAndTheFullScreenKeepsThePointsAndTheExplosion)
{
    SetRandomSeed(33);
    frmAsteroids* f = startFood();
    ASSERT_NE(f, nullptr);
    f->Timer4_Timer();
    f->setWindowState(vbMinimized);
    // The handler is called as if its timer had fired, and it must do nothing while the window is
    // minimised, so the display stays at 8500.
    f->Timer4_Timer();
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8500"));
    Aim(*f, Position(f->game(), false));
    Key(*f, Qt::Key_Z);
    // The shot itself is taken while minimised, but its explosion may not advance until the window
    // is back.
    f->Timer3_Timer();
    EXPECT_EQ(f->game().explosionFrame(), 0) << "the explosion waits";
    f->setWindowState(vbNormal);
    f->Timer3_Timer();
    f->Timer3_Timer();
    // Two ticks have counted, so the next frame is 2 and the one on show is frame 1, which the
    // full-screen check below relies on.
    EXPECT_EQ(f->game().explosionFrame(), 2);

    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double s = CurrentLayoutScale();
    // The scale has to differ from 1, or the positions below would be the same as at design size
    // and would prove nothing.
    EXPECT_GT(s, 1);
    EXPECT_TRUE(f->Timer3.Enabled()) << "the explosion goes on";
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8500"));
    EXPECT_TRUE(f->Image2(1).Visible());
    // A design position becomes offset + position x scale. Two units are allowed for rounding.
    EXPECT_NEAR(f->Image2(1).Left(), CurrentLayoutOffsetX() + (5580 - 600) * s, 2);
    f->Timer3_Timer();
    // Only the left positions carry an offset; a top is the design value times the scale.
    EXPECT_NEAR(f->Image2(2).Top(), (4380 - 300) * s, 2);
    // Three ticks were made before, so these five end the explosion. A life is lost, and the
    // points return from 8500 to the full 9000.
    for (int t = 3; t < 8; ++t) f->Timer3_Timer();
    EXPECT_NEAR(f->Image1(f->game().gunImage()).Left(), CurrentLayoutOffsetX() + 5580 * s, 2);
    EXPECT_NEAR(f->rockshape(3).Left(), CurrentLayoutOffsetX() + f->game().ring().targets[3].left * s, 2);
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("9000"));
    EXPECT_TRUE(f->Timer4.Enabled());
}

TEST_F(SpinWindow, HelpStopsTheGameAndRestartsItButNotTheFlight)
{
    SetRandomSeed(34);
    frmAsteroids* f = startFood();
    ASSERT_NE(f, nullptr);
    bool stopped = false;
    // Whether the countdown has stopped can be seen only while the box is open, so the check is
    // made inside the responder. It looks at the first window, which still exists then.
    messages->responder = [&](const MessageRequest& r) {
        if (r.title == QStringLiteral("Instructions")) stopped = !f->Timer4.Enabled();
        return QStringLiteral("Okay");
    };
    Click(f->HelpPic);
    EXPECT_TRUE(stopped);
    // Help shows two boxes, the instructions and then the notice of the restart.
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("You start with 3 lives. You need to shoot the correct match for the text")));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    pump();
    // The restart has to be looked up in the host and not through the old pointer, which may
    // belong to a window that has been replaced.
    frmAsteroids* fresh = Host().find<frmAsteroids>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Visible());
    EXPECT_TRUE(fresh->Timer4.Enabled());
}

TEST_F(SpinWindow, PlusAndMinusGoByOneWithinEightAndSixteen)
{
    SetRandomSeed(35);
    frmAsteroids* f = startFood();
    ASSERT_NE(f, nullptr);
    // Food has only twelve pairs, so "+" cannot go on to sixteen and the count stays where it is.
    Click(f->cmdMoreLabel);
    pump();
    EXPECT_EQ(state().GameItemCount, 12) << "twelve pairs at most";
    // Four clicks go from 12 to 8, and the last two check that the count stops there.
    for (int i = 0; i < 6; ++i) {
        // A change of the count restarts the game, so the window is looked up afresh before each
        // click.
        f = Host().find<frmAsteroids>();
        ASSERT_NE(f, nullptr);
        Click(f->cmdLessLabel);
        pump();
    }
    EXPECT_EQ(state().GameItemCount, 8);
    f = Host().find<frmAsteroids>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().size(), 8);
    // Eight pairs start at 8 x 500 + 3000.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("7000"));
}

TEST_F(SpinWindow, FewPairsHideThePlusAndMinusAndOnePairStillPlays)
{
    SetRandomSeed(36);
    frmAsteroids* f = startOn<frmAsteroids>(textMatchFile(QStringLiteral("one.pvl"), {"one"}, {"uno"}));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->cmdMoreLabel.Visible());
    EXPECT_FALSE(f->cmdLessLabel.Visible());
    ASSERT_EQ(f->game().size(), 1);
    EXPECT_EQ(f->rockshape(0).Width(), 1935) << "no spare room with one target";
    // With a single target, turning right comes back to the same position, and the gun must still
    // show exactly one image.
    Key(*f, Qt::Key_Right);
    EXPECT_EQ(f->game().selected(), 0);
    EXPECT_EQ(ShownGunImages(*f), 1);
    Hit(*f, true);
    EXPECT_EQ(boxesTitled(QStringLiteral("Congratulations!")), 1);
    // The only question is worth 500 + 3000 = 3500, and three lives add 9000.
    EXPECT_EQ(f->Label4.Caption(), QString::number(3500 + 9000));
}

TEST_F(SpinWindow, APictureMatchPromptIsAPictureOrItsPlaceholder)
{
    SetRandomSeed(37);
    const QString file = copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"));
    frmAsteroids* f = startOn<frmAsteroids>(file);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->picturePrompt());
    EXPECT_TRUE(f->Image4.Visible());
    EXPECT_TRUE(f->Image4.hasPicture());
    EXPECT_FALSE(f->Label2.Visible());
    // In a picture match the prompt is the path of the picture. The files are removed after the
    // first one was loaded, so the next question finds none and has to fall back on the
    // placeholder.
    for (int i = 0; i < f->game().size(); ++i) QFile::remove(f->game().prompt(i));
    Hit(*f, true);
    EXPECT_TRUE(f->Image4.Visible());
    EXPECT_TRUE(f->Image4.hasPicture()) << "the placeholder";
    Click(f->HelpPic);
    EXPECT_TRUE(messages->shown[0].prompt.contains(QStringLiteral("for the picture at the top of the screen")));
}

TEST_F(SpinWindow, AGridExercisePlaysSixteenTargetsAndReturnsToItsPage)
{
    SetRandomSeed(39);
    frmAsteroids* f = startOn<frmAsteroids>(copyExample(QStringLiteral("Verbs.PGR")));
    // Sixteen is the most a ring holds, and 16 x 500 + 3000 gives the 11000 points.
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->game().size(), 16);
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("11000"));
    for (int p = 0; p < 16; ++p) EXPECT_TRUE(f->Label1(p).Visible()) << p;
    Key(*f, Qt::Key_Left);
    EXPECT_EQ(f->game().selected(), 15);
    Click(f->HelpPic);
    EXPECT_TRUE(messages->shown[0].prompt.contains(QStringLiteral("for the text at the top of the screen")));
    pump();
    // Help has restarted the game, so the window must be looked up again before Return is clicked.
    f = Host().find<frmAsteroids>();
    ASSERT_NE(f, nullptr);
    Click(f->Command1Cover);
    pump();
    EXPECT_EQ(Host().find<frmAsteroids>(), nullptr);
    EXPECT_TRUE(page->Visible());
    // The page that comes back must be the very one the game was started from, not a new one. The
    // casts give both pointers a common type to compare.
    EXPECT_EQ(static_cast<QWidget*>(Host().find(QStringLiteral("frmVGFront"))), static_cast<QWidget*>(page));
}

TEST_F(SpinWindow, ASingleGameFileOpensSpinAndCloseEndsTheExercise)
{
    // The content comes from a file made for another game and only the name is changed, so it is
    // the _ast_ in the name that makes Spin open.
    QFile::copy(Example(QStringLiteral("_clo_Food._VL")), tempPath(QStringLiteral("_ast_Food._VL")));
    SetRandomSeed(38);
    open(tempPath(QStringLiteral("_ast_Food._VL")));
    frmAsteroids* f = Host().find<frmAsteroids>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Close"));
    Click(f->Command1Cover);
    pump();
    EXPECT_EQ(Host().find<frmAsteroids>(), nullptr);
    // Opened this way the game has no page to return to, so closing it must not leave or bring up
    // a front page.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
}

// ---------------------------------------------------------------- Pic-Sound

TEST_F(SpinWindow, ColoursWaitsForEachSoundAndIsPlayedToTheEnd)
{
    SetRandomSeed(40);
    frmPSAsteroids* f = startColours();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Spin - Quarvelin Play - Colours.PSS"));
    EXPECT_EQ(f->Label5(3).Caption(), QStringLiteral("Play = X"));
    const SpinGame& g = f->game();
    ASSERT_EQ(g.size(), 10);
    for (int p = 0; p < 10; ++p) {
        EXPECT_TRUE(f->Image5(p).Visible());
        EXPECT_TRUE(f->Image5(p).hasPicture());
        // The picture sits 60 units inside its box, so the selected box's red can be seen round
        // it.
        EXPECT_NEAR(f->Image5(p).Left(), f->rockshape(p).Left() + 60, 1);
        EXPECT_EQ(f->Label2(p).Caption(), QString::number(p + 1));
    }
    // BackStyle 1 fills the shape and 0 leaves it transparent, so the style and not only the
    // colour marks the selected target.
    EXPECT_EQ(f->rockshape(0).BackStyle(), 1) << "the selected target is red";
    EXPECT_EQ(f->rockshape(0).BackColor(), Bgr(0x0000FF));
    EXPECT_EQ(f->rockshape(1).BackStyle(), 0);

    // Listening: nothing counts down and Z does nothing.
    EXPECT_TRUE(f->listening());
    // Fatal, because back() on an empty list is undefined. The prompt of this game is the path of
    // its sound.
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), g.prompt(g.question()));
    EXPECT_FALSE(f->Timer4.Enabled());
    // The full points for ten pairs are shown while the sound plays, but they start to fall only
    // when it has ended.
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8000"));
    Key(*f, Qt::Key_Z);
    Key(*f, Qt::Key_Right);
    EXPECT_FALSE(f->Line1.Visible());
    EXPECT_EQ(g.selected(), 0);
    // Reports the end of the sound, as the player would, and this is what starts the countdown and
    // turns the keys on.
    media->finish();
    EXPECT_FALSE(f->listening());
    EXPECT_TRUE(f->Timer4.Enabled());

    // X replays the sound while the points keep falling.
    const size_t sounds = media->played.size();
    Key(*f, Qt::Key_X);
    EXPECT_EQ(media->played.size(), sounds + 1);
    // A replay asked for with X does not put the game back into listening, unlike the sound that
    // opens a question.
    EXPECT_TRUE(f->Timer4.Enabled());
    f->Timer4_Timer();
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("7500"));
    media->finish();   // the replay's end: nothing changes
    EXPECT_TRUE(f->Timer4.Enabled());

    // Turning moves the red background.
    Key(*f, Qt::Key_Right);
    EXPECT_EQ(f->rockshape(1).BackStyle(), 1);
    EXPECT_EQ(f->rockshape(0).BackStyle(), 0);

    // A wrong hit: the same sound again before the countdown restarts at full points.
    const QString sound = g.prompt(g.question());
    Hit(*f, false);
    EXPECT_EQ(messages->last().title, QStringLiteral("You shot the wrong one."));
    // After a lost life the game listens again, so the learner hears the sound before losing
    // points.
    EXPECT_TRUE(f->listening());
    EXPECT_EQ(media->played.back(), sound);
    EXPECT_FALSE(f->Timer4.Enabled());
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8000"));
    media->finish();
    EXPECT_TRUE(f->Timer4.Enabled());

    // The rest to the end, each new question after its sound.
    while (g.answeredCount() < 10) {
        // The position is kept because the hit moves on to another question, after which the same
        // search would find a different target.
        const int right = Position(g, true);
        Hit(*f, true);
        EXPECT_FALSE(f->Image5(right).Visible());
        // After the last hit the game is won and there is no new sound to end. In the other rounds
        // the end must be reported, or the next shot would be ignored.
        if (f->listening()) {
            EXPECT_EQ(media->played.back(), g.prompt(g.question()));
            media->finish();
        }
    }
    EXPECT_EQ(boxesTitled(QStringLiteral("Congratulations!")), 1);
    EXPECT_TRUE(f->GameWon());
    EXPECT_TRUE(f->propeltimer.Enabled());
    const size_t before = media->played.size();
    Key(*f, Qt::Key_X);
    EXPECT_EQ(media->played.size(), before) << "X does nothing once won";
}

TEST_F(SpinWindow, APicSoundTimeOutGameOverDisablesThePlayerAndALateEndChangesNothing)
{
    SetRandomSeed(41);
    frmPSAsteroids* f = startColours();
    ASSERT_NE(f, nullptr);
    for (int life = 0; life < 3; ++life) {
        media->finish();
        // Ten pairs give 8000 points, which are gone after 16 ticks; then ten ticks of Timer5 show
        // the line and the explosion and cost one life.
        for (int t = 0; t < 16 && f->Timer4.Enabled(); ++t) f->Timer4_Timer();
        for (int t = 0; t < 10; ++t) f->Timer5_Timer();
    }
    EXPECT_EQ(messages->last().title, QStringLiteral("Game Over!"));
    EXPECT_FALSE(f->MediaPlayer1.Enabled());
    // A sound that ends after the game is lost must not start the countdown or give the keys back.
    media->finish();
    EXPECT_FALSE(f->Timer4.Enabled());
    EXPECT_FALSE(f->game().keysOn());
}

TEST_F(SpinWindow, PicSoundHelpRestartsAndReturnGoesBackToThePage)
{
    SetRandomSeed(42);
    frmPSAsteroids* f = startColours();
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("You start with 3 lives. You need to shoot the correct picture match")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Restarting Game."));
    pump();
    f = Host().find<frmPSAsteroids>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // The restarted game begins like a new one, with the sound of its first question.
    EXPECT_TRUE(f->listening());
    Click(f->Command1Cover);
    pump();
    EXPECT_EQ(Host().find<frmPSAsteroids>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// The Pic-Sound game on the test run's real sound server.
class SpinAudio : public SpinWindow {
protected:
    void SetUp() override
    {
        SpinWindow::SetUp();
        // Skipping in SetUp keeps the test body from running, so on a machine without the sound
        // server these tests count as skipped and not as failed.
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        // Takes the place of the recording player that the base fixture set up. The tests of this
        // class therefore judge by the window and the game, not by a list of played sounds.
        platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    }
    // The example's sounds last a third of a second, over before a loaded machine gets to
    // look: here each is a tone of a second and a half.
    frmPSAsteroids* startColours()
    {
        // Hides the base version of the same name. The order matters: the copies must exist before
        // they are overwritten, and the tones must be in place before the game opens and plays the
        // first one.
        const QString file = copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files"));
        QDirIterator it(tempPath(QStringLiteral("Colours_files")), {QStringLiteral("*.wav")}, QDir::Files);
        while (it.hasNext()) {
            QFile sound(it.next());
            if (sound.open(QIODevice::WriteOnly | QIODevice::Truncate)) sound.write(qvtest::ToneWav(1500));
        }
        return startOn<frmPSAsteroids>(file);
    }
};

TEST_F(SpinAudio, NothingCountsDownUntilTheRealSoundHasEndedAndAWrongHitPlaysItAgain)
{
    SetRandomSeed(43);
    frmPSAsteroids* f = startColours();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->listening());
    Key(*f, Qt::Key_Z);
    EXPECT_FALSE(f->Line1.Visible());
    EXPECT_FALSE(f->Timer4.Enabled());
    // Waits on the game's own state. The limit is far above the length of the tone, so it is
    // reached only if the end is never reported.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000)) << "the sound never ended";
    EXPECT_TRUE(f->Timer4.Enabled());
    // The replay is still sounding when the tick is made, so the fall to 7500 shows that the
    // countdown does not wait for it.
    Key(*f, Qt::Key_X);
    f->Timer4_Timer();
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("7500"));
    Hit(*f, false);
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->Timer4.Enabled());
    // The sound is played again after the lost life, and its real end must start the countdown a
    // second time, from full points.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000));
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("8000"));
}

TEST_F(SpinAudio, ASoundThatCannotBePlayedEndsTheListeningAtOnce)
{
    SetRandomSeed(44);
    const QString file = copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files"));
    // The sounds are deleted before the game starts, so the very first question already has
    // nothing to play.
    for (const QString& wav : QDir(tempPath(QStringLiteral("Colours_files"))).entryList({QStringLiteral("*.wav")}))
        QFile::remove(tempPath(QStringLiteral("Colours_files/") + wav));
    frmPSAsteroids* f = startOn<frmPSAsteroids>(file);
    ASSERT_NE(f, nullptr);
    // A failed sound must count as ended, or the learner would be left with the keys off. The
    // limit is much shorter than for a real sound.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 3000)) << "the game waited for a missing sound";
    EXPECT_TRUE(f->Timer4.Enabled());
    // The learner is not troubled with a message about the missing file.
    EXPECT_TRUE(messages->shown.empty());
}


// ---- A teacher's texts in every language

class SpinInEveryLanguage : public qvtest::TeacherActivityTest {};

// Both Spin windows over a teacher's file in each of the six languages: the captions of
// the drawn Restart and Return buttons stay on their buttons, drawn smaller where the
// language makes them wider (Welsh "Ailddechrau", "Dychwelyd"), at design size and in
// full screen, and keep their design size where they fit.
TEST_F(SpinInEveryLanguage, TheButtonCaptionsStayOnTheirButtons)
{
    // One check serves both windows because they share the base SpinForm. It is called with the
    // window and the language in use.
    ExpectEveryTeacherWindowWhole<SpinForm>({"pvl3", "pss3"}, QStringLiteral("_ast_"), [](SpinForm& f, auto& language) {
        // Pairs each caption with the drawn shape under it, so the same bounds are checked for
        // Return and Restart.
        for (const auto& [caption, button] : {std::pair{&f.Command1Label, &f.Command1ShapeBot},
                                              std::pair{&f.Command2Label, &f.Command2ShapeBot}}) {
            EXPECT_GE(caption->Left(), button->Left());
            EXPECT_LE(caption->Left() + caption->Width(), button->Left() + button->Width());
            // Captions may shrink to fit, but not below 6.75. Where activityLangBase is 0 the text
            // fits as designed and must keep 9.75.
            EXPECT_GE(caption->FontSize(), 6.75);
            if (language.activityLangBase == 0) EXPECT_EQ(caption->FontSize(), 9.75);
        }
    });
}

} // namespace

} // namespace spinwindow
