#pragma once
// The screen every Jump! level window shares: the play area of the level's blocks,
// spikes, monsters, letter boxes and the figure under the air bar; the side panel with
// the score, the lives, the level, the progress marks and the buttons; the question
// panel along the bottom, arranged by the kind of the pairs. The game is JumpEngine;
// the window draws it, forwards the keys and the timers, and hands the game on to the
// next level window when a level is won. frmJumping .. frmLevel5Jumping are the five
// levels, differing in their map.
#include "JumpEngine.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "core/services/exercise/ExercisePairs.h"
#include <map>

namespace qv::jump {

// The level windows by level number.
QString LevelFormName(int level);

class JumpForm : public activity::ActivityForm {
public:
    // The play area, from the bottom up.
    ControlArray<VbLabel> waterlabel{this};      // the flood's strips (levels 4 and 5)
    ControlArray<VbLabel> Label1{this};          // solid blocks: the lift is 5, the moving floor 25
    ControlArray<VbLabel> Label2{this};          // crumbling blocks
    ControlArray<VbLabel> AnswerLabel{this};     // the 48 letter boxes
    ControlArray<VbImage> SpikeImage{this};      // hanging spikes
    ControlArray<VbImage> UpSpikeImage{this};    // standing spikes
    VbImage MonsterImage1{this}, MonsterImage2{this};
    VbImage FaceImage{this};                     // the figure
    VbLabel AirLabel{this};                      // the air bar
    // The side panel.
    VbLabel ScoreLabel{this};
    ControlArray<VbImage> Image1{this};          // lives
    VbLabel levellabel{this};
    VbLabel Label6{this};                        // the progress block's ground
    ControlArray<VbLabel> Label7{this};          // the 16 progress marks
    VbShape Command2ShapeBot{this}, Command2ShapeTop{this};
    VbLabel Command2Label{this}, RestartLabel{this};   // Restart
    VbShape Command1ShapeBot{this}, Command1ShapeTop{this};
    VbLabel Command1Label{this}, CloseLabel{this};     // Return (Close in a single game)
    // The question panel.
    VbShape Label4Shape{this};
    VbLabel Label4{this};                        // the question text
    ControlArray<VbShape> Label3Shape{this};     // candidate frames
    ControlArray<VbLabel> Label3{this};          // candidate texts
    ControlArray<VbLabel> Label5{this};          // "A" .. "D"
    VbShape Image2Shape{this};
    VbImage Image2{this};                        // the question picture
    ControlArray<VbImage> Image3{this};          // candidate pictures (Pic-Sound)
    VbShape PlayButtonBot{this};
    VbLabel PlayButtonLabel{this}, PlayButtonCover{this};
    ControlArray<VbLabel> Label30{this};         // the answer check's entry points, never shown
    VbMediaPlayer MediaPlayer1{this};

    VbTimer Timer1{this};                        // the held arrow's repeat
    VbTimer JumpTimer{this}, DropTimer{this}, WalkTimer{this};
    VbTimer LiftTimer{this}, FloorMoveTimer{this}, CollapseTimer{this};
    VbTimer Monster1Timer{this}, Monster2Timer{this}, SpikeTimer{this}, FlashTimer{this};
    VbTimer floodtimer{this};
    VbTimer AnswerTimer{this}, AirTimer{this};
    VbTimer& formpostimer = PositionTimer;

    JumpEngine& game() { return m_game; }
    const JumpEngine& game() const { return m_game; }
    VbTimer& timer(Timer t) const { return *m_timers[static_cast<size_t>(t)]; }

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void Timer1_Timer();
    void JumpTimer_Timer();
    void DropTimer_Timer();
    void WalkTimer_Timer();
    void LiftTimer_Timer();
    void FloorMoveTimer_Timer();
    void CollapseTimer_Timer();
    void Monster1Timer_Timer();
    void Monster2Timer_Timer();
    void SpikeTimer_Timer();
    void FlashTimer_Timer();
    void floodtimer_Timer();
    void AnswerTimer_Timer();
    void AirTimer_Timer();
    void RestartLabel_Click();
    void CloseLabel_Click() { Return_Click(); }
    void PlayButtonCover_Click();
    void StartJumpTimers();
    void StopJumpTimers();
    // The relayout for the window's present size: the game pauses meanwhile (a jump ends).
    void LayoutJump() { Relayout(); }
    void Relayout() override;
    void RelayoutHook() override;

    // Draws the game's present state (after a test moved something in the game).
    void Draw();

protected:
    JumpForm(const char* formName, int level);
    // The releases the keyboard's auto-repeat sends between its repeated presses do not
    // reach the key preview: the figure stops once, when the arrow is let go.
    void keyReleaseEvent(QKeyEvent* e) override;
    void BeforeHelpBox() override;
    bool HelpRestarts(bool gameTimerRan) const override;

private:
    using Handler = void (JumpForm::*)();
    void Bind(Timer t, VbTimer& timer, Handler h);
    void Tick(const std::function<void()>& step);
    void SyncTimers();
    void BuildLevel();
    void ArrangePanel();
    void ShowQuestion();
    void FitTexts();
    void FitInto(VbLabel& text, const VbControl& frame, double widthLess, double leftMore);
    void CentreCaptions();
    void PlayQuestionSound();
    void Place(VbControl& c, const Rect& r);
    bool soundKind() const;
    MatchKind kind() const;

    JumpEngine m_game;
    std::array<VbTimer*, kTimerCount> m_timers{};
    std::map<const VbControl*, Rect> m_drawn;   // the design place each moving control was drawn at
    int m_shownSerial = -1;
    int m_drawnFace = -1;
};

} // namespace qv::jump
