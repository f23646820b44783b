#pragma once
// The matching page of Picture Match exercises: up to sixteen pictures in a grid on the
// left, their texts shuffled and numbered in a list on the right. The learner clicks a
// picture and a text, in either order; a right pair marks the picture with the text's
// number and takes the text out of play. A counter at the top counts the right pairs.
#include "activities/frame/ActivityForm.h"
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"

namespace qv {

class frmNewPicOut : public activity::ActivityForm {
    QV_ACTIVITY(frmNewPicOut)
public:
    frmNewPicOut();

    VbShape Shape6{this};                       // the panel behind pictures and list
    // Picture cell i: frame, picture, letter.
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbImage> Image1{this};
    // List row j: box, number, text, click cover.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> Label3{this};         // the cells' letters
    ControlArray<VbLabel> CoverLabel2{this};
    VbLabel Label8{this};                       // the exercise's title
    VbLabel Label4{this};                       // the counter
    VbLabel Label9{this};                       // hidden: holds the highlight colour
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbLabel NoOfItemsLabel{this};
    VbImage HideStuffImage{this};
    VbImage ShowStuffImage{this};
    VbCommandButton Command2{this};             // Restart
    VbCommandButton Command1{this};             // Return
    VbTimer& Timer1 = PositionTimer;

    int PairCount = 0;
    int ListTextWidth = 0;
    int MatchCount = 0;
    int SelectedPicture() const { return m_selection.left(); }
    int SelectedRow() const { return m_selection.right(); }
    const activity::PairBoard& board() const { return m_board; }

    void Form_Load() override;
    void RelayoutHook() override;

    void Image1_Click(int index);
    void Label1_Click(int index) { Image1_Click(index); }
    void Label3_Click(int index) { Image1_Click(index); }
    void Label2_Click(int index);
    void Label7_Click(int index) { Label2_Click(index); }
    void CoverLabel2_Click(int index) { Label2_Click(index); }

private:
    void layOutGrid();
    void layOutList();
    void fitRow(int row);
    void restRow(int row);
    void judge();

    activity::PairBoard m_board;
    activity::PairSelection m_selection{activity::PairOrder::EitherFirst};
};

} // namespace qv
