#pragma once
// Flower: every wrong letter takes a part of the flower away; a solved word lets the
// flower grow back, a lost word shows the answer in red and the flower dies.
#include "HangmanForm.h"

namespace qv {

class frmHangman : public hangman::HangmanForm {
    QV_ACTIVITY(frmHangman)
public:
    frmHangman();

    VbImage Picture1{this};           // the flower, painted from the stage on show

    void Timer1_Timer() override;     // the flower grows back
    void Timer2_Timer() override;     // the solved word's last tick
    void Timer3_Timer() override;     // the answer in red, then the dead flower

    // The flower stage on show: 0 the whole flower, 1 to 6 after that many misses, 7 dead.
    int stageShown() const { return m_stage; }
    static QString StagePicture(int stage);

protected:
    void ShowMiss() override;
    void StartSolved() override;
    void StartLost() override;
    void ResetPicture() override;
    void RelayoutPicture() override;

private:
    void PaintStage(int stage);
    int m_stage = 0;
    int m_solveStep = 0;   // HangmanSolveStep
    int m_lostStep = 0;    // HangmanLostStep
};

} // namespace qv
