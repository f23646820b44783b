#pragma once
// What the two Spin windows share around the game: the gun in its 36 directions, the
// ring of targets, the points and the total, the lives, the key legends with their
// arrows, the explosions, the shot line, the victory flight, the drawn buttons and the
// keys Left, Right and Z. frmAsteroids shows answer texts round the gun and a text or
// picture prompt at the top; frmPSAsteroids shows pictures and plays the prompt's sound.
#include "SpinGame.h"
#include "activities/frame/ActivityForm.h"
#include "games/kit/ShotLine.h"

namespace qv::spin {

class SpinForm : public activity::ActivityForm {
public:
    ControlArray<VbShape> rockshape{this};       // the targets
    ControlArray<VbImage> Image1{this};          // the gun, one image per direction
    VbLabel Label3{this};                        // the points of the question
    VbLabel Label4{this};                        // the total
    ControlArray<VbImage> Image3{this};          // the lives
    ControlArray<VbLabel> Label5{this};          // the key legends
    ControlArray<VbShape> Shape1{this};          // the pink squares behind the arrows
    ControlArray<VbImage> shape1pic{this};       // the arrows
    ControlArray<VbImage> Image2{this};          // the explosion's frames
    VbLine Line1{this};                          // the shot line
    VbLine timeUpLine{this};                     // the right target's shot at the gun
    VbShape Command1ShapeBot{this}, Command1ShapeTop{this};
    VbLabel Command1Label{this}, Command1Cover{this};   // Return (Close in a single game)
    VbShape Command2ShapeBot{this}, Command2ShapeTop{this};
    VbLabel Command2Label{this}, Command2Cover{this};   // Restart
    VbShape cmdLessBot{this}, cmdLessTop{this};
    VbLabel cmdLessLabel{this};                  // "-"
    VbShape cmdMoreBot{this}, cmdMoreTop{this};
    VbLabel cmdMoreLabel{this};                  // "+"

    VbTimer Timer1{this};                        // the right hit
    VbTimer Timer3{this};                        // the wrong hit
    VbTimer Timer4{this};                        // the points countdown
    VbTimer Timer5{this};                        // the points ran out
    VbTimer shottimer{this};
    VbTimer propeltimer{this};                   // the victory flight
    VbTimer& Timer6 = PositionTimer;

    const SpinGame& game() const { return m_game; }

    void Form_KeyDown(int& keyCode, int shift) override;
    void Timer1_Timer() { ExplosionTimer(Timer1); }
    void Timer3_Timer() { ExplosionTimer(Timer3); }
    void Timer4_Timer();
    void Timer5_Timer() { ExplosionTimer(Timer5); }
    void shottimer_Timer() { m_shotLine.timerTick(); }
    void propeltimer_Timer();
    void Command1Cover_Click() { Return_Click(); }
    void Command2Cover_Click() { Restart_Click(); }
    void cmdMoreLabel_Click();
    void cmdLessLabel_Click();

    // The centre of gun image 0 at load (design twips, whole).
    double gunCentreX() const { return m_gunX + 360; }
    double gunCentreY() const { return m_gunY + 360; }

protected:
    SpinForm(const char* formName, double gunLeft, double gunTop, double explosionHeight);

    // The shared steps of the load once the game is dealt: texts, lives, gun, ring, points.
    void LoadCommon();
    // The shared steps of a relayout: the button captions and the arrows after the legends.
    void RelayoutCommon();
    void ShowPoints();
    void ShowGun();
    void SyncCountdown();

    // The window's own screen.
    virtual void PlaceTarget(int position) = 0;         // its contents on target p
    virtual void ClearTarget(int position) = 0;         // a target shot right leaves
    virtual void ShowSelection() = 0;                   // the selected target stands out
    virtual void NewQuestion() = 0;                     // the prompt of game().question()
    virtual void AfterLifeBox() {}                      // the same question again
    // The point the time-up shot comes from (present twips).
    virtual QPointF ShooterPoint(int position) const = 0;
    // X and other keys the window reads itself.
    virtual void OtherKey(int keyCode) { (void)keyCode; }
    virtual void GameOverBoxClosed(bool timeUp) { (void)timeUp; }
    // Every pair is answered, before the win box.
    virtual void GameWon() {}
    // Help stops the hits and the countdown, not the flight.
    void BeforeHelpBox() override;

    SpinGame m_game;

private:
    void ExplosionTimer(VbTimer& timer);
    void LoseLife(bool timeUp);
    void Win();
    void Shoot();
    void Turned();
    void PlaceFrame(int frame);
    void PlaceArrows();
    void CentreCaption(VbLabel& caption, const VbShape& on);
    games::ShotLine m_shotLine{Line1, shottimer};
    double m_gunX = 0, m_gunY = 0;
    double m_explosionHeight = 0;
};

} // namespace qv::spin
