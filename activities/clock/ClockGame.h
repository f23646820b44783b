#pragma once
// The rules of Against the Clock that every board of it shares: the allowed time,
// the countdown, the count of matches, the end of the game and its messages.
#include <QString>

namespace qv::activity {

enum class ClockAllowance {
    FourPerPair,         // 4n - 4 seconds (text and picture boards)
    FourAndAHalfPerPair  // floor(4.5 (n - 1)) seconds (sound boards)
};

class ClockGame {
public:
    enum class Phase { Playing, Finished, TimedOut };
    enum class Tick { Counted, TimeUp, Stood };

    // The seconds allowed for a board of n pairs; never less than a board of two pairs
    // is given, so that even a one-pair game has a clock that runs out.
    static int AllowedSeconds(ClockAllowance rule, int pairs);

    void start(int pairs, ClockAllowance rule);

    // One second. A minimised window's clock stands still; at 0 (or below) the time is up.
    Tick tick(bool minimised);
    // A right pair left the board; true when that cleared it (the game is finished).
    bool pairMatched();

    int pairCount() const { return m_pairs; }
    int timeLeft() const { return m_timeLeft; }
    int matchedCount() const { return m_matched; }
    Phase phase() const { return m_phase; }
    bool playing() const { return m_phase == Phase::Playing; }

    // The finish box: "Finished! And with 30 seconds to spare!" in the activity texts.
    QString finishMessage() const;
    // The time-out box.
    static QString timeUpMessage();

private:
    int m_pairs = 0;
    int m_timeLeft = 0;
    int m_matched = 0;
    Phase m_phase = Phase::Playing;
};

} // namespace qv::activity
