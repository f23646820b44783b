#pragma once
// Against the Clock over the text pairs of a Text or Grid Match exercise: numbered
// prompts on the left, the answers shuffled and lettered on the right; every pair
// matched leaves the board, and the board must be cleared before the clock runs out.
#include "Countdown.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"

namespace qv {

class frmTextClock : public activity::ActivityForm {
    QV_ACTIVITY(frmTextClock)
public:
    frmTextClock();

    // The smiling face behind the board, back to front.
    ControlArray<VbShape> Shape4{this};
    VbShape BigShape{this};
    ControlArray<VbShape> Shape3{this};   // 2, 1: the mouth; 0: the clock's square
    ControlArray<VbShape> Shape2{this};   // the eyes
    // The board, rows 0..15 (row 0 designed, the others made at load).
    ControlArray<VbShape> Shape1{this};       // left cells
    ControlArray<VbLabel> Label7{this};       // row numbers
    ControlArray<VbLabel> Label2{this};       // prompts
    ControlArray<VbShape> Label1Shape{this};  // right cells
    ControlArray<VbLabel> Label8{this};       // row letters
    ControlArray<VbLabel> Label1{this};       // answers
    ControlArray<VbLabel> CoverLabel2{this};  // click covers of the left cells
    ControlArray<VbLabel> CoverLabel1{this};  // click covers of the right cells
    // The clock and the score.
    VbLabel Label3{this};
    VbLabel Label4{this};
    VbLabel Label5{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command2{this};   // Restart
    VbCommandButton Command3{this};   // Return
    VbTimer Timer1{this};             // the countdown
    VbTimer& Timer2 = PositionTimer;

    // Game state.
    int PairCount = 0;
    int LeftTextWidth = 4040;
    int RightTextWidth = 4040;
    int TimeLeft() const { return m_clock.game().timeLeft(); }
    int MatchedCount() const { return m_clock.game().matchedCount(); }
    int SelectedLeft() const { return m_selection.left(); }
    int SelectedRight() const { return m_selection.right(); }
    const activity::ClockGame& game() const { return m_clock.game(); }
    const activity::PairBoard& board() const { return m_board; }

    void Form_Load() override;
    void RelayoutHook() override;

    void Label2_Click(int index);
    void Label1_Click(int index);
    void CoverLabel2_Click(int index);
    void CoverLabel1_Click(int index);
    void Timer1_Timer();
    void Command2_Click() { Restart_Click(); }
    void Command3_Click() { Return_Click(); }

private:
    void showPairs();
    void layOutBoard();
    void fitRow(int row);
    void selectLeft(int row);
    void deselectLeft(int row);
    void selectRight(int row);
    void deselectRight(int row);
    void judge();

    activity::PairBoard m_board;
    activity::PairSelection m_selection{activity::PairOrder::EitherFirst};
    activity::Countdown m_clock{*this, Timer1, Label3, Label5};
};

} // namespace qv
