// The maze chase played as a learner plays it: arrow keys sent to the window, the
// timers' handlers called by the test. The box is steered over the window's own drawn
// floor (its colour probe), along ways found on the board's data.
#include "MazeTestFloor.h"
#include "quizzes/QuizTestSupport.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "games/mazechase/frmTextPacMan.h"
#include "../platform/TestAudio.h"
#include "platform/QtMediaPlayer.h"
#include "support/TeacherActivity.h"

namespace mazewindow {

using namespace qv;
using namespace qv::maze;
using namespace quiztest;

namespace {

// Each test opens a lesson as a page, starts the maze from its tile and then drives the form
// through real key events and direct calls of the timer handlers. Timer1 steps the monsters,
// Timer2 counts the clock down and Timer3 runs the flash after a lost life. No test waits for real
// seconds, so the numbers expected below are exact.
class MazeWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        // The title has to be set before a form opens, because the maze's caption is built from
        // it: "Maze - Quarvelin Play - Nature.PVP".
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Gives nullptr when the page does not open, the tile is missing or hidden, or the click
    // opened no maze, so callers assert on the result before using it. The page is kept in the
    // fixture, for tests that look at it after the maze has closed.
    frmTextPacMan* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_maz_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return Host().find<frmTextPacMan>();
    }
    frmTextPacMan* startNature() { return startOn(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"))); }

    // Takes the key codes 37 to 40 for left, up, right and down. Any other code is sent as X, so
    // 88 stands for X in the tests, and a further key needs its own branch here.
    static void Key(frmTextPacMan& f, int vbKey)
    {
        const Qt::Key k = vbKey == 37 ? Qt::Key_Left : vbKey == 38 ? Qt::Key_Up : vbKey == 39 ? Qt::Key_Right
                        : vbKey == 40 ? Qt::Key_Down : Qt::Key_X;
        QTest::keyClick(&f, k);
    }
    // The design place of the box as the window shows it.
    static Rect BoxShown(const frmTextPacMan& f)
    {
        // Undoes the layout: the offset is taken off the left side only, then both sides are
        // divided by the scale. Rounding absorbs the fractions a scale other than 1 leaves, so the
        // result can be compared with the game's whole-number box.
        const double s = state().LayoutScaleValue, off = CurrentLayoutOffsetX();
        return mazetest::BoxAt(static_cast<int>(std::lround((f.Label1.Left() - off) / s)), static_cast<int>(std::lround(f.Label1.Top() / s)));
    }
    // The first shown square whose answer is the right one, or with right = false the first that
    // holds a wrong one. Hidden squares are passed over, and -1 means that none fits.
    static int SquareOf(const frmTextPacMan& f, bool right)
    {
        for (int k = 0; k < 4; ++k)
            if (f.game().squareShown(k) && (f.game().squareAnswer(k) == f.game().current().right) == right) return k;
        return -1;
    }
    // The learner steers the box onto square k, by the keys of a way over the board.
    // At the design scale the way is found on the board's data, so the drawn floor must
    // agree with it; at another scale it is found on the window's own colours.
    static void SteerTo(frmTextPacMan& f, int k)
    {
        mazetest::Floor floor;
        floor.shown = f.game().squaresShown();
        const Rect to = kSquares[static_cast<size_t>(k)];
        std::vector<int> keys;
        if (state().LayoutScaleValue == 1 && CurrentLayoutOffsetX() == 0) {
            keys = mazetest::KeysTo(floor, f.game().box(), to);
        } else {
            activity::ColourProbe probe(f);
            activity::ProbeReader<ColourReader> drawn(probe);
            keys = mazetest::KeysTo(drawn, Scale{state().LayoutScaleValue, double(CurrentLayoutOffsetX())}, floor.shown, f.game().box(), to);
        }
        // A fatal assertion leaves only this helper, not the test that called it. Tests that steer
        // in a loop therefore ask HasFatalFailure() after each call.
        ASSERT_FALSE(keys.empty()) << "no way to square " << k;
        for (int key : keys) {
            const Rect before = f.game().box();
            Key(f, key);
            // The moves on both axes are added, so one key must shift the box by exactly one step
            // along one axis. This holds for the last key too: on reaching a square the box stays
            // there, and after a wrong one it is put back only when the flash ends.
            ASSERT_EQ(std::abs(f.game().box().left - before.left) + std::abs(f.game().box().top - before.top), kStep)
                << "the drawn floor stopped the box at " << before.left << "," << before.top << " key " << key;
        }
    }
    static void FlashOut(frmTextPacMan& f)
    {
        // The bound of 40 keeps a flash that never ends from hanging the run. It leaves some room,
        // as the wrong-square test sees the flash over after 31 ticks.
        for (int i = 0; i < 40 && f.Timer3.Enabled(); ++i) f.Timer3_Timer();
        EXPECT_FALSE(f.Timer3.Enabled());
    }
};

TEST_F(MazeWindow, NatureShowsThePictureInTheBoxAndThreeAnswerSquares)
{
    // The seed goes in before the page and the game open, so that whatever they draw at random
    // comes out the same on each run.
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Maze - Quarvelin Play - Nature.PVP"));
    EXPECT_TRUE(f->Image2.Visible());
    EXPECT_EQ(f->Image2.Picture(), f->game().current().prompt);
    EXPECT_TRUE(f->game().current().prompt.endsWith(QStringLiteral(".png")));
    EXPECT_FALSE(f->Label20.Visible());
    int shown = 0;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f->Label3(k).Visible(), f->game().squareShown(k));
        EXPECT_EQ(f->Label3Text(k).Visible(), f->game().squareShown(k));
        // A hidden square needs only its label and text hidden, which the two lines above have
        // checked. Its colour and answer are not looked at.
        if (!f->game().squareShown(k)) continue;
        ++shown;
        EXPECT_EQ(f->Label3(k).BackColor(), QColor(0, 255, 0));
        EXPECT_EQ(f->Label3Text(k).Caption(), f->game().squareAnswer(k));
        EXPECT_FALSE(f->Label3Text(k).Caption().isEmpty());
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(f->Label1.BackColor(), QColor(255, 255, 0));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("60"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/12"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f->Image1(i).Visible());
    EXPECT_FALSE(f->cmdMoreLabel.Visible()) << "12 pairs: no \"+\" and \"-\"";
    EXPECT_FALSE(f->cmdLessBot.Visible());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer2.Enabled());
    EXPECT_FALSE(f->Timer3.Enabled());
    EXPECT_EQ(f->Timer1.Interval(), 500);
    EXPECT_EQ(f->Command2Label.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Return"));
    // The probes below use design coordinates as they stand, which is right only at scale 1.
    EXPECT_EQ(state().LayoutScaleValue, 1);
    // What the window shows: the panels stand above the walls they lie on, the box is
    // yellow, a monster is its own colour, the walls and squares their pure colours.
    activity::ColourProbe probe(*f);
    EXPECT_EQ(probe.at(300, 700), 0xFFFFFFu) << "the score's panel over wall 13";
    EXPECT_EQ(probe.at(200, 3250), 0xFFFFFFu) << "the clock's panel over wall 28";
    EXPECT_EQ(probe.at(5070, 3750), 0xFFFF00u) << "the box";
    EXPECT_EQ(probe.at(3100, 3300), 0xFF0000u) << "wall 7";
    // The first monster starts at 480, 3840, so this samples the point 967, 4540 inside it.
    const uint32_t monster = probe.at(480 + 487, 3840 + 700);
    // Monsters tell free floor by its colour, so a monster's own colour must be one that
    // MonsterMayEnter refuses. The next line checks that it still differs from the red of the
    // walls.
    EXPECT_FALSE(MonsterMayEnter(monster)) << std::hex << monster;
    EXPECT_NE(monster, 0xFF0000u);
    for (int k = 0; k < 4; ++k)
        if (f->game().squareShown(k)) EXPECT_EQ(probe.at(kSquares[k].left + 30, kSquares[k].top + 30), 0x00FF00u) << k;
}

TEST_F(MazeWindow, ArrowsStepTheBoxAndItsPictureAndWallsStopIt)
{
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label1.Left(), 5040);
    Key(*f, 39);
    // One step is 120: 5040 + 120 = 5160. The picture keeps its place in the box, 240 to the right
    // of the box's left side and 120 below its top.
    EXPECT_EQ(f->Label1.Left(), 5160);
    EXPECT_EQ(f->Image2.Left(), 5160 + 240);
    Key(*f, 37);
    Key(*f, 40);
    EXPECT_EQ(f->Label1.Top(), 3840);
    EXPECT_EQ(f->Image2.Top(), 3840 + 120);
    // Back up to the starting height, so that the run to the left begins from the start place
    // 5040, 3720.
    Key(*f, 38);
    // Three steps left, then the wall below the box's left corner stops it.
    for (int i = 0; i < 6; ++i) Key(*f, 37);
    // Six presses but only three steps: 5040 - 3 x 120 = 4680. The other three are refused without
    // moving the box part of the way.
    EXPECT_EQ(f->Label1.Left(), 4680);
    EXPECT_EQ(f->Image2.Left(), 4680 + 240);
    EXPECT_EQ(BoxShown(*f), f->game().box());
    // Other keys move nothing.
    QTest::keyClick(f, Qt::Key_A);
    Key(*f, 88);
    EXPECT_EQ(f->Label1.Left(), 4680);
    // The tags keep the places for a relayout.
    f->Relayout();
    // A relayout places the controls anew. If moving the box had changed only the control and not
    // the stored place, the box would jump back here to where it started.
    EXPECT_EQ(f->Label1.Left(), 4680);
    EXPECT_EQ(f->Image2.Left(), 4680 + 240);
}

TEST_F(MazeWindow, TheRightSquareScoresTheSecondsLeftAndDealsTheNextQuestion)
{
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    // 23 ticks take the clock from 60 to 37. Steering calls no clock tick, so 37 seconds are left
    // on arrival and the answer scores 37 x 10 = 370.
    for (int i = 0; i < 23; ++i) f->Timer2_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("37"));
    // Copied before steering, because current() already gives the next question once the right
    // square is reached.
    const QString firstPrompt = f->game().current().prompt;
    const int right = SquareOf(*f, true);
    SteerTo(*f, right);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("370"));
    EXPECT_FALSE(f->Label3(right).Visible()) << "the square disappears under the box";
    EXPECT_FALSE(f->Label3Text(right).Visible());
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("2/12"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("60"));
    EXPECT_NE(f->game().current().prompt, firstPrompt);
    EXPECT_EQ(f->Image2.Picture(), f->game().current().prompt);
    // The monsters' tick shortens from 500 to 440 after this first right answer, so they move
    // faster.
    EXPECT_EQ(f->Timer1.Interval(), 440);
    // The box is not sent back to the start after a right answer. The next question is played from
    // the square just reached.
    EXPECT_EQ(f->Label1.Left(), kSquares[static_cast<size_t>(right)].left);
    int shown = 0;
    for (int k = 0; k < 4; ++k)
        if (f->Label3(k).Visible()) {
            ++shown;
            EXPECT_EQ(f->Label3Text(k).Caption(), f->game().squareAnswer(k));
        }
    // The square just used stays hidden, so the three shown now are the other three, among them
    // the one that was hidden during the first question.
    EXPECT_EQ(shown, 3);
}

TEST_F(MazeWindow, AWrongSquareFlashesTheBoxAndPutsEverythingBack)
{
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    // The monsters and the clock are first moved away from their starting values. Otherwise
    // finding 480 and 60 again at the end would not prove that the lost life put them back.
    for (int i = 0; i < 4; ++i) f->Timer1_Timer();
    EXPECT_NE(f->Monster1(0).Left(), 480);
    for (int i = 0; i < 5; ++i) f->Timer2_Timer();
    const QString prompt = f->game().current().prompt;
    SteerTo(*f, SquareOf(*f, false));
    EXPECT_TRUE(f->Timer3.Enabled());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_FALSE(f->Timer2.Enabled());
    // Keys do nothing while it flashes.
    const double left = f->Label1.Left(), top = f->Label1.Top();
    Key(*f, 37);
    Key(*f, 38);
    EXPECT_EQ(f->Label1.Left(), left);
    EXPECT_EQ(f->Label1.Top(), top);
    std::set<QRgb> colours;
    for (int i = 0; i < 30; ++i) {
        f->Timer3_Timer();
        // The mask drops the alpha byte that a QRgb carries, so that the colours compare with
        // plain RGB values.
        colours.insert(f->Label1.BackColor().rgb() & 0xFFFFFF);
    }
    // At least three different colours must appear, which a box that merely blinks between two
    // would fail. The loop below then limits them to the five allowed.
    EXPECT_GE(colours.size(), 3u);
    for (QRgb c : colours) EXPECT_TRUE(c == 0xFF0000 || c == 0xFFFF00 || c == 0xFF8000 || c == 0x800000 || c == 0xFFFFFF) << std::hex << c;
    f->Timer3_Timer();
    EXPECT_FALSE(f->Timer3.Enabled());
    EXPECT_EQ(f->Label1.BackColor(), QColor(255, 255, 0));
    EXPECT_EQ(f->Label1.Left(), 5040);
    EXPECT_EQ(f->Label1.Top(), 3720);
    EXPECT_EQ(f->Image2.Left(), 5280);
    EXPECT_EQ(f->Monster1(0).Left(), 480);
    EXPECT_EQ(f->Monster1(0).Top(), 3840);
    EXPECT_EQ(f->Monster1(1).Left(), 10560);
    EXPECT_EQ(f->Monster1(1).Top(), 5520);
    EXPECT_TRUE(f->Image1(0).Visible());
    EXPECT_TRUE(f->Image1(1).Visible());
    // The faces go from the highest index down: Image1(2) with the first life, Image1(1) with the
    // second.
    EXPECT_FALSE(f->Image1(2).Visible()) << "one face goes";
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("60"));
    EXPECT_EQ(f->game().current().prompt, prompt) << "the same question stays";
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer2.Enabled());
    Key(*f, 39);
    EXPECT_EQ(f->Label1.Left(), 5160) << "keys work again";
}

TEST_F(MazeWindow, AMonstersTouchOrTheClockAtZeroCostsALife)
{
    SetRandomSeed(5);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    // The monsters chase the box standing in the middle until one touches it.
    int ticks = 0;
    // Only the monsters' handler is called, so the clock stays at 60 and a touch is the one thing
    // that can cost the life. The bound of 3000 ends the loop if no monster ever arrives.
    while (!f->Timer3.Enabled() && ticks < 3000) {
        f->Timer1_Timer();
        ++ticks;
    }
    ASSERT_TRUE(f->Timer3.Enabled()) << "no monster reached the box";
    // The life is taken at the touch itself, before the flash has run. The face is checked only
    // after the flash.
    EXPECT_EQ(f->game().lives(), 2);
    EXPECT_EQ(f->game().secondsLeft(), 60);
    FlashOut(*f);
    EXPECT_FALSE(f->Image1(2).Visible());
    // The clock runs down to 0; the next monster tick costs a life.
    for (int i = 0; i < 60; ++i) f->Timer2_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0"));
    // Reaching 0 does not cost the life by itself; the monsters' tick does, when it finds the
    // clock at 0. The flash has just put the monsters back at their starts, away from the box, so
    // this single tick is not another touch.
    f->Timer1_Timer();
    EXPECT_EQ(f->game().lives(), 1);
    EXPECT_TRUE(f->Timer3.Enabled());
    FlashOut(*f);
    EXPECT_FALSE(f->Image1(1).Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("60"));
}

TEST_F(MazeWindow, EveryQuestionAnsweredShowsYouHaveSurvived)
{
    SetRandomSeed(8);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    int expected = 0;
    for (int q = 0; q < 12; ++q) {
        ASSERT_EQ(f->Label7.Caption(), QStringLiteral("%1/12").arg(q + 1));
        f->Timer2_Timer();
        // One clock tick a question leaves 59 seconds, worth 590. The clock goes back to 60 after
        // each right answer, so the sum is the same for all twelve: 12 x 590 = 7080.
        expected += 590;
        SteerTo(*f, SquareOf(*f, true));
        if (HasFatalFailure()) return;
    }
    // A game finished with no life lost adds 3000 at the end, so the score shown is 7080 + 3000 =
    // 10080.
    expected += 3000;
    EXPECT_EQ(f->Label5.Caption(), QString::number(expected));
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("You have survived!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Well done!"));
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_FALSE(f->Timer2.Enabled());
    const double left = f->Label1.Left();
    Key(*f, 37);
    Key(*f, 39);
    EXPECT_EQ(f->Label1.Left(), left) << "keys do nothing after the end";
}

TEST_F(MazeWindow, TheThirdLostLifeShowsGameOver)
{
    SetRandomSeed(8);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    for (int life = 0; life < 3; ++life) {
        // After the first and second loss the flash puts the box back at the start, so the way is
        // found afresh each time from the game's present box.
        SteerTo(*f, SquareOf(*f, false));
        if (HasFatalFailure()) return;
        FlashOut(*f);
    }
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
    EXPECT_EQ(messages->last().title, QString());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f->Image1(i).Visible());
    const double left = f->Label1.Left(), top = f->Label1.Top();
    // Unlike the first two losses, the last one does not send the box back to 5040. It stays on
    // the wrong square it had reached, and the keys below must leave it there.
    EXPECT_NE(left, 5040.0) << "the box stays where it was";
    Key(*f, 37);
    Key(*f, 38);
    Key(*f, 39);
    EXPECT_EQ(f->Label1.Left(), left);
    EXPECT_EQ(f->Label1.Top(), top);
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_FALSE(f->Timer2.Enabled());
}

TEST_F(MazeWindow, FullScreenKeepsTheBoxTheMonstersTheQuestionAndTheClock)
{
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    // Box, monsters and clock all leave their starting values before the resize, so a window that
    // started the game again would be noticed: the box goes to 5280, 3840 and the clock to 53.
    Key(*f, 39);
    Key(*f, 39);
    Key(*f, 40);
    for (int i = 0; i < 6; ++i) f->Timer1_Timer();
    for (int i = 0; i < 7; ++i) f->Timer2_Timer();
    // The places are copied in design units before the click. The scaled controls can then be
    // checked against where things stood before the resize.
    const Rect box = f->game().box();
    const Rect m0 = f->game().monsters().at(0), m1 = f->game().monsters().at(1);
    const QString prompt = f->game().current().prompt;
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // Read after the click, since the resize is what sets the new scale and offset.
    const double s = state().LayoutScaleValue, off = CurrentLayoutOffsetX();
    EXPECT_GT(s, 1);
    EXPECT_EQ(CurrentLayoutScale(), s);
    // A design place becomes offset + left x scale across, but only top x scale down, as the
    // layout is shifted sideways alone. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(f->Label1.Left(), off + box.left * s, 1);
    EXPECT_NEAR(f->Label1.Top(), box.top * s, 1);
    EXPECT_NEAR(f->Label1.Width(), box.width * s, 1);
    EXPECT_NEAR(f->Monster1(0).Left(), off + m0.left * s, 1);
    EXPECT_NEAR(f->Monster1(1).Top(), m1.top * s, 1);
    EXPECT_NEAR(f->Image2.Left(), f->Label1.Left() + 240 * s, 1);
    EXPECT_EQ(f->game().current().prompt, prompt);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("53"));
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer2.Enabled());
    // The bands reach the window's edges.
    EXPECT_EQ(f->Shape1.Left() + f->Shape1.Width(), f->ScaleWidth());
    EXPECT_EQ(f->Shape1.Top() + f->Shape1.Height(), f->ScaleHeight());
    EXPECT_EQ(f->Shape2.Left() + f->Shape2.Width(), f->ScaleWidth());
    EXPECT_EQ(f->Shape2copy.Left(), 0);
    // This band runs from the window's left edge to 15 past the left side of Label2(0), so the two
    // overlap and leave no gap at whatever scale.
    EXPECT_EQ(f->Shape2copy.Width(), f->Label2(0).Left() + 15);
    // The game goes on at the new scale: a step is 120 scaled, and the square is reached.
    const double before = f->Label1.Left();
    Key(*f, 37);
    EXPECT_NEAR(f->Label1.Left(), before - 120 * s, 1);
    // At this scale the way is found on the colours the window draws, so this also checks that
    // walls and squares were redrawn where the game's own data has them.
    SteerTo(*f, SquareOf(*f, true));
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("2/12"));
    // And back.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // With the scale back at 1 and no offset, the control must equal the game's design value
    // exactly, without a tolerance.
    EXPECT_EQ(f->Label1.Left(), f->game().box().left);
}

TEST_F(MazeWindow, AMinimisedWindowStandsStill)
{
    SetRandomSeed(3);
    frmTextPacMan* f = startNature();
    ASSERT_NE(f, nullptr);
    f->setWindowState(vbMinimized);
    const double m0 = f->Monster1(0).Left();
    // The handlers are called directly, so it does not matter whether the timers are running: the
    // handlers themselves must do nothing while the window is minimised.
    for (int i = 0; i < 5; ++i) {
        f->Timer1_Timer();
        f->Timer2_Timer();
    }
    EXPECT_EQ(f->Monster1(0).Left(), m0);
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("60"));
    f->setWindowState(vbNormal);
    f->Timer2_Timer();
    // Only the tick after the window is restored counts, 60 to 59. The five sent while it was
    // minimised are dropped, not caught up.
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("59"));
}

TEST_F(MazeWindow, TooFewDifferentAnswersTurnTheTileIntoItsReason)
{
    // Four pairs but only two different answers, x and y, which cannot fill three squares with
    // different ones. The tile is still offered at first; the lack is found when it is clicked.
    page = open(textMatchFile(QStringLiteral("few.pvl"), {"a", "b", "c", "d"}, {"x", "y", "x", "y"}));
    ASSERT_NE(page, nullptr);
    const int tile = page->tileIndex(QStringLiteral("_maz_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->tileVisible(tile));
    Click(page->Image1(tile));
    pump();
    EXPECT_EQ(Host().find<frmTextPacMan>(), nullptr);
    EXPECT_FALSE(page->tileVisible(tile));
    EXPECT_TRUE(page->Visible());
}

TEST_F(MazeWindow, TextPromptsFitInTheBoxAndHelpRestartsTheGame)
{
    SetRandomSeed(4);
    frmTextPacMan* f = startOn(numberedLesson(QStringLiteral("words.pvl"), 30));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Image2.Visible());
    EXPECT_TRUE(f->Label1Text.Visible());
    EXPECT_EQ(f->Label1Text.Caption(), f->game().current().prompt);
    // The text is centred or shrunk as its length needs, so only its bounds are checked: it must
    // lie within the box from top to bottom.
    EXPECT_GE(f->Label1Text.Top(), f->Label1.Top());
    EXPECT_LE(f->Label1Text.Top() + f->Label1Text.Height(), f->Label1.Top() + f->Label1.Height());
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/30"));
    EXPECT_TRUE(f->cmdLessLabel.Visible());
    // The text moves with the box.
    const double textLeft = f->Label1Text.Left();
    Key(*f, 39);
    EXPECT_EQ(f->Label1Text.Left(), textLeft + 120);
    // "-" goes to 24 and a new game starts.
    Click(f->cmdLessLabel);
    pump();
    // A new game may come in a new window, so the pointer is fetched again after every restart and
    // the old one is not used any more.
    f = Host().find<frmTextPacMan>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().GameItemCount, 24);
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/24"));
    Click(f->cmdMoreLabel);
    pump();
    f = Host().find<frmTextPacMan>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/30"));
    // Help: the text, the restart notice, a new game.
    Key(*f, 39);
    // Counted before the click, so the two new messages can be picked out by index: the
    // instructions first, then the restart notice.
    const size_t boxes = messages->shown.size();
    Click(f->HelpPic);
    ASSERT_EQ(messages->shown.size(), boxes + 2);
    EXPECT_TRUE(messages->shown[boxes].prompt.startsWith(
        QStringLiteral("Use the arrow keys to steer the yellow box with the text item in it around the maze, avoiding the monsters.")));
    EXPECT_EQ(messages->shown[boxes].title, QStringLiteral("Instructions"));
    EXPECT_EQ(messages->shown[boxes + 1].title, QStringLiteral("Restarting Game."));
    pump();
    frmTextPacMan* fresh = Host().find<frmTextPacMan>();
    ASSERT_NE(fresh, nullptr);
    // The key press before the help had moved the box to 5160, so finding it at 5040 shows that a
    // new game began.
    EXPECT_EQ(fresh->Label1.Left(), 5040);
    EXPECT_TRUE(fresh->Visible());
    // Return goes back to the page.
    Click(fresh->Command1Cover);
    pump();
    EXPECT_EQ(Host().find<frmTextPacMan>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(MazeWindow, PicSoundPlaysThePromptAndXPlaysItAgain)
{
    SetRandomSeed(6);
    frmTextPacMan* f = startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Label20.Visible());
    EXPECT_EQ(f->Label20.Caption(), QStringLiteral("Play (X)"));
    EXPECT_FALSE(f->Image2.Visible());
    EXPECT_TRUE(f->Label1Text.Caption().isEmpty());
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), f->game().current().prompt);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f->Image3(k).Visible(), f->game().squareShown(k));
        if (f->game().squareShown(k)) EXPECT_EQ(f->Image3(k).Picture(), f->game().squareAnswer(k));
        // In this kind of lesson the answers are pictures, so the text label stays hidden even on
        // a square that is shown.
        EXPECT_FALSE(f->Label3Text(k).Visible());
    }
    size_t played = media->played.size();
    Key(*f, 88);
    // Exactly one more: a single press must not start the sound twice.
    EXPECT_EQ(media->played.size(), played + 1);
    EXPECT_EQ(media->played.back(), f->game().current().prompt);
    // "Play (X)" moves with the box.
    Key(*f, 39);
    // The 120 here is the caption's distance from the box's left side. It only happens to equal
    // the length of a step.
    EXPECT_EQ(f->Label20.Left(), f->Label1.Left() + 120);
    // After a lost life the sound plays again; after a right answer the next one plays.
    SteerTo(*f, SquareOf(*f, false));
    // Counted after the wrong square is reached and before the flash runs, which shows that the
    // sound is repeated when the flash ends and not at the touch.
    played = media->played.size();
    FlashOut(*f);
    EXPECT_EQ(media->played.size(), played + 1);
    SteerTo(*f, SquareOf(*f, true));
    EXPECT_EQ(media->played.back(), f->game().current().prompt);
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("2/%1").arg(f->game().questionCount()));
}

TEST_F(MazeWindow, ASingleGameFileOpensTheMazeAndCloseEndsTheExercise)
{
    QDir().mkpath(tempPath(QStringLiteral("Nature_pics")));
    copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"));
    // The "_maz_" at the front of the name and the changed ending make this a single-game file,
    // which opens straight into the maze with no tile to click.
    QFile::rename(tempPath(QStringLiteral("Nature.PVP")), tempPath(QStringLiteral("_maz_Nature._VP")));
    SetRandomSeed(20);
    open(tempPath(QStringLiteral("_maz_Nature._VP")));
    frmTextPacMan* f = Host().find<frmTextPacMan>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("1/12"));
    Click(f->Command1Cover);
    pump();
    EXPECT_EQ(Host().find<frmTextPacMan>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmPicFront")), nullptr) << "the single game's page closes too";
}

// The same on the test run's private sound server, through the real player.
class MazeAudio : public MazeWindow {
protected:
    void SetUp() override
    {
        MazeWindow::SetUp();
        // A skip in SetUp leaves at once and the test body does not run, so player is never used
        // while it is still null.
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<platform::QtMediaPlayer>();
        // The plain pointer is taken before the move, as the unique_ptr is empty afterwards. The
        // platform then owns the player and this pointer only looks at it.
        player = p.get();
        platform::setMediaPlayer(std::move(p));
    }
    platform::QtMediaPlayer* player = nullptr;
};

TEST_F(MazeAudio, ThePromptSoundPlaysAtEachQuestionAndAgainWithX)
{
    SetRandomSeed(6);
    frmTextPacMan* f = startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().current().prompt);
    // The first playing has to end by itself before X is pressed, or isPlaying() would be true
    // below whether X worked or not.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000)) << "the sound never ended";
    Key(*f, 88);
    EXPECT_TRUE(player->isPlaying()) << "X plays it again";
    EXPECT_EQ(player->currentFile(), f->game().current().prompt);
    SteerTo(*f, SquareOf(*f, true));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().current().prompt);
    // Return ends the sound with the window.
    Click(f->Command1Cover);
    pump();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(MazeAudio, ASoundThatCannotBePlayedIsSilenceAndTheGameGoesOn)
{
    const QString bad = tempPath(QStringLiteral("bad.wav"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and begins like a sound file but holds no sound data, so the failure comes
    // in reading the sound and not in finding the file.
    file.write("RIFF this is no sound at all");
    file.close();
    SetRandomSeed(6);
    frmTextPacMan* f = startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    f->MediaPlayer1.setFileName(bad);
    EXPECT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000));
    // A sound that fails must not raise a message box, which would stop the learner in the middle
    // of the game.
    EXPECT_TRUE(messages->shown.empty());
    Key(*f, 39);
    EXPECT_EQ(f->Label1.Left(), 5160);
}


// ---- A teacher's texts in every language

class MazeInEveryLanguage : public qvtest::TeacherActivityTest {};

// The maze chase over a teacher's Text Match and Pic-Sound file in each of the six
// languages: the Pic-Sound box's "Play (X)" shows whole, drawn smaller where its language
// makes it longer than its label (Spanish "Reproducir (X)", German "Abspielen (X)"), and
// keeps its size where it fits, at design size and in full screen.
TEST_F(MazeInEveryLanguage, ThePlayCaptionShowsWhole)
{
    ExpectEveryTeacherWindowWhole<frmTextPacMan>({"pvl3", "pss3"}, QStringLiteral("_maz_"), [](frmTextPacMan& f, auto& language) {
        // The expected caption is put together from text 191 of the language in use, so one check
        // serves all six languages.
        EXPECT_EQ(f.Label20.Caption(), qv::AT(191) + QStringLiteral(" (X)"));
        EXPECT_FALSE(f.Label20.Elided());
        // The exact size is asked only for language base 0, where the caption fits. Elsewhere a
        // smaller size is allowed, as long as nothing is cut off.
        if (language.activityLangBase == 0) EXPECT_EQ(f.Label20.FontSize(), 14.25);
    });
}

} // namespace

} // namespace mazewindow
