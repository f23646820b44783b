#pragma once
// Invaders over the pairs of a Pic-Sound Match exercise: one invader per pair waits
// along the top; the learner hears a pair's sound, then its invader falls, and is shot
// down by pressing the pair's picture among the numbered pictures below the lines.
// While a sound plays the pictures are hidden, so their places have to be remembered.
#include "InvadersForm.h"
#include "games/kit/ListeningCycle.h"

namespace qv {

class frmPSInvaders : public invaders::InvadersForm {
    QV_ACTIVITY(frmPSInvaders)
public:
    frmPSInvaders();

    VbLabel Label2{this};                        // "Score :"
    ControlArray<VbImage> Image1{this};          // the invaders, one per pair
    ControlArray<VbLabel> Label1{this};          // the white frames of the cells
    ControlArray<VbImage> Image2{this};          // the pictures of the cells
    ControlArray<VbLabel> Label4{this};          // the numbers of the cells
    VbLine Line2{this};                          // the shot line
    VbMediaPlayer MediaPlayer1{this};
    VbTimer shottimer{this};

    void Form_Load() override;
    void Image2_MouseDown(int index, int button);
    void Label1_MouseDown(int index, int button) { Image2_MouseDown(index, button); }
    void Label4_MouseDown(int index, int button) { Image2_MouseDown(index, button); }
    void shottimer_Timer() { m_shotLine.timerTick(); }
    // The sound player's notification that the target's sound has ended.
    void MediaPlayer1_EndOfStream() { m_listening.soundEnded(); }
    void RelayoutHook() override;

    // Waiting for the target's sound to end.
    bool listening() const { return m_listening.listening(); }
    // The invader of the pair now falling (or waiting for its sound).
    int fallingInvader() const { return m_falling; }

protected:
    void StartPlay() override;
    VbControl& Faller() override { return Image1(m_falling); }
    double FallerHeight() const override;
    void ClearPosition(int index) override;
    void LaunchNext(int next) override;
    void DisableAnswers() override;
    void HideFallerAtTheEnd() override {}
    bool FallWaits() const override { return m_listening.listening(); }
    void BeforeHelpBox() override;

private:
    games::ShotLine m_shotLine{Line2, shottimer};
    void Listen();
    void SoundHeard();
    void LayOutCells();
    games::ListeningCycle m_listening;
    int m_falling = 0;
};

} // namespace qv
