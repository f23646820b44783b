#pragma once
// Against the Clock over the text pairs of a Text or Grid Match exercise: numbered
// prompts on the left, the answers shuffled and lettered on the right; every pair
// matched leaves the board, and the board must be cleared before the clock runs out.
#include "ClockBoardForm.h"

namespace qv {

class frmTextClock : public activity::ClockBoardForm {
    QV_ACTIVITY(frmTextClock)
public:
    frmTextClock();

    // Behind the face (the face, the clock and the buttons are the boards' own).
    ControlArray<VbShape> Shape4{this};
    // The board, rows 0..15 (row 0 designed, the others made at load).
    ControlArray<VbShape> Shape1{this};       // left cells
    ControlArray<VbLabel> Label7{this};       // row numbers
    ControlArray<VbLabel> Label2{this};       // prompts
    ControlArray<VbShape> Label1Shape{this};  // right cells
    ControlArray<VbLabel> Label8{this};       // row letters
    ControlArray<VbLabel> Label1{this};       // answers
    ControlArray<VbLabel> CoverLabel2{this};  // click covers of the left cells
    ControlArray<VbLabel> CoverLabel1{this};  // click covers of the right cells
    VbTimer& Timer2 = PositionTimer;

    // Game state.
    int LeftTextWidth = 4040;
    int RightTextWidth = 4040;
    int SelectedLeft() const { return m_selection.left(); }
    int SelectedRight() const { return m_selection.right(); }

    void Form_Load() override;
    void RelayoutHook() override;

    void Label2_Click(int index);
    void Label1_Click(int index);
    void CoverLabel2_Click(int index);
    void CoverLabel1_Click(int index);

private:
    void TimeUp() override;
    void showPairs();
    void layOutBoard();
    void fitRow(int row);
    void selectLeft(int row);
    void deselectLeft(int row);
    void selectRight(int row);
    void deselectRight(int row);
    void judge();
};

} // namespace qv
