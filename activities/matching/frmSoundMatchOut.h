#pragma once
// The drag-to-match page of Text and Grid Match exercises: the prompts are texts, the
// empty slots are numbered, and a sound attached to the exercise plays as it opens.
#include "DragMatchPage.h"

namespace qv {

class frmSoundMatchOut : public activity::DragMatchPage {
    QV_ACTIVITY(frmSoundMatchOut)
public:
    frmSoundMatchOut();

    ControlArray<VbLabel> Label5{this};   // slot numbers, shown while the slot is empty
    VbCommandButton Command1{this};       // Check
    VbCommandButton Command3{this};       // Restart
    VbCommandButton Command2{this};       // Return

    void Command1_Click() { Check_Click(); }

protected:
    void prepareRow(int row, bool inPlay) override;
    void measureColumns() override;
    void showPrompt(int row) override;
    void placePrompt(int row) override;
    void refitPrompt(int row) override;
    VbLabel* slotNumber(int row) override { return &Label5(row); }
    void centreColumns() override;

private:
    void fitPrompt(int row, double left);
};

} // namespace qv
