#pragma once
// What the picture and sound boards of Against the Clock share: the face behind the
// board, the clock and the count of matches, "+" and "-", Restart and Return, the
// countdown, the pairs on the board and the selection. Each board window adds its
// items, its layout and its clicks.
#include "Countdown.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"

namespace qv::activity {

class ClockBoardForm : public ActivityForm {
public:
    // finishTitleId: the activity text of the finish box's title, 0 for none.
    ClockBoardForm(const char* formName, PairOrder order, ClockAllowance allowance, int finishTitleId = 0);

    // The face behind the board.
    VbShape BigShape{this};
    ControlArray<VbShape> Shape3{this};   // 2, 1: the mouth; 0: the clock's square
    ControlArray<VbShape> Shape2{this};   // the eyes
    // The clock and the score.
    VbLabel Label3{this};
    VbLabel Label4{this};
    VbLabel Label5{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command2{this};   // Restart
    VbCommandButton Command3{this};   // Return
    VbTimer Timer1{this};             // the countdown

    int PairCount = 0;
    int TimeLeft() const { return m_clock.game().timeLeft(); }
    int MatchedCount() const { return m_clock.game().matchedCount(); }
    const ClockGame& game() const { return m_clock.game(); }
    const PairBoard& board() const { return m_board; }

    void Timer1_Timer();
    void Command2_Click() { Restart_Click(); }
    void Command3_Click() { Return_Click(); }

protected:
    // The first steps of a load: the pairs on the board (1 to 16, never more than the
    // exercise has) and the clock's captions.
    void StartBoard(const ExercisePairs& pairs);
    // The clock starts with the allowed time, nothing selected, no match.
    void StartClock();
    // "Correct Matches" word-wrapped above the count, centred on it.
    void CentreScoreCaption();
    // A right pair left the board: the count, and the finish box when it was the last.
    void PairLeft();
    // What the board disables when the time is up (after the box).
    virtual void TimeUp() = 0;

    PairBoard m_board;
    PairSelection m_selection;
    Countdown m_clock{*this, Timer1, Label3, Label5};

private:
    ClockAllowance m_allowance;
    int m_finishTitle;
};

} // namespace qv::activity
