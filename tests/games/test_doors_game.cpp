// The Doors maze without its window: neighbours round the edges, the fixed maze and its
// one-sided doors, the random doors of a level, styles and colours, the question a door
// asks, the typing check at load, the placing of the items, the arrival with its
// pick-ups, the end of a level with the skull's intervals, and the skull's step and the
// token's moves.
#include "games/doors/DoorsGame.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <set>

namespace doorsgame {

using namespace qv;
using namespace qv::doors;

TEST(DoorsMaze, NeighboursWrapRoundTheEdges)
{
    struct Case {
        int room, direction, neighbour;
    };
    const Case cases[] = {
        {25, 0, 18}, {25, 1, 26}, {25, 2, 32}, {25, 3, 24},  // the centre
        {4, 0, 46},  {14, 1, 8},  {22, 3, 28}, {45, 2, 3},   // round the edges
        {42, 1, 36}, {1, 0, 43},  {1, 3, 7},   {49, 1, 43}, {49, 2, 7}, {7, 1, 1}, {43, 3, 49},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Neighbour(c.room, c.direction), c.neighbour) << c.room << " " << c.direction;
    // Every room has four different neighbours, and going back returns.
    for (int room = 1; room <= kRooms; ++room)
        for (int d = 0; d < 4; ++d) {
            const int n = Neighbour(room, d);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, kRooms);
            EXPECT_EQ(Neighbour(n, BehindSide(d)), room);
        }
}

TEST(DoorsMaze, SidesSeenFromAFacing)
{
    EXPECT_EQ(LeftSide(0), 3);
    EXPECT_EQ(RightSide(0), 1);
    EXPECT_EQ(BehindSide(0), 2);
    EXPECT_EQ(LeftSide(2), 1);
    EXPECT_EQ(RightSide(3), 0);
}

TEST(DoorsMaze, FixedLayoutMatchesBetweenNeighboursButForThreeDoors)
{
    // Sides whose door has no partner: (side, room).
    const std::set<std::pair<int, int>> oneSided{{0, 42}, {1, 41}, {1, 42}};
    int doors = 0;
    for (int room = 1; room <= kRooms; ++room)
        for (int d = 0; d < 4; ++d) {
            if (!FixedDoor(d, room)) continue;
            ++doors;
            const int n = Neighbour(room, d);
            const bool partner = FixedDoor(BehindSide(d), n);
            EXPECT_EQ(partner, !oneSided.count({d, room})) << "room " << room << " side " << d;
            // No door leads round an edge but room 42's east door.
            const int row = (room - 1) / 7, column = (room - 1) % 7;
            const bool edge = (d == 0 && row == 0) || (d == 2 && row == 6) || (d == 3 && column == 0) ||
                              (d == 1 && column == 6);
            if (edge) {
                EXPECT_EQ(room, 42);
                EXPECT_EQ(d, 1);
            }
        }
    EXPECT_EQ(doors, 32 + 27 + 31 + 25);
    EXPECT_FALSE(FixedDoor(2, 35));
    EXPECT_FALSE(FixedDoor(3, 42));
    EXPECT_FALSE(FixedDoor(4, 1));
    EXPECT_FALSE(FixedDoor(0, 0));
}

TEST(DoorsMaze, RandomDoorsByLevel)
{
    SetRandomSeed(55);
    const DoorFlags one = DoorFlags::ForLevel(1);
    for (int room = 1; room <= kRooms; ++room)
        for (int d = 0; d < 4; ++d) EXPECT_TRUE(one.has(d, room));
    // Later levels keep the fixed maze and open about 1 in n of the other sides.
    for (int level : {2, 5}) {
        int extra = 0, closedSides = 0;
        for (int trial = 0; trial < 20; ++trial) {
            const DoorFlags d = DoorFlags::ForLevel(level);
            for (int room = 1; room <= kRooms; ++room)
                for (int side = 0; side < 4; ++side) {
                    if (FixedDoor(side, room)) {
                        EXPECT_TRUE(d.has(side, room));
                        continue;
                    }
                    ++closedSides;
                    extra += d.has(side, room) ? 1 : 0;
                }
        }
        const double share = double(extra) / closedSides;
        EXPECT_NEAR(share, 1.0 / level, 0.05) << level;
    }
}

TEST(DoorsMaze, StylesAndColours)
{
    struct Case {
        int room, style;
        uint32_t colour;
    };
    const Case cases[] = {{1, 1, 9070229}, {6, 1, 9070229}, {2, 2, 8872824}, {3, 3, 10057098},
                          {4, 4, 11440544}, {49, 4, 11440544}, {5, 5, 12428979}, {25, 5, 12428979}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoomStyleOf(c.room), c.style) << c.room;
        EXPECT_EQ(RoomColourOf(c.room), c.colour) << c.room;
    }
}

TEST(DoorsQuestions, ChoiceByKindLevelAndDraw)
{
    SetRandomSeed(7);
    using Q = QuestionKind;
    const QuestionRules text{MatchKind::Text, true, false, 12};
    // Forced choices never draw and ignore the number of pairs.
    const QuestionRules forced[] = {{MatchKind::PicSound, true, false, 9},
                                    {MatchKind::Sound, false, false, 10},
                                    {MatchKind::Text, true, true, 10}};
    for (const QuestionRules& r : forced)
        for (int level : {1, 2, 3, 7}) EXPECT_EQ(ChooseQuestion(r, level), Q::Choice);
    // Level 1 asks ten answers (anagram under 10 pairs) without a draw.
    EXPECT_EQ(ChooseQuestion(text, 1), Q::Choice);
    EXPECT_EQ(ChooseQuestion({MatchKind::Text, true, false, 9}, 1), Q::Anagram);
    EXPECT_EQ(ChooseQuestion({MatchKind::Sound, true, false, 9}, 1), Q::Anagram);
    // The level's row, each entry reached by its draw.
    struct Row {
        int level;
        std::set<Q> seen;
    };
    const Row rows[] = {{2, {Q::Choice, Q::Anagram}}, {3, {Q::Anagram, Q::Typing}}, {4, {Q::Choice, Q::Anagram, Q::Typing}},
                        {9, {Q::Choice, Q::Anagram, Q::Typing}}};
    for (const Row& row : rows) {
        std::set<Q> seen;
        for (int i = 0; i < 200; ++i) seen.insert(ChooseQuestion(text, row.level));
        EXPECT_EQ(seen, row.seen) << row.level;
        std::set<Q> few;
        for (int i = 0; i < 200; ++i) few.insert(ChooseQuestion({MatchKind::Text, true, false, 9}, row.level));
        EXPECT_FALSE(few.count(Q::Choice)) << row.level;
    }
    // Level 2 draws r = Int(Rnd x 3): the anagram twice as often as ten answers.
    int choice = 0;
    for (int i = 0; i < 3000; ++i) choice += ChooseQuestion(text, 2) == Q::Choice ? 1 : 0;
    EXPECT_NEAR(choice / 3000.0, 1.0 / 3, 0.04);
}

TEST(DoorsQuestions, TypingCheckAtLoad)
{
    const std::vector<QString> good(9, QStringLiteral("apple"));
    auto with = [](std::vector<QString> answers, const QString& bad) {
        answers.back() = bad;
        return answers;
    };
    const std::vector<QString> ten(10, QStringLiteral("pear"));
    struct Case {
        MatchKind kind;
        std::vector<QString> answers;
        int charset;
        LoadCheck expected;
    };
    const Case cases[] = {
        {MatchKind::Text, good, 0, LoadCheck::Plays},
        {MatchKind::Text, with(good, QStringLiteral("   ")), 0, LoadCheck::Refused},
        {MatchKind::Text, with(good, QStringLiteral("?!.")), 0, LoadCheck::Refused},
        {MatchKind::Picture, with(good, QStringLiteral("日本")), 0, LoadCheck::Refused},
        {MatchKind::Sound, with(good, QStringLiteral(" ?x ")), 0, LoadCheck::Plays},
        {MatchKind::Text, with(ten, QString()), 0, LoadCheck::ChoiceOnly},
        {MatchKind::Grid, with(ten, QStringLiteral("--")), 0, LoadCheck::ChoiceOnly},
        {MatchKind::PicSound, with(good, QString()), 0, LoadCheck::Plays},
        {MatchKind::Text, with(good, QStringLiteral("ł")), 238, LoadCheck::Plays},
        {MatchKind::Text, with(good, QStringLiteral("ł")), 0, LoadCheck::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckAnswers(c.kind, c.answers, c.charset), c.expected) << c.answers.back().toStdString();
}

TEST(DoorsItems, PlacedNeverInTheStartRoomNorShared)
{
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SetRandomSeed(seed);
        DoorsGame g;
        g.start({});
        EXPECT_EQ(g.room(), kStartRoom);
        EXPECT_EQ(g.facing(), 0);
        EXPECT_EQ(g.level(), 1);
        EXPECT_EQ(g.tokenRoom(), -1);
        std::set<int> rooms{g.skullRoom()};
        for (int r : g.keyRooms()) rooms.insert(r);
        for (int r : g.swagRooms()) rooms.insert(r);
        EXPECT_EQ(rooms.size(), 7u);
        EXPECT_FALSE(rooms.count(kStartRoom));
        EXPECT_GE(*rooms.begin(), 1);
        EXPECT_LE(*rooms.rbegin(), kRooms);
    }
}

TEST(DoorsItems, SkullIntervals)
{
    EXPECT_EQ(SkullIntervalAtLoad(MatchKind::Text, true), 30000);
    EXPECT_EQ(SkullIntervalAtLoad(MatchKind::Sound, true), 30000);
    EXPECT_EQ(SkullIntervalAtLoad(MatchKind::Sound, false), 25000);
    EXPECT_EQ(SkullIntervalAtLoad(MatchKind::PicSound, true), 25000);
    struct Case {
        int newLevel, current;
        MatchKind kind;
        bool textGames;
        int expected;
    };
    const Case cases[] = {
        {2, 30000, MatchKind::Text, true, 21000},     {3, 1, MatchKind::Text, true, 16000},
        {4, 1, MatchKind::Text, true, 12000},         {5, 1, MatchKind::Text, true, 10000},
        {6, 1, MatchKind::Text, true, 8000},          {7, 8000, MatchKind::Text, true, 6000},
        {6, 1, MatchKind::PicSound, true, 6000},      {7, 6000, MatchKind::PicSound, true, 3375},
        {2, 1, MatchKind::Sound, false, 15750},       {8, 6, MatchKind::Text, true, 4},  // 4.5 rounds to 4
        {8, 10, MatchKind::Text, true, 8},            // 7.5 rounds to 8
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkullIntervalForLevel(c.newLevel, c.current, c.kind, c.textGames), c.expected) << c.newLevel;
    EXPECT_EQ(SkullIntervalAfterPickUp(1, 30000), 28500);
    EXPECT_EQ(SkullIntervalAfterPickUp(4, 12001), 11400);
    EXPECT_EQ(SkullIntervalAfterPickUp(5, 10000), 10000);
}

// A game on a fixed seed with its items moved where a case wants them.
class DoorsPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRandomSeed(2026);
        game.start({MatchKind::Text, true, false, 12});
    }
    // Walks to the room `direction` of the player's room, facing that way.
    Arrival Walk(int direction)
    {
        while (game.facing() != direction) game.turnRight();
        return game.arrive();
    }
    DoorsGame game;
};

TEST_F(DoorsPlay, TurningWrapsTheFacing)
{
    game.turnLeft();
    EXPECT_EQ(game.facing(), 3);
    game.turnRight();
    game.turnRight();
    EXPECT_EQ(game.facing(), 1);
    game.turnRight();
    game.turnRight();
    game.turnRight();
    EXPECT_EQ(game.facing(), 0);
}

TEST_F(DoorsPlay, ViewFollowsFlagsOrTheToken)
{
    DoorFlags& d = game.doors();
    d.clear();
    d.set(3, kStartRoom);
    EXPECT_FALSE(game.view().front);
    EXPECT_TRUE(game.view().left);
    EXPECT_FALSE(game.view().right);
    game.turnLeft();
    EXPECT_TRUE(game.doorAhead());
    game.setTokenActive(true);
    game.turnRight();
    EXPECT_TRUE(game.view().front && game.view().left && game.view().right);
    EXPECT_FALSE(game.viewByFlags().front);
}

TEST_F(DoorsPlay, ArrivalTestsNoFlagAndOpensTheWayBack)
{
    DoorFlags& d = game.doors();
    d.clear();
    d.addFixedLayout();
    // Room 42's east door leads round the edge to room 36, which gets a west door.
    for (int d : {2, 2, 1, 1, 1}) Walk(d);
    ASSERT_EQ(game.room(), 42);
    EXPECT_FALSE(game.doors().has(3, 36));
    const Arrival a = Walk(1);
    EXPECT_EQ(a.leftRoom, 42);
    EXPECT_EQ(a.room, 36);
    EXPECT_TRUE(game.doors().has(3, 36));
    EXPECT_EQ(game.score() % 200, 0);
}

TEST_F(DoorsPlay, PickUpsMoveTheItemScoreAndCompleteTheKind)
{
    // Put key 0 north of the player: three visits to that one room complete the keys.
    const int north = Neighbour(kStartRoom, 0);
    const int south = Neighbour(north, 2);
    ASSERT_EQ(south, kStartRoom);
    for (int visit = 1; visit <= 3; ++visit) {
        const long long before = game.score();
        // Whatever lies north is moved aside; the key is put there by hand each time.
        for (int i = 0; i < 3; ++i) {
            if (game.keyRooms()[static_cast<size_t>(i)] == north) game.setKeyRoom(i, 1);
            if (game.swagRooms()[static_cast<size_t>(i)] == north) game.setSwagRoom(i, 2);
        }
        game.setKeyRoom(0, north);
        if (game.skullRoom() == north) game.setSkullRoom(3);
        const Arrival a = Walk(0);
        EXPECT_EQ(a.keysTaken, std::vector<int>{0});
        EXPECT_EQ(game.score() - before, 200);
        EXPECT_EQ(game.keysCollected(), visit);
        EXPECT_EQ(a.keysComplete, visit == 3);
        if (visit < 3) {
            const int moved = game.keyRooms()[0];
            EXPECT_NE(moved, north);
            EXPECT_NE(moved, game.skullRoom());
        }
        Walk(2);
    }
    EXPECT_EQ(game.keyRooms(), (std::array<int, 3>{-1, -1, -1}));
    // A visit to an old key room finds nothing now.
    const long long before = game.score();
    const Arrival again = Walk(0);
    EXPECT_TRUE(again.keysTaken.empty());
    EXPECT_EQ(game.score() - before, again.swagsTaken.size() * 200);
}

TEST_F(DoorsPlay, SkullCatchesOnArrival)
{
    game.setSkullRoom(Neighbour(kStartRoom, 1));
    EXPECT_TRUE(Walk(1).caught);
}

TEST_F(DoorsPlay, LevelEndScoresAndStartsTheNextLevel)
{
    // Collect everything by walking the bags and keys into the player's way.
    int guard = 0;
    Arrival a;
    while (!a.levelCompleted && guard++ < 20) {
        const int ahead = Neighbour(game.room(), game.facing());
        if (game.skullRoom() == ahead) game.setSkullRoom(game.room());
        const bool keys = game.keyRooms()[0] != -1;
        for (int i = 0; i < 3; ++i) {
            if (game.keyRooms()[static_cast<size_t>(i)] == ahead) game.setKeyRoom(i, game.room());
            if (game.swagRooms()[static_cast<size_t>(i)] == ahead) game.setSwagRoom(i, game.room());
        }
        if (keys) game.setKeyRoom(0, ahead);
        else game.setSwagRoom(0, ahead);
        a = game.arrive();
        EXPECT_FALSE(a.caught);
    }
    ASSERT_TRUE(a.levelCompleted);
    EXPECT_EQ(game.score(), 6 * 200);
    EXPECT_EQ(game.skullInterval(), 22051);   // 30000 x 0.95 six times, cut each time
    game.completeLevel();
    EXPECT_EQ(game.score(), 6 * 200 + 1000);
    game.startNextLevel();
    EXPECT_EQ(game.level(), 2);
    EXPECT_EQ(game.skullInterval(), 21000);
    EXPECT_EQ(game.room(), kStartRoom);
    EXPECT_EQ(game.facing(), 0);
    EXPECT_EQ(game.keysCollected(), 0);
    EXPECT_EQ(game.swagsCollected(), 0);
    EXPECT_EQ(game.tokenRoom(), -1);
    for (int r : game.keyRooms()) EXPECT_NE(r, -1);
    // Level 3 places the token too, in a room of its own.
    game.completeLevel();
    game.startNextLevel();
    EXPECT_EQ(game.level(), 3);
    EXPECT_EQ(game.skullInterval(), 16000);
    std::set<int> rooms{game.skullRoom(), game.tokenRoom()};
    for (int r : game.keyRooms()) rooms.insert(r);
    for (int r : game.swagRooms()) rooms.insert(r);
    EXPECT_EQ(rooms.size(), 8u);
    EXPECT_FALSE(rooms.count(kStartRoom));
    EXPECT_FALSE(rooms.count(-1));
}

struct SkullCase {
    int skull, player, level, next;
};

class SkullSteps : public ::testing::TestWithParam<SkullCase> {};

TEST_P(SkullSteps, TowardsThePlayerAlongTheLongerWayRoundTheEdgeFromLevelThree)
{
    const SkullCase c = GetParam();
    EXPECT_EQ(SkullStep(c.skull, c.player, c.level), c.next) << c.skull << " -> " << c.player << " level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(DoorsSkull, SkullSteps,
                         ::testing::Values(
                             // Level 1, room 1 to room 7: east all the way; level 3 west round the edge.
                             SkullCase{1, 7, 1, 2}, SkullCase{5, 7, 1, 6}, SkullCase{1, 7, 3, 7},
                             // Level 3 from room 7 to room 1: east round the edge at once.
                             SkullCase{7, 1, 3, 1}, SkullCase{7, 1, 2, 6},
                             // Rows: 4 rows apart go round the top and bottom edges from level 3.
                             SkullCase{1, 29, 3, 43}, SkullCase{43, 1, 3, 1}, SkullCase{1, 29, 2, 8},
                             // 3 apart stays the short way on every level.
                             SkullCase{1, 22, 5, 8}, SkullCase{1, 4, 5, 2},
                             // 2 columns and 2 rows: across; 2 columns and 3 rows: down.
                             SkullCase{17, 1, 1, 16}, SkullCase{24, 1, 1, 17},
                             // Only one way to go.
                             SkullCase{25, 46, 1, 32}, SkullCase{25, 22, 1, 24},
                             // In the player's room it stays.
                             SkullCase{25, 25, 3, 25}));

TEST_F(DoorsPlay, TheSkullStepsIntoThePlayersRoomAndCatches)
{
    game.setSkullRoom(Neighbour(Neighbour(kStartRoom, 1), 1));
    EXPECT_FALSE(game.stepSkull());
    EXPECT_EQ(game.skullRoom(), Neighbour(kStartRoom, 1));
    EXPECT_TRUE(game.stepSkull());
    EXPECT_EQ(game.skullRoom(), kStartRoom);
    EXPECT_EQ(game.loseLife(), 0);
}

TEST_F(DoorsPlay, TheTokenMovesOnlyToFreeRoomsAndTheFreePassageEnds)
{
    SetRandomSeed(77);
    for (int i = 0; i < 200; ++i) {
        const int before = game.tokenRoom();
        game.moveToken();
        const int r = game.tokenRoom();
        ASSERT_GE(r, 1);
        ASSERT_LE(r, kRooms);
        EXPECT_NE(r, before);
        EXPECT_NE(r, game.room());
        EXPECT_NE(r, game.skullRoom());
        for (int k : game.keyRooms()) EXPECT_NE(r, k);
        for (int k : game.swagRooms()) EXPECT_NE(r, k);
    }
    // Taken on arrival: it travels with the player until the passage ends.
    const int north = Neighbour(kStartRoom, 0);
    for (int i = 0; i < 3; ++i) {
        if (game.keyRooms()[static_cast<size_t>(i)] == north) game.setKeyRoom(i, 1);
        if (game.swagRooms()[static_cast<size_t>(i)] == north) game.setSwagRoom(i, 2);
    }
    if (game.skullRoom() == north) game.setSkullRoom(3);
    while (game.tokenRoom() != north) game.moveToken();
    EXPECT_TRUE(Walk(0).tokenTaken);
    EXPECT_TRUE(game.tokenActive());
    Walk(1);
    EXPECT_EQ(game.tokenRoom(), game.room());
    game.endFreePassage();
    EXPECT_FALSE(game.tokenActive());
    EXPECT_NE(game.tokenRoom(), game.room());
}

} // namespace doorsgame
