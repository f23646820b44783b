#pragma once
// Type over text lines (Text and Grid Match): every drawn pair is a numbered line, the
// prompt on the left and the answer on the right with its letters and digits hidden.
// The learner picks a line and types its hidden characters with the physical or the
// on-screen keys; "Finished!" and a highlight running down the lines end the game.
#include "TypeForm.h"

namespace qv {

class frmTextType : public activity::TypeForm {
    QV_ACTIVITY(frmTextType)
public:
    frmTextType();

    ControlArray<VbLabel> Label8{this};       // line numbers
    ControlArray<VbLabel> Label1{this};       // prompt boxes
    ControlArray<VbLabel> Label5{this};       // answer boxes
    ControlArray<VbLabel> Label1Text{this};   // prompt texts
    ControlArray<VbLabel> Label5Text{this};   // answer texts

    int PairCount = 0;
    activity::TypeLineLayout Lines;

    void Form_Load() override;
    void RelayoutHook() override;

    // Selects line i; from the prompt side Enter moves on again.
    void SelectLine(int line, bool fromPrompt);
    void Command1_Click() override;
    void Timer1_Timer() override;

private:
    void showPress(const activity::TypingGame::Press& press) override;
    void fitLineText(VbLabel& text, const VbLabel& box);
    void fitLine(int line);
};

} // namespace qv
