// The voice recorder as the learner uses it: hold the record picture, release, press
// play. First on a scripted capture service (states, the limit, no device), then on
// the test run's real sound server.
#include "test_sound_support.h"
#include "../platform/TestAudio.h"
#include "core/services/media/VoiceRecorder.h"
#include "platform/QtVoiceCapture.h"
#include <QTest>

using namespace qv;

namespace {

// A window that carries the recorder, as the front pages do.
class frmRecorderHost : public Form {
    QV_FORM(frmRecorderHost)
public:
    // Takes the window as its owner. The member exists before the constructor body runs, so it can
    // be placed there; Form_Load loads it afterwards.
    VoiceRecorder Recorder{this};
    frmRecorderHost()
    {
        setScaleSize(6000, 4000);
        Recorder.Place(4800, 3000, 5280, 3000);
    }
    void Form_Load() override { Recorder.Load(); }
};

using qvtest::ScriptedCapture;

class RecorderTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // The tests compare captions and tooltips with English literals, so those texts have to be
        // loaded before a window opens.
        qvtest::LoadEnglishUITexts();
    }
    frmRecorderHost& open()
    {
        auto& f = Host().show<frmRecorderHost>();
        pump();
        return f;
    }
    // Puts a fake capture service in place and returns it, so that a test can count stops and
    // plays or take the device away. The scripted tests call it before open().
    ScriptedCapture& scripted() { return qvtest::InstallScriptedCapture(); }
    // The learner's mouse on whatever lies on top at the control's centre.
    static QWidget* topAt(Form& f, VbControl& c)
    {
        // childAt finds the topmost visible child at the point, so a control covered by another
        // yields the cover. It returns null when nothing visible lies there.
        const QPoint centre = c.widget()->geometry().center();
        return f.childAt(centre);
    }
    static void press(Form& f, VbControl& c)
    {
        QWidget* w = topAt(f, c);
        // A failure here leaves only this helper, and the calling test goes on.
        ASSERT_NE(w, nullptr);
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Takes the widget and not the control's place, because the press can bring another picture to
    // the top. In Qt the widget that got the press also gets the release.
    static void release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center()); }

    // What the learner sees of the recorder.
    struct Seen {
        // Values copied at one moment. A test has to call seen() again after each action, as an
        // older copy does not change.
        bool recordDown, playGrey, playDown, status;
        QString statusText;
        bool timer;
    };
    static Seen seen(frmRecorderHost& f)
    {
        auto& r = f.Recorder;
        // Index 1 of each picture pair is the pressed look, drawn while the button is down, and
        // index 0 is the resting one.
        return {r.recbuttonimage(1).Visible(), r.playbuttoninactive.Visible(), r.playbuttonimage(1).Visible(),
                r.statuslabel.Visible(), r.statuslabel.Caption(), r.recbuttontimer.Enabled()};
    }
};

const QString kRecording = QStringLiteral("Recording. Release mouse button to stop.");

// The whole status text shows inside the label's frame.
void ExpectWholeStatus(const VbLabel& status)
{
    // Measured with the label's own font, so the check holds for whatever font the machine
    // supplies. contentsRect leaves out the frame, where text would be cut off.
    const QFontMetrics metrics(status.font());
    EXPECT_GE(status.contentsRect().width(), metrics.horizontalAdvance(status.text())) << status.text().toStdString();
    EXPECT_GE(status.contentsRect().height(), metrics.height()) << status.text().toStdString();
}

TEST_F(RecorderTest, LoadShowsNothingRecordedWithItsTooltips)
{
    scripted();
    auto& f = open();
    auto& r = f.Recorder;
    const Seen s = seen(f);
    EXPECT_FALSE(s.recordDown);
    EXPECT_TRUE(s.playGrey);
    EXPECT_FALSE(s.playDown);
    EXPECT_FALSE(s.status);
    EXPECT_FALSE(s.timer);
    EXPECT_EQ(r.recbuttonimage(0).ToolTipText(), QStringLiteral("Hold mouse down to record your voice."));
    EXPECT_EQ(r.playbuttonimage(0).ToolTipText(), QStringLiteral("Click to hear your voice recording."));
    EXPECT_EQ(r.statuslabel.Caption(), kRecording);
    // The limit in milliseconds: 20 seconds.
    EXPECT_EQ(r.recbuttontimer.Interval(), 20000);
    for (const VbImage* picture : {&r.recbuttonimage(0), &r.recbuttonimage(1), &r.playbuttonimage(0),
                                   &r.playbuttonimage(1), &r.playbuttoninactive})
        EXPECT_TRUE(picture->hasPicture());
    // The greyed picture blocks playing simply by covering the play picture, so its place in the
    // stack matters as much as its visibility.
    EXPECT_EQ(topAt(f, r.playbuttonimage(0)), &r.playbuttoninactive) << "the greyed picture lies on top";
}

TEST_F(RecorderTest, HoldReleaseAndPlayWalkThroughTheStates)
{
    ScriptedCapture& c = scripted();
    auto& f = open();
    auto& r = f.Recorder;

    press(f, r.recbuttonimage(0));
    Seen s = seen(f);
    EXPECT_TRUE(s.recordDown);
    EXPECT_TRUE(s.playGrey) << "no playback while recording";
    EXPECT_TRUE(s.status);
    EXPECT_EQ(s.statusText, kRecording);
    EXPECT_TRUE(s.timer);
    EXPECT_TRUE(c.recording);
    // The status sits above the record picture, its right edge on the picture's.
    EXPECT_DOUBLE_EQ(r.statuslabel.Left() + r.statuslabel.Width(), r.recbuttonimage(0).Left() + 375);
    // The label's bottom edge lies 30 above the record picture.
    EXPECT_DOUBLE_EQ(r.statuslabel.Top() + r.statuslabel.Height(), r.recbuttonimage(0).Top() - 30);
    ExpectWholeStatus(r.statuslabel);

    // The pressed look now lies on top, so looking the widget up again would deliver the release
    // to the wrong picture.
    release(&r.recbuttonimage(0));   // the picture that took the press gets the release
    s = seen(f);
    EXPECT_FALSE(s.recordDown);
    EXPECT_FALSE(s.playGrey);
    EXPECT_FALSE(s.status);
    EXPECT_FALSE(s.timer);
    EXPECT_EQ(c.stops, 1);
    EXPECT_TRUE(c.take);

    // The greyed cover is gone after the first take, so a click at the same place now reaches the
    // play picture.
    ASSERT_EQ(topAt(f, r.playbuttonimage(0)), &r.playbuttonimage(0));
    press(f, r.playbuttonimage(0));
    EXPECT_TRUE(seen(f).playDown);
    EXPECT_EQ(c.plays, 1);
    release(&r.playbuttonimage(0));
    // The pressed look follows the mouse button, not the length of the playback.
    EXPECT_FALSE(seen(f).playDown);
    // A second press plays again from the start.
    press(f, r.playbuttonimage(0));
    release(&r.playbuttonimage(0));
    EXPECT_EQ(c.plays, 2);
}

TEST_F(RecorderTest, PlayBeforeAnythingWasRecordedLandsOnTheGreyedPicture)
{
    ScriptedCapture& c = scripted();
    auto& f = open();
    press(f, f.Recorder.playbuttonimage(0));
    // Looked up again, which works here because the press changed nothing and the greyed picture
    // is still on top.
    release(topAt(f, f.Recorder.playbuttonimage(0)));
    EXPECT_EQ(c.plays, 0);
    EXPECT_FALSE(seen(f).playDown);
    // Called directly, the handler does nothing either.
    f.Recorder.playbuttonimage_MouseDown(0);
    // The handler guards itself as well and does not rely on the cover to keep clicks away.
    EXPECT_EQ(c.plays, 0);
}

TEST_F(RecorderTest, TheLimitStopsWhileTheButtonIsStillHeldAndTheReleaseChangesNothing)
{
    ScriptedCapture& c = scripted();
    auto& f = open();
    auto& r = f.Recorder;
    press(f, r.recbuttonimage(0));
    // Runs the timer's event at once, so the test does not have to wait the 20 seconds.
    r.recbuttontimer.fireNow();   // 20 seconds later
    Seen s = seen(f);
    EXPECT_FALSE(s.recordDown);
    EXPECT_FALSE(s.status);
    EXPECT_FALSE(s.playGrey);
    EXPECT_FALSE(s.timer);
    EXPECT_EQ(c.stops, 1);
    release(&r.recbuttonimage(0));
    s = seen(f);
    EXPECT_FALSE(s.recordDown);
    EXPECT_FALSE(s.status);
    EXPECT_FALSE(s.playGrey);
    // Still one stop: the release after the limit must not end the recording a second time or
    // disturb the take.
    EXPECT_EQ(c.stops, 1);
}

TEST_F(RecorderTest, WithoutAnInputDeviceTheRecorderSaysSoAndRecordsNothing)
{
    ScriptedCapture& c = scripted();
    // The missing device is noticed at the press, not when the window loads.
    c.device = false;
    auto& f = open();
    auto& r = f.Recorder;
    press(f, r.recbuttonimage(0));
    Seen s = seen(f);
    EXPECT_TRUE(s.status);
    EXPECT_EQ(s.statusText, QStringLiteral("Device not available"));
    ExpectWholeStatus(r.statuslabel);
    EXPECT_FALSE(s.recordDown) << "nothing records, so the picture is not held down";
    EXPECT_FALSE(s.timer);
    EXPECT_TRUE(s.playGrey);
    release(&r.recbuttonimage(0));
    s = seen(f);
    // The message goes away with the release, just like the recording text.
    EXPECT_FALSE(s.status);
    EXPECT_TRUE(s.playGrey) << "still nothing to play";
    EXPECT_EQ(messages->shown.size(), 0u);
}

TEST_F(RecorderTest, ARefusedRecordingKeepsTheTakeBefore)
{
    ScriptedCapture& c = scripted();
    auto& f = open();
    auto& r = f.Recorder;
    // A first take is made while the device is still there, so that the refusal has something to
    // lose.
    r.recbuttonimage_MouseDown(0);
    r.recbuttonimage_MouseUp(0);
    c.device = false;   // the microphone is unplugged
    r.recbuttonimage_MouseDown(0);
    EXPECT_EQ(seen(f).statusText, QStringLiteral("Device not available"));
    r.recbuttonimage_MouseUp(0);
    // A refused press must leave the play button usable, and the play that follows runs the
    // earlier take.
    EXPECT_FALSE(seen(f).playGrey);
    r.playbuttonimage_MouseDown(0);
    EXPECT_EQ(c.plays, 1);
}

TEST_F(RecorderTest, HidingOrUnloadingTheWindowEndsItsRecording)
{
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unload" : "hide");
        // A new service on each pass starts its counters at zero, so one stop is expected both
        // times.
        ScriptedCapture& c = scripted();
        auto& f = open();
        f.Recorder.recbuttonimage_MouseDown(0);
        ASSERT_TRUE(c.recording);
        if (unload)
            Host().unload(f);
        else
            Host().hide(f);
        // The service outlives the window, so it can still be asked after an unload.
        EXPECT_FALSE(c.recording);
        EXPECT_EQ(c.stops, 1);
        // After an unload the reference f is dead, so the recorder's pictures may be read only in
        // the hide pass.
        if (!unload) {
            EXPECT_FALSE(seen(f).status);
            EXPECT_FALSE(seen(f).playGrey) << "what was heard until then is the take";
            // Removes the hidden window, so that the next pass begins with a fresh one.
            Host().unload(f);
        }
        pump();
    }
}

// ---- On the real sound system ------------------------------------------------------

class RecorderAudioTest : public RecorderTest {
protected:
    void SetUp() override
    {
        RecorderTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so capture is not used while it is
        // still null.
        if (!qvtest::TestAudioOn())
            GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        ASSERT_TRUE(qvtest::WarmTestAudio()) << "the test microphone hears nothing";
        auto c = std::make_unique<platform::QtVoiceCapture>();
        // The plain pointer is taken before the move hands ownership to the platform layer. It is
        // borrowed, and stays usable only as long as that service is installed.
        capture = c.get();
        platform::setVoiceCapture(std::move(c));
    }
    platform::QtVoiceCapture* capture = nullptr;
};

TEST_F(RecorderAudioTest, HoldThreeSecondsReleaseAndHearTheTake)
{
    auto& f = open();
    auto& r = f.Recorder;
    press(f, r.recbuttonimage(0));
    // qWait keeps the event loop running, so audio and timer events go on arriving during the
    // hold.
    QTest::qWait(3000);
    EXPECT_TRUE(r.statuslabel.Visible());
    EXPECT_EQ(r.statuslabel.Caption(), kRecording);
    EXPECT_TRUE(capture->isRecording());
    release(&r.recbuttonimage(0));
    EXPECT_FALSE(capture->isRecording());
    EXPECT_FALSE(r.statuslabel.Visible());
    // The hold lasts 3000 ms. The bounds leave room for a device that starts late and for a
    // release that is handled late.
    EXPECT_GT(capture->takeMilliseconds(), 2000);
    EXPECT_LT(capture->takeMilliseconds(), 3600);

    press(f, r.playbuttonimage(0));
    EXPECT_TRUE(capture->isPlaying());
    release(&r.playbuttonimage(0));
    EXPECT_TRUE(capture->isPlaying()) << "the playback runs on after the release";
    // Ten seconds are ample for a take shorter than 3.6 seconds, so running out means that the end
    // was not reported.
    EXPECT_TRUE(qvtest::WaitFor([&] { return !capture->isPlaying(); }, 10000)) << "the take never ended";
}

TEST_F(RecorderAudioTest, HoldingTwentyFiveSecondsStopsAtTheLimit)
{
    auto& f = open();
    auto& r = f.Recorder;
    press(f, r.recbuttonimage(0));
    QTest::qWait(300);
    // Calls the limit's handler directly after 300 ms; the test does not really hold for 25
    // seconds.
    r.recbuttontimer_Timer();   // the 20-second limit, reached while the button is held
    EXPECT_FALSE(capture->isRecording());
    EXPECT_FALSE(r.statuslabel.Visible());
    EXPECT_FALSE(r.recbuttonimage(1).Visible());
    const QByteArray take = capture->take();
    // Gives a recording that wrongly went on the time to add sound, so that the comparison below
    // would show it.
    QTest::qWait(300);
    release(&r.recbuttonimage(0));
    EXPECT_EQ(capture->take(), take) << "the release records nothing more";
    EXPECT_FALSE(r.playbuttoninactive.Visible());
}

TEST_F(RecorderAudioTest, RecordTwiceAndOnlyTheSecondTakePlays)
{
    auto& f = open();
    auto& r = f.Recorder;
    r.recbuttonimage_MouseDown(0);
    QTest::qWait(1200);
    r.recbuttonimage_MouseUp(0);
    const qint64 first = capture->takeMilliseconds();
    r.recbuttonimage_MouseDown(0);
    QTest::qWait(300);
    r.recbuttonimage_MouseUp(0);
    // The takes last about 1200 and 300 ms, some 900 apart, so a margin of 500 tolerates jitter.
    // Had the second been added to the first, it would come out longer instead.
    EXPECT_LT(capture->takeMilliseconds(), first - 500) << "the first, longer take is gone";
    r.playbuttonimage_MouseDown(0);
    r.playbuttonimage_MouseUp(0);
    EXPECT_TRUE(capture->isPlaying());
    // Waits for the playback to end, so that it is over before the test finishes.
    EXPECT_TRUE(qvtest::WaitFor([&] { return !capture->isPlaying(); }, 10000));
}

} // namespace
