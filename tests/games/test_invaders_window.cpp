// Invaders played as a learner plays it, the timers' handlers called by the test: the
// board, Start, the fall, the shots, the lives, the end boxes, the flashing, help, the
// full screen, and the Pic-Sound game's listening between the sounds.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "games/invaders/frmPSInvaders.h"
#include "games/invaders/frmTextInvaders.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"
#include "support/TeacherActivity.h"

namespace invaderswindow {

using namespace qv;
using namespace qv::invaders;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::WrongPosition;

namespace {

// Presses and releases in the widget's centre. The button is a parameter so that a test can show
// the right button being ignored.
void Press(QWidget& w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&w, button, {}, w.rect().center());
    QTest::mouseRelease(&w, button, {}, w.rect().center());
}

// A board position holding the falling prompt's answer.
int RightPosition(const InvadersGame& g)
{
    // Compares answer texts and not pair numbers, because any position showing the right text
    // counts as a hit. Returns -1 when none is left, which callers must not press.
    for (int p = 0; p < g.size(); ++p)
        if (g.positionInPlay(p) && g.boardAnswer(p) == g.answer(g.target())) return p;
    return -1;
}

// Each test opens an activity page, starts Invaders from its tile and then works on the window's
// controls. Timer handlers are called directly, so one call stands for one tick and no test has to
// wait for the clock.
class InvadersWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        // The program title is part of the window captions compared below, so it is set before a
        // window opens.
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    template <class W>
    W* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_inv_"));
        EXPECT_GE(tile, 0);
        // A missing or hidden tile gives nullptr, so the calling test stops at its own ASSERT
        // instead of clicking something that is not there.
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return Host().find<W>();
    }
    frmTextInvaders* startFood() { return startOn<frmTextInvaders>(copyExample(QStringLiteral("Food.PVL"))); }
    frmPSInvaders* startColours()
    {
        return startOn<frmPSInvaders>(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    }
    // A shot at a position, then the shot line's 50 ms.
    static void Shoot(frmTextInvaders& f, int position)
    {
        Press(f.CoverLabel1(position));
        // Ends the shot by hand. While the shot line is showing, further presses are ignored, so
        // two presses in a row without this call would count as one.
        f.shoottimer_Timer();
    }
    // The fall until the prompt has reached the current line.
    static void FallToTheLine(InvadersForm& f)
    {
        const int lives = f.game().lives();
        // Ticks until a life goes. The limit of 1000 keeps a prompt that never arrives from
        // hanging the test, which is why callers check the lives afterwards.
        for (int n = 0; n < 1000 && f.game().lives() == lives; ++n) f.Timer1_Timer();
    }
    // Counts the message boxes with exactly this text, so a test can also show that a box came
    // only once.
    int boxesWith(const QString& prompt) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.prompt == prompt;
        return n;
    }
};

TEST_F(InvadersWindow, FoodIsShotDownToTheEnd)
{
    SetRandomSeed(12);
    frmTextInvaders* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Text Invaders - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label9.Caption(), QStringLiteral("Score:"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Total Possible:"));
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("Difficulty"));
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Start"));
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("3"));
    // Twelve pairs at difficulty 3: 12 * 3 * 10 + 90 = 450. One step harder makes it 12 * 4 * 10 +
    // 90 = 570.
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("450"));
    EXPECT_EQ(f->Label6.Top(), f->Label5.Top() + f->Label5.Height() + 60);

    // Twelve numbered answers in three columns of four rows.
    ASSERT_EQ(f->game().size(), 12);
    // The answers fill row by row: answer 4 stands in column 1 of row 1, at 120 + 3345 across and
    // 4560 + 825 down. The answer texts stay disabled until Start.
    for (int i = 0; i < 12; ++i) {
        const VbShape& box = f->LabelShape1(i);
        EXPECT_EQ(box.Left(), 120 + (i % 3) * 3345) << i;
        EXPECT_EQ(box.Top(), 4560 + (i / 3) * 825) << i;
        EXPECT_EQ(box.Width(), 3300);
        EXPECT_EQ(box.Height(), 780);
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(f->Label4(i).Caption(), QString::number(i + 1));
        EXPECT_EQ(f->Label1(i).Caption(), f->game().boardAnswer(i));
        EXPECT_FALSE(f->Label1(i).Enabled());
        EXPECT_EQ(f->CoverLabel1(i).Left(), box.Left());
        EXPECT_GE(f->Label1(i).Top(), box.Top());
        EXPECT_LE(f->Label1(i).Top() + f->Label1(i).Height(), box.Top() + box.Height() + 1) << i;
    }
    // The window has controls for the largest game, and those beyond the number of pairs must stay
    // hidden.
    for (int i = 12; i < kMostPairs; ++i) EXPECT_FALSE(f->Label1(i).Visible());

    Click(f->Command3);
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("4"));
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("570"));

    Click(f->Command2);
    EXPECT_FALSE(f->Command2.Enabled());
    EXPECT_FALSE(f->Command1.Enabled());
    EXPECT_FALSE(f->Command3.Enabled());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Label2.Visible());
    EXPECT_EQ(f->Label2.Caption(), f->game().prompt(f->game().target()));
    // The button is disabled since Start, so the click must leave the difficulty at 4.
    Click(f->Command3);
    EXPECT_EQ(f->Label7.Caption(), QStringLiteral("4")) << "the difficulty is set before Start";

    const double top = f->Label2.Top();
    f->Timer1_Timer();
    // With 12 left at difficulty 4 the step is 10 + 50 = 60. The comparison with the label allows
    // a deviation of one twip.
    EXPECT_NEAR(f->Label2.Top(), top + FallStep(12, 4, 4), 1);

    // A wrong shot: 5 x 4 off, the green line thinner; the prompt falls on.
    Shoot(*f, WrongPosition(f->game()));
    EXPECT_EQ(f->Label3.Caption(), QStringLiteral("-20"));
    EXPECT_EQ(f->Line1(2).BorderWidth(), 5);

    int right = 0;
    while (f->game().phase() == Phase::Playing) {
        const int p = RightPosition(f->game());
        // Stops the test before -1 could be used as a position.
        ASSERT_GE(p, 0);
        Shoot(*f, p);
        ++right;
        // An answer consists of four controls: its box, the cover taking the presses, the number
        // and the text. All of them must go, or a part of the cleared answer would stay on the
        // board.
        EXPECT_FALSE(f->LabelShape1(p).Visible());
        EXPECT_FALSE(f->CoverLabel1(p).Visible());
        EXPECT_FALSE(f->Label4(p).Visible());
        EXPECT_FALSE(f->Label1(p).Visible());
        // The last right shot ends the game and brings no further prompt, so the new prompt is
        // checked only while the game is still on.
        if (f->game().phase() == Phase::Playing) {
            EXPECT_TRUE(f->Label2.Visible());
            EXPECT_EQ(f->Label2.Caption(), f->game().prompt(f->game().target()));
            EXPECT_GE(f->game().fallLeft(), 50);
            EXPECT_LT(f->game().fallLeft(), 5050);
        }
    }
    EXPECT_EQ(right, 12);
    EXPECT_EQ(boxesWith(QStringLiteral("You have survived!")), 1);
    // The wrong shot, twelve right ones at 40 and three lives at 30 make -20 + 480 + 90 = 550.
    EXPECT_EQ(f->Label3.Caption(), QString::number(-20 + 12 * 40 + 3 * 30));
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_FALSE(f->Label2.Visible());
    for (int i = 0; i < kMostPairs; ++i) EXPECT_FALSE(f->Label1(i).Enabled());

    // Leaving closes the game window and shows the page again, which was hidden while the game
    // ran.
    Click(f->Command6);
    pump();
    EXPECT_EQ(Host().find<frmTextInvaders>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(InvadersWindow, PressesWithTheRightButtonBeforeStartOnAClearedAnswerOrWithinTheShotDoNothing)
{
    SetRandomSeed(13);
    frmTextInvaders* f = startFood();
    ASSERT_NE(f, nullptr);
    Press(f->CoverLabel1(0));
    EXPECT_FALSE(f->shootline.Visible()) << "before Start";
    Click(f->Command2);
    const int right = RightPosition(f->game());
    // The right answer is chosen on purpose: had the right button counted, the number of items
    // left would have dropped.
    Press(f->CoverLabel1(right), Qt::RightButton);
    EXPECT_FALSE(f->shootline.Visible());
    EXPECT_EQ(f->game().itemsLeft(), 12);

    // Press is used without the timer handler, so the shot stays open for the checks that follow.
    // The score has already changed at this point: a shot is judged at the press, not when its
    // line disappears.
    Press(f->CoverLabel1(WrongPosition(f->game())));
    EXPECT_TRUE(f->shootline.Visible());
    EXPECT_TRUE(f->shoottimer.Enabled());
    EXPECT_EQ(f->game().score(), -15);
    // The line runs from the pressed answer's centre to the falling text's centre.
    const VbLabel& text = f->Label2;
    EXPECT_NEAR(f->shootline.Y2(), text.Top() + text.Height() / 2, 1);
    // This would be a hit if it were judged, but the shot line of the previous press is still up.
    Press(f->CoverLabel1(right));
    EXPECT_EQ(f->game().itemsLeft(), 12) << "within the 50 ms of the last shot";
    f->shoottimer_Timer();
    EXPECT_FALSE(f->shootline.Visible());

    Shoot(*f, right);
    EXPECT_EQ(f->game().itemsLeft(), 11);
    const int score = f->game().score();
    // The same position again, now cleared: neither the score nor the shot line may react.
    Shoot(*f, right);
    EXPECT_EQ(f->game().score(), score) << "a cleared answer";
    EXPECT_FALSE(f->shootline.Visible());
}

TEST_F(InvadersWindow, APromptReachingTheLineTakesItAndFallsAgainUntilTheLastLifeFlashesToGameOver)
{
    SetRandomSeed(14);
    frmTextInvaders* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    const int target = f->game().target();
    // The first of three falls. The game goes on with the same target, placed at 100 from the top
    // and at a newly drawn left.
    FallToTheLine(*f);
    EXPECT_EQ(f->game().lives(), 2);
    EXPECT_FALSE(f->Line1(2).Visible());
    EXPECT_TRUE(f->Line1(1).Visible());
    EXPECT_EQ(f->game().target(), target) << "the same prompt falls again";
    EXPECT_EQ(f->Label2.Top(), 100);
    EXPECT_EQ(f->Label2.Left(), f->game().fallLeft());
    // It falls straight down.
    const double left = f->Label2.Left();
    f->Timer1_Timer();
    EXPECT_EQ(f->Label2.Left(), left);

    FallToTheLine(*f);
    FallToTheLine(*f);
    EXPECT_EQ(f->game().lives(), 0);
    EXPECT_EQ(f->game().phase(), Phase::Flashing);
    const double stopped = f->Label2.Top();
    const int score = f->game().score();
    // The right answer is pressed, so an unchanged score shows that the flashing phase refuses
    // even a hit.
    Press(f->CoverLabel1(RightPosition(f->game())));
    EXPECT_EQ(f->game().score(), score);

    const std::set<QRgb> colours = {Bgr(0x0000FF).rgb(), Bgr(0x00FFFF).rgb(), Bgr(0x0080FF).rgb(),
                                    Bgr(0x000080).rgb(), Bgr(0xFFFFFF).rgb()};
    // After the last life the same timer that moved the prompt drives the flashing. Thirty ticks
    // change the background while the prompt stands still and no box appears; the 31st sets the
    // final colour, hides the prompt, stops the timer and shows the box.
    for (int tick = 0; tick < 30; ++tick) {
        f->Timer1_Timer();
        EXPECT_TRUE(colours.count(f->BackColor().rgb())) << tick;
        EXPECT_EQ(f->Label2.Top(), stopped);
        EXPECT_TRUE(messages->shown.empty());
    }
    for (int i = 0; i < kMostPairs; ++i) EXPECT_FALSE(f->Label1(i).Enabled());
    f->Timer1_Timer();
    EXPECT_EQ(f->BackColor(), Bgr(0x000040));
    EXPECT_FALSE(f->Label2.Visible());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(f->game().phase(), Phase::Over);
    EXPECT_EQ(f->BackColor(), Bgr(0x000040)) << "the dark background stays";
}

TEST_F(InvadersWindow, TheLastShotsLineVanishesUnderTheSurvivalBox)
{
    SetRandomSeed(15);
    frmTextInvaders* f = startOn<frmTextInvaders>(
        textMatchFile(QStringLiteral("two.pvl"), {"one", "two"}, {"uno", "dos"}));
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    Shoot(*f, RightPosition(f->game()));
    // The starting values matter: ticking starts as false, so the test fails if the box never
    // appears and the responder never runs.
    bool ticking = false, timerOff = true;
    messages->responder = [&](const MessageRequest& r) {
        if (r.prompt == QStringLiteral("You have survived!")) {
            ticking = f->shoottimer.isTicking();
            timerOff = !f->Timer1.Enabled();
            // The handler is called while the box is still open, as the timer would fire in a
            // running program. The line must vanish then and not wait for the box to close.
            f->shoottimer_Timer();
        }
        return QStringLiteral("Okay");
    };
    // Press and not Shoot, because the timer handler has to run inside the box and not after it.
    Press(f->CoverLabel1(RightPosition(f->game())));
    EXPECT_TRUE(ticking);
    EXPECT_TRUE(timerOff) << "the fall stops before the box";
    EXPECT_FALSE(f->shootline.Visible());
}

TEST_F(InvadersWindow, VerbsPlaysSixteenAnswersInTwoColumnsOfEight)
{
    SetRandomSeed(16);
    frmTextInvaders* f = startOn<frmTextInvaders>(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->game().size(), 16);
    // Sixteen answers fill two columns: answer 15 stands in column 1 of row 7, at 120 + 5025
    // across and 4560 + 7 * 420 down.
    for (int i = 0; i < 16; ++i) {
        const VbShape& box = f->LabelShape1(i);
        EXPECT_EQ(box.Left(), 120 + (i % 2) * 5025) << i;
        EXPECT_EQ(box.Top(), 4560 + (i / 2) * 420) << i;
        EXPECT_EQ(box.Width(), 4980);
        EXPECT_EQ(box.Height(), 375);
        EXPECT_EQ(f->Label1(i).Left(), box.Left() + 540);
    }
    EXPECT_TRUE(f->cmdmore.Visible());
    Click(f->cmdmore);
    pump();
    // The button for more is visible at the limit too, but pressing it must leave the count at 16.
    EXPECT_EQ(state().GameItemCount, 16) << "16 is the most";
    Click(f->cmdless);
    pump();
    // The window is looked up again after the change of count, since the game is dealt anew and
    // the earlier pointer may no longer be the current window.
    f = Host().find<frmTextInvaders>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().size(), 15);
    // Fifteen is divisible by three and gets three columns, so the boxes become narrower although
    // there are fewer of them.
    EXPECT_EQ(f->LabelShape1(0).Width(), 3300) << "fifteen stand in three columns";
}

TEST_F(InvadersWindow, HelpBeforeStartOnlyHelpsAndAfterStartRestartsWithANewDraw)
{
    SetRandomSeed(17);
    frmTextInvaders* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Look at the text item that falls from the top of the screen")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    // Before Start nothing has been played yet, so help leaves the same window standing.
    EXPECT_EQ(Host().find<frmTextInvaders>(), f);

    Click(f->Command2);
    f->Timer1_Timer();
    bool fallStopped = false;
    messages->responder = [&](const MessageRequest&) {
        // Read while the box is open: the prompt must not go on falling behind the instructions.
        // After the box it would be too late to tell, because the game restarts.
        fallStopped = !f->Timer1.Enabled();
        return QStringLiteral("Okay");
    };
    Click(f->HelpPic);
    EXPECT_TRUE(fallStopped);
    EXPECT_EQ(messages->last().title, QStringLiteral("Restarting Game."));
    pump();
    // The restart opens a new window, so everything below is checked on this pointer and not on f.
    frmTextInvaders* fresh = Host().find<frmTextInvaders>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->game().phase(), Phase::Ready);
    EXPECT_TRUE(fresh->Command2.Enabled());
    EXPECT_FALSE(fresh->Timer1.Enabled());
}

TEST_F(InvadersWindow, FullScreenDuringAFallKeepsThePromptsPlaceInProportion)
{
    SetRandomSeed(18);
    frmTextInvaders* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    for (int i = 0; i < 20; ++i) f->Timer1_Timer();
    // The game keeps the prompt's place in design units, whatever the size of the window. The
    // labels get it multiplied by the layout scale, with a horizontal offset added, so resizing
    // must not touch these two numbers.
    const double top = f->game().fallTop(), left = f->game().fallLeft();
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1);
    EXPECT_EQ(f->game().fallTop(), top);
    EXPECT_NEAR(f->Label2.Top(), top * s, 1);
    EXPECT_NEAR(f->Label2.Left(), CurrentLayoutOffsetX() + left * s, 1);
    EXPECT_TRUE(f->Timer1.Enabled()) << "the game goes on";
    // Box 4 is the middle one of the second row, at 120 + 3345 = 3465 in design units.
    EXPECT_NEAR(f->LabelShape1(4).Left(), CurrentLayoutOffsetX() + 3465 * s, 2);
    f->Timer1_Timer();
    // The step of 10 + 34 = 44 is added in design units and scaled afterwards, so the fall takes
    // the same number of ticks in full screen.
    EXPECT_NEAR(f->Label2.Top(), (top + FallStep(12, 3, 4)) * s, 1);
    // A shot still finds its answer.
    Shoot(*f, RightPosition(f->game()));
    EXPECT_EQ(f->game().itemsLeft(), 11);
}

TEST_F(InvadersWindow, APictureMatchPromptFallsAsAPictureOrItsPlaceholder)
{
    SetRandomSeed(19);
    frmTextInvaders* f = startOn<frmTextInvaders>(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Invaders - Quarvelin Play - Nature.PVP"));
    EXPECT_TRUE(f->picturePrompt());
    Click(f->Command2);
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_FALSE(f->Label2.Visible());
    // A picture starts above the visible area and slides in, where a text that starts again begins
    // at 100.
    EXPECT_EQ(f->Image1.Top(), -1400);
    f->Timer1_Timer();
    // Pictures fall with the factor 5, so they are a little faster than texts with the same number
    // left and the same difficulty.
    EXPECT_NEAR(f->Image1.Top(), -1400 + FallStep(f->game().size(), 3, 5), 1);
    // A picture that cannot be read falls as the placeholder.
    for (int i = 0; i < f->game().size(); ++i) QFile::remove(f->game().prompt(i));
    // The prompts are the paths of the picture files, which are gone now. The right shot brings
    // the next prompt, and hasPicture() must still hold for it because the placeholder takes its
    // place.
    Shoot(*f, RightPosition(f->game()));
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Image1.hasPicture());
    EXPECT_EQ(f->Image1.Top(), -1400);
    EXPECT_GE(f->Image1.Left(), 2000);
    EXPECT_LT(f->Image1.Left(), 7000);
}

// ---------------------------------------------------------------- Pic-Sound

TEST_F(InvadersWindow, ColoursHidesThePicturesWhileTheSoundPlaysAndTheInvaderFallsAfterIt)
{
    SetRandomSeed(20);
    frmPSInvaders* f = startColours();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Invaders - Quarvelin Play - Colours.PSS"));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("Score :"));
    const int n = f->game().size();
    ASSERT_EQ(n, 10);
    // The same layout function that the game board test checks gives the expected places. The
    // window is at design size here, so they compare without scaling.
    const CellBoard cells = LayoutCellBoard(n);
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(f->Image2(i).Visible());
        EXPECT_FALSE(f->Image2(i).Enabled());
        EXPECT_TRUE(f->Image2(i).hasPicture());
        EXPECT_EQ(f->Label1(i).Left(), cells.frames[static_cast<size_t>(i)].left);
        EXPECT_EQ(f->Label1(i).Top(), cells.frames[static_cast<size_t>(i)].top);
        EXPECT_EQ(f->Label1(i).BackColor(), Bgr(0xFFFFFF));
        EXPECT_EQ(f->Label4(i).Caption(), QString::number(i + 1));
        // There is one invader for each pair, all waiting at the top; the one belonging to the
        // target falls.
        EXPECT_TRUE(f->Image1(i).Visible());
        EXPECT_EQ(f->Image1(i).Top(), 0);
        EXPECT_LT(f->Image1(i).Left(), 10000);
    }
    EXPECT_EQ(cells.rows, 2);
    // Before Start the pictures take no press: picture, frame or number.
    Press(f->Image2(0));
    Press(f->Label1(1));
    Press(f->Label4(2));
    EXPECT_FALSE(f->Line2.Visible());

    Click(f->Command2);
    // Start does not begin the fall. It plays the target's sound, hides the pictures and leaves
    // the timer off until the sound has ended.
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->Timer1.Enabled());
    ASSERT_FALSE(media->played.empty());
    EXPECT_EQ(media->played.back(), f->game().prompt(f->game().target()));
    for (int i = 0; i < n; ++i) {
        EXPECT_FALSE(f->Image2(i).Visible());
        EXPECT_EQ(f->Label1(i).BackColor(), Bgr(0x000000));
    }
    const int invader = f->fallingInvader();
    // Invaders are numbered by pair, not by board position, so the target's number can be used
    // directly.
    EXPECT_EQ(invader, f->game().target());
    Press(f->Label1(RightPosition(f->game())));
    EXPECT_FALSE(f->Line2.Visible()) << "nothing can be shot while the sound plays";
    // The handler is called although the timer is off, so the window itself must refuse to move
    // anything while it is listening.
    f->Timer1_Timer();
    EXPECT_EQ(f->Image1(invader).Top(), 0) << "no invader moves while the sound plays";

    // Reports the end of the sound, which brings the pictures back, accepts presses again and
    // starts the fall.
    media->finish();
    EXPECT_FALSE(f->listening());
    EXPECT_TRUE(f->Timer1.Enabled());
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(f->Image2(i).Visible());
        EXPECT_TRUE(f->Image2(i).Enabled());
        EXPECT_EQ(f->Label1(i).BackColor(), Bgr(0xFFFFFF));
    }
    f->Timer1_Timer();
    // Ten left at difficulty 3 with the factor 6 give 18.67 + 10 + 36 = 64.67.
    EXPECT_NEAR(f->Image1(invader).Top(), FallStep(10, 3, 6), 1);
    media->finish();   // a stray end: nothing happens
    EXPECT_TRUE(f->Timer1.Enabled());

    // A wrong shot does not replay the sound.
    const size_t sounds = media->played.size();
    Press(f->Image2(WrongPosition(f->game())));
    EXPECT_TRUE(f->Line2.Visible());
    f->shottimer_Timer();
    EXPECT_EQ(media->played.size(), sounds);
    EXPECT_EQ(f->game().score(), -15);

    // A right shot on the number plays the next sound and hides the pictures again.
    const int right = RightPosition(f->game());
    // A cell can be pressed on its picture, its frame or its number; this press goes to the
    // number.
    Press(f->Label4(right));
    f->shottimer_Timer();
    // The wrong shot took 15 and the right one gave 30.
    EXPECT_EQ(f->game().score(), 15);
    EXPECT_FALSE(f->Image1(invader).Visible());
    EXPECT_FALSE(f->Label1(right).Visible());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_TRUE(f->listening());
    EXPECT_EQ(media->played.size(), sounds + 1);
    EXPECT_EQ(media->played.back(), f->game().prompt(f->game().target()));
    // The next target has an invader of its own, while the previous one has disappeared with its
    // cell.
    EXPECT_EQ(f->fallingInvader(), f->game().target());
    media->finish();
    // The end of a sound shows the pictures again, and that must leave out the cells already shot
    // down.
    EXPECT_FALSE(f->Image2(right).Visible()) << "a shot-down cell stays hidden";

    // The rest to the end.
    while (f->game().phase() == Phase::Playing) {
        Press(f->Image2(RightPosition(f->game())));
        f->shottimer_Timer();
        // The last right shot plays no further sound, so the end is reported only while the window
        // is listening.
        if (f->listening()) media->finish();
    }
    EXPECT_EQ(boxesWith(QStringLiteral("You have survived!")), 1);
    // That is -15 + 300 + 90 = 375.
    EXPECT_EQ(f->game().score(), -15 + 10 * 30 + 3 * 30);
}

TEST_F(InvadersWindow, APicSoundInvaderReachingTheLineFallsAgainWithoutItsSound)
{
    SetRandomSeed(21);
    frmPSInvaders* f = startColours();
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    media->finish();
    const int invader = f->fallingInvader();
    // Unlike a text or a picture, an invader is not given a new place across: it falls again in
    // its own column, so its left is kept for comparison.
    const double left = f->Image1(invader).Left();
    const size_t sounds = media->played.size();
    FallToTheLine(*f);
    EXPECT_EQ(f->game().lives(), 2);
    EXPECT_EQ(f->Image1(invader).Top(), 0);
    EXPECT_EQ(f->Image1(invader).Left(), left);
    // The learner has already heard this sound. The next fall starts at once, with the timer still
    // running and no new playback.
    EXPECT_EQ(media->played.size(), sounds);
    EXPECT_TRUE(f->Timer1.Enabled());
    FallToTheLine(*f);
    FallToTheLine(*f);
    // Thirty ticks of flashing and one more to end it, as in the text game.
    for (int tick = 0; tick <= 30; ++tick) f->Timer1_Timer();
    EXPECT_EQ(boxesWith(QStringLiteral("Game Over!")), 1);
    EXPECT_EQ(f->BackColor(), Bgr(0x000040));
    EXPECT_TRUE(f->Image1(invader).Visible()) << "the invader stays where it stopped";
    for (int i = 0; i < f->game().size(); ++i) EXPECT_FALSE(f->Image2(i).Enabled());
}

TEST_F(InvadersWindow, PicSoundHelpAfterStartRestartsAndReturnGoesBackToThePage)
{
    SetRandomSeed(22);
    frmPSInvaders* f = startColours();
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Look at the position of the pictures before you start")));
    Click(f->Command2);
    // Help is pressed while the first sound is still playing, so the restart also has to stop the
    // playback.
    Click(f->HelpPic);
    EXPECT_EQ(messages->last().title, QStringLiteral("Restarting Game."));
    EXPECT_FALSE(media->playing);
    pump();
    // A fresh window replaces the old one, and f must follow it before it is used again.
    f = Host().find<frmPSInvaders>();
    ASSERT_NE(f, nullptr);
    // A started game would show that the restart kept the old state.
    EXPECT_FALSE(f->game().started());
    EXPECT_TRUE(f->Visible());
    Click(f->Command6);
    pump();
    EXPECT_EQ(Host().find<frmPSInvaders>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// The Pic-Sound game on the test run's real sound server.
class InvadersAudio : public InvadersWindow {
protected:
    void SetUp() override
    {
        InvadersWindow::SetUp();
        // The skip also leaves SetUp, so the real player is installed only when there is a sound
        // server for it.
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    }
};

TEST_F(InvadersAudio, TheInvaderFallsOnlyAfterTheRealSoundHasEnded)
{
    SetRandomSeed(23);
    frmPSInvaders* f = startColours();
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->Image2(0).Visible());
    // The 15 seconds are only an upper limit; the wait ends as soon as the window stops listening.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000)) << "the sound never ended";
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Image2(0).Visible());
    f->Timer1_Timer();
    // Only the fact of moving is checked here; the exact step is covered by the test without real
    // sound.
    EXPECT_GT(f->Image1(f->fallingInvader()).Top(), 0);

    // A right shot plays the next sound, and the next invader waits for its end.
    Press(f->Image2(RightPosition(f->game())));
    f->shottimer_Timer();
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->Timer1.Enabled());
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000));
    EXPECT_TRUE(f->Timer1.Enabled());
}

TEST_F(InvadersAudio, ASoundThatCannotBePlayedEndsTheWaitingAtOnce)
{
    SetRandomSeed(24);
    const QString file = copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files"));
    // The sounds are deleted after copying and before the window opens, so the activity itself is
    // complete but none of its sounds can be played.
    for (const QString& wav : QDir(tempPath(QStringLiteral("Colours_files"))).entryList({QStringLiteral("*.wav")}))
        QFile::remove(tempPath(QStringLiteral("Colours_files/") + wav));
    frmPSInvaders* f = startOn<frmPSInvaders>(file);
    ASSERT_NE(f, nullptr);
    Click(f->Command2);
    // A failed playback must count as an ended one, or the game would stay in its listening state
    // with hidden pictures and no fall. The limit is far shorter than for real sounds, as nothing
    // is played.
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 3000)) << "the game waited for a missing sound";
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Image2(0).Visible());
    // The missing sound is passed over silently; a message box would interrupt the game at each
    // prompt.
    EXPECT_TRUE(messages->shown.empty());
}


// ---- A teacher's texts in every language

class InvadersInEveryLanguage : public qvtest::TeacherActivityTest {};

// Both Invaders windows over a teacher's file in each of the six languages: the side
// column's captions (Spanish "Puntuación:", Polish "Poziom trudności" and a wrapped
// "Maksymalnie :") stay whole inside the window, at design size and in full screen.
TEST_F(InvadersInEveryLanguage, TheSideColumnsCaptionsStayInside)
{
    // Both windows share InvadersForm, so one check serves for the two of them. The captions are
    // measured against the right edge of the Start button, which bounds the side column at design
    // size and in full screen alike.
    ExpectEveryTeacherWindowWhole<InvadersForm>({"pvl3", "pss3"}, QStringLiteral("_inv_"), [](InvadersForm& f, auto&) {
        for (const VbLabel* caption : {&f.Label5, &f.Label8})
            EXPECT_LE(caption->Left() + caption->Width(), f.Command2.Left() + f.Command2.Width());
    });
}

} // namespace

} // namespace invaderswindow
