#pragma once
// 1 in 3 over the passage of a Mix and Gap exercise: three candidate texts for the next
// part of the passage, a button beside each; the right pick adds the part to the
// rebuilt text below, a wrong one switches its button off. The game is OneInThreeGame.
#include "OneInThree.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmMaG1in3 : public activity::ActivityForm {
    QV_ACTIVITY(frmMaG1in3)
public:
    frmMaG1in3();

    ControlArray<VbShape> Shape1{this};            // behind the emblem (0) and the choices (1)
    VbLabel Label5{this};                          // "1/3"
    VbLabel Label6{this};                          // the instructions
    VbLabel Label4{this};                          // Part n of P
    VbLabel Label3{this};                          // the score
    ControlArray<VbCommandButton> Command2{this};  // a, b, c
    ControlArray<VbLabel> Label1{this};            // the three candidate texts
    VbTextBox Text1{this, nullptr, true};          // the rebuilt text
    VbLabel Label2{this};                          // hidden design label
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command3{this};                // Restart
    VbCommandButton Command1{this};                // Return
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;
    void Command2_Click(int index);
    void Command1_Click() { Return_Click(); }
    void Command3_Click() { Restart_Click(); }

    const mixgap::OneInThreeGame& game() const { return m_game; }

private:
    void ShowPart();
    void ShowScore(int textId);

    mixgap::OneInThreeGame m_game;
};

} // namespace qv
