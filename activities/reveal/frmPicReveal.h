#pragma once
// Picture Reveal over a Picture Match exercise, for one player or two: a picture under
// sixteen tiles, a roulette lighting them, Reveal, the answer clock and the list of
// answers on the right. The game is RevealGame; this window draws it and runs its four
// timers.
#include "RevealGame.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmPicReveal : public activity::ActivityForm {
    QV_ACTIVITY(frmPicReveal)
public:
    frmPicReveal();

    ControlArray<VbShape> Shape2{this};        // 0: the band behind picture and list
    VbLabel Label5{this};                      // the picture's points
    ControlArray<VbShape> Shape3{this};        // 0: the answer clock; 1: its dot
    VbLine Line1{this};                        // the clock's hand
    ControlArray<VbLabel> Label9{this};        // "1:", "2:"
    ControlArray<VbLabel> Label6{this};        // the scores
    VbLabel Label12{this};                     // the picture's white frame
    VbLabel Label3{this};
    VbImage Image2{this}, Image3{this}, Image4{this};   // the extra picture boxes
    VbImage Image1{this};                      // the picture
    ControlArray<VbLabel> Label1{this};        // 16..31: white squares; 0..15: the tiles' inner squares
    ControlArray<VbShape> ShapeLabel1{this};   // the coloured tiles
    ControlArray<VbShape> Shape1{this};        // answer row i: frame, number, text, click cover
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> CoverLabel2{this};
    VbLabel Label11{this};                     // "Choose the correct answer >>>"
    VbLabel Label8{this};                      // the answer after a win
    VbOptionButton Option1{this}, Option2{this};
    VbLabel Option1Label{this}, Option2Label{this};
    VbCommandButton Command5{this};            // Start
    VbCommandButton Command1{this};            // Reveal
    VbCommandButton Command4{this};            // Next
    VbCommandButton cmdless{this}, cmdmore{this};         // pictures in a game
    VbLabel Label13{this};                     // "3/16"
    VbCommandButton cmdlessvis{this}, cmdmorevis{this};   // answers in the list
    VbImage HideStuffImage{this}, ShowStuffImage{this};
    VbCommandButton Command2{this};            // Restart
    VbCommandButton Command3{this};            // Return
    VbLabel darklabel{this};                   // hidden: the colour of the player waiting
    VbTimer Timer1{this};                      // the roulette, 400 ms
    VbTimer Timer2{this};                      // the opening, 500 ms once
    VbTimer Timer3{this};                      // the answer clock, 500 ms
    VbTimer Timer4{this};                      // empties the extra pictures, 50 ms once
    VbTimer& Timer5 = PositionTimer;

    int ClockHandLength = 0;
    int AnswerTextWidth = 0;
    const activity::RevealGame& game() const { return m_game; }

    void Form_Load() override;
    void RelayoutHook() override;

    void Option1_Click();
    void Option2_Click();
    void Option1Label_Click();
    void Option2Label_Click();
    void Command5_Click();
    void Command1_Click();
    void Command4_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Label2_Click(int index);
    void CoverLabel2_Click(int index);

private:
    void layOutList();
    enum class Fit { AtLoad, AtNext };
    void fitAnswers(Fit way);
    void showPlayers();
    void showClock(bool shown);
    void handUp();
    void showRow(int row, bool shown);
    void afterFailure(const activity::RevealGame::Failure& f);
    void pictureEnded(bool gameOver);
    bool minimised() const;

    activity::RevealGame m_game;
};

} // namespace qv
