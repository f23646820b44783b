#pragma once
// 3 in a row over the text pairs of a Text or Grid Match exercise: the board shows the
// drawn prompts (the shuffled answers after Flip), the numbered list the other side.
#include "ThreeInRowForm.h"

namespace qv {

class frmText3inRow : public activity::ThreeInRowListForm {
    QV_ACTIVITY(frmText3inRow)
public:
    frmText3inRow();

    VbShape Shape2{this};                        // the panel
    ControlArray<VbLabel> Label4{this};          // "X", "O" over the scores
    // The board, cells 0..15: backdrop, text, letter.
    ControlArray<VbLabel> Label1Back{this};
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> Label8{this};
    VbCommandButton Command4{this};              // Flip
    VbTimer& screensizetimer = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void Label1Back_Click(int index);
    void Label2_Click(int index);
    void coverlabel_Click(int index);
    void Command4_Click();

private:
    void layOut();
    void fitCell(int cell);
    void restCell(int cell);
    void restEntry(int entry);
    void selectCell(int cell);
    void selectEntry(int entry);
    void apply(const activity::ThreeInRowGame::Outcome& out);
    void claim(int cell, int entry, int player);
};

} // namespace qv
