// The voice recorder and the two sound players of the Multi-Choice page: first on a
// scripted capture service (the status at its tagged place, the limit, the cover), then
// on the test run's real sound server.
#include "../platform/TestAudio.h"
#include "MultiChoiceTestSupport.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/layout/LayoutTags.h"
#include "platform/QtMediaPlayer.h"
#include "platform/QtVoiceCapture.h"
#include <QFile>

namespace multichoicerecorder {

using namespace qv;
using mctest::Question;

namespace {

// Presses made through this fixture go to whatever widget lies in front, as a learner's would, so
// a cover or an inactive picture really blocks them. A test that sent the press straight to the
// control would pass even with the control hidden behind something.
class MultiChoiceRecorder : public mctest::MultiChoiceTest {
protected:
    // A quiz whose first question has a sound, so the recorder can be reached.
    frmMultiOutput& OpenWithSound()
    {
        Question q = Plain(QStringLiteral("Listen."), 2);
        q.sound = QStringLiteral("one.wav");
        Quiz({q, Plain(QStringLiteral("Next."), 2)});
        frmMultiOutput* f = Open();
        // The helper returns a reference, so it cannot use a fatal ASSERT, which needs a void
        // function. GoogleTest reports the exception as a failure and the test body ends there.
        if (!f) throw std::runtime_error("the page did not load");
        return *f;
    }
    // geometry() is in the coordinates of the widget's parent while childAt() expects the form's,
    // so this holds for controls laid directly on the form. The result is null when no child lies
    // at that point.
    static QWidget* TopAt(Form& f, VbControl& c) { return f.childAt(c.widget()->geometry().center()); }
    static void Press(Form& f, VbControl& c)
    {
        QWidget* w = TopAt(f, c);
        // A failed ASSERT leaves only this helper; the calling test goes on without a press having
        // been sent.
        ASSERT_NE(w, nullptr);
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    }
    // The release skips the hit test and goes to the control itself. Qt likewise sends a release
    // to the widget that took the press, even if another picture has come in front meanwhile.
    static void Release(VbControl& c) { QTest::mouseRelease(c.widget(), Qt::LeftButton, {}, c.widget()->rect().center()); }
};

TEST_F(MultiChoiceRecorder, HoldingRecordShowsTheRedStatusAtItsTaggedPlaceAndPlayPlaysTheTake)
{
    frmMultiOutput& f = OpenWithSound();
    VoiceRecorder& r = f.Recorder;
    EXPECT_FALSE(f.CoverLabel.Visible());
    EXPECT_EQ(r.recbuttonimage(0).ToolTipText(), QStringLiteral("Hold mouse down to record your voice."));
    EXPECT_EQ(r.playbuttonimage(0).ToolTipText(), QStringLiteral("Click to hear your voice recording."));
    EXPECT_EQ(TopAt(f, r.playbuttonimage(0)), &r.playbuttoninactive) << "nothing to play yet";

    Press(f, r.recbuttonimage(0));
    EXPECT_TRUE(capture->recording);
    EXPECT_TRUE(r.recbuttonimage(1).Visible());
    EXPECT_TRUE(r.recbuttontimer.Enabled());
    VbLabel& status = r.statuslabel;
    ASSERT_TRUE(status.Visible());
    EXPECT_EQ(status.Caption(), QStringLiteral("Recording. Release mouse button to stop."));
    EXPECT_EQ(status.ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(status.FontSize(), 8.25);
    // At the record picture's left, its bottom 120 above the picture, and so in its tag.
    EXPECT_EQ(status.Left(), r.recbuttonimage(0).Left());
    // The bottom edge is what is fixed, so Top depends on the label's height: with the picture at
    // 3000 and a label 240 high, Top must be 2640.
    EXPECT_EQ(status.Top() + status.Height(), r.recbuttonimage(0).Top() - 120);
    EXPECT_EQ(GetTagLeft(status.Tag()), static_cast<int>(status.Left()));
    EXPECT_EQ(GetTagTop(status.Tag()), static_cast<int>(status.Top()));
    EXPECT_EQ(TopAt(f, status), &status) << "the status lies in front";

    Release(r.recbuttonimage(0));
    EXPECT_FALSE(capture->recording);
    EXPECT_EQ(capture->stops, 1);
    EXPECT_FALSE(status.Visible());
    EXPECT_FALSE(r.playbuttoninactive.Visible());
    // This press only reaches the play picture because the inactive one, which lay over it before
    // the take, is now hidden.
    Press(f, r.playbuttonimage(0));
    EXPECT_EQ(capture->plays, 1);
    EXPECT_TRUE(r.playbuttonimage(1).Visible());
    Release(r.playbuttonimage(0));
    EXPECT_FALSE(r.playbuttonimage(1).Visible());

    // In full screen the status keeps its tagged place, scaled.
    Click(f.ResizePic);
    // Read after the click on ResizePic, so that it is the scale now in force. At 1.5 the gap of
    // 120 would become 180.
    const double s = state().LayoutScale.toDouble();
    // Taken before the second recording, to show that placing the status again while scaled leaves
    // its tag where it was, give or take 1 for rounding.
    const int tagLeft = GetTagLeft(status.Tag());
    Press(f, r.recbuttonimage(0));
    EXPECT_NEAR(status.Left(), r.recbuttonimage(0).Left(), 1);
    EXPECT_NEAR(status.Top() + status.Height(), r.recbuttonimage(0).Top() - 120 * s, 1);
    EXPECT_NEAR(GetTagLeft(status.Tag()), tagLeft, 1);
    Release(r.recbuttonimage(0));
}

TEST_F(MultiChoiceRecorder, AHoldLongerThanTheLimitStopsAtTwentySeconds)
{
    frmMultiOutput& f = OpenWithSound();
    VoiceRecorder& r = f.Recorder;
    Press(f, r.recbuttonimage(0));
    EXPECT_EQ(r.recbuttontimer.Interval(), 20000);
    // Firing the timer by hand stands in for the 20000 milliseconds, so the test needs no real
    // wait.
    r.recbuttontimer.fireNow();   // 20 seconds into a 25-second hold
    EXPECT_FALSE(capture->recording);
    EXPECT_FALSE(r.statuslabel.Visible());
    EXPECT_FALSE(r.recbuttonimage(1).Visible());
    EXPECT_FALSE(r.recbuttontimer.Enabled());
    Release(r.recbuttonimage(0));   // the learner lets go at 25 seconds
    // Both the timer and the late release have run by now, yet the capture may be stopped only
    // once. The take cut off at the limit must still be playable.
    EXPECT_EQ(capture->stops, 1);
    EXPECT_FALSE(r.playbuttoninactive.Visible());
}

TEST_F(MultiChoiceRecorder, AQuizWithoutAnySoundKeepsTheRecorderCovered)
{
    Quiz({Plain(QStringLiteral("one"), 2), Plain(QStringLiteral("two"), 2)});
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    // Three rounds check the cover: on the page as opened, after Command4, and after ResizePic.
    // The last round clicks nothing further.
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(f->CoverLabel.Visible());
        EXPECT_EQ(f->CoverLabel.BackColor(), f->Shape4(1).FillColor());
        Press(*f, f->Recorder.recbuttonimage(0));
        // The release uses the hit test too, because the press went to the widget in front and not
        // to the record picture.
        QTest::mouseRelease(TopAt(*f, f->Recorder.recbuttonimage(0)), Qt::LeftButton);
        EXPECT_EQ(capture->starts, 0);
        if (step == 0) Click(f->Command4);
        if (step == 1) Click(f->ResizePic);
    }
}

// ---- On the real sound system ------------------------------------------------------

using qvtest::ToneWav;

class MultiChoiceAudio : public MultiChoiceRecorder {
protected:
    void SetUp() override
    {
        MultiChoiceRecorder::SetUp();
        // Skipping in SetUp also keeps the test body from running, so player is never used while
        // still null.
        if (!qvtest::TestAudioOn())
            GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<platform::QtMediaPlayer>();
        // The pointer is taken before the move, since p is empty afterwards. The platform layer
        // owns the player, and this is only a view for the checks.
        player = p.get();
        platform::setMediaPlayer(std::move(p));
        for (const char* name : {"one.wav", "quiz.wav"}) {
            QFile f(tempPath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file is closed when f goes out of scope at the end of each pass, so the sound is
            // fully written before a page opens it.
            f.write(ToneWav(600));
        }
    }
    platform::QtMediaPlayer* player = nullptr;
};

TEST_F(MultiChoiceAudio, NothingPlaysUntilAPlayersOwnBarIsPressed)
{
    Question q = Plain(QStringLiteral("Listen."), 2);
    q.sound = QStringLiteral("one.wav");
    Quiz({q}, QStringLiteral("Sounds"), QStringLiteral("quiz.wav"));
    frmMultiOutput* f = Open();
    ASSERT_NE(f, nullptr);
    pump();
    EXPECT_FALSE(player->isPlaying()) << "loading a player starts nothing";
    EXPECT_EQ(f->MediaPlayer1.PlayState(), 0);
    EXPECT_EQ(f->MediaPlayer2.PlayState(), 0);

    PressPlay(f->MediaPlayer2);
    EXPECT_TRUE(player->isPlaying());
    // Both players on the page work through the one platform player, so the current file tells
    // which of them was started: one.wav for MediaPlayer2, quiz.wav for MediaPlayer1.
    EXPECT_EQ(player->currentFile(), tempPath(QStringLiteral("one.wav")));
    EXPECT_EQ(f->MediaPlayer2.PlayState(), 2);
    EXPECT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 10000)) << "the question's sound never ended";

    PressPlay(f->MediaPlayer1);
    EXPECT_EQ(player->currentFile(), tempPath(QStringLiteral("quiz.wav")));
    EXPECT_EQ(f->MediaPlayer1.PlayState(), 2);
    // The quiz sound must still be running here, or the check below would pass without Help having
    // stopped anything.
    f->HelpPic_Click();
    EXPECT_FALSE(player->isPlaying()) << "Help stops the players";
}

TEST_F(MultiChoiceAudio, ARealTakeRecordedOnThePagePlaysBack)
{
    ASSERT_TRUE(qvtest::WarmTestAudio()) << "the test microphone hears nothing";
    auto c = std::make_unique<platform::QtVoiceCapture>();
    platform::QtVoiceCapture* real = c.get();
    // Installed before the page is opened. From here on the checks must ask real, as the fixture's
    // scripted capture no longer receives the page's calls.
    platform::setVoiceCapture(std::move(c));
    frmMultiOutput& f = OpenWithSound();
    VoiceRecorder& r = f.Recorder;
    Press(f, r.recbuttonimage(0));
    EXPECT_TRUE(real->isRecording());
    QTest::qWait(1200);
    Release(r.recbuttonimage(0));
    EXPECT_FALSE(real->isRecording());
    // The button is held for about 1200 milliseconds, so up to roughly 700 may be lost while the
    // device starts before this fails.
    EXPECT_GT(real->takeMilliseconds(), 500);
    Press(f, r.playbuttonimage(0));
    EXPECT_TRUE(real->isPlaying());
    Release(r.playbuttonimage(0));
    EXPECT_TRUE(qvtest::WaitFor([&] { return !real->isPlaying(); }, 10000)) << "the take never ended";
}

} // namespace

} // namespace multichoicerecorder
