#pragma once
// The window every Pelmanism board is: the cards of both sides, the divider, the
// counters row of one player, the letters and scores of two players, "+", "-",
// Restart and Return. A board window names what its cards hold (text, a picture or a
// sound on the left; text or a picture on the right) and adds the controls that show
// them; the game is PelmanismGame's, the places are PelmanismLayout's.
#include "PelmanismGame.h"
#include "PelmanismLayout.h"
#include "activities/frame/ActivityForm.h"
#include "core/services/exercise/ExercisePairs.h"

namespace qv::activity {

class PelmanismForm : public ActivityForm {
public:
    enum class LeftCard { Text, Picture, Sound };
    enum class RightCard { Text, Picture };
    // What one board's cards hold and which pairs it reads.
    struct Cards {
        LeftCard left = LeftCard::Text;
        RightCard right = RightCard::Text;
        MatchKind pairs = MatchKind::Text;
        bool boldAnswers = true;   // the answer texts' weight (the numbers and letters are always bold)
    };

    PelmanismForm(const char* formName, const Cards& cards);

    // The background panels.
    ControlArray<VbShape> Shape1{this};
    // The cards, 0..15: body, number or letter, click cover (faces are the window's own).
    ControlArray<VbLabel> ShapeLabel1{this};
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> CoverLabel1{this};
    ControlArray<VbLabel> ShapeLabel2{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> CoverLabel2{this};
    VbLine Line1{this};
    // One player: "Attempts :" and the count, "Pairs Matched :" and "Pairs Remaining :"
    // with theirs.
    ControlArray<VbLabel> Label5{this};
    ControlArray<VbLabel> Label3{this};
    ControlArray<VbLabel> Label4{this};
    // Two players: the letters of the players, the panel of the scores.
    ControlArray<VbLabel> BigXOLabel{this};
    VbLabel ScoreBackLabel{this};
    ControlArray<VbLabel> LittleXOLabel{this};
    ControlArray<VbLabel> ScoreLabel{this};
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command2{this};   // Restart
    VbCommandButton Command3{this};   // Return
    VbTimer& Timer1 = PositionTimer;

    int PairCount = 0;
    int LeftTextWidth = 0;
    int RightTextWidth = 0;
    const PelmanismGame& game() const { return m_game; }
    const Cards& cards() const { return m_cards; }
    // The colour of a pair matched by player 0 or 1 (&HBBGGRR).
    unsigned PlayerColors(int player) const;

    void Form_Load() override;
    void RelayoutHook() override;
    void Form_Unload(int& cancel) override;

    // Turning left card i and right card i.
    void Label1_Click(int index);
    void Label2_Click(int index);
    void CoverLabel1_Click(int index) { Label1_Click(index); }
    void CoverLabel2_Click(int index) { Label2_Click(index); }
    // Holding the mouse on a matched card shows its partner.
    void CoverLabel1_MouseDown(int index) { pressCard(CardSide::Left, index); }
    void CoverLabel2_MouseDown(int index) { pressCard(CardSide::Right, index); }
    void CoverLabel1_MouseUp(int) { releaseCards(); }
    void CoverLabel2_MouseUp(int) { releaseCards(); }
    void Command2_Click() { Restart_Click(); }
    void Command3_Click() { Return_Click(); }

protected:
    // The controls of the faces, which the window sets in its constructor.
    ControlArray<VbLabel>* leftTexts = nullptr;    // the left text faces (Label7)
    ControlArray<VbLabel>* rightTexts = nullptr;   // the right text faces (Label6)
    ControlArray<VbImage>* pictures = nullptr;     // the pictures of the picture cards (Image1)
    VbMediaPlayer* player = nullptr;               // plays the sound cards (MediaPlayer1)

private:
    void dealFaces();
    void placeCards(const PelmanismBoardLayout& board);
    void fitCards();
    void layOutCounters();
    void fitFrameButtons();
    void paintCard(CardSide side, int index);
    void paintMove(const PelmanismGame::Move& m, CardSide side);
    void showScores();
    void playCard(int leftIndex);
    void pressCard(CardSide side, int index);
    void releaseCards();
    bool twoPlayers() const { return m_game.players() == 2; }

    Cards m_cards;
    PelmanismGame m_game;
};

} // namespace qv::activity
