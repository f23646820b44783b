#pragma once
// 3 in a row over a Picture Match exercise: the board shows the drawn pictures, the
// numbered list their texts, shuffled; cells and texts may be clicked in either order.
#include "ThreeInRowGame.h"
#include "activities/frame/ActivityForm.h"
#include <array>

namespace qv {

class frmPic3inRow : public activity::ActivityForm {
    QV_ACTIVITY(frmPic3inRow)
public:
    frmPic3inRow();

    VbShape Shape2{this};                        // the panel
    ControlArray<VbLabel> Label3{this};          // 0 "X", 1 "O": the turn
    VbLabel Label6{this};                        // the score box
    ControlArray<VbLabel> Label4{this};          // "X", "O" over the scores
    ControlArray<VbLabel> Label5{this};          // the scores
    VbLabel Label9{this};                        // hidden: holds the selection colour
    // The board, cells 0..15: frame (the mark once claimed), picture, letter.
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label8{this};
    // The list, entries 0..15: row, number, text, click cover.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> coverlabel{this};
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
    void showTurn();

    activity::ThreeInRowGame m_game;
};

} // namespace qv
