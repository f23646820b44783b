#pragma once
// The five warning lamps of the spelling questions (the Doors anagram and typing doors,
// Invaders II): off at the start, lit one by one (a wrong answer, or time passing), the
// fifth giving the question up; all green once it is solved. The state is plain; the
// window paints it onto its five shapes.
//
//   Lamps lamps;                                        // lamps.reset() for a question
//   if (lamps.light()) ...the fifth: failed...
//   PaintLamps(lamps, {&Shape3(0), ..., &Shape3(4)});
#include <array>

namespace qv {
class VbShape;
}

namespace qv::games {

class Lamps {
public:
    static constexpr int kCount = 5;
    // &HBBGGRR: off (RGB 192, 255, 255), lit (red), solved (green).
    static constexpr unsigned kOff = 16777152, kLit = 255, kSolved = 65280;

    void reset()
    {
        m_lit = -1;
        m_solved = false;
    }
    // Lights the next lamp; true when that was the fifth (the question has failed).
    // Nothing once all five are lit.
    bool light()
    {
        if (m_lit < kCount - 1) ++m_lit;
        return failed();
    }
    void solve() { m_solved = true; }

    // -1 when none is lit, else the index of the last lamp lit (4: failed).
    int lit() const { return m_lit; }
    bool failed() const { return m_lit >= kCount - 1; }
    bool solved() const { return m_solved; }
    unsigned colour(int lamp) const { return m_solved ? kSolved : lamp <= m_lit ? kLit : kOff; }

private:
    int m_lit = -1;
    bool m_solved = false;
};

// Fills the five shapes with the lamps' colours.
void PaintLamps(const Lamps& lamps, const std::array<VbShape*, Lamps::kCount>& shapes);

} // namespace qv::games
