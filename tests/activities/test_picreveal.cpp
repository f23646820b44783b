// Picture Reveal played as learners play it, for one player and for two, with a fixed
// seed and the window's timers called by the test: the roulette, Reveal, the answer
// clock's hand, answers right and wrong, Next, the end, Help, the full screen,
// minimising, "+" and "-", and Return.
#include "ExampleTestSupport.h"
#include "MatchingTestSupport.h"
#include "activities/reveal/frmPicReveal.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "support/CaptionFrame.h"
#include <QDir>
#include <QPointer>

namespace picreveal {

using namespace exampletest;
using qv::frmPicReveal;
using qv::Host;
using qv::state;
using qv::activity::RevealGame;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
// The hex value in the remark holds the same colour with its bytes in blue, green, red order, so
// 0682FD reads backwards as FD, 82, 06.
const QColor kBand(0xFD, 0x82, 0x06);   // &H0682FD
const QColor kForm(0xDE, 0x6A, 0x01);   // &H016ADE

// Fixture for the tests of the whole window. Time is not waited for: a test calls the handler of a
// timer itself, so one call is one tick and the points after it can be worked out by hand. Clicks
// go through the controls, and message boxes are read from the list they are recorded in.
class PicReveal : public ExampleActivityTest {
protected:
    // Goes in as a learner does, through the example's front page and its tile. It throws where a
    // test would use ASSERT, because ASSERT can leave only a function that returns nothing and
    // this one returns a reference. The window must be looked up again after anything that
    // rebuilds it.
    frmPicReveal& open()
    {
        qv::MatchFrontPage* page = openExample(Example::Nature);
        if (!page) throw std::runtime_error("the example did not open");
        clickTile(*page, "_rev_");
        frmPicReveal* f = Host().find<frmPicReveal>();
        if (!f) throw std::runtime_error("no Picture Reveal");
        return *f;
    }
    // Roulette ticks until a tile is lit, Reveal, the stopping tick, the opening.
    static int reveal(frmPicReveal& f)
    {
        EXPECT_TRUE(f.Timer1.Enabled());
        f.Timer1_Timer();
        EXPECT_TRUE(f.Command1.Visible());
        const int lit = f.game().highlightedTile();
        EXPECT_GE(lit, 0);
        EXPECT_EQ(f.ShapeLabel1(lit).FillColor(), kForm) << "the lit tile";
        Click(f.Command1);
        // Reveal does not stop the roulette at once. The next tick does: it gives the lit tile its
        // band colour back, stops Timer1 and hands over to Timer2, whose first tick opens the tile
        // and starts the clock on Timer3.
        f.Timer1_Timer();
        EXPECT_FALSE(f.Timer1.Enabled());
        EXPECT_TRUE(f.Timer2.Enabled());
        EXPECT_FALSE(f.Command1.Visible());
        EXPECT_EQ(f.ShapeLabel1(lit).FillColor(), kBand);
        f.Timer2_Timer();
        EXPECT_FALSE(f.Timer2.Enabled());
        EXPECT_TRUE(f.Timer3.Enabled());
        EXPECT_FALSE(f.Label1(lit).Visible());
        EXPECT_FALSE(f.ShapeLabel1(lit).Visible());
        // The Label1 array holds two labels for a tile, 16 places apart, so opening tile 5 must
        // hide Label1(5) and Label1(21) as well as its shape.
        EXPECT_FALSE(f.Label1(lit + 16).Visible());
        EXPECT_TRUE(f.Label11.Visible());
        EXPECT_TRUE(f.Line1.Visible());
        return lit;
    }
    // Finds the row by comparing its caption with the target's text, whether or not the row is
    // enabled, so it still works once the game is over. It gives -1 when the text is not in the
    // list.
    static int rightRow(const frmPicReveal& f)
    {
        for (int i = 0; i < f.game().shownCount(); ++i)
            if (f.Label2(i).Caption() == f.game().target().text) return i;
        return -1;
    }
    // Passes over rows that are disabled or hidden, so calling it after each wrong answer gives a
    // row that has not been tried yet. The result is -1 when no such row is left.
    static int wrongRow(const frmPicReveal& f)
    {
        for (int i = 0; i < f.game().shownCount(); ++i)
            if (f.Label2(i).Enabled() && f.Label2(i).Visible() && f.Label2(i).Caption() != f.game().target().text)
                return i;
        return -1;
    }
    // Does nothing in an ordinary run. A picture is saved when QV_SHOT_DIR names a folder, and the
    // test pauses when QV_SHOW_BOARD_MS is above zero; an unset variable reads as an empty string
    // or as 0.
    static void keepPicture(QWidget& w, const char* name)
    {
        const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
        if (!dir.isEmpty()) w.grab().toImage().save(QDir(dir).filePath(QString::fromLatin1(name)));
        // Kept on the screen that long, for a screenshot of the whole display.
        const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
        if (ms > 0) QTest::qWait(ms);
    }
};

TEST_F(PicReveal, OnePlayerPlaysEveryPictureToTheEnd)
{
    // The seed has to be set before the window opens, because loading the game already draws the
    // answer list and the first picture.
    qv::SetRandomSeed(21);
    frmPicReveal& f = open();
    EXPECT_EQ(f.Caption(), QStringLiteral("Pic Reveal - Quarvelin Play - ") + state().ExerciseFileName);
    // Waiting for the players: the options, no Start, no Reveal, the clock hidden.
    EXPECT_TRUE(f.Option1.Visible());
    EXPECT_EQ(f.Option1Label.Caption(), QStringLiteral("One Player"));
    EXPECT_EQ(f.Option2Label.Caption(), QStringLiteral("Two Players"));
    EXPECT_EQ(f.Option1.Width(), 210);
    EXPECT_FALSE(f.Command5.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    EXPECT_FALSE(f.Line1.Visible());
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("1000"));
    EXPECT_EQ(f.Label13.Caption(), QStringLiteral("1/12"));
    EXPECT_FALSE(f.cmdmore.Visible()) << "12 pairs: all pictures are played";
    // With the "+" and "-" for pictures hidden, the counter takes the place where "-" would stand.
    EXPECT_EQ(f.Label13.Left(), f.cmdless.Left());
    EXPECT_TRUE(f.cmdlessvis.Visible());
    EXPECT_TRUE(f.Image1.hasPicture());
    EXPECT_EQ(f.Image1.Left(), 1110);
    EXPECT_EQ(f.Image1.Width(), 4275);
    // The list: 12 rows 480 high every 465 twips from 1425.
    ASSERT_EQ(f.game().shownCount(), 12);
    EXPECT_EQ(f.Shape1(0).Top(), 1425);
    // The step of 465 is 15 less than the height of 480, so neighbouring rows overlap by 15 twips:
    // row 0 ends at 1905 and row 1 begins at 1890.
    EXPECT_EQ(f.Shape1(1).Top(), 1425 + 465);
    EXPECT_EQ(f.Shape1(0).Height(), 480);
    EXPECT_EQ(f.CoverLabel2(3).Top(), f.Shape1(3).Top());
    EXPECT_FALSE(f.Shape1(12).Visible());
    EXPECT_EQ(f.Label7(11).Caption(), QStringLiteral("12"));
    // Row 11 begins at 1425 + 11 * 465 = 6540 and ends at 7020, so the foot of the button is
    // expected at 7005, 15 twips inside the end of the list.
    EXPECT_EQ(f.Command4.Top() + f.Command4.Height() + 15, f.Shape1(11).Top() + f.Shape1(11).Height());
    // The cover label must be the topmost control over its row, since it is the one that takes the
    // learner's click. The tests therefore click CoverLabel2 and not Label2.
    EXPECT_EQ(f.childAt(matchtest::CentreOf(f.Shape1(2))), &f.CoverLabel2(2));
    // Tiles over the picture: the covered tiles in the band's colour.
    EXPECT_EQ(f.ShapeLabel1(5).Left(), f.Label1(21).Left() + 15);
    EXPECT_EQ(f.ShapeLabel1(5).FillColor(), kBand);
    // Answers before the game starts do nothing.
    f.Label2_Click(0);
    EXPECT_TRUE(f.Label2(0).Enabled());

    Click(f.Option1Label);
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_TRUE(f.Command5.Visible());
    EXPECT_EQ(f.Label6(0).Left(), 9720) << "the one score stands where player 2's would";
    EXPECT_FALSE(f.Label9(0).Visible());
    EXPECT_FALSE(f.Label6(1).Visible());
    Click(f.Command5);
    EXPECT_FALSE(f.Option1.Visible());
    EXPECT_FALSE(f.Command5.Visible());
    EXPECT_TRUE(f.Timer1.Enabled());

    // The expected score is kept apart from the game. Each picture is answered after one clock
    // step and brings 1000 - 5 = 995, so the label goes from 00995 to 01990 and ends at 11940.
    long long total = 0;
    for (int picture = 1; picture <= 12; ++picture) {
        SCOPED_TRACE(picture);
        reveal(f);
        f.Timer3_Timer();
        EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0995"));
        const int row = rightRow(f);
        // A row of -1 would be used as an index in the click below, so the test stops here if the
        // answer is not in the list.
        ASSERT_GE(row, 0);
        Click(f.CoverLabel2(row));
        total += 995;
        EXPECT_EQ(f.Label6(0).Caption(), RevealGame::ScoreText(total));
        EXPECT_FALSE(f.Timer3.Enabled());
        EXPECT_FALSE(f.Line1.Visible());
        EXPECT_TRUE(f.Label8.Visible());
        EXPECT_EQ(f.Label8.Caption(), f.game().target().text);
        // A right answer takes away all 16 tiles, though a single one had been opened, so that the
        // learner sees the whole picture.
        for (int t = 0; t < 16; ++t) EXPECT_FALSE(f.ShapeLabel1(t).Visible());
        // After the twelfth picture there is no Next to press, so the loop leaves before the
        // checks on moving to another picture.
        if (picture == 12) break;
        EXPECT_TRUE(f.Command4.Visible());
        EXPECT_TRUE(messages->shown.empty());
        Click(f.Command4);
        EXPECT_FALSE(f.Command4.Visible());
        EXPECT_FALSE(f.Label8.Visible());
        EXPECT_EQ(f.Label13.Caption(), QStringLiteral("%1/12").arg(picture + 1));
        EXPECT_EQ(f.Label5.Caption(), QStringLiteral("1000"));
        // The new picture is in its box as soon as Next is pressed, while Timer4 is still to run.
        // The tick of Timer4 empties the extra box and stops the timer, and the tiles are looked
        // at after that.
        EXPECT_EQ(f.Image1.Picture(), f.game().target().picture);
        EXPECT_TRUE(f.Timer4.Enabled());
        EXPECT_TRUE(f.Image2.hasPicture());
        f.Timer4_Timer();
        EXPECT_FALSE(f.Image2.hasPicture()) << "the extra boxes are emptied";
        EXPECT_FALSE(f.Timer4.Enabled());
        for (int t = 0; t < 16; ++t) EXPECT_TRUE(f.ShapeLabel1(t).Visible());
    }
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
    EXPECT_EQ(messages->last().title, QStringLiteral("Quarvelin"));
    EXPECT_FALSE(f.Command4.Visible());
    EXPECT_FALSE(f.Command1.Visible());
    // Goes over all 16 answer labels the window has, not just the 12 in use, so a spare row cannot
    // be left able to take an answer.
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(f.Label2(i).Enabled());
    // The right answer given once more must not bring up a second "Game Over!" box. The handler is
    // called directly because the rows are already disabled.
    f.CoverLabel2_Click(rightRow(f));
    EXPECT_EQ(messages->shown.size(), 1u);
}

// The options of the players keep only their round buttons, their captions standing in
// labels beside them: an option tabbed to shows its frame round its caption, clear of its
// letters, and Space then chooses it (Start appears).
TEST_F(PicReveal, TheOptionsTabbedToAreFramedRoundTheirCaptionsAndSpaceChoosesThem)
{
    frmPicReveal& f = open();
    f.show();
    // Keyboard focus and its frame need a window that is really on the screen, so the test goes no
    // further until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // (Tab comes to the pair of options at the one chosen, or at the first.)
    const QStringList faults = qvtest::CaptionFrameProblems(f, f.Option1, f.Option1Label, qvtest::PressInProgram);
    // The helper returns a list of what it found wrong. An empty list is a pass, and otherwise the
    // entries are printed one to a line.
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(f.Option1.Value()) << "Space chose it";
    EXPECT_TRUE(f.Command5.Visible()) << "Start appears";
}

TEST_F(PicReveal, TwoPlayersTakeTurnsAndTheClockHandWalksRound)
{
    qv::SetRandomSeed(5);
    frmPicReveal& f = open();
    Click(f.Option2);
    EXPECT_EQ(f.Label6(0).Left(), f.Label9(0).Left() + f.Label9(0).Width());
    EXPECT_TRUE(f.Label9(1).Visible());
    EXPECT_TRUE(f.Label6(1).Visible());
    Click(f.Command5);
    // The starting player is drawn at random, so the test reads who it is and names the other one
    // as 1 - first instead of relying on the seed.
    const int first = f.game().currentPlayer();
    EXPECT_EQ(f.Label6(first).ForeColor(), kWhite);
    // The score of the player whose turn it is stands in white. The other player's labels take the
    // back colour of darklabel, so that control serves as the source of the dimmed colour.
    EXPECT_EQ(f.Label9(1 - first).ForeColor(), f.darklabel.BackColor());

    // The hand: straight up, then round the twelve hours with the clock's steps.
    reveal(f);
    // The second end of the line is the middle of the clock and stays put; the first end is the
    // tip. Tops grow downwards, so a tip straight up is at cy - 210.
    const double cx = f.Line1.X2(), cy = f.Line1.Y2();
    EXPECT_EQ(cy - f.Line1.Y1(), f.ClockHandLength);
    EXPECT_EQ(f.ClockHandLength, 210);
    f.Timer3_Timer();
    f.Timer3_Timer();
    f.Timer3_Timer();
    EXPECT_NEAR(f.Line1.X1(), cx + 210, 1) << "three o'clock";
    EXPECT_NEAR(f.Line1.Y1(), cy, 1);
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0985"));
    // Eleven steps at 5 points each bring the points to 1000 - 55 = 945. The twelfth is not a
    // further 5 off but a failed try.
    for (int k = 4; k <= 11; ++k) f.Timer3_Timer();
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0945"));
    f.Timer3_Timer();   // the twelfth step: time is up
    EXPECT_NEAR(f.Line1.X1(), cx, 1);
    EXPECT_NEAR(f.Line1.Y1(), cy - 210, 1);
    EXPECT_FALSE(f.Timer3.Enabled());
    EXPECT_FALSE(f.Line1.Visible());
    EXPECT_FALSE(f.Label11.Visible());
    // The loss is counted from the 1000 the picture was worth at Reveal, so the result is 900 and
    // not 845: the points lost to the clock are given back and 100 is taken instead.
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0900"));
    EXPECT_EQ(f.game().currentPlayer(), 1 - first) << "the turn passes";
    EXPECT_EQ(f.Label6(1 - first).ForeColor(), kWhite);
    EXPECT_EQ(f.Label6(first).ForeColor(), f.darklabel.BackColor());
    EXPECT_TRUE(f.Timer1.Enabled()) << "the roulette for the other player";

    // A wrong answer removes its row and passes the turn back.
    reveal(f);
    f.Timer3_Timer();
    const int wrong = wrongRow(f);
    Click(f.CoverLabel2(wrong));
    EXPECT_FALSE(f.Label2(wrong).Visible());
    EXPECT_FALSE(f.Shape1(wrong).Visible());
    EXPECT_FALSE(f.CoverLabel2(wrong).Visible());
    EXPECT_FALSE(f.Label2(wrong).Enabled());
    // The tick had brought the points from 900 to 895. The wrong answer drops that step and takes
    // 100 from the 900 at Reveal, which gives 800.
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0800"));
    EXPECT_EQ(f.game().currentPlayer(), first);
    EXPECT_NEAR(f.Line1.Y1(), cy - 210, 1) << "the hand is back at the top";

    // A right answer after two ticks: 790 for the player whose turn it is, who keeps it.
    reveal(f);
    f.Timer3_Timer();
    f.Timer3_Timer();
    Click(f.CoverLabel2(rightRow(f)));
    EXPECT_EQ(f.Label6(first).Caption(), QStringLiteral("00790"));
    EXPECT_EQ(f.Label6(1 - first).Caption(), QStringLiteral("00000"));
    EXPECT_EQ(f.game().currentPlayer(), first);

    // Next brings every row back.
    Click(f.Command4);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(f.Label2(i).Visible()) << i;
        EXPECT_TRUE(f.Label2(i).Enabled()) << i;
    }
    EXPECT_TRUE(f.Timer1.Enabled());
    reveal(f);
    f.Timer3_Timer();
    // The picture is taken one step into a new answer clock, with a tile open and the hand away
    // from the top.
    keepPicture(f, "picreveal-two-players.png");
}

// Running out of time and answering wrongly have to count alike towards the ten. Odd rounds let
// the clock run out, which removes no row; even rounds answer wrongly, which removes one.
TEST_F(PicReveal, TenFailuresOpenThePictureAndLeaveOnlyItsAnswer)
{
    qv::SetRandomSeed(9);
    frmPicReveal& f = open();
    Click(f.Option1);
    Click(f.Command5);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        reveal(f);
        if (k % 2) {
            for (int s = 0; s < 12; ++s) f.Timer3_Timer();
        } else {
            Click(f.CoverLabel2(wrongRow(f)));
        }
        EXPECT_EQ(f.Label5.Caption(), RevealGame::PointsText(1000 - 100 * k));
    }
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_TRUE(f.Command4.Visible());
    for (int t = 0; t < 16; ++t) EXPECT_FALSE(f.ShapeLabel1(t).Visible());
    const int right = rightRow(f);
    // Five wrong answers took five of the 12 rows away, so seven were still showing. Losing the
    // picture hides six more and leaves the right one to be read.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.Label2(i).Visible(), i == right) << i;
    EXPECT_EQ(f.Label6(0).Caption(), QStringLiteral("00000"));
}

TEST_F(PicReveal, HelpRestartsOnlyWhileTheAnswerClockRuns)
{
    frmPicReveal& f = open();
    Click(f.Option1);
    Click(f.Command5);
    f.Timer1_Timer();
    Click(f.HelpPic);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, qv::UI(-130));
    // Help in this phase shows one box and keeps the same window, so the roulette need not be
    // started again.
    EXPECT_TRUE(f.Timer1.Enabled()) << "the roulette turns on behind the box";
    pump();
    EXPECT_EQ(Host().find<frmPicReveal>(), &f);

    reveal(f);
    // The pointer becomes null when the window is destroyed, which proves that it was replaced and
    // not just reset. After the pump below the reference f must not be used any more.
    const QPointer<frmPicReveal> old(&f);
    Click(f.HelpPic);
    // One box came from the first Help and two from this one, so the message about starting again
    // has index 2.
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->shown[2].prompt, qv::UI(478));
    EXPECT_EQ(messages->shown[2].title, qv::UI(447));
    pump();
    EXPECT_TRUE(old.isNull());
    frmPicReveal* g = Host().find<frmPicReveal>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Visible());
    EXPECT_TRUE(g->Option1.Visible()) << "back to the choice of players";
}

TEST_F(PicReveal, MinimisedItWaitsAndAFullScreenResumesTheClockWhereItWas)
{
    frmPicReveal& f = open();
    Click(f.Option1);
    Click(f.Command5);
    // The timer handler is still called while the window is minimised, as a running timer would
    // do. It has to return without lighting a tile, which shows as -1.
    f.setWindowState(qv::vbMinimized);
    f.Timer1_Timer();
    EXPECT_EQ(f.game().highlightedTile(), -1) << "the roulette waits";
    f.setWindowState(qv::vbNormal);
    reveal(f);
    f.Timer3_Timer();
    f.Timer3_Timer();
    f.setWindowState(qv::vbMinimized);
    for (int s = 0; s < 5; ++s) f.Timer3_Timer();
    // The clock starts at step 1 and the value names the step to be made next, so two ticks give
    // 3. The five ticks made while minimised must leave it there.
    EXPECT_EQ(f.game().clockStep(), 3);
    f.setWindowState(qv::vbNormal);
    const int wrong = wrongRow(f);
    // This failed try also lowers the points to 900, which the 0890 further down starts from: two
    // steps at 5 each.
    Click(f.CoverLabel2(wrong));   // a row out of play before the switch
    reveal(f);
    f.Timer3_Timer();

    Click(f.ResizePic);
    ASSERT_EQ(state().FullScreen, 1);
    const double s = qv::CurrentLayoutScale();
    ASSERT_GT(s, 1);
    EXPECT_TRUE(f.Timer3.Enabled());
    EXPECT_TRUE(f.Line1.Visible());
    EXPECT_EQ(f.game().clockStep(), 2);
    EXPECT_FALSE(f.Label2(wrong).Visible()) << "the removed row stays off";
    EXPECT_NEAR(f.Shape2(0).Width(), f.Width(), 1);
    // One step puts the tip half a hand's length to the right, so 105 twips times the scale. The
    // allowance of 16 leaves room for rounding to a whole pixel.
    EXPECT_NEAR(f.Line1.X1() - f.Line1.X2(), 0.5 * 210 * s, 16) << "the hand where it was";
    f.Timer3_Timer();
    EXPECT_NEAR(f.Line1.X1() - f.Line1.X2(), 0.85 * 210 * s, 16);
    EXPECT_EQ(f.Label5.Caption(), QStringLiteral("0890"));
    Click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // Going back must undo the scale without moving the hand: 0.85 * 210 is 178.5 twips after two
    // steps, at the window's ordinary size.
    EXPECT_NEAR(f.Line1.X1() - f.Line1.X2(), 0.85 * 210, 2);
    EXPECT_TRUE(f.Timer3.Enabled());
}

// The window is held by pointer here because "+" and "-" close it and load another. The pump lets
// that happen, and the new window has to be found before it is used.
TEST_F(PicReveal, PicturesAndAnswersPlusAndMinus)
{
    matchtest::SetPictureMatchExercise(20, 16);
    // The count is read when the window loads, so it has to be in the state before that.
    state().PicRevealCount = 20;
    clocktest::LoadStandIn<matchtest::PicFrontStandIn>();
    frmPicReveal* f = &Host().load<frmPicReveal>();
    Host().show(*f);
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("1/20"));
    EXPECT_TRUE(f->cmdless.Visible());
    EXPECT_EQ(f->game().shownCount(), 16);
    EXPECT_EQ(f->Shape1(0).Height(), 360);
    Click(f->cmdless);
    pump();
    f = Host().find<frmPicReveal>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(state().PicRevealCount, 16);
    EXPECT_EQ(f->Label13.Caption(), QStringLiteral("1/16"));
    Click(f->cmdless);   // 16: nothing
    pump();
    // Finding the same window again shows that the press did nothing, since a change of the count
    // would have built a new one.
    EXPECT_EQ(Host().find<frmPicReveal>(), f);
    Click(f->cmdmore);
    pump();
    f = Host().find<frmPicReveal>();
    EXPECT_EQ(state().PicRevealCount, 20);
    // The answers: 16 down to 8 one at a time, and not below.
    for (int n = 15; n >= 8; --n) {
        Click(f->cmdlessvis);
        pump();
        f = Host().find<frmPicReveal>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->game().shownCount(), n);
    }
    // The rows grow as their number falls, and the list keeps its height: 16 rows of 360 and 8
    // rows of 720 both come to 5760.
    EXPECT_EQ(f->Shape1(0).Height(), 720);
    Click(f->cmdlessvis);
    pump();
    EXPECT_EQ(Host().find<frmPicReveal>(), f);
    // The number of answers is kept in the shared state, which is how it carries over from one
    // window to the next.
    EXPECT_EQ(state().GameItemCount, 8);
}

// Five is below the lowest count that either "-" goes down to, 16 pictures and 8 answers, so
// neither pair has anything to offer. Row 5 is the first one past the end of the list.
TEST_F(PicReveal, AFiveRowListHidesBothPairsOfButtons)
{
    matchtest::SetPictureMatchExercise(5, 5);
    state().PicRevealCount = 5;
    clocktest::LoadStandIn<matchtest::PicFrontStandIn>();
    frmPicReveal& f = Host().load<frmPicReveal>();
    EXPECT_EQ(f.Shape1(0).Height(), 1140);
    EXPECT_FALSE(f.cmdless.Visible());
    EXPECT_FALSE(f.cmdlessvis.Visible());
    EXPECT_FALSE(f.Shape1(5).Visible());
}

TEST_F(PicReveal, TheAnswerListHidesAndShowsTheRowsInPlay)
{
    qv::SetRandomSeed(2);
    frmPicReveal& f = open();
    Click(f.Option1);
    Click(f.Command5);
    reveal(f);
    const int wrong = wrongRow(f);
    Click(f.CoverLabel2(wrong));
    Click(f.HideStuffImage);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(f.Label2(i).Visible()) << i;
    Click(f.ShowStuffImage);
    // Showing the list again must not bring back a row that was removed by a wrong answer, so the
    // window has to ask which rows are in play and not simply show all 12.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.Label2(i).Visible(), i != wrong) << i;
}

TEST_F(PicReveal, ReturnStopsTheRouletteAndShowsThePicturePage)
{
    frmPicReveal& f = open();
    Click(f.Option1);
    Click(f.Command5);
    Click(f.Command3);
    pump();
    // Return has to take the window away while Timer1 is still running, and the pump carries out
    // the closing before the search.
    EXPECT_EQ(Host().find<frmPicReveal>(), nullptr);
    qv::Form* page = Host().find(QStringLiteral("frmPicFront"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(PicReveal, APictureThatCannotBeReadShowsThePlaceholder)
{
    matchtest::SetPictureMatchExercise(3, 3);
    state().PicRevealCount = 3;
    // The paths are replaced before the window loads and no file is made at them, so reading each
    // picture fails. The box must still show something, and no message may stop the learner.
    for (int i = 0; i < 3; ++i) state().PicturePaths[i] = tempPath(QStringLiteral("missing%1.png").arg(i));
    clocktest::LoadStandIn<matchtest::PicFrontStandIn>();
    frmPicReveal& f = Host().load<frmPicReveal>();
    EXPECT_TRUE(f.Image1.hasPicture());
    EXPECT_TRUE(messages->shown.empty());
}

} // namespace

} // namespace picreveal
