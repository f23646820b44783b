#pragma once
// The boxes of a Jump! level the figure can reach from its start place, found by a search
// over the figure's moves under the game's own rules: every 20 ms the held arrow steps
// it (or none is held), Up starts a jump where it stands, and every 10 ms the jump
// rises or the fall drops it, the probes reading the level's colours (ColourAt of the
// game as it stands). Crumbling blocks hold as long as the search goes; a place where a
// spike touches the figure leads nowhere. Each box's least air on the way is kept, the
// water taken at its highest.
#include "games/jump/JumpEngine.h"
#include <array>
#include <cstdint>
#include <queue>
#include <functional>
#include <unordered_map>

namespace jumpsearch {

using namespace qv::jump;

struct Reach {
    std::array<bool, kBoxes> boxes{};
    std::array<int, kBoxes> air{};   // the least air used on the way to each box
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

    // The air a 20 ms step uses: 6 twips on land, the level's drain under the water
    // (standing at its highest).
    int stepAir(int top) const
    {
        if (!g.water.empty() && top > g.water.back().r.top) return 6 * g.map().drainUnderWater;
        return 6;
    }

    Reach run()
    {
        Reach reach;
        reach.air.fill(-1);
        const Rect start = g.figure;
        push(start.left, start.top, -1, 0);
        while (!m_queue.empty()) {
            const auto [air, s] = m_queue.top();
            m_queue.pop();
            if (m_best[key(s.left, s.top, s.jump)] < air) continue;
            ++reach.places;
            for (int b = 0; b < kBoxes; ++b)
                if (FigureTouches(at(s.left, s.top), g.boxes[static_cast<size_t>(b)].r)) {
                    reach.boxes[static_cast<size_t>(b)] = true;
                    int& best = reach.air[static_cast<size_t>(b)];
                    if (best < 0 || air < best) best = air;
                }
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
                    push(n.left, n.top, n.jump, air + stepAir(n.top));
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

    static uint64_t key(int left, int top, int jump)
    {
        return (static_cast<uint64_t>(left + 20000) << 32) | (static_cast<uint64_t>(top + 20000) << 8) |
               static_cast<uint64_t>(jump + 1);
    }
    void push(int left, int top, int jump, int air)
    {
        const uint64_t k = key(left, top, jump);
        auto it = m_best.find(k);
        if (it != m_best.end() && it->second <= air) return;
        m_best[k] = air;
        m_queue.push({air, State{left, top, jump}});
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

    struct Later {
        bool operator()(const std::pair<int, State>& a, const std::pair<int, State>& b) const { return a.first > b.first; }
    };
    JumpEngine& g;
    std::priority_queue<std::pair<int, State>, std::vector<std::pair<int, State>>, Later> m_queue;
    std::unordered_map<uint64_t, int> m_best;
    std::unordered_map<uint64_t, bool> m_side, m_head, m_foot;
};

} // namespace jumpsearch
