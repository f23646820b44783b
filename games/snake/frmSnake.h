#pragma once
// Word Snake over the pairs of a Text, Picture, Sound or Grid Match exercise: the
// question of each drawn pair as its prompt text, its picture or its sound, the answer's
// letters hidden in the grid; M words, then "Game Over!".
#include "SnakeForm.h"

namespace qv {

class frmSnake : public snake::SnakeForm {
    QV_ACTIVITY(frmSnake)
public:
    frmSnake();

    VbLabel Label3{this};               // the prompt of a text question
    VbImage Image2{this};               // the picture of a picture question
    VbMediaPlayer MediaPlayer1{this};   // the sound of a sound question
    VbLabel Label8{this};               // the word counter
    VbCommandButton cmdless{this}, cmdmore{this};
    VbCommandButton blankbutton{this};  // takes the focus from Next

    void Form_Load() override;
    void Timer1_Timer() override;       // the next word, or the end of the game
    void Command3_LostFocus();

protected:
    void SolutionShown(bool gameOver) override;
    void RelayoutLines() override;

private:
    // The question of the word in play and the board (the load's sizes unscaled).
    void ShowQuestion();
    int m_kind = 0;
};

} // namespace qv
