// Against the Clock over a Text Match exercise, played as a learner plays it: the
// board, the clock, the judging, the end boxes, "+" and "-", Help, Restart, the full
// screen and the way back to the Text Match page.
#include "ClockTestSupport.h"
#include "activities/clock/frmTextClock.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "support/LabelInk.h"
#include "support/QvTest.h"
#include "core/services/fonts/TextMeasurer.h"
#include <QDir>
#include <QImage>
#include <QPointer>
#include <set>

namespace textclock {

using namespace clocktest;
using qv::frmTextClock;
using qv::Host;
using qv::state;

namespace {

// The fixture for the board tests. SetUp fills the shared state, start() puts a board over the
// Text Match page, and reloaded() fetches the board that has taken the place of the one in hand. A
// reference from start() is good only until that board is unloaded, so after Restart, Help, "+" or
// "-" a test must go on with the new one.
class TextClock : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        LoadEnglishTexts();
        // The first number is how many pairs the exercise holds, the second how many the game puts
        // on the board: 20 and 16 give a board of 16. A test that needs other counts calls this
        // again before start().
        SetTextMatchExercise(12, 12);
        // The saved place is in twips. Several tests expect the board at exactly 1200, 900, so a
        // change here has to be carried to them.
        state().SavedLeft = 1200;
        state().SavedTop = 900;
    }

    // The Text Match page starts the board: it stays loaded and hidden.
    frmTextClock& start()
    {
        // A page still loaded from an earlier board in the same test is used again, and front then
        // keeps the value it had.
        if (!Host().find(QStringLiteral("frmTextFront"))) front = &LoadStandIn<TextFrontStandIn>();
        frmTextClock& f = Host().load<frmTextClock>();
        Host().show(f);
        return f;
    }
    // The board that a Restart, "+" or "-" loaded.
    frmTextClock* reloaded()
    {
        // The new board is loaded while pending events run, not inside the click, so a search
        // before the pump would find no board.
        pump();
        return Host().find<frmTextClock>();
    }

    // The learner matches prompt row `row` with its answer; returns the answer's row.
    int matchRow(frmTextClock& f, int row)
    {
        const QString answer = AnswerOf(f.Label2(row).Caption());
        for (int j = 0; j < f.PairCount; ++j) {
            // The match goes by text, since the answers are shuffled and row numbers say nothing.
            // Disabled answers are passed over, so an answer that has left the game is not picked
            // a second time.
            if (f.Label1(j).Enabled() && f.Label1(j).Caption() == answer) {
                // The clicks go to the cover labels rather than to the texts, prompt first and
                // then answer.
                Click(f.CoverLabel2(row));
                Click(f.CoverLabel1(j));
                return j;
            }
        }
        ADD_FAILURE() << "no answer on the board for row " << row;
        return -1;
    }
    // An answer row that does not belong to prompt row `row`.
    int wrongAnswerFor(frmTextClock& f, int row)
    {
        const QString answer = AnswerOf(f.Label2(row).Caption());
        for (int j = 0; j < f.PairCount; ++j)
            if (f.Label1(j).Enabled() && f.Label1(j).Caption() != answer) return j;
        // Reached when no enabled answer has a different text, as when only the right one is left.
        return -1;
    }
    static QStringList prompts(frmTextClock& f)
    {
        // The captions in board order, so two lists are equal only if the same pairs were drawn
        // into the same rows. A matched row gives an empty string.
        QStringList l;
        for (int i = 0; i < f.PairCount; ++i) l << f.Label2(i).Caption();
        return l;
    }
    std::vector<QString> boxes() const
    {
        std::vector<QString> v;
        for (auto& r : messages->shown) v.push_back(r.prompt);
        return v;
    }

    // Set by start() when it loads the page, and not owned here. It must be dropped once the page
    // itself is unloaded, as a single game does.
    TextFrontStandIn* front = nullptr;
};

// The &H values hold blue, green and red in that order, while QColor takes red first: &H80FFFF is
// blue 80, green FF, red FF, hence FF, FF, 80 here.
const QColor kRest(0xFF, 0xFF, 0x80);        // &H80FFFF
const QColor kSelected(0xFF, 0xFF, 0xFF);
const QColor kSelectedText(0x80, 0x00, 0x00);   // &H000080

TEST_F(TextClock, OpensWithTheBoardOfTwelvePairs)
{
    frmTextClock& f = start();
    EXPECT_EQ(f.Caption(), QStringLiteral("Against the Clock - Quarvelin Play - lesson.PVL"));
    ASSERT_EQ(f.PairCount, 12);

    // Sets serve two ends: a pair drawn twice would collapse and leave fewer than twelve entries,
    // and the answers can be compared without regard to their shuffled order.
    std::set<QString> shownPrompts, shownAnswers, drawnAnswers;
    // The form has sixteen rows whatever the game size, so rows 12 to 15 are checked to be hidden
    // as well.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const bool inPlay = i < 12;
        EXPECT_EQ(f.Label2(i).Visible(), inPlay);
        EXPECT_EQ(f.Label1(i).Visible(), inPlay);
        EXPECT_EQ(f.Shape1(i).Visible(), inPlay);
        EXPECT_EQ(f.Label1Shape(i).Visible(), inPlay);
        EXPECT_EQ(f.Label7(i).Visible(), inPlay);
        EXPECT_EQ(f.Label8(i).Visible(), inPlay);
        if (!inPlay) continue;
        EXPECT_EQ(f.Label7(i).Caption(), QString::number(i + 1));
        EXPECT_EQ(f.Label8(i).Caption(), QString(QChar('A' + i)));
        EXPECT_FALSE(AnswerOf(f.Label2(i).Caption()).isEmpty()) << "a prompt of the exercise";
        shownPrompts.insert(f.Label2(i).Caption());
        shownAnswers.insert(f.Label1(i).Caption());
        drawnAnswers.insert(AnswerOf(f.Label2(i).Caption()));
        EXPECT_EQ(f.Shape1(i).FillColor(), kRest);
    }
    EXPECT_EQ(shownPrompts.size(), 12u) << "twelve distinct pairs";
    EXPECT_EQ(shownAnswers, drawnAnswers) << "the answers of the drawn prompts, shuffled";

    // Rows of floor(6750 / 12 / 15) x 15 = 555 twips, overlapping by one pixel.
    EXPECT_EQ(f.Shape1(0).Top(), 480);
    // 6750 / 12 / 15 is 37.5, cut to 37 pixels or 555 twips. Each row starts 555 - 15 = 540 below
    // the one before, so neighbouring borders share a pixel.
    EXPECT_EQ(f.Shape1(1).Top(), 480 + 540);
    EXPECT_EQ(f.Shape1(11).Height(), 555);
    EXPECT_EQ(f.Shape1(3).Left(), 240);
    EXPECT_EQ(f.Label1Shape(3).Left(), 5280);
    EXPECT_EQ(f.Shape1(3).Width(), 4760);
    EXPECT_EQ(f.CoverLabel1(5).Top(), f.Label1Shape(5).Top());
    EXPECT_EQ(f.Label2(0).FontSize(), 19) << "start size 31 - 12";

    // The clock starts at four seconds a pair less four: 4 x 12 - 4 = 44.
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("44"));
    EXPECT_EQ(f.Label4.Caption(), QStringLiteral("Correct Matches"));
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.Command2.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Return"));
    EXPECT_TRUE(f.cmdmore.Visible());
    EXPECT_TRUE(f.cmdless.Visible());
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 1000);
    // The design size at the saved place.
    EXPECT_EQ(f.Left(), 1200);
    EXPECT_EQ(f.Top(), 900);
    EXPECT_EQ(f.ScaleWidth(), 11910);
    EXPECT_EQ(f.ScaleHeight(), 8235);
}

TEST_F(TextClock, AWholeGameDrivenByClicksAndTheClock)
{
    // The seed has to be set before the board is loaded, as the pairs are drawn then.
    qv::SetRandomSeed(2024);
    frmTextClock& f = start();
    const QStringList firstBoard = prompts(f);

    // The same seed draws the same board.
    Host().unload(f);
    pump();
    // The first board used up numbers from the generator, so the seed is set again; otherwise the
    // second draw would go on from where the first stopped.
    qv::SetRandomSeed(2024);
    frmTextClock& g = start();
    ASSERT_EQ(prompts(g), firstBoard);

    // The handler is called directly, which gives five ticks without waiting five seconds: 44 - 5
    // = 39.
    for (int s = 0; s < 5; ++s) g.Timer1_Timer();
    EXPECT_EQ(g.Label3.Caption(), QStringLiteral("39"));

    // Selecting shows; another prompt takes the selection over.
    Click(g.CoverLabel2(0));
    EXPECT_EQ(g.Shape1(0).FillColor(), kSelected);
    EXPECT_EQ(g.Label2(0).ForeColor(), kSelectedText);
    Click(g.CoverLabel2(3));
    EXPECT_EQ(g.Shape1(0).FillColor(), kRest);
    EXPECT_EQ(g.Shape1(3).FillColor(), kSelected);
    EXPECT_EQ(g.SelectedLeft(), 3);

    // A wrong pair: both back at rest, nothing counted.
    const int wrong = wrongAnswerFor(g, 3);
    Click(g.CoverLabel1(wrong));
    EXPECT_EQ(g.Shape1(3).FillColor(), kRest);
    EXPECT_EQ(g.Label1Shape(wrong).FillColor(), kRest);
    // 100 stands for no selection. It lies outside the rows 0 to 15, so it cannot be taken for a
    // row.
    EXPECT_EQ(g.SelectedLeft(), 100);
    EXPECT_EQ(g.SelectedRight(), 100);
    EXPECT_EQ(g.MatchedCount(), 0);
    // A wrong pair costs no time: the clock is still at the 39 it had before the clicks.
    EXPECT_EQ(g.TimeLeft(), 39);
    EXPECT_TRUE(messages->shown.empty());

    // Every pair, with a second of the clock between them; the answer first once.
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        int answerRow;
        // Row 5 is played the other way round, answer first, to show that the order of the two
        // clicks does not matter. The other rows go through matchRow, which clicks the prompt
        // first.
        if (row == 5) {
            const QString answer = AnswerOf(g.Label2(row).Caption());
            answerRow = -1;
            for (int j = 0; j < 12; ++j)
                if (g.Label1(j).Enabled() && g.Label1(j).Caption() == answer) answerRow = j;
            // Stops the test before a missing answer, still -1, is used as a row index.
            ASSERT_GE(answerRow, 0);
            Click(g.CoverLabel1(answerRow));
            Click(g.CoverLabel2(row));
        } else {
            answerRow = matchRow(g, row);
        }
        EXPECT_EQ(g.MatchedCount(), row + 1);
        EXPECT_EQ(g.Label5.Caption(), QString::number(row + 1));
        EXPECT_FALSE(g.Shape1(row).Visible());
        EXPECT_FALSE(g.Label7(row).Visible());
        EXPECT_FALSE(g.Label1Shape(answerRow).Visible());
        EXPECT_FALSE(g.Label8(answerRow).Visible());
        EXPECT_TRUE(g.Label2(row).Caption().isEmpty());
        EXPECT_FALSE(g.Label2(row).Enabled());
        // No tick follows the twelfth match, because that match ends the game. This gives eleven
        // ticks in the loop, and no box may appear during them.
        if (row < 11) {
            g.Timer1_Timer();
            EXPECT_TRUE(messages->shown.empty());
        }
    }
    // 44 - 5 - 11 seconds left.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished! And with 28 seconds to spare!"));
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(messages->last().captions, (QStringList{"Okay", " ", " ", " "}));
    EXPECT_FALSE(g.Timer1.Enabled());
    EXPECT_EQ(g.Label3.Caption(), QStringLiteral("28"));

    // The finished board takes no more clicks.
    Click(g.CoverLabel2(0));
    EXPECT_EQ(g.SelectedLeft(), 100);
}

TEST_F(TextClock, TimeUpLocksTheBoard)
{
    frmTextClock& f = start();
    matchRow(f, 0);
    matchRow(f, 1);
    // 43 ticks take the clock from 44 to 1 with no box yet; the tick after them is the one that
    // reaches 0 and ends the game.
    for (int s = 0; s < 43; ++s) f.Timer1_Timer();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("1"));
    f.Timer1_Timer();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Time Up!"));
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("0"));
    EXPECT_FALSE(f.Timer1.Enabled());

    // The pairs left stay on view and take no clicks.
    EXPECT_TRUE(f.Shape1(2).Visible());
    EXPECT_FALSE(f.Label2(2).Caption().isEmpty());
    Click(f.CoverLabel2(2));
    // Answer row 0 may be matched or still open, depending on the shuffle. The expectation is the
    // same in both cases, as a locked board selects nothing.
    Click(f.CoverLabel1(0));
    EXPECT_EQ(f.SelectedLeft(), 100);
    EXPECT_EQ(f.SelectedRight(), 100);
    EXPECT_EQ(f.Shape1(2).FillColor(), kRest);
    EXPECT_EQ(f.MatchedCount(), 2);
    // One tick more must neither take the clock below 0 nor bring up a second box.
    f.Timer1_Timer();
    EXPECT_EQ(f.Label3.Caption(), QStringLiteral("0"));
    EXPECT_EQ(messages->shown.size(), 1u);
}

TEST_F(TextClock, TheClockStandsWhileMinimised)
{
    frmTextClock& f = start();
    f.Timer1_Timer();
    f.setWindowState(qv::vbMinimized);
    // The ten ticks reach the handler but are not counted while the window is minimised: the clock
    // stays at 43 and goes on to 42 once the window is back.
    for (int s = 0; s < 10; ++s) f.Timer1_Timer();
    EXPECT_EQ(f.TimeLeft(), 43);
    f.setWindowState(qv::vbNormal);
    f.Timer1_Timer();
    EXPECT_EQ(f.TimeLeft(), 42);
}

TEST_F(TextClock, SharedAnswerTextsMatchEitherPrompt)
{
    auto& s = state();
    SetTextMatchExercise(2, 2);
    // Both prompts get the same answer text after the exercise is filled and before the board is
    // loaded. Judging must then compare texts: each prompt is paired with the answer in its own
    // row, whichever way the two were shuffled.
    s.RightItems[0] = QStringLiteral("lo mismo");
    s.RightItems[1] = QStringLiteral("lo mismo");
    frmTextClock& f = start();
    EXPECT_EQ(f.TimeLeft(), 4);
    Click(f.CoverLabel2(0));
    Click(f.CoverLabel1(0));
    Click(f.CoverLabel2(1));
    Click(f.CoverLabel1(1));
    EXPECT_EQ(f.MatchedCount(), 2);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished! And with 4 seconds to spare!"));
}

// A one-pair game still has a clock that runs out, and clearing it always finishes.
TEST_F(TextClock, OnePairGameHasAClockAndAnEnd)
{
    SetTextMatchExercise(1, 1);
    frmTextClock& f = start();
    // The usual sum would give 4 x 1 - 4 = 0, a game over before it began, so a single pair gets 4
    // seconds instead.
    EXPECT_EQ(f.TimeLeft(), 4);
    EXPECT_FALSE(f.cmdmore.Visible());
    // Three ticks leave one second, which also brings out the singular "1 second" in the end box.
    for (int s = 0; s < 3; ++s) f.Timer1_Timer();
    matchRow(f, 0);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Finished! And with 1 second to spare!"));

    Host().unload(f);
    pump();
    // The first game's box is cleared, so the count of one below belongs to the second game alone.
    messages->shown.clear();
    frmTextClock& g = start();
    for (int s = 0; s < 4; ++s) g.Timer1_Timer();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Time Up!"));
    EXPECT_FALSE(g.Timer1.Enabled());
}

TEST_F(TextClock, ReturnShowsTheTextMatchPageAgain)
{
    auto& drag = LoadStandIn<DragPageStandIn>();
    frmTextClock& f = start();
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(front->Visible());
    // The window is moved away from the place set in SetUp, so the saved values below can only be
    // right if leaving the board wrote them.
    f.setLeft(2400);
    f.setTop(1500);
    Click(f.Command3);
    EXPECT_TRUE(front->Visible());
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmSoundMatchOut")), nullptr) << "the drag page closes with it";
    (void)drag;
    // The frame it leaves: its place and design size.
    EXPECT_EQ(state().SavedLeft, 2400);
    EXPECT_EQ(state().SavedTop, 1500);
    // The saved size is that of the whole window: 120 twips wider and 405 higher than the inner
    // design size of 11910 by 8235.
    EXPECT_EQ(state().SavedWidth, 11910 + 120);
    EXPECT_EQ(state().SavedHeight, 8235 + 405);
}

TEST_F(TextClock, ReturnFromAGridExerciseShowsTheGridPage)
{
    // Kind code 99 marks a grid exercise. start() still loads the Text Match page, so both pages
    // are there and the board has to choose between them.
    state().ExerciseKindCode = 99;
    auto& grid = LoadStandIn<GridFrontStandIn>();
    LoadStandIn<DragPageStandIn>();
    frmTextClock& f = start();
    Click(f.Command3);
    EXPECT_TRUE(grid.Visible());
    EXPECT_FALSE(front->Visible());
    EXPECT_NE(Host().find(QStringLiteral("frmSoundMatchOut")), nullptr) << "left alone for a grid";
}

TEST_F(TextClock, TheCloseBoxReturnsToo)
{
    frmTextClock& f = start();
    f.close();
    // Closing takes effect once events have run, and f must not be used after this.
    pump();
    EXPECT_TRUE(front->Visible());
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    EXPECT_EQ(state().SavedLeft, 1200);
}

TEST_F(TextClock, ASingleGameClosesWithItsPage)
{
    state().SingleGameCode = QStringLiteral("_clo_");
    frmTextClock& f = start();
    EXPECT_EQ(f.Command3.Caption(), QStringLiteral("Close"));
    Click(f.Command3);
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);

    // The close box as well.
    front = nullptr;
    frmTextClock& g = start();
    g.close();
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
}

TEST_F(TextClock, PlusAndMinusChangeThePairsAndDealAgain)
{
    qv::SetRandomSeed(99);
    frmTextClock* f = &start();
    Click(f->cmdmore);   // 12 of 12: nothing at all
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), f);
    EXPECT_EQ(state().GameItemCount, 12);

    // Each "-" takes one pair off and deals again: 11 pairs give 40 seconds, and 8 pairs give 28.
    for (int expected = 11; expected >= 8; --expected) {
        const QStringList before = prompts(*f);
        Click(f->cmdless);
        f = reloaded();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(state().GameItemCount, expected);
        EXPECT_EQ(f->PairCount, expected);
        EXPECT_EQ(f->TimeLeft(), 4 * expected - 4);
        EXPECT_EQ(f->Label3.Caption(), QString::number(4 * expected - 4));
        EXPECT_TRUE(f->Visible());
        // Rows count from 0, so this is the first row that is out of play.
        EXPECT_FALSE(f->Label2(expected).Visible());
        // The old list is cut to the new length; otherwise the two would differ by length alone,
        // whatever was drawn.
        EXPECT_NE(prompts(*f), before.mid(0, expected)) << "a new draw";
    }
    // Eight is the lower limit, so the click leaves the very same window in place.
    Click(f->cmdless);   // 8: nothing
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), f);
    EXPECT_EQ(state().GameItemCount, 8);
    Click(f->cmdmore);
    f = reloaded();
    EXPECT_EQ(f->PairCount, 9);
}

TEST_F(TextClock, PlusAndMinusLimitsOfLargeAndSmallExercises)
{
    SetTextMatchExercise(20, 16);
    frmTextClock* f = &start();
    // Sixteen pairs is the upper limit even though the exercise has twenty: 4 x 16 - 4 = 60
    // seconds, and "+" does nothing.
    EXPECT_EQ(f->TimeLeft(), 60);
    EXPECT_EQ(f->Shape1(1).Top() - f->Shape1(0).Top(), 405);
    // 6750 / 16 / 15 is 28.125, cut to 28 pixels, so 420 twips high and 405 from row to row.
    EXPECT_EQ(f->Shape1(0).Height(), 420);
    Click(f->cmdmore);
    pump();
    EXPECT_EQ(Host().find<frmTextClock>(), f);
    Click(f->cmdless);
    f = reloaded();
    EXPECT_EQ(f->PairCount, 15);
    EXPECT_EQ(f->TimeLeft(), 56);
    Host().unload(*f);
    pump();

    SetTextMatchExercise(8, 8);
    frmTextClock& small = start();
    // With eight pairs there is nothing to add and nothing may be taken off, so both buttons are
    // hidden.
    EXPECT_FALSE(small.cmdmore.Visible());
    EXPECT_FALSE(small.cmdless.Visible());
    // 6750 / 8 / 15 is 56.25, cut to 56 pixels or 840 twips.
    EXPECT_EQ(small.Shape1(0).Height(), 840);
}

TEST_F(TextClock, RestartDealsANewGame)
{
    frmTextClock* f = &start();
    matchRow(*f, 0);
    f->Timer1_Timer();
    const QStringList before = prompts(*f);
    // A QPointer turns null when its window is destroyed, which tells a new board from the old one
    // set back to its start.
    const QPointer<frmTextClock> old(f);
    Click(f->Command2);
    EXPECT_EQ(Host().find<frmTextClock>(), nullptr);
    frmTextClock* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(old.isNull()) << "a fresh window";
    EXPECT_TRUE(g->Visible());
    EXPECT_EQ(g->MatchedCount(), 0);
    EXPECT_EQ(g->TimeLeft(), 44);
    EXPECT_TRUE(g->Shape1(0).Visible());
    EXPECT_NE(prompts(*g), before);
}

TEST_F(TextClock, HelpStopsTheClockAndStartsAgain)
{
    frmTextClock& f = start();
    f.Timer1_Timer();
    std::vector<bool> clockRunning;
    // The responder runs while each box is up, so it records whether the clock was running at that
    // moment and answers "OK" for the learner.
    messages->responder = [&](const qv::MessageRequest&) {
        clockRunning.push_back(f.Timer1.Enabled());
        return QStringLiteral("OK");
    };
    const QPointer<frmTextClock> old(&f);
    Click(f.HelpPic);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].prompt, qv::UI(-144));
    // Without this, the comparison above would also hold if the text were missing on both sides.
    EXPECT_FALSE(messages->shown[0].prompt.isEmpty());
    EXPECT_EQ(messages->shown[0].title, qv::UI(284));
    EXPECT_EQ(messages->shown[1].prompt, qv::UI(477));
    EXPECT_EQ(messages->shown[1].title, qv::UI(447));
    EXPECT_EQ(clockRunning, (std::vector<bool>{false, false}));
    frmTextClock* g = reloaded();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(old.isNull());
    // The tick before Help is gone: the clock is back at 44, not 43, since the game is dealt again
    // after the boxes.
    EXPECT_EQ(g->TimeLeft(), 44);
}

TEST_F(TextClock, FullScreenKeepsTheGameAndPassesToTheNextBoard)
{
    frmTextClock& f = start();
    // The answer's row is kept because it depends on the shuffle, and its frame has to be checked
    // after the new layout.
    const int matchedAnswer = matchRow(f, 0);
    f.Timer1_Timer();
    const double designFont = f.Label2(1).FontSize();

    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), -60);
    EXPECT_EQ(f.Width(), display->w);
    EXPECT_GT(qv::CurrentLayoutScale(), 1.0);
    EXPECT_TRUE(f.Visible());
    EXPECT_FALSE(f.Shape1(0).Visible()) << "a matched pair stays off the board";
    EXPECT_FALSE(f.Label1Shape(matchedAnswer).Visible());
    EXPECT_TRUE(f.Shape1(1).Visible());
    EXPECT_GT(f.Shape1(1).Height(), 555);
    EXPECT_GE(f.Label2(1).FontSize(), designFont);
    EXPECT_EQ(f.TimeLeft(), 43);
    f.Timer1_Timer();
    EXPECT_EQ(f.TimeLeft(), 42);

    // The position timer leaves the saved place alone in full screen.
    f.PositionTimer_Timer();
    EXPECT_EQ(state().SavedLeft, 1200);

    // The next board opens full screen, already laid out.
    Click(f.Command3);
    // Return has shown the page. It is hidden by hand so that the next board opens as it would
    // from a page that has stepped aside. The full-screen setting stays in the shared state in
    // between.
    front->hide();
    frmTextClock& g = start();
    EXPECT_EQ(g.Left(), 0);
    EXPECT_EQ(g.Top(), -60);
    EXPECT_EQ(g.Height(), display->h);
    EXPECT_GT(g.Shape1(0).Height(), 555);

    // Back to the window: the design size at the saved place.
    Click(g.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_EQ(g.Left(), 1200);
    EXPECT_EQ(g.Top(), 900);
    EXPECT_EQ(g.ScaleWidth(), 11910);
    EXPECT_EQ(g.Shape1(0).Height(), 555);
}

TEST_F(TextClock, TheNextBoardOpensWhereThisOneWas)
{
    frmTextClock& f = start();
    f.setLeft(3000);
    f.setTop(2100);
    f.PositionTimer_Timer();
    EXPECT_EQ(state().SavedLeft, 3000);
    EXPECT_EQ(state().SavedTop, 2100);
    Host().hide(f);
    f.setLeft(2400);
    f.PositionTimer_Timer();
    EXPECT_EQ(state().SavedLeft, 3000) << "a hidden window keeps the saved place";
    Host().show(f);
    Click(f.Command3);
    front->hide();
    frmTextClock& g = start();
    // The timer passed over the move to 2400 while the window was hidden, so this value was saved
    // by Return.
    EXPECT_EQ(g.Left(), 2400);
    EXPECT_EQ(g.Top(), 2100);
}

// The board as the learner sees it while playing (set QV_SHOW_BOARD_MS to keep it on
// the screen that long, for a screenshot).
TEST_F(TextClock, AGameInProgressIsDrawn)
{
    qv::SetRandomSeed(5);
    frmTextClock& f = start();
    matchRow(f, 2);
    matchRow(f, 7);
    Click(f.CoverLabel2(4));
    for (int s = 0; s < 9; ++s) f.Timer1_Timer();
    pump();

    const QImage img = f.grab().toImage();
    ASSERT_FALSE(img.isNull());
    // Picks the colour at a point given in twips, the unit of the controls, while the image is in
    // pixels.
    auto at = [&](double x, double y) { return img.pixelColor(qv::TwipsToPixels(x), qv::TwipsToPixels(y)); };
    EXPECT_EQ(at(10400, 200), QColor(0xFF, 0x80, 0x00)) << "the clock's orange square";
    // The points at x = 700 lie inside the prompt column, which runs from 240 to 5000, and 60
    // twips below a cell's top is past its border.
    EXPECT_EQ(at(700, f.Shape1(0).Top() + 60), kRest) << "a cell at rest";
    EXPECT_EQ(at(700, f.Shape1(4).Top() + 60), kSelected) << "the selected prompt";
    EXPECT_NE(at(700, f.Shape1(2).Top() + 60), kRest) << "a matched row is gone";

    // Gives 0 when the variable is unset, so an ordinary run does not wait.
    const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
    if (ms > 0) QTest::qWait(ms);
}

// A long pair fitted to several lines in its cell: every letter of every line shows
// whole, above the next row's border, with few pairs and many, at the design size and in
// full screen (the third line of a 117-character pair lost its bottom under the next
// row's border; a tail under the line lost its last pixel).
TEST_F(TextClock, ALongPairShowsEveryLineWhole)
{
    qv::setTextMeasurer(nullptr);   // the set-up's fonts, as the learner sees them
    const QString pair = QStringLiteral("Vergiss die Regenschirme nicht, es regnet heute am Stra\u00DFenbahnhof, "
                                        "sagte der B\u00FCrgermeister gestern zu seinen Kindern.");
    ASSERT_EQ(pair.size(), 117);
    for (int pairs : {3, 5, 8, 12, 16}) {
        SCOPED_TRACE(pairs);
        SetTextMatchExercise(pairs, pairs);
        // Only the first pair is replaced, and the shuffle decides its row on each side, which is
        // why all rows are looked at below.
        state().LeftItems[0] = pair;
        state().RightItems[0] = pair;
        frmTextClock& f = start();
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            QStringList unseen;
            for (int i = 0; i < f.PairCount; ++i)
                unseen << qvtest::InkOf(f, f.Label2(i)).problem << qvtest::InkOf(f, f.Label1(i)).problem;
            // Labels without a problem give an empty string. Only real problems stay, and joining
            // them shows the whole list in one failure.
            unseen.removeAll(QString());
            EXPECT_EQ(unseen.join(u'\n').toStdString(), "");
            if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
                f.grab().save(QDir(dir).filePath(QStringLiteral("clock %1 pairs, %2.png").arg(pairs).arg(QLatin1String(size))));
            // Clicked at the end of both passes: the first click leads to full screen, the second
            // back to the design size, so the next number of pairs starts in a window again.
            Click(f.ResizePic);
        }
        Click(f.Command3);
    }
}

} // namespace

} // namespace textclock
