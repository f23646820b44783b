// True or False played on each example exercise as a learner plays it: the pairs the
// clock brings, TRUE ? with its counts and score, "Finished!", the speed bar, "+" and
// "-", Help and Restart, and the sound kinds' hand-over between the clock and the end
// of each sound.
#include "ExampleTestSupport.h"
#include "activities/truefalse/frmTextTorF.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include <QPointer>

namespace truefalsewindow {

using namespace qv;
using namespace exampletest;
using activity::TrueFalseLastItems;

namespace {

const QColor kWhite(255, 255, 255);
// Visual Basic writes a colour as blue, green, red, so the bytes stand in the opposite order here:
// CB is the red part.
const QColor kBar(0xCB, 0x61, 0x61);   // &H6161CB

// Opens True or False through the match page's tile and keeps that page, so a test can check that
// it is hidden during play and shown again on Return.
class TrueOrFalse : public ExampleActivityTest {
protected:
    // The base set-up comes first, then the seed, so that nothing the base does with the generator
    // can shift the pairs drawn in a test.
    void SetUp() override
    {
        ExampleActivityTest::SetUp();
        SetRandomSeed(103);
    }
    // Failures throw because the fatal ASSERT macros cannot be used in a function that returns a
    // value; the test framework reports the exception as a failed test. The reference is good
    // until the window is restarted or closed, after which reloaded() must supply the new one.
    frmTextTorF& open(Example e)
    {
        page = openExample(e);
        if (!page) throw std::runtime_error("the example did not open");
        clickTile(*page, "_tof_");
        auto* f = Host().find<frmTextTorF>();
        if (!f) throw std::runtime_error("True or False did not open");
        return *f;
    }
    // Runs the waiting events before looking, as a restart or a count button replaces the window
    // through them. Returns null when no such window is left.
    frmTextTorF* reloaded()
    {
        pump();
        return Host().find<frmTextTorF>();
    }
    // The right item of the exercise whose left item is `prompt`.
    static QString answerOf(const QString& prompt)
    {
        // Takes the first item whose left side equals the prompt and gives an empty string if none
        // does. It reads the exercise itself, which lets a test judge a pair without asking the
        // game.
        for (int i = 0; i < state().ItemCount.toInt(); ++i)
            if (state().LeftItems[i].toString() == prompt) return state().RightItems[i].toString();
        return QString();
    }
    // Colours of the ten segments: 'w' white, 'b' the bar's colour.
    static QString segments(frmTextTorF& f)
    {
        QString s;
        // Reads the segments from left to right, so "wwwwwbbbbb" means five white ones followed by
        // five in the bar's colour. Any third colour shows as '?' and fails the comparison.
        for (int i = 0; i < 10; ++i) s += f.timlab(i).BackColor() == kWhite ? u'w' : f.timlab(i).BackColor() == kBar ? u'b' : u'?';
        return s;
    }

    // Set by open() and null until then. The host can remove the page, so it is used only while
    // the page is known to be loaded.
    MatchFrontPage* page = nullptr;
};

TEST_F(TrueOrFalse, FoodPlayedToTheEnd)
{
    frmTextTorF& f = open(Example::Food);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("True or False? - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f.Label11.Caption(), QStringLiteral("Decide whether the two items are correctly matched. If they are, click the button!"));
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("Correct Matches :"));
    EXPECT_EQ(f.Label7.Caption(), QStringLiteral("Wrong Matches :"));
    EXPECT_EQ(f.Label8.Caption(), QStringLiteral("Score :"));
    EXPECT_EQ(f.Label12.Caption(), QStringLiteral("out of 12"));
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("TRUE ?"));
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Return"));
    EXPECT_FALSE(f.cmdless.Visible()) << "12 pairs: no \"+\" and \"-\"";
    EXPECT_FALSE(f.cmdmore.Visible());
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 3000);
    // Five white segments go with the starting pace of 3000, the same state that a click on the
    // fifth segment gives.
    EXPECT_EQ(segments(f), QStringLiteral("wwwwwbbbbb"));
    EXPECT_DOUBLE_EQ(f.Label2.Top(), 1980);
    EXPECT_DOUBLE_EQ(f.Label2.Height(), 855);

    // The first pair: the first played item with its wrong match; TRUE ? on it is wrong.
    EXPECT_EQ(f.Label1Text.Caption(), f.game().playPrompt(0));
    EXPECT_EQ(f.Label2Text.Caption(), f.game().playWrongAnswer(0));
    EXPECT_NE(f.Label2Text.Caption(), answerOf(f.Label1Text.Caption()));
    EXPECT_TRUE(f.Label1Text.Visible());
    // The opening pair is false, so this click costs a point: the wrong count becomes 1 and the
    // score -1.
    Click(f.Command2);
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("-1"));
    EXPECT_EQ(f.Label10.Caption(), QStringLiteral("Wrong !!"));
    // The second click on the same pair must change nothing. If it counted, the final score below
    // would be 10 instead of 11.
    Click(f.Command2);
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("1")) << "one answer a pair";

    // The clock brings the pairs; the learner clicks the true ones.
    int ticks = 0;
    // The test calls the timer handler itself instead of waiting for the interval. The limit of
    // 2000 ticks stops the loop if the game never finishes, and the assertion after it then
    // reports the failure.
    while (!f.game().finished() && ticks < 2000) {
        f.Timer1_Timer();
        ++ticks;
        // Each tick has to make the button usable again and clear the last verdict, otherwise the
        // answer to the previous pair would carry over to the new one.
        EXPECT_TRUE(f.Command2.Enabled());
        EXPECT_EQ(f.Label10.Caption(), QString());
        EXPECT_EQ(f.Label1Text.Caption(), f.game().prompt());
        EXPECT_EQ(f.Label2Text.Caption(), f.game().answer());
        // Truth is worked out from the exercise's own items and then compared with the game's
        // view. It is an ASSERT because the clicks that follow depend on it.
        const bool truePair = f.Label2Text.Caption() == answerOf(f.Label1Text.Caption());
        ASSERT_EQ(truePair, f.game().isTruePair());
        if (truePair) {
            const int before = f.game().correctCount();
            Click(f.Command2);
            EXPECT_EQ(f.Label3.Caption(), QString::number(before + 1));
            // The last right click ends the game, so the verdict is checked only while pairs are
            // still to come.
            if (!f.game().finished()) EXPECT_EQ(f.Label10.Caption(), QStringLiteral("Correct !!"));
        }
    }
    ASSERT_TRUE(f.game().finished());
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("12"));
    // Twelve right answers less the one wrong click on the opening pair.
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("11"));
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished!"));
    EXPECT_EQ(messages->last().title, QString());
    // Finishing stops the clock and disables the button, so no further pair can come up and no
    // further answer can be given.
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(f.Command2.Enabled());
    // The count is centred in its box.
    EXPECT_NEAR(f.Label3.Left() + f.Label3.Width() / 2, f.Shape3(1).Left() + f.Shape3(1).Width() / 2, 1);
    EXPECT_NEAR(f.Label3.Top() + f.Label3.Height() / 2, f.Shape3(1).Top() + f.Shape3(1).Height() / 2, 1);

    // Return unloads the window, so f must not be touched after the events have run.
    Click(f.Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextTorF>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(TrueOrFalse, VerbsCountButtonsGoBySteps)
{
    frmTextTorF& f = open(Example::Verbs);
    EXPECT_EQ(f.game().playCount(), 18);
    ASSERT_TRUE(f.cmdless.Visible());
    ASSERT_TRUE(f.cmdmore.Visible());
    // A QPointer turns null when its window is destroyed. That shows a real replacement even if
    // the new window happened to get the old one's address.
    QPointer<frmTextTorF> first(&f);
    Click(f.cmdmore);
    EXPECT_EQ(reloaded(), first.data()) << "\"+\" does nothing at all the pairs";
    // The counts go 18, 16, then 18 again. A step that changes the count loads a new window, while
    // one at either end keeps the window that is there.
    Click(f.cmdless);
    frmTextTorF* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(first.isNull()) << "a fresh window";
    EXPECT_EQ(state().GameItemCount, 16);
    EXPECT_EQ(g->Label12.Caption(), QStringLiteral("out of 16"));
    EXPECT_TRUE(g->Visible()) << "the load shows it";
    // The second window gets its own pointer, which must survive the click on "-" at 16 and then
    // be cleared by "+".
    QPointer<frmTextTorF> second(g);
    Click(g->cmdless);
    EXPECT_EQ(reloaded(), second.data()) << "16 is the least";
    Click(g->cmdmore);
    frmTextTorF* h = reloaded();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(h->game().playCount(), 18);
}

TEST_F(TrueOrFalse, NatureShowsThePictureBesideTheAnswers)
{
    frmTextTorF& f = open(Example::Nature);
    EXPECT_TRUE(f.Image1.Visible());
    // In this kind the prompt is a picture's file, so it is compared with the image, and the
    // prompt's text label has to stay empty.
    EXPECT_EQ(f.Image1.Picture(), f.game().playPrompt(0));
    EXPECT_DOUBLE_EQ(f.Label1.Left(), f.Command2.Left());
    EXPECT_DOUBLE_EQ(f.Label1.Width(), 125);
    EXPECT_DOUBLE_EQ(f.Label2.Left(), f.Command2.Left() + 120);
    EXPECT_EQ(f.Label1Text.Caption(), QString());
    EXPECT_EQ(f.Label2Text.Caption(), f.game().playWrongAnswer(0));
    f.Timer1_Timer();
    // After a tick both halves must belong to the new pair: the image to its prompt and the label
    // to its answer.
    EXPECT_EQ(f.Image1.Picture(), f.game().prompt());
    EXPECT_EQ(f.Label2Text.Caption(), f.game().answer());
    EXPECT_TRUE(f.Timer1.Enabled()) << "the pictures change at every interval";

    // A picture that cannot be read shows the placeholder, and the game goes on.
    QFile bad(tempPath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    // All the paths are replaced, since the pairs are drawn and the test cannot know which item
    // comes first.
    for (int i = 0; i < state().ItemCount.toInt(); ++i) state().PicturePaths(i) = bad.fileName();
    // Restart loads a new window, which takes its first picture from the replaced paths.
    Click(f.Command4);
    frmTextTorF* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Image1.Picture(), PlaceholderPictureResource());
    // The tick takes the other way to a picture, the change during play, and must leave the button
    // usable despite the unreadable file.
    g->Timer1_Timer();
    EXPECT_EQ(g->Image1.Picture(), PlaceholderPictureResource());
    EXPECT_TRUE(g->Command2.Enabled());
}

TEST_F(TrueOrFalse, NumbersNextPairComesAfterTheSound)
{
    frmTextTorF& f = open(Example::Numbers);
    // A sound needs no prompt box, so it is hidden and the answer box has the row to itself.
    EXPECT_FALSE(f.Label1.Visible());
    EXPECT_DOUBLE_EQ(f.Label2.Left(), 2213);
    EXPECT_DOUBLE_EQ(f.Label2.Width(), 7455);
    EXPECT_EQ(f.Label2Text.Caption(), QStringLiteral("Please wait while the exercise loads..."));
    EXPECT_FALSE(f.Command2.Enabled());
    // Nothing plays at loading time. The first tick brings both the first sound and the first
    // pair.
    EXPECT_FALSE(media->playing);

    int ends = 0;
    // The limit of 400 pairs ends the loop if the game never finishes.
    for (int pair = 0; pair < 400 && !f.game().finished(); ++pair) {
        // A tick starts the pair's sound and stops the clock, so a long sound is not cut off by
        // the next pair. The end of the sound starts the clock again.
        f.Timer1_Timer();
        EXPECT_TRUE(media->playing);
        EXPECT_EQ(media->file, f.game().prompt());
        EXPECT_EQ(f.Label2Text.Caption(), f.game().answer());
        EXPECT_TRUE(f.Command2.Enabled());
        EXPECT_FALSE(f.Timer1.Enabled()) << "waiting for the end of the sound";
        // The answer is given while the sound still plays. If it was the last one needed, the game
        // is finished before the sound ends.
        if (f.game().isTruePair()) Click(f.Command2);
        media->finish();   // the end of the sound (or a sound that cannot be played)
        ++ends;
        // The end of a sound restarts the clock during play but must not do so once the game is
        // over, or a further pair would appear after the end.
        EXPECT_EQ(f.Timer1.Enabled(), !f.game().finished());
    }
    EXPECT_TRUE(f.game().finished());
    EXPECT_GT(ends, 12);
    // Help stops the sound, shows the instructions and the restart notice, then restarts.
    f.MediaPlayer1.setFileName(state().SoundPaths(0));
    // Drops the messages recorded so far, such as the one at the end of the game, so the two from
    // Help are at 0 and 1.
    messages->shown.clear();
    QPointer<frmTextTorF> before(&f);
    Click(f.HelpPic);
    EXPECT_FALSE(media->playing);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("A sound is played and a text item is shown.")));
    EXPECT_EQ(messages->shown[0].title, QStringLiteral("Instructions"));
    EXPECT_EQ(messages->shown[1].prompt,
              QStringLiteral("Since you are playing a timed game, your game will now restart from the beginning."));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    // The restart goes through the event loop, so the new window is fetched here, and f is no
    // longer valid.
    frmTextTorF* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(before.isNull()) << "a fresh game";
    EXPECT_EQ(g->game().correctCount(), 0);
}

TEST_F(TrueOrFalse, ColoursShowTheAnswerPicture)
{
    frmTextTorF& f = open(Example::Colours);
    EXPECT_FALSE(f.Command2.Visible()) << "TRUE ? comes with the first pair";
    EXPECT_DOUBLE_EQ(f.Command2.Left(), 6060);
    EXPECT_DOUBLE_EQ(f.Image1.Left(), 3125);
    EXPECT_DOUBLE_EQ(f.Label10.Left(), 6060);
    EXPECT_DOUBLE_EQ(f.Label2.Top(), 2160) << "the Pic-Sound answer box keeps its place";
    f.Timer1_Timer();
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_TRUE(f.Command2.Enabled());
    // The answer is a picture in this kind, so both the answer box and its text give way to the
    // image.
    EXPECT_FALSE(f.Label2.Visible());
    EXPECT_FALSE(f.Label2Text.Visible());
    EXPECT_TRUE(f.Image1.Visible());
    // The roles are the reverse of the Nature exercise: the image shows the answer, and the prompt
    // is the sound being played.
    EXPECT_EQ(f.Image1.Picture(), f.game().answer());
    EXPECT_EQ(media->file, f.game().prompt());
    EXPECT_FALSE(f.Timer1.Enabled());
    // Showing a picture does not free the clock. It waits for the sound here too, and starts once
    // the sound has ended.
    media->finish();
    EXPECT_TRUE(f.Timer1.Enabled());
}

TEST_F(TrueOrFalse, TheSpeedBarRecoloursWhileHeldAndSetsTheIntervalOnRelease)
{
    frmTextTorF& f = open(Example::Food);
    VbLabel& cover = f.timlabcover;
    EXPECT_DOUBLE_EQ(cover.Left(), 5400);
    EXPECT_DOUBLE_EQ(cover.Width(), 1170);
    // Gives a point inside a segment in pixels. Segments are 120 twips apart, 45 lands inside one,
    // and 15 twips make a pixel: segment 3 is at (360 + 45) / 15 = 27.
    const auto at = [](int segment) { return QPoint((120 * segment + 45) / 15, 10); };

    // Pressing recolours the bar at once: at segment 0 one segment turns white and nine keep the
    // bar's colour.
    QTest::mousePress(&cover, Qt::LeftButton, {}, at(0));
    EXPECT_EQ(segments(f), QStringLiteral("wbbbbbbbbb"));
    // The handler is called directly and takes twips, not pixels: 120 * 9 + 45 = 1125 lies in the
    // last segment, so all ten turn white.
    f.timlabcover_MouseMove(vbLeftButton, 0, 120 * 9 + 45, 150);
    EXPECT_EQ(segments(f), QStringLiteral("wwwwwwwwww"));
    EXPECT_EQ(f.Timer1.Interval(), 3000) << "only the release sets the pace";
    f.timlabcover_MouseMove(0, 0, 120 * 2 + 45, 150);
    EXPECT_EQ(segments(f), QStringLiteral("wwwwwwwwww")) << "a move without the button changes nothing";
    // The place of the release decides, not the last colouring. The bar was fully white, but
    // letting go over segment 0 gives level 1 and 1400.
    QTest::mouseRelease(&cover, Qt::LeftButton, {}, at(0));
    EXPECT_EQ(f.SpeedLevel, 1);
    EXPECT_EQ(f.Timer1.Interval(), 1400);

    struct Case {
        int segment;
        int interval;
        const char* colours;
    };
    // The level is the segment plus one, and the intervals rise by 400 a level from 1400: segment
    // 3 is level 4, so 1400 + 3 * 400 = 2600, and segment 9 gives 5000.
    const Case cases[] = {{9, 5000, "wwwwwwwwww"}, {3, 2600, "wwwwbbbbbb"}, {0, 1400, "wbbbbbbbbb"}};
    for (const Case& c : cases) {
        QTest::mousePress(&cover, Qt::LeftButton, {}, at(c.segment));
        QTest::mouseRelease(&cover, Qt::LeftButton, {}, at(c.segment));
        EXPECT_EQ(f.Timer1.Interval(), c.interval) << c.segment;
        EXPECT_EQ(segments(f), QString::fromLatin1(c.colours));
    }
    // The right button does nothing; a stopped clock takes the pace at its next start.
    QTest::mouseClick(&cover, Qt::RightButton, {}, at(9));
    EXPECT_EQ(f.Timer1.Interval(), 1400);
    f.Timer1.setEnabled(false);
    // Setting the pace must not start a clock that is stopped. In the sound kinds that would bring
    // the next pair before the sound has ended.
    QTest::mouseClick(&cover, Qt::LeftButton, {}, at(4));
    EXPECT_EQ(f.Timer1.Interval(), 3000);
    EXPECT_FALSE(f.Timer1.Enabled());
}

TEST_F(TrueOrFalse, TheLastItemsOutliveRestartsAndTheSpeedStartsOver)
{
    frmTextTorF& f = open(Example::Food);
    // Nine ticks let the game move past its first pair, so the last items have been through some
    // play before they are compared.
    for (int i = 0; i < 9; ++i) f.Timer1_Timer();
    // Copied before the restart, because the function's later answers describe the state after it.
    const activity::TrueFalseKept kept = TrueFalseLastItems();
    // Sets a pace other than the starting one. Without this the later check for 3000 could not
    // tell a reset speed from one that was kept.
    f.timlabcover_MouseUp(vbLeftButton, 0, 120 * 9 + 45, 150);
    ASSERT_EQ(f.Timer1.Interval(), 5000);
    QPointer<frmTextTorF> before(&f);
    Click(f.Command4);
    frmTextTorF* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(before.isNull()) << "a fresh game";
    // These items are kept outside the window, so destroying it must leave both unchanged, whereas
    // the speed and the counts belong to the window and start over.
    EXPECT_EQ(TrueFalseLastItems().LastTrueItem, kept.LastTrueItem);
    EXPECT_EQ(TrueFalseLastItems().LastFalseItem, kept.LastFalseItem);
    EXPECT_EQ(g->SpeedLevel, 5);
    EXPECT_EQ(g->Timer1.Interval(), 3000);
    EXPECT_EQ(segments(*g), QStringLiteral("wwwwwbbbbb"));
    EXPECT_EQ(g->Label3.Caption(), QStringLiteral("0"));
}

TEST_F(TrueOrFalse, AFullScreenRefitsThePair)
{
    frmTextTorF& f = open(Example::Food);
    f.Timer1_Timer();
    const QString prompt = f.Label1Text.Caption();
    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    // The scale is read after the click, since going to full screen may change it and the expected
    // positions must use the new one.
    const double ls = CurrentLayoutScale();
    // The text keeps a margin of 60 on each side of its box, so it begins 60 further in and is 120
    // narrower, both multiplied by the scale. A difference of 1 is allowed for rounding.
    EXPECT_NEAR(f.Label1Text.Left(), f.Label1.Left() + 60 * ls, 1);
    EXPECT_NEAR(f.Label1Text.Width(), f.Label1.Width() - 120 * ls, 1);
    EXPECT_EQ(f.Label1Text.Caption(), prompt);
    EXPECT_TRUE(f.Label1Text.Visible());
    EXPECT_TRUE(f.Timer1.Enabled());
    // The same picture switches back, so the full-screen state is not left on for what follows.
    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
}

// ---- On the test run's sound server ------------------------------------------------------

class TrueOrFalseAudio : public TrueOrFalse {
protected:
    // The ordinary set-up runs first, so the fixture is complete even when the test is skipped. A
    // skip here keeps the test's body from running.
    void SetUp() override
    {
        TrueOrFalse::SetUp();
        if (!UseTestSoundServer()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    }
};

TEST_F(TrueOrFalseAudio, TheClockStartsAgainOnceWhenTheSoundHasEnded)
{
    frmTextTorF& f = open(Example::Numbers);
    int starts = 0;
    // The window's own handler is copied before it is replaced, and the new one calls that copy.
    // Counting without calling it would leave the clock stopped, and the wait below would run out.
    const auto count = f.MediaPlayer1.EndOfStream;
    f.MediaPlayer1.EndOfStream = [&, count] {
        ++starts;
        count();
    };
    f.Timer1_Timer();
    // The player reports 2 while the sound runs and 0 once it has ended, as checked after the
    // wait.
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 2);
    EXPECT_FALSE(f.Timer1.Enabled());
    // The sound really plays here, so its end comes through the event loop at its own time. The
    // wait watches the clock, which the end handler restarts, for up to 15 seconds.
    ASSERT_TRUE(qvtest::WaitFor([&] { return f.Timer1.Enabled(); }, 15000)) << "the sound never ended";
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 0);
    // One end for one sound: wait a little for a second one that must not come.
    qvtest::WaitFor([] { return false; }, 500);
    // A repeated end would start the clock twice for one pair, which the clock's state alone would
    // not show. That is why the calls are counted.
    EXPECT_EQ(starts, 1);
    // The clock is running again by now, so it is stopped before the window closes to keep another
    // pair and sound from starting.
    f.Timer1.setEnabled(false);
    Click(f.Command3);
}

} // namespace

} // namespace truefalsewindow
