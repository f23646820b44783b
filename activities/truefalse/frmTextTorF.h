#pragma once
// True or False over the pairs of any match exercise: an item beside a match that is
// either its own or another item's changes at the pace of the speed bar; the learner
// clicks TRUE ? on the correct pairs. Every played item found ends the game.
#include "TrueFalseGame.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmTextTorF : public activity::ActivityForm {
    QV_ACTIVITY(frmTextTorF)
public:
    frmTextTorF();

    ControlArray<VbShape> Shape1{this};   // the two panels
    VbLabel Label11{this};                // the instruction
    VbImage Image1{this};                 // Picture: the prompt; Pic-Sound: the answer
    VbLabel Label1{this};                 // the prompt's box
    VbLabel Label1Text{this};
    VbLabel Label2{this};                 // the answer's box
    VbLabel Label2Text{this};
    VbLabel Label10{this};                // "Correct !!" or "Wrong !!"
    VbLabel Label6{this};                 // "Correct Matches :"
    ControlArray<VbShape> Shape3{this};   // 1 the correct count's box, 0 the wrong count's
    VbLabel Label3{this};                 // the correct count
    VbLabel Label12{this};                // "out of" N
    VbLabel Label7{this};                 // "Wrong Matches :"
    VbLabel Label4{this};                 // the wrong count
    VbLabel Label8{this};                 // "Score :"
    VbShape Shape2{this};                 // the score's box
    VbLabel Label5{this};                 // the score
    VbImage Image3{this};                 // the speed bar's picture
    ControlArray<VbLabel> timlab{this};   // the speed bar's ten segments
    VbLabel timlabcover{this};            // takes the mouse over the segments
    VbCommandButton Command2{this};       // TRUE ?
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command4{this};       // Restart
    VbCommandButton Command3{this};       // Return
    VbMediaPlayer MediaPlayer1{this};
    VbTimer Timer1{this};                 // the next pair
    VbTimer& Timer2 = PositionTimer;

    const activity::TrueFalseGame& game() const { return m_game; }
    int SpeedLevel = activity::SpeedBar::kStartLevel;

    void Form_Load() override;
    void RelayoutHook() override;

    void Timer1_Timer();
    void Command2_Click();
    void MediaPlayer1_EndOfStream();
    void timlabcover_MouseDown(int button, int shift, double x, double y);
    void timlabcover_MouseMove(int button, int shift, double x, double y);
    void timlabcover_MouseUp(int button, int shift, double x, double y);

private:
    void showPair();
    void fitText(VbLabel& text, const VbLabel& box, bool keepTags);
    void showCount(VbLabel& label, const VbShape& box, int value, double startSize);
    void setSpeed(double x, bool release);
    bool soundKind() const;

    activity::TrueFalseGame m_game;
    MatchKind m_kind = MatchKind::None;
};

} // namespace qv
