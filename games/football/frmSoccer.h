#pragma once
// Football over the pairs of a match exercise, for two players or two teams: the pitch
// with its two teams of eleven, the ball, the goals, the score and the options; and the
// question screen that covers the pitch whenever a team is about to move the ball. The
// match is FootballMatch and the question FootballQuestion; the window shows them and
// passes the learners' clicks and its timers' ticks on.
#include "FootballMatch.h"
#include "FootballQuestion.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "games/kit/ListeningCycle.h"
#include "quizzes/kit/QuestionKit.h"

namespace qv {

class frmSoccer : public activity::ActivityForm {
    QV_ACTIVITY(frmSoccer)
public:
    frmSoccer();

    // The pitch.
    VbShape Shape1{this};                        // touch and goal lines
    ControlArray<VbShape> Shape2{this};          // penalty and goal areas
    VbShape Shape3{this};                        // the centre circle
    ControlArray<VbShape> Shape4{this};          // the spots
    VbLine Line1{this};                          // the halfway line
    ControlArray<VbImage> Image6{this};          // the corner arcs
    ControlArray<VbLine> Line2{this};            // the nets
    ControlArray<VbImage> Image1{this};          // blue players
    ControlArray<VbImage> Image2{this};          // red players
    ControlArray<VbImage> Image4{this};          // blue players turned to the ball
    ControlArray<VbImage> Image5{this};          // red players turned to the ball
    VbImage Image3{this};                        // the ball
    VbLabel Label1{this};                        // the left goal mouth: red shoots
    VbLabel Label2{this};                        // the right goal mouth: blue shoots
    VbLabel Label10{this};                       // the score's frame
    VbLabel Label3{this};                        // blue goals
    VbLabel Label4{this};                        // ":"
    VbLabel Label5{this};                        // red goals
    VbLabel Label11{this};                       // the match clock
    VbOptionButton Option1{this};                // first to
    VbLabel Label8{this};
    VbCommandButton Command3{this};
    VbLabel Label6{this};                        // the goals
    VbCommandButton Command4{this};
    VbOptionButton Option2{this};                // minutes
    VbLabel Label9{this};
    VbCommandButton Command5{this};
    VbLabel Label7{this};                        // the minutes
    VbCommandButton Command6{this};
    VbLabel Label12{this};                       // "Difficulty"
    VbCommandButton Command8{this};
    VbLabel Label13{this};                       // the difficulty
    VbCommandButton Command9{this};
    VbCommandButton Command2{this};              // Start
    VbCommandButton Command1{this};              // Restart
    VbCommandButton Command7{this};              // Return (Close in a single game)

    // The question screen.
    VbPictureBox pbtext{this};
    ControlArray<VbLabel> pbtextLabel2Cover{this, &pbtext};
    VbLabel pbtextLabel1{this, &pbtext};         // the question, or the picture's frame
    VbImage pbtextLeftPicImage{this, &pbtext};
    VbCommandButton pbtextCommand2{this, &pbtext};   // Play
    ControlArray<VbLabel> pbtextLabel2{this, &pbtext};   // answers, or the pictures' frames
    ControlArray<VbImage> pbtextImage1{this, &pbtext};   // picture answers
    ControlArray<VbLabel> pbtextLabel3{this, &pbtext};   // the answers' numbers
    VbImage pbtextbigblue{this, &pbtext};
    VbImage pbtextbigred{this, &pbtext};
    VbImage pbtextbigball{this, &pbtext};
    VbShape pbtextShape1{this, &pbtext};         // the clock's face
    VbShape pbtextShape2{this, &pbtext};         // its hub
    VbLine pbtextLine1{this, &pbtext};           // its hand: (X1, Y1) the tip
    VbLabel pbtextLabel11{this, &pbtext};        // the match clock
    VbLabel pbtextLabel12{this, &pbtext};
    VbLabel pbtextLabel13{this, &pbtext};
    VbCommandButton pbtextCommand1{this, &pbtext};   // Restart
    VbCommandButton pbtextCommand7{this, &pbtext};   // Return
    VbImage pbtextHelpPic{this, &pbtext};
    VbImage pbtextResizePic{this, &pbtext};
    VbMediaPlayer MediaPlayer1{this, &pbtext};
    VbTimer pbtextTimer1{this};

    VbTimer Timer1{this};                        // one step of the ball's flight
    VbTimer Timer2{this};                        // the goal kick after a wide shot
    VbTimer Timer3{this};                        // the goal celebration
    VbTimer Timer4{this};                        // the players' facing
    VbTimer Timer5{this};                        // the match clock
    VbTimer Timer6{this};                        // the final celebration
    VbTimer Timer7{this};                        // opens the question screen
    VbTimer& Timer8 = PositionTimer;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void RelayoutHook() override;

    void Image1_Click(int index) { Pass(football::Team::Blue, index); }
    void Image4_Click(int index) { Pass(football::Team::Blue, index); }
    void Image2_Click(int index) { Pass(football::Team::Red, index); }
    void Image5_Click(int index) { Pass(football::Team::Red, index); }
    void Label2_Click() { Shoot(football::Team::Blue); }
    void Label1_Click() { Shoot(football::Team::Red); }
    void Option1_Click();
    void Option2_Click();
    void Label8_Click() { Option1.setValue(true); Option1_Click(); }
    void Label9_Click() { Option2.setValue(true); Option2_Click(); }
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();
    void Command2_Click();
    void Command1_Click() { Restart_Click(); }
    void Command7_Click() { Return_Click(); }
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    // The pitch's help: the instructions, and once the match has started a new match.
    void PitchHelp_Click();

    // The question screen.
    void SetupFootballQuestion();
    void CloseFootballQuestion();
    void pbtextTimer1_Timer();
    void pbtextLabel2_Click(int index) { Answer(index); }
    void pbtextLabel2Cover_Click(int index) { Answer(index); }
    void pbtextLabel3_Click(int index) { Answer(index); }
    void pbtextImage1_Click(int index) { Answer(index); }
    void pbtextCommand2_Click();
    void pbtextHelpPic_Click();
    void pbtextCommand1_Click();
    void pbtextCommand7_Click() { Return_Click(); }
    void MediaPlayer1_EndOfStream() { m_listening.soundEnded(); }

    const football::FootballMatch& match() const { return m_match; }
    const football::FootballQuestion& question() const { return m_question; }
    bool listening() const { return m_listening.listening(); }

private:
    void Pass(football::Team team, int player);
    void Shoot(football::Team team);
    void Answer(int slot);
    void PassQuestion();
    void ShowOptions();
    // The pitch as the match has it: ball, players, score, and the timers.
    void ApplyMatch();
    void PlaceBall();
    void PlacePlayers(football::Team team);
    void PlaceBigBall();
    void PlaceHand();
    void ShowAnswers();
    void SyncClock();
    void LayOutPictureAnswers();
    void LayOutTextAnswers();
    void FitAnswerRow(int i);
    void FitQuestionText();
    void FitOptionCaption();
    void PlaceDifficulty();
    void PlaceQuestionDifficulty();
    void ReplaySound();
    QString QuestionSound() const;
    football::FootballQuestion::Sound SoundRule() const;
    football::PromptKind Prompt() const;
    bool pictureAnswers() const { return m_kind == MatchKind::PicSound; }

    football::FootballMatch m_match;
    football::FootballQuestion m_question;
    games::ListeningCycle m_listening;
    quiz::QuizPairs m_pairs;
    MatchKind m_kind = MatchKind::None;
    int m_clockRestarts = 0;
};

} // namespace qv
