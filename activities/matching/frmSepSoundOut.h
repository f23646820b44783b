#pragma once
// The drag-to-match page of Sound Match exercises: each row's prompt is a red number
// with a Play button for the row's sound, and the answers are the sounds' texts.
#include "DragMatchPage.h"

namespace qv {

class frmSepSoundOut : public activity::DragMatchPage {
    QV_ACTIVITY(frmSepSoundOut)
public:
    frmSepSoundOut();

    ControlArray<VbCommandButton> Command1{this};   // Play, one a row
    VbLabel Label5{this};                           // hidden: holds the colour of the title and count
    VbCommandButton Command2{this};                 // Check
    VbCommandButton Command4{this};                 // Restart
    VbCommandButton Command3{this};                 // Return

    double CentredNumberLeft = 0;
    int LastPlayed = -1;

    // Play: the row's number turns yellow (the one played before red again) and its
    // sound plays. A click on the row's number box or number does the same.
    void Command1_Click(int index);
    void Label1_Click(int index) { Command1_Click(index); }
    void Label1Text_Click(int index) { Command1_Click(index); }
    void Command2_Click() { Check_Click(); }

protected:
    void prepareRow(int row, bool inPlay) override;
    void measureColumns() override;
    void showPrompt(int row) override;
    void placePrompt(int row) override;
    void centreColumns() override;
    void afterAllRight() override;
};

} // namespace qv
