// The main road of the player, end to end: a Text Match file named on the command
// line opens on its page, Against the Clock is played to the end, Return brings the
// page back, and closing the page ends the program.
#include "ClockTestSupport.h"
#include "activities/boards/frmTextClock.h"
#include "core/runtime/Random.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/startup/Startup.h"
#include "fronts/MatchFrontPage.h"
#include "support/QvTest.h"
#include <QDir>
#include <QFile>

using namespace qv;

namespace {

class MainRoad : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        StartupErrors errors;
        SetStartValues(10000);
        LoadUITextTables(errors);
        // The example lesson, copied where the learner keeps it.
        lesson = tempPath(QStringLiteral("Food.PVL"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Food.PVL"), lesson));
    }
    void TearDown() override
    {
        SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }

    // The answer on the page's preview for a prompt, from the file's own pairs.
    static QString answerOf(const QString& prompt)
    {
        for (int i = 0; i < state().ItemCount.toInt(); ++i)
            if (state().LeftItems[i].toString() == prompt) return state().RightItems[i].toString();
        return QString();
    }

    QString lesson;
};

TEST_F(MainRoad, CommandLineLessonPlayedAgainstTheClockAndBack)
{
    SetRandomSeed(7);
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(lesson));
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();

    // The Text Match page of the lesson, with its Against the Clock tile.
    auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(state().ItemCount.toInt(), 12);
    const int tile = page->tileIndex(QStringLiteral("_clo_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->Image1(tile).Visible());

    // The learner clicks the tile: the board opens, the page hides.
    clocktest::Click(page->Image1(tile));
    pump();
    auto* board = Host().find<frmTextClock>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(board->Caption(), QStringLiteral("Against the Clock - Quarvelin Play - Food.PVL"));
    ASSERT_EQ(board->PairCount, 12);

    // Every pair matched, the clock ticking between them.
    for (int row = 0; row < board->PairCount; ++row) {
        const QString answer = answerOf(board->Label2(row).Caption());
        int answerRow = -1;
        for (int j = 0; j < board->PairCount; ++j)
            if (board->Label1(j).Enabled() && board->Label1(j).Caption() == answer) answerRow = j;
        ASSERT_GE(answerRow, 0) << row;
        clocktest::Click(board->CoverLabel2(row));
        clocktest::Click(board->CoverLabel1(answerRow));
        if (row + 1 < board->PairCount) board->Timer1_Timer();
    }
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Finished! And with ")));
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral(" seconds to spare!")));

    // Return: the page again.
    clocktest::Click(board->Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    ASSERT_EQ(Host().find(QStringLiteral("frmTextFront")), page);
    EXPECT_TRUE(page->Visible());

    // Closing the page of a command-line lesson ends the program and keeps its folder.
    page->close();
    EXPECT_TRUE(Host().programEnded());
    EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), QString()),
              QDir::cleanPath(m_dir.path()) + u'/');
}

TEST_F(MainRoad, TheClockRunsOutOnAnUnfinishedBoard)
{
    SetProgramCommandLineForTests(lesson);
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
    ASSERT_NE(page, nullptr);
    clocktest::Click(page->Image1(page->tileIndex(QStringLiteral("_clo_"))));
    pump();
    auto* board = Host().find<frmTextClock>();
    ASSERT_NE(board, nullptr);
    for (int s = 0; s < 200 && board->Timer1.Enabled(); ++s) board->Timer1_Timer();
    EXPECT_FALSE(board->Timer1.Enabled());
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Time Up!"));
    clocktest::Click(board->CoverLabel2(0));
    EXPECT_EQ(board->SelectedLeft(), 100);
}

} // namespace
