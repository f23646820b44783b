// Football played as two teams play it, started from each page's tile and driven with
// clicks through the window, a fixed seed and the timers' handlers called by the test:
// the options and Start, the question screen of every kind with its answers, passes,
// shots, goals and their celebration, the kick-off, the end of both kinds of match, the
// sounds and their clock, help, the full screen, Return and a single game.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "games/football/frmSoccer.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"

namespace footballwindow {

using namespace qv;
using namespace qv::football;
using namespace quiztest;
using gamestest::ClickThrough;

namespace {

// Fixture shared by the football tests below. start() opens an exercise page and clicks its way to
// the game window; the static helpers then drive that window by clicks and by calling the timer
// handlers directly, so a test decides how many ticks pass. The helpers take the window as a
// parameter because Restart and help replace it, after which the old reference must not be used.
class FootballWindow : public QuizTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the two names. Tests compare against both: the caption
        // "Football - Quarvelin Play - Food.PVL" holds AppTitle, and a notice box is titled with
        // ProductName.
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
        state().ProductName = QStringLiteral("Quarvelin");
    }
    // Opens the file and clicks its page's Football tile.
    frmSoccer* start(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        // A negative index means the page has no such tile. EXPECT_GE only records the failure and
        // goes on, so the next line must return before the index is used. A hidden tile gives null
        // too, and the caller's ASSERT_NE reports it.
        const int tile = page->tileIndex(QStringLiteral("_foo_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return window();
    }
    // Looks the window up afresh at each call, giving null once it has closed. After a restart
    // this is how a test gets the new window.
    static frmSoccer* window() { return Host().find<frmSoccer>(); }

    // Chooses first to `goals` (or `minutes` of a timed match) and starts; the question
    // timer has not fired yet.
    static void StartFirstTo(frmSoccer& f, int goals)
    {
        // A new window stands at 5 goals, so a target of 2 takes three Command3 clicks and none of
        // Command4. The loops have no bound: goals must be a number the two buttons can reach.
        ClickThrough(f, f.Option1);
        while (f.match().goalsToWin() > goals) ClickThrough(f, f.Command3);
        while (f.match().goalsToWin() < goals) ClickThrough(f, f.Command4);
        ClickThrough(f, f.Command2);
    }
    // Clicks no option button: the Command5 click that lowers the time is also what picks the
    // timed mode. So minutes must lie below the window's starting time; a larger value would leave
    // that time as it is and click nothing.
    static void StartTimed(frmSoccer& f, int minutes)
    {
        while (f.match().matchTime() > minutes) ClickThrough(f, f.Command5);
        ClickThrough(f, f.Command2);
    }
    // Kind 1004 answers with pictures and keeps the text covers hidden, so its clicks must go to
    // the picture; the other kinds take the click on the cover over the text.
    static VbControl& AnswerControl(frmSoccer& f, int slot)
    {
        if (state().ExerciseKindCode == 1004) return f.pbtextImage1(slot);
        return f.pbtextLabel2Cover(slot);
    }
    static void AnswerRight(frmSoccer& f) { ClickThrough(f, AnswerControl(f, f.question().rightSlot())); }
    // Compares answers by value, not by slot number, so a second slot holding the same answer as
    // the right one is not taken for a wrong one. Slots already removed are skipped. Callers use
    // the result as an index at once, so the question must still show a different answer;
    // otherwise they would get -1.
    static int WrongSlot(const frmSoccer& f)
    {
        const FootballQuestion& q = f.question();
        for (int s = 0; s < q.answerCount(); ++s)
            if (q.slotShown(s) && q.answer(s) != q.rightAnswer()) return s;
        return -1;
    }
    // One step of the match as the two teams play it: a timer's tick, a right answer, a
    // shot from the attack or a pass up the pitch. False when nothing is left to do.
    static bool Step(frmSoccer& f)
    {
        // The pending question comes first: Timer7's tick opens it, and the branch below then
        // handles it on the next call.
        if (f.Timer7.Enabled()) { f.Timer7_Timer(); return true; }
        if (f.question().open()) {
            // Ends the sound by calling the handler itself. The same step then goes on, either to
            // the tick that lets answers be clicked or straight to the right answer.
            if (f.listening()) f.MediaPlayer1_EndOfStream();
            if (!f.question().answersEnabled()) { f.pbtextTimer1_Timer(); return true; }
            AnswerRight(f);
            return true;
        }
        // The first running timer in this order gets one tick and the step ends. Timer5, the match
        // clock, is not in the list, so playing on with Step uses up no match time; a test that
        // wants time to pass calls Timer5_Timer itself.
        for (auto [timer, tick] : {std::pair<VbTimer*, void (frmSoccer::*)()>{&f.Timer1, &frmSoccer::Timer1_Timer},
                                   {&f.Timer2, &frmSoccer::Timer2_Timer},
                                   {&f.Timer3, &frmSoccer::Timer3_Timer},
                                   {&f.Timer6, &frmSoccer::Timer6_Timer}})
            if (timer->Enabled()) { (f.*tick)(); return true; }
        // With no question open and none of those timers running, the match waits for a team to
        // choose. If the players are disabled as well, there is nothing left to click.
        const FootballMatch& m = f.match();
        if (!m.playersEnabled()) return false;
        const bool blue = m.possession() == Team::Blue;
        const int h = m.ballHolder();
        if (h >= 7 && !m.kickOff()) {
            ClickThrough(f, blue ? f.Label2 : f.Label1);
        } else {
            // Passes go one line forward: 0 to 2, 1-3 to 5, 4-6 to 8. The kick-off holder 5
            // therefore passes to 8, and once 8 has the ball the branch above shoots. The last
            // value, 10, is only for a holder of 7 or more at a kick-off, when no shot is allowed.
            const int to = h == 0 ? 2 : h <= 3 ? 5 : h <= 6 ? 8 : 10;
            ClickThrough(f, blue ? f.Image1(to) : f.Image2(to));
        }
        // A click that moves nothing is reported here and also returned as false, so PlayUntil
        // stops instead of repeating it up to its limit.
        EXPECT_TRUE(f.Timer1.Enabled()) << "the click moved the ball";
        return f.Timer1.Enabled();
    }
    // Plays until the condition holds (bounded); whether it did.
    static bool PlayUntil(frmSoccer& f, const std::function<bool()>& done, int most = 5000)
    {
        // The limit matters because Step can go on returning true for ever: after a win Timer3
        // stays on. The condition is tested once more after the loop, so reaching it on the very
        // last step still counts.
        for (int n = 0; n < most && !done(); ++n)
            if (!Step(f)) break;
        return done();
    }
    int boxesTitled(const QString& title) const
    {
        int n = 0;
        for (const MessageRequest& r : messages->shown) n += r.title == title;
        return n;
    }
};

TEST_F(FootballWindow, TextMatchFirstToTwoGoalsWithTheQuestionsPassesAndShots)
{
    // The seed is set before the window opens so that its random choices repeat from run to run.
    // The test still reads the kick-off team and the question from the match, and does not rely on
    // what the seed gives.
    SetRandomSeed(620);
    frmSoccer* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 10);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Football - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("First to "));
    EXPECT_EQ(f->Label9.Caption(), QStringLiteral("Minutes "));
    EXPECT_FALSE(f->Command2.Visible()) << "Start shows once a mode is chosen";
    // Calls the handler directly because the button is hidden: the handler itself has to refuse a
    // start while no mode is chosen.
    f->Command2_Click();
    EXPECT_FALSE(f->match().started());
    // Command9 changes the number in Label13 but does not choose a mode, so Start stays hidden.
    ClickThrough(*f, f->Command9);
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("4"));
    EXPECT_FALSE(f->Command2.Visible());
    StartFirstTo(*f, 2);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("2"));
    EXPECT_TRUE(f->match().started());
    EXPECT_FALSE(f->Command2.Visible());
    EXPECT_FALSE(f->Option1.Visible());
    EXPECT_FALSE(f->Command3.Visible());
    EXPECT_TRUE(f->Label8.Visible()) << "the row stays as the match's caption";
    EXPECT_TRUE(f->Label3.Visible());
    EXPECT_TRUE(f->Timer7.Enabled());
    const Team kickOff = f->match().possession();
    EXPECT_DOUBLE_EQ(f->Image3.Left(), f->match().beside(kickOff, 5).left);

    // The question: twelve answers of Food's pairs, the ball beside the team to answer.
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_FALSE(f->Timer7.Enabled());
    // The screen has twelve answer slots. A file of 9 pairs would fill slots 0-8 and hide 9-11; a
    // file of 20 would fill all twelve.
    const int n = std::min(state().ItemCount.toInt(), 12);
    EXPECT_EQ(f->question().answerCount(), n);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f->pbtextLabel2(i).Visible(), i < n) << i;
    EXPECT_EQ(f->pbtextLabel1.Caption(), state().LeftItems[f->question().item()].toString());
    EXPECT_EQ(f->pbtextTimer1.Interval(), 400);
    EXPECT_TRUE(f->pbtextTimer1.Enabled());
    // The two places of the ball on the question screen, measured from the left edge of the blue
    // and of the red figure. They are kept because the ball must change sides after the wrong
    // answer below.
    const double blueBall = f->pbtextbigblue.Left() + 1800, redBall = f->pbtextbigred.Left() - 600;
    EXPECT_DOUBLE_EQ(f->pbtextbigball.Left(), kickOff == Team::Blue ? blueBall : redBall);
    // A wrong answer goes and hands the question to the other team's mirror player.
    const int wrong = WrongSlot(*f);
    ClickThrough(*f, f->pbtextLabel2Cover(wrong));
    EXPECT_FALSE(f->pbtextLabel2(wrong).Visible());
    EXPECT_FALSE(f->pbtextLabel2Cover(wrong).Visible());
    EXPECT_EQ(f->match().possession(), OtherTeam(kickOff));
    // The number stays 5 while the team changes: the mirror of player 5 is the other side's player
    // 5.
    EXPECT_EQ(f->match().ballHolder(), 5);
    EXPECT_DOUBLE_EQ(f->pbtextbigball.Left(), kickOff == Team::Blue ? redBall : blueBall);
    EXPECT_TRUE(f->pbtextTimer1.Enabled());
    // The right one closes the screen; that team moves.
    AnswerRight(*f);
    EXPECT_FALSE(f->pbtext.Visible());
    EXPECT_TRUE(f->match().playersEnabled());
    // This is the team that did not kick off, since the wrong answer handed the question over. It
    // answered right, yet the kick-off is still on, so its click on the goal must not start the
    // ball.
    const Team first = f->match().possession();
    EXPECT_DOUBLE_EQ(f->Image3.Left(), f->match().beside(first, 5).left);
    ClickThrough(*f, first == Team::Blue ? f->Label2 : f->Label1);
    EXPECT_FALSE(f->Timer1.Enabled()) << "no shot at kick-off";

    // The first goal, its celebration and the kick-off by the conceding team.
    ASSERT_TRUE(PlayUntil(*f, [&] { return f->Timer3.Enabled(); }));
    // Read before the celebration runs, because by its end possession has passed to the team that
    // conceded.
    const Team scorer = f->match().possession();
    const int scoringTeam = scorer == Team::Blue ? 1 : 2;
    f->Timer3_Timer();
    ControlArray<VbImage>& players = scoringTeam == 1 ? f->Image1 : f->Image2;
    // On the first tick player 4 is 60 above its place and player 5 is 60 below it, so neighbours
    // move in opposite directions.
    EXPECT_DOUBLE_EQ(players(4).Top(), PlayerDesignPlace(scorer, 4).top - 60);
    EXPECT_DOUBLE_EQ(players(5).Top(), PlayerDesignPlace(scorer, 5).top + 60);
    // These 29 ticks and the one above make the 30 of an ordinary celebration. After them the
    // players are back in their places and the next question is due.
    for (int t = 1; t < 30; ++t) f->Timer3_Timer();
    EXPECT_EQ((scorer == Team::Blue ? f->Label3 : f->Label5).Caption(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(players(4).Top(), PlayerDesignPlace(scorer, 4).top);
    EXPECT_EQ(f->match().possession(), OtherTeam(scorer));
    EXPECT_TRUE(f->match().kickOff());
    EXPECT_DOUBLE_EQ(f->Image3.Left(), f->match().beside(OtherTeam(scorer), 5).left);
    EXPECT_TRUE(f->Timer7.Enabled());

    // On to the end: the winners jump until Restart or Return.
    ASSERT_TRUE(PlayUntil(*f, [&] { return f->match().won(); }));
    EXPECT_TRUE(f->Timer3.Enabled());
    EXPECT_FALSE(f->Timer4.Enabled());
    // Forty ticks, more than the 30 that end an ordinary goal's celebration, show that the
    // winners' one does not stop by itself.
    for (int t = 0; t < 40; ++t) f->Timer3_Timer();
    EXPECT_TRUE(f->Timer3.Enabled());
    EXPECT_EQ(std::max(f->match().blueGoals(), f->match().redGoals()), 2);
}

TEST_F(FootballWindow, EveryKindIsPlayedFromItsPageToTheEndOfAFirstToOneMatch)
{
    // One row for each kind: the exercise file, the folder of its pictures or sounds (empty when
    // it has none), and the kind code expected once the game is open.
    struct Case {
        const char* file;
        const char* media;
        int code;
    } cases[] = {
        {"Food.PVL", "", 10},
        {"Nature.PVP", "Nature_pics", 20},
        {"Numbers.PVS", "Numbers_sounds", 30},
        {"Colours.PSS", "Colours_files", 1004},
        {"Verbs.PGR", "", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Seeded again for each file, so that a case does not depend on how many random numbers
        // the one before it used.
        SetRandomSeed(630);
        frmSoccer* f = start(copyExample(QString::fromLatin1(c.file), QString::fromLatin1(c.media)));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(state().ExerciseKindCode, c.code);
        StartFirstTo(*f, 1);
        f->Timer7_Timer();
        EXPECT_EQ(f->question().answerCount(), std::min(state().ItemCount.toInt(), 12));
        ASSERT_TRUE(PlayUntil(*f, [&] { return f->match().won(); }));
        // In a first-to-one match the first goal wins, so the two scores must add up to 1
        // whichever team scored.
        EXPECT_EQ(f->match().blueGoals() + f->match().redGoals(), 1);
        EXPECT_EQ(f->Label3.Caption(), QString::number(f->match().blueGoals()));
        EXPECT_EQ(f->Label5.Caption(), QString::number(f->match().redGoals()));
        EXPECT_FALSE(f->pbtext.Visible());
        ClickThrough(*f, f->Command7);
        pump();
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(state().ExerciseKindCode, 0);
        // Clears the windows of this case; the next start() then finds only what it opens itself.
        Host().resetForTests();
    }
}

TEST_F(FootballWindow, GermanGameTextsKeepTheDifficultyCaptionsSizeAtStart)
{
    const QString food = copyExample(QStringLiteral("Food.PVL"));
    for (const int base : {0, 900}) {
        frmSoccer* f = start(food);
        ASSERT_NE(f, nullptr);
        // The language is switched after the window has opened and before Start, and the size is
        // read in between, so the comparison shows what Start does to the font. With base 0
        // Label12 goes to 12; with 900 it keeps its size. Label8 goes to 12 in both.
        state().ActivityLangBase = base;
        const double size = f->Label12.FontSize();
        StartFirstTo(*f, 5);
        EXPECT_DOUBLE_EQ(f->Label12.FontSize(), base == 900 ? size : 12) << base;
        EXPECT_DOUBLE_EQ(f->Label8.FontSize(), 12);
        // The caption must end before the number beside it begins, whichever font size it was
        // given.
        EXPECT_LE(f->Label12.Left() + f->Label12.Width(), f->Label13.Left());
        f->close();   // the close box returns
        pump();
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(state().ExerciseKindCode, 0);
        Host().resetForTests();
    }
}

TEST_F(FootballWindow, GridMatchTimedMatchEndsWhenTheClockShowsNoughts)
{
    SetRandomSeed(621);
    frmSoccer* f = start(copyExample(QStringLiteral("Verbs.PGR")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 99);
    StartTimed(*f, 1);
    EXPECT_FALSE(f->Label8.Visible());
    EXPECT_TRUE(f->Timer5.Enabled());
    // The first tick shows the full time, and only the second takes a second off: 01:00 here,
    // 00:59 below. By then the question is open, so the time is read from the question screen's
    // own label.
    f->Timer5_Timer();
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("01:00"));
    EXPECT_TRUE(f->Label11.Visible());
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_EQ(f->pbtextLabel1.Caption(), state().LeftItems[f->question().item()].toString());
    EXPECT_TRUE(f->pbtextLabel11.Visible());
    f->Timer5_Timer();
    EXPECT_EQ(f->pbtextLabel11.Caption(), QStringLiteral("00:59"));
    AnswerRight(*f);
    // A right answer stops the match clock until the team has moved; the Step below makes that
    // move and the clock runs again.
    EXPECT_FALSE(f->Timer5.Enabled()) << "the team chooses its move off the clock";
    ASSERT_TRUE(Step(*f));
    EXPECT_TRUE(f->Timer5.Enabled());
    // Time runs out under a question: the screen closes and the pitch shows the end.
    ASSERT_TRUE(PlayUntil(*f, [&] { return f->question().open(); }));
    while (!f->match().over()) f->Timer5_Timer();
    EXPECT_EQ(f->Label11.Caption(), QStringLiteral("00:00"));
    EXPECT_FALSE(f->pbtext.Visible());
    EXPECT_FALSE(f->Timer4.Enabled());
    // Read once time is up; the score decides which check applies at the end of the test.
    const bool draw = f->match().blueGoals() == f->match().redGoals();
    EXPECT_EQ(f->Timer6.Enabled(), !f->Timer3.Enabled());
    // If a celebration is still running, Timer3 has to finish before the closing display on Timer6
    // begins. The result is not used here because the next line asserts the same condition.
    PlayUntil(*f, [&] { return f->Timer6.Enabled(); });
    ASSERT_TRUE(f->Timer6.Enabled());
    const double top = f->Image1(4).Top();
    for (int t = 0; t < 3; ++t) f->Timer6_Timer();
    if (draw) EXPECT_DOUBLE_EQ(f->Image1(4).Top(), top) << "a draw shows no movement";
    else EXPECT_GT(f->match().finalTicks(), 0);
    ClickThrough(*f, f->Image1(3));
    EXPECT_FALSE(f->Timer1.Enabled()) << "the pitch ignores clicks after the end";
}

TEST_F(FootballWindow, PictureMatchAsksUnderThePictureAndRestartGivesNewOptions)
{
    SetRandomSeed(622);
    frmSoccer* f = start(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 20);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_TRUE(f->pbtextLeftPicImage.Visible());
    EXPECT_TRUE(f->pbtextLeftPicImage.hasPicture());
    // The picture stands in for the question's text, so the label is empty. It starts 60 to the
    // left of the picture.
    EXPECT_EQ(f->pbtextLabel1.Caption(), QString());
    EXPECT_DOUBLE_EQ(f->pbtextLabel1.Left(), f->pbtextLeftPicImage.Left() - 60);
    const int n = f->question().answerCount();
    EXPECT_EQ(n, std::min(state().ItemCount.toInt(), 12));
    // The first cover starts at 2055 and the last one ends at 7680 whatever the number of answers,
    // so the rows share a fixed height. A sound question has no picture above the answers and
    // starts higher, at 1215.
    EXPECT_NEAR(f->pbtextLabel2Cover(0).Top(), 2055, 1);
    EXPECT_NEAR(f->pbtextLabel2Cover(n - 1).Top() + f->pbtextLabel2Cover(n - 1).Height(), 7680, 2);
    for (int i = 0; i < n; ++i) EXPECT_EQ(f->pbtextLabel2(i).Caption(), f->question().answer(i));
    ClickThrough(*f, f->pbtextCommand1);
    pump();
    // Restart replaces the window, so from here the test uses the new one and leaves f alone.
    frmSoccer* fresh = window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->pbtext.Visible());
    EXPECT_FALSE(fresh->match().started());
    EXPECT_EQ(fresh->match().goalsToWin(), 5);
    EXPECT_TRUE(fresh->Option1.Visible());
}

TEST_F(FootballWindow, APictureThatCannotBeReadShowsThePlaceholder)
{
    SetRandomSeed(628);
    // With no media folder copied, the item's path leads to no file. The image must still hold a
    // picture, but not the item's path.
    frmSoccer* f = start(copyExample(QStringLiteral("Nature.PVP")));   // without its pictures
    ASSERT_NE(f, nullptr);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_TRUE(f->pbtextLeftPicImage.hasPicture());
    EXPECT_NE(f->pbtextLeftPicImage.Picture(), state().PicturePaths[f->question().item()].toString());
}

TEST_F(FootballWindow, PicSoundPicturesAfterTheSoundAndAWrongOneReplaysIt)
{
    SetRandomSeed(623);
    frmSoccer* f = start(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 1004);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_TRUE(f->pbtextCommand2.Visible());
    EXPECT_FALSE(f->pbtextLabel1.Visible());
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->pbtextTimer1.Enabled()) << "the clock waits for the sound";
    const int n = f->question().answerCount();
    EXPECT_EQ(n, std::min(state().ItemCount.toInt(), 12));
    const double s = CurrentLayoutScale();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(f->pbtextImage1(i).Visible(), i < n) << i;
        EXPECT_FALSE(f->pbtextLabel2Cover(i).Visible());
        // A place is worked out only for the n answers shown; for the slots beyond them it is
        // enough that they are hidden.
        if (i >= n) continue;
        const Box b = AnswerPicturePlace(n, i, s, CurrentLayoutOffsetX());
        EXPECT_NEAR(f->pbtextImage1(i).Left(), b.left, 1) << i;
        EXPECT_NEAR(f->pbtextImage1(i).Top(), b.top, 1) << i;
        EXPECT_NEAR(f->pbtextLabel2(i).Left(), b.left - 120 * s, 1) << i;
        EXPECT_EQ(f->pbtextImage1(i).Picture(), f->question().answer(i));
    }
    // Counted after the question's own sound has started. The later checks compare with this
    // number, so a replay shows as played + 1 and a refused Play leaves it unchanged.
    const int played = static_cast<int>(media->played.size());
    ClickThrough(*f, f->pbtextCommand2);
    EXPECT_EQ(static_cast<int>(media->played.size()), played) << "Play waits while the sound plays";
    media->finish();
    EXPECT_FALSE(f->listening());
    EXPECT_TRUE(f->pbtextTimer1.Enabled());
    f->pbtextTimer1_Timer();
    // A wrong picture: gone, every picture waits for the sound played again.
    const int wrong = WrongSlot(*f);
    ClickThrough(*f, f->pbtextImage1(wrong));
    EXPECT_FALSE(f->pbtextImage1(wrong).Visible());
    EXPECT_FALSE(f->pbtextImage1(f->question().rightSlot()).Enabled());
    EXPECT_EQ(static_cast<int>(media->played.size()), played + 1);
    EXPECT_TRUE(f->listening());
    EXPECT_FALSE(f->pbtextTimer1.Enabled());
    // The right picture is clicked while it is disabled; the screen staying open proves that the
    // click did nothing.
    ClickThrough(*f, f->pbtextImage1(f->question().rightSlot()));
    EXPECT_TRUE(f->pbtext.Visible()) << "no answer while the sound plays again";
    media->finish();
    // The end of the sound only starts the clock. It is the clock's next tick that lets the
    // pictures be clicked again.
    f->pbtextTimer1_Timer();
    EXPECT_TRUE(f->pbtextImage1(f->question().rightSlot()).Enabled());
    // A time-out plays no sound: the other team's clock runs on at once.
    for (int t = 0; t < 12; ++t) f->pbtextTimer1_Timer();
    // The tick before the loop and the loop's twelve make thirteen, the same number that times out
    // the sound question in the next test. Here the time-out goes straight to the other team
    // without a replay, so the count of sounds stays at played + 1.
    EXPECT_FALSE(f->question().answersEnabled());
    EXPECT_EQ(static_cast<int>(media->played.size()), played + 1);
    EXPECT_TRUE(f->pbtextTimer1.Enabled());
    f->pbtextTimer1_Timer();
    AnswerRight(*f);
    EXPECT_FALSE(f->pbtext.Visible());
}

TEST_F(FootballWindow, SoundMatchReplaysAfterATimeOutAndALateEndStartsNoClock)
{
    SetRandomSeed(624);
    frmSoccer* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 30);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    ASSERT_TRUE(f->pbtext.Visible());
    EXPECT_TRUE(f->pbtextLabel2Cover(0).Visible());
    EXPECT_NEAR(f->pbtextLabel2Cover(0).Top(), 1215, 1);
    EXPECT_TRUE(f->listening());
    const int played = static_cast<int>(media->played.size());
    media->finish();
    // Thirteen ticks from the end of the sound bring the time-out. For this kind the sound then
    // plays again for the other team, and the clock stays off until it ends.
    for (int t = 0; t < 13; ++t) f->pbtextTimer1_Timer();
    EXPECT_EQ(static_cast<int>(media->played.size()), played + 1) << "the sound plays again after a time-out";
    EXPECT_FALSE(f->pbtextTimer1.Enabled());
    media->finish();
    EXPECT_TRUE(f->pbtextTimer1.Enabled());
    f->pbtextTimer1_Timer();
    // Right while the sound plays again: the screen closes and its end starts nothing.
    ClickThrough(*f, f->pbtextCommand2);
    AnswerRight(*f);
    EXPECT_FALSE(f->pbtext.Visible());
    // This end arrives after the question has closed. It must not start the question clock, or
    // that clock would run while a team is choosing its move.
    media->finish();
    EXPECT_FALSE(f->pbtextTimer1.Enabled());
    EXPECT_TRUE(f->match().playersEnabled());
}

TEST_F(FootballWindow, HelpOnTheOptionsKeepsThemAndOnAMatchRestarts)
{
    SetRandomSeed(625);
    frmSoccer* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    // Stepping the goals from 5 to 6 also chooses the mode: Option1 is not clicked, yet Start
    // shows further down.
    ClickThrough(*f, f->Command4);
    ClickThrough(*f, f->HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Football is a game for two players")));
    EXPECT_EQ(f->match().goalsToWin(), 6);
    EXPECT_TRUE(f->Command2.Visible());
    EXPECT_TRUE(f->Timer4.Enabled());
    ClickThrough(*f, f->Command2);
    f->Timer7_Timer();
    AnswerRight(*f);
    ClickThrough(*f, f->HelpPic);
    // The list keeps growing through the test: one box from the options, then the instructions and
    // the notice from the match make three.
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->shown[2].prompt, QStringLiteral("Restarting Game."));
    EXPECT_EQ(messages->shown[2].title, QStringLiteral("Quarvelin"));
    pump();
    frmSoccer* fresh = window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->match().started());
    // The new window is back at 5 goals; the 6 chosen earlier went with the old window.
    EXPECT_EQ(fresh->match().goalsToWin(), 5);

    // The question screen's help: the kind's instructions, the notice, a new match.
    ClickThrough(*fresh, fresh->Option1);
    ClickThrough(*fresh, fresh->Command2);
    fresh->Timer7_Timer();
    ClickThrough(*fresh, fresh->pbtextHelpPic);
    ASSERT_EQ(messages->shown.size(), 5u);
    EXPECT_TRUE(messages->shown[3].prompt.startsWith(QStringLiteral("Read the text item")));
    // Title and text are laid out differently here: on the pitch "Restarting Game." was the text
    // under the product's name, while the question screen uses it as the title over a longer text.
    EXPECT_EQ(messages->shown[4].title, QStringLiteral("Restarting Game."));
    EXPECT_EQ(messages->shown[4].prompt, QStringLiteral("Since you have a timer running, your game will now restart from the beginning."));
    pump();
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->match().started());
}

TEST_F(FootballWindow, SoundMatchQuestionHelpShowsTheSoundInstructions)
{
    SetRandomSeed(626);
    frmSoccer* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    ClickThrough(*f, f->pbtextHelpPic);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("Click the \"Play\" button to hear the sound and click on the matching text")));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
}

TEST_F(FootballWindow, FullScreenRescalesAFlightAndRefitsAnOpenQuestion)
{
    SetRandomSeed(627);
    frmSoccer* f = start(copyExample(QStringLiteral("Food.PVL")));
    ASSERT_NE(f, nullptr);
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    // Three ticks take the clock off its start, so that an unchanged step after the resize shows
    // that it was kept and not begun again.
    f->pbtextTimer1_Timer();
    f->pbtextTimer1_Timer();
    f->pbtextTimer1_Timer();
    const int step = f->question().clockStep();
    ClickThrough(*f, f->pbtextResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // Read after the click, since the scale changes with the full screen. The design measures
    // below are multiplied by it: a width of 7815 becomes 7815 * s.
    const double s = CurrentLayoutScale();
    ASSERT_GT(s, 1);
    EXPECT_TRUE(f->pbtext.Visible());
    EXPECT_NEAR(f->pbtext.Width(), f->ScaleWidth(), 1);
    EXPECT_TRUE(f->pbtextTimer1.Enabled()) << "the clock goes on";
    EXPECT_EQ(f->question().clockStep(), step);
    EXPECT_NEAR(f->pbtextLabel1.Width(), 7815 * s, 2);
    const VbLabel& cover = f->pbtextLabel2Cover(0);
    EXPECT_NEAR(cover.Top(), 1440 * s, 2);
    EXPECT_LE(f->pbtextLabel2(0).Top(), cover.Top() + cover.Height());
    EXPECT_GE(f->pbtextLabel2(0).Top(), cover.Top());
    AnswerRight(*f);
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // Back at scale 1, so the target read below is in design units.
    EXPECT_DOUBLE_EQ(f->match().scale(), 1);
    // A pass in flight when the full screen comes: it ends on the scaled target, and
    // only the timers that ran go on.
    ASSERT_TRUE(Step(*f));
    ASSERT_TRUE(f->Timer1.Enabled());
    const Team team = f->match().possession();
    const int holder = f->match().ballHolder();
    // While a pass is in flight the holder is already the receiver, so this is where the ball will
    // land. It is taken before the resize in order to be scaled by hand at the end.
    const Place designTarget = f->match().beside(team, holder);
    f->Timer1_Timer();
    f->Timer1_Timer();
    ClickThrough(*f, f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_FALSE(f->Timer7.Enabled());
    EXPECT_FALSE(f->Timer2.Enabled());
    const double s2 = CurrentLayoutScale();
    EXPECT_DOUBLE_EQ(f->match().scale(), s2);
    int ticks = 0;
    while (f->Timer1.Enabled() && ticks < 20) { f->Timer1_Timer(); ++ticks; }
    // Two ticks before the resize and eight after it make ten: the resize neither restarts the
    // flight nor cuts it short. The limit of 20 in the loop only keeps a flight that never ends
    // from hanging the test.
    EXPECT_EQ(ticks, 8);
    // The horizontal place is the layout's offset plus the scaled design value; the vertical one
    // is scaled only.
    EXPECT_NEAR(f->Image3.Left(), CurrentLayoutOffsetX() + designTarget.left * s2, 1);
    EXPECT_NEAR(f->Image3.Top(), designTarget.top * s2, 1);
    EXPECT_TRUE(f->Timer7.Enabled()) << "the receiving team's question follows";
}

TEST_F(FootballWindow, ReturnShowsTheLaunchingPageAndLeavesNoKind)
{
    frmSoccer* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Command7.Caption(), QStringLiteral("Return"));
    ClickThrough(*f, f->Command7);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(state().ExerciseKindCode, 0);
    ASSERT_NE(Host().find(QStringLiteral("frmSoundFront")), nullptr);
    EXPECT_TRUE(Host().find(QStringLiteral("frmSoundFront"))->Visible());
}

TEST_F(FootballWindow, ASingleGameOpensFootballAndCloseClosesTheExercise)
{
    // The same exercise copied under another prefix: with _foo_ at the front of its name, the file
    // opens straight into football instead of a page with tiles.
    QFile::copy(Example(QStringLiteral("_clo_Food._VL")), tempPath(QStringLiteral("_foo_Food._VL")));
    open(tempPath(QStringLiteral("_foo_Food._VL")));
    pump();
    frmSoccer* f = window();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Command7.Caption(), QStringLiteral("Close"));
    StartFirstTo(*f, 5);
    f->Timer7_Timer();
    EXPECT_EQ(f->pbtextCommand7.Caption(), QStringLiteral("Close"));
    // Loaded by hand so that there is a matching page for Close to take away. The check after it
    // makes sure that the page really was there.
    Host().loadByName(QStringLiteral("frmSoundMatchOut"));
    ASSERT_NE(Host().find(QStringLiteral("frmSoundMatchOut")), nullptr);
    ClickThrough(*f, f->pbtextCommand7);
    pump();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr) << "the single game's page closes too";
    EXPECT_EQ(Host().find(QStringLiteral("frmSoundMatchOut")), nullptr) << "and the kind's matching page";
    // Close leaves the kind code at 10, whereas Return from a page's tile sets it to 0.
    EXPECT_EQ(state().ExerciseKindCode, 10);
}

// The sound questions on the test run's real sound server.
class FootballAudio : public FootballWindow {
protected:
    void SetUp() override
    {
        // The real player is installed after the base set-up, so that it is the one in place when
        // the test runs. Without a sound server GTEST_SKIP leaves SetUp before that line, and the
        // test body is not run.
        FootballWindow::SetUp();
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    }
    // The question opens; its clock starts at the end of the real sound, and after a
    // wrong answer the sound plays again and the clock waits for its end.
    void Play(const QString& file, const QString& media)
    {
        SetRandomSeed(629);
        frmSoccer* f = start(copyExample(file, media));
        ASSERT_NE(f, nullptr);
        StartFirstTo(*f, 5);
        f->Timer7_Timer();
        ASSERT_TRUE(f->pbtext.Visible());
        EXPECT_TRUE(f->listening());
        EXPECT_FALSE(f->pbtextTimer1.Enabled());
        // Waits for the real end of the sound instead of calling the handler, and gives up after
        // the limit. A failed ASSERT leaves only Play, which is enough because the tests do
        // nothing else.
        ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000)) << "the sound never ended";
        EXPECT_TRUE(f->pbtextTimer1.Enabled());
        f->pbtextTimer1_Timer();
        const int wrong = WrongSlot(*f);
        // AnswerControl picks the picture for Colours and the text cover for Numbers, so one body
        // serves both tests.
        ClickThrough(*f, AnswerControl(*f, wrong));
        EXPECT_TRUE(f->listening());
        // Asks the player itself as well as the window's own listening state: the replay must
        // really be sounding.
        EXPECT_TRUE(f->MediaPlayer1.isPlaying());
        EXPECT_FALSE(f->pbtextTimer1.Enabled());
        ASSERT_TRUE(qvtest::WaitFor([&] { return !f->listening(); }, 15000)) << "the sound never ended";
        EXPECT_TRUE(f->pbtextTimer1.Enabled());
    }
};

TEST_F(FootballAudio, NumbersTheClockStartsAtTheEndOfTheSound) { Play(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")); }

TEST_F(FootballAudio, ColoursTheClockStartsAtTheEndOfTheSound) { Play(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")); }

} // namespace

} // namespace footballwindow
