#pragma once
// The choice question of the maze games (Doors' ten answers, Football's question
// screen): one pair is asked, its answer stands in a random row among the answers of
// other pairs, and a clock hand goes round once in thirteen ticks. Up to two wrong
// answers each give a fresh turn of the clock; the third wrong answer, or a turn run
// out, reveals the right answer for one quicker turn, after which the question has
// failed. No widgets here: the panel (ChoicePanel) draws what it says.
//
//   AskedCycle asked;  asked.reset(N);             // at load
//   ChoiceQuestion q;
//   q.ask(answers, asked.draw(), 10, sound);       // a door is reached
//   q.soundHeard();                                // a sound question's clock starts
//   ChoiceQuestion::Event e = q.tick();            // every clock tick
//   ChoiceQuestion::Event e = q.click(row);        // an answer clicked
//   asked.close();                                 // right or failed, it counts
//
// Every draw goes through the program's one random source.
#include <QString>
#include <array>
#include <vector>

namespace qv::games {

// The pairs asked by the questions of a game: none is asked twice within a run of N
// closed questions, a failed one counting like a right one.
class AskedCycle {
public:
    void reset(int pairs);
    int pairs() const { return static_cast<int>(m_asked.size()); }
    // The next pair: Int(Rnd x N), drawn again while it was asked; -1 with no pairs.
    int draw();
    bool asked(int pair) const;
    // A question has closed: after N of them every pair can be asked again.
    void close();
    int closed() const { return m_closed; }

private:
    std::vector<bool> m_asked;
    int m_closed = 0;
};

// The hand's tip in design twips, relative to 12 o'clock, after each step 1..12 of its
// table (step 12 brings it back to 12 o'clock).
struct HandOffset {
    int x = 0, y = 0;
    bool operator==(const HandOffset&) const = default;
};
const std::array<HandOffset, 12>& ClockHandSteps();
inline constexpr int kClockSteps = 12;
inline constexpr int kAskingInterval = 500;
inline constexpr int kRevealInterval = 250;
inline constexpr int kMostWrongClicks = 3;

class ChoiceQuestion {
public:
    enum class Phase { Hidden, Asking, Revealing, Closed };
    enum class Event {
        None,       // nothing happened (an ignored click, a tick of a stopped clock)
        Moved,      // the hand moved a step (or the first tick, which does not move it)
        Wrong,      // a wrong answer: its row goes, the clock starts a fresh turn
        Revealed,   // only the right answer is left, the clock turns quicker
        Right,      // the right answer: the question closes with success
        Failed      // the revealing turn ran out: the question closes, failed
    };

    // Asks pair `pair` of `answers` (a text, or a picture path, per pair) in `rows` rows:
    // the right answer's row Int(Rnd x rows), every other row the answer of another pair
    // (DrawDistinct), so the rows come from different pairs. With fewer pairs than rows
    // there are fewer rows. The clock is at 12 o'clock and runs at once unless the
    // question waits for its sound.
    void ask(const std::vector<QString>& answers, int pair, int rows, bool waitsForSound);
    // The end of the question's sound: a waiting clock starts. Only while asking.
    void soundHeard();

    // One tick of the clock.
    Event tick();
    // A click on the answer of row `row` (ignored while revealing, when closed, or on a
    // row no longer shown). Right when the row's answer equals the asked pair's answer
    // exactly, case and all: two pairs with the same answer give two right rows.
    Event click(int row);
    // Closes the question from outside (Restart, Return, the end of the game).
    void close() { m_phase = Phase::Closed; m_running = false; }

    Phase phase() const { return m_phase; }
    bool open() const { return m_phase == Phase::Asking || m_phase == Phase::Revealing; }
    int pair() const { return m_pair; }
    const QString& rightAnswer() const { return m_right; }
    int rows() const { return static_cast<int>(m_rows.size()); }
    int rightRow() const { return m_rightRow; }
    const QString& answer(int row) const;
    int pairOfRow(int row) const;
    bool rowShown(int row) const;
    int wrongClicks() const { return m_wrong; }

    bool clockRunning() const { return m_running; }
    int interval() const { return m_interval; }
    int clockStep() const { return m_step; }
    // The hand's tip relative to 12 o'clock.
    HandOffset hand() const;
    // Counts the clock's restarts (disabled, then enabled): the panel restarts its timer
    // whenever this changes.
    int restarts() const { return m_restarts; }

private:
    void resetClock();
    void reveal();
    Event finish(Phase how, Event e);

    struct Row {
        int pair = -1;
        QString answer;
        bool shown = true;
    };
    std::vector<Row> m_rows;
    Phase m_phase = Phase::Hidden;
    int m_pair = -1;
    QString m_right;
    int m_rightRow = -1;
    int m_wrong = 0;
    int m_step = 0;
    int m_interval = kAskingInterval;
    bool m_running = false;
    int m_restarts = 0;
};

} // namespace qv::games
