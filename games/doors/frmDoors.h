#pragma once
// Doors: the learner stands in a room of a 7 x 7 maze that wraps round at its edges,
// sees the wall ahead in perspective, turns left and right, and walks to the door ahead;
// the door asks a question about the exercise's pairs (ten answers, an anagram of tiles,
// or typing) and opens on a right answer. The map in the top right corner shows the
// rooms, the player, three keys, three swag bags, the skull that hunts the player and,
// from level 3, a token that gives 30 seconds of free passage; three keys and three bags
// complete a level, and the skull's catch ends the game.
#include "DoorsGame.h"
#include "DoorsSpelling.h"
#include "activities/frame/ActivityForm.h"
#include "activities/typing/OnScreenKeys.h"
#include "core/forms/Design.h"
#include "games/kit/ChoicePanel.h"
#include "games/kit/Flashing.h"
#include "games/kit/ListeningCycle.h"

namespace qv {

namespace doors {
// The typing door's keyboard: the typing keys inside the typing panel, laid out again
// (the Western or the Central European accented block) each time the panel shows.
class DoorsKeys : public activity::OnScreenKeys {
public:
    DoorsKeys(Form* form, QWidget* panel) : OnScreenKeys(form, panel) {}
    // In the window's constructor: the keys at their design places.
    void design();
    // At load: the layout of the charset, each key given its shapes.
    void build(int fontCharset);
    // Every key at its place on the grid, at the layout's scale, stood on its shapes.
    void place();
    // Each key's colours: red where marked wrong.
    void paint(const activity::KeyMarks& marks);
    void recentre() { RecentreKeys(m_layout); }
    const activity::KeyPlace* key(const activity::KeyRef& ref) const;
    const std::vector<activity::KeyPlace>& layout() const { return m_layout; }

private:
    std::vector<activity::KeyPlace> m_layout;
    bool m_central = false;
};
} // namespace doors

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

    // The anagram question.
    VbPictureBox pbqt3{this};
    VbLabel pbqt3Label1{this, &pbqt3};           // the question text
    VbLabel pbqt3Label3{this, &pbqt3};           // the frame behind the picture
    VbImage pbqt3Image1{this, &pbqt3};
    VbMediaPlayer pbqt3MediaPlayer1{this, &pbqt3};
    VbLabel pbqt3Label4{this, &pbqt3};           // the answer's box
    VbLabel pbqt3Label2{this, &pbqt3};           // the answer line
    VbLabel pbqt3Label7{this, &pbqt3};           // the tile tray
    ControlArray<VbLabel> pbqt3Label6{this, &pbqt3};   // the tiles 1..10
    ControlArray<VbShape> pbqt3Shape3{this, &pbqt3};   // the five lamps
    VbCommandButton qt3Command1{this, &pbqt3};
    VbCommandButton qt3Command2{this, &pbqt3};
    VbTimer pbqt3Timer1{this};                   // the lamp clock (5 s)
    VbTimer pbqt3Timer2{this};                   // closes a failed question (3 s)
    VbTimer pbqt3Timer3{this};                   // closes a solved one (0.5 s)
    VbTimer pbqt3Timer4{this};                   // the tile's flight (10 ms)

    // The typing question.
    VbPictureBox pbqt2{this};
    VbLabel pbqt1Label1{this, &pbqt2};           // the question text
    VbLabel pbqt1Label7{this, &pbqt2};           // the frame behind the picture
    VbImage pbqt1Image1{this, &pbqt2};
    VbMediaPlayer pbqt1MediaPlayer1{this, &pbqt2};
    VbLabel pbqt1Label44{this, &pbqt2};          // the answer's box
    VbLabel pbqt1Label5{this, &pbqt2};           // the answer line
    ControlArray<VbShape> pbqt1Shape3{this, &pbqt2};   // the five lamps
    doors::DoorsKeys keys{this, &pbqt2};
    ControlArray<VbLabel>& pbqt1Label2 = keys.Label2;  // letters A..Z
    ControlArray<VbLabel>& pbqt1Label3 = keys.Label3;  // accented letters
    ControlArray<VbLabel>& pbqt1Label4 = keys.Label4;  // digits
    VbCommandButton qt2Command1{this, &pbqt2};
    VbCommandButton qt2Command2{this, &pbqt2};
    VbTimer pbqt1Timer4{this};                   // the lamp clock (5 s)
    VbTimer pbqt1Timer2{this};                   // closes a failed question (3 s)
    VbTimer pbqt1Timer3{this};                   // closes a solved one (0.5 s)

    VbTimer Timer1{this};                        // the door opening (25 ms)
    VbTimer Timer2{this};                        // the skull's pace
    VbTimer Timer3{this};                        // the end of the free passage (30 s)
    VbTimer Timer4{this};                        // the token's wait (15 s)
    VbTimer Timer5{this};                        // the caught flashing (50 ms)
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
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void pbqt3Label6_MouseDown(int index);
    void pbqt3Timer1_Timer();
    void pbqt3Timer2_Timer();
    void pbqt3Timer3_Timer();
    void pbqt3Timer4_Timer();
    void pbqt1Label2_Click(int index) { KeyClicked({activity::KeyGroup::Letter, index}); }
    void pbqt1Label3_Click(int index) { KeyClicked({activity::KeyGroup::Special, index}); }
    void pbqt1Label4_Click(int index) { KeyClicked({activity::KeyGroup::Digit, index}); }
    void pbqt1Timer4_Timer();
    void pbqt1Timer2_Timer();
    void pbqt1Timer3_Timer();
    void Form_KeyDown(int& keyCode, int shift) override;
    void Command1_Click() { Restart_Click(); }
    void Command2_Click() { Return_Click(); }

    const doors::DoorsGame& game() const { return m_game; }
    const games::ChoicePanel& choice() const { return m_choice; }
    const games::AskedCycle& asked() const { return m_asked; }
    const doors::AnagramDoor& anagram() const { return m_anagram; }
    const doors::TypingDoor& typing() const { return m_typing; }
    // The flashing of the catch (its count is DeathStep).
    const games::Flashing& deathFlashing() const { return m_death; }
    // The question a door asks (set when the walk-in reaches it).
    doors::QuestionKind lastQuestion() const { return m_lastQuestion; }
    // Whether the sound of the open spelling question is still being listened to.
    bool spellingListening() const { return m_anagramListening.listening() || m_typingListening.listening(); }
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
    void ShowAnagramQuestion();
    void ShowTypingQuestion();
    void CloseAnagramQuestion();
    void CloseTypingQuestion();
    // The question of a spelling panel: its text, picture or sound; the answer's box
    // centred between the question and `below`.
    void ShowSpellingPrompt(int pair, VbLabel& text, VbLabel& frame, VbImage& picture, VbMediaPlayer& player,
                            VbLabel& box, double below, games::ListeningCycle& listening);
    void FitQuestionLine(VbLabel& line);
    void FitAnagramLine();
    void FitTypingLine();
    void LayAnagramTiles();
    void PaintAnagramLamps();
    void PaintTypingLamps();
    void AnagramFailed();
    void KeyClicked(const activity::KeyRef& key);
    void PressKey(const activity::KeyPlace& key);
    void Caught();
    void StopGameTimers();
    void HideQuestionPanels();
    void QuestionClosed(bool right);
    void StartGoingThrough();
    void CloseFrontDoor();
    void LevelCompleted();
    void ApplyRoomColour();

    doors::DoorsGame m_game;
    games::AskedCycle m_asked;
    games::ChoicePanel m_choice;
    doors::AnagramDoor m_anagram;
    doors::TypingDoor m_typing;
    games::ListeningCycle m_anagramListening;
    games::ListeningCycle m_typingListening;
    games::Flashing m_death{60};
    doors::QuestionKind m_lastQuestion = doors::QuestionKind::Choice;
    quiz::QuizPairs m_pairs;
    QString m_turnDirection;
    bool m_turnDoors[2] = {false, false};
};

} // namespace qv
