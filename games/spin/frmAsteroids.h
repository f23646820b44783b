#pragma once
// Spin over the pairs of a Text, Picture or Grid Match exercise: the answers stand in
// numbered targets round the gun, the prompt (a text, or a picture in a Picture Match
// exercise) at the top; the learner turns the gun onto the right answer and shoots.
#include "SpinForm.h"

namespace qv {

class frmAsteroids : public spin::SpinForm {
    QV_ACTIVITY(frmAsteroids)
public:
    frmAsteroids();

    ControlArray<VbLabel> Label1{this};          // the answers
    ControlArray<VbLabel> Label6{this};          // their numbers
    VbLabel l2back{this};                        // the prompt's box
    VbLabel Label2{this};                        // the text prompt
    VbImage Image4{this};                        // the picture prompt

    void Form_Load() override;
    void RelayoutHook() override;

    bool picturePrompt() const { return m_picture; }

protected:
    void PlaceTarget(int position) override;
    void ClearTarget(int position) override;
    void ShowSelection() override;
    void NewQuestion() override;
    QPointF ShooterPoint(int position) const override;
    void GameWon() override;

private:
    void FitAnswer(int position);
    void FitPrompt();
    bool m_picture = false;
};

} // namespace qv
