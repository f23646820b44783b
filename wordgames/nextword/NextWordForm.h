#pragma once
// The Next Word window (frmClicker): the text rebuilt so far, ten candidates for the
// next word with their numbers, the counter and the progress bar, and the score.
#include "NextWord.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmClicker : public activity::ActivityForm {
    QV_ACTIVITY(frmClicker)
public:
    frmClicker();

    ControlArray<VbShape> Shape1{this};
    VbLabel Label6{this};
    VbShape Shape3{this};
    VbLabel Label4{this};
    VbTextBox Text1{this, nullptr, true};
    ControlArray<VbLine> Line1{this};
    ControlArray<VbLabel> Label1{this};   // the candidates
    ControlArray<VbLabel> Label2{this};   // their numbers
    VbLabel Label3{this};
    VbLabel Label5{this};
    VbLabel Label7{this};
    VbLabel Label8{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};
    VbCommandButton Command1{this};
    ControlArray<VbImage> Image1{this};
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;   // LayoutNextWord
    void Label1_Click(int index);

    const wordgames::NextWordGame& game() const { return m_game; }

private:
    void sizeCandidate(int i);
    void showCandidates();
    wordgames::NextWordGame m_game;
};

} // namespace qv
