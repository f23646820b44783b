#pragma once
// The two monsters of the maze chase: one of them acts in each tick, in turn. It finds
// its free ways by the colours 50 beyond each side (only black floor, white and the
// yellow box are free), steps 120 towards the box along the axis it prefers, else
// along the other one, else in a random free direction, and then tests whether it
// touches the box. Monster 0 closes the horizontal distance first, monster 1 the
// vertical one.
//
//   MonsterMove m = monsters.tick(box, at, reader);   // the window's monster timer
//   if (m.touch) ...a life is lost...
#include "MazeBoard.h"
#include <array>

namespace qv::maze {

struct MonsterMove {
    int monster = 0;   // the monster that acted
    char letter = 0;   // 'L', 'R', 'U' or 'D' for its step; 0 when it stayed
    bool touch = false;
};

// Whether a colour lets a monster in.
bool MonsterMayEnter(uint32_t colour);

class Monsters {
public:
    const Rect& at(int m) const { return m_places.at(static_cast<std::size_t>(m)); }
    // The monster that acts in the next tick.
    int turn() const { return m_turn; }
    // Both back at their start places; the turn goes on.
    void backToStart() { m_places = kMonsterStart; }
    // A monster put somewhere (tests).
    void place(int m, const Rect& r) { m_places.at(static_cast<std::size_t>(m)) = r; }
    void setTurn(int m) { m_turn = m; }

    // One tick: the monster whose turn it is moves at most one step and is tested for a
    // touch; the turn passes to the other monster.
    MonsterMove tick(const Rect& box, const Scale& at, ColourReader& reader);
    // Whether monster m could step in direction d now.
    bool free(int m, Dir d, const Scale& at, ColourReader& reader) const;

    // Whether a monster's place touches the box: the points 240 inside its left and right
    // edges and 120 inside its top and bottom edges, each strictly within the box.
    static bool Touches(const Rect& monster, const Rect& box);

private:
    std::array<Rect, 2> m_places = kMonsterStart;
    int m_turn = 0;
};

} // namespace qv::maze
