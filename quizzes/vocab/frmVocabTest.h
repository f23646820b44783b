#pragma once
// The vocabulary trainer over the pairs of a Text, Picture, Sound or Grid Match
// exercise: the learner is shown one prompt (a text, a picture, or a sound that plays)
// and types its answer. Practice asks every item once a round until each is answered
// right on a showing without a wrong answer or a hint; a test asks the chosen number of
// items once each. The session lives in VocabSession; the window draws it.
#include "FeedbackPanel.h"
#include "HiddenLetterLabel.h"
#include "VocabSession.h"
#include "activities/frame/ActivityForm.h"
#include "core/services/exercise/ExercisePairs.h"
#include <QDateTime>
#include <QImage>

namespace qv {

class frmVocabTest : public activity::ActivityForm {
    QV_ACTIVITY(frmVocabTest)
public:
    frmVocabTest();

    VbShape Shape8{this};                        // the green band
    VbLabel lblqremaining{this};                 // the status line
    VbLabel Label1{this};                        // the prompt (Text, Grid)
    VbLabel BigPicBackLabel{this};               // white square behind the picture
    VbImage BigPic{this};                        // the prompt picture (Picture)
    VbCommandButton SoundButton{this};           // Play (Sound)
    VbLabel Text1BackLabel{this};                // white back of the answer box
    VbTextBox Text1{this};                       // the answer box
    ControlArray<VbCommandButton> cmdaccent{this};   // 0 is the hidden template
    VbCommandButton Command1{this};              // OK
    VbLabel ExtraTestInfoLabel{this};            // the test's rules
    VbTextBox TestScoresText{this, nullptr, true};   // the scores box
    VbLabel lblfeedback{this};                   // the check's feedback
    VbLine Line1{this};
    VbPictureBox PBFeedback{this};               // the feedback panel, over the label and the line
    VbLabel Text1HeightLabel{this};              // measures the answer box's height
    VbImage Image1{this}, Image2{this}, Image3{this};   // the faces: smiling, sad, neutral
    VbCommandButton Command8{this};              // Hint
    vocab::HiddenLetterLabel HintLabel{this};
    VbCommandButton Command7{this};              // Skip
    VbCommandButton Command9{this};              // Print
    VbCommandButton TestButton{this}, ShowScoresButton{this};
    VbCommandButton Command6{this};              // Restart
    VbCommandButton Command10{this};             // focus holder, behind Close
    VbCommandButton Command2{this};              // Close (Return)
    VbMediaPlayer MediaPlayer1{this};

    const vocab::VocabSession& session() const { return m_session; }
    MatchKind kind() const { return m_kind; }
    QDateTime SessionStart;
    QString TimeTakenText;
    int TestTotalScore = 0;
    QString ReportName;
    bool RestartIntoTest = false;
    bool CloseCancelled = false;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void RelayoutHook() override { ResizeVocabTest(); }

    void Command1_Click();           // OK: the answer check
    void Command8_Click();           // Hint
    void Command7_Click();           // Skip
    void TestButton_Click();
    void ShowScoresButton_Click();
    void Command9_Click();           // Print
    void Command6_Click();           // Restart
    void Command2_Click();           // Close
    void SoundButton_Click();        // Play
    void cmdaccent_Click(int index);
    void Text1_Change();             // fits the answer box's font and height to its text
    void Text1_GotFocus();
    void Label1_Change();            // fits the prompt's font
    void HintLabel_Change();         // fits the hint's font
    // Draws the feedback of the latest answer into the panel, at the present scale.
    void DrawVocabFeedback();
    const vocab::FeedbackDrawing& feedbackDrawing() const { return m_feedbackDrawing; }
    const QImage& feedbackImage() const { return m_feedbackImage; }

    void NextVocabItem();
    void ShowVocabScores();
    bool AskTestOptions();
    // The window's own adjustments after a rescale (the relayout places the controls).
    void ResizeVocabTest();

private:
    void Command3_Click();           // starts practice (the load only)
    void Command4_Click();           // starts a test (the load only)
    void adjustPageToKind();
    void makeAccentButtons();
    void showItem();
    void showStep(vocab::Step step);
    void endSession();
    void hideScores();
    void showFeedback(const QString& text);
    void showReport(const QString& text);
    void printingCancelled();
    QStringList testNotes() const;
    QString remainingText() const;
    QString rulesText() const;
    // The scores question of Restart and Close: the answer, or "" when not asked.
    QString askScoresQuestion();
    vocab::Verdict judgeAndTell(const vocab::JudgeInput& in);

    vocab::VocabSession m_session;
    MatchKind m_kind = MatchKind::None;
    QString m_sessionCaption;
    QImage m_feedbackImage;
    vocab::FeedbackDrawing m_feedbackDrawing;
};

} // namespace qv
