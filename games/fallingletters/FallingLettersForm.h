#pragma once
// What the Invaders II windows over match pairs (frmTetris) and over a passage
// (frmMagTetris) share: the well with its walls and floor, the falling row, the stack
// cells (later the game-over face), the tiles on their tray, the answer line, the five
// lamps, the score, the fall, flight, next-word and fill timers and the frame. Each
// variant tells what a new word is (a drawn pair and its question, or a phrase between
// its context lines) and whether a sound holds the row back.
#include "FallingLettersGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"

namespace qv::fallingletters {

// Where the two windows differ on screen (design twips).
struct FallLooks {
    double lineTop = 1920;      // Label2
    double lineWidest = 11000;  // Label2 is fitted within this width
};

class FallingLettersForm : public activity::ActivityForm {
public:
    VbShape Shape6{this};                 // the band behind the well
    VbShape Shape4{this};                 // the inside of the well
    ControlArray<VbShape> Shape5{this};   // left wall, right wall, floor
    ControlArray<VbShape> Shape3{this};   // the five lamps
    ControlArray<VbLabel> Label4{this};   // stack cells 0..160, later the face
    ControlArray<VbLabel> Label3{this};   // the falling row, block c over column offset + c
    VbLabel Label7{this};                 // the tray
    ControlArray<VbLabel> Label6{this};   // the tiles 1..10
    VbLabel Label2{this};                 // the answer line
    VbLabel Label5{this};                 // the score
    VbCommandButton Command2{this};       // Restart
    VbCommandButton Command1{this};       // Return (Close in a single game)
    VbTimer Timer1{this};                 // the fall, 100 ms (20 ms once given up)
    VbTimer Timer4{this};                 // the tile's flight, 5 ms
    VbTimer Timer5{this};                 // the next word, 1500 ms
    VbTimer Timer6{this};                 // the game-over fill, 10 ms
    VbTimer& Timer7 = PositionTimer;

    const FallingLettersGame& game() const { return m_game; }
    int fillStep() const { return m_fillStep; }

    void Timer1_Timer();
    void Label6_MouseDown(int index, int button, int shift, double x, double y);
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Command2_Click() { Restart_Click(); }
    void Command1_Click() { Return_Click(); }
    void RelayoutHook() override;

protected:
    FallingLettersForm(const char* formName, const FallVariant& variant, const FallLooks& looks);

    // The next word of the variant: its question or phrase, laid in the game.
    virtual void NextWord() = 0;
    // The row waits (a sound is playing); the tiles stay hidden meanwhile.
    virtual bool Waiting() const { return false; }
    // The variant's own lines refitted after a relayout.
    virtual void RelayoutLines() {}
    // After the answer line was fitted (its height may have changed).
    virtual void LineFitted() {}
    void BeforeHelpBox() override;

    // The word in play on the window: the row, the tiles on their tray, the answer line,
    // the lamps and the score.
    void ShowWord();
    void PlaceBlocks();
    void PlaceStack();
    void LayTray();
    void FitAnswerLine();
    void PaintLamps();
    void PaintAllLamps(unsigned colour);
    void HideTiles();
    // The tiles on the tray show (the sound has ended).
    void ShowTiles();
    void StopTimers();

    FallingLettersGame m_game;
    FallLooks m_looks;
    int m_fillStep = 0;

private:
    void WordLost();
    void GameOver();
    void Place(VbControl& c, double left, double top);
};

} // namespace qv::fallingletters
