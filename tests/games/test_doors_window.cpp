// Doors played as a learner plays it, loaded through the host as a page loads it and
// the timers' handlers called by the test: the room and the map at load, turning with
// its three pictures, walking to a door, the ten-answer question with its clock, wrong
// answers, the reveal and the failure, the door opening, the arrival, the pick-ups and
// the end of a level; Pic-Sound pictures, a sound question's clock, a refused exercise.
#include "quizzes/QuizTestSupport.h"
#include "../platform/TestAudio.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "games/doors/frmDoors.h"
#include "platform/QtMediaPlayer.h"
#include "GamesTestSupport.h"
#include <deque>
#include <map>

namespace doorswindow {

using namespace qv;
using namespace qv::doors;
using namespace quiztest;
using gamestest::Bgr;
using gamestest::ClickThrough;

namespace {

// Runs a timer's handler while the timer is on (bounded); the ticks it took.
int RunWhileOn(VbTimer& timer, const std::function<void()>& tick, int most = 200)
{
    int n = 0;
    while (timer.Enabled() && n < most) {
        tick();
        ++n;
    }
    return n;
}

class DoorsWindow : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        state().AppTitle = QStringLiteral("Quarvelin Play");
    }
    // Opens the file and loads Doors as the page of its kind would.
    frmDoors* start(const QString& path, int kindCode)
    {
        page = open(path);
        if (!page) return nullptr;
        ProgramState& s = state();
        s.ExerciseKindCode = kindCode;
        s.GameItemCount = std::min(s.ItemCount.toInt(), 16);
        frmDoors& f = Host().load<frmDoors>();
        Host().hide(*page);
        pump();
        return &f;
    }
    frmDoors* startFood() { return start(copyExample(QStringLiteral("Food.PVL")), 1001); }

    // The style's arrow of the player's room.
    static int Style(const frmDoors& f) { return RoomStyleOf(f.game().room()); }

    // Forward: the walk-in runs to its end; the ticks it took.
    static int WalkIn(frmDoors& f)
    {
        ClickThrough(f, f.Image3(Style(f)));
        return RunWhileOn(f.Timer6, [&] { f.Timer6_Timer(); });
    }
    static int RightRow(const frmDoors& f) { return f.choice().question().rightRow(); }
    static int WrongRow(const frmDoors& f)
    {
        const auto& q = f.choice().question();
        for (int r = 0; r < q.rows(); ++r)
            if (q.rowShown(r) && q.answer(r) != q.rightAnswer()) return r;
        return -1;
    }
    // The door opens and the player goes through; the opening's ticks.
    static int OpenAndGoThrough(frmDoors& f)
    {
        const int ticks = RunWhileOn(f.Timer1, [&] { f.Timer1_Timer(); });
        if (f.pbthroughTimer1.Enabled()) f.pbthroughTimer1_Timer();
        if (f.pbthroughTimer2.Enabled()) f.pbthroughTimer2_Timer();
        return ticks;
    }
    // Turns (with the pictures run out) until facing `direction`.
    static void Face(frmDoors& f, int direction)
    {
        for (int n = 0; n < 4 && f.game().facing() != direction; ++n) {
            if ((f.game().facing() + 1) % 4 == direction) ClickThrough(f, f.Image2(Style(f)));
            else ClickThrough(f, f.Image1(Style(f)));
            for (int k = 0; k < 3; ++k) {
                if (f.pbpreturnTimer1.Enabled()) f.pbpreturnTimer1_Timer();
                else if (f.pbturnTimer1.Enabled()) f.pbturnTimer1_Timer();
                else if (f.postturnTimer1.Enabled()) f.postturnTimer1_Timer();
            }
        }
    }
    // Walks through the door in `direction`, answering right.
    static void Step(frmDoors& f, int direction)
    {
        Face(f, direction);
        WalkIn(f);
        ASSERT_TRUE(f.pbqt.Visible());
        ClickThrough(f, f.pbqtLabel2(RightRow(f)));
        OpenAndGoThrough(f);
    }
    // The first step of a shortest way (round the edges, every door open on level 1)
    // from the player's room to `to`, not through `avoid`.
    static int FirstStep(int from, int to, int avoid)
    {
        std::map<int, int> first{{from, -1}};
        std::deque<int> queue{from};
        while (!queue.empty()) {
            const int room = queue.front();
            queue.pop_front();
            if (room == to) return first[room];
            for (int d = 0; d < 4; ++d) {
                const int n = Neighbour(room, d);
                if (n == avoid || first.count(n)) continue;
                first[n] = room == from ? d : first[room];
                queue.push_back(n);
            }
        }
        return -1;
    }
    static bool ItemAt(const VbImage& item, const VbShape& cell, int dx, int dy)
    {
        const double s = CurrentLayoutScale();
        return std::abs(item.Left() - (cell.Left() + dx * s)) < 2 && std::abs(item.Top() - (cell.Top() + dy * s)) < 2;
    }
};

TEST_F(DoorsWindow, LoadsTheRoomTheMapAndTheItems)
{
    SetRandomSeed(55);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QStringLiteral("Doors - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("Level 1"));
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("0"));
    EXPECT_EQ(f->Command1.Caption(), QStringLiteral("Restart"));
    EXPECT_EQ(f->qtCommand2.Caption(), f->Command2.Caption());
    EXPECT_EQ(f->game().room(), kStartRoom);
    EXPECT_EQ(f->BackColor(), Bgr(RoomColourOf(kStartRoom)));
    // Room 25 is of style 5: its arrows only; level 1 has a door on every side.
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(f->Image1(s).Visible(), s == 5);
        EXPECT_EQ(f->Image2(s).Visible(), s == 5);
        EXPECT_EQ(f->Image3(s).Visible(), s == 5);
    }
    EXPECT_TRUE(f->Line2(0).Visible() && f->Line3(1).Visible() && f->Line4(1).Visible());
    for (int d = 0; d < 4; ++d) EXPECT_EQ(f->Image4(d).Visible(), d == 0);
    // The map: three keys, three bags and the skull, none in room 25, each in its cell.
    for (int i = 1; i <= 3; ++i) {
        const int key = f->game().keyRooms()[static_cast<size_t>(i - 1)];
        const int bag = f->game().swagRooms()[static_cast<size_t>(i - 1)];
        EXPECT_NE(key, kStartRoom);
        EXPECT_NE(bag, kStartRoom);
        EXPECT_TRUE(f->Image5(i).Visible());
        EXPECT_TRUE(f->Image6(i).Visible());
        EXPECT_TRUE(ItemAt(f->Image5(i), f->Shape1(key), 10, 10));
        EXPECT_TRUE(ItemAt(f->Image6(i), f->Shape1(bag), 10, 10));
        EXPECT_TRUE(f->Image11(i - 1).Visible());
        EXPECT_FALSE(f->Image13(i - 1).Visible());
    }
    EXPECT_TRUE(f->Image8.Visible());
    EXPECT_TRUE(ItemAt(f->Image8, f->Shape1(f->game().skullRoom()), 10, 10));
    EXPECT_FALSE(f->Image7.Visible());
    EXPECT_TRUE(ItemAt(f->Image15, f->Shape1(kStartRoom), 0, 0));
    // The red line on the top edge of room 25's cell.
    const VbShape& cell = f->Shape1(kStartRoom);
    EXPECT_DOUBLE_EQ(f->Line5.Y1(), cell.Top());
    EXPECT_DOUBLE_EQ(f->Line5.Y2(), cell.Top());
    EXPECT_DOUBLE_EQ(f->Line5.X2() - f->Line5.X1(), cell.Width());
    EXPECT_TRUE(f->Timer2.Enabled());
    EXPECT_EQ(f->Timer2.Interval(), 30000);
}

TEST_F(DoorsWindow, TurningMovesCompassAndMapAtOnceAndThePicturesFollow)
{
    SetRandomSeed(56);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    const VbShape& cell = f->Shape1(kStartRoom);
    ClickThrough(*f, f->Image2(5));
    EXPECT_EQ(f->game().facing(), 1);
    EXPECT_TRUE(f->Image4(1).Visible());
    EXPECT_FALSE(f->Image4(0).Visible());
    EXPECT_DOUBLE_EQ(f->Line5.X1(), cell.Left() + cell.Width());
    // Right: before, middle, after, then the room; each picture one tick.
    EXPECT_EQ(f->turnPicture(), &f->pbpreturn);
    EXPECT_TRUE(f->turnLeftDoor() && f->turnRightDoor());
    EXPECT_EQ(f->pbpreturn.BackColor(), Bgr(RoomColourOf(kStartRoom)));
    f->pbpreturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), &f->pbturn);
    f->pbturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), &f->pbpostturn);
    f->postturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), nullptr);
    // Left twice from east: north, then west (3 after 0); the pictures run backwards.
    ClickThrough(*f, f->Image1(5));
    EXPECT_EQ(f->turnPicture(), &f->pbpostturn);
    ClickThrough(*f, f->pbpostturn);   // a click on the picture turns nothing
    EXPECT_EQ(f->game().facing(), 0);
    f->postturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), &f->pbturn);
    f->pbturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), &f->pbpreturn);
    f->pbpreturnTimer1_Timer();
    EXPECT_EQ(f->turnPicture(), nullptr);
    ClickThrough(*f, f->Image1(5));
    EXPECT_EQ(f->game().facing(), 3);
    EXPECT_TRUE(f->Image4(3).Visible());
    EXPECT_DOUBLE_EQ(f->Line5.X1(), cell.Left());
    EXPECT_DOUBLE_EQ(f->Line5.X2(), cell.Left());
}

TEST_F(DoorsWindow, ARightAnswerOpensTheDoorAndThePlayerArrivesAhead)
{
    SetRandomSeed(57);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    // The walk-in: 24 steps up and the end on the 25th tick; the turn arrows wait.
    ClickThrough(*f, f->Image3(5));
    EXPECT_FALSE(f->Image1(5).Enabled());
    EXPECT_EQ(RunWhileOn(f->Timer6, [&] { f->Timer6_Timer(); }), 25);
    EXPECT_FALSE(f->Image17.Visible());
    EXPECT_DOUBLE_EQ(f->Image17.Top(), 6480);
    // Ten answers against the clock, the question above them.
    ASSERT_TRUE(f->pbqt.Visible());
    const auto& q = f->choice().question();
    EXPECT_EQ(q.rows(), 10);
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(f->pbqtLabel2(r).Visible());
        EXPECT_EQ(f->pbqtLabel2(r).Caption(), q.answer(r));
        EXPECT_EQ(f->pbqtLabel3(r).Caption(), QStringLiteral("%1").arg(r + 1, 2));
    }
    EXPECT_TRUE(f->pbqtLabel1.Visible());
    EXPECT_EQ(f->pbqtLabel1.Caption(), state().LeftItems[q.pair()].toString());
    EXPECT_TRUE(f->pbqtTimer1.Enabled());
    EXPECT_EQ(f->pbqtTimer1.Interval(), 500);
    EXPECT_EQ(f->pbqt.BackColor(), Bgr(RoomColourOf(kStartRoom)));

    ClickThrough(*f, f->pbqtLabel2(RightRow(*f)));
    EXPECT_FALSE(f->pbqt.Visible());
    EXPECT_FALSE(f->pbqtTimer1.Enabled());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->asked().closed(), 1);
    // The opening widens nine times; the tenth tick goes through (+10).
    EXPECT_EQ(RunWhileOn(f->Timer1, [&] { f->Timer1_Timer(); }), 10);
    EXPECT_GE(f->Shape5.Width(), 1800);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("10"));
    EXPECT_TRUE(f->pbthrough.Visible());
    EXPECT_FALSE(f->pbthroughShape8.Visible());
    EXPECT_FALSE(f->Image3(5).Visible());
    f->pbthroughTimer1_Timer();
    EXPECT_TRUE(f->pbthroughShape8.Visible());
    f->pbthroughTimer2_Timer();
    // Room 18, north of 25: style 3, its colour and arrows, the door closed again.
    EXPECT_EQ(f->game().room(), 18);
    EXPECT_FALSE(f->pbthrough.Visible());
    EXPECT_EQ(f->BackColor(), Bgr(RoomColourOf(18)));
    EXPECT_TRUE(f->Image1(3).Visible());
    EXPECT_FALSE(f->Image1(5).Visible());
    EXPECT_TRUE(f->Image1(3).Enabled());
    EXPECT_DOUBLE_EQ(f->Shape5.Width(), 15);
    EXPECT_TRUE(ItemAt(f->Image15, f->Shape1(18), 0, 0));
    EXPECT_EQ(f->Shape1(kStartRoom).BorderWidth(), 1);
    EXPECT_EQ(f->Shape1(18).BorderWidth(), 2);
    EXPECT_TRUE(f->game().doors().has(2, 18));
}

TEST_F(DoorsWindow, TheClockWrongAnswersTheRevealAndTheFailure)
{
    SetRandomSeed(58);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt.Visible());
    const double tipX = f->pbqtLine1.X1(), tipY = f->pbqtLine1.Y1();
    // The first tick does not move the hand; the next ones do.
    f->pbqtTimer1_Timer();
    EXPECT_DOUBLE_EQ(f->pbqtLine1.X1(), tipX);
    f->pbqtTimer1_Timer();
    EXPECT_DOUBLE_EQ(f->pbqtLine1.X1(), tipX + 250);
    EXPECT_DOUBLE_EQ(f->pbqtLine1.Y1(), tipY + 50);
    // A wrong answer late in the turn: its row goes and the hand starts again.
    for (int t = 0; t < 10; ++t) f->pbqtTimer1_Timer();
    const int wrong = WrongRow(*f);
    ClickThrough(*f, f->pbqtLabel3(wrong));
    EXPECT_FALSE(f->pbqtLabel2(wrong).Visible());
    EXPECT_FALSE(f->pbqtLabel3(wrong).Visible());
    EXPECT_DOUBLE_EQ(f->pbqtLine1.X1(), tipX);
    EXPECT_TRUE(f->pbqtTimer1.Enabled());
    // A whole turn of thirteen ticks: the right answer is revealed, the clock quicker.
    for (int t = 0; t < 12; ++t) f->pbqtTimer1_Timer();
    EXPECT_TRUE(f->pbqtLabel2(RightRow(*f)).Visible());
    EXPECT_TRUE(f->pbqtLabel2(WrongRow(*f)).Visible());
    f->pbqtTimer1_Timer();
    for (int r = 0; r < 10; ++r) EXPECT_EQ(f->pbqtLabel2(r).Visible(), r == RightRow(*f)) << r;
    EXPECT_EQ(f->pbqtTimer1.Interval(), 250);
    ClickThrough(*f, f->pbqtLabel2(RightRow(*f)));   // too late: ignored
    EXPECT_TRUE(f->pbqt.Visible());
    // The revealing turn runs out: the question fails, the door stays shut.
    for (int t = 0; t < 13; ++t) f->pbqtTimer1_Timer();
    EXPECT_FALSE(f->pbqt.Visible());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Image1(5).Enabled());
    EXPECT_EQ(f->game().room(), kStartRoom);
    EXPECT_EQ(f->asked().closed(), 1);
    EXPECT_EQ(f->Label1.Caption(), QStringLiteral("0"));
    // Three wrong answers reveal at once.
    WalkIn(*f);
    for (int k = 0; k < 3; ++k) ClickThrough(*f, f->pbqtLabel2(WrongRow(*f)));
    EXPECT_EQ(f->choice().question().phase(), games::ChoiceQuestion::Phase::Revealing);
    EXPECT_EQ(f->pbqtTimer1.Interval(), 250);
}

TEST_F(DoorsWindow, PickUpsScoreAndThreeOfEachEndTheLevel)
{
    SetRandomSeed(59);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    // The skull's timer stands still while the box shows.
    bool skullStill = false;
    messages->responder = [&](const MessageRequest& r) {
        if (r.prompt.contains(QStringLiteral("completed"))) skullStill = !f->Timer2.Enabled();
        return QStringLiteral("Okay");
    };
    int guard = 0;
    while (f->game().level() == 1 && guard++ < 80) {
        const auto& keys = f->game().keyRooms();
        const int target = keys[0] != -1 ? keys[0] : f->game().swagRooms()[0];
        const int d = FirstStep(f->game().room(), target, f->game().skullRoom());
        ASSERT_GE(d, 0);
        const int keysBefore = f->game().keysCollected();
        Step(*f, d);
        if (f->game().keysCollected() > keysBefore && f->game().keysCollected() < 3)
            EXPECT_TRUE(f->Image13(f->game().keysCollected() - 1).Visible());
    }
    ASSERT_EQ(f->game().level(), 2);
    EXPECT_TRUE(messages->anyPromptContains(QStringLiteral("Level 1 completed!")));
    EXPECT_TRUE(skullStill);
    EXPECT_EQ(f->Label2.Caption(), QStringLiteral("Level 2"));
    EXPECT_EQ(f->Timer2.Interval(), 21000);
    EXPECT_TRUE(f->Timer2.Enabled());
    // 10 a door, 200 a pick-up, 1000 the level.
    const long long score = f->Label1.Caption().toLongLong();
    EXPECT_EQ((score - 6 * 200 - 1000) % 10, 0);
    EXPECT_GT(score, 6 * 200 + 1000);
    // The new level starts in room 25 facing north with the tallies empty.
    EXPECT_EQ(f->game().room(), kStartRoom);
    EXPECT_TRUE(f->Image4(0).Visible());
    EXPECT_TRUE(ItemAt(f->Image15, f->Shape1(kStartRoom), 0, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f->Image13(i).Visible());
        EXPECT_FALSE(f->Image14(i).Visible());
        EXPECT_TRUE(f->Image5(i + 1).Visible());
    }
    EXPECT_FALSE(f->pbthrough.Visible());
    EXPECT_TRUE(f->Image1(5).Enabled());
}

TEST_F(DoorsWindow, HelpRestartsTheGameAfterItsTwoBoxes)
{
    SetRandomSeed(64);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt.Visible());
    ClickThrough(*f, f->pbqt);   // the question covers the help picture
    EXPECT_TRUE(messages->shown.empty());
    f->HelpPic_Click();
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_TRUE(messages->shown[0].prompt.startsWith(QStringLiteral("You need to collect 3 keys")));
    EXPECT_EQ(messages->shown[1].title, QStringLiteral("Restarting Game."));
    pump();
    frmDoors* fresh = Host().find<frmDoors>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->pbqt.Visible());
    EXPECT_EQ(fresh->Label2.Caption(), QStringLiteral("Level 1"));
    EXPECT_EQ(fresh->game().room(), kStartRoom);
}

TEST_F(DoorsWindow, ThePanelKeepsItsPlacesOverAFullScreenSwitch)
{
    SetRandomSeed(60);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    Step(*f, 1);
    WalkIn(*f);
    const int right = RightRow(*f);
    ClickThrough(*f, f->ResizePic);   // covered by the question: nothing happens
    EXPECT_EQ(state().FullScreen, 0);
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->pbqt.Visible());
    EXPECT_EQ(f->pbqt.Width(), f->Width());
    EXPECT_TRUE(ItemAt(f->Image15, f->Shape1(26), 0, 0));
    const VbShape& cell = f->Shape1(26);
    EXPECT_NEAR(f->Line5.X1(), cell.Left() + cell.Width(), 2);   // still facing east
    ClickThrough(*f, f->pbqtLabel2(right));
    EXPECT_TRUE(f->Timer1.Enabled());
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
}

TEST_F(DoorsWindow, PicSoundAsksNinePicturesAfterTheSound)
{
    SetRandomSeed(61);
    frmDoors* f = start(copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files")), 1004);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Timer2.Interval(), 25000);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt.Visible());
    const auto& q = f->choice().question();
    EXPECT_EQ(q.rows(), 9);
    EXPECT_FALSE(f->pbqtLabel2(9).Visible());
    EXPECT_FALSE(f->pbqtLabel1.Visible());
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(f->pbqtImage2(i).Visible());
        EXPECT_TRUE(f->pbqtImage2(i).hasPicture());
        EXPECT_EQ(f->pbqtImage2(i).Picture(), q.answer(i));
    }
    // The clock waits for the end of the sound.
    EXPECT_TRUE(media->playing);
    EXPECT_FALSE(f->pbqtTimer1.Enabled());
    f->pbqtTimer1_Timer();
    EXPECT_EQ(q.clockStep(), 0);
    media->finish();
    EXPECT_TRUE(f->pbqtTimer1.Enabled());
    // A number box or a frame does nothing; a picture answers.
    const int wrong = WrongRow(*f);
    ClickThrough(*f, f->pbqtLabel3(wrong));
    f->pbqtLabel2_Click(wrong);
    EXPECT_TRUE(f->pbqtImage2(wrong).Visible());
    ClickThrough(*f, f->pbqtImage2(wrong));
    EXPECT_FALSE(f->pbqtImage2(wrong).Visible());
    for (int t = 0; t < 13; ++t) f->pbqtTimer1_Timer();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f->pbqtImage2(i).Visible(), q.answer(i) == q.rightAnswer()) << i;
    ClickThrough(*f, f->pbqtImage2(RightRow(*f)));   // ignored while revealing
    for (int t = 0; t < 13; ++t) f->pbqtTimer1_Timer();
    EXPECT_FALSE(f->pbqt.Visible());
}

TEST_F(DoorsWindow, ALateEndOfSoundNeitherRestartsNorClosesAgain)
{
    SetRandomSeed(62);
    frmDoors* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")), 1003);
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt.Visible());
    EXPECT_FALSE(f->pbqtLabel1.Visible());
    EXPECT_TRUE(f->pbqtMediaPlayer1.Visible());
    EXPECT_FALSE(f->pbqtTimer1.Enabled());
    // Right while the sound still plays: the door opens.
    ClickThrough(*f, f->pbqtLabel2(RightRow(*f)));
    EXPECT_TRUE(f->Timer1.Enabled());
    media->finish();
    EXPECT_FALSE(f->pbqtTimer1.Enabled());
    EXPECT_FALSE(f->pbqt.Visible());
    EXPECT_EQ(f->asked().closed(), 1);
}

TEST_F(DoorsWindow, AnExerciseWithAnUntypableAnswerUnderTenPairsIsRefused)
{
    const QString file = textMatchFile(QStringLiteral("Few.PVL"), {"a", "b", "c", "d", "e"},
                                       {"one", "two", "three", "four", "?!"});
    page = open(file);
    ASSERT_NE(page, nullptr);
    state().ExerciseKindCode = 1001;
    try {
        Host().load<frmDoors>();
        ADD_FAILURE() << "the load went on";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 364);
    }
    pump();
    EXPECT_EQ(Host().find<frmDoors>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

// The sound question on the test run's real sound server.
class DoorsAudio : public DoorsWindow {
protected:
    void SetUp() override
    {
        DoorsWindow::SetUp();
        if (!qvtest::TestAudioOn()) GTEST_SKIP() << "no test sound server (QV_TEST_AUDIO unset)";
        platform::setMediaPlayer(std::make_unique<platform::QtMediaPlayer>());
    }
};

TEST_F(DoorsAudio, TheClockStartsAtTheEndOfTheRealSound)
{
    SetRandomSeed(63);
    frmDoors* f = start(copyExample(QStringLiteral("Numbers.PVS"), QStringLiteral("Numbers_sounds")), 1003);
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt.Visible());
    EXPECT_TRUE(f->choice().listening());
    EXPECT_FALSE(f->pbqtTimer1.Enabled());
    ASSERT_TRUE(qvtest::WaitFor([&] { return !f->choice().listening(); }, 15000)) << "the sound never ended";
    EXPECT_TRUE(f->pbqtTimer1.Enabled());
}

} // namespace

} // namespace doorswindow
