#pragma once
// Word Snake over a Mix and Gap passage: each round hides the letters of a phrase of the
// passage, shown between the words before it and the words after it; a three-minute
// clock runs while a phrase is traced, and the game ends when it shows "0:00".
#include "SnakeForm.h"
#include "games/kit/PhrasePicker.h"

namespace qv {

class frmMagSnake : public snake::SnakeForm {
    QV_ACTIVITY(frmMagSnake)
public:
    frmMagSnake();

    VbLabel Label6{this};               // the clock
    ControlArray<VbLabel> Label9{this}; // the words before (0) and after (1) the phrase

    void Form_Load() override;
    void Timer1_Timer() override;       // the next phrase

    const games::PassagePhrase& phrase() const { return m_phrase; }

protected:
    void SolutionShown(bool gameOver) override;
    void RelayoutLines() override;
    void PointsShown() override;

private:
    // A new phrase with its context lines, its board and its line.
    void NewPhrase();
    std::vector<QString> m_words;
    games::PassagePhrase m_phrase;
};

} // namespace qv
