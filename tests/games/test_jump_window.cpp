// The Jump! level windows played as a learner plays them: started from the page's tile,
// arrow keys sent to the window, the timers' handlers called by the test; the figure is
// put on a letter box where a test needs a touch.
#include "quizzes/QuizTestSupport.h"
#include "GamesTestSupport.h"
#include "activities/frame/KeptValues.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/LayoutTags.h"
#include "games/jump/frmJumping.h"
#include "../platform/TestAudio.h"
#include "platform/QtMediaPlayer.h"
#include <QDir>
#include <QFile>

namespace jumpwindow {

using namespace qv;
using namespace qv::jump;
using namespace quiztest;
using gamestest::ClickThrough;

namespace {

// Fixture for these tests: a test opens an exercise, starts the game from the page's tile and then
// drives the level window by keys, clicks and direct calls of timer handlers. Calling a handler
// stands for one tick, so distances can be counted exactly instead of waiting on the clock.
class JumpWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        activity::ResetKeptValues();
        // The title is part of every caption the window builds, so the caption test expects "Jump!
        // - Quarvelin Play - Food.PVL".
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }

    // Returns null when the page does not open, the tile is missing or hidden, or no level 1
    // window comes up, so a caller has to check the result before using it.
    JumpForm* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_jmp_"));
        EXPECT_GE(tile, 0);
        // A negative index must be ruled out before tileVisible is asked about it; the expectation
        // above has already recorded the failure.
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        // Pending events are run before the lookup, so that the window is searched for only after
        // the click has had its effect.
        pump();
        return Level(1);
    }
    JumpForm* startFood() { return startOn(copyExample(QStringLiteral("Food.PVL"))); }
    // Looks the window up afresh on each call. A level's window is replaced when the level is won
    // or the game restarts, so a pointer kept across either no longer stands for the current
    // level. Null means that no such level window is open.
    static JumpForm* Level(int n) { return dynamic_cast<JumpForm*>(Host().find(LevelFormName(n))); }

    // The figure put on box b (the learner has steered it there) and the touch test run.
    static void Touch(JumpForm& f, int b)
    {
        f.game().figure.left = f.game().boxes[static_cast<size_t>(b)].r.left;
        // The figure starts 120 above the box and is taller than that, so its lower part overlaps
        // the box and the next answer tick counts a touch.
        f.game().figure.top = f.game().boxes[static_cast<size_t>(b)].r.top - 120;
        f.Draw();
        // The handler runs at once and may change the question, show a message or unload the
        // window, so boxes found before this call must be looked up again.
        f.AnswerTimer_Timer();
    }
    // Finds the first visible box whose answer is right, or wrong when right is false, and gives
    // -1 when there is none. A box knows its answer only through a slot number, so the search goes
    // from box to slot to caption.
    static int BoxOf(const JumpForm& f, bool right)
    {
        for (int b = 0; b < kBoxes; ++b)
            if (f.AnswerLabel(b).Visible()) {
                // The tag of a letter box holds the index into Label3, where the answer's text
                // stands; tag 2, for example, leads to Label3(2), the answer lettered C.
                const int slot = OwnTag(f.AnswerLabel(b)).toInt();
                // Comparing the outcome with the flag lets one loop serve both searches: a
                // mismatch equals false and so is a hit when a wrong box is wanted.
                if ((f.Label3(slot).Caption() == state().JumpAnswers(f.game().pair())) == right) return b;
            }
        return -1;
    }
    static int VisibleBoxes(const JumpForm& f)
    {
        int n = 0;
        // Visible() counts as 1 or 0, so the sum is the number of boxes on show.
        for (int b = 0; b < kBoxes; ++b) n += f.AnswerLabel(b).Visible();
        return n;
    }
    // Right answers until the level's window goes (or `count` are given).
    static void AnswerRight(JumpForm& f, int count)
    {
        // The window is tested before each answer because the winning touch unloads it. The object
        // itself is deleted only when events are next run, so asking it here still works as long
        // as nothing pumps inside the loop.
        for (int a = 0; a < count && !f.isUnloaded(); ++a) {
            // A right answer brings a new question and new boxes, so the box is searched for again
            // each time.
            const int b = BoxOf(f, true);
            // A fatal assertion in a helper leaves only the helper; the calling test goes on with
            // its next line.
            ASSERT_GE(b, 0);
            Touch(f, b);
        }
    }
    // Turns a control's place on the window back into the level's own units by undoing the layout.
    // Only the left side has an offset to take away; the top is merely scaled.
    static double DesignLeft(const VbControl& c) { return (c.Left() - CurrentLayoutOffsetX()) / CurrentLayoutScale(); }
    static double DesignTop(const VbControl& c) { return c.Top() / CurrentLayoutScale(); }
};

TEST_F(JumpWindow, FoodOpensLevelOneWithItsQuestionLettersLivesAndAir)
{
    // The seed is fixed before the game starts, so that the draw of question, answers and boxes is
    // the same on each run.
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Jump! - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->levellabel.Caption(), QStringLiteral("Level 1"));
    EXPECT_EQ(f->Label4.Caption(), state().JumpQuestions(f->game().pair()));
    EXPECT_TRUE(f->Label4.Visible());
    // Counts the slots that show the right answer. Exactly one may match, otherwise two letters
    // would both be correct for the same question.
    int right = 0;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(f->Label5(j).Caption(), QString(QChar('A' + j)));
        EXPECT_TRUE(f->Label3(j).Visible());
        EXPECT_FALSE(f->Label3(j).Caption().isEmpty());
        right += f->Label3(j).Caption() == state().JumpAnswers(f->game().pair());
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(VisibleBoxes(*f), 8);
    for (int b = 0; b < kBoxes; ++b)
        if (f->AnswerLabel(b).Visible()) EXPECT_EQ(f->AnswerLabel(b).BackColor(), QColor(255, 255, 0));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(f->Image1(k).Visible());
    // This is the full air bar. Later numbers derive from it: a wrong touch leaves 9495 - 3000 =
    // 6495, and a right one scores a tenth of what is left.
    EXPECT_EQ(f->AirLabel.Width(), 9495);
    EXPECT_TRUE(f->AirLabel.Visible());
    EXPECT_EQ(f->ScoreLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Command2Label.Caption(), QStringLiteral("Restart"));
    EXPECT_TRUE(f->HelpPic.Visible());
    EXPECT_FALSE(f->PlayButtonCover.Visible());
    EXPECT_FALSE(f->Image2.Visible());
    for (int k = 0; k < 16; ++k) EXPECT_FALSE(f->Label7(k).Visible());
    // The game's timers run; the jump's and the flash's wait.
    EXPECT_TRUE(f->DropTimer.Enabled());
    EXPECT_TRUE(f->AnswerTimer.Enabled());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_FALSE(f->JumpTimer.Enabled());
    EXPECT_FALSE(f->FlashTimer.Enabled());
    EXPECT_EQ(f->Label1.Count(), 28);
    EXPECT_EQ(f->Label2.Count(), 28);
    // The colours tell two kinds of block apart: the walking test below jumps up through a blue
    // one and is held by a red one.
    EXPECT_EQ(f->Label1(3).BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(f->Label1(2).BackColor(), QColor(0, 0, 255));
    EXPECT_EQ(f->Label2(0).BackColor(), QColor(0, 0, 0));
}

TEST_F(JumpWindow, ArrowKeysWalkJumpAndFallAndARepeatsReleaseIsIgnored)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // Distances are measured from wherever the figure starts; at the normal layout scale of 1 they
    // equal the level's own units.
    const double left = f->FaceImage.Left();
    QTest::keyPress(f, Qt::Key_Right);
    // The press itself moves the figure by 60, without waiting for a tick of Timer1.
    EXPECT_EQ(f->FaceImage.Left(), left + 60);
    // The keyboard's own repeat: a release and a press marked as repeats; the figure
    // walks on and keeps its walking picture.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    // QTest::keyRelease cannot mark an event as a repeat, so the event is built by hand, with true
    // as its last argument, and delivered directly.
    QApplication::sendEvent(f, &repeatUp);
    EXPECT_TRUE(f->game().walkingRight) << "a repeat's release does not stop the figure";
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(f, &repeatDown);
    EXPECT_EQ(f->FaceImage.Left(), left + 120);
    f->Timer1_Timer();
    EXPECT_EQ(f->FaceImage.Left(), left + 180) << "the held arrow steps every 20 ms";
    f->WalkTimer_Timer();
    EXPECT_TRUE(f->FaceImage.Picture().contains(QStringLiteral("right")));
    EXPECT_EQ(DesignLeft(f->FaceImage), f->game().figure.left);
    QTest::keyRelease(f, Qt::Key_Right);
    EXPECT_FALSE(f->game().walkingRight);
    EXPECT_TRUE(f->FaceImage.Picture().endsWith(QStringLiteral("standing.svg")));
    f->Timer1_Timer();
    // With the arrow released a further tick adds nothing: the place stays at 60 + 60 + 60 = 180
    // from the start.
    EXPECT_EQ(f->FaceImage.Left(), left + 180);
    // Up jumps: 18 ticks of 60, the fall timer waits, then the figure falls back.
    const double top = f->FaceImage.Top();
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_TRUE(f->JumpTimer.Enabled());
    // Eighteen ticks of 60 make the full height of 1080; the last one also stops the jump timer
    // and lets the fall timer run again.
    for (int t = 0; t < 18; ++t) f->JumpTimer_Timer();
    EXPECT_EQ(f->FaceImage.Top(), top - 1080);
    EXPECT_FALSE(f->JumpTimer.Enabled());
    EXPECT_TRUE(f->DropTimer.Enabled());
    // Forty ticks are more than the fall needs. The surplus shows that a standing figure stays
    // exactly where it landed.
    for (int t = 0; t < 40; ++t) f->DropTimer_Timer();
    EXPECT_EQ(f->FaceImage.Top(), top);
    EXPECT_TRUE(f->game().onGround);
    // Under level 1's blue block 27 (6120, 5640): the figure jumps up through it and
    // lands on it; under the red block 4 (4560, 5640) the jump is held.
    struct Case {
        // The start is the same height, 5880, for both cases; only the left side decides which
        // block is overhead. Under the blue block the figure ends at 5640, above where it began,
        // while under the red one it comes back to the floor at 6360.
        int left;
        int landsOn;   // the top the figure's feet stand on afterwards
    } cases[] = {{6240, 5640}, {4800, 6360}};
    for (const Case& c : cases) {
        f->game().figure.left = c.left;
        f->game().figure.top = 5880;
        // The fields were set behind the window's back, so the figure's picture has to be drawn in
        // its new place before the keys act on it.
        f->Draw();
        QTest::keyClick(f, Qt::Key_Up);
        for (int t = 0; t < 18; ++t) f->JumpTimer_Timer();
        for (int t = 0; t < 40; ++t) f->DropTimer_Timer();
        // The feet are taken as 515 below the figure's top. They may stand a little inside the
        // block, by less than 60: at top 5880 they are at 6395, which lies between 6360 and 6420.
        const int feet = f->game().figure.top + 515;
        EXPECT_GE(feet, c.landsOn) << c.left;
        EXPECT_LT(feet, c.landsOn + 60) << c.left;
    }
}

TEST_F(JumpWindow, RightAndWrongTouchesScoreLightAndCutTheAir)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    const int wrong = BoxOf(*f, false);
    ASSERT_GE(wrong, 0);
    const QString question = f->Label4.Caption();
    // The wrong touch comes first on purpose: it shortens the bar, and the score checked further
    // down depends on that length.
    Touch(*f, wrong);
    EXPECT_FALSE(f->AnswerLabel(wrong).Visible());
    EXPECT_EQ(f->AirLabel.Width(), 6495);
    EXPECT_EQ(f->Label4.Caption(), question);
    EXPECT_EQ(f->ScoreLabel.Caption(), QStringLiteral("0"));
    const int right = BoxOf(*f, true);
    ASSERT_GE(right, 0);
    Touch(*f, right);
    // The score is a tenth of the air left, rounded down: 6495 / 10 gives 649. The bar is refilled
    // only after the points are taken, otherwise this would be 949.
    EXPECT_EQ(f->ScoreLabel.Caption(), QStringLiteral("649"));
    EXPECT_TRUE(f->Label7(0).Visible());
    EXPECT_EQ(f->AirLabel.Width(), 9495);
    // The box that the wrong touch had removed is made up for: the new question again has eight.
    EXPECT_EQ(VisibleBoxes(*f), 8);
    EXPECT_EQ(f->Label4.Caption(), state().JumpQuestions(f->game().pair()));
    // The air bar's width lives in its tag: a relayout keeps it.
    Touch(*f, BoxOf(*f, false));
    f->ResizePic_Click();
    // Scaling rounds to whole steps on the screen, so the enlarged width is compared with a margin
    // of 15; back at scale 1 it must be exact.
    EXPECT_NEAR(f->AirLabel.Width(), 6495 * CurrentLayoutScale(), 15);
    f->ResizePic_Click();
    EXPECT_EQ(f->AirLabel.Width(), 6495);
}

// Sixteen right answers end each level: the box says so, the lives bonus is added and the
// next level's window takes the game over with the next pair; level 5 goes on as Level 6.
TEST_F(JumpWindow, ALevelWonHandsTheGameOnToTheNextLevelAndLevelFiveNeverEnds)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    int expectedScore = 0;
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(f, Level(level));
        EXPECT_EQ(f->levellabel.Caption(), QStringLiteral("Level %1").arg(level));
        for (int a = 0; a < 15; ++a) {
            // The bar is set to full before each answer, so that each is worth 9495 / 10 = 949
            // whatever the running timers have taken meanwhile.
            f->game().air = 9495;
            AnswerRight(*f, 1);
            expectedScore += 949;
        }
        EXPECT_EQ(f->ScoreLabel.Caption(), QString::number(expectedScore));
        // The count is taken just before the winning answer, so the check below proves that
        // winning shows exactly one box.
        const size_t boxes = messages->shown.size();
        f->game().air = 9495;
        // A QPointer turns null when its object is deleted, which lets the test tell an unloaded
        // window from a deleted one.
        QPointer<JumpForm> old(f);
        AnswerRight(*f, 1);
        // The last answer of a level brings its own 949 and a bonus of 3000 with all three lives
        // left. Level 1 therefore ends at 15 * 949 + 3949 = 18184.
        expectedScore += 949 + 3000;
        ASSERT_EQ(messages->shown.size(), boxes + 1);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Level %1 completed!").arg(level));
        EXPECT_EQ(Level(level), nullptr) << "the won level's window is gone";
        JumpForm* next = Level(level + 1);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->Visible());
        EXPECT_EQ(next->levellabel.Caption(), QStringLiteral("Level %1").arg(level + 1));
        EXPECT_EQ(next->ScoreLabel.Caption(), QString::number(expectedScore));
        // The count runs on across the levels: 16, 32, 48 and 64.
        EXPECT_EQ(state().JumpAnswered, 16 * level);
        EXPECT_EQ(VisibleBoxes(*next), 8);
        EXPECT_EQ(next->Label4.Caption(), state().JumpQuestions(next->game().pair()));
        EXPECT_TRUE(next->AnswerTimer.Enabled());
        EXPECT_FALSE(next->HelpPic.Visible());
        // The old window is unloaded from inside its own timer handler, so its deletion has to
        // wait for the event loop; only after this pump may the pointer be null.
        pump();
        EXPECT_TRUE(old.isNull()) << "deleted once its handler has returned";
        f = next;
    }
    // Level 5: the water stands full; its 16th answer gives the bonus and Level 6.
    EXPECT_EQ(f->waterlabel.Count(), 53);
    for (int a = 0; a < 16; ++a) {
        f->game().air = 9495;
        AnswerRight(*f, 1);
    }
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Level 5 completed!"));
    EXPECT_EQ(f->levellabel.Caption(), QStringLiteral("Level 6"));
    // The caption now says Level 6, but it is the same window, still found under level 5.
    EXPECT_EQ(Level(5), f);
    EXPECT_TRUE(f->AnswerTimer.Enabled());
    for (int k = 0; k < 16; ++k) EXPECT_FALSE(f->Label7(k).Visible());
    // Eighty right answers have been given by now, yet the count stands at 4 * 16: level 5 returns
    // to the value it started from and so can be played on.
    EXPECT_EQ(state().JumpAnswered, 64);
}

// The panel of a Picture, Sound or Pic-Sound exercise, and the sound played again by X
// and by Play.
void CheckPanel(JumpForm* f, MatchKind kind, qvtest::FakeMediaPlayer* media)
{
    // The callers hand over the result of startOn unchecked, so a failed start is caught here.
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Label4.Visible());
    EXPECT_FALSE(f->Label4Shape.Visible());
    const bool sound = kind != MatchKind::Picture;
    EXPECT_EQ(f->PlayButtonCover.Visible(), sound);
    EXPECT_EQ(f->Image2.Visible(), kind == MatchKind::Picture);
    if (kind == MatchKind::Picture) EXPECT_EQ(f->Image2.Picture(), f->game().question());
    // With a Pic-Sound exercise the four answers are pictures in Image3 and the text labels are
    // hidden; the other kinds show the answers as text in Label3.
    if (kind == MatchKind::PicSound) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(f->Image3(j).Visible());
            EXPECT_FALSE(f->Label3(j).Visible());
            EXPECT_EQ(f->Image3(j).Picture(), f->game().candidate(j));
            EXPECT_EQ(f->Label3Shape(j).Width(), 2156);
        }
    } else {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(f->Label3Shape(j).Height(), 607.5);
            EXPECT_EQ(f->Label3(j).Caption(), f->game().candidate(j));
        }
    }
    // A Picture exercise has no sound to check, so the fake player is left alone from here on.
    if (!sound) return;
    EXPECT_EQ(f->PlayButtonLabel.Caption(), QStringLiteral("Play (X)"));
    // back() needs a non-empty list, so the check has to be fatal.
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), f->game().question());
    // Further plays are counted from here, since opening the question has already added to the
    // list.
    const size_t played = media->played.size();
    QTest::keyClick(f, Qt::Key_X);
    EXPECT_EQ(media->played.size(), played + 1) << "X plays the question again";
    ClickThrough(*f, f->PlayButtonLabel);
    EXPECT_EQ(media->played.size(), played + 2) << "and so does Play";
}

TEST_F(JumpWindow, APictureExerciseShowsItsQuestionPicture)
{
    SetRandomSeed(57);
    // The exercise refers to files in a folder beside it, so that folder is copied along with it.
    CheckPanel(startOn(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"))), MatchKind::Picture, media);
}

TEST_F(JumpWindow, ASoundExercisePlaysItsQuestion)
{
    SetRandomSeed(57);
    CheckPanel(startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds"))), MatchKind::Sound, media);
}

TEST_F(JumpWindow, APicSoundExerciseShowsFourPicturesAndPlaysItsQuestion)
{
    SetRandomSeed(57);
    CheckPanel(startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files"))), MatchKind::PicSound, media);
}

// A question picture that cannot be read shows the placeholder; the game goes on.
TEST_F(JumpWindow, AnUnreadableQuestionPictureShowsThePlaceholder)
{
    const QString path = copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics"));
    // The files are spoiled in the test's temporary copy, and before the game starts, so that
    // whichever picture is drawn as the question cannot be read.
    for (const QString& f : QDir(tempPath(QStringLiteral("Nature_pics"))).entryList(QDir::Files)) {
        QFile broken(tempPath(QStringLiteral("Nature_pics/") + f));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
    }
    SetRandomSeed(57);
    JumpForm* f = startOn(path);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Image2.Visible());
    EXPECT_TRUE(f->Image2.hasPicture());
    // A picture is shown, but not the question's own, so the two checks together prove the
    // replacement.
    EXPECT_NE(f->Image2.Picture(), f->game().question()) << "the placeholder stands in";
    // A score above 0 shows that the right answer is still recognised and counted without the real
    // picture.
    Touch(*f, BoxOf(*f, true));
    EXPECT_NE(f->ScoreLabel.Caption(), QStringLiteral("0"));
}

// Full screen and back: everything the game has moved stays where it was in the level.
TEST_F(JumpWindow, AResizeKeepsWhatTheGameMovedAndEndsAJump)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // Five ticks take the lift, the floor and the first monster away from their starting places; a
    // relayout that went back to the design positions would then be noticed.
    for (int t = 0; t < 5; ++t) {
        f->LiftTimer_Timer();
        f->FloorMoveTimer_Timer();
        f->Monster1Timer_Timer();
    }
    f->game().crumbles[2].r.top += 40;
    // The height shrinks by what the top has sunk, so the block's lower edge stays where it was,
    // as with a block half crumbled.
    f->game().crumbles[2].r.height -= 40;
    QTest::keyClick(f, Qt::Key_Right);
    QTest::keyClick(f, Qt::Key_Up);
    // One tick leaves the jump running in mid-air, the state in which the relayout has to end it.
    f->JumpTimer_Timer();
    // The places are copied before the relayout, because the comparison needs the values from
    // before it rather than whatever the game holds afterwards.
    const Rect figure = f->game().figure, lift = f->game().solids[kLiftBlock].r, floor = f->game().solids[kFloorBlock].r;
    const Rect monster = f->game().monsters[0], crumble = f->game().crumbles[2].r;
    f->ResizePic_Click();
    EXPECT_GT(CurrentLayoutScale(), 1);
    // Scale and offset are read inside the lambda at each call, so the same check serves the full
    // screen and the normal layout.
    const auto at = [&](const VbControl& c, const Rect& r) {
        const double s = CurrentLayoutScale(), off = CurrentLayoutOffsetX();
        EXPECT_NEAR(c.Left(), off + r.left * s, 15) << r.left;
        EXPECT_NEAR(c.Top(), r.top * s, 15) << r.top;
        EXPECT_NEAR(c.Width(), r.width * s, 15);
    };
    at(f->FaceImage, figure);
    at(f->Label1(kLiftBlock), lift);
    at(f->Label1(kFloorBlock), floor);
    at(f->MonsterImage1, monster);
    at(f->Label2(2), crumble);
    EXPECT_FALSE(f->JumpTimer.Enabled()) << "a relayout ends the jump";
    EXPECT_TRUE(f->DropTimer.Enabled());
    f->ResizePic_Click();
    EXPECT_EQ(CurrentLayoutScale(), 1);
    at(f->FaceImage, figure);
    at(f->Label2(2), crumble);
}

TEST_F(JumpWindow, RestartOnAnyLevelBeginsANewGameAtLevelOne)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // Sixteen right answers win level 1, so the restart is tried from a later window with a score
    // and a count that have to be cleared.
    AnswerRight(*f, 16);
    pump();
    JumpForm* two = Level(2);
    ASSERT_NE(two, nullptr);
    ClickThrough(*two, two->RestartLabel);
    pump();
    EXPECT_EQ(Level(2), nullptr);
    JumpForm* one = Level(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->Visible());
    EXPECT_EQ(one->ScoreLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(state().JumpLives, 3);
    EXPECT_EQ(state().JumpAnswered, 0);
    EXPECT_EQ(one->levellabel.Caption(), QStringLiteral("Level 1"));
}

TEST_F(JumpWindow, HelpShowsTheInstructionsThenRestartsTheTimedGame)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // One right answer makes the score differ from 0, so the 0 at the end proves a new game rather
    // than the old one going on.
    Touch(*f, BoxOf(*f, true));
    ClickThrough(*f, f->HelpPic);
    pump();
    // Help shows two boxes in a row, the instructions and then the notice of the restart, hence
    // the look at the last but one. With fewer than two, the unsigned subtraction below would wrap
    // round.
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[messages->shown.size() - 2].prompt.contains(QStringLiteral("you lose some of your oxygen")));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Since you are playing a timed game, your game will now restart from the beginning."));
    JumpForm* again = Level(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ScoreLabel.Caption(), QStringLiteral("0"));
}

TEST_F(JumpWindow, FewerThanFourDifferentMatchesKeepTheTileAsItsReason)
{
    // There are four questions but the answer x occurs twice, which leaves only x, y and z: too
    // few to fill four different slots.
    page = open(textMatchFile(QStringLiteral("three.PVL"), {"a", "b", "c", "d"}, {"x", "y", "z", "x"}));
    ASSERT_NE(page, nullptr);
    const int tile = page->tileIndex(QStringLiteral("_jmp_"));
    ASSERT_GE(tile, 0);
    // The tile is clicked all the same, to show that it opens no window and leaves the page in
    // place.
    Click(page->Image1(tile));
    pump();
    EXPECT_EQ(Level(1), nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There are fewer than 4 different matches."));
}

// ----- moving platforms, hazards, lives, Return ---------------------------------------

TEST_F(JumpWindow, TheLiftCarriesTheFloorSlidesAndBlackBlocksCrumble)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // Level 1's lift (720, 5760): the figure on it rides up with it.
    f->game().figure = {780, 5760 - 495, kFigureWidth, kFigureHeight};
    // The figure was put on the lift by hand, with no fall tick to find the ground, so its
    // standing is set by hand too.
    f->game().onGround = true;
    f->Draw();
    f->LiftTimer_Timer();
    EXPECT_EQ(DesignTop(f->Label1(kLiftBlock)), 5730);
    // The lift's step of 30 is passed on to the figure: 5265 becomes 5235, which keeps it on the
    // lift.
    EXPECT_EQ(DesignTop(f->FaceImage), 5760 - 495 - 30);
    EXPECT_EQ(ReadBoxTag(f->Label1(kLiftBlock).Tag()).top, 5730) << "its tag keeps its place";
    // The moving floor slides by itself.
    f->FloorMoveTimer_Timer();
    EXPECT_EQ(DesignLeft(f->Label1(kFloorBlock)), 3750);
    EXPECT_EQ(ReadBoxTag(f->Label1(kFloorBlock).Tag()).left, 3750);
    // On crumbling block 0 (9600, 5160) the block sinks and goes on the eighth tick.
    f->game().figure = {9600, 5160 - 495, kFigureWidth, kFigureHeight};
    f->Draw();
    for (int t = 0; t < 8; ++t) {
        f->CollapseTimer_Timer();
        // After each collapse tick the figure falls for twenty ticks, so that it stands on the
        // sunken block again before the next one; a block crumbles under a figure that is on it.
        for (int d = 0; d < 20; ++d) f->DropTimer_Timer();
    }
    EXPECT_FALSE(f->Label2(0).Visible());
    // The figure's top is now lower than the block's surface was, so it has fallen through the
    // gap.
    EXPECT_GT(DesignTop(f->FaceImage), 5160);
}

// A hit flashes the window black; 30 ms later the flash's tick costs the life: the
// message, then the figure, the second monster, the crumbling blocks and the air back.
TEST_F(JumpWindow, SpikesMonstersAndTheAirEachCostOneLife)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    // Checks one hit from flash to white window by running the flash's tick directly. That tick
    // takes the life, so the number of lives may only be checked after this call.
    const auto flashOut = [&] {
        EXPECT_TRUE(f->FlashTimer.Enabled());
        EXPECT_EQ(f->BackColor(), QColor(0, 0, 0));
        f->FlashTimer_Timer();
        EXPECT_FALSE(f->FlashTimer.Enabled());
        EXPECT_EQ(f->BackColor(), QColor(255, 255, 255));
    };
    // A spike: the figure's head in hanging spike 0 (720, 3000).
    f->game().figure = {720, 3100, kFigureWidth, kFigureHeight};
    f->Draw();
    f->SpikeTimer_Timer();
    flashOut();
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Click OK to restart the clock."));
    EXPECT_EQ(state().JumpLives, 2);
    // The pictures of the lives go out from the highest index: with 2 lives left, 0 and 1 still
    // show.
    EXPECT_FALSE(f->Image1(2).Visible());
    EXPECT_TRUE(f->Image1(1).Visible());
    EXPECT_EQ(DesignLeft(f->FaceImage), 1800);
    EXPECT_EQ(DesignTop(f->FaceImage), 5880);
    EXPECT_EQ(DesignLeft(f->MonsterImage2), 7320 - 375);
    EXPECT_TRUE(f->AirTimer.Enabled());
    // A monster: the second monster steps into the figure.
    f->game().figure = {f->game().monsters[1].left - 400, f->game().monsters[1].top, kFigureWidth, kFigureHeight};
    // The monster is made to walk left, towards the figure standing 400 to its left, so that its
    // next step brings the two together.
    f->game().monsterRight[1] = false;
    f->Draw();
    f->Monster2Timer_Timer();
    flashOut();
    EXPECT_EQ(state().JumpLives, 1);
    // The air: a bar of 30 runs out at the next tick, and the last life ends the game.
    f->game().air = 30;
    // The bar loses at least its last 30 in this one tick, so it is empty and disappears, and the
    // hit follows as with a spike.
    f->AirTimer_Timer();
    EXPECT_FALSE(f->AirLabel.Visible());
    flashOut();
    EXPECT_EQ(state().JumpLives, 0);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
    // The game's end has to stop the timers themselves, since a tick still running could move
    // things or cost another life behind the message.
    for (VbTimer* t : {&f->Timer1, &f->DropTimer, &f->AirTimer, &f->AnswerTimer, &f->Monster1Timer, &f->LiftTimer})
        EXPECT_FALSE(t->Enabled());
    EXPECT_FALSE(f->AirLabel.Visible());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(f->Image1(k).Visible());
    // Nothing moves afterwards; Help only shows the help.
    const double left = f->FaceImage.Left();
    QTest::keyClick(f, Qt::Key_Right);
    QTest::keyClick(f, Qt::Key_Up);
    EXPECT_EQ(f->FaceImage.Left(), left);
    EXPECT_FALSE(f->JumpTimer.Enabled());
    const size_t boxes = messages->shown.size();
    ClickThrough(*f, f->HelpPic);
    pump();
    // One box only: the instructions come without the notice of a restart that a running game
    // adds.
    EXPECT_EQ(messages->shown.size(), boxes + 1);
    EXPECT_EQ(Level(1), f) << "no restart after the game is over";
    EXPECT_FALSE(f->Timer1.Enabled());
}

TEST_F(JumpWindow, ReturnAndTheCloseBoxShowThePage)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    ClickThrough(*f, f->CloseLabel);
    pump();
    EXPECT_EQ(Level(1), nullptr);
    EXPECT_TRUE(page->Visible());
    // The game is started a second time from the same page, which also shows that Return left the
    // tile usable.
    Click(page->Image1(page->tileIndex(QStringLiteral("_jmp_"))));
    pump();
    f = Level(1);
    ASSERT_NE(f, nullptr);
    // This time the window is closed as its close box would do it, without the Return button, and
    // it must end the same way.
    f->close();
    pump();
    EXPECT_EQ(Level(1), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(JumpWindow, ASingleGameFileOpensLevelOneAndCloseEndsTheExercise)
{
    copyExample(QStringLiteral("Food.PVL"));
    // The new name, with _jmp_ in front and the ending _VL, makes it a file for this one game,
    // which opens level 1 without a click on a tile.
    QFile::rename(tempPath(QStringLiteral("Food.PVL")), tempPath(QStringLiteral("_jmp_Food._VL")));
    SetRandomSeed(57);
    open(tempPath(QStringLiteral("_jmp_Food._VL")));
    JumpForm* f = Level(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1Label.Caption(), QStringLiteral("Close"));
    ClickThrough(*f, f->CloseLabel);
    pump();
    EXPECT_EQ(Level(1), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr) << "the single game's page closes too";
}

TEST_F(JumpWindow, TheWaterOfLevelFourTravelsAndDrainsFasterOverTheHead)
{
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    for (int level = 1; level <= 3; ++level) {
        // The window is looked up for each level, since the sixteenth answer replaces it by the
        // next one.
        AnswerRight(*Level(level), 16);
        pump();
    }
    f = Level(4);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->waterlabel.Count(), 47);
    EXPECT_TRUE(f->floodtimer.Enabled());
    // With 47 strips the highest index is 46; it is the surface at first, and one tick later the
    // surface has moved on to strip 45.
    EXPECT_TRUE(f->waterlabel(46).Visible());
    f->floodtimer_Timer();
    EXPECT_FALSE(f->waterlabel(46).Visible());
    EXPECT_EQ(f->waterlabel(45).BorderStyle(), 1);
    // The head under the surface: the bar drains 120 a tick.
    f->game().figure = {2000, 5880, kFigureWidth, kFigureHeight};
    f->Draw();
    f->floodtimer_Timer();
    // The air is read after the flood's tick and right before the air's, so the difference is that
    // of a single tick.
    const double air = f->game().air;
    f->AirTimer_Timer();
    EXPECT_EQ(f->game().air, air - 120);
    // Blocks in the water still hold the figure.
    for (int d = 0; d < 20; ++d) f->DropTimer_Timer();
    EXPECT_EQ(f->game().figure.top, 5880);
}

// The question's sound on the test run's private sound server, through the real player:
// it plays with the question, and X and Play play it again.
class JumpAudio : public JumpWindow {
protected:
    // The real player is put in place after the base class has set up, so that it is the one in
    // use when the window opens.
    void SetUp() override
    {
        JumpWindow::SetUp();
        // A skip in SetUp keeps the test body from running, so the player pointer is not used
        // while it is still null.
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<platform::QtMediaPlayer>();
        // The plain pointer is taken before the move, because ownership passes to the platform and
        // p is empty afterwards; the test only looks through it.
        player = p.get();
        platform::setMediaPlayer(std::move(p));
    }
    platform::QtMediaPlayer* player = nullptr;
};

TEST_F(JumpAudio, XAndPlayPlayTheQuestionAgain)
{
    SetRandomSeed(57);
    JumpForm* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().question());
    // The first playing has to end before X is pressed, otherwise the check that follows would
    // succeed on the old sound. The wait gives up after 15 seconds.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000)) << "the sound never ended";
    QTest::keyClick(f, Qt::Key_X);
    EXPECT_TRUE(player->isPlaying()) << "X plays it again";
    ASSERT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000));
    ClickThrough(*f, f->PlayButtonLabel);
    EXPECT_TRUE(player->isPlaying()) << "and so does Play";
    EXPECT_EQ(player->currentFile(), f->game().question());
    ClickThrough(*f, f->CloseLabel);
    pump();
    // The sound was started again just before the click, so its silence here comes from the
    // closing window.
    EXPECT_FALSE(player->isPlaying()) << "Return ends the sound with the window";
}

// Grabs of the five levels at 1024 x 768 for a look (run by hand with
// --gtest_also_run_disabled_tests; QV_JUMP_GRABS names the folder).
TEST_F(JumpWindow, DISABLED_GrabsOfTheFiveLevels)
{
    const QString folder = qEnvironmentVariable("QV_JUMP_GRABS", QDir::tempPath());
    SetRandomSeed(57);
    JumpForm* f = startFood();
    ASSERT_NE(f, nullptr);
    f->ResizePic_Click();   // full screen: the next levels open so too
    for (int level = 1; level <= 5; ++level) {
        f = Level(level);
        ASSERT_NE(f, nullptr);
        for (int t = 0; t < 12; ++t) {
            f->MonsterImage1.setVisible(true);
            f->Monster1Timer_Timer();
            f->Monster2Timer_Timer();
            f->LiftTimer_Timer();
            f->FloorMoveTimer_Timer();
            f->floodtimer_Timer();
        }
        // A wrong touch shortens the air bar and removes a box, so the grab shows a game under
        // way.
        Touch(*f, BoxOf(*f, false));
        // The touch has moved the figure onto a box, so it is put back at the level's own starting
        // place before the grab.
        f->game().figure = {f->game().map().figure.left, f->game().map().figure.top, kFigureWidth, kFigureHeight};
        f->Draw();
        f->grab().save(folder + QStringLiteral("/jump-level%1.png").arg(level));
        // Winning opens the next level's window for the next round; level 5 has no successor, so
        // it is left as it is.
        if (level < 5) AnswerRight(*f, 16);
        pump();
    }
}

} // namespace

} // namespace jumpwindow
