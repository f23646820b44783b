/*
 * Keeps the rules of a clock game free of any window: callers report seconds and matches and act
 * on the result. A game leaves Playing once, by clearing the board or running out of time, and
 * only start() brings it back.
 */
#include "ClockGame.h"
#include "core/state/ProgramState.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

namespace {
int RawAllowance(ClockAllowance rule, int pairs)
{
    switch (rule) {
    case ClockAllowance::FourPerPair: return 4 * pairs - 4;
    case ClockAllowance::FourAndAHalfPerPair: return static_cast<int>(std::floor(4.5 * (pairs - 1)));
    }
    return 0;
}
}

int ClockGame::AllowedSeconds(ClockAllowance rule, int pairs)
{
    // One pair would give 0 seconds by either rule, so it gets the 4 seconds of two pairs. Ten
    // pairs get 36 or 40.
    return std::max(RawAllowance(rule, pairs), RawAllowance(rule, 2));
}

void ClockGame::start(int pairs, ClockAllowance rule)
{
    m_pairs = pairs;
    m_timeLeft = AllowedSeconds(rule, pairs);
    m_matched = 0;
    m_phase = Phase::Playing;
}

ClockGame::Tick ClockGame::tick(bool minimised)
{
    if (m_phase != Phase::Playing || minimised)
        return Tick::Stood;
    --m_timeLeft;
    if (m_timeLeft <= 0) {
        m_phase = Phase::TimedOut;
        return Tick::TimeUp;
    }
    return Tick::Counted;
}

bool ClockGame::pairMatched()
{
    // A match reported after the end is not counted, so a timed-out game cannot become a finished
    // one.
    if (m_phase != Phase::Playing)
        return false;
    m_matched = std::min(m_matched + 1, m_pairs);
    if (m_matched == m_pairs) {
        m_phase = Phase::Finished;
        return true;
    }
    return false;
}

QString ClockGame::finishMessage() const
{
    const QString spare = m_timeLeft == 1 ? AT(146) : AT(147);
    return AT(144) + u' ' + AT(145) + u' ' + QString::number(m_timeLeft) + u' ' + spare;
}

QString ClockGame::timeUpMessage() { return AT(148); }

} // namespace qv::activity
