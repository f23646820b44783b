#pragma once
// 3 in a row over a Pic-Sound Match exercise: numbered cells that play their pair's
// sound, and the pairs' pictures shuffled beside and under the board with letter
// badges; a cell first, then a picture.
#include "ThreeInRowForm.h"

namespace qv {

class frmPS3inRow : public activity::ThreeInRowForm {
    QV_ACTIVITY(frmPS3inRow)
public:
    frmPS3inRow();

    VbShape Shape1{this};                        // the panel
    VbLabel Label6{this};                        // the score box
    ControlArray<VbLabel> Label4{this};          // "X", "O" over the scores
    // The board, cells 0..15: backdrop, number (the mark once claimed), and the one
    // frame over the selected cell.
    ControlArray<VbLabel> Label1Image{this};
    VbLabel label1press{this};
    ControlArray<VbLabel> Label1{this};
    // The answers, places 0..15: picture and letter badge.
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label2{this};
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer1 = PositionTimer;

    // The letter of picture place k for a board of n cells.
    static QString BadgeLetter(int place, int boardSize);

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void Label1Image_Click(int index) { Label1_Click(index); }
    void label1press_Click();
    void Image1_Click(int index);

private:
    void layOut();
};

} // namespace qv
