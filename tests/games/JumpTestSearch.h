#pragma once
// The boxes of a Jump! level the figure can reach from its start place, found by a search
// over the figure's moves under the game's own rules: every 20 ms the held arrow steps
// it (or none is held), Up starts a jump where it stands, and every 10 ms the jump
// rises or the fall drops it, the probes reading the level's colours (ColourAt of the
// game as it stands). Crumbling blocks hold as long as the search goes and the lift stays
// where it stands (a caller models riding it and blocks gone by searching again from the
// places it gives, on a game changed to match); a place where a spike touches the figure
// leads nowhere. Each box's least air on the way is kept, the water taken at its highest.
#include "games/jump/JumpEngine.h"
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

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
    int places = 0;   // figure places taken
    std::vector<std::pair<int, int>> standing;   // the places (left, top) where the figure stands
};

class Search {
public:
    // The search starts from the figure's place, or from every place of `starts` (on the
    // figure's 60-twip grid); with `maxAir` it goes no further than that air from them.
    explicit Search(JumpEngine& game, std::vector<std::pair<int, int>> starts = {}, int maxAir = -1)
        : g(game), m_starts(std::move(starts)), m_maxAir(maxAir), m_left0(game.figure.left - kSpan / 2 * 60), m_top0(game.figure.top - kSpan / 2 * 60),
          m_best(static_cast<size_t>(kSpan) * kSpan * kJumps, -1), m_lines(static_cast<size_t>(kSpan) * kSpan * 4, -1)
    {
    }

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
        std::vector<bool> placed(static_cast<size_t>(kSpan) * kSpan, false);
        if (m_starts.empty()) m_starts.push_back({g.figure.left, g.figure.top});
        for (const auto& [left, top] : m_starts) push({left, top, -1}, 0);
        // The places in order of the air used on the way (a bucket for each amount).
        for (size_t air = 0; air < m_buckets.size(); ++air) {
            for (size_t i = 0; i < m_buckets[air].size(); ++i) {
                const State s = m_buckets[air][i];
                if (m_best[index(s)] != static_cast<int>(air)) continue;
                ++reach.places;
                const size_t p = place(s.left, s.top);
                if (!placed[p]) {
                    placed[p] = true;
                    if (supported(s.left, s.top)) reach.standing.push_back({s.left, s.top});
                    for (int b = 0; b < kBoxes; ++b)
                        if (FigureTouches(at(s.left, s.top), g.boxes[static_cast<size_t>(b)].r)) {
                            reach.boxes[static_cast<size_t>(b)] = true;
                            int& best = reach.air[static_cast<size_t>(b)];
                            if (best < 0) best = static_cast<int>(air);
                        }
                }
                for (int input = 0; input < 3; ++input) {
                    for (bool up : {false, true}) {
                        State n = s;
                        if (up) {
                            if (n.jump >= 0 || !supported(n.left, n.top)) continue;
                            n.jump = 0;
                        }
                        if (input == 1 && !blocked(n.left - 60, n.top, 0)) n.left -= 60;
                        if (input == 2 && !blocked(n.left + kFigureWidth + 60, n.top, 1)) n.left += 60;
                        for (int tick = 0; tick < 2; ++tick) physics(n);
                        if (hurt(n.left, n.top) || !inside(n)) continue;
                        push(n, static_cast<int>(air) + stepAir(n.top));
                    }
                }
            }
            m_buckets[air].clear();
        }
        return reach;
    }

private:
    static constexpr int kSpan = 400;    // places across and down, 60 twips apart
    static constexpr int kJumps = 19;    // no jump, or 0..17 ticks of one
    struct State {
        int left, top, jump;   // jump: ticks done of a jump, -1 when none runs
    };
    static Rect at(int left, int top) { return {left, top, kFigureWidth, kFigureHeight}; }

    bool inside(const State& s) const
    {
        const int x = (s.left - m_left0) / 60, y = (s.top - m_top0) / 60;
        return x >= 0 && x < kSpan && y >= 0 && y < kSpan;
    }
    size_t place(int left, int top) const
    {
        return static_cast<size_t>((left - m_left0) / 60) * kSpan + static_cast<size_t>((top - m_top0) / 60);
    }
    size_t index(const State& s) const { return place(s.left, s.top) * kJumps + static_cast<size_t>(s.jump + 1); }

    void push(const State& s, int air)
    {
        if (m_maxAir >= 0 && air > m_maxAir) return;
        int& best = m_best[index(s)];
        if (best >= 0 && best <= air) return;
        best = air;
        if (m_buckets.size() <= static_cast<size_t>(air)) m_buckets.resize(static_cast<size_t>(air) + 1);
        m_buckets[static_cast<size_t>(air)].push_back(s);
    }

    // The game's probe lines, each read once for a place: 0 left, 1 right, 2 head, 3 feet.
    template <class Read>
    bool line(int left, int top, int which, const Read& read)
    {
        const int x = (left - m_left0) / 60, y = (top - m_top0) / 60;
        if (x < 0 || x >= kSpan || y < 0 || y >= kSpan) return read();
        signed char& known = m_lines[(static_cast<size_t>(x) * kSpan + static_cast<size_t>(y)) * 4 + static_cast<size_t>(which)];
        if (known < 0) known = read() ? 1 : 0;
        return known == 1;
    }
    bool reads(int x0, int dx, int y0, int dy, bool holds) const
    {
        for (int k = 0; k <= 10; ++k) {
            const long c = g.ColourAt(x0 + k * dx, y0 + k * dy);
            if (c == kRed || (holds && (c == kBlue || c == kBlack))) return true;
        }
        return false;
    }
    // The side line `x` beyond the figure standing at `top` reads red.
    bool blocked(int x, int top, int side)
    {
        const int left = side == 0 ? x + 60 : x - kFigureWidth - 60;
        return line(left, top, side, [&] { return reads(x, 0, top, 45, false); });
    }
    bool headBlocked(int left, int top)
    {
        return line(left, top, 2, [&] { return reads(left, 37, top - 60, 0, false); });
    }
    bool supported(int left, int top)
    {
        if (top + kFigureHeight > 6400) return true;
        return line(left, top, 3, [&] { return reads(left, 37, top + 515, 0, true); });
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
public:
    // A spike touches the figure at this place.
    bool hurt(int left, int top) const
    {
        const Rect f = at(left, top);
        const auto across = [&](const Rect& r) { return r.right() > f.left && f.left + 370 > r.left; };
        for (const Block& b : g.spikes)
            if (across(b.r) && b.r.bottom() > f.top && f.top > b.r.top) return true;
        for (const Block& b : g.upSpikes)
            if (across(b.r) && b.r.bottom() > f.bottom() && f.bottom() > b.r.top) return true;
        return false;
    }

private:
    JumpEngine& g;
    std::vector<std::pair<int, int>> m_starts;
    int m_maxAir;
    int m_left0, m_top0;
    std::vector<int> m_best;
    std::vector<signed char> m_lines;
    std::vector<std::vector<State>> m_buckets;
};

} // namespace jumpsearch
