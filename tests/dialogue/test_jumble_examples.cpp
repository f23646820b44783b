// The example dialogue and the example Text and Sound Match exercises opened as ./run.sh
// opens them, each played through its jumble window to the end.
#include "JumbleTestSupport.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/jumble/frmDialogueSepMix.h"
#include "dialogue/jumble/frmTMatchMix.h"
#include "fronts/frmSoundFront.h"
#include "fronts/frmTextFront.h"
#include "platform/Platform.h"
#include "platform/QtMediaPlayer.h"
#include "support/ProgramStart.h"
#include "../platform/TestAudio.h"
#include <QFileInfo>

namespace jumbleexamples {

using namespace qv;
using namespace jumbletest;

namespace {

using JumbleExamples = qvtest::ProgramStartTest;

// Solves every row with the mouse, checks and returns the message's prompt.
QString PlayToTheEnd(JumbleWindow& f, VbCommandButton& check, qvtest::ScriptedMessages& messages)
{
    for (int r = 1; r <= f.game().rowCount(); ++r) SolveRow(f, r);
    QTest::mouseClick(check.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    return messages.shown.empty() ? QString() : messages.last().prompt;
}

} // namespace

TEST_F(JumbleExamples, TheExampleDialogueAsWordJumble)
{
    Start(qvtest::ExampleFile("Market.PVD"));
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->tileVisible(2));
    Click(page->Image1(2));
    auto* f = Host().find<frmDialogueSepMix>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->game().rowCount(), state().DialogueCountA + state().DialogueCountB);
    EXPECT_EQ(PlayToTheEnd(*f, f->Command3, *messages), QStringLiteral("Well done! All Correct!"));
    Click(f->Command2);
    EXPECT_TRUE(page->Visible());
}

TEST_F(JumbleExamples, TheExampleTextAndSoundMatchAsJumbledWords)
{
    struct Case {
        const char* file;
        const char* page;
    };
    for (const Case& c : {Case{"Food.PVL", "frmTextFront"}, Case{"Numbers.PVS", "frmSoundFront"}}) {
        SCOPED_TRACE(c.file);
        Host().resetForTests();
        messages->shown.clear();
        Start(qvtest::ExampleFile(c.file));
        auto* page = static_cast<MatchFrontPage*>(Host().find(QString::fromLatin1(c.page)));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_jum_"));
        ASSERT_GE(tile, 0);
        ASSERT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        auto* f = Host().find<frmTMatchMix>();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(f->game().rowCount(), std::min(state().ItemCount.toInt(), 16));
        EXPECT_EQ(PlayToTheEnd(*f, f->Command2, *messages), QStringLiteral("Well done! All Correct!"));
        Click(f->Command1);
        EXPECT_TRUE(page->Visible());
    }
}

// On the test run's own sound server: a row number of the example Sound Match exercise
// plays its pair's sound to its end through the real player.
// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class JumbleExamplesRealAudio : public JumbleExamples {};

TEST_F(JumbleExamplesRealAudio, ARowNumberPlaysItsSoundOnTheRealPlayer)
{
    if (!qvtest::TestAudioOn())
        GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    auto player = std::make_unique<platform::QtMediaPlayer>();
    platform::QtMediaPlayer* real = player.get();
    platform::setMediaPlayer(std::move(player));
    Start(qvtest::ExampleFile("Numbers.PVS"));
    auto* page = Host().find<frmSoundFront>();
    ASSERT_NE(page, nullptr);
    Click(page->Image1(page->tileIndex(QStringLiteral("_jum_"))));
    auto* f = Host().find<frmTMatchMix>();
    ASSERT_NE(f, nullptr);
    int ended = 0;
    f->MediaPlayer1.EndOfStream = [&] { ++ended; };
    Click(f->Label17(2));
    EXPECT_EQ(real->currentFile(), f->RowPromptItems()[2]);
    EXPECT_TRUE(QFileInfo(f->RowPromptItems()[2]).isFile());
    EXPECT_TRUE(real->isPlaying());
    ASSERT_TRUE(qvtest::WaitFor([&] { return ended > 0; }, 15000)) << "the row's sound never ended";
    EXPECT_TRUE(messages->shown.empty());
    Click(f->Command1);
    EXPECT_TRUE(page->Visible());
}

} // namespace jumbleexamples
