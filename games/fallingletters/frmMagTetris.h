#pragma once
// Invaders II over a Mix and Gap passage: phrases of the passage fall as rows of blocks,
// each shown between the words before it and the words after it; tiles keep the
// phrase's case. No question and no sound; phrases may repeat; the game runs until the
// stack reaches the top. A passage without a letter to play is refused.
#include "FallingLettersForm.h"
#include "games/kit/PhrasePicker.h"

namespace qv {

class frmMagTetris : public fallingletters::FallingLettersForm {
    QV_ACTIVITY(frmMagTetris)
public:
    frmMagTetris();

    ControlArray<VbLabel> Label9{this}; // the words before (0) and after (1) the phrase

    void Form_Load() override;
    const games::PassagePhrase& phrase() const { return m_phrase; }

protected:
    void NextWord() override;
    void RelayoutLines() override;
    void LineFitted() override { PlaceAfterLine(); }

private:
    // A new phrase laid in the game, its context lines fitted to the window.
    void NewPhrase();
    void LayPhrase();
    void PlaceAfterLine();
    std::vector<QString> m_words;
    games::PassagePhrase m_phrase;
};

} // namespace qv
