#pragma once
// Against the Clock over a Pic-Sound Match exercise: the sounds as numbered tiles in one
// or two columns, the pictures shuffled and lettered in a grid beside them. A tile plays
// its sound and must be chosen before a picture; a right pair leaves the board.
#include "ClockBoardForm.h"

namespace qv {

class frmPSClock : public activity::ClockBoardForm {
    QV_ACTIVITY(frmPSClock)
public:
    frmPSClock();

    // Sound tile i: the tile, its number, its click cover.
    ControlArray<VbShape> ShapeLabel1{this};
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> CoverLabel1{this};
    // Picture cell k: the picture, its letter, its click cover.
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> CoverLabel2{this};
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer3 = PositionTimer;

    int SelectedSound() const { return m_selection.left(); }
    int SelectedPicture() const { return m_lastPicture; }
    // The pair whose picture cell k shows.
    int PictureOrder(int cell) const { return m_board.answerSource(cell); }

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void CoverLabel1_Click(int index);
    void Image1_Click(int index);
    void CoverLabel2_Click(int index);

private:
    void TimeUp() override;
    void restTile(int tile);

    int m_lastPicture = 100;
};

} // namespace qv
