#pragma once
// The two spelling doors of Doors without their window. The anagram door: the trimmed
// answer with some or all of its letters as gaps, the missing letters on shuffled tiles
// (in lower case), a press of the tile with the next letter sending it flying to the
// line, a wrong press lighting a lamp. The typing door: the answer with up to 12 of its
// letters and digits as gaps from a random start, filled from the left by keys that
// match both cases; a wrong key is marked until the next right one. In both the lamps
// light on wrong answers and with time; the fifth gives the question up.
//
//   AnagramDoor a;  a.ask(answer, level, alphabet, charset);
//   a.press(slot) == AnagramDoor::Press::Right -> the tile flies; a.land() when it arrives
//   TypingDoor t;   t.ask(answer, level, alphabet);
//   t.press(keyPlace)                          // a clicked or a typed key
#include "activities/typing/TypingKeys.h"
#include "games/kit/Lamps.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::doors {

// Tiles on the anagram door by level: 2 x level + 2, at most 10.
int AnagramTileLimit(int level);
// Gaps on the typing door by level: 2 x level + 2, at most 12.
int TypingGapLimit(int level);

class AnagramDoor {
public:
    static constexpr int kSlots = 10;   // tiles 1..10

    enum class Press {
        Ignored,   // no tile there, or the question is over
        Right,     // the tile flies (taking over a flight under way)
        Wrong,     // a lamp lit
        Failed     // the fifth lamp: the whole answer shows, every tile goes
    };
    enum class Landing { Placed, Solved };

    // A new question on the answer (trimmed here). Draws the run's start (a partial
    // anagram) and then each tile's slot.
    void ask(const QString& answer, int level, const QString& alphabet, int fontCharset);

    const QString& answer() const { return m_answer; }
    int letterCount() const { return m_letters; }
    int tileLimit() const { return m_limit; }
    int tileCount() const { return std::min(m_letters, m_limit); }
    // The answer's places (0-based) that are tiles.
    const std::vector<int>& hiddenPlaces() const { return m_hidden; }
    // The caption of the tile in slot 1..10: a space, the letter in lower case, a space.
    QString tileText(int slot) const;
    bool tileShown(int slot) const;
    // The answer line: a gap mark for each letter still to come.
    const QString& line() const { return m_line; }
    // The place (0-based) of the next gap, or -1.
    int nextGap() const { return m_nextGap; }
    int flyingTile() const { return m_flying; }
    const games::Lamps& lamps() const { return m_lamps; }
    bool over() const { return m_lamps.failed() || m_lamps.solved(); }

    Press press(int slot);
    // The flying tile has reached the line: its letter takes the gap's place.
    Landing land();
    // The lamp clock's tick: true when it lit the fifth lamp.
    bool lampTick();

private:
    Press fail();

    QString m_answer, m_line;
    int m_fontCharset = 0;
    int m_letters = 0, m_limit = 4;
    std::vector<int> m_hidden;
    std::array<QString, kSlots + 1> m_tiles{};
    std::array<bool, kSlots + 1> m_shown{};
    int m_nextGap = -1;
    int m_flying = -1;
    games::Lamps m_lamps;
};

class TypingDoor {
public:
    enum class Key {
        Ignored,   // a red key, no gap left, or the question is over
        Right,     // the gap is filled; every red key back to normal
        Solved,    // the last gap filled: the lamps green
        Wrong,     // the key red, a lamp lit
        Failed     // the fifth lamp: the whole answer shows
    };

    // A new question on the answer as it stands (not trimmed). Draws the gaps' start
    // when the answer has more typable characters than the level's gaps.
    void ask(const QString& answer, int level, const QString& alphabet);

    const QString& answer() const { return m_answer; }
    // The answer as shown: a gap mark at each character still to type; the whole
    // answer once failed.
    const QString& display() const { return m_display; }
    int nextGap() const;
    int typable() const { return m_typable; }
    const games::Lamps& lamps() const { return m_lamps; }
    const activity::KeyMarks& marks() const { return m_marks; }
    bool over() const { return m_lamps.failed() || m_lamps.solved(); }

    // A key pressed, on the screen or on the keyboard (mapped onto its on-screen key).
    Key press(const activity::KeyPlace& key);
    bool lampTick();

private:
    QString m_answer, m_display;
    int m_typable = 0;
    games::Lamps m_lamps;
    activity::KeyMarks m_marks;
};

} // namespace qv::doors
