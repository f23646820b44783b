#pragma once
// 3 in a row over the text pairs of a Text or Grid Match exercise: the board shows the
// drawn prompts (the shuffled answers after Flip), the numbered list the other side.
#include "ThreeInRowGame.h"
#include "activities/frame/ActivityForm.h"
#include <array>

namespace qv {

class frmText3inRow : public activity::ActivityForm {
    QV_ACTIVITY(frmText3inRow)
public:
    frmText3inRow();

    VbShape Shape2{this};                        // the panel
    ControlArray<VbLabel> Label3{this};          // 0 "X", 1 "O": the turn; 2: the score box
    ControlArray<VbLabel> Label4{this};          // "X", "O" over the scores
    ControlArray<VbLabel> Label5{this};          // the scores
    // The board, cells 0..15: backdrop, text, letter.
    ControlArray<VbLabel> Label1Back{this};
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> Label8{this};
    // The list, entries 0..15: frame, number, text, click cover.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> coverlabel{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbImage HideStuffImage{this};
    VbImage ShowStuffImage{this};
    VbCommandButton Command4{this};              // Flip
    VbCommandButton Command2{this};              // Restart
    VbCommandButton Command3{this};              // Return
    VbTimer& screensizetimer = PositionTimer;

    int BoardSize = 9;
    int ListTextWidth = 0;
    std::array<QColor, 2> PlayerColor;
    const activity::ThreeInRowGame& game() const { return m_game; }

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
    void showTurn();

    activity::ThreeInRowGame m_game;
};

} // namespace qv
