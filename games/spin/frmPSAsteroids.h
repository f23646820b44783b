#pragma once
// Spin over the pairs of a Pic-Sound Match exercise: the pictures stand in numbered
// targets round the gun; the learner hears a pair's sound, then turns the gun onto its
// picture and shoots. Nothing counts down and no key works while the sound plays; X
// plays it again while the points fall.
#include "SpinForm.h"
#include "games/kit/ListeningCycle.h"

namespace qv {

class frmPSAsteroids : public spin::SpinForm {
    QV_ACTIVITY(frmPSAsteroids)
public:
    frmPSAsteroids();

    ControlArray<VbImage> Image5{this};          // the pictures
    ControlArray<VbLabel> Label2{this};          // their numbers
    VbMediaPlayer MediaPlayer1{this};

    void Form_Load() override;
    // The sound player's notification that the question's sound has ended.
    void MediaPlayer1_EndOfStream() { m_listening.soundEnded(); }
    void RelayoutHook() override { RelayoutCommon(); }

    // Waiting for the question's sound to end.
    bool listening() const { return m_listening.listening(); }
    // Every pair has been answered.
    bool GameWon() const;

protected:
    void PlaceTarget(int position) override;
    void ClearTarget(int position) override;
    void ShowSelection() override;
    void NewQuestion() override { Listen(); }
    void AfterLifeBox() override { Listen(); }
    QPointF ShooterPoint(int position) const override;
    void OtherKey(int keyCode) override;
    void GameOverBoxClosed(bool timeUp) override;
    void BeforeHelpBox() override;

private:
    void Listen();
    void SoundHeard();
    games::ListeningCycle m_listening;
};

} // namespace qv
