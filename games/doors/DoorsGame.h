#pragma once
// Doors without its window: the 7 x 7 maze of rooms that wraps round at its edges, the
// door flags of each room (a fixed maze, then random doors that grow fewer level by
// level), the rooms' styles and colours, the player's room and facing, the keys, swag
// bags, skull and token on the map, the question a door asks, the arrival in the next
// room with its pick-ups, and the end of a level. The window draws what the game says.
//
//   DoorsGame game;
//   game.start(rules);                     // level 1 in room 25 facing north, items placed
//   game.turnLeft(); game.turnRight();     // the facing; the view follows
//   QuestionKind q = game.chooseQuestion(); // when the walk-in reaches the door
//   game.doorOpened();                     // +10 once a right answer opened it
//   Arrival a = game.arrive();             // through the door: pick-ups, level end
//   if (a.levelCompleted) { game.completeLevel(); /* the box */ game.startNextLevel(); }
//
// Rooms are 1..49, row by row from the top left; directions 0 north, 1 east, 2 south,
// 3 west. Every draw goes through the program's one random source.
#include "core/services/exercise/ExercisePairs.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qv::doors {

inline constexpr int kRooms = 49;
inline constexpr int kStartRoom = 25;
inline constexpr int kSides = 4;
inline constexpr int kItemsOfAKind = 3;

// The room next to `room` in `direction`, round the edges of the grid.
int Neighbour(int room, int direction);
// Seen from a facing: the side to the left, to the right and behind.
inline int LeftSide(int facing) { return (facing + 3) % 4; }
inline int RightSide(int facing) { return (facing + 1) % 4; }
inline int BehindSide(int facing) { return (facing + 2) % 4; }

// A room's style 1..5: its colour and the pictures of its arrows.
inline int RoomStyleOf(int room) { return ((room - 1) % 5) + 1; }
// The five room colours by index 1..5, as colour values (low byte red).
uint32_t RoomColourAt(int index);
// A room's colour: RoomColours(6 - style).
uint32_t RoomColourOf(int room);

// The door flags of the 49 rooms. Neighbours' flags are independent: a door may exist on
// one side only.
class DoorFlags {
public:
    bool has(int side, int room) const;
    void set(int side, int room, bool door = true);
    void clear();
    // The fixed maze (every other flag left as it is).
    void addFixedLayout();
    // For every room 1..49 and every side 0..3 in turn: Int(Rnd x level) = 0 opens it.
    void addRandomDoors(int level);
    // All flags off, the fixed maze, then the random doors of the level.
    static DoorFlags ForLevel(int level);

private:
    std::array<std::array<bool, kRooms + 1>, kSides> m_flags{};
};
// Whether the fixed maze has a door on that side of the room.
bool FixedDoor(int side, int room);

// The three questions a door can ask.
enum class QuestionKind { Choice, Anagram, Typing };

// What the question of a door depends on besides the level.
struct QuestionRules {
    MatchKind kind = MatchKind::Text;
    bool textGamesEnabled = true;
    bool choiceOnly = false;
    int itemCount = 0;
};
// The question of a door on the level. Pic-Sound, Sound without text games and
// ChoiceOnly always ask the ten answers, with no draw; level 1 too; from level 2 a draw
// r = Int(Rnd x 3) picks from the level's row. Ten answers become the anagram under 10
// pairs (only where the choice was the level's).
QuestionKind ChooseQuestion(const QuestionRules& rules, int level);

// The characters the typing and anagram questions can present, for the charset.
QString TypingAlphabet(int fontCharset);
// An answer (trimmed) the typing and anagram questions cannot use: empty, or without one
// character of the alphabet.
bool IsUntypable(const QString& answer, const QString& alphabet);

// What the load makes of the answers: play, play with ten-answer questions only, or
// refuse (an untypable answer among 9 pairs or fewer). Pic-Sound is never checked.
enum class LoadCheck { Plays, ChoiceOnly, Refused };
LoadCheck CheckAnswers(MatchKind kind, const std::vector<QString>& answers, int fontCharset);

// The skull's interval at load: 30000 ms, 25000 for Pic-Sound and for Sound without
// text games.
int SkullIntervalAtLoad(MatchKind kind, bool textGamesEnabled);
// The skull's interval once a level is completed, for the new level: the table for
// levels 2 to 6, three quarters of the current one from 7; then three quarters once more
// for Pic-Sound and for Sound without text games. Halves round to the even number.
int SkullIntervalForLevel(int newLevel, int currentInterval, MatchKind kind, bool textGamesEnabled);
// A pick-up on levels 1 to 4 speeds the skull up: Int(interval x 0.95); later levels keep it.
int SkullIntervalAfterPickUp(int level, int currentInterval);

// The room the skull steps into from `skull` towards `player`, walls ignored: along the
// longer of the two distances (columns on a tie), one room; from level 3 a distance of
// 4 or more goes round the edge the other way. In the player's room it stays.
int SkullStep(int skull, int player, int level);

// What the view of the room shows.
struct RoomView {
    bool front = false;     // the door ahead (and the forward arrow)
    bool left = false;
    bool right = false;
};

// What an arrival did.
struct Arrival {
    int leftRoom = 0;           // the room gone out of (its cell gets a thin border)
    int room = 0;               // the room arrived in
    bool tokenTaken = false;    // the token's free passage starts
    std::vector<int> keysTaken; // key slots 0..2 taken here (each jumps to a new room)
    std::vector<int> swagsTaken;
    bool keysComplete = false;  // the third key: every key leaves the map
    bool swagsComplete = false;
    bool levelCompleted = false;
    bool caught = false;        // the skull waits in this room
};

class DoorsGame {
public:
    // A new game: level 1, score 0, room 25 facing north, the doors of level 1, the items
    // placed (the random source seeded first).
    void start(const QuestionRules& rules);

    int room() const { return m_room; }
    int facing() const { return m_facing; }
    int level() const { return m_level; }
    long long score() const { return m_score; }
    int lives() const { return m_lives; }
    const DoorFlags& doors() const { return m_doors; }
    DoorFlags& doors() { return m_doors; }
    const QuestionRules& rules() const { return m_rules; }

    // Rooms of the items, slots 0..2; -1 once the three are collected.
    const std::array<int, 3>& keyRooms() const { return m_keyRooms; }
    const std::array<int, 3>& swagRooms() const { return m_swagRooms; }
    int skullRoom() const { return m_skullRoom; }
    // Items put in a room by hand (the skull's moves; tests).
    void setSkullRoom(int room) { m_skullRoom = room; }
    void setKeyRoom(int slot, int room) { m_keyRooms.at(static_cast<size_t>(slot)) = room; }
    void setSwagRoom(int slot, int room) { m_swagRooms.at(static_cast<size_t>(slot)) = room; }
    int tokenRoom() const { return m_tokenRoom; }
    bool tokenActive() const { return m_tokenActive; }
    void setTokenActive(bool on) { m_tokenActive = on; }
    // The token's wait: a move to a room free of keys, bags, the skull, the player and
    // itself.
    void moveToken();
    // The end of the free passage: the token leaves the player for a free room.
    void endFreePassage();
    // The skull's step towards the player; true when it has caught the player.
    bool stepSkull();
    // A catch costs a life; the lives left.
    int loseLife() { return --m_lives; }

    int keysCollected() const { return m_keysCollected; }
    int swagsCollected() const { return m_swagsCollected; }
    int skullInterval() const { return m_skullInterval; }

    // The view of the room: the doors by the flags, every door while the token is active.
    RoomView view() const;
    RoomView viewByFlags() const;
    bool doorAhead() const { return view().front; }

    void turnLeft() { m_facing = (m_facing + 3) % 4; }
    void turnRight() { m_facing = (m_facing + 1) % 4; }

    // The question the door ahead asks (a draw from level 2 on).
    QuestionKind chooseQuestion() const { return ChooseQuestion(m_rules, m_level); }
    // The door has opened: 10 points.
    void doorOpened() { m_score += 10; }

    // Going through the door ahead: no flag is tested, the way back is opened, the token,
    // keys and bags in the room are taken, the level may end, the skull may catch.
    Arrival arrive();

    // The end of a level: 1000 points (before the box).
    void completeLevel() { m_score += 1000; }
    // The next level (once the box is closed): its skull interval, room 25 facing north,
    // collections cleared, the token's passage ended, new doors, items placed anew.
    void startNextLevel();

private:
    void placeItems();
    int drawPlacingRoom(const std::vector<int>& taken) const;
    int drawFreeRoom() const;

    QuestionRules m_rules;
    DoorFlags m_doors;
    int m_room = kStartRoom;
    int m_facing = 0;
    int m_level = 1;
    int m_lives = 1;
    long long m_score = 0;
    std::array<int, 3> m_keyRooms{-1, -1, -1};
    std::array<int, 3> m_swagRooms{-1, -1, -1};
    int m_skullRoom = -1;
    int m_tokenRoom = -1;
    bool m_tokenActive = false;
    int m_keysCollected = 0;
    int m_swagsCollected = 0;
    int m_skullInterval = 30000;
};

} // namespace qv::doors
