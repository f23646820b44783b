#pragma once
// Invaders II over the pairs of a Text, Picture, Sound or Grid Match exercise: the
// answer of each drawn pair falls as a row of blocks, its question shown as prompt text,
// picture or sound; every pair comes once before any repeats, until the stack reaches
// the top. A sound question holds the row and hides the tiles until the sound has ended.
#include "FallingLettersForm.h"
#include "games/kit/ListeningCycle.h"

namespace qv {

class frmTetris : public fallingletters::FallingLettersForm {
    QV_ACTIVITY(frmTetris)
public:
    frmTetris();

    VbLabel l1cover{this};              // the white box of the prompt text
    VbLabel Label1{this};               // the prompt text
    VbLabel Label8{this};               // the picture's frame
    VbImage Image1{this};               // the picture
    VbMediaPlayer MediaPlayer1{this};   // the sound; its end shows the tiles and lets the row fall

    void Form_Load() override;
    const games::ListeningCycle& listening() const { return m_listening; }

protected:
    void NextWord() override;
    bool Waiting() const override;
    void RelayoutLines() override;
    void BeforeHelpBox() override;

private:
    void ShowQuestion();
    void FitPrompt();
    std::vector<QString> m_prompts;
    games::ListeningCycle m_listening;
    int m_kind = 0;
};

} // namespace qv
