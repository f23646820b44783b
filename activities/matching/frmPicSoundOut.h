#pragma once
// The matching page of Pic-Sound Match exercises: numbered sound buttons on the left,
// in one column or two, and the pairs' pictures shuffled in a grid on the right. The
// learner clicks a sound button, which plays its sound, and then a picture; a right
// pair marks the picture with the sound's number and whitens the button.
#include "activities/frame/ActivityForm.h"
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"

namespace qv {

class frmPicSoundOut : public activity::ActivityForm {
    QV_ACTIVITY(frmPicSoundOut)
public:
    frmPicSoundOut();

    VbShape Shape6{this};                       // the panel behind buttons and pictures
    // Sound button i: square, number, click cover.
    ControlArray<VbLabel> ShapeLabel1{this};
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> CoverLabel1{this};
    // Picture cell k: frame, picture, letter.
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbImage> Image1{this};
    ControlArray<VbLabel> Label3{this};
    VbLabel Label4{this};                       // the exercise's title
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbLabel NoOfItemsLabel{this};
    VbCommandButton Command3{this};             // Restart
    VbCommandButton Command2{this};             // Return
    VbTimer& Timer1 = PositionTimer;

    int PairCount = 0;
    // The sound button chosen last, -1 when none.
    int SelectedSound() const;
    // The pair whose picture cell k shows.
    int SlotPair(int cell) const { return m_board.answerSource(cell); }
    const activity::PairBoard& board() const { return m_board; }

    void Form_Load() override;
    void RelayoutHook() override;

    void Label1_Click(int index);
    void CoverLabel1_Click(int index) { Label1_Click(index); }
    void Image1_Click(int index);
    void Label2_Click(int index);
    void Label3_Click(int index);

private:
    void layOut();
    void restButton(int button);

    activity::PairBoard m_board;
    activity::PairSelection m_selection{activity::PairOrder::LeftFirst};
};

} // namespace qv
