#pragma once
// Hangman: every wrong letter draws one more part of a gallows and its man; a solved
// word takes the gallows away and the man walks off, a lost word shakes a red man.
#include "HangmanForm.h"

namespace qv {

class frmOLDHangman : public hangman::HangmanForm {
    QV_ACTIVITY(frmOLDHangman)
public:
    frmOLDHangman();

    ControlArray<VbLine> Line1{this};   // base, post, beam, brace, rope, body, arms, legs
    VbShape Shape1{this};               // the head
    VbImage Image1{this};               // the white man who walks away
    VbImage Image2{this};               // the red man who shakes

    void Timer1_Timer() override;       // the gallows goes, the man is drawn
    void Timer2_Timer() override;       // the walk-away
    void Timer3_Timer() override;       // the red man shakes

protected:
    void ShowMiss() override;
    void StartSolved() override;
    void StartLost() override;
    void ResetPicture() override;

private:
    // Parts up to the miss level white, the rest dark grey.
    void DrawGallows(int level);
    int m_solveStep = 0;   // HangmanSolveStep
    int m_walkStep = 0;    // HangmanWalkStep
    int m_lostStep = 0;    // HangmanLostStep
};

} // namespace qv
