#pragma once
// Doors: the learner stands in a room of a 7 x 7 maze that wraps round at its edges,
// sees the wall ahead in perspective, turns left and right, and walks to the door ahead;
// the door asks a question about the exercise's pairs and opens on a right answer. The
// map in the top right corner shows the rooms, the player, three keys, three swag bags
// and the skull; three keys and three bags complete a level.
#include "DoorsGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"
#include "games/kit/ChoicePanel.h"

namespace qv {

class frmDoors : public activity::ActivityForm {
    QV_ACTIVITY(frmDoors)
public:
    frmDoors();

    // The room in perspective.
    ControlArray<VbLine> Line1{this};            // the walls' edges
    ControlArray<VbLine> Line2{this};            // the door ahead
    VbShape Shape5{this};                        // its opening
    ControlArray<VbShape> Shape2{this};          // its knobs
    ControlArray<VbLine> Line3{this};            // the door in the left wall
    ControlArray<VbShape> Shape3{this};
    ControlArray<VbLine> Line4{this};            // the door in the right wall
    ControlArray<VbShape> Shape4{this};
    ControlArray<VbShape> Shape1{this};          // 0 the lamp, 1..49 the map's cells
    ControlArray<VbImage> Image1{this};          // turn left, by room style 1..5
    ControlArray<VbImage> Image2{this};          // turn right
    ControlArray<VbImage> Image3{this};          // forward
    ControlArray<VbImage> Image4{this};          // the compass arrow by facing
    ControlArray<VbShape> Shape6{this};          // the compass's ovals
    VbImage Image17{this};                       // the walk-in marker
    VbLabel Label2{this};                        // the level
    VbLabel Label1{this};                        // the score
    ControlArray<VbImage> Image16{this};         // lives
    ControlArray<VbImage> Image11{this};         // key outlines
    ControlArray<VbImage> Image13{this};         // keys collected
    ControlArray<VbImage> Image12{this};         // bag outlines
    ControlArray<VbImage> Image14{this};         // bags collected
    VbShape Shape9{this};                        // the map's ground
    VbLine Line5{this};                          // the player's facing on the map
    VbImage Image15{this};                       // the player on the map
    ControlArray<VbImage> Image5{this};          // keys 1..3
    ControlArray<VbImage> Image6{this};          // swag bags 1..3
    VbImage Image7{this};                        // the bonus token
    VbImage Image8{this};                        // the skull
    VbCommandButton Command1{this};              // Restart
    VbCommandButton Command2{this};              // Return (Close in a single game)
    VbCommandButton blankbutton{this};           // takes the focus after the load

    // The three pictures of a turn, and the close-up of the open door.
    VbPictureBox pbpreturn{this};
    VbPictureBox pbturn{this};
    VbPictureBox pbpostturn{this};
    VbPictureBox pbthrough{this};
    VbShape pbthroughShape8{this, &pbthrough};   // the black screen

    // The ten-answer question.
    VbPictureBox pbqt{this};
    VbLabel l1cover{this, &pbqt};
    VbLabel pbqtLabel1{this, &pbqt};
    VbLabel pbqtLabel4{this, &pbqt};
    VbImage pbqtImage1{this, &pbqt};
    VbMediaPlayer pbqtMediaPlayer1{this, &pbqt};
    ControlArray<VbLabel> pbqtLabel3{this, &pbqt};
    ControlArray<VbLabel> pbqtLabel2{this, &pbqt};
    ControlArray<VbImage> pbqtImage2{this, &pbqt};
    VbShape pbqtShape1{this, &pbqt};
    VbShape pbqtShape2{this, &pbqt};
    VbLine pbqtLine1{this, &pbqt};
    VbCommandButton qtCommand1{this, &pbqt};
    VbCommandButton qtCommand2{this, &pbqt};
    VbTimer pbqtTimer1{this};

    VbTimer Timer1{this};                        // the door opening (25 ms)
    VbTimer Timer2{this};                        // the skull's pace
    VbTimer Timer6{this};                        // the walk-in (15 ms)
    VbTimer pbpreturnTimer1{this};               // the turn pictures (150 ms each)
    VbTimer pbturnTimer1{this};
    VbTimer postturnTimer1{this};
    VbTimer pbthroughTimer1{this};               // the close-up, then black (250 ms each)
    VbTimer pbthroughTimer2{this};
    VbTimer& Timer7 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    void Image1_Click(int index);
    void Image2_Click(int index);
    void Image3_Click(int index);
    void Timer1_Timer();
    void Timer6_Timer();
    void pbpreturnTimer1_Timer();
    void pbturnTimer1_Timer();
    void postturnTimer1_Timer();
    void pbthroughTimer1_Timer();
    void pbthroughTimer2_Timer();
    void pbqtTimer1_Timer() { m_choice.clockTick(); }
    void pbqtLabel2_Click(int index) { m_choice.rowTextClick(index); }
    void pbqtLabel3_Click(int index) { m_choice.rowBoxClick(index); }
    void pbqtImage2_Click(int index) { m_choice.pictureClick(index); }
    void pbqtMediaPlayer1_EndOfStream() { m_choice.soundEnded(); }
    void Command1_Click() { Restart_Click(); }
    void Command2_Click() { Return_Click(); }

    const doors::DoorsGame& game() const { return m_game; }
    const games::ChoicePanel& choice() const { return m_choice; }
    const games::AskedCycle& asked() const { return m_asked; }
    // The turn picture showing, or null.
    const VbPictureBox* turnPicture() const;
    // The doors a turn picture shows: the left-hand and the right-hand wall's.
    bool turnLeftDoor() const { return m_turnDoors[0]; }
    bool turnRightDoor() const { return m_turnDoors[1]; }
    const QString& turnDirection() const { return m_turnDirection; }

protected:
    void BeforeHelpBox() override;

private:
    void ShowRoomView();
    void MarkFacingOnMap();
    void PlaceOnMap(VbImage& item, int room, int dx, int dy);
    void PlaceItems();
    void ShowArrows();
    void EnableTurnArrows(bool on);
    void ShowCompass();
    void ShowScore();
    void ShowTurnPicture(VbPictureBox& picture, VbTimer& timer);
    void PaintTurn(QPainter& p, int which) const;
    void PaintThrough(QPainter& p) const;
    void ShowChoiceQuestion();
    void QuestionClosed(bool right);
    void StartGoingThrough();
    void CloseFrontDoor();
    void LevelCompleted();
    void ApplyRoomColour();

    doors::DoorsGame m_game;
    games::AskedCycle m_asked;
    games::ChoicePanel m_choice;
    quiz::QuizPairs m_pairs;
    QString m_turnDirection;
    bool m_turnDoors[2] = {false, false};
};

} // namespace qv
