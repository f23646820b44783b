// Ravid Odida played as a learner plays it, the timers' handlers called by the test:
// over the example pairs of every kind from their front pages and over the example
// passage from the Mix and Gap page; right answers, Play Safe, the fall, the collapse
// and the dusk, the finale, "+" and "-", the refusals, minimising and the full screen.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/services/layout/FormLayout.h"
#include "games/tower/frmMagMillion.h"
#include "games/tower/frmTextMillion.h"
#include "mixgap/front/frmExampPupStart.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"
#include "support/TypedLetters.h"

namespace towerwindow {

using namespace qv;
using namespace qv::tower;
using namespace quiztest;
using gamestest::Bgr;

namespace {

// The fill of a frame at rest. A rightly chosen frame turns green and gets this colour back when
// the next question shows.
const QColor kFrameBlue = Bgr(0x934444);

// The tests call the timers' handlers by hand, so that ticks can be counted and the state between
// two of them looked at. The front page is kept in page, because several tests check it again once
// the game has closed or was refused.
class TowerWindow : public QuizTest {
protected:
    // The title is set before a window opens, since the game puts it in its caption between its
    // own name and the file's.
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens a match exercise and clicks its Ravid Odida tile.
    frmTextMillion* startOn(const QString& path)
    {
        // The answer is nullptr when the page did not open, when the tile is absent or hidden, and
        // when no game window came up. Callers therefore assert on it before using it. pump()
        // comes before the search, so that what the click left to the event loop has been done.
        page = open(path);
        if (!page) return nullptr;
        const int tile = page->tileIndex(QStringLiteral("_tow_"));
        EXPECT_GE(tile, 0);
        if (tile < 0 || !page->tileVisible(tile)) return nullptr;
        Click(page->Image1(tile));
        pump();
        return Host().find<frmTextMillion>();
    }
    frmTextMillion* startFood() { return startOn(copyExample(QStringLiteral("Food.PVL"))); }

    // Calls a timer's handler while the timer is on; the number of ticks.
    static int Run(VbTimer& timer, const std::function<void()>& tick, int limit = 1000)
    {
        int n = 0;
        // The handler switches its timer off at the end of the animation, and that ends the loop.
        // A timer already off gives 0 ticks. The limit is there for the finale, which has no end
        // of its own.
        while (timer.Enabled() && n < limit) {
            tick();
            ++n;
        }
        return n;
    }
    // The learner clicks the right alternative and the storey comes down; the cable
    // goes up and the next question shows (after the last one the finale runs).
    static void PlayRight(TowerForm& f)
    {
        Click(f.coverlabel(f.game().rightChoice()));
        // The order matters: the landing at the end of Timer6 is what leaves Timer8 on, and the
        // end of Timer8 is what brings the next question. Run the other way round, the cable's
        // loop would find its timer off and do nothing.
        Run(f.Timer6, [&] { f.Timer6_Timer(); });
        Run(f.Timer8, [&] { f.Timer8_Timer(); });
    }
    // The lowest place that is wrong, still open and not skip, or -1 when there is none. skip lets
    // a test leave out a place it has already used up.
    static int Wrong(const TowerForm& f, int skip = -1)
    {
        for (int k = 0; k < kChoices; ++k)
            if (k != f.game().rightChoice() && k != skip && f.game().choiceOpen(k)) return k;
        return -1;
    }
    // The page turns the tile into its reason when the game refuses the answers.
    void ExpectRefused(const QStringList& rights)
    {
        QStringList lefts;
        // The left sides differ from one another, so only the answers can be the reason for the
        // refusal.
        for (int i = 0; i < rights.size(); ++i) lefts << QStringLiteral("left %1").arg(i);
        page = open(textMatchFile(QStringLiteral("few.pvl"), lefts, rights));
        ASSERT_NE(page, nullptr);
        const int tile = page->tileIndex(QStringLiteral("_tow_"));
        ASSERT_TRUE(page->tileVisible(tile));
        Click(page->Image1(tile));
        pump();
        // A refusal leaves no game window behind and the page in view. The tile is marked as
        // refused and its label gives the reason.
        EXPECT_EQ(Host().find<frmTextMillion>(), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_TRUE(page->tileRefused(tile));
        EXPECT_EQ(page->Label100(tile).Caption(), QStringLiteral("Not Available. There are fewer than 4 different matches."));
    }
    static QColor CloudColour(const TowerForm& f) { return f.Shape5(0).FillColor(); }
};

// Follows one right answer from question 1 to question 2: the click, the drop on Timer6, the
// landing, the cable on Timer8. The checks between the runs show what has to wait; the caption,
// for one, still says question 1 after the landing and changes once the cable is up.
TEST_F(TowerWindow, FoodRightAnswersBuildTheTowerStoreyByStorey)
{
    SetRandomSeed(7);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Ravid Odida - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 12"));
    EXPECT_EQ(state().GameItemCount, 12);
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f->Image1(0).ToolTipText(), QStringLiteral("Play Safe?"));
    // Twelve storeys: three faces to use, the fourth crossed out.
    for (int k = 0; k < 3; ++k) {
        // Image2(k) is the cross over the face Image1(k), so a face that can be used has its cross
        // hidden and is enabled.
        EXPECT_FALSE(f->Image2(k).Visible()) << k;
        EXPECT_TRUE(f->Image1(k).Enabled()) << k;
    }
    EXPECT_TRUE(f->Image2(3).Visible());
    // The prompt and four different alternatives, one of them the answer.
    const StoreyQuestion& q1 = f->game().current();
    EXPECT_EQ(f->Label1.Caption(), q1.prompt);
    EXPECT_TRUE(f->Label1.Visible());
    EXPECT_FALSE(f->Image3.Visible());
    EXPECT_FALSE(f->Command5.Visible());
    std::set<QString> shown;
    for (int k = 0; k < kChoices; ++k) {
        shown.insert(f->Label2(k).Caption());
        EXPECT_EQ(f->Label4(k).Caption(), QString(QChar(u'A' + k)));
        // The text has to lie inside its frame, from the left edge to the foot. The 1 lets a
        // rounded position or height pass.
        EXPECT_GE(f->Label2(k).Left(), f->Shape1(k).Left());
        EXPECT_LE(f->Label2(k).Top() + f->Label2(k).Height(), f->Shape1(k).Top() + f->Shape1(k).Height() + 1);
    }
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.count(q1.right), 1u);
    // The entrance storey hangs under the crane.
    EXPECT_TRUE(f->Label3(15).Visible());
    // Index 15 is the hanging storey, while 0 to 14 are the places in the tower. It starts at 600,
    // the height to which the cable also returns.
    EXPECT_EQ(f->Label3(15).Top(), 600);
    EXPECT_EQ(f->Label3Image(15).Picture(), QStringLiteral(":/games/tower/pictures/entrance.svg"));
    EXPECT_EQ(f->Label3(15).Height(), f->scene().shape().height);

    // A right answer: its highlight, the drop; clicks wait meanwhile.
    const int right = f->game().rightChoice();
    Click(f->Label2(right));
    EXPECT_TRUE(f->Shape2(right).Visible());
    EXPECT_TRUE(f->Timer6.Enabled());
    for (int k = 0; k < kFaces; ++k) EXPECT_FALSE(f->Image1(k).Enabled());
    // One tick puts the storey in the middle of its drop, so the two clicks that follow arrive
    // while the game is building. Neither may change the phase or arm a face.
    f->Timer6_Timer();
    Click(f->coverlabel((right + 1) % kChoices));
    Click(f->Image1(0));
    EXPECT_EQ(f->game().phase(), Phase::Building);
    EXPECT_FALSE(f->game().armed());
    const int before = static_cast<int>(f->Label3(15).Top());
    f->Timer6_Timer();
    EXPECT_GT(f->Label3(15).Top(), before);
    EXPECT_EQ(f->Line5.Y2(), f->Label3(15).Top()) << "the cable follows the storey";
    Run(f->Timer6, [&] { f->Timer6_Timer(); });
    // The entrance storey stands; the chosen frame is green.
    EXPECT_FALSE(f->Label3(15).Visible());
    // At the landing the hanging label is hidden and the label of the storey's own place is shown
    // instead, at the top the scene gives for it. The hanging label is then free to carry the next
    // storey.
    EXPECT_TRUE(f->Label3(0).Visible());
    EXPECT_TRUE(f->Label3Image(0).Visible());
    EXPECT_EQ(f->Label3(0).Top(), f->scene().storeyTop(0));
    EXPECT_FALSE(f->Shape2(right).Visible());
    EXPECT_EQ(f->Shape1(right).FillColor(), Bgr(0x00FF00));
    EXPECT_TRUE(f->Image5.Visible()) << "the sun smiles";
    EXPECT_EQ(f->Shape10.Top(), f->Label3(0).Top());
    EXPECT_TRUE(f->Timer8.Enabled());
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 12"));
    // The next question follows once the cable is up.
    Run(f->Timer8, [&] { f->Timer8_Timer(); });
    EXPECT_EQ(f->Line5.Y2(), 600);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 2 of 12"));
    EXPECT_EQ(f->Label1.Caption(), f->game().current().prompt);
    EXPECT_TRUE(f->Label3(15).Visible());
    EXPECT_EQ(f->Label3(15).Top(), 600);
    EXPECT_EQ(f->Label3Image(15).Picture(), QStringLiteral(":/games/tower/pictures/storey.svg"));
    EXPECT_EQ(f->Shape1(right).FillColor(), kFrameBlue);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(f->Image1(k).Enabled());
}

// Two storeys are built first, so that the fall happens at storey 2 with something below it to
// collapse. Two wrong answers follow on the same question: the first, with a face armed, costs one
// alternative; the second, without, costs the tower.
TEST_F(TowerWindow, PlaySafeThenAFallCollapseAndDusk)
{
    SetRandomSeed(8);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    PlayRight(*f);
    PlayRight(*f);
    ASSERT_EQ(f->Label5.Caption(), QStringLiteral("Question 3 of 12"));

    // Armed, a wrong answer takes only that alternative away.
    Click(f->Image1(1));
    EXPECT_TRUE(f->Image2(1).Visible());
    EXPECT_EQ(f->cursor().shape(), Qt::BitmapCursor) << "the face is the pointer while armed";
    Click(f->Image1(0));
    EXPECT_FALSE(f->Image2(0).Visible()) << "nothing while armed";
    const int gone = Wrong(*f);
    // The letter takes the click here; elsewhere the tests click the text or the cover, and the
    // choice is the same.
    Click(f->Label4(gone));
    EXPECT_NE(f->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(f->Shape1(gone).Visible());
    EXPECT_FALSE(f->Label2(gone).Visible());
    EXPECT_FALSE(f->Label4(gone).Visible());
    EXPECT_FALSE(f->Shape2(gone).Visible());
    for (int k = 0; k < kChoices; ++k)
        if (k != gone) EXPECT_TRUE(f->Shape1(k).Visible()) << k;
    // Neither the drop nor the fall may start: the storey goes on hanging and the same question
    // stays open with three alternatives.
    EXPECT_FALSE(f->Timer6.Enabled());
    EXPECT_FALSE(f->Timer7.Enabled());
    Click(f->coverlabel(gone));
    EXPECT_EQ(f->game().phase(), Phase::Asking) << "an empty place takes no click";

    // Unarmed, a wrong answer lets the storey fall.
    const int wrong = Wrong(*f, gone);
    // Read before the wrong click, to be compared with the frame that blinks during the dusk.
    const int right = f->game().rightChoice();
    Click(f->coverlabel(wrong));
    EXPECT_TRUE(f->Timer7.Enabled());
    Run(f->Timer7, [&] { f->Timer7_Timer(); });
    EXPECT_EQ(f->Shape1(wrong).FillColor(), Bgr(0x0000FF));
    EXPECT_FALSE(f->Shape2(wrong).Visible());
    EXPECT_FALSE(f->Image5.Visible());
    EXPECT_TRUE(f->Label3(2).Visible());
    EXPECT_EQ(f->game().failedStep(), 2);
    // Storey by storey into rubble: three ticks from storey 2.
    ASSERT_TRUE(f->Timer2.Enabled());
    EXPECT_EQ(Run(f->Timer2, [&] { f->Timer2_Timer(); }), 3);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(f->Label3(i).Visible()) << i;
    EXPECT_TRUE(f->Image44.Visible());
    EXPECT_FALSE(f->Shape10.Visible());
    // The dusk: the right answer blinks, the sky darkens.
    ASSERT_TRUE(f->Timer5.Enabled());
    f->Timer5_Timer();
    EXPECT_EQ(f->Shape1(right).BorderColor(), Bgr(0x00FF00));
    f->Timer5_Timer();
    EXPECT_EQ(f->Shape1(right).BorderColor(), Bgr(0xFFFFFF));
    EXPECT_EQ(f->BackColor(), Bgr(kSkyDay));
    // Two ticks have been made, and nine more make eleven. At 30 a tick from 120 the eleventh is
    // at -210, the first with the evening colours; after ten the sky would still be that of the
    // day.
    for (int t = 0; t < 9; ++t) f->Timer5_Timer();
    EXPECT_EQ(f->BackColor(), Bgr(kSkyEvening));
    EXPECT_EQ(CloudColour(*f), Bgr(kCloudEvening));
    Run(f->Timer5, [&] { f->Timer5_Timer(); });
    EXPECT_EQ(f->BackColor(), Bgr(kSkyNight));
    EXPECT_EQ(CloudColour(*f), Bgr(kCloudNight));
    EXPECT_FALSE(f->Shape13.Visible());
    EXPECT_EQ(f->Shape1(right).BorderColor(), Bgr(0x00FF00));
    // Over: nothing responds but the frame's buttons.
    Click(f->coverlabel(right));
    Click(f->Image1(0));
    EXPECT_EQ(f->game().phase(), Phase::Lost);
    EXPECT_FALSE(f->Image2(0).Visible());

    // Return: back to the page.
    Click(f->Command4);
    pump();
    EXPECT_EQ(Host().find<frmTextMillion>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

TEST_F(TowerWindow, TheLastStoreyStartsTheFinale)
{
    SetRandomSeed(9);
    const QString path = numberedLesson(QStringLiteral("eight.pvl"), 8);
    frmTextMillion* f = startOn(path);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 8"));
    // Eight pairs: two faces, "+" and "-" hidden.
    EXPECT_TRUE(f->Image2(2).Visible());
    EXPECT_TRUE(f->Image2(3).Visible());
    EXPECT_FALSE(f->cmdless.Visible());
    EXPECT_FALSE(f->cmdmore.Visible());
    // Seven storeys go through the helper. The eighth is played by hand, because the state between
    // the landing and the end of the cable has to be seen: finale and cable are then both running.
    for (int s = 0; s < 7; ++s) PlayRight(*f);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 8 of 8"));
    Click(f->coverlabel(f->game().rightChoice()));
    Run(f->Timer6, [&] { f->Timer6_Timer(); });
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Timer8.Enabled());
    Run(f->Timer8, [&] { f->Timer8_Timer(); });
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 8 of 8")) << "no NEXT after the last storey";
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(f->Label3(i).Visible()) << i;
    std::set<QRgb> colours;
    // 60 ticks over 8 storeys give 480 samples. The exact set of colours is left to the scene's
    // own test; here it is enough that the labels take on more than four.
    for (int t = 0; t < 60; ++t) {
        f->Timer1_Timer();
        for (int i = 0; i < 8; ++i) colours.insert(f->Label3(i).BackColor().rgb());
    }
    EXPECT_GT(colours.size(), 4u) << "the windows flash";
    EXPECT_TRUE(f->Timer1.Enabled()) << "until the window closes";
    EXPECT_EQ(f->game().phase(), Phase::Won);
    Click(f->coverlabel(0));
    EXPECT_EQ(f->game().phase(), Phase::Won);
}

TEST_F(TowerWindow, MoreAndFewerStoreysWithinEightAndFifteen)
{
    SetRandomSeed(10);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->cmdmore.Visible());
    Click(f->cmdmore);
    pump();
    // Twelve storeys already use the twelve pairs, so "+" must leave both the window and the count
    // as they are.
    EXPECT_EQ(Host().find<frmTextMillion>(), f) << "no more storeys than pairs";
    EXPECT_EQ(state().GameItemCount, 12);
    for (int expected : {11, 10, 9}) {
        Click(f->cmdless);
        pump();
        // A change of the count starts the game anew, and the window may be another one
        // afterwards. The pointer from before the click must not be used again, so the window is
        // looked up after each pump().
        f = Host().find<frmTextMillion>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(state().GameItemCount, expected);
        EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of %1").arg(expected));
        // The third face keeps its use at 11 and 10 storeys and is crossed at 9, so the cross is
        // expected in the last round only.
        EXPECT_EQ(f->Image2(2).Visible(), expected < 10);
    }
    Click(f->cmdmore);
    pump();
    f = Host().find<frmTextMillion>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 10"));
    EXPECT_EQ(state().GameItemCount, 10);
}

TEST_F(TowerWindow, SixteenPairsGiveFifteenStoreysAndTheCountStays)
{
    SetRandomSeed(11);
    // Twenty pairs are more than the tower can hold, so fifteen are asked. The shared count is set
    // to 15 as well, and "+" adds nothing although pairs are left over.
    frmTextMillion* f = startOn(numberedLesson(QStringLiteral("sixteen.pvl"), 20));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 15"));
    EXPECT_EQ(state().GameItemCount, 15);
    for (int k = 0; k < kFaces; ++k) EXPECT_FALSE(f->Image2(k).Visible());
    // The height that MatchTower(15) gives; at a scale of 1 the label takes it over unchanged.
    EXPECT_EQ(f->Label3(0).Height(), 361);
    Click(f->cmdmore);
    pump();
    EXPECT_EQ(Host().find<frmTextMillion>(), f);
    EXPECT_EQ(state().GameItemCount, 15);
}

TEST_F(TowerWindow, RefusedWithThreeDifferentAnswers)
{
    // Ten pairs would be enough for a tower, but they hold just three different answers, one short
    // of the four places.
    ExpectRefused({"a", "b", "c", "a", "b", "c", "a", "b", "c", "a"});
}

TEST_F(TowerWindow, ASingleGameFileOpensTheTowerAndCloseEndsTheExercise)
{
    // The content is that of a _clo_ file, and only the copy's name begins with _tow_. That the
    // tower opens shows that the name chooses the game here.
    QFile::copy(Example(QStringLiteral("_clo_Food._VL")), tempPath(QStringLiteral("_tow_Food._VL")));
    SetRandomSeed(20);
    open(tempPath(QStringLiteral("_tow_Food._VL")));
    frmTextMillion* f = Host().find<frmTextMillion>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // The file led straight to the game, with no page to return to, so the button reads Close
    // instead of Return and closing ends the exercise as a whole.
    EXPECT_EQ(f->Command4.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 12"));
    PlayRight(*f);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 2 of 12"));
    Click(f->Command4);
    pump();
    EXPECT_EQ(Host().find<frmTextMillion>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr) << "the single game's page closes too";
}

TEST_F(TowerWindow, MinimisingDuringADropWaitsAndGoesOn)
{
    SetRandomSeed(12);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    Click(f->coverlabel(f->game().rightChoice()));
    for (int i = 0; i < 5; ++i) f->Timer6_Timer();
    const double top = f->Label3(15).Top();
    f->setWindowState(vbMinimized);
    // Forty ticks are more than the 26 or 31 of the drops timed in the scene's tests, so without
    // the wait the storey would have landed. The timer stays on meanwhile and its handler moves
    // nothing.
    for (int i = 0; i < 40; ++i) f->Timer6_Timer();
    EXPECT_EQ(f->Label3(15).Top(), top) << "the drop waits";
    EXPECT_TRUE(f->Timer6.Enabled());
    f->setWindowState(vbNormal);
    f->Timer6_Timer();
    EXPECT_GT(f->Label3(15).Top(), top);
    EXPECT_GT(Run(f->Timer6, [&] { f->Timer6_Timer(); }), 10) << "it goes on from where it stopped";
    EXPECT_TRUE(f->Label3(0).Visible());
}

TEST_F(TowerWindow, TheFullScreenDuringTheDuskKeepsItsState)
{
    SetRandomSeed(13);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    PlayRight(*f);
    Click(f->coverlabel(Wrong(*f)));
    Run(f->Timer7, [&] { f->Timer7_Timer(); });
    Run(f->Timer2, [&] { f->Timer2_Timer(); });
    // Twelve ticks are one past the start of the evening colours and well short of the next change
    // at the twenty-fifth. The full screen thus comes in the middle of a phase, with a colour that
    // a fresh layout would not have.
    for (int t = 0; t < 12; ++t) f->Timer5_Timer();
    const double sun = f->Shape13.Left();
    ASSERT_EQ(f->BackColor(), Bgr(kSkyEvening));

    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_DOUBLE_EQ(CurrentLayoutScale(), 1.28);
    EXPECT_TRUE(f->Timer5.Enabled()) << "the dusk goes on";
    EXPECT_EQ(f->BackColor(), Bgr(kSkyEvening));
    EXPECT_EQ(CloudColour(*f), Bgr(kCloudEvening));
    // The sun's place is multiplied by the scale and then moved by the layout's offset. The margin
    // of 2 allows for rounding.
    EXPECT_NEAR(f->Shape13.Left(), sun * 1.28 + CurrentLayoutOffsetX(), 2);
    EXPECT_TRUE(f->Image44.Visible());
    EXPECT_FALSE(f->Label3(0).Visible());
    EXPECT_EQ(f->Image1(0).Width(), 632) << "the faces at a scale of exactly 1.28";
    // Shape8 is fitted to the window and not merely scaled: it spans the whole width and ends at
    // the lower edge.
    EXPECT_EQ(f->Shape8.Width(), f->ScaleWidth());
    EXPECT_EQ(f->Shape8.Top() + f->Shape8.Height(), f->ScaleHeight());
    Run(f->Timer5, [&] { f->Timer5_Timer(); });
    EXPECT_EQ(f->BackColor(), Bgr(kSkyNight));

    // And back: the places follow the tags the animations wrote.
    Click(f->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // The sun had set before the switch back. A new layout must not bring back what the animations
    // have hidden, nor the colours of the day.
    EXPECT_FALSE(f->Shape13.Visible());
    EXPECT_EQ(f->Label3(15).Visible(), false);
    EXPECT_EQ(f->BackColor(), Bgr(kSkyNight));
}

TEST_F(TowerWindow, SoundQuestionsPlayOnPlayAndThenAsTheyShow)
{
    SetRandomSeed(14);
    frmTextMillion* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Command5.Visible());
    EXPECT_EQ(f->Command5.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(f->Label1.Visible());
    EXPECT_EQ(f->Shape4.Left(), 1200);
    EXPECT_EQ(f->Shape3.Left(), 6600);
    EXPECT_EQ(f->Image1(1).Left(), 6720 + 720);
    EXPECT_TRUE(media->played.empty()) << "question 1 waits for Play";
    Click(f->Command5);
    ASSERT_EQ(media->played.size(), 1u);
    EXPECT_EQ(media->played.back(), f->game().current().prompt);
    // Question 1 waits for Play, but the next one sounds by itself as it shows, so one right
    // answer takes the count from 1 to 2.
    PlayRight(*f);
    ASSERT_EQ(media->played.size(), 2u);
    EXPECT_EQ(media->played.back(), f->game().current().prompt);
    // After a fall Play plays the failed question.
    const QString failed = f->game().current().prompt;
    Click(f->coverlabel(Wrong(*f)));
    Run(f->Timer7, [&] { f->Timer7_Timer(); });
    Run(f->Timer2, [&] { f->Timer2_Timer(); });
    // The game still holds the question it was lost on, and Play repeats it although the tower has
    // fallen.
    Click(f->Command5);
    EXPECT_EQ(media->played.back(), failed);
    // Help by kind.
    Click(f->HelpPic);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_TRUE(messages->last().prompt.contains(QStringLiteral("Click the \"Play\" button to hear the sound file and choose the correct text item")));
    EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
}

TEST_F(TowerWindow, PicSoundShowsFourPictureAlternatives)
{
    SetRandomSeed(15);
    frmTextMillion* f = startOn(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1 of 10"));
    for (int k = 0; k < kChoices; ++k) {
        SCOPED_TRACE(k);
        const VbImage& picture = f->Image4(k);
        EXPECT_TRUE(picture.Visible());
        EXPECT_TRUE(picture.hasPicture());
        // The alternatives are picture files, and the text of a choice is the path. Captions and
        // covers are hidden, so the picture itself takes the click; PlayRight clicks a cover and
        // is therefore not used here.
        EXPECT_EQ(picture.Picture(), f->game().choice(k));
        // The frame stands 240 outside the picture on the left and on the right, hence 480 on the
        // width. The highlight begins another 120 further out.
        EXPECT_EQ(f->Shape1(k).Left(), picture.Left() - 240);
        EXPECT_EQ(f->Shape1(k).Width(), picture.Width() + 480);
        EXPECT_EQ(f->Shape2(k).Left(), f->Shape1(k).Left() - 120);
        EXPECT_FALSE(f->Label2(k).Visible());
        EXPECT_FALSE(f->coverlabel(k).Visible());
    }
    EXPECT_TRUE(media->played.empty());
    Click(f->Command5);
    EXPECT_EQ(media->played.size(), 1u);
    // A picture takes the click; judging compares its path.
    const int right = f->game().rightChoice();
    Click(f->Image4(right));
    EXPECT_TRUE(f->Timer6.Enabled());
    Run(f->Timer6, [&] { f->Timer6_Timer(); });
    // The pictures are still disabled after the landing. They take clicks again once the cable is
    // up and question 2 shows.
    EXPECT_FALSE(f->Image4(0).Enabled());
    Run(f->Timer8, [&] { f->Timer8_Timer(); });
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 2 of 10"));
    EXPECT_EQ(media->played.size(), 2u);
    EXPECT_TRUE(f->Image4(0).Enabled());
}

TEST_F(TowerWindow, PictureQuestionsShowThePicture)
{
    SetRandomSeed(16);
    frmTextMillion* f = startOn(copyExample(QStringLiteral("Nature.PVP"), QStringLiteral("Nature_pics")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Image3.Visible());
    EXPECT_TRUE(f->Image3.hasPicture());
    EXPECT_EQ(f->Image3.Picture(), f->game().current().prompt);
    EXPECT_EQ(f->Shape4.Height(), 2655);
    PlayRight(*f);
    EXPECT_EQ(f->Image3.Picture(), f->game().current().prompt);
}

// Plays on the test run's sound server: one of the audio entry's suites, which never
// share the server with another.
class TowerWindowRealAudio : public TowerWindow {};

TEST_F(TowerWindowRealAudio, SoundMatchPlaysOnTheSoundServer)
{
    if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
    auto real = std::make_unique<platform::QtMediaPlayer>();
    // The raw pointer is taken before the move, which leaves real empty. From then on the platform
    // owns the player and the pointer serves only to look at it. The exchange comes before the
    // game opens, so that the game plays on this one.
    platform::QtMediaPlayer* player = real.get();
    platform::setMediaPlayer(std::move(real));
    SetRandomSeed(17);
    frmTextMillion* f = startOn(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(player->isPlaying()) << "question 1 waits for Play";
    Click(f->Command5);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().current().prompt);
    PlayRight(*f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentFile(), f->game().current().prompt);
    int ended = 0;
    // Set after question 2 has started, so that ends reported earlier are not counted. The handler
    // refers to the local ended, which has to live as long as the handler may be called.
    f->MediaPlayer1.EndOfStream = [&] { ++ended; };
    ASSERT_TRUE(qvtest::WaitFor([&] { return ended == 1; }, 15000)) << "the sound never ended";
    Click(f->Command4);
    pump();
    EXPECT_FALSE(player->isPlaying());
}

// The passage game starts from another page, found by its type and kept in passagePage; the
// inherited page is not set by startBreakfast.
class PassageTower : public TowerWindow {
protected:
    frmMagMillion* startBreakfast()
    {
        open(copyExample(QStringLiteral("Breakfast.PTX"), QStringLiteral("Breakfast_sounds")));
        passagePage = Host().find<frmExampPupStart>();
        // Tile 9 is the one that opens the tower on this page. If it is hidden, the answer is
        // nullptr and the caller's assertion stops the test.
        if (!passagePage || !passagePage->Image1(9).Visible()) return nullptr;
        Click(passagePage->Image1(9));
        pump();
        return Host().find<frmMagMillion>();
    }
    frmExampPupStart* passagePage = nullptr;
};

TEST_F(PassageTower, BreakfastIsRebuiltPartByPart)
{
    SetRandomSeed(18);
    frmMagMillion* f = startBreakfast();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(passagePage->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Ravid Odida - Quarvelin Play - Breakfast.PTX"));
    // The 45 words over 16 parts give thirteen parts of three words and three of two, so the box
    // opens with the first three words.
    const PassageParts& parts = f->parts();
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("Todas las mañanas "));
    EXPECT_EQ(f->Label5.Caption(), QStringLiteral("Question 1"));
    EXPECT_EQ(state().ShownTextLength, parts.textLength());
    EXPECT_DOUBLE_EQ(f->Text1.FontSize(), 19);   // 45 words
    for (int k = 0; k < kFaces; ++k) EXPECT_FALSE(f->Image2(k).Visible());

    // whole is put together from display, while the answers are compared with texts; the two
    // differ where the passage breaks a line. With each right answer the box has to grow by
    // exactly the next part.
    QString whole = parts.display[0];
    // Set when the part with the line break comes up. Without it the check inside the condition
    // could be passed over unnoticed.
    bool slashesSeen = false;
    for (int s = 0; s < 15; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(f->Label5.Caption(), QStringLiteral("Question %1").arg(s + 1));
        const QString right = f->game().current().right;
        ASSERT_EQ(right, parts.texts[static_cast<size_t>(s + 1)]);
        QStringList captions;
        for (int k = 0; k < kChoices; ++k) captions << f->Label2(k).Caption();
        EXPECT_EQ(captions.count(right), 1);
        if (right.contains(QStringLiteral("///"))) {
            slashesSeen = true;
            EXPECT_EQ(right, QStringLiteral("con mi hermana./// "));
        }
        Click(f->coverlabel(f->game().rightChoice()));
        Run(f->Timer6, [&] { f->Timer6_Timer(); });
        Run(f->Timer8, [&] { f->Timer8_Timer(); });
        whole += parts.display[static_cast<size_t>(s + 1)];
        EXPECT_EQ(f->Text1.Text(), whole);
    }
    EXPECT_TRUE(slashesSeen);
    EXPECT_TRUE(f->Text1.Text().contains(QStringLiteral("hermana. \r\nElla")));
    EXPECT_TRUE(f->Text1.Text().endsWith(QStringLiteral("desayuno! ")));
    EXPECT_TRUE(f->Timer1.Enabled()) << "the finale";
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(f->Label3(i).Visible());

    // Return, then a new start: the box begins again with part 0 only.
    Click(f->Command4);
    pump();
    // The length is shared state that the game fills on opening and has to put back to 0 when it
    // closes.
    EXPECT_EQ(state().ShownTextLength, 0);
    EXPECT_TRUE(passagePage->Visible());
    EXPECT_EQ(Host().find<frmMagMillion>(), nullptr);
    Click(passagePage->Image1(9));
    pump();
    f = Host().find<frmMagMillion>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Text1.Text(), QStringLiteral("Todas las mañanas "));
}

TEST_F(PassageTower, AFallKeepsThePartsFoundAndBlinksTheRightPart)
{
    SetRandomSeed(19);
    frmMagMillion* f = startBreakfast();
    ASSERT_NE(f, nullptr);
    PlayRight(*f);
    const QString found = f->Text1.Text();
    const int right = f->game().rightChoice();
    Click(f->Label2(Wrong(*f)));
    Run(f->Timer7, [&] { f->Timer7_Timer(); });
    // One storey stands and the second has come down on it, so the collapse takes two ticks.
    EXPECT_EQ(Run(f->Timer2, [&] { f->Timer2_Timer(); }), 2);
    // The rubble is Image4 in this window; in the window for pairs it is Image44, and Image4 holds
    // the picture alternatives.
    EXPECT_TRUE(f->Image4.Visible()) << "the rubble";
    f->Timer5_Timer();
    EXPECT_EQ(f->Shape1(right).BorderColor(), Bgr(0x00FF00));
    EXPECT_EQ(f->Text1.Text(), found);
    // Help, then the close box: Return, and no frame saved.
    Click(f->HelpPic);
    EXPECT_TRUE(messages->last().prompt.startsWith(QStringLiteral("Your aim is to build a 15 storey ravid odida")));
    // A marker value: if closing saved the frame, the window's own left edge would replace it.
    state().SavedLeft = 4321;
    f->close();
    pump();
    EXPECT_EQ(Host().find<frmMagMillion>(), nullptr);
    EXPECT_EQ(state().SavedLeft, 4321);
    EXPECT_EQ(state().ShownTextLength, 0);
    EXPECT_TRUE(passagePage->Visible());
}

TEST_F(PassageTower, RefusedWhenThePartsHoldTooFewDifferentTexts)
{
    // The file begins with the number of words, and each word has a line of its own: 16 sentences
    // of three words make 48. Cut into 16 parts of three, they all read the same.
    QByteArray b = "48\r\n";
    for (int i = 0; i < 16; ++i) b += "Me\r\ngusta\r\nleer.\r\n";
    // The rest of a Mix and Gap file as the example has it.
    QFile example(Example(QStringLiteral("Breakfast.PTX")));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    // The example's count and 45 words fill the entries 0 to 45, so the rest begins at 46. split()
    // takes the line feeds out, and they are put back except after the last piece; a carriage
    // return stays in its line.
    for (int l = 46; l < lines.size(); ++l) b += lines[l] + (l + 1 < lines.size() ? "\n" : "");
    open(write(QStringLiteral("same.PTX"), b));
    frmExampPupStart* p = Host().find<frmExampPupStart>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Image1(9).Visible());
    Click(p->Image1(9));
    pump();
    EXPECT_EQ(Host().find<frmMagMillion>(), nullptr);
    EXPECT_TRUE(p->Visible());
    // This page hides the tile on a refusal, where the match page keeps it and shows the reason.
    EXPECT_FALSE(p->Image1(9).Visible());
}

// One storey built: Tab after Tab frames Restart, Return, "-" and "+". A letter typed on a
// framed button ends its frame (the window has no box to type into), and Space then
// presses nothing: the same tower, question, count and choices.
TEST_F(TowerWindow, ALetterOnAFramedButtonEndsTheFrameAndSpacePressesNothing)
{
    SetRandomSeed(7);
    frmTextMillion* f = startFood();
    ASSERT_NE(f, nullptr);
    PlayRight(*f);
    ASSERT_EQ(f->game().step(), 1);
    f->activateWindow();
    // Typed keys depend on the keyboard focus, so the test goes on only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_TRUE(f->focusRests());
    // Puts what Space on a button could change into one string, so that a single comparison finds
    // a restart, another count, a choice, a message box or a sound. The places are written as
    // digits, "1111" while all four are open.
    const auto seen = [f, this] {
        QString choices;
        for (int k = 0; k < kChoices; ++k) choices += f->game().choiceOpen(k) ? u'1' : u'0';
        return QStringLiteral("%1, step %2, chosen %3, open %4, %5 boxes, %6 sounds ")
            .arg(f->Label5.Caption()).arg(f->game().step()).arg(f->game().chosen()).arg(choices)
            .arg(messages->shown.size()).arg(media->played.size());
    };
    const qvtest::LetterOnFrames r = qvtest::LetterAndSpaceOnEveryFrame(*f, QStringLiteral("m"), seen);
    EXPECT_EQ(r.problems.join(u'\n').toStdString(), "");
    // An empty list of problems could also come from a run in which nothing was framed. Looking
    // the two buttons up by their addresses shows that Tab did reach them.
    EXPECT_NE(std::find(r.framed.begin(), r.framed.end(), &f->Command1), r.framed.end()) << "Tab framed Restart";
    EXPECT_NE(std::find(r.framed.begin(), r.framed.end(), &f->Command4), r.framed.end()) << "Tab framed Return";
}

} // namespace

} // namespace towerwindow
