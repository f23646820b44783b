// Pool played as a learner plays it, the timers' handlers called by the test: choosing
// at the pockets, dragging the marker and shooting, the balls rolling, touching and
// dropping, the score, the end box, "+" and "-", help, the refusal and the full screen.
#include "quizzes/QuizTestSupport.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "games/pool/frmTextPool.h"
#include "GamesTestSupport.h"
#include "support/TypedLetters.h"

namespace poolwindow {

using namespace qv;
using namespace qv::pool;
using namespace quiztest;
using gamestest::Bgr;

namespace {

// The fixture opens an exercise page, starts the game from its tile and works the controls as a
// learner would. Time passes only where a test calls a timer's handler, so the results do not hang
// on the speed of the machine.
class PoolWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        // The title is fixed here because the window's caption is checked against it.
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Returns nullptr when the page, the tile or the game window is not there, so callers assert
    // the result before using it. The page stays in the member, and tests check later that it
    // hides and returns.
    frmTextPool* startOn(const QString& path)
    {
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_poo_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        // The click's queued events have to run before the game window can be looked up.
        pump();
        return Host().find<frmTextPool>();
    }
    frmTextPool* startFood() { return startOn(copyExample(QStringLiteral("Food.PVL"))); }

    // The learner drags the marker so that its box stands at (left, top).
    static void DragMarker(frmTextPool& f, double left, double top)
    {
        VbImage& m = f.Image1;
        // The marker is gripped at its centre, so the pointer's target is the wanted corner plus
        // half the marker's size.
        const QPoint grip = m.rect().center();
        QTest::mousePress(&m, Qt::LeftButton, {}, grip);
        const double x = left - m.Left() + m.Width() / 2, y = top - m.Top() + m.Height() / 2;
        // Positions are in twips and the mouse works in pixels, 15 twips each. The cast drops the
        // rest, so the marker can land up to a pixel away from the wanted place.
        QTest::mouseMove(&m, QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
        // The marker has moved under the pointer by now, so its own centre is again where the
        // button is let go.
        QTest::mouseRelease(&m, Qt::LeftButton, {}, m.rect().center());
    }
    // The ball timers' handlers, called while they run; false when it did not settle.
    static bool Roll(frmTextPool& f, int limit = 3000)
    {
        // One handler can start another ball's timer, as when a touch sets the red ball rolling,
        // so the round is repeated until none of the four is enabled. The clock and the pause,
        // Timer5 and Timer6, are left out: the seconds stand still during a roll.
        for (int n = 0; n < limit; ++n) {
            bool any = false;
            if (f.Timer1.Enabled()) { f.Timer1_Timer(); any = true; }
            if (f.Timer2.Enabled()) { f.Timer2_Timer(); any = true; }
            if (f.Timer3.Enabled()) { f.Timer3_Timer(); any = true; }
            if (f.Timer4.Enabled()) { f.Timer4_Timer(); any = true; }
            if (!any) return true;
        }
        return false;
    }
    static int WrongSlot(const frmTextPool& f, int skip = -1)
    {
        // Only alternatives still shown are offered, since a hidden one takes no click. The result
        // is -1 when none is left.
        for (int s = 0; s < kSlots; ++s)
            if (s != f.game().rightSlot() && s != skip && f.game().slotShown(s)) return s;
        return -1;
    }
    // Two wrong choices: the answer shows, and after the pause the next question.
    static void MissTwice(frmTextPool& f)
    {
        const int first = WrongSlot(f);
        Click(f.l2cover(first));
        Click(f.l2cover(WrongSlot(f, first)));
        // The pause timer shows that the second wrong choice ended the question; its handler is
        // then called at once, without the wait.
        ASSERT_TRUE(f.Timer6.Enabled());
        f.Timer6_Timer();
    }
    // The page turns the tile into its reason when the game refuses the answers.
    void ExpectRefused(const QStringList& rights)
    {
        page = open(textMatchFile(QStringLiteral("few.pvl"), {"a", "b", "c", "d", "e", "f"}, rights));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_poo_"));
        // The tile is offered at first; the refusal comes only when it is clicked.
        ASSERT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        pump();
        // No game window may be left open behind the page.
        EXPECT_EQ(Host().find<frmTextPool>(), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_TRUE(page->tileRefused(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There are fewer than 6 different matches."));
    }
    int boxesTitled(const QString& title) const
    {
        int n = 0;
        // The comparison adds 1 for a matching title and 0 for another, so boxes of other kinds do
        // not disturb the count.
        for (const MessageRequest& r : messages->shown) n += r.title == title;
        return n;
    }
};

TEST_F(PoolWindow, FoodIsPlayedToTheEndWithTheScoreBoxShownOnce)
{
    // The seed fixes the order of the questions, the slots of the answers and so the whole course
    // of the game.
    SetRandomSeed(11);
    frmTextPool* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Pool - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->game().questionCount(), 12);
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/12"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Score"));
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("30"));
    // Pockets 1, 2, 3 along the top and 4, 5, 6 along the bottom, an alternative beside each.
    const char* numbers[kSlots] = {"4", "1", "3", "6", "5", "2"};
    for (int s = 0; s < kSlots; ++s) {
        EXPECT_EQ(f->Label7(s).Caption(), QString::fromLatin1(numbers[s])) << s;
        const bool top = QString::fromLatin1(numbers[s]).toInt() <= 3;
        EXPECT_EQ(f->Shape3(s).Top(), top ? 840 : 5640) << s;
        EXPECT_EQ(f->Label2(s).Caption(), f->game().current().choices[static_cast<size_t>(s)]);
        EXPECT_TRUE(f->l2back(s).Visible());
    }
    EXPECT_EQ(f->Label3.Caption(), f->game().current().prompt);
    EXPECT_FALSE(f->whiteball.Visible());
    EXPECT_FALSE(f->Image1.Visible());

    // A right first choice: 30 seconds and the yellow pocket.
    const int right = f->game().rightSlot();
    Click(f->l2cover(right));
    EXPECT_FALSE(f->Label3.Visible());
    EXPECT_FALSE(f->Label2(right).Visible());
    EXPECT_EQ(f->Shape3(right).BorderColor(), Bgr(0x00FFFF));
    EXPECT_EQ(f->Shape3(right).BorderWidth(), 5);
    EXPECT_TRUE(f->Timer5.Enabled());
    EXPECT_TRUE(f->whiteball.Visible());
    EXPECT_TRUE(f->Shape4.Visible());
    EXPECT_TRUE(f->Image1.Visible());
    EXPECT_TRUE(f->Image1.Enabled());

    // The marker at its place lies straight left of the white ball, behind the red one:
    // the white ball hits the red full face and sends it along the line of centres.
    Click(f->image2label);
    EXPECT_TRUE(f->Timer1.Enabled());
    // The game starts at strength 14, whose tick interval is 19.
    EXPECT_EQ(f->Timer1.Interval(), 19);
    EXPECT_FALSE(f->Image1.Visible());
    EXPECT_FALSE(f->Command3.Enabled());
    int ticks = 0;
    while (!f->Timer2.Enabled() && f->Timer1.Enabled() && ticks++ < 200) f->Timer1_Timer();
    ASSERT_TRUE(f->Timer2.Enabled()) << "the white ball found the red one by its colour";
    EXPECT_LT(f->table().redMotion().dir.x, -9000);
    EXPECT_EQ(f->table().redMotion().dir.y, 0);
    EXPECT_GT(f->table().whiteMotion().dir.x, 0) << "the white ball comes back";
    // The label that takes the click for a shot has to travel with the white ball, or the next
    // shot would have nothing to click on.
    EXPECT_EQ(f->whiteball.Left(), f->image2label.Left());
    ASSERT_TRUE(Roll(*f));
    // Neither ball dropped in this shot, so the score is unchanged and the play goes on.
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("0"));
    EXPECT_TRUE(f->image2label.Enabled()) << "the white ball stopped: another shot";
    EXPECT_TRUE(f->Command3.Enabled());

    // Shots at the pockets until a ball drops: the white one costs 100, the red one
    // scores by its pocket.
    const double aims[][2] = {{9500, 1150}, {1000, 1150}, {9500, 5600}, {1000, 5600}, {5300, 1150}, {5300, 5600}};
    int dropped = 0;
    // The pause timer starts when a ball has dropped and the play is over, which ends the loop.
    // Forty shots are the limit.
    for (int shot = 0; shot < 40 && !f->Timer6.Enabled(); ++shot) {
        const auto& aim = aims[shot % 6];
        DragMarker(*f, aim[0], aim[1]);
        // The margin of 15 is the one pixel that the drag can lose.
        EXPECT_NEAR(f->Image1.Left(), aim[0], 15) << shot;
        const int32_t before = f->game().score();
        // Score and seconds are read before the shot. The clock's handler is not called while the
        // balls roll, so a red ball in the right pocket scores ten times this value, 300 for 30
        // seconds.
        const int seconds = f->game().secondsLeft();
        Click(f->image2label);
        ASSERT_TRUE(Roll(*f));
        // No ball dropped, so the table is open again and the next aim is tried.
        if (!f->Timer6.Enabled()) continue;
        ++dropped;
        if (f->game().whitePotted()) {
            EXPECT_EQ(f->game().score(), before - 100);
        } else {
            const int pocket = f->table().potted();
            EXPECT_EQ(f->game().score(), pocket == right ? before + 10 * seconds : before - 100);
        }
        EXPECT_EQ(f->Label6.Caption(), QString::number(f->game().score()));
        EXPECT_FALSE(f->Timer5.Enabled()) << "the clock stopped";
    }
    // This fails when the forty shots run out without a drop, in which case the checks inside the
    // loop would never have run.
    EXPECT_EQ(dropped, 1);

    // The next question after the pause; the balls hide where they are.
    f->Timer6_Timer();
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("2/12"));
    EXPECT_FALSE(f->whiteball.Visible());
    EXPECT_FALSE(f->Shape4.Visible());
    EXPECT_TRUE(f->Label3.Visible());
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("30"));

    // A wrong choice and then the right one: 15 seconds; the clock runs out.
    Click(f->l2cover(WrongSlot(*f)));
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("15"));
    const int32_t score = f->game().score();
    Click(f->l2cover(f->game().rightSlot()));
    // The handler stands for one second, so fifteen calls take the clock from 15 to 0.
    for (int s = 0; s < 15; ++s) f->Timer5_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0"));
    EXPECT_FALSE(f->Timer5.Enabled());
    // Once the time is up the shot is closed, even though no ball has dropped.
    EXPECT_FALSE(f->image2label.Enabled());
    EXPECT_EQ(f->game().score(), score) << "the clock reaching 0 changes no score";
    ASSERT_TRUE(f->Timer6.Enabled());
    f->Timer6_Timer();

    // Two wrong choices: the answer stays on white, no play, and the next question.
    const int third = f->game().rightSlot();
    const int first = WrongSlot(*f);
    Click(f->l2cover(first));
    Click(f->l2cover(WrongSlot(*f, first)));
    EXPECT_TRUE(f->Label2(third).Visible());
    EXPECT_EQ(f->l2back(third).BackColor(), Bgr(0xFFFFFF));
    EXPECT_FALSE(f->Label2(third).Enabled());
    Click(f->l2cover(third));
    EXPECT_EQ(f->game().phase(), Phase::Pause) << "the covered right answer takes no click";
    f->Timer6_Timer();

    while (f->game().step() < 11) MissTwice(*f);
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("12/12"));
    Click(f->l2cover(WrongSlot(*f)));
    // The first wrong alternative is hidden by now, so the second search finds another one without
    // being told to skip it.
    Click(f->l2cover(WrongSlot(*f)));
    f->Timer6_Timer();
    EXPECT_FALSE(f->Timer6.Enabled());
    EXPECT_EQ(boxesTitled(QStringLiteral("Game Over!")), 1);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Score = ") + QString::number(f->game().score()));
    // The handler is called once more on purpose: a late tick after the end must neither open a
    // second box nor move the counter.
    f->Timer6_Timer();
    EXPECT_EQ(boxesTitled(QStringLiteral("Game Over!")), 1) << "the score shows once";
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("12/12"));
}

TEST_F(PoolWindow, MoreAndFewerQuestionsStepByEight)
{
    QStringList lefts, rights;
    // Twenty-five is no multiple of eight, so the steps at the upper end can be told from plain
    // adding and taking away.
    for (int i = 0; i < 25; ++i) {
        lefts << QStringLiteral("left %1").arg(i);
        rights << QStringLiteral("right %1").arg(i);
    }
    SetRandomSeed(4);
    frmTextPool* f = startOn(textMatchFile(QStringLiteral("many.pvl"), lefts, rights));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->game().questionCount(), 25);
    EXPECT_TRUE(f->cmdless.Visible());
    // In each pair 0 stands for "-" and 1 for "+". From 25, "-" goes to 24 and 16 and then stays
    // at 16; "+" goes to 24 and stops at 25, the number of pairs, and not at 32.
    for (auto [button, count] : {std::pair{0, 24}, std::pair{0, 16}, std::pair{0, 16}, std::pair{1, 24}, std::pair{1, 25}}) {
        Click(button ? f->cmdmore : f->cmdless);
        pump();
        // The window is looked up again after a click, because a new count starts a new game and
        // the old pointer may no longer be valid.
        f = Host().find<frmTextPool>();
        ASSERT_NE(f, nullptr);
        // The count is kept in the shared state as well as in the game, and the two must agree.
        EXPECT_EQ(state().GameItemCount, count);
        EXPECT_EQ(f->game().questionCount(), count);
        EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/%1").arg(count));
    }
}

TEST_F(PoolWindow, SixPairsWithSixAnswersPlayWithTheCounterInPlaceOfTheButtons)
{
    SetRandomSeed(5);
    frmTextPool* f = startOn(textMatchFile(QStringLiteral("six.pvl"), {"a", "b", "c", "d", "e", "f"}, {"1", "2", "3", "4", "5", "6"}));
    ASSERT_NE(f, nullptr);
    // Six pairs are the fewest the game accepts, so there is no other count to choose and both
    // buttons hide.
    EXPECT_FALSE(f->cmdless.Visible());
    EXPECT_FALSE(f->cmdmore.Visible());
    EXPECT_EQ(f->Label8.Left(), f->cmdless.Left()) << "the counter stands in their place";
    for (int s = 0; s < kSlots; ++s) EXPECT_FALSE(f->Label2(s).Caption().isEmpty());
    Click(f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmTextPool>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(PoolWindow, TwoPairsSharingAnAnswerAreRefused)
{
    // The first and the last pair share "1", which leaves five different answers for six pockets.
    ExpectRefused({"1", "2", "3", "4", "5", "1"});
}

TEST_F(PoolWindow, HelpWhileAskingOnlyHelpsAndDuringAPlayRestarts)
{
    SetRandomSeed(6);
    frmTextPool* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->HelpPic);
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Look at the text item in the centre and choose the correct matching text item from the six alternatives.")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
    // The same window must still be there: help without a running clock costs the learner nothing.
    EXPECT_EQ(Host().find<frmTextPool>(), f);

    // In the pause after a second wrong choice the next question follows the box.
    const int first = WrongSlot(*f);
    Click(f->l2cover(first));
    Click(f->l2cover(WrongSlot(*f, first)));
    Click(f->HelpPic);
    // One more box and no restart notice: the pause after a missed question does not count as a
    // play.
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(f->Timer6.Enabled());
    f->Timer6_Timer();
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("2/12"));

    // During a play: the help, the restart notice, a new game.
    Click(f->l2cover(f->game().rightSlot()));
    Click(f->image2label);
    // One tick puts the ball in motion, so help is asked for in the middle of a shot.
    f->Timer1_Timer();
    Click(f->HelpPic);
    EXPECT_EQ(messages->last().title, QStringLiteral("Restarting Game."));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Since you are playing a timed game, your game will now restart from the beginning."));
    pump();
    // The restart replaces the window, so the old pointer must not be used after pump().
    frmTextPool* fresh = Host().find<frmTextPool>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Label8.Caption(), QStringLiteral("1/12"));
    EXPECT_EQ(fresh->game().score(), 0);
    // The shot that was rolling must not go on in the new game.
    EXPECT_FALSE(fresh->Timer1.Enabled());
}

TEST_F(PoolWindow, FullScreenDuringARollingShotGoesOnAtTheNewScale)
{
    SetRandomSeed(8);
    frmTextPool* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->l2cover(f->game().rightSlot()));
    // The marker to the right of the ball at the same height gives the direction 10000, 0, which
    // makes the scaled value below easy to check.
    DragMarker(*f, 9000, 3240);
    Click(f->image2label);
    f->Timer1_Timer();
    f->Timer1_Timer();
    const double left = f->whiteball.Left();
    // Two ticks from 8280 at strength 14 add 196 and 195, which gives 8671.
    EXPECT_EQ(left, 8671);
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    // The scale depends on the screen the test runs on, so the expected places are worked out from
    // it and not written as numbers.
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1);
    EXPECT_TRUE(f->Timer1.Enabled()) << "the shot goes on";
    EXPECT_NEAR(f->whiteball.Left(), CurrentLayoutOffsetX() + left * s, 2);
    // The label for the shot must be laid out together with the ball, or the two would part after
    // the change of size.
    EXPECT_EQ(f->image2label.Left(), f->whiteball.Left());
    // The direction is a whole number, so the expected value needs the same rounding to the
    // nearest, with a half going to the even side.
    EXPECT_EQ(f->table().whiteMotion().dir.x, static_cast<int>(RoundHalfEven(10000 * s)));
    // The red ball has not been touched, so it is still at its design place of 5220, only scaled
    // and shifted.
    EXPECT_NEAR(f->Shape4.Left(), CurrentLayoutOffsetX() + 5220 * s, 2);
    EXPECT_EQ(f->Shape8.Width(), f->ScaleWidth());
    // It meets the right cushion at its new place and turns.
    while (f->table().whiteMotion().dir.x > 0 && f->Timer1.Enabled()) f->Timer1_Timer();
    EXPECT_NEAR(f->whiteball.Left(), CurrentLayoutOffsetX() + 9600 * s, 1);
    ASSERT_TRUE(Roll(*f));
    EXPECT_TRUE(f->image2label.Enabled());
}

// One row for an exercise kind: the example file, the folder of its media, which controls must
// show, and the opening words of its help.
struct KindCase {
    const char* file;
    const char* media;
    bool picturePrompt, soundPrompt, pictureChoices;
    const char* help;
};

// The question and the alternatives of an example of each kind, help, a right choice
// and Return.
class PoolKinds : public PoolWindow {
protected:
    // Runs one kind from the tile to Return. The checks follow the order of a play: the question
    // as it first shows, then the help, then the right choice that puts the question away.
    void Check(const KindCase& c)
    {
        SetRandomSeed(9);
        frmTextPool* f = startOn(copyExample(QString::fromLatin1(c.file), QString::fromLatin1(c.media)));
        ASSERT_NE(f, nullptr) << c.file;
        // This refers into the window's game, so it may be used only as long as that window is
        // open.
        const PoolQuestion& q = f->game().current();
        // The three kinds checked here ask with a picture or a sound, so the text in the centre
        // must stay hidden.
        EXPECT_FALSE(f->Label3.Visible()) << c.file;
        EXPECT_EQ(f->Image33.Visible(), c.picturePrompt) << c.file;
        EXPECT_EQ(f->Command5.Visible(), c.soundPrompt) << c.file;
        if (c.picturePrompt) EXPECT_EQ(f->Image33.Picture(), q.prompt);
        if (c.soundPrompt) {
            // back() on an empty list is undefined, so the test stops here when no sound was
            // played.
            ASSERT_FALSE(media->played.empty());
            EXPECT_EQ(media->played.back(), q.prompt) << "the question's sound plays as it shows";
            EXPECT_EQ(f->Command5.Caption(), QStringLiteral("Play"));
            Click(f->Command5);
            EXPECT_EQ(media->played.back(), q.prompt);
        }
        for (int s = 0; s < kSlots; ++s) {
            EXPECT_EQ(f->Image3(s).Visible(), c.pictureChoices) << c.file << s;
            EXPECT_EQ(f->Label2(s).Visible(), !c.pictureChoices) << c.file << s;
            if (c.pictureChoices) EXPECT_EQ(f->Image3(s).Picture(), q.choices[static_cast<size_t>(s)]);
        }
        if (c.pictureChoices) EXPECT_EQ(f->Label7(0).Top(), 6120) << "the numbers stand beside the pictures";
        // Help shows the kind's text; a sound question plays again.
        const size_t played = media->played.size();
        Click(f->HelpPic);
        EXPECT_TRUE(messages->last().prompt.startsWith(QString::fromUtf8(c.help))) << c.file;
        // Every kind's help goes on with the whole rules of the play.
        for (const char* rule : {"you get 30 seconds of play time.", "the dotted position ball",
                                 "using the scale on the right.", "you lose 100 points."})
            EXPECT_TRUE(messages->last().prompt.contains(QString::fromUtf8(rule))) << c.file << rule;
        if (c.soundPrompt) EXPECT_EQ(media->played.size(), played + 1);
        // A right choice opens the play.
        const int right = f->game().rightSlot();
        // Picture alternatives take the click themselves, while text ones take it through the
        // cover that lies over them.
        if (c.pictureChoices) Click(f->Image3(right));
        else Click(f->l2cover(right));
        EXPECT_EQ(f->game().phase(), Phase::Playing) << c.file;
        EXPECT_FALSE(f->Command5.Visible());
        EXPECT_FALSE(f->Image33.Visible());
        EXPECT_TRUE(f->whiteball.Visible());
        Click(f->Command1);
        pump();
        EXPECT_EQ(Host().find<frmTextPool>(), nullptr);
    }
};

TEST_F(PoolKinds, PicturePrompts)
{
    // The flags are, in order, a picture as the question, a sound as the question, and pictures as
    // alternatives.
    Check({"Nature.PVP", "Nature_pics", true, false, false, "Look at the picture in the centre and choose the correct text item from the six alternatives."});
}

TEST_F(PoolKinds, SoundPrompts)
{
    Check({"Numbers.PVS", "Numbers_sounds", false, true, false, "Click the \"Play\" button in the centre to hear the sound file and choose the correct text item from the six alternatives."});
}

TEST_F(PoolKinds, SoundPromptsWithPictureAlternatives)
{
    Check({"Colours.PSS", "Colours_files", false, true, true, "Click the \"Play\" button in the centre to hear the sound file and choose the correct picture from the six alternatives."});
}


TEST_F(PoolWindow, ASingleGameFileOpensPoolAndCloseEndsTheExercise)
{
    // The example of another game is copied under a name that begins with _poo_, and opening that
    // copy must lead to Pool.
    QFile::copy(Example(QStringLiteral("_clo_Food._VL")), tempPath(QStringLiteral("_poo_Food._VL")));
    SetRandomSeed(20);
    // The page that open() returns is not needed here, because the game window comes up without a
    // click on a tile.
    open(tempPath(QStringLiteral("_poo_Food._VL")));
    frmTextPool* f = Host().find<frmTextPool>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("1/12"));
    Click(f->Command1);
    pump();
    EXPECT_EQ(Host().find<frmTextPool>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr) << "the single game's page closes too";
}

TEST_F(PoolWindow, AWhiteBallSinkingAtTheTimeUpFinishesAndThenCostsItsHundred)
{
    SetRandomSeed(11);
    frmTextPool* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->l2cover(f->game().rightSlot()));
    const double aims[][2] = {{9500, 1150}, {1000, 1150}, {9500, 5600}, {1000, 5600}};
    // The loop stops when the white ball begins to sink, which is the state wanted here, or when
    // the play ends in another way.
    for (int shot = 0; shot < 40 && !f->Timer4.Enabled() && !f->Timer6.Enabled(); ++shot) {
        DragMarker(*f, aims[shot % 4][0], aims[shot % 4][1]);
        Click(f->image2label);
        // Roll() cannot be used here, since it would also run the white ball's sinking to its end.
        // This loop moves the two balls only and leaves as soon as Timer4 is on.
        for (int n = 0; n < 3000 && (f->Timer1.Enabled() || f->Timer2.Enabled()) && !f->Timer4.Enabled(); ++n) {
            if (f->Timer1.Enabled()) f->Timer1_Timer();
            if (f->Timer2.Enabled()) f->Timer2_Timer();
        }
        // A red ball that drops is run to its end; the play is then over and the check below
        // fails, so seed and aims have to lead to a white drop.
        if (f->Timer3.Enabled()) Roll(*f);
    }
    ASSERT_TRUE(f->Timer4.Enabled()) << "the white ball drops";
    f->Timer4_Timer();
    // The clock runs out while the disc is still sinking. The score must stay 0 until the sinking
    // ends, and only then falls to -100.
    for (int s = 0; s < 30 && f->Timer5.Enabled(); ++s) f->Timer5_Timer();
    EXPECT_EQ(f->Label4.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->game().score(), 0);
    EXPECT_TRUE(f->Timer4.Enabled()) << "the sinking goes on";
    while (f->Timer4.Enabled()) f->Timer4_Timer();
    EXPECT_EQ(f->game().score(), -100);
    EXPECT_EQ(f->Label6.Caption(), QStringLiteral("-100"));
    EXPECT_TRUE(f->whiteball.Visible());
    EXPECT_TRUE(f->Timer6.Enabled());
    // The next question comes as after any other end of a play, and the hundred is not taken a
    // second time on the way.
    f->Timer6_Timer();
    EXPECT_EQ(f->Label8.Caption(), QStringLiteral("2/12"));
}

// Pool opened as a single game, whose Close ends the program: Tab after Tab frames Play,
// "-" and "+", the counter's buttons, Restart and Close. A digit typed on a framed button
// ends its frame (the window has no box to type into), and Space then presses nothing:
// the program runs on, the same question, strength, score and count.
TEST_F(PoolWindow, ADigitOnAFramedButtonEndsTheFrameAndSpacePressesNothing)
{
    QFile::copy(Example(QStringLiteral("_clo_Food._VL")), tempPath(QStringLiteral("_poo_Food._VL")));
    SetRandomSeed(20);
    open(tempPath(QStringLiteral("_poo_Food._VL")));
    frmTextPool* f = Host().find<frmTextPool>();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    // Keys reach a framed button only in the active window, so the test waits up to five seconds
    // for the window system.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_TRUE(f->focusRests());
    // Puts what a pressed button could change into one line of text: question, strength, score,
    // seconds, boxes and sounds. Comparing two such lines shows whether a key had an effect.
    const auto seen = [f, this] {
        return QStringLiteral("%1 \"%2\", strength %3, score %4, %5 s, %6 boxes, %7 sounds ")
            .arg(f->Label8.Caption(), f->Label3.Caption()).arg(f->game().strength()).arg(f->Label6.Caption(), f->Label4.Caption())
            .arg(messages->shown.size()).arg(media->played.size());
    };
    const qvtest::LetterOnFrames r = qvtest::LetterAndSpaceOnEveryFrame(*f, QStringLiteral("1"), seen);
    // The problems are joined into one text, so a failure prints the whole list at once.
    EXPECT_EQ(r.problems.join(u'\n').toStdString(), "");
    // Without this the test could pass although Tab never reached Close, the button where a stray
    // Space would do the most harm.
    EXPECT_NE(std::find(r.framed.begin(), r.framed.end(), &f->Command1), r.framed.end()) << "Tab framed Close";
    EXPECT_FALSE(Host().programEnded());
}

} // namespace

} // namespace poolwindow
