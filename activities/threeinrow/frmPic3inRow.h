#pragma once
// 3 in a row over a Picture Match exercise: the board shows the drawn pictures, the
// numbered list their texts, shuffled; cells and texts may be clicked in either order.
#include "ThreeInRowForm.h"

namespace qv {

class frmPic3inRow : public activity::ThreeInRowListForm {
    QV_ACTIVITY(frmPic3inRow)
public:
    frmPic3inRow();

    VbShape Shape2{this};                        // the panel
    VbLabel Label6{this};                        // the score box
    ControlArray<VbLabel> Label4{this};          // "X", "O" over the scores
    VbLabel Label9{this};                        // hidden: holds the selection colour
    // The board, cells 0..15: frame (the mark once claimed), picture, letter.
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label8{this};
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    void Image1_Click(int index);
    void Label8_Click(int index) { Image1_Click(index); }
    void Label2_Click(int index);
    void Label7_Click(int index) { Label2_Click(index); }
    void coverlabel_Click(int index);

private:
    void layOut();
    void restEntry(int entry);
    void apply(const activity::ThreeInRowGame::Outcome& out);
    void claim(int cell, int entry, int player);
};

} // namespace qv
