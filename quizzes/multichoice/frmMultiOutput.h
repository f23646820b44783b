#pragma once
// The Multi-Choice page: the kind's front page and its only activity in one window.
// One question at a time with its answers in rows "a" to "j" (in an order drawn for
// each question at load), each clicked answer's feedback beside it, "<" and ">"
// between questions, a running score, the quiz's and the question's sounds on players
// of their own, the learner's voice recorder, the worksheet, help, full screen,
// Restart and Close. The quiz itself is ChoiceQuiz; this window draws it.
#include "ChoiceLayout.h"
#include "ChoiceQuiz.h"
#include "core/services/layout/ScalableForm.h"
#include "core/services/media/VoiceRecorder.h"

namespace qv {

class frmMultiOutput : public ScalableForm {
    QV_FORM(frmMultiOutput)
public:
    frmMultiOutput();

    // ---- Controls, back to front (design twips; see the design table) ----
    ControlArray<VbShape> BGShape{this};      // backgrounds: 0 top, 1 bottom
    VbShape Shape2{this};                     // the page's frame
    ControlArray<VbShape> Shape5{this};       // its strips: 1 top, 0 bottom
    ControlArray<VbShape> Shape4{this};       // 0 header band, 1 bottom bar
    ControlArray<VbLabel> Label15{this};      // header: 1 placeholder, 0 text
    VbShape Shape3{this};                     // title band
    VbLabel quizlabel{this};
    VbMediaPlayer MediaPlayer1{this};         // the quiz's sound
    VbLabel Label6{this};                     // title
    VbTextBox Text2{this, nullptr, true};     // how to play
    VbLabel Label7{this};                     // the exercise's instructions
    VbShape Shape1{this};                     // question band
    VbShape Image1Shape{this};
    VbImage Image1{this};                     // the question's picture
    VbLabel maintextlabel{this};              // the question, when it fits
    VbTextBox MainText{this, nullptr, true};  // the question, scrolling
    VbLabel thisqlabel{this};
    VbMediaPlayer MediaPlayer2{this};         // the question's sound
    VbLine Line1{this};
    VbShape Shape6{this};                     // answer area
    ControlArray<VbShape> Label2Shape{this};  // answer shapes, by row
    ControlArray<VbShape> Label5Shape{this};  // feedback shapes
    ControlArray<VbLabel> Label2{this};       // answers
    ControlArray<VbLabel> Label5{this};       // feedback
    ControlArray<VbCommandButton> Command1{this};   // "a" .. "j"
    VbLabel Label8{this};                     // "Score:"
    VbLabel Label9{this};                     // the score
    VbLabel Label10{this};                    // "%"
    VbImage HelpPic{this};
    VbImage ResizePic{this};
    VbCommandButton Command7{this};           // Worksheet
    VoiceRecorder Recorder{this};
    VbLabel CoverLabel{this};                 // hides the recorder
    VbCommandButton Command3{this};           // "<"
    VbLabel Label4{this};                     // "Question k of n"
    VbCommandButton Command4{this};           // ">"
    VbCommandButton Command6{this};           // Restart
    VbCommandButton Command2{this};           // Close
    VbTimer& Timer1 = PositionTimer;

    // ---- Handlers ----
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void ShowQuestion();
    void Command1_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command2_Click();
    void Command7_Click();
    void HelpPic_Click();
    void Timer1_Timer() { PositionTimer_Timer(); }
    // The page's re-layout: scale, then the question and the page's own fits.
    void LayoutMultiChoice() { Relayout(); }

    const quiz::ChoiceQuiz& quiz() const { return m_quiz; }

protected:
    void RelayoutHook() override;

private:
    void LoadRows();
    void FitTitleBand();
    void FitInstructions();
    void FitHeader();
    void FitTitle();
    void ShowCounter();
    void KeepScoreCaptionInside();
    void PlaceArrows();
    void LayOutRows();
    void ShowPicture();
    void ShowQuestionSound();
    void ShowQuestionText();
    void StopPlayers();

    quiz::ChoiceQuiz m_quiz;
    bool m_restarting = false;
};

} // namespace qv
