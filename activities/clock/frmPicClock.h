#pragma once
// Against the Clock over a Picture Match exercise: the pictures lettered in a grid, their
// texts shuffled and numbered in a column; a picture and a text, in either order, make
// a pair, and a right pair leaves the board.
#include "TextColumnClock.h"

namespace qv {

class frmPicClock : public activity::TextColumnClock {
    QV_ACTIVITY(frmPicClock)
public:
    frmPicClock();

    // Picture i: its red frame, the picture, its letter.
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label8{this};
    VbTimer& Timer2 = PositionTimer;

    int SelectedPicture() const { return m_selection.left(); }

    void Form_Load() override;
    void RelayoutHook() override;

    void Image1_Click(int index);
    void Label2_Click(int index) override;

private:
    void TimeUp() override;
    void judge();
    void restText(int row);
};

} // namespace qv
