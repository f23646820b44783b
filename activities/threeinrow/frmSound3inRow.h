#pragma once
// 3 in a row over a Sound Match exercise: lettered cells that play their pair's sound,
// and the pairs' texts shuffled in a numbered list; a cell first, then a text.
#include "ThreeInRowForm.h"

namespace qv {

class frmSound3inRow : public activity::ThreeInRowListForm {
    QV_ACTIVITY(frmSound3inRow)
public:
    frmSound3inRow();

    VbShape Shape2{this};                        // the panel
    VbLabel selectlabel{this};                   // hidden: holds the selection colour
    // The board, cells 0..15: frame, letter (the mark once claimed).
    ControlArray<VbLabel> label1press{this};
    ControlArray<VbLabel> Label1{this};
    // The list's second click cover, over the number and the row.
    ControlArray<VbLabel> CoverLabel2{this};
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void label1press_Click(int index);
    void Label2_Click(int index);
    void coverlabel_Click(int index);
    void CoverLabel2_Click(int index);

private:
    void layOut();
    void fitList();
    void restCell(int cell);
};

} // namespace qv
