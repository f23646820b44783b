// The Sound Match page on the test run's real sound server: the placeholder and a
// sound that cannot be decoded through the real player, and the learner's take heard
// again after an activity.
#include "test_sound_support.h"
#include "../platform/TestAudio.h"
#include "fronts/frmSoundFront.h"
#include "platform/QtMediaPlayer.h"
#include "platform/QtVoiceCapture.h"
#include <QElapsedTimer>
#include <QFile>

using namespace qv;

namespace {

// Swaps the platform's media player for the real QtMediaPlayer and then drives the Sound page
// through its own event handlers. SetUp must have installed the player before open() loads the
// page with n pairs, and the tests read the outcome through the kept raw pointer. Sounds run in
// real time, so the tests wait on a condition with a time limit.
class SoundAudioTest : public qvtest::SoundPagesTest {
protected:
    void SetUp() override
    {
        SoundPagesTest::SetUp();
        // A skip in SetUp also keeps the test body from running, so player is not used while it is
        // still null.
        if (!qvtest::TestAudioOn())
            GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        auto p = std::make_unique<platform::QtMediaPlayer>();
        // The platform takes ownership in the next step, so the pointer is read before the move
        // empties p.
        player = p.get();
        platform::setMediaPlayer(std::move(p));
    }
    frmSoundFront& open(int n)
    {
        ProgramState& s = state();
        s.ItemCount = n;
        s.RightItems.redim(0, n - 1);
        for (int i = 0; i < n; ++i) {
            s.RightItems(i) = QStringLiteral("text %1").arg(i);
            // With an empty path the page's load gives the pair the placeholder sound.
            s.SoundPaths(i) = QString();
        }
        s.TextGamesEnabled = 1;
        s.ExerciseFileName = QStringLiteral("lesson.PVS");
        s.ActivityList = QString();
        s.SingleGameCode = QString();
        EXPECT_EQ(Open(QStringLiteral("frmSoundFront")), 0);
        frmSoundFront* f = Page<frmSoundFront>();
        // ASSERT macros return nothing and cannot be used in a function that returns a reference,
        // hence the throw.
        if (!f) throw std::runtime_error("the Sound page did not load");
        return *f;
    }
    platform::QtMediaPlayer* player = nullptr;
};

TEST_F(SoundAudioTest, APairWithoutASoundPlaysTheSilentPlaceholderToItsEnd)
{
    auto& f = open(3);
    int ended = 0;
    f.MediaPlayer1.EndOfStream = [&] { ++ended; };
    f.Command4_Click(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), state().PlaceholderSoundPath);
    ASSERT_TRUE(qvtest::WaitFor([&] { return ended > 0; }, 15000)) << "the placeholder never ended";
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(SoundAudioTest, ASoundThatCannotBeDecodedIsSilenceAndThePageGoesOn)
{
    auto& f = open(3);
    const QString bad = tempPath(QStringLiteral("bad.wav"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF this is no sound at all");
    file.close();
    // Set after the load, so it replaces the placeholder path pair 0 had received.
    state().SoundPaths(0) = bad;

    QElapsedTimer t;
    t.start();
    f.Command4_Click(0);
    // Measures the click handler alone; the end of the sound is awaited separately below.
    EXPECT_LT(t.elapsed(), 3000) << "the page waited for the broken sound";
    EXPECT_TRUE(qvtest::WaitFor([&] { return !player->isPlaying(); }, 15000)) << "the broken sound never ended";
    EXPECT_TRUE(messages->shown.empty());
    // The page still plays the next row.
    f.Command4_Click(2);
    // Pair 2 still has the placeholder, so a player stuck on bad.wav would fail here.
    EXPECT_EQ(player->currentFile(), state().SoundPaths(2));
    EXPECT_EQ(f.Label4Shape(2).BackColor(), QColor(0xFF, 0xFF, 0x00));
}

TEST_F(SoundAudioTest, TheTakeRecordedOnThePagePlaysAfterAnActivity)
{
    ASSERT_TRUE(qvtest::WarmTestAudio()) << "the test microphone hears nothing";
    auto c = std::make_unique<platform::QtVoiceCapture>();
    platform::QtVoiceCapture* capture = c.get();
    platform::setVoiceCapture(std::move(c));

    auto& f = open(12);
    VoiceRecorder& r = f.Recorder;
    r.recbuttonimage_MouseDown(0);
    // Held until the microphone has heard something: on a busy machine the device
    // starts late.
    EXPECT_TRUE(qvtest::WaitFor([&] { return capture->takeMilliseconds() > 0; }, 5000));
    r.recbuttonimage_MouseUp(0);
    ASSERT_TRUE(capture->hasTake());

    Click(f.Image1(3));   // Against the Clock
    ASSERT_FALSE(f.Visible());
    Return(QStringLiteral("frmSoundClock"));
    ASSERT_TRUE(f.Visible());
    // The play button must still be active, or the press below would prove nothing about the take.
    ASSERT_FALSE(r.playbuttoninactive.Visible());
    r.playbuttonimage_MouseDown(0);
    r.playbuttonimage_MouseUp(0);
    EXPECT_TRUE(capture->isPlaying());
    EXPECT_TRUE(qvtest::WaitFor([&] { return !capture->isPlaying(); }, 10000));
}

} // namespace
