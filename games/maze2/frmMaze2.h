#pragma once
// Maze II over the pairs of a Text, Picture, Sound or Grid Match exercise: the answer
// stands above a walled letter maze with its letters hidden, the prompt above it as a
// text, a picture or a sound to hear with X. The learner steers the green cell with the
// arrow keys (or the arrow pictures) and zaps the hidden letters in order with Z (or the
// "Z" key) while monsters chase and the time bar runs down. The game is Maze2Game; the
// window draws it and forwards the keys, the on-screen keys and the timers.
#include "Maze2Game.h"
#include "activities/frame/ActivityForm.h"
#include "wordgames/kit/PictureButton.h"

namespace qv {

class frmMaze2 : public activity::ActivityForm {
    QV_ACTIVITY(frmMaze2)
public:
    frmMaze2();

    VbShape Shape1{this};                        // the maze's ground
    ControlArray<VbLabel> Label1{this};          // the 165 cells
    ControlArray<VbShape> vertline{this};        // the wall on a cell's left side
    ControlArray<VbShape> horline{this};         // the wall on a cell's top side
    VbImage Image1{this}, Image2{this}, Image3{this}, Image4{this};   // the monsters
    VbShape Shape2{this};                        // the time bar's red ground
    VbShape Shape3{this};                        // the time left
    VbLabel Label6{this};                        // the score
    ControlArray<VbImage> Image6{this};          // the lives
    VbLabel l5cover{this};                       // the prompt's white box
    VbLabel Label5{this};                        // the prompt text
    VbLabel Label8{this};                        // the prompt picture's white frame
    VbImage Image5{this};                        // the prompt picture
    ControlArray<VbShape> Shape4{this};          // the frame of "Play (X)"
    VbLabel Label11{this};                       // "Play (X)"
    VbLabel Label2{this};                        // the answer line
    VbLabel Label10{this};                       // the ground of the on-screen keys
    ControlArray<VbLabel> Label9{this};          // a white square under each key
    VbImage Image9{this}, Image77{this}, Image88{this}, Image10{this};   // up, left, down, right
    VbLabel Label7{this};                        // "Z"
    ControlArray<VbImage> Image8{this};          // Restart: normal, hover, pressed
    VbLabel Image8Label{this};
    ControlArray<VbImage> Image7{this};          // Return (Close in a single game): the same
    VbLabel Image7Label{this};
    VbLabel Label3{this}, Label4{this};          // the captions of Restart and Return, hidden
    VbMediaPlayer MediaPlayer1{this};

    VbTimer Timer1{this}, Timer2{this}, Timer3{this}, Timer4{this};   // monsters 1 to 4
    VbTimer Timer5{this};                        // the second's pause
    VbTimer Timer6{this};                        // the caught flashing
    VbTimer Timer7{this};                        // the time bar
    VbTimer& Timer8 = PositionTimer;

    const maze2::Maze2Game& game() const { return m_game; }
    maze2::Maze2Game& game() { return m_game; }
    VbImage& Monster(int m);
    VbTimer& MonsterTimer(int m);
    wordgames::PictureButton& restartButton() { return m_restart; }
    wordgames::PictureButton& returnButton() { return m_return; }

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    void MonsterTimer_Timer(int m);
    void Timer1_Timer() { MonsterTimer_Timer(0); }
    void Timer2_Timer() { MonsterTimer_Timer(1); }
    void Timer3_Timer() { MonsterTimer_Timer(2); }
    void Timer4_Timer() { MonsterTimer_Timer(3); }
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Image9_Click() { PressKey(maze2::kKeyUp); }
    void Image77_Click() { PressKey(maze2::kKeyLeft); }
    void Image88_Click() { PressKey(maze2::kKeyDown); }
    void Image10_Click() { PressKey(maze2::kKeyRight); }
    void Label7_Click() { PressKey(maze2::kKeyZ); }
    void Label11_Click();

    // Re-lays the window: the answer line and the prompt refitted, the monsters and the
    // bar on their places at the new scale.
    void LayoutMaze2();
    void RelayoutHook() override { LayoutMaze2(); }

protected:
    void BeforeHelpBox() override;

private:
    void PressKey(int keyCode);
    double scale() const;
    QPointF CellPlace(int c) const;
    void ShowWord(double lineLimit);
    void FitLine(double limit);
    void FitPrompt();
    void ShowCells();
    void PaintCell(int c);
    void ShowWalls();
    void ShowMonsters();
    void ShowBar();
    void ShowLives();
    void StartCaught();
    void StartMonsterTimers();
    bool textPrompt() const;

    maze2::Maze2Game m_game;
    wordgames::PictureButton m_restart{Image8, Image8Label, *this};
    wordgames::PictureButton m_return{Image7, Image7Label, *this};
};

} // namespace qv
