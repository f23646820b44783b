#pragma once
// The multi-match quiz over the pairs of any match exercise: the prompt of one pair (a
// text, a picture or a Play button for a sound) and three options, one of them the
// pair's answer (texts, or pictures in a Pic-Sound exercise). The learner clicks until
// the right option is found; the page counts every click and shows the share of right
// ones.
#include "MultiMatchQuiz.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmMultiMatch : public activity::ActivityForm {
    QV_ACTIVITY(frmMultiMatch)
public:
    frmMultiMatch();

    ControlArray<VbShape> Shape1{this};          // 1 outer, 0 inner panel
    VbLabel Label5{this};                        // title
    VbLabel Label6{this};                        // instruction
    VbLabel Label7{this}, Label8{this}, Label9{this}, Label10{this};   // the colour legend
    VbLabel Label3{this};                        // "Question k of Q"
    VbLabel Label4{this};                        // the score
    VbLabel Label1{this};                        // the prompt box (Text, Grid)
    VbShape Label1Shape{this};                   // its frame
    VbLabel Label1Text{this};                    // its text
    VbImage Image1{this};                        // the prompt picture (Picture)
    VbCommandButton Command1{this};              // Play (Sound, Pic-Sound)
    ControlArray<VbLabel> Label2{this};          // option boxes a, b, c
    ControlArray<VbImage> Image2{this};          // option pictures (Pic-Sound)
    ControlArray<VbLabel> Label2Text{this};      // option texts
    ControlArray<VbCommandButton> Command4{this};   // option buttons a, b, c
    VbCommandButton Command2{this};              // Previous
    VbCommandButton Command3{this};              // Next
    VbCommandButton cmdless{this}, cmdmore{this};
    VbCommandButton Command5{this};              // Restart
    VbCommandButton Command6{this};              // Return (Close in a single game)
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer1 = PositionTimer;

    const quiz::MultiMatchQuiz& quiz() const { return m_quiz; }
    // k, the question shown (1-based).
    int CurrentQuestion() const { return m_quiz.current(); }

    void Form_Load() override;
    void RelayoutHook() override { LayoutMultiMatch(); }

    void Command4_Click(int index);
    void Label2_Click(int index);
    void Label2Text_Click(int index);
    void Image2_Click(int index);
    void Command3_Click();   // Next
    void Command2_Click();   // Previous
    void Command1_Click();   // Play
    void Command5_Click() { Restart_Click(); }
    void Command6_Click() { Return_Click(); }

private:
    // The adjustments of a relayout after the controls are placed again.
    void LayoutMultiMatch();
    void setUpScreen();
    void layOutLegend(double scale, int offsetX);
    // The title and the score stay inside the panel (below).
    void fitTitle();
    void keepScoreInPanel();
    double panelTextRight() const;
    // Shows question k; after Next the prompt sound of an untried question plays.
    void showQuestion(bool fromNext);
    void fitPrompt();
    void fitOption(int j);
    void fitInBox(VbLabel& text, const VbControl& box);
    void showScore();
    bool soundKind() const;
    // A click on an option's box, text or picture, taken while its button is open.
    void optionAreaClick(int index);

    quiz::MultiMatchQuiz m_quiz;
};

} // namespace qv
