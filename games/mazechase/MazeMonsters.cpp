/*
 * Moves the two monsters by turns. A tick first probes all four directions of the monster on turn,
 * then picks a step from the signs and sizes of its distances to the box, and tests the touch at
 * the new place. The places and the turn are kept here between ticks.
 */
#include "MazeMonsters.h"
#include "core/runtime/Random.h"
#include <cstdlib>

namespace qv::maze {

bool MonsterMayEnter(uint32_t colour)
{
    // Drops the top byte, so a colour read with its alpha set still matches.
    colour &= 0xFFFFFFu;
    return colour == kBlack || colour == kWhite || colour == kYellow;
}

bool Monsters::free(int m, Dir d, const Scale& at, ColourReader& reader) const
{
    // 19 probes along the monster's side.
    return ProbesPass(this->at(m), d, 19, at, reader, [](int, int, uint32_t colour) { return !MonsterMayEnter(colour); });
}

bool Monsters::Touches(const Rect& monster, const Rect& box)
{
    const auto within = [](int p, int lo, int hi) { return lo < p && p < hi; };
    // A point exactly on the box's edge does not count: a right edge 240 past the box's left edge
    // misses, one 241 past it is within.
    const bool across = within(monster.right() - 240, box.left, box.right()) ||
                        within(monster.left + 240, box.left, box.right());
    const bool down = within(monster.bottom() - 120, box.top, box.bottom()) ||
                      within(monster.top + 120, box.top, box.bottom());
    return across && down;
}

MonsterMove Monsters::tick(const Rect& box, const Scale& at, ColourReader& reader)
{
    const int m = m_turn;
    std::array<bool, 5> isFree{};
    for (int d = 1; d <= 4; ++d) isFree[static_cast<std::size_t>(d)] = free(m, static_cast<Dir>(d), at, reader);

    Rect& me = m_places[static_cast<std::size_t>(m)];
    // Distances between the centres (whole twips at design scale).
    const int dx = (2 * me.left + me.width - 2 * box.left - box.width) / 2;
    const int dy = (2 * me.top + me.height - 2 * box.top - box.height) / 2;
    // With dx 300 and dy 1000, monster 0 goes across first (1200 >= 1000) and monster 1 goes down
    // or up first (300 < 4000).
    const bool horizontalFirst = m == 0 ? 4 * std::abs(dx) >= std::abs(dy) : std::abs(dx) >= 4 * std::abs(dy);

    MonsterMove move{m, 0, false};
    static constexpr char kLetters[] = {0, 'L', 'R', 'U', 'D'};
    const auto go = [&](Dir d) {
        if (!isFree[static_cast<std::size_t>(d)]) return false;
        me = Stepped(me, d);
        move.letter = kLetters[static_cast<int>(d)];
        return true;
    };
    const auto horizontal = [&] { return go(dx < 0 ? Dir::Right : Dir::Left); };
    const auto vertical = [&] { return go(dy <= 0 ? Dir::Down : Dir::Up); };
    bool moved = horizontalFirst ? (horizontal() || vertical()) : (vertical() || horizontal());
    if (!moved) {
        std::array<bool, 5> tried{};
        // A direction may be drawn more than once; the loop ends at a step or once each of the
        // four has failed.
        while (!(tried[1] && tried[2] && tried[3] && tried[4])) {
            const int r = static_cast<int>(Rnd() * 4) + 1;
            if (go(static_cast<Dir>(r))) break;
            tried[static_cast<std::size_t>(r)] = true;
        }
    }
    move.touch = Touches(me, box);
    m_turn = 1 - m_turn;
    return move;
}

} // namespace qv::maze
