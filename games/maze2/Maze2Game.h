#pragma once
// Maze II without its window: the answer of a pair stands over a walled letter maze with
// its letters hidden (all of them, or a run of twelve); copies of the hidden letters lie
// on the maze among random letters. The learner steers the green cell with the arrow
// keys and zaps the hidden letters in order with Z; a wrong zap turns the cell red for a
// second's standstill. A completed word scores the time left on the bar, lays new walls
// and the next word at once, with the player and the monsters where they stand. Monster
// 1 chases from the start; monsters 2, 3 and 4 join after 6, 12 and 18 words. A catch or
// an empty time bar flashes the window 59 times and costs one of three lives; the
// player and the monsters start again from their corners with the same word.
//
//   Maze2Game game;
//   if (!game.setUp(quiz::QuizPairs::Current(), ExerciseCharset())) refuse;
//   game.key(keyCode);                  // Form_KeyDown and the on-screen keys
//   game.monsterTick(m, at);            // Timer1 to Timer4, every game.interval(m) ms
//   game.pauseOver();                   // Timer5, one second after a wrong zap (and the load)
//   game.caughtTick();                  // Timer6, every 50 ms while phase() is Caught
//   game.barTick(scale);                // Timer7, every 100 ms
#include "Maze2Walls.h"
#include "games/kit/Flashing.h"
#include "quizzes/kit/QuestionKit.h"
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv::maze2 {

inline constexpr int kMonsters = 4;
inline constexpr int kPlayerStart = 82;
inline constexpr std::array<int, kMonsters> kMonsterStarts{0, 14, 150, 164};
// A monster joins once more words than this are complete (monster 1 plays from the start).
inline constexpr std::array<int, kMonsters> kJoinsAfter{0, 6, 12, 18};
inline constexpr std::array<int, kMonsters> kFirstIntervals{800, 900, 1000, 1100};
// The speed rule shortens the intervals by 6 ms a word without end; they stop here.
inline constexpr int kShortestInterval = 20;
inline constexpr int kMostMissing = 12;
inline constexpr int kLives = 3;
inline constexpr int kCaughtFlashes = 59;
// The time bar, in design twips: full, and what each 100 ms tick takes.
inline constexpr double kBarFull = 5295;
inline constexpr double kBarStep = 18;
inline constexpr int kLetterPoints = 10;

// Key codes.
inline constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyX = 88, kKeyZ = 90;

enum class Phase {
    Playing,   // the active monsters and the time bar run
    Caught,    // the window flashes; keys do nothing
    Over       // the last life is lost; nothing moves any more
};

// What a key did.
struct KeyResult {
    bool taken = false;         // it passed the gate (no pause, no flashing, no game over)
    bool replay = false;        // X in a Sound Match game: the prompt's sound again
    int from = -1;              // a move: the cell left
    bool zapped = false;        // Z took the next hidden letter
    bool wrong = false;         // Z on another letter or an empty cell: red, one second's pause
    bool wordComplete = false;  // the last letter: the next word is laid out
    std::vector<int> joined;    // monsters (0-based) that joined with the word
    bool caught = false;        // the player stands on an active monster
};

// A cell's Left and Top as the window shows them (scaled twips); DesignPlace at design size.
using CellPlace = std::function<QPointF(int cell)>;

class Maze2Game {
public:
    // A game over the pairs: refused (false) when any answer is empty once trimmed or
    // holds no letter. The first word is laid out and walls stand 1 in 3.
    bool setUp(const quiz::QuizPairs& pairs, int fontCharset);

    // --- the keys ---
    KeyResult key(int keyCode);
    // Whether the keys pass: not paused, not caught, not over.
    bool keysOpen() const { return !m_paused && m_phase == Phase::Playing; }

    // --- the monsters ---
    struct MonsterStep {
        bool moved = false;
        bool caught = false;
    };
    // One step of monster m (0-based) towards the player, distances taken between the
    // places `at` gives.
    MonsterStep monsterTick(int m, const CellPlace& at = DesignPlace);
    // The way monster m would take from where it stands (no move), or none when it would
    // draw at random.
    std::optional<Dir> chase(int m, const CellPlace& at = DesignPlace) const;
    int monsterCell(int m) const { return m_monsters.at(static_cast<size_t>(m)); }
    bool monsterActive(int m) const { return m_active.at(static_cast<size_t>(m)); }
    int interval(int m) const { return m_intervals.at(static_cast<size_t>(m)); }

    // --- the pause, the time bar, the catch ---
    bool paused() const { return m_paused; }
    void pauseOver();
    enum class BarTick { Running, Empty };
    BarTick barTick(double scale = 1);
    // The bar's height in design twips, and whether it shows (not between its running
    // out and the restart).
    double bar() const { return m_bar; }
    bool barShown() const { return m_barShown; }
    enum class CaughtTick {
        Flash,      // the window shows flashing().colour()
        Restarted,  // a life lost, the player and the monsters back at their corners
        GameOver,   // the last life lost
        Idle        // not caught
    };
    CaughtTick caughtTick();
    const games::Flashing& flashing() const { return m_flashing; }

    // --- what the window shows ---
    Phase phase() const { return m_phase; }
    int player() const { return m_player; }
    // The player's cell is red after a wrong zap until the pause is over.
    bool playerRed() const { return m_red; }
    const QString& cell(int c) const { return m_cells.at(static_cast<size_t>(c)); }
    bool cellTaken(int c) const { return m_taken.at(static_cast<size_t>(c)); }
    const Maze2Walls& walls() const { return m_walls; }
    const QString& answer() const { return m_answer; }
    // The answer line: the answer with its hidden letters as the mask character.
    const QString& shown() const { return m_shown; }
    // The place (0-based) of the next hidden letter in the answer, -1 when none is left.
    int nextHidden() const { return m_next; }
    // The hidden letters as the maze shows them (capitals), in order.
    const std::vector<QChar>& missing() const { return m_missing; }
    int item() const { return m_item; }
    QString prompt() const { return m_pairs.prompt(m_item); }
    MatchKind kind() const { return m_pairs.kind(); }
    int32_t score() const { return m_score; }
    int lives() const { return m_lives; }
    int wordsSolved() const { return m_wordsSolved; }
    int wordsThisCycle() const { return m_wordsThisCycle; }
    const QString& letters() const { return m_letters; }

    // --- tests ---
    Maze2Walls& walls() { return m_walls; }
    void placePlayer(int c) { m_player = c; }
    void placeMonster(int m, int c) { m_monsters.at(static_cast<size_t>(m)) = c; }
    void setActive(int m, bool active) { m_active.at(static_cast<size_t>(m)) = active; }
    void setCell(int c, const QString& caption) { m_cells.at(static_cast<size_t>(c)) = caption; }
    void setWordsSolved(int n) { m_wordsSolved = n; }
    void setPaused(bool p) { m_paused = p; }
    void setBar(double h) { m_bar = h; }

private:
    void layWord();
    void placeCopies(QChar letter, int copies);
    void completeWord(KeyResult& r);
    void join(int m);
    int randomCellAvoiding(std::initializer_list<int> cells) const;
    void catchTest(KeyResult& r);
    void startCatch();
    bool occupiedByOther(int m, int cell) const;

    quiz::QuizPairs m_pairs;
    QString m_letters;
    std::vector<bool> m_used;
    int m_item = 0;
    int m_wordsThisCycle = 0;
    int m_wordsSolved = 0;
    int32_t m_score = 0;
    int m_lives = kLives;
    Phase m_phase = Phase::Playing;

    QString m_answer;
    QString m_shown;
    std::vector<QChar> m_missing;
    int m_next = -1;

    std::array<QString, kCells> m_cells;
    std::array<bool, kCells> m_taken{};
    Maze2Walls m_walls;

    int m_player = kPlayerStart;
    std::array<int, kMonsters> m_monsters = kMonsterStarts;
    std::array<bool, kMonsters> m_active{true, false, false, false};
    std::array<int, kMonsters> m_intervals = kFirstIntervals;

    bool m_paused = true;   // the load's second of standstill
    bool m_red = false;
    double m_bar = kBarFull;
    bool m_barShown = true;
    games::Flashing m_flashing{kCaughtFlashes};
};

} // namespace qv::maze2
