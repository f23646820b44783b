#pragma once
// Invaders over the pairs of a Text, Picture or Grid Match exercise: the prompt (a text,
// or a picture in a Picture Match exercise) falls towards the life lines, and the
// learner shoots it down by pressing its answer among the numbered boxes below them.
#include "InvadersForm.h"

namespace qv {

class frmTextInvaders : public invaders::InvadersForm {
    QV_ACTIVITY(frmTextInvaders)
public:
    frmTextInvaders();

    VbLabel Label9{this};                        // "Score:"
    VbLabel l2back{this};                        // the frame the falling text is fitted in
    VbLabel Label2{this};                        // the falling text
    VbImage Image1{this};                        // the falling picture
    ControlArray<VbShape> LabelShape1{this};     // the answer boxes
    ControlArray<VbLabel> Label1{this};          // the answers
    ControlArray<VbLabel> Label4{this};          // their numbers
    ControlArray<VbLabel> CoverLabel1{this};     // clear labels over the boxes taking the presses
    VbLine shootline{this};
    VbTimer shoottimer{this};

    void Form_Load() override;
    void Label1_MouseDown(int index, int button);
    void CoverLabel1_MouseDown(int index, int button) { Label1_MouseDown(index, button); }
    void shoottimer_Timer() { m_shotLine.timerTick(); }
    void RelayoutHook() override;

    bool picturePrompt() const { return m_picture; }

protected:
    void StartPlay() override;
    VbControl& Faller() override;
    double FallerHeight() const override;
    void ClearPosition(int index) override;
    void LaunchNext(int next) override;
    void DisableAnswers() override;

private:
    games::ShotLine m_shotLine{shootline, shoottimer};
    void BuildBoard();
    void PlaceAnswer(int position);
    void FitFallingText();
    void ShowPrompt();
    invaders::TextBoard m_board;
    bool m_picture = false;
};

} // namespace qv
