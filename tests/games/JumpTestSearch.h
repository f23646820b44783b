#pragma once
// The boxes of a Jump! level the figure can reach from its start place, found by a search
// over the figure's moves under the game's own rules: every 20 ms the held arrow steps
// it (or none is held), Up starts a jump where it stands, and every 10 ms the jump
// rises or the fall drops it, the probes reading the level's colours (ColourAt of the
// game, the lift and the moving floor where the level puts them). Crumbling blocks hold
// as long as the search goes; a place where a spike touches the figure leads nowhere.
#include "games/jump/JumpEngine.h"
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace jumpsearch {

using namespace qv::jump;

struct Reach {
    std::array<bool, kBoxes> boxes{};
    int count() const
    {
        int n = 0;
        for (bool b : boxes) n += b;
        return n;
    }
    int places = 0;   // figure places visited
};

class Search {
public:
    explicit Search(JumpEngine& game) : g(game) {}

    Reach run()
    {
        Reach reach;
        const Rect start = g.figure;
        push(start.left, start.top, -1);
        while (!m_queue.empty()) {
            const State s = m_queue.front();
            m_queue.pop_front();
            ++reach.places;
            for (int b = 0; b < kBoxes; ++b)
                if (FigureTouches(at(s.left, s.top), g.boxes[static_cast<size_t>(b)].r)) reach.boxes[static_cast<size_t>(b)] = true;
            for (int input = 0; input < 3; ++input) {
                for (bool up : {false, true}) {
                    State n = s;
                    if (up) {
                        if (n.jump >= 0 || !supported(n.left, n.top)) continue;
                        n.jump = 0;
                    }
                    if (input == 1 && !blocked(n.left - 60, n.top)) n.left -= 60;
                    if (input == 2 && !blocked(n.left + kFigureWidth + 60, n.top)) n.left += 60;
                    for (int tick = 0; tick < 2; ++tick) physics(n);
                    if (hurt(n)) continue;
                    push(n.left, n.top, n.jump);
                }
            }
        }
        return reach;
    }

private:
    struct State {
        int left, top, jump;   // jump: ticks done of a jump, -1 when none runs
    };
    static Rect at(int left, int top) { return {left, top, kFigureWidth, kFigureHeight}; }

    void push(int left, int top, int jump)
    {
        const uint64_t key = (static_cast<uint64_t>(left + 20000) << 32) | (static_cast<uint64_t>(top + 20000) << 8) |
                             static_cast<uint64_t>(jump + 1);
        if (!m_seen.insert(key).second) return;
        m_queue.push_back({left, top, jump});
    }

    // Cached line reads of the game's probes.
    bool cached(std::unordered_map<uint64_t, bool>& cache, int x, int y, const std::function<bool()>& read)
    {
        const uint64_t key = (static_cast<uint64_t>(x + 20000) << 32) | static_cast<uint64_t>(y + 20000);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
        return cache[key] = read();
    }
    bool line(int x0, int dx, int y0, int dy, bool (*match)(long))
    {
        for (int k = 0; k <= 10; ++k)
            if (match(g.ColourAt(x0 + k * dx, y0 + k * dy))) return true;
        return false;
    }
    static bool Red(long c) { return c == kRed; }
    static bool Holds(long c) { return c == kRed || c == kBlue || c == kBlack; }
    bool blocked(int x, int top)
    {
        return cached(m_side, x, top, [&] { return line(x, 0, top, 45, Red); });
    }
    bool headBlocked(int left, int top)
    {
        return cached(m_head, left, top, [&] { return line(left, 37, top - 60, 0, Red); });
    }
    bool supported(int left, int top)
    {
        if (top + kFigureHeight > 6400) return true;
        return cached(m_foot, left, top, [&] { return line(left, 37, top + 515, 0, Holds); });
    }
    void physics(State& s)
    {
        if (s.jump >= 0) {
            if (!headBlocked(s.left, s.top)) s.top -= 60;
            if (++s.jump >= 18) s.jump = -1;
            return;
        }
        if (!supported(s.left, s.top)) s.top += 60;
    }
    bool hurt(const State& s)
    {
        const Rect f = at(s.left, s.top);
        const auto across = [&](const Rect& r) { return r.right() > f.left && f.left + 370 > r.left; };
        for (const Block& b : g.spikes)
            if (across(b.r) && b.r.bottom() > f.top && f.top > b.r.top) return true;
        for (const Block& b : g.upSpikes)
            if (across(b.r) && b.r.bottom() > f.bottom() && f.bottom() > b.r.top) return true;
        return false;
    }

    JumpEngine& g;
    std::deque<State> m_queue;
    std::unordered_set<uint64_t> m_seen;
    std::unordered_map<uint64_t, bool> m_side, m_head, m_foot;
};

} // namespace jumpsearch
