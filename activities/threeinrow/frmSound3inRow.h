#pragma once
// 3 in a row over a Sound Match exercise: lettered cells that play their pair's sound,
// and the pairs' texts shuffled in a numbered list; a cell first, then a text.
#include "ThreeInRowGame.h"
#include "activities/frame/ActivityForm.h"
#include <array>

namespace qv {

class frmSound3inRow : public activity::ActivityForm {
    QV_ACTIVITY(frmSound3inRow)
public:
    frmSound3inRow();

    VbShape Shape2{this};                        // the panel
    ControlArray<VbLabel> Label3{this};          // "X", "O": the turn
    ControlArray<VbLabel> Label5{this};          // "X = 0", "O = 0": the scores
    VbLabel selectlabel{this};                   // hidden: holds the selection colour
    // The board, cells 0..15: frame, letter (the mark once claimed).
    ControlArray<VbLabel> label1press{this};
    ControlArray<VbLabel> Label1{this};
    // The list, entries 0..15: row, number, text, and two click covers.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> coverlabel{this};
    ControlArray<VbLabel> CoverLabel2{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbImage HideStuffImage{this};
    VbImage ShowStuffImage{this};
    VbCommandButton Command2{this};              // Restart
    VbCommandButton Command3{this};              // Return
    VbTimer& Timer1 = PositionTimer;

    int BoardSize = 9;
    int ListTextWidth = 0;
    std::array<QColor, 2> PlayerColor;
    const activity::ThreeInRowGame& game() const { return m_game; }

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
    void showTurn();

    activity::ThreeInRowGame m_game;
};

} // namespace qv
