#pragma once
// The countdown every Against the Clock board runs: the clock label, the one-second
// timer, the finish and time-up boxes. The board window keeps its board and its
// clicks; this keeps the clock (the ClockGame rules) and what the learner sees of it.
#include "ClockGame.h"
#include "core/forms/Form.h"
#include <functional>

namespace qv::activity {

class Countdown {
public:
    Countdown(Form& form, VbTimer& timer, VbLabel& clockLabel, VbLabel& scoreLabel);

    // A new game of `pairs` pairs: the allowed seconds show and the timer runs.
    void start(int pairs, ClockAllowance rule);
    // One tick of the timer. When the time runs out the timer stops, the time-up box
    // shows, and then `timeUp` runs (what the board disables) unless the box's window
    // was unloaded meanwhile.
    void tick(const std::function<void()>& timeUp);
    // A right pair left the board: the score shows; when the board is cleared the clock
    // stops and the finish box shows (with the title given). True when it was cleared.
    bool pairMatched(const QString& finishTitle = QString());

    const ClockGame& game() const { return m_game; }

private:
    Form& m_form;
    VbTimer& m_timer;
    VbLabel& m_clock;
    VbLabel& m_score;
    ClockGame m_game;
};

} // namespace qv::activity
