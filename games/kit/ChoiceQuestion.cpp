/*
 * Keeps the rules of a choice question, the record of asked pairs and the places of the clock
 * hand, without touching a control. ask fills the rows and begins the asking turn; tick and click
 * then drive it to Closed, by way of a revealing turn if the time or the wrong clicks run out.
 * Starting the clock afresh raises m_restarts, which the caller compares with the count it last
 * saw. AskedCycle stands apart: draw marks a pair and close counts the finished questions.
 */
#include "ChoiceQuestion.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include <algorithm>
#include <cmath>

namespace qv::games {

void AskedCycle::reset(int pairs)
{
    m_asked.assign(static_cast<size_t>(std::max(0, pairs)), false);
    m_closed = 0;
}

int AskedCycle::draw()
{
    const int n = pairs();
    if (n == 0) return -1;
    // A full cycle never stays open: with every pair asked the marks are cleared first.
    if (std::all_of(m_asked.begin(), m_asked.end(), [](bool b) { return b; })) m_asked.assign(m_asked.size(), false);
    int k;
    // Draws again until an unmarked pair comes up. The clearing above guarantees there is one, so
    // the loop can end; the index stays in range as long as Rnd() is below 1.
    do {
        k = static_cast<int>(std::floor(Rnd() * n));
    } while (m_asked[static_cast<size_t>(k)]);
    m_asked[static_cast<size_t>(k)] = true;
    return k;
}

bool AskedCycle::asked(int pair) const
{
    return pair >= 0 && pair < pairs() && m_asked[static_cast<size_t>(pair)];
}

void AskedCycle::close()
{
    // Counts closed questions, not drawn ones: with three pairs, the third close clears the marks
    // and the count together.
    if (++m_closed >= pairs()) {
        m_closed = 0;
        m_asked.assign(m_asked.size(), false);
    }
}

const std::array<HandOffset, 12>& ClockHandSteps()
{
    // The tip's place after each step, summed from the moves of one step each:
    // +250+50, +300+300, +50+250, -50+250, -300+300, -250+50, then back the same way up.
    static const std::array<HandOffset, 12> places = [] {
        static constexpr std::array<HandOffset, 12> moves{{{250, 50},
                                                           {300, 300},
                                                           {50, 250},
                                                           {-50, 250},
                                                           {-300, 300},
                                                           {-250, 50},
                                                           {-250, -50},
                                                           {-300, -300},
                                                           {-50, -250},
                                                           {50, -250},
                                                           {300, -300},
                                                           {250, -50}}};
        std::array<HandOffset, 12> p{};
        HandOffset at;
        // The running sums go round the dial: the third place is (600, 600), the sixth (0, 1200),
        // and the twelfth is back at (0, 0).
        for (size_t i = 0; i < moves.size(); ++i) {
            at.x += moves[i].x;
            at.y += moves[i].y;
            p[i] = at;
        }
        return p;
    }();
    return places;
}

void ChoiceQuestion::ask(const std::vector<QString>& answers, int pair, int rows, bool waitsForSound)
{
    *this = ChoiceQuestion();
    const int n = static_cast<int>(answers.size());
    // A pair out of range leaves the freshly reset question without rows.
    if (pair < 0 || pair >= n) return;
    m_pair = pair;
    m_right = answers[static_cast<size_t>(pair)];
    // With fewer pairs than rows wanted, there is one row per pair. n is at least 1 here, so the
    // clamp's bounds are in order.
    rows = std::clamp(rows, 1, n);
    m_rows.assign(static_cast<size_t>(rows), Row{});
    m_rightRow = static_cast<int>(std::floor(Rnd() * rows));
    m_rows[static_cast<size_t>(m_rightRow)] = {pair, m_right, true};
    // The other rows take pairs other than the asked one, all different.
    const std::vector<int> others = activity::DrawDistinct(rows - 1, n - 1);
    size_t next = 0;
    for (int r = 0; r < rows; ++r) {
        if (r == m_rightRow) continue;
        int k = others[next++];
        // The draw runs over one pair fewer, and this step skips the asked one: with pair 2 of 5,
        // draws 0 and 1 stay, while 2 and 3 become 3 and 4.
        if (k >= pair) ++k;
        m_rows[static_cast<size_t>(r)] = {k, answers[static_cast<size_t>(k)], true};
    }
    m_phase = Phase::Asking;
    m_interval = kAskingInterval;
    m_running = !waitsForSound;
}

void ChoiceQuestion::soundHeard()
{
    // A wrong click during the sound has already started the clock through resetClock; the sound's
    // end must not start that turn over.
    if (m_phase != Phase::Asking || m_running) return;
    m_running = true;
    ++m_restarts;
}

const QString& ChoiceQuestion::answer(int row) const
{
    static const QString none;
    return row >= 0 && row < rows() ? m_rows[static_cast<size_t>(row)].answer : none;
}

int ChoiceQuestion::pairOfRow(int row) const { return row >= 0 && row < rows() ? m_rows[static_cast<size_t>(row)].pair : -1; }

bool ChoiceQuestion::rowShown(int row) const { return row >= 0 && row < rows() && m_rows[static_cast<size_t>(row)].shown; }

HandOffset ChoiceQuestion::hand() const
{
    // The first tick of a turn does not move the hand: after tick t it has made t - 1
    // steps (and after the thirteenth it points up again).
    return m_step <= 1 ? HandOffset{} : ClockHandSteps()[static_cast<size_t>(m_step - 2)];
}

void ChoiceQuestion::resetClock()
{
    m_step = 0;
    // This also starts a clock that was still waiting for the sound.
    m_running = true;
    ++m_restarts;
}

void ChoiceQuestion::reveal()
{
    m_wrong = kMostWrongClicks;
    m_phase = Phase::Revealing;
    // Rows are compared by their answer, not their pair, so another pair with the same answer
    // stays visible too.
    for (Row& r : m_rows)
        if (r.answer != m_right) r.shown = false;
    m_interval = kRevealInterval;
    resetClock();
}

ChoiceQuestion::Event ChoiceQuestion::finish(Phase how, Event e)
{
    m_phase = how;
    m_running = false;
    return e;
}

ChoiceQuestion::Event ChoiceQuestion::tick()
{
    if (!open() || !m_running) return Event::None;
    // The tick that finds m_step already at kClockSteps ends the turn, so a turn takes kClockSteps
    // + 1 ticks.
    if (m_step < kClockSteps) {
        ++m_step;
        return Event::Moved;
    }
    // The twelfth step brings the hand back up and ends the turn.
    m_step = 0;
    if (m_phase == Phase::Asking) {
        reveal();
        return Event::Revealed;
    }
    // The revealing turn ends in Failed, as click accepts nothing once the right answer is shown.
    return finish(Phase::Closed, Event::Failed);
}

ChoiceQuestion::Event ChoiceQuestion::click(int row)
{
    if (m_phase != Phase::Asking || !rowShown(row)) return Event::None;
    // An equal answer from another pair counts as right, since the player could not tell the two
    // apart.
    if (m_rows[static_cast<size_t>(row)].answer == m_right) return finish(Phase::Closed, Event::Right);
    m_rows[static_cast<size_t>(row)].shown = false;
    if (++m_wrong >= kMostWrongClicks) {
        reveal();
        return Event::Revealed;
    }
    // A wrong click short of the limit gives the player a full new turn.
    resetClock();
    return Event::Wrong;
}

} // namespace qv::games
