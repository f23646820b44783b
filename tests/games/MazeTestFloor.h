#pragma once
// The maze chase's floor painted from the board's data in the window's stacking order,
// for tests that probe it without a window, and the box's shortest way between two
// places over it.
#include "games/mazechase/MazeBoard.h"
#include <algorithm>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <vector>

namespace mazetest {

using namespace qv::maze;

inline constexpr uint32_t kMagenta = 0xC040E0, kBlue = 0x3060F0;

// The box, the monsters, the walls and bands, the shown squares, the black floor.
class Floor : public ColourReader {
public:
    std::array<bool, 4> shown{true, true, true, true};
    std::optional<Rect> box;
    std::array<std::optional<Rect>, 2> monsters;
    Scale scale;

    uint32_t at(double px, double py) override
    {
        const double x = (px - scale.offsetX) / scale.s, y = py / scale.s;
        const auto in = [x, y](const Rect& r) { return r.left <= x && x < r.right() && r.top <= y && y < r.bottom(); };
        if (box && in(*box)) return kYellow;
        for (size_t m = 0; m < 2; ++m)
            if (monsters[m] && in(*monsters[m])) return m == 0 ? kMagenta : kBlue;
        for (const Rect& w : kWalls)
            if (in(w)) return kRed;
        for (const Rect& b : {kBottomBand, kRightBand, kLeftBand})
            if (in(b)) return kRed;
        for (size_t k = 0; k < 4; ++k)
            if (shown[k] && in(kSquares[k])) return kGreen;
        return kBlack;
    }
};

inline Rect BoxAt(int left, int top) { return {left, top, kBoxStart.width, kBoxStart.height}; }

inline constexpr std::array<Dir, 4> kDirs{Dir::Left, Dir::Right, Dir::Up, Dir::Down};

// Every place the box reaches from `from`; for each, the directions it was entered by.
inline std::map<std::pair<int, int>, std::set<Dir>> BoxReach(Floor& floor, Rect from = kBoxStart)
{
    std::map<std::pair<int, int>, std::set<Dir>> seen;
    std::queue<Rect> todo;
    seen[{from.left, from.top}];
    todo.push(from);
    while (!todo.empty()) {
        const Rect r = todo.front();
        todo.pop();
        for (Dir d : kDirs) {
            if (!BoxMayStep(d, r, floor.shown, floor.scale, floor)) continue;
            const Rect n = Stepped(r, d);
            auto [it, fresh] = seen.try_emplace({n.left, n.top});
            it->second.insert(d);
            if (fresh) todo.push(n);
        }
    }
    return seen;
}

// The arrow keys of a shortest way of the box from one place to another that stands on
// no shown square on the way, over what a reader shows; empty when there is none.
inline std::vector<int> KeysTo(ColourReader& reader, const Scale& scale, const std::array<bool, 4>& shown, Rect from, Rect to)
{
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, Dir>> came;
    std::queue<Rect> todo;
    came[{from.left, from.top}] = {{from.left, from.top}, Dir::Left};
    todo.push(from);
    const auto onShownSquare = [&](const Rect& r) {
        for (size_t k = 0; k < 4; ++k)
            if (shown[k] && r.left == kSquares[k].left && r.top == kSquares[k].top) return true;
        return false;
    };
    while (!todo.empty()) {
        const Rect r = todo.front();
        todo.pop();
        if (r.left == to.left && r.top == to.top) break;
        for (Dir d : kDirs) {
            if (!BoxMayStep(d, r, shown, scale, reader)) continue;
            const Rect n = Stepped(r, d);
            if (came.count({n.left, n.top})) continue;
            came[{n.left, n.top}] = {{r.left, r.top}, d};
            if (!(n.left == to.left && n.top == to.top) && onShownSquare(n)) continue;
            todo.push(n);
        }
    }
    if (!came.count({to.left, to.top})) return {};
    std::vector<int> keys;
    for (std::pair<int, int> at{to.left, to.top}; at != std::pair<int, int>{from.left, from.top};) {
        const auto& [prev, d] = came[at];
        keys.push_back(d == Dir::Left ? 37 : d == Dir::Right ? 39 : d == Dir::Up ? 38 : 40);
        at = prev;
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

inline std::vector<int> KeysTo(Floor& floor, Rect from, Rect to) { return KeysTo(floor, floor.scale, floor.shown, from, to); }

} // namespace mazetest
