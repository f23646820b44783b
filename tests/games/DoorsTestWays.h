#pragma once
// The ways through a Doors maze, as a test walks them.
#include "games/doors/DoorsGame.h"
#include <deque>
#include <map>

namespace doorstest {

// The first step (a direction) of a shortest way from room `from` to `to`, not through
// `avoid`: through the doors `doors` has open, or round the edges with every door open
// (level 1) where it is null; -1 where there is none.
inline int FirstStep(int from, int to, int avoid, const qv::doors::DoorFlags* doors = nullptr)
{
    std::map<int, int> first{{from, -1}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        if (room == to) return first[room];
        for (int d = 0; d < 4; ++d) {
            const int n = qv::doors::Neighbour(room, d);
            if (n == avoid || first.count(n) || (doors && !doors->has(d, room))) continue;
            first[n] = room == from ? d : first[room];
            queue.push_back(n);
        }
    }
    return -1;
}

} // namespace doorstest
