#pragma once
// The maze chase over the pairs of a Text, Picture, Pic-Sound or Grid Match exercise:
// the learner steers the yellow box with the prompt (a text, a picture, or a sound to
// hear with X) through the maze onto the green square with the right answer while two
// monsters give chase. The game is MazeGame over the floor of MazeBoard; the window
// draws it, reads the colours it shows for the box's and the monsters' probes, and
// forwards the keys and the timers.
#include "MazeGame.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/ColourProbe.h"

namespace qv {

class frmTextPacMan : public activity::ActivityForm {
    QV_ACTIVITY(frmTextPacMan)
public:
    frmTextPacMan();

    // The floor, from the bottom up.
    ControlArray<VbLabel> Label3{this};          // the answer squares
    ControlArray<VbLabel> Label2{this};          // the walls
    VbShape Shape1{this}, Shape2{this}, Shape2copy{this};   // bands to the bottom, right and left edges
    // Panels, buttons, legend and answer pictures.
    VbShape Shape5{this};                        // the score's panel
    VbLabel Label5{this};                        // the score
    VbShape Shape3{this};                        // the clock's panel
    VbLabel Label4{this};                        // the clock
    ControlArray<VbImage> Image1{this};          // the lives
    VbShape cmdLessBot{this}, cmdLessTop{this};
    VbLabel cmdLessLabel{this};                  // "-"
    VbShape cmdMoreBot{this}, cmdMoreTop{this};
    VbLabel cmdMoreLabel{this};                  // "+"
    VbLabel Label7{this};                        // the question counter
    VbShape Command2ShapeBot{this}, Command2ShapeTop{this};
    VbLabel Command2Label{this}, Command2Cover{this};   // Restart
    VbShape Command1ShapeBot{this}, Command1ShapeTop{this};
    VbLabel Command1Label{this}, Command1Cover{this};   // Return (Close in a single game)
    ControlArray<VbShape> Shape4{this};          // the legend's key caps
    VbImage Image9{this}, Image77{this}, Image88{this}, Image10{this};   // up, left, down, right
    ControlArray<VbImage> Image3{this};          // answer pictures (Pic-Sound)
    // The monsters, the answer texts and the box.
    ControlArray<VbImage> Monster1{this};
    ControlArray<VbLabel> Label3Text{this};
    VbLabel Label1{this};                        // the box
    VbLabel Label1Text{this};                    // its text
    VbImage Image2{this};                        // its picture
    VbLabel Label20{this};                       // "Play (X)"
    VbMediaPlayer MediaPlayer1{this};

    VbTimer Timer1{this};                        // the monsters
    VbTimer Timer2{this};                        // the clock
    VbTimer Timer3{this};                        // the flashing after a lost life
    VbTimer& Timer4 = PositionTimer;

    const maze::MazeGame& game() const { return m_game; }

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void cmdMoreLabel_Click();
    void cmdLessLabel_Click();
    void Command2Cover_Click() { Restart_Click(); }
    void Command1Cover_Click() { Return_Click(); }

    void RelayoutHook() override;

protected:
    void BeforeHelpBox() override;

private:
    void FitPlayCaption();
    maze::Scale scale() const;
    void Deal();
    void ShowQuestionCounter();
    void FitTexts();
    void FitOn(VbLabel& text, const VbControl& on);
    void PlaceBox();
    void PlaceMonsters();
    void StretchBands();
    void CentreCaptions();
    void LoseLife();
    void After(maze::Event e);
    void PlaySound();
    bool picSound() const { return m_kind == MatchKind::PicSound; }
    bool textPrompt() const { return m_kind != MatchKind::Picture && !picSound(); }

    maze::MazeGame m_game;
    activity::ColourProbe m_probe{*this};
    MatchKind m_kind = MatchKind::None;
};

} // namespace qv
