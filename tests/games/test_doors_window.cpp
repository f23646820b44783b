// Doors played as a learner plays it, loaded through the host as a page loads it and
// the timers' handlers called by the test: the room and the map at load, turning with
// its three pictures, walking to a door, the ten-answer question with its clock, wrong
// answers, the reveal and the failure, the door opening, the arrival, the pick-ups and
// the end of a level; Pic-Sound pictures, a sound question's clock, a refused exercise;
// the anagram and typing doors with their tiles, keys and lamps, the skull's hunt and
// catch, the token's free passage, the Central European keys and full screen.
#include "quizzes/QuizTestSupport.h"
#include "support/RealKeys.h"
#include "support/TypedLetters.h"
#include "../platform/TestAudio.h"
#include "core/runtime/CodePage.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/services/layout/FormLayout.h"
#include "core/state/ProgramState.h"
#include "core/services/fonts/Fonts.h"
#include "fronts/frmVGFront.h"
#include "games/doors/frmDoors.h"
#include "platform/QtMediaPlayer.h"
#include "DoorsTestWays.h"
#include "GamesTestSupport.h"
#include <set>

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
    // The anagram door solved as a learner would: the tile of the next letter pressed
    // and its flight run out, letter by letter; then the solved pause.
    static void SolveAnagram(frmDoors& f)
    {
        for (int guard = 0; f.anagram().nextGap() >= 0 && guard < 20; ++guard) {
            const QString expected = LowerCaseText(f.anagram().answer().mid(f.anagram().nextGap(), 1));
            int slot = -1;
            for (int s = 1; s <= AnagramDoor::kSlots && slot < 0; ++s)
                if (f.anagram().tileShown(s) && f.anagram().tileText(s).mid(1, 1) == expected) slot = s;
            ASSERT_GT(slot, 0);
            SCOPED_TRACE("anagram tile");
            ClickThrough(f, f.pbqt3Label6(slot));
            ASSERT_EQ(f.anagram().flyingTile(), slot);
            RunWhileOn(f.pbqt3Timer4, [&] { f.pbqt3Timer4_Timer(); });
        }
        ASSERT_TRUE(f.pbqt3Timer3.Enabled());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.pbqt3Shape3(i).FillColor(), Bgr(games::Lamps::kSolved));
        EXPECT_FALSE(f.pbqt3Timer1.Enabled());
        f.pbqt3Timer3_Timer();
    }
    // The on-screen key that types a character (a letter key for both cases).
    static activity::KeyRef KeyFor(const frmDoors& f, QChar c)
    {
        for (const activity::KeyPlace& k : f.keys.layout())
            if (k.shown && activity::KeyCharacters(k).contains(c)) return k.key;
        ADD_FAILURE() << "no key for " << QString(c).toStdString();
        return {};
    }
    static VbLabel& KeyLabel(frmDoors& f, const activity::KeyRef& k) { return f.keys.KeyCaption(k); }
    static void SolveTyping(frmDoors& f)
    {
        SCOPED_TRACE("typing key");
        for (int guard = 0; f.typing().nextGap() >= 0 && guard < 20; ++guard)
            ClickThrough(f, KeyLabel(f, KeyFor(f, f.typing().answer()[f.typing().nextGap()])));
        ASSERT_TRUE(f.pbqt1Timer3.Enabled());
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.pbqt1Shape3(i).FillColor(), Bgr(games::Lamps::kSolved));
        EXPECT_FALSE(f.pbqt1Timer4.Enabled());
        EXPECT_EQ(f.pbqt1Label5.Caption(), f.typing().answer());
        f.pbqt1Timer3_Timer();
    }
    // Whatever door is asked, answered right; the door opens and the player goes through.
    static void AnswerAndGoThrough(frmDoors& f)
    {
        if (f.pbqt.Visible()) ClickThrough(f, f.pbqtLabel2(RightRow(f)));
        else if (f.pbqt3.Visible()) SolveAnagram(f);
        else if (f.pbqt2.Visible()) SolveTyping(f);
        OpenAndGoThrough(f);
    }
    static void Go(frmDoors& f, int direction)
    {
        Face(f, direction);
        WalkIn(f);
        AnswerAndGoThrough(f);
    }
    // Plays on, collecting keys and bags, until the level is reached.
    static void PlayToLevel(frmDoors& f, int level)
    {
        for (int guard = 0; f.game().level() < level && guard < 300; ++guard) {
            const auto& keys = f.game().keyRooms();
            const int target = keys[0] != -1 ? keys[0] : f.game().swagRooms()[0];
            const int d = doorstest::FirstStep(f.game().room(), target, f.game().skullRoom(), &f.game().doors());
            ASSERT_GE(d, 0);
            SCOPED_TRACE(QStringLiteral("level %1 room %2 facing %3 to %4 visible %5 %6%7%8")
                             .arg(f.game().level()).arg(f.game().room()).arg(f.game().facing()).arg(d)
                             .arg(f.isVisible()).arg(f.pbqt.Visible()).arg(f.pbqt2.Visible()).arg(f.pbqt3.Visible())
                             .toStdString());
            Go(f, d);
            ASSERT_FALSE(f.Timer5.Enabled());
            if (::testing::Test::HasFailure()) return;
        }
        ASSERT_EQ(f.game().level(), level);
    }
    // Walks at a door until the wanted question shows (answering the others).
    static void WalkUntil(frmDoors& f, VbPictureBox& panel)
    {
        for (int guard = 0; guard < 60; ++guard) {
            int d = f.game().facing();
            if (!f.game().doorAhead() || Neighbour(f.game().room(), d) == f.game().skullRoom())
                for (d = 0; d < 4; ++d)
                    if (Neighbour(f.game().room(), d) != f.game().skullRoom()) break;
            Face(f, d);
            if (!f.game().doorAhead()) continue;
            WalkIn(f);
            if (panel.Visible()) return;
            AnswerAndGoThrough(f);
        }
        ADD_FAILURE() << "the question never came";
    }
    static bool AnyGameTimer(const frmDoors& f)
    {
        for (const VbTimer* t : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.pbqtTimer1,
                                 &f.pbqt3Timer1, &f.pbqt3Timer2, &f.pbqt3Timer3, &f.pbqt3Timer4, &f.pbqt1Timer2,
                                 &f.pbqt1Timer3, &f.pbqt1Timer4})
            if (t->Enabled()) return true;
        return false;
    }
    // A lesson of nine typable pairs: every door of level 1 asks the anagram.
    frmDoors* startNine()
    {
        const QString file = textMatchFile(QStringLiteral("Nine.PVL"),
                                           {"bread", "water", "milk", "coffee", "cheese", "apple", "orange", "rice", "egg"},
                                           {"el pan", "el agua", "la leche", "el cafe", "el queso", "la manzana",
                                            "la naranja", "el arroz", "el huevo"});
        return start(file, 1001);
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
    // The focus button lies behind Restart, whose caption shows.
    const QPoint restart = f->Command1.widget()->mapTo(f, f->Command1.widget()->rect().center());
    EXPECT_EQ(f->childAt(restart), f->Command1.widget());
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
        const int d = doorstest::FirstStep(f->game().room(), target, f->game().skullRoom());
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

TEST_F(DoorsWindow, TheAnagramDoorFliesItsTilesIntoTheLineAndOpens)
{
    SetRandomSeed(71);
    frmDoors* f = startNine();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    EXPECT_EQ(f->lastQuestion(), QuestionKind::Anagram);
    ASSERT_TRUE(f->pbqt3.Visible());
    EXPECT_FALSE(f->pbqt.Visible());
    const AnagramDoor& a = f->anagram();
    const QStringList lefts{"bread", "water", "milk", "coffee", "cheese", "apple", "orange", "rice", "egg"};
    EXPECT_TRUE(lefts.contains(f->pbqt3Label1.Caption()));
    EXPECT_TRUE(f->pbqt3Label1.Visible());
    EXPECT_EQ(a.tileLimit(), 4);
    EXPECT_EQ(f->pbqt3Label2.Caption(), a.line());
    EXPECT_EQ(f->pbqt3Label2.ForeColor(), Bgr(0));
    // The tiles stand in a row on the tray, centred, 60 twips apart; lower case.
    const VbLabel& tray = f->pbqt3Label7;
    double right = tray.Left() + 60;
    for (int s = 1; s <= a.tileCount(); ++s) {
        const VbLabel& t = f->pbqt3Label6(s);
        EXPECT_TRUE(t.Visible()) << s;
        EXPECT_EQ(t.Caption(), t.Caption().toLower());
        EXPECT_GE(t.Left(), right - 1);
        right = t.Left() + t.Width() + 60;
        EXPECT_NEAR(t.Top() + t.Height() / 2, tray.Top() + tray.Height() / 2, 16);
    }
    EXPECT_NEAR(tray.Left() + tray.Width() / 2, CurrentLayoutOffsetX() + 6000 * CurrentLayoutScale(), 16);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->pbqt3Shape3(i).FillColor(), Bgr(games::Lamps::kOff));
    EXPECT_TRUE(f->pbqt3Timer1.Enabled());
    // The answer line is centred on its box.
    const VbLabel& box = f->pbqt3Label4;
    EXPECT_NEAR(f->pbqt3Label2.Left() + f->pbqt3Label2.Width() / 2, box.Left() + box.Width() / 2, 16);
    // A tile on its way rises and closes in; its place is in its tag.
    const QString expected = LowerCaseText(a.answer().mid(a.nextGap(), 1));
    int slot = 1;
    while (a.tileText(slot).mid(1, 1) != expected) ++slot;
    const double top = f->pbqt3Label6(slot).Top();
    ClickThrough(*f, f->pbqt3Label6(slot));
    EXPECT_TRUE(f->pbqt3Timer4.Enabled());
    f->pbqt3Timer4_Timer();
    EXPECT_NEAR(f->pbqt3Label6(slot).Top(), top - 360 * CurrentLayoutScale(), 2);
    EXPECT_TRUE(f->pbqt3Label6(slot).Tag().contains(
        QStringLiteral("top") + QString::number(std::lround(f->pbqt3Label6(slot).Top()))))
        << f->pbqt3Label6(slot).Tag().toStdString();
    RunWhileOn(f->pbqt3Timer4, [&] { f->pbqt3Timer4_Timer(); });
    EXPECT_FALSE(f->pbqt3Label6(slot).Visible());
    EXPECT_EQ(f->pbqt3Label2.Caption(), a.line());
    SolveAnagram(*f);
    EXPECT_FALSE(f->pbqt3.Visible());
    EXPECT_TRUE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Image1(Style(*f)).Enabled());
    EXPECT_EQ(f->asked().closed(), 1);
    OpenAndGoThrough(*f);
    EXPECT_NE(f->game().room(), kStartRoom);
}

TEST_F(DoorsWindow, TheAnagramDoorStaysShutAfterTheFifthLamp)
{
    SetRandomSeed(72);
    frmDoors* f = startNine();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt3.Visible());
    const AnagramDoor& a = f->anagram();
    auto wrongSlot = [&] {
        const QString expected = LowerCaseText(a.answer().mid(a.nextGap(), 1));
        for (int s = 1; s <= a.tileCount(); ++s)
            if (a.tileShown(s) && a.tileText(s).mid(1, 1) != expected) return s;
        return -1;
    };
    // Time lights two lamps; a wrong press one at once, and the text turns red.
    f->pbqt3Timer1_Timer();
    f->pbqt3Timer1_Timer();
    EXPECT_EQ(f->pbqt3Shape3(1).FillColor(), Bgr(games::Lamps::kLit));
    const int wrong = wrongSlot();
    ASSERT_GT(wrong, 0);
    ClickThrough(*f, f->pbqt3Label6(wrong));
    EXPECT_EQ(f->pbqt3Shape3(2).FillColor(), Bgr(games::Lamps::kLit));
    EXPECT_EQ(f->pbqt3Shape3(3).FillColor(), Bgr(games::Lamps::kOff));
    EXPECT_EQ(f->pbqt3Label2.ForeColor(), Bgr(255));
    EXPECT_TRUE(f->pbqt3Timer1.Enabled());
    f->pbqt3Timer1_Timer();
    f->pbqt3Timer1_Timer();
    // Failed: the whole answer in red, no tile, the door shut after 3 s.
    EXPECT_EQ(f->pbqt3Label2.Caption(), a.answer());
    EXPECT_EQ(f->pbqt3Label2.ForeColor(), Bgr(255));
    for (int s = 0; s <= AnagramDoor::kSlots; ++s) EXPECT_FALSE(f->pbqt3Label6(s).Visible());
    EXPECT_FALSE(f->pbqt3Timer1.Enabled());
    EXPECT_TRUE(f->pbqt3Timer2.Enabled());
    f->pbqt3Timer2_Timer();
    EXPECT_FALSE(f->pbqt3.Visible());
    EXPECT_FALSE(f->Timer1.Enabled());
    EXPECT_TRUE(f->Image1(Style(*f)).Enabled());
    EXPECT_EQ(f->asked().closed(), 1);
    EXPECT_EQ(f->game().room(), kStartRoom);
}

TEST_F(DoorsWindow, TheSkullHuntsCatchesFlashesAndEndsTheGame)
{
    SetRandomSeed(73);
    frmDoors* f = startNine();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt3.Visible());
    // The skull runs on while the question is open; its step into the room ends it.
    int steps = 0;
    while (!f->Timer5.Enabled() && steps < 10) {
        const int before = f->game().skullRoom();
        f->Timer2_Timer();
        ++steps;
        EXPECT_NE(f->game().skullRoom(), before);
        EXPECT_TRUE(ItemAt(f->Image8, f->Shape1(f->game().skullRoom()), 10, 10));
    }
    ASSERT_TRUE(f->Timer5.Enabled());
    EXPECT_EQ(f->game().skullRoom(), kStartRoom);
    EXPECT_FALSE(f->pbqt3.Visible());
    EXPECT_FALSE(f->Timer2.Enabled());
    EXPECT_FALSE(f->pbqt3Timer1.Enabled());
    // Sixty flashes, then red and "Game Over!".
    std::set<QRgb> colours;
    for (int i = 0; i < 60; ++i) {
        f->Timer5_Timer();
        colours.insert(f->BackColor().rgb());
        EXPECT_FALSE(f->Image1(Style(*f)).Visible());
        ASSERT_TRUE(messages->shown.empty());
    }
    EXPECT_EQ(f->deathFlashing().count(), 60);
    EXPECT_GE(colours.size(), 3u);
    f->Timer5_Timer();
    EXPECT_EQ(f->BackColor(), Bgr(255));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].prompt, QStringLiteral("Game Over!"));
    EXPECT_FALSE(f->Image16(0).Visible());
    EXPECT_FALSE(f->Image16(1).Visible());
    EXPECT_FALSE(f->Image15.Visible());
    EXPECT_FALSE(AnyGameTimer(*f));
    EXPECT_TRUE(f->Command1.Visible());
    EXPECT_TRUE(f->Command2.Visible());
}

TEST_F(DoorsWindow, FromLevelThreeTheTypingDoorAndTheTokensFreePassage)
{
    SetRandomSeed(74);
    frmDoors* f = startFood();
    ASSERT_NE(f, nullptr);
    PlayToLevel(*f, 3);
    // The token waits on the map and moves every 15 s to a free room.
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_TRUE(f->Image7.Visible());
    f->Timer4_Timer();
    const int token = f->game().tokenRoom();
    EXPECT_TRUE(ItemAt(f->Image7, f->Shape1(token), 0, 10));
    EXPECT_NE(token, f->game().skullRoom());

    WalkUntil(*f, f->pbqt2);
    ASSERT_TRUE(f->pbqt2.Visible());
    EXPECT_EQ(f->lastQuestion(), QuestionKind::Typing);
    EXPECT_TRUE(f->KeyPreview());
    const TypingDoor& t = f->typing();
    EXPECT_EQ(f->pbqt1Label5.Caption(), t.display());
    EXPECT_LE(t.display().count(QChar(kMaskCharacter)), 8);
    // A wrong key from the keyboard: red, locked, one lamp.
    const QChar expected = t.answer()[t.nextGap()];
    const char wrongLetter = expected.toLower() == QLatin1Char('q') ? 'Z' : 'Q';
    QTest::keyClick(f, static_cast<Qt::Key>(wrongLetter));
    const activity::KeyRef wrongKey{activity::KeyGroup::Letter, wrongLetter - 'A'};
    EXPECT_EQ(f->keys.KeyFace(wrongKey).FillColor(), Bgr(255));
    EXPECT_EQ(f->pbqt1Shape3(0).FillColor(), Bgr(games::Lamps::kLit));
    EXPECT_EQ(f->pbqt1Label5.ForeColor(), Bgr(255));
    ClickThrough(*f, KeyLabel(*f, wrongKey));
    EXPECT_EQ(f->pbqt1Shape3(1).FillColor(), Bgr(games::Lamps::kOff));
    // A keypad digit is a digit: wrong here unless the answer wants it.
    if (!expected.isDigit()) {
        QTest::keyClick(f, Qt::Key_5, Qt::KeypadModifier);
        EXPECT_EQ(f->keys.KeyFace({activity::KeyGroup::Digit, 5}).FillColor(), Bgr(255));
    }
    // The right key from the keyboard (a letter key types either case): every key normal.
    if (expected.isLetter() && expected.unicode() < 128) {
        QTest::keyClick(f, static_cast<Qt::Key>(expected.toUpper().unicode()));
        EXPECT_EQ(f->keys.KeyFace(wrongKey).FillColor(), Bgr(0xFFFFFF));
        EXPECT_EQ(f->pbqt1Label5.ForeColor(), Bgr(0));
    }
    // Full screen during the question: the panel, its keys and its line refitted.
    f->ResizePic_Click();
    ASSERT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->pbqt2.Visible());
    EXPECT_EQ(f->pbqt2.Width(), f->Width());
    EXPECT_TRUE(f->pbqt1Timer4.Enabled());
    const VbShape& face = f->keys.KeyFace({activity::KeyGroup::Letter, 0});
    const VbLabel& a = f->pbqt1Label2(0);
    EXPECT_NEAR(a.Left(), face.Left(), 2);
    EXPECT_NEAR(a.Top() + a.Height() / 2, face.Top() + face.Height() / 2, 16);
    const VbLabel& box = f->pbqt1Label44;
    EXPECT_NEAR(f->pbqt1Label5.Top() + f->pbqt1Label5.Height() / 2, box.Top() + box.Height() / 2, 16);
    SolveTyping(*f);
    EXPECT_FALSE(f->pbqt2.Visible());
    EXPECT_FALSE(f->KeyPreview());
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_TRUE(f->Timer1.Enabled());
    OpenAndGoThrough(*f);

    // The token taken: every door opens without a question for 10 points each.
    for (int guard = 0; !f->game().tokenActive() && guard < 40; ++guard) {
        const int d = doorstest::FirstStep(f->game().room(), f->game().tokenRoom(), f->game().skullRoom(), &f->game().doors());
        ASSERT_GE(d, 0);
        Go(*f, d);
    }
    ASSERT_TRUE(f->game().tokenActive());
    EXPECT_TRUE(f->Timer3.Enabled());
    EXPECT_FALSE(f->Timer4.Enabled());
    EXPECT_TRUE(ItemAt(f->Image7, f->Shape1(f->game().room()), 0, 10));
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(f->Line3(s).Visible() && f->Line4(s).Visible() && f->Line2(s).Visible());
    const long long score = f->game().score();
    int d = 0;
    while (Neighbour(f->game().room(), d) == f->game().skullRoom()) ++d;
    Face(*f, d);
    WalkIn(*f);
    EXPECT_FALSE(f->pbqt.Visible() || f->pbqt2.Visible() || f->pbqt3.Visible());
    EXPECT_TRUE(f->Timer1.Enabled());
    OpenAndGoThrough(*f);
    EXPECT_GE(f->game().score() - score, 10);
    // Thirty seconds on, the passage ends and the token waits elsewhere.
    f->Timer3_Timer();
    EXPECT_FALSE(f->game().tokenActive());
    EXPECT_FALSE(f->Timer3.Enabled());
    EXPECT_TRUE(f->Timer4.Enabled());
    EXPECT_NE(f->game().tokenRoom(), f->game().room());
}

// A Polish lesson is spelled letter by letter in the Polish edition and in the English
// one: the Central European keys, every letter of the answer a tile of the anagram door,
// and on the typing door every letter hidden and typed by its key.
TEST_F(DoorsWindow, APolishLessonIsSpelledLetterByLetterInEveryEdition)
{
    const QStringList lefts{"meadow", "turtle", "apple", "goose", "moth", "foal", "bee", "flour", "snail"};
    QStringList rights;
    for (const char* r : {"łąka", "żółw", "jabłko", "gęś", "ćma", "źrebię", "pszczoła", "mąka", "ślimak"})
        rights << QString::fromUtf8(r);
    for (const qvtest::LessonEdition& e : qvtest::kCentralEuropeanLessons) {
        SCOPED_TRACE(e.name);
        state().FontCharset = e.fontCharset;
        SetRandomSeed(76);
        QByteArray b = "9\r\nZwierz\xEAta\r\n";
        for (const QString& t : lefts + rights) b += EncodeSingleByte(t, CodePage::Windows1250) + "\r\n";
        b += "\r\n1\r\n\r\n" + QByteArray::number(e.language) + "\r\n";
        frmDoors* f = start(write(QStringLiteral("Polski.PVL"), b), 1001);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->pbqt1Label3(1).Caption(), QStringLiteral(u"ą"));
        EXPECT_FALSE(f->pbqt1Label3(0).Visible());

        WalkIn(*f);
        ASSERT_TRUE(f->pbqt3.Visible());
        EXPECT_TRUE(rights.contains(f->anagram().answer()));
        SolveAnagram(*f);
        OpenAndGoThrough(*f);

        PlayToLevel(*f, 3);
        WalkUntil(*f, f->pbqt2);
        ASSERT_TRUE(f->pbqt2.Visible());
        const TypingDoor& t = f->typing();
        EXPECT_TRUE(rights.contains(t.answer())) << t.answer().toStdString();
        EXPECT_EQ(t.display(), QString(t.answer().size(), QChar(kMaskCharacter))) << "every letter hidden";
        // From the keyboard the door takes only the keys A to Z and the digits: Polish
        // letters typed on a Polish keyboard fill no gap, light no lamp, mark no key.
        qvtest::TypeRealKeys(f, QStringLiteral(u"łąężźćńśóŁŻ"));
        EXPECT_EQ(t.display(), QString(t.answer().size(), QChar(kMaskCharacter)));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f->pbqt1Shape3(i).FillColor(), Bgr(games::Lamps::kOff)) << "lamp " << i;
        EXPECT_EQ(f->pbqt1Label5.ForeColor(), Bgr(0));
        SolveTyping(*f);
        Host().resetForTests();
    }
}

TEST_F(DoorsWindow, CentralEuropeanKeysAndFullScreenDuringTheSpellingPanels)
{
    SetRandomSeed(75);
    state().FontCharset = 238;
    frmDoors* f = startNine();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pbqt1Label3(1).Caption(), QStringLiteral(u"ą"));
    EXPECT_EQ(f->pbqt1Label3(23).Caption(), QStringLiteral(u"ß"));
    for (int i : {0, 31, 32, 33}) EXPECT_FALSE(f->pbqt1Label3(i).Visible()) << i;
    // Three rows of ten.
    EXPECT_NEAR(f->pbqt1Label3(11).Left(), f->pbqt1Label3(1).Left(), 2);
    EXPECT_GT(f->pbqt1Label3(11).Top(), f->pbqt1Label3(1).Top());
    EXPECT_NEAR(f->pbqt1Label3(10).Top(), f->pbqt1Label3(1).Top(), 2);

    WalkIn(*f);
    ASSERT_TRUE(f->pbqt3.Visible());
    f->ResizePic_Click();
    ASSERT_EQ(state().FullScreen, 1);
    EXPECT_TRUE(f->pbqt3.Visible());
    EXPECT_EQ(f->pbqt3.Width(), f->Width());
    EXPECT_TRUE(f->pbqt3Timer1.Enabled());
    const VbLabel& tray = f->pbqt3Label7;
    for (int s = 1; s <= f->anagram().tileCount(); ++s) {
        EXPECT_TRUE(f->pbqt3Label6(s).Visible());
        EXPECT_GE(f->pbqt3Label6(s).Left(), tray.Left());
        EXPECT_LE(f->pbqt3Label6(s).Left() + f->pbqt3Label6(s).Width(), tray.Left() + tray.Width() + 1);
    }
    const VbLabel& box = f->pbqt3Label4;
    EXPECT_NEAR(f->pbqt3Label2.Left() + f->pbqt3Label2.Width() / 2, box.Left() + box.Width() / 2, 16);
    SolveAnagram(*f);
    OpenAndGoThrough(*f);
    f->ResizePic_Click();
    EXPECT_EQ(state().FullScreen, 0);
}


// Restart stands over the empty focus button: a click at its centre restarts the game,
// at load and after every kind of question panel has closed (the panels make and raise
// labels, which must not bring the focus button back over Restart).
TEST_F(DoorsWindow, RestartTakesTheClickAtItsCentreAtLoadAndAfterEveryPanel)
{
    // What lies at Restart's centre on the window.
    auto restartOnTop = [](frmDoors& f) {
        const QPoint at = f.Command1.mapTo(&f, f.Command1.rect().center());
        QWidget* top = f.childAt(at);
        return top == &f.Command1 || f.Command1.isAncestorOf(top);
    };
    const QString foodFile = copyExample(QStringLiteral("Food.PVL"));
    const QString coloursFile = copyExample(QStringLiteral("Colours.PSS"), QStringLiteral("Colours_files"));
    auto food = [&] { return start(foodFile, 1001); };
    auto colours = [&] { return start(coloursFile, 1004); };
    struct Case {
        const char* after;
        int seed;
        std::function<frmDoors*()> open;
        std::function<void(frmDoors&)> play;
    };
    const Case cases[] = {
        {"the load", 77, food, [](frmDoors&) {}},
        {"the ten answers", 77, food,
         [](frmDoors& f) {
             WalkIn(f);
             ASSERT_TRUE(f.pbqt.Visible());
             ClickThrough(f, f.pbqtLabel2(RightRow(f)));
         }},
        {"the anagram solved", 71, [this] { return startNine(); },
         [](frmDoors& f) {
             WalkIn(f);
             ASSERT_TRUE(f.pbqt3.Visible());
             SolveAnagram(f);
         }},
        {"the anagram failed", 72, [this] { return startNine(); },
         [](frmDoors& f) {
             WalkIn(f);
             ASSERT_TRUE(f.pbqt3.Visible());
             RunWhileOn(f.pbqt3Timer1, [&] { f.pbqt3Timer1_Timer(); }, 10);
             ASSERT_TRUE(f.pbqt3Timer2.Enabled());
             f.pbqt3Timer2_Timer();
         }},
        {"the typing", 74, food,
         [](frmDoors& f) {
             PlayToLevel(f, 3);
             WalkUntil(f, f.pbqt2);
             ASSERT_TRUE(f.pbqt2.Visible());
             SolveTyping(f);
         }},
        {"the Pic-Sound pictures", 61, colours,
         [this](frmDoors& f) {
             WalkIn(f);
             ASSERT_TRUE(f.pbqt.Visible());
             media->finish();
             ClickThrough(f, f.pbqtImage2(RightRow(f)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        SetRandomSeed(c.seed);
        frmDoors* f = c.open();
        ASSERT_NE(f, nullptr);
        c.play(*f);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(f->pbqt.Visible() || f->pbqt2.Visible() || f->pbqt3.Visible()) << "the panel has closed";
        EXPECT_TRUE(f->Command1.Visible());
        EXPECT_TRUE(restartOnTop(*f)) << "Restart shows and takes the click at its centre";
        // The door opened or stayed shut: Restart is still there.
        if (f->Timer1.Enabled()) OpenAndGoThrough(*f);
        EXPECT_TRUE(restartOnTop(*f));
        // The click at its centre restarts: a fresh game at level 1.
        QPointer<frmDoors> old(f);
        ClickThrough(*f, f->Command1);
        pump();
        frmDoors* fresh = Host().find<frmDoors>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(old.isNull() || old.data() != fresh) << "a new game";
        EXPECT_EQ(fresh->game().level(), 1);
        EXPECT_EQ(fresh->game().room(), kStartRoom);
        EXPECT_TRUE(restartOnTop(*fresh)) << "and on the restarted window too";
        Host().resetForTests();
        pump();
    }
}


struct PageCase {
    const char* file;
    const char* media;
    const char* page;
    int kind;
};

class DoorsPages : public DoorsWindow, public ::testing::WithParamInterface<PageCase> {};

TEST_P(DoorsPages, ThePagesTileOpensDoorsAndTheCloseBoxReturns)
{
    const PageCase c = GetParam();
    SetRandomSeed(76);
    // The grid game's tests stand a stub in for the Grid Match page: the real page here.
    Host().registerFactory(QStringLiteral("frmVGFront"), [] { return new frmVGFront(); });
    page = open(copyExample(QString::fromLatin1(c.file), QString::fromLatin1(c.media)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Host().find(QString::fromLatin1(c.page)), page);
    const int tile = page->tileIndex(QStringLiteral("_dor_"));
    ASSERT_GE(tile, 0);
    ASSERT_TRUE(page->tileVisible(tile));
    Click(page->Image1(tile));
    pump();
    frmDoors* f = Host().find<frmDoors>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(page->Visible());
    EXPECT_EQ(state().ExerciseKindCode, c.kind);
    EXPECT_TRUE(f->Caption().startsWith(QStringLiteral("Doors - ")));
    // The first door (level 1, 10 pairs or more) asks the ten answers; answered, it opens.
    WalkIn(*f);
    EXPECT_EQ(f->lastQuestion(), QuestionKind::Choice);
    AnswerAndGoThrough(*f);
    EXPECT_NE(f->game().room(), kStartRoom);
    // The close box is Return: the page comes back.
    f->close();
    pump();
    EXPECT_EQ(Host().find<frmDoors>(), nullptr);
    EXPECT_TRUE(page->Visible());
}

INSTANTIATE_TEST_SUITE_P(EveryMatchPage, DoorsPages,
                         ::testing::Values(PageCase{"Food.PVL", "", "frmTextFront", 1001},
                                           PageCase{"Nature.PVP", "Nature_pics", "frmPicFront", 1002},
                                           PageCase{"Numbers.PVS", "Numbers_sounds", "frmSoundFront", 1003},
                                           PageCase{"Colours.PSS", "Colours_files", "frmPSFront", 1004},
                                           PageCase{"Verbs.PGR", "", "frmVGFront", 99}));

TEST_F(DoorsWindow, ASingleGameFileOpensDoorsAndCloseClosesItsPageToo)
{
    const QString single = copyExample(QStringLiteral("_dor_Food._VL"));
    SetProgramCommandLineForTests(QStringLiteral("\"%1\"").arg(single));
    Host().loadByName(QStringLiteral("frmQVPlayStart"));
    pump();
    frmDoors* f = Host().find<frmDoors>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Command2.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->qt2Command2.Caption(), QStringLiteral("Close"));
    EXPECT_EQ(f->qt3Command2.Caption(), QStringLiteral("Close"));
    ASSERT_NE(Host().find(QStringLiteral("frmTextFront")), nullptr);
    ClickThrough(*f, f->Command2);
    pump();
    EXPECT_EQ(Host().find<frmDoors>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmTextFront")), nullptr);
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

TEST_F(DoorsAudio, NoLampLightsBeforeTheSpellingQuestionsSoundHasEnded)
{
    // Nine of the numbers: every door of level 1 asks the anagram, after its sound.
    QByteArray b = "9\r\nNumbers\r\n";
    const char* sounds[] = {"uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    for (const char* n : sounds) b += QByteArray(n) + ".wav\r\n";
    for (const char* n : sounds) b += QByteArray(n) + "\r\n";
    b += "\r\n1\r\n0\r\n0\r\n";
    const QString file = write(QStringLiteral("Nine.PVS"), b);
    QDir().mkpath(tempPath(QStringLiteral("Nine_sounds")));
    for (const char* n : sounds)
        ASSERT_TRUE(QFile::copy(Example(QStringLiteral("Numbers_sounds/%1.wav").arg(QLatin1String(n))),
                                tempPath(QStringLiteral("Nine_sounds/%1.wav").arg(QLatin1String(n)))));
    SetRandomSeed(77);
    frmDoors* f = start(file, 1003);
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    ASSERT_TRUE(f->pbqt3.Visible());
    EXPECT_TRUE(f->pbqt3MediaPlayer1.Visible());
    EXPECT_FALSE(f->pbqt3Label1.Visible());
    EXPECT_TRUE(f->spellingListening());
    EXPECT_FALSE(f->pbqt3Timer1.Enabled());
    ASSERT_TRUE(qvtest::WaitFor([&] {
        if (f->spellingListening()) EXPECT_EQ(f->pbqt3Shape3(0).FillColor(), Bgr(games::Lamps::kOff));
        return !f->spellingListening();
    }, 15000)) << "the sound never ended";
    EXPECT_TRUE(f->pbqt3Timer1.Enabled());
    EXPECT_EQ(f->anagram().lamps().lit(), -1);
    SolveAnagram(*f);
    EXPECT_TRUE(f->Timer1.Enabled());
}

// The anagram door asked, one door already gone through: Tab frames Restart, then the
// panel's other buttons. A letter typed on a framed button ends its frame (the door has no
// box to type into), and Space then presses nothing: the same game goes on, its level,
// keys, bags, score and question as they were.
TEST_F(DoorsWindow, ALetterOnAFramedButtonOfTheAnagramDoorEndsTheFrameAndSpacePressesNothing)
{
    SetRandomSeed(71);
    frmDoors* f = startNine();
    ASSERT_NE(f, nullptr);
    WalkIn(*f);
    AnswerAndGoThrough(*f);
    WalkUntil(*f, f->pbqt3);
    ASSERT_TRUE(f->pbqt3.Visible());
    ASSERT_GT(f->game().score(), 0);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f, 5000));
    ASSERT_TRUE(f->focusRests());
    const auto seen = [f] {
        const DoorsGame& g = f->game();
        return QStringLiteral("level %1, keys %2, bags %3, score %4 (%5), room %6, lives %7, \"%8\" %9, lamps %10 ")
            .arg(g.level()).arg(g.keysCollected()).arg(g.swagsCollected()).arg(g.score()).arg(f->Label1.Caption())
            .arg(g.room()).arg(g.lives()).arg(f->pbqt3Label1.Caption(), f->pbqt3Label2.Caption())
            .arg(f->anagram().lamps().lit());
    };
    const qvtest::LetterOnFrames r = qvtest::LetterAndSpaceOnEveryFrame(*f, QStringLiteral("m"), seen);
    EXPECT_EQ(r.problems.join(u'\n').toStdString(), "");
    ASSERT_FALSE(r.framed.empty());
    EXPECT_EQ(r.framed.front(), &f->qt3Command1) << "the first Tab frames Restart";
    EXPECT_TRUE(f->pbqt3.Visible()) << "the question is still asked";
}

} // namespace

} // namespace doorswindow
