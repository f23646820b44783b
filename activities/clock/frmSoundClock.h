#pragma once
// Against the Clock over a Sound Match exercise: the sounds as lettered pink tiles in a
// grid, their texts shuffled and numbered in a column. A tile plays its sound and must
// be chosen before a text; a right pair leaves the board.
#include "TextColumnClock.h"

namespace qv {

class frmSoundClock : public activity::TextColumnClock {
    QV_ACTIVITY(frmSoundClock)
public:
    frmSoundClock();

    // Sound tile i: the colour under it, the tile picture, its letter on top.
    ControlArray<VbLabel> Label1Cover{this};
    ControlArray<VbImage> Label1Image{this};
    ControlArray<VbLabel> Label1{this};
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer3 = PositionTimer;

    int SelectedSound() const { return m_selection.left(); }

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void Label1Image_Click(int index) { Label1_Click(index); }
    void Label1Cover_Click(int index) { Label1_Click(index); }
    void Label2_Click(int index) override;

private:
    void TimeUp() override;
    void restTile(int tile);
    void restText(int row);
    void centreLetter(int tile);
};

} // namespace qv
