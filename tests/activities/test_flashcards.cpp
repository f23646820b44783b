// Flashcards as a learner goes through them, on each example exercise: the jumble
// question, the halves flying in or played, Next, the tick, the cross, Enter and the
// counter, Restart, the sound cards' options and recorder, the full screen during a
// flight, and the way back to the page.
#include "ExampleTestSupport.h"
#include "../fronts/test_sound_support.h"
#include "activities/flashcards/frmTextPres.h"
#include "core/runtime/Random.h"
#include "core/services/media/Placeholders.h"
#include "platform/QtVoiceCapture.h"
#include "support/CaptionFrame.h"

namespace flashcardwindow {

using namespace qv;
using namespace exampletest;

namespace {

class Flashcards : public ExampleActivityTest {
protected:
    void SetUp() override
    {
        ExampleActivityTest::SetUp();
        capture = &qvtest::InstallScriptedCapture();
        SetRandomSeed(19);
    }
    // Opens the example and the Flashcards tile; the page hides and the cards show.
    frmTextPres& open(Example e, int textGames = -1)
    {
        page = openExample(e);
        if (!page) throw std::runtime_error("the example did not open");
        if (textGames >= 0) state().TextGamesEnabled = textGames;
        clickTile(*page, "_fla_");
        auto* f = Host().find<frmTextPres>();
        if (!f) throw std::runtime_error("Flashcards did not open");
        return *f;
    }
    // Start with the learner's answer to "Jumble sequence?".
    void start(frmTextPres& f, const char* answer)
    {
        messages->answer(QString::fromLatin1(answer));
        Click(f.Command1);
    }
    // The 20 ms steps until the half has arrived (or ended); returns how many.
    static int run(frmTextPres& f, int most = 100)
    {
        int ticks = 0;
        while (f.Timer1.Enabled() && ticks < most) {
            f.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }
    // Enter, on whatever holds the focus.
    static void enter(frmTextPres& f)
    {
        ASSERT_EQ(f.focusWidget(), &f.Command10) << "the keyboard's button holds the focus";
        QTest::keyClick(f.focusWidget(), Qt::Key_Return);
    }
    static QString front(frmTextPres& f) { return f.deck().card(f.deck().current()).front; }
    static QString back(frmTextPres& f) { return f.deck().card(f.deck().current()).back; }

    MatchFrontPage* page = nullptr;
    qvtest::ScriptedCapture* capture = nullptr;
};

TEST_F(Flashcards, FoodCardsGoneThroughWithClicksTheKeyboardAndACross)
{
    frmTextPres& f = open(Example::Food);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Flashcards - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f.deck().count(), 12);
    // Ready: Start, the hints, no card, no recorder, no counter.
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Start"));
    EXPECT_EQ(f.Command1.Top(), f.Command2.Top());
    EXPECT_EQ(f.Command5.Caption(), QStringLiteral("Return"));
    EXPECT_TRUE(f.Label3(0).Visible());
    EXPECT_EQ(f.Label3(0).Caption(), QStringLiteral("Click on the Start button to begin."));
    EXPECT_TRUE(f.Label3(1).Caption().startsWith(QStringLiteral("Look at the information that appears on the left")));
    EXPECT_FALSE(f.Label3(4).Visible());
    for (VbControl* c : std::initializer_list<VbControl*>{&f.Label1(0), &f.Label1(1), &f.Label2(0), &f.Label2(1), &f.Image1,
                                                          &f.MediaPlayer1, &f.Option1, &f.Recorder.recbuttonimage(0),
                                                          &f.Recorder.playbuttonimage(0), &f.Recorder.playbuttoninactive})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(f.countlabel.Caption(), QString());
    EXPECT_EQ(f.imgcommand1.ToolTipText(), QStringLiteral("Next"));
    EXPECT_EQ(f.cmdGotItRight.ToolTipText(), QStringLiteral("Correct !!"));
    EXPECT_EQ(f.cmdRepeatLater.ToolTipText(), QStringLiteral("Wrong !!"));
    // The hints stand one under the other, the buttons below them.
    EXPECT_DOUBLE_EQ(f.Label3(3).Top(), f.Label3(1).Top() + f.Label3(1).Height() + 120);
    EXPECT_DOUBLE_EQ(f.cmdGotItRight.Top(), f.Label3(2).Top() + f.Label3(2).Height() + 180);
    EXPECT_DOUBLE_EQ(f.cmdRepeatLater.Top() + f.cmdRepeatLater.Height(), f.cmdGotItRight.Top() + f.cmdGotItRight.Height());
    EXPECT_DOUBLE_EQ(f.imgcommand1.Top(), f.cmdGotItRight.Top());

    start(f, "No");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Jumble sequence?"));
    EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Yes"));
    EXPECT_EQ(messages->last().captions.value(1), QStringLiteral("No"));
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Label3(0).Visible());
    EXPECT_EQ(f.countlabel.Caption(), QStringLiteral("1/12"));

    // The first half: both texts fitted, the left card flies in from the left.
    EXPECT_EQ(f.Label1(0).Caption(), left(0).trimmed());
    EXPECT_EQ(f.Label2(0).Caption(), right(0).trimmed());
    EXPECT_DOUBLE_EQ(f.flight().left(), 840 - 7200);
    f.Timer1_Timer();
    EXPECT_TRUE(f.Label1(1).Visible());
    EXPECT_DOUBLE_EQ(f.Label1(1).Left(), 840 - 7200 + 480);
    EXPECT_DOUBLE_EQ(f.Label1(0).Left(), f.Label1(1).Left() + 120);
    EXPECT_FALSE(f.Label2(1).Visible());
    EXPECT_FALSE(f.imgcommand1.Visible());
    EXPECT_EQ(run(f), 14) << "fifteen steps in all";
    EXPECT_DOUBLE_EQ(f.Label1(1).Left(), 840);
    EXPECT_DOUBLE_EQ(f.Label1(1).Top(), 1780);
    EXPECT_DOUBLE_EQ(f.Label1(0).Top(), 1780 + f.LeftTextOffset);
    EXPECT_TRUE(f.imgcommand1.Visible());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Next"));
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.cmdGotItRight.Visible());

    // Enter acts as Next: the right card flies in from the right.
    enter(f);
    EXPECT_FALSE(f.imgcommand1.Visible());
    EXPECT_DOUBLE_EQ(f.flight().left(), 6015 + 7200);
    EXPECT_EQ(run(f), 15);
    EXPECT_DOUBLE_EQ(f.Label2(1).Left(), 6015);
    // Both cards stand inside the inner panel.
    EXPECT_GE(f.Label1(1).Left(), f.Shape1(1).Left());
    EXPECT_LE(f.Label2(1).Left() + f.Label2(1).Width(), f.Shape1(1).Left() + f.Shape1(1).Width());
    EXPECT_TRUE(f.Label1(1).Visible()) << "the first side stays";
    EXPECT_TRUE(f.cmdGotItRight.Visible());
    EXPECT_TRUE(f.cmdRepeatLater.Visible());

    // The cross: the next card comes at the same position, the crossed one goes last.
    const QString crossed = front(f);
    Click(f.cmdRepeatLater);
    EXPECT_FALSE(f.cmdGotItRight.Visible());
    EXPECT_EQ(front(f), left(1).trimmed());
    EXPECT_EQ(f.countlabel.Caption(), QStringLiteral("1/12"));
    EXPECT_EQ(f.deck().card(f.deck().cardAt(12)).front, crossed);

    // Enter as Next, then Enter as the tick, card after card; never as the cross.
    QStringList seen;
    for (int position = 1; position <= 12; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(f.countlabel.Caption(), QStringLiteral("%1/12").arg(position));
        seen << front(f);
        run(f);
        enter(f);
        run(f);
        ASSERT_TRUE(f.cmdGotItRight.Visible());
        enter(f);
    }
    EXPECT_EQ(seen.last(), crossed) << "the crossed card came back at the end";
    EXPECT_EQ(seen.size(), 12);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 12);

    // The last tick offers Restart with its hint; the counter stays at 12/12.
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Restart"));
    EXPECT_TRUE(f.Label3(4).Visible());
    EXPECT_EQ(f.Label3(4).Caption(), QStringLiteral("Click on Restart to load the information again."));
    EXPECT_DOUBLE_EQ(f.Label3(4).Top(), f.cmdGotItRight.Top());
    EXPECT_EQ(f.countlabel.Caption(), QStringLiteral("12/12"));
    QTest::keyClick(f.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(f.Command1.Visible()) << "Enter does nothing now";

    // Restart: ready again, the cards back in the exercise's order.
    Click(f.Command1);
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Start"));
    EXPECT_TRUE(f.Label3(0).Visible());
    EXPECT_FALSE(f.Label3(4).Visible());
    EXPECT_FALSE(f.Label1(1).Visible());
    EXPECT_EQ(f.countlabel.Caption(), QString());
    EXPECT_EQ(f.deck().card(0).front, left(0).trimmed());

    // Yes draws a jumbled order, asked again at every Start.
    start(f, "Yes");
    EXPECT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(f.deck().jumbled());
    EXPECT_EQ(f.Label1(0).Caption(), f.deck().card(f.deck().cardAt(1)).front);

    // Return: the page again.
    Click(f.Command5);
    pump();
    EXPECT_EQ(Host().find<frmTextPres>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(Flashcards, VerbsCardsNameTheirColumnAndRow)
{
    frmTextPres& f = open(Example::Verbs);
    EXPECT_EQ(f.deck().count(), 18);
    EXPECT_EQ(f.deck().card(0).front, QStringLiteral("[hablar] [yo]"));
    EXPECT_EQ(f.deck().card(1).front, QStringLiteral("[hablar] [tú]"));
    EXPECT_EQ(f.deck().card(6).front, QStringLiteral("[comer] [yo]"));
    EXPECT_EQ(f.deck().card(0).back, QStringLiteral("hablo"));
    start(f, "No");
    run(f);
    EXPECT_EQ(f.Label1(0).Caption(), QStringLiteral("[hablar] [yo]"));
    EXPECT_TRUE(f.imgcommand1.Visible());
}

TEST_F(Flashcards, NaturePicturesFlyIntoTheirFrame)
{
    frmTextPres& f = open(Example::Nature);
    EXPECT_TRUE(f.Label3(1).Caption().startsWith(QStringLiteral("Look at the picture that appears at the top")));
    // The answer box below the picture, the hints below it.
    EXPECT_DOUBLE_EQ(f.Label2(1).Left(), 2100);
    EXPECT_DOUBLE_EQ(f.Label2(1).Top(), 3360);
    EXPECT_DOUBLE_EQ(f.Label2(1).Width(), 7695);
    EXPECT_DOUBLE_EQ(f.Label3(1).Top(), 4440);
    EXPECT_DOUBLE_EQ(f.Label3(1).Width(), 7605);

    start(f, "No");
    EXPECT_EQ(f.Image1.Picture(), state().PicturePaths(0).toString());
    EXPECT_DOUBLE_EQ(f.flight().left(), 4680 - 7200);
    f.Timer1_Timer();
    EXPECT_TRUE(f.Image1.Visible());
    EXPECT_FALSE(f.Label1(0).Visible()) << "the frame shows when the picture has arrived";
    run(f);
    EXPECT_DOUBLE_EQ(f.Image1.Left(), 4680);
    EXPECT_DOUBLE_EQ(f.Image1.Top(), 480);
    EXPECT_TRUE(f.Label1(0).Visible());
    EXPECT_DOUBLE_EQ(f.Label1(0).Left(), 4560);
    EXPECT_DOUBLE_EQ(f.Label1(0).Width(), 2775);
    Click(f.imgcommand1);
    EXPECT_EQ(f.Label2(0).Caption(), right(0).trimmed());
    EXPECT_GT(f.flight().left(), 2100) << "the text comes from the right";
    run(f);
    EXPECT_TRUE(f.Label2(1).Visible());
    EXPECT_TRUE(f.cmdGotItRight.Visible());

    // A picture that cannot be read shows the placeholder.
    Click(f.cmdGotItRight);
    Host().unload(f);
    pump();
    QFile bad(tempPath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    state().PicturePaths(0) = bad.fileName();
    frmTextPres& g = Host().load<frmTextPres>();
    start(g, "No");
    EXPECT_EQ(g.Image1.Picture(), PlaceholderPictureResource());
    EXPECT_TRUE(g.Image1.hasPicture());
}

TEST_F(Flashcards, NumbersSoundFirstWaitsForTheEndOfTheSound)
{
    frmTextPres& f = open(Example::Numbers, 0);
    // The options and the recorder; the sound comes first.
    EXPECT_TRUE(f.Option1.Visible());
    EXPECT_TRUE(f.Option1Label.Visible());
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Option1Label.Caption(), QStringLiteral("Sound before text?"));
    EXPECT_EQ(f.Option2Label.Caption(), QStringLiteral("Text before sound?"));
    EXPECT_DOUBLE_EQ(f.Option1Label.Left(), f.Option1.Left() + 240);
    EXPECT_DOUBLE_EQ(f.Option1Label.Width(), 4095);
    EXPECT_TRUE(f.Label3(1).Caption().startsWith(QStringLiteral("Listen to the sound.")));
    EXPECT_TRUE(f.Recorder.recbuttonimage(0).Visible());
    EXPECT_TRUE(f.Recorder.playbuttoninactive.Visible());
    EXPECT_EQ(f.deck().firstSide(), activity::FirstSide::Sound);

    start(f, "No");
    EXPECT_FALSE(f.Option1.Visible());
    EXPECT_TRUE(f.MediaPlayer1.Visible());
    EXPECT_TRUE(f.mpLabel1.Visible());
    EXPECT_EQ(media->file, state().SoundPaths(0));
    EXPECT_TRUE(media->playing);
    EXPECT_FALSE(f.Label2(1).Visible());
    EXPECT_EQ(f.Label2(0).Caption(), right(0).trimmed());
    // While it plays, and while it is paused, Next stays hidden.
    for (int i = 0; i < 30; ++i) f.Timer1_Timer();
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_FALSE(f.imgcommand1.Visible());
    f.MediaPlayer1.Pause();
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 1);
    f.Timer1_Timer();
    EXPECT_FALSE(f.imgcommand1.Visible());
    f.MediaPlayer1.Play();
    media->finish();
    f.Timer1_Timer();
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_TRUE(f.imgcommand1.Visible());

    // The text card flies in from a side drawn at random, onto its place across the page.
    Click(f.imgcommand1);
    EXPECT_EQ(std::abs(f.flight().left() - 1640), 7200);
    EXPECT_EQ(run(f), 15);
    EXPECT_DOUBLE_EQ(f.Label2(1).Left(), 1640);
    EXPECT_DOUBLE_EQ(f.Label2(1).Top(), 1440);
    EXPECT_DOUBLE_EQ(f.Label2(1).Width(), 8720);
    EXPECT_TRUE(f.cmdGotItRight.Visible());

    // The next card's sound cannot be played: the player tells its end at once, and Next shows.
    Click(f.cmdGotItRight);
    EXPECT_EQ(media->file, state().SoundPaths(1));
    media->finish();
    f.Timer1_Timer();
    EXPECT_TRUE(f.imgcommand1.Visible());

    // Return stops the sound.
    Click(f.imgcommand1);
    f.MediaPlayer1.setFileName(state().SoundPaths(1));
    ASSERT_TRUE(media->playing);
    Click(f.Command5);
    EXPECT_FALSE(media->playing);
    EXPECT_TRUE(page->Visible());
}

// The sound cards' options keep only their round buttons, their captions standing in
// labels beside them: an option tabbed to shows its frame round its caption, clear of its
// letters, and Space then chooses it.
TEST_F(Flashcards, NumbersOptionsTabbedToAreFramedRoundTheirCaptionsAndSpaceChoosesThem)
{
    frmTextPres& f = open(Example::Numbers, 0);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // (Tab comes to the pair of options at the one chosen, or at the first.)
    const QStringList faults = qvtest::CaptionFrameProblems(f, f.Option1, f.Option1Label, qvtest::PressInProgram);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(f.Option1.Value()) << "Space chose it";
}

TEST_F(Flashcards, NumbersWithTextGamesShowTheTextFirst)
{
    frmTextPres& f = open(Example::Numbers, 1);
    EXPECT_TRUE(f.Option2.Value());
    EXPECT_EQ(f.deck().firstSide(), activity::FirstSide::Other);
    EXPECT_TRUE(f.Label3(1).Caption().startsWith(QStringLiteral("Click to look at the text.")));
    start(f, "No");
    EXPECT_FALSE(f.MediaPlayer1.Visible());
    EXPECT_FALSE(media->playing);
    run(f);
    EXPECT_TRUE(f.Label2(1).Visible());
    Click(f.imgcommand1);
    EXPECT_TRUE(f.MediaPlayer1.Visible());
    EXPECT_TRUE(media->playing);
    f.Timer1_Timer();
    EXPECT_FALSE(f.cmdGotItRight.Visible());
    media->finish();
    f.Timer1_Timer();
    EXPECT_TRUE(f.cmdGotItRight.Visible());

    // The option changes which side comes first; its label does the same.
    Click(f.cmdGotItRight);
    Host().unload(f);
    pump();
    frmTextPres& g = Host().load<frmTextPres>();
    Click(g.Option1Label);
    EXPECT_TRUE(g.Option1.Value());
    EXPECT_EQ(g.deck().firstSide(), activity::FirstSide::Sound);
    EXPECT_TRUE(g.Label3(1).Caption().startsWith(QStringLiteral("Listen to the sound.")));
    EXPECT_DOUBLE_EQ(g.Label3(3).Top(), g.Label3(1).Top() + g.Label3(1).Height() + 120);
}

TEST_F(Flashcards, ColoursPictureOrSoundFirstAndRestartShowsTheOptionsAgain)
{
    frmTextPres& f = open(Example::Colours);
    EXPECT_EQ(f.Option1Label.Caption(), QStringLiteral("Sound before picture?"));
    EXPECT_EQ(f.Option2Label.Caption(), QStringLiteral("Picture before sound?"));
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_DOUBLE_EQ(f.mpLabel1.Top(), 360 + 2775 + 120);
    EXPECT_DOUBLE_EQ(f.MediaPlayer1.Top(), f.mpLabel1.Top() + 120);

    Click(f.Option2);
    EXPECT_EQ(f.deck().firstSide(), activity::FirstSide::Other);
    EXPECT_TRUE(f.Label3(1).Caption().startsWith(QStringLiteral("Click to look at the picture.")));
    start(f, "No");
    EXPECT_FALSE(f.MediaPlayer1.Visible());
    EXPECT_EQ(f.Image1.Picture(), state().PSPicturePaths(0));
    run(f);
    EXPECT_DOUBLE_EQ(f.Image1.Left(), 4680);
    EXPECT_TRUE(f.Label1(0).Visible());
    Click(f.imgcommand1);
    EXPECT_EQ(media->file, state().PSSoundPaths(0));
    media->finish();
    run(f);
    EXPECT_TRUE(f.cmdGotItRight.Visible());

    // Ticked to the end, then Restart: ready with the options; the sound is not stopped.
    while (f.cmdGotItRight.Visible()) {
        Click(f.cmdGotItRight);
        if (f.Command1.Caption() == QStringLiteral("Restart")) break;
        run(f);
        Click(f.imgcommand1);
        media->finish();
        run(f);
    }
    EXPECT_EQ(f.countlabel.Caption(), QStringLiteral("10/10"));
    media->play(QStringLiteral("/still/playing.wav"));
    Click(f.Command1);
    EXPECT_TRUE(media->playing);
    EXPECT_TRUE(f.Option1.Visible());
    EXPECT_TRUE(f.Option2Label.Visible());
    EXPECT_FALSE(f.Image1.Visible());
    EXPECT_FALSE(f.MediaPlayer1.Visible());
}

TEST_F(Flashcards, TheRecorderOnSoundCards)
{
    frmTextPres& f = open(Example::Colours);
    VoiceRecorder& r = f.Recorder;
    EXPECT_EQ(r.recbuttonimage(0).ToolTipText(), QStringLiteral("Hold mouse down to record your voice."));
    EXPECT_DOUBLE_EQ(r.recbuttonimage(0).Left(), 8160);
    EXPECT_DOUBLE_EQ(r.playbuttonimage(0).Left(), 8640);
    start(f, "No");
    ASSERT_TRUE(media->playing);

    // Recording: the status right of Start's place, above the bottom row; the card's
    // sound plays on.
    r.recbuttonimage_MouseDown(0);
    EXPECT_TRUE(capture->recording);
    EXPECT_TRUE(r.statuslabel.Visible());
    EXPECT_EQ(r.statuslabel.Caption(), QStringLiteral("Recording. Release mouse button to stop."));
    EXPECT_DOUBLE_EQ(r.statuslabel.Left(), f.Command1.Left() + f.Command1.Width() + 120);
    EXPECT_DOUBLE_EQ(r.statuslabel.Top() + r.statuslabel.Height(), r.recbuttonimage(0).Top() - 30);
    EXPECT_TRUE(media->playing);
    // It stops by itself at 20 seconds.
    EXPECT_EQ(r.recbuttontimer.Interval(), 20000);
    r.recbuttontimer.fireNow();
    EXPECT_FALSE(capture->recording);
    EXPECT_FALSE(r.statuslabel.Visible());
    EXPECT_FALSE(r.playbuttoninactive.Visible());
    r.recbuttonimage_MouseUp(0);
    r.playbuttonimage_MouseDown(0);
    EXPECT_EQ(capture->plays, 1);
    r.playbuttonimage_MouseUp(0);
    EXPECT_TRUE(media->playing);

    // Without a sound input the recorder says so and records nothing.
    capture->device = false;
    r.recbuttonimage_MouseDown(0);
    EXPECT_EQ(r.statuslabel.Caption(), QStringLiteral("Device not available"));
    EXPECT_FALSE(r.recbuttonimage(1).Visible());
    r.recbuttonimage_MouseUp(0);
}

TEST_F(Flashcards, TheFullScreenDuringAFlightStartsItAgainAndAMinimisedWindowStandsStill)
{
    frmTextPres& f = open(Example::Food);
    start(f, "No");
    for (int i = 0; i < 6; ++i) f.Timer1_Timer();
    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    const double ls = CurrentLayoutScale();
    const int ox = CurrentLayoutOffsetX();
    ASSERT_GT(ls, 1);
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_NEAR(f.flight().left(), ox + (840 - 7200) * ls, 1e-6) << "from its start again";
    EXPECT_NEAR(f.flight().targetLeft(), ox + 840 * ls, 1e-6);

    f.setWindowState(vbMinimized);
    const double before = f.flight().left();
    for (int i = 0; i < 5; ++i) f.Timer1_Timer();
    EXPECT_EQ(f.flight().left(), before);
    f.setWindowState(vbNormal);

    EXPECT_EQ(run(f), 15);
    EXPECT_NEAR(f.Label1(1).Left(), ox + 840 * ls, 1);
    EXPECT_TRUE(f.imgcommand1.Visible());
    // Back to the window: the card keeps its place at the design scale.
    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(f.Label1(1).Left(), 840, 1);
    EXPECT_NEAR(f.Label1(1).Top(), 1780, 1);
    EXPECT_TRUE(f.Label1(1).Visible());
    EXPECT_FALSE(f.Label2(1).Visible()) << "what was hidden stays hidden";
    for (VbControl* c : std::initializer_list<VbControl*>{&f.Recorder.recbuttonimage(0), &f.Recorder.playbuttonimage(0),
                                                          &f.Recorder.playbuttoninactive})
        EXPECT_FALSE(c->Visible()) << "text cards carry no recorder";
}

// ---- On the test run's sound server ------------------------------------------------------

class FlashcardsAudio : public Flashcards {
protected:
    void SetUp() override
    {
        Flashcards::SetUp();
        if (!UseTestSoundServer()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    }
};

TEST_F(FlashcardsAudio, TheSoundPlaysAndNextAppearsOnlyWhenItHasEnded)
{
    frmTextPres& f = open(Example::Numbers, 0);
    start(f, "No");
    ASSERT_EQ(f.MediaPlayer1.PlayState(), 2);
    // The 20 ms steps as the clock gives them, until the sound has ended.
    int stepsWhilePlaying = 0;
    ASSERT_TRUE(qvtest::WaitFor(
        [&] {
            f.Timer1_Timer();
            if (f.MediaPlayer1.PlayState() != 0) {
                ++stepsWhilePlaying;
                EXPECT_FALSE(f.imgcommand1.Visible());
            }
            return f.imgcommand1.Visible();
        },
        15000));
    EXPECT_GT(stepsWhilePlaying, 0);
    EXPECT_EQ(f.MediaPlayer1.PlayState(), 0);
    Click(f.Command5);
}

TEST_F(FlashcardsAudio, TheRecorderRecordsAndPlaysBackBesideTheCards)
{
    ASSERT_TRUE(qvtest::WarmTestAudio()) << "the test microphone hears nothing";
    auto owned = std::make_unique<platform::QtVoiceCapture>();
    platform::QtVoiceCapture* voice = owned.get();
    platform::setVoiceCapture(std::move(owned));
    frmTextPres& f = open(Example::Colours);
    VoiceRecorder& r = f.Recorder;

    r.recbuttonimage_MouseDown(0);
    EXPECT_TRUE(voice->isRecording());
    EXPECT_EQ(r.statuslabel.Caption(), QStringLiteral("Recording. Release mouse button to stop."));
    QTest::qWait(1200);
    r.recbuttonimage_MouseUp(0);
    EXPECT_FALSE(voice->isRecording());
    EXPECT_GT(voice->takeMilliseconds(), 500);
    r.playbuttonimage_MouseDown(0);
    r.playbuttonimage_MouseUp(0);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_TRUE(qvtest::WaitFor([&] { return !voice->isPlaying(); }, 10000)) << "the take never ended";

    // Held past the limit: the recording stops by itself, the button still down.
    r.recbuttonimage_MouseDown(0);
    QTest::qWait(300);
    r.recbuttontimer_Timer();
    EXPECT_FALSE(voice->isRecording());
    EXPECT_FALSE(r.statuslabel.Visible());
    r.recbuttonimage_MouseUp(0);
    EXPECT_FALSE(r.playbuttoninactive.Visible());
}

} // namespace

} // namespace flashcardwindow
