#pragma once
// Pool over the pairs of a match exercise: a prompt in the middle of the table (a text,
// a picture or a sound to play) and six alternatives beside the pockets (texts, or
// pictures in a Pic-Sound exercise). The question game is PoolGame, the table and its
// balls PoolTable; the window draws them and forwards the learner's clicks and drags.
#include "PoolGame.h"
#include "PoolTable.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/ColourProbe.h"

namespace qv {

class frmTextPool : public activity::ActivityForm {
    QV_ACTIVITY(frmTextPool)
public:
    frmTextPool();

    VbShape Shape8{this};                        // the backdrop
    VbShape Shape1{this};                        // the table's frame
    ControlArray<VbShape> Shape2{this};          // 0 the cushions, 1 the playing area
    ControlArray<VbShape> Shape3{this};          // the pockets
    ControlArray<VbLabel> Label7{this};          // the pockets' numbers
    ControlArray<VbLabel> l2back{this};          // the alternatives' boxes
    ControlArray<VbLabel> Label2{this};          // the alternatives' texts
    ControlArray<VbLabel> l2cover{this};         // clear labels taking the clicks
    ControlArray<VbLabel> Image3bg{this};        // white grounds of the picture alternatives
    ControlArray<VbImage> Image3{this};          // picture alternatives (Pic-Sound)
    VbLabel l3cover{this};                       // the question's panel
    VbLabel Label3{this};                        // the question text
    VbLabel Image33bg{this};
    VbImage Image33{this};                       // the question picture
    VbCommandButton Command5{this};              // Play
    VbCommandButton Command50{this};             // Play, for the next question's step
    VbLabel Label4{this};                        // seconds left
    VbLabel Label1{this};                        // the strength panel
    ControlArray<VbShape> Shape5{this};          // strength bars, 0 lowest
    VbCommandButton Command2{this}, Command3{this};   // strength "-" and "+"
    VbLabel Label5{this}, Label6{this};          // "Score" and the score
    VbLabel Label8{this};                        // the question counter
    VbCommandButton cmdless{this}, cmdmore{this};
    VbCommandButton Command4{this};              // Restart
    VbCommandButton Command1{this};              // Return (Close in a single game)
    VbShape Shape4{this};                        // the red ball
    VbShape whiteball{this};                     // the white ball
    VbLabel image2label{this};                   // the white ball's place and its click
    VbImage Image1{this};                        // the aim marker
    VbShape Shape7{this};                        // the white ball's sinking disc
    VbShape Shape6{this};                        // the red ball's sinking disc
    VbMediaPlayer MediaPlayer1{this};

    VbTimer Timer1{this};                        // the white ball's tick
    VbTimer Timer2{this};                        // the red ball's tick
    VbTimer Timer3{this};                        // the red ball sinks
    VbTimer Timer4{this};                        // the white ball sinks
    VbTimer Timer5{this};                        // the play clock
    VbTimer Timer6{this};                        // the step to the next question
    VbTimer& Timer7 = PositionTimer;

    const pool::PoolGame& game() const { return m_game; }
    const pool::PoolTable& table() const { return m_table; }

    void Form_Load() override;
    void Label2_Click(int index);
    void l2cover_Click(int index);
    void Image3_Click(int index) { Choose(index); }
    void Command5_Click();
    void Command50_Click() { Command5_Click(); }
    void Command2_Click();
    void Command3_Click();
    void Command4_Click() { Restart_Click(); }
    void Command1_Click() { Return_Click(); }
    void Image1_MouseDown() { m_aimDragging = true; }
    void Image1_MouseMove(double x, double y);
    void Image1_MouseUp() { m_aimDragging = false; }
    void image2label_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();

    void RelayoutHook() override;

protected:
    void BeforeHelpBox() override;
    bool HelpRestarts(bool gameTimerRan) const override;
    void AfterHelpBox() override;

private:
    class Probe;
    void Choose(int slot);
    void SetUpScreen();
    void ShowQuestion();
    void FitTexts();
    void ShowStrength();
    // The table as the model has it: balls, marker, discs, their tags; the timers.
    void ApplyTable();
    void PlayEnded();
    void PlaceBackdrop();
    bool pictureChoices() const { return m_kind == MatchKind::PicSound; }
    bool textPrompt() const { return m_kind != MatchKind::Picture && !soundPrompt(); }
    bool soundPrompt() const { return m_kind == MatchKind::Sound || m_kind == MatchKind::PicSound; }
    bool questionShown() const;

    pool::PoolGame m_game;
    pool::PoolTable m_table;
    activity::ColourProbe m_probe{*this};
    MatchKind m_kind = MatchKind::None;
    bool m_aimDragging = false;
    bool m_nextPending = false;
    bool m_overShown = false;
};

} // namespace qv
