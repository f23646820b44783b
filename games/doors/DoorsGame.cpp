/*
 * Holds the rules and state of Doors, without drawing or timing. The free functions work out
 * single answers, such as the next room, a door's question or the skull's step, from their
 * arguments and the random source; DoorsGame applies them to its own members. Before start() the
 * map has neither doors nor items. After that, arrive() moves the player, takes what lies in the
 * room and reports a finished level, which startNextLevel() follows. An item room of -1 means off
 * the map and can match no room of the player.
 */
#include "DoorsGame.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv::doors {

int Neighbour(int room, int direction)
{
    // A room in column 7 divides evenly by 7 and one in column 1 leaves 1, which is how the edges
    // are found. Going east from 7 gives 1, west from 1 gives 7, and north from 3 gives 45.
    switch (direction) {
    case 0: return room > 7 ? room - 7 : room + 42;
    case 1: return room % 7 != 0 ? room + 1 : room - 6;
    case 2: return room < 43 ? room + 7 : room - 42;
    case 3: return room % 7 != 1 ? room - 1 : room + 6;
    default: return room;
    }
}

uint32_t RoomColourAt(int index)
{
    // The clamp keeps the subtraction within the table: index 0 reads the first colour and 9 the
    // last.
    static constexpr std::array<uint32_t, 5> colours{12428979, 11440544, 10057098, 8872824, 9070229};
    return colours[static_cast<size_t>(std::clamp(index, 1, 5) - 1)];
}

uint32_t RoomColourOf(int room) { return RoomColourAt(6 - RoomStyleOf(room)); }

namespace {

// The fixed maze: for each side, the rooms with a door there, as runs first..last.
struct Run {
    int first, last;
};
using Runs = std::vector<Run>;
const std::array<Runs, kSides>& FixedRuns()
{
    // The outer index is the side, in the order north, east, south, west. The first north run is
    // 9..15, so room 8 has no fixed north door.
    static const std::array<Runs, kSides> runs{
        Runs{{9, 15}, {17, 18}, {20, 21}, {23, 23}, {25, 26}, {28, 32}, {34, 36}, {38, 38}, {40, 48}},
        Runs{{1, 2}, {4, 5}, {9, 10}, {13, 13}, {15, 16}, {19, 19}, {22, 22}, {24, 25}, {27, 27}, {29, 29},
             {31, 31}, {33, 33}, {37, 39}, {41, 45}, {47, 48}},
        Runs{{2, 8}, {10, 11}, {13, 14}, {16, 16}, {18, 19}, {21, 25}, {27, 29}, {31, 31}, {33, 34}, {36, 41}},
        Runs{{2, 3}, {5, 6}, {10, 11}, {14, 14}, {16, 17}, {20, 20}, {23, 23}, {25, 26}, {28, 28}, {30, 30},
             {32, 32}, {34, 34}, {38, 40}, {44, 46}, {48, 49}},
    };
    return runs;
}

// Guards the array lookups below: a bad side or room reads as no door and a write to it is
// dropped. Column 0 of the flags stays unused because rooms count from 1.
bool ValidPlace(int side, int room) { return side >= 0 && side < kSides && room >= 1 && room <= kRooms; }

} // namespace

bool FixedDoor(int side, int room)
{
    if (!ValidPlace(side, room)) return false;
    for (const Run& r : FixedRuns()[static_cast<size_t>(side)])
        if (room >= r.first && room <= r.last) return true;
    return false;
}

bool DoorFlags::has(int side, int room) const
{
    return ValidPlace(side, room) && m_flags[static_cast<size_t>(side)][static_cast<size_t>(room)];
}

void DoorFlags::set(int side, int room, bool door)
{
    if (ValidPlace(side, room)) m_flags[static_cast<size_t>(side)][static_cast<size_t>(room)] = door;
}

void DoorFlags::clear() { m_flags = {}; }

void DoorFlags::addFixedLayout()
{
    for (int side = 0; side < kSides; ++side)
        for (const Run& r : FixedRuns()[static_cast<size_t>(side)])
            for (int room = r.first; room <= r.last; ++room) set(side, room);
}

void DoorFlags::addRandomDoors(int level)
{
    // Each of the 196 places takes one draw, even where the fixed maze already has a door. At
    // level 1 the floor is 0 for every draw below 1, so all doors open; at level 4 about one draw
    // in four opens one.
    for (int room = 1; room <= kRooms; ++room)
        for (int side = 0; side < kSides; ++side)
            if (static_cast<int>(std::floor(Rnd() * level)) == 0) set(side, room);
}

DoorFlags DoorFlags::ForLevel(int level)
{
    DoorFlags d;
    d.addFixedLayout();
    // A level below 1 counts as 1, which opens every door.
    d.addRandomDoors(std::max(1, level));
    return d;
}

QuestionKind ChooseQuestion(const QuestionRules& rules, int level)
{
    // These cases return before the swap for fewer than 10 pairs further down, so they stay with
    // the ten answers whatever the item count.
    if (rules.kind == MatchKind::PicSound || (rules.kind == MatchKind::Sound && !rules.textGamesEnabled) ||
        rules.choiceOnly)
        return QuestionKind::Choice;
    QuestionKind q = QuestionKind::Choice;
    if (level >= 2) {
        const int r = static_cast<int>(std::floor(Rnd() * 3));
        static constexpr QuestionKind A = QuestionKind::Anagram, T = QuestionKind::Typing, C = QuestionKind::Choice;
        // The rows are for levels 2, 3 and 4 upwards. At level 3 a draw of 0 gives the anagram and
        // 1 or 2 gives typing; level 9 still reads the third row.
        static constexpr std::array<std::array<QuestionKind, 3>, 3> table{{{C, A, A}, {A, T, T}, {C, A, T}}};
        q = table[static_cast<size_t>(std::min(level, 4) - 2)][static_cast<size_t>(r)];
    }
    if (q == QuestionKind::Choice && rules.itemCount < 10) q = QuestionKind::Anagram;
    return q;
}

QString TypingAlphabet(int fontCharset) { return activity::AlphabetTable(fontCharset); }

bool IsUntypable(const QString& answer, const QString& alphabet)
{
    // An empty text has no character to find, so none_of is true and the answer counts as
    // untypable; trimming makes an answer of blanks do the same.
    const QString t = answer.trimmed();
    return std::none_of(t.begin(), t.end(), [&](QChar c) { return alphabet.contains(c); });
}

LoadCheck CheckAnswers(MatchKind kind, const std::vector<QString>& answers, int fontCharset)
{
    if (kind == MatchKind::PicSound) return LoadCheck::Plays;
    const QString alphabet = TypingAlphabet(fontCharset);
    const bool untypable =
        std::any_of(answers.begin(), answers.end(), [&](const QString& a) { return IsUntypable(a, alphabet); });
    if (!untypable) return LoadCheck::Plays;
    // ChoiceOnly asks for ten answers at each door, so it needs at least 10 pairs; with 9 or fewer
    // there is no question left to fall back on.
    return answers.size() <= 9 ? LoadCheck::Refused : LoadCheck::ChoiceOnly;
}

namespace {
bool QuickSkull(MatchKind kind, bool textGamesEnabled)
{
    return kind == MatchKind::PicSound || (kind == MatchKind::Sound && !textGamesEnabled);
}
// To the nearest whole number, halves to the even one.
int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }
} // namespace

int SkullIntervalAtLoad(MatchKind kind, bool textGamesEnabled)
{
    return QuickSkull(kind, textGamesEnabled) ? 25000 : 30000;
}

int SkullIntervalForLevel(int newLevel, int currentInterval, MatchKind kind, bool textGamesEnabled)
{
    int interval;
    // Levels 2 to 6 set a fixed time, which drops the speed-ups gained by pick-ups. From 7 on the
    // cut builds on the last interval: 8000 becomes 6000, then 4500.
    switch (newLevel) {
    case 2: interval = 21000; break;
    case 3: interval = 16000; break;
    case 4: interval = 12000; break;
    case 5: interval = 10000; break;
    case 6: interval = 8000; break;
    default: interval = newLevel >= 7 ? RoundEven(currentInterval * 0.75) : currentInterval; break;
    }
    // From level 7 the quick skull is cut twice per level, as the current interval already carries
    // its earlier cuts: 6000 becomes 4500, then 3375.
    if (QuickSkull(kind, textGamesEnabled)) interval = RoundEven(interval * 0.75);
    return interval;
}

int SkullIntervalAfterPickUp(int level, int currentInterval)
{
    return level >= 1 && level <= 4 ? static_cast<int>(std::floor(currentInterval * 0.95)) : currentInterval;
}

int SkullStep(int skull, int player, int level)
{
    // A skull or player off the map leaves the skull where it is, so the row and column sums below
    // only see rooms 1..49.
    if (skull < 1 || skull > kRooms || player < 1 || player > kRooms) return skull;
    // One axis: the way to go (+1 east or south, -1 west or north, 0 none) and how far.
    struct Leg {
        int way = 0, distance = 0;
    };
    auto leg = [level](int from, int to) {
        Leg l;
        if (to == from) return l;
        l.distance = std::abs(to - from);
        l.way = to > from ? 1 : -1;
        // Four or more steps one way are three or fewer the other way on a ring of seven. From
        // room 1 to room 7 the distance 6 turns into 1 westwards, so the skull wraps straight to
        // 7.
        if (level >= 3 && l.distance >= 4) {
            l.way = -l.way;
            l.distance = 7 - l.distance;
        }
        return l;
    };
    const Leg across = leg((skull - 1) % 7, (player - 1) % 7);
    const Leg down = leg((skull - 1) / 7, (player - 1) / 7);
    // Compares the distances after the wrap, so a far row can lose to a nearer way round.
    const bool vertical = down.way != 0 && (across.way == 0 || down.distance > across.distance);
    if (vertical) return Neighbour(skull, down.way > 0 ? 2 : 0);
    if (across.way != 0) return Neighbour(skull, across.way > 0 ? 1 : 3);
    return skull;
}

void DoorsGame::start(const QuestionRules& rules)
{
    *this = DoorsGame();
    m_rules = rules;
    m_skullInterval = SkullIntervalAtLoad(rules.kind, rules.textGamesEnabled);
    // Level 1 opens every door whatever is drawn, so the doors here don't depend on the seed.
    m_doors = DoorFlags::ForLevel(1);
    Randomize();
    placeItems();
}

RoomView DoorsGame::viewByFlags() const
{
    return {m_doors.has(m_facing, m_room), m_doors.has(LeftSide(m_facing), m_room),
            m_doors.has(RightSide(m_facing), m_room)};
}

RoomView DoorsGame::view() const { return m_tokenActive ? RoomView{true, true, true} : viewByFlags(); }

int DoorsGame::drawPlacingRoom(const std::vector<int>& taken) const
{
    int r;
    // At most seven rooms are taken when the last item is drawn, so a free one is always left and
    // the loop ends.
    do {
        r = static_cast<int>(std::floor(Rnd() * kRooms)) + 1;
    } while (r == kStartRoom || std::find(taken.begin(), taken.end(), r) != taken.end());
    return r;
}

void DoorsGame::placeItems()
{
    std::vector<int> taken;
    auto place = [&] {
        const int r = drawPlacingRoom(taken);
        taken.push_back(r);
        return r;
    };
    for (int& k : m_keyRooms) k = place();
    m_skullRoom = place();
    m_swagRooms[0] = place();
    m_swagRooms[1] = place();
    // Reads m_level, which must be set before the call. On levels 1 and 2 the token gets -1 and
    // arrive() can't find it.
    m_tokenRoom = m_level > 2 ? place() : -1;
    m_swagRooms[2] = place();
}

int DoorsGame::drawFreeRoom() const
{
    auto among = [](const std::array<int, 3>& rooms, int r) { return std::find(rooms.begin(), rooms.end(), r) != rooms.end(); };
    int r;
    // The old room of a moving item is still stored during the draw, so the item can't land where
    // it was. At most nine rooms are barred.
    do {
        r = static_cast<int>(std::floor(Rnd() * kRooms)) + 1;
    } while (r == m_tokenRoom || among(m_keyRooms, r) || r == m_skullRoom || r == m_room || among(m_swagRooms, r));
    return r;
}

void DoorsGame::moveToken() { m_tokenRoom = drawFreeRoom(); }

void DoorsGame::endFreePassage()
{
    m_tokenActive = false;
    moveToken();
}

bool DoorsGame::stepSkull()
{
    m_skullRoom = SkullStep(m_skullRoom, m_room, m_level);
    return m_skullRoom == m_room;
}

Arrival DoorsGame::arrive()
{
    Arrival a;
    a.leftRoom = m_room;
    m_room = Neighbour(m_room, m_facing);
    a.room = m_room;
    // The side behind the player in the new room leads back; the flag of the room just left is not
    // touched.
    m_doors.set(BehindSide(m_facing), m_room);
    if (m_tokenRoom == m_room && !m_tokenActive) {
        m_tokenActive = true;
        a.tokenTaken = true;
    }
    // An active token travels with the player, so its stored room is the one endFreePassage()
    // moves it away from.
    if (m_tokenActive) m_tokenRoom = m_room;

    auto pickUps = [&](std::array<int, 3>& rooms, int& collected, std::vector<int>& taken, bool& complete) {
        for (int i = 0; i < kItemsOfAKind; ++i) {
            if (rooms[static_cast<size_t>(i)] != m_room) continue;
            m_score += 200;
            m_skullInterval = SkullIntervalAfterPickUp(m_level, m_skullInterval);
            // The new room is never the player's, so one arrival can't take the same slot twice.
            rooms[static_cast<size_t>(i)] = drawFreeRoom();
            ++collected;
            taken.push_back(i);
        }
        // The test for -1 lets the set complete only once; later arrivals find no slot to match.
        if (collected >= kItemsOfAKind && rooms[0] != -1) {
            rooms = {-1, -1, -1};
            complete = true;
        }
    };
    pickUps(m_keyRooms, m_keysCollected, a.keysTaken, a.keysComplete);
    pickUps(m_swagRooms, m_swagsCollected, a.swagsTaken, a.swagsComplete);

    a.levelCompleted = m_keyRooms[0] == -1 && m_swagRooms[0] == -1;
    // Finishing the level wins over the skull: a last item taken in its room is no catch.
    a.caught = !a.levelCompleted && m_skullRoom == m_room;
    return a;
}

void DoorsGame::startNextLevel()
{
    // Comes first because the interval, the doors and the placing of the token all depend on the
    // new level. Score and lives carry over.
    ++m_level;
    m_skullInterval = SkullIntervalForLevel(m_level, m_skullInterval, m_rules.kind, m_rules.textGamesEnabled);
    m_tokenActive = false;
    m_room = kStartRoom;
    m_facing = 0;
    m_keysCollected = 0;
    m_swagsCollected = 0;
    m_doors = DoorFlags::ForLevel(m_level);
    Randomize();
    m_keyRooms = {-1, -1, -1};
    m_swagRooms = {-1, -1, -1};
    m_tokenRoom = -1;
    placeItems();
}

} // namespace qv::doors
