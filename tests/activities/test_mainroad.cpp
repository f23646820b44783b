// The main road of the player, end to end: a Text Match file named on the command
// line opens on its page, Against the Clock is played to the end, Return brings the
// page back, and closing the page ends the program.
#include "ClockTestSupport.h"
#include "activities/clock/frmTextClock.h"
#include "core/runtime/Random.h"
#include "core/services/frontpage/FrontPage.h"
#include "core/services/startup/Startup.h"
#include "fronts/MatchFrontPage.h"
#include "support/QvTest.h"
#include <QDir>
#include <QFile>

namespace mainroad {

using namespace qv;

namespace {

class MainRoad : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        // The base set-up runs first, since tempPath and the fakes for messages and settings
        // belong to it.
        StartupErrors errors;
        SetStartValues(10000);
        LoadUITextTables(errors);
        // The example lesson, copied where the learner keeps it.
        lesson = tempPath(QStringLiteral("Food.PVL"));
        // QFile::copy fails when the source is missing or the target exists. A fatal failure in
        // SetUp makes the test framework skip the test body, so no test runs without its lesson.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Food.PVL"), lesson));
    }
    void TearDown() override
    {
        // The command line override outlives the test object, so it is cleared here, or a later
        // test would start with this lesson.
        SetProgramCommandLineForTests(std::nullopt);
        QvTest::TearDown();
    }

    // The answer on the page's preview for a prompt, from the file's own pairs.
    static QString answerOf(const QString& prompt)
    {
        // Searches the loaded pairs in order and returns the answer of the first equal prompt, or
        // an empty string when there is none. It works only after a lesson has filled state().
        for (int i = 0; i < state().ItemCount.toInt(); ++i)
            if (state().LeftItems[i].toString() == prompt) return state().RightItems[i].toString();
        return QString();
    }

    QString lesson;
};

TEST_F(MainRoad, CommandLineLessonPlayedAgainstTheClockAndBack)
{
    // Seeded before anything is drawn, so the board is laid out the same way on every run.
    SetRandomSeed(7);
    // The path is passed in quotes here and bare in the test of the clock running out, so both
    // forms of the command line are covered.
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(lesson));
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();

    // The Text Match page of the lesson, with its Against the Clock tile.
    auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmTextFront")));
    // The cast gives null both when the page is not open and when it is of another class, so this
    // one check covers both.
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(state().ItemCount.toInt(), 12);
    const int tile = page->tileIndex(QStringLiteral("_clo_"));
    // A tile that is not found gives a negative index, which must not reach Image1.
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
    // Fatal because the finishing message depends on all twelve pairs being matched in the loop.
    ASSERT_EQ(board->PairCount, 12);

    // Every pair matched, the clock ticking between them.
    for (int row = 0; row < board->PairCount; ++row) {
        // The answers stand in another order than the prompts, so the right row is found by text
        // through the lesson's own pairs.
        const QString answer = answerOf(board->Label2(row).Caption());
        int answerRow = -1;
        // Only enabled rows count, so an answer already matched is not picked again when two pairs
        // share the same text.
        for (int j = 0; j < board->PairCount; ++j)
            if (board->Label1(j).Enabled() && board->Label1(j).Caption() == answer) answerRow = j;
        ASSERT_GE(answerRow, 0) << row;
        clocktest::Click(board->CoverLabel2(row));
        clocktest::Click(board->CoverLabel1(answerRow));
        // The clock is driven by hand, one tick after each pair except the last, which ends the
        // game: eleven ticks for twelve pairs.
        if (row + 1 < board->PairCount) board->Timer1_Timer();
    }
    ASSERT_FALSE(messages->shown.empty());
    // The number of seconds left stands between these two parts, so the message is compared at
    // both ends only.
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Finished! And with ")));
    EXPECT_TRUE(messages->last().prompt.endsWith(QStringLiteral(" seconds to spare!")));

    // Return: the page again.
    clocktest::Click(board->Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    // The same object as before shows that the page was merely hidden during the game and not
    // loaded anew.
    ASSERT_EQ(Host().find(QStringLiteral("frmTextFront")), page);
    EXPECT_TRUE(page->Visible());

    // Closing the page of a command-line lesson ends the program and keeps its folder.
    page->close();
    EXPECT_TRUE(Host().programEnded());
    // cleanPath removes a trailing slash, so one is added to match the stored folder.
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
    // The handler is called until it disables its own timer. The limit of 200 ends the loop if the
    // clock never stops.
    for (int s = 0; s < 200 && board->Timer1.Enabled(); ++s) board->Timer1_Timer();
    EXPECT_FALSE(board->Timer1.Enabled());
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Time Up!"));
    clocktest::Click(board->CoverLabel2(0));
    EXPECT_EQ(board->SelectedLeft(), 100);
}

} // namespace

namespace {

TEST_F(MainRoad, ASingleGameFileOpensAgainstTheClockDirectlyAndCloseEndsTheProgram)
{
    const QString single = tempPath(QStringLiteral("_clo_Food._VL"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/_clo_Food._VL"), single));
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(single));
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();

    auto* board = Host().find<frmTextClock>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Visible());
    Form* page = Host().find(QStringLiteral("frmTextFront"));
    ASSERT_NE(page, nullptr);
    // The page is loaded behind the board but stays hidden, so the game has a page to close at its
    // end.
    EXPECT_FALSE(page->Visible());
    EXPECT_TRUE(board->Caption().startsWith(QStringLiteral("Against the Clock - Quarvelin Play - ")));
    // The board takes at most 16 pairs: a lesson of 12 gives 12, one of 18 gives 16.
    EXPECT_EQ(board->PairCount, std::min(16, state().ItemCount.toInt()));
    EXPECT_EQ(board->Command3.Caption(), QStringLiteral("Close"));
    EXPECT_TRUE(messages->shown.empty());

    clocktest::Click(board->Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    // In a single game the button closes the board and its page together, and with them the
    // program ends.
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(MainRoad, TheGridMatchPageStartsAgainstTheClockOnItsCellsAndGetsItBack)
{
    SetRandomSeed(3);
    const QString verbs = tempPath(QStringLiteral("Verbs.PGR"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/examples/Verbs.PGR"), verbs));
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(verbs));
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    auto* page = dynamic_cast<MatchFrontPage*>(Host().find(QStringLiteral("frmVGFront")));
    ASSERT_NE(page, nullptr);
    const int tile = page->tileIndex(QStringLiteral("_clo_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->Image1(tile).Visible());

    clocktest::Click(page->Image1(tile));
    pump();
    auto* board = Host().find<frmTextClock>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(board->Caption(), QStringLiteral("Against the Clock - Quarvelin Play - Verbs.PGR"));
    ASSERT_EQ(board->PairCount, 16);   // 18 cells, at most 16 on the board
    EXPECT_EQ(board->TimeLeft(), 60);
    // Prompts are the bracketed headings, answers the cells.
    const QString prompt = board->Label2(0).Caption();
    EXPECT_TRUE(prompt.startsWith(u'[') && prompt.endsWith(u']')) << prompt.toStdString();
    const QString answer = answerOf(prompt);
    int answerRow = -1;
    // No check for enabled rows is needed here, as nothing has been matched yet.
    for (int j = 0; j < board->PairCount; ++j)
        if (board->Label1(j).Caption() == answer) answerRow = j;
    ASSERT_GE(answerRow, 0);
    clocktest::Click(board->CoverLabel2(0));
    clocktest::Click(board->CoverLabel1(answerRow));
    EXPECT_EQ(board->MatchedCount(), 1);

    clocktest::Click(board->Command3);
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    EXPECT_TRUE(page->Visible());
    // Unlike the single game, Return from a whole lesson leads back to its page and leaves the
    // program running.
    EXPECT_FALSE(Host().programEnded());
}

} // namespace

} // namespace mainroad
