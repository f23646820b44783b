#pragma once
// Ravid Odida over the pairs of a match exercise: one question a storey (a text, a
// picture or a sound to play) with four alternatives (texts, or pictures in a Pic-Sound
// exercise). The shared window and the game are TowerForm and TowerGame.
#include "TowerForm.h"

namespace qv {

class frmTextMillion : public tower::TowerForm {
    QV_ACTIVITY(frmTextMillion)
public:
    frmTextMillion();

    VbLabel Label1{this};                        // the question text
    VbImage Image3{this};                        // the question picture
    VbCommandButton Command5{this};              // Play
    VbCommandButton cmdless{this}, cmdmore{this};
    ControlArray<VbImage> Image4{this};          // picture alternatives (Pic-Sound)
    VbImage Image44{this};                       // the rubble
    VbMediaPlayer MediaPlayer1{this};

    void Form_Load() override;
    void Command5_Click();                       // Play
    void Image4_Click(int index) { Choose(index); }

protected:
    void ShowQuestion() override;
    void FitChoices() override;
    VbImage& Rubble() override { return Image44; }
    VbControl& ChoiceShown(int k) override;

private:
    void SetUpScreen();
    void FitPrompt();
    bool pictureChoices() const { return m_kind == MatchKind::PicSound; }
    bool textPrompt() const { return m_kind != MatchKind::Picture && !soundPrompt(); }
    bool soundPrompt() const { return m_kind == MatchKind::Sound || m_kind == MatchKind::PicSound; }
    MatchKind m_kind = MatchKind::None;
};

} // namespace qv
