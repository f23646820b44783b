#pragma once
// What the Word Snake windows over match pairs (frmSnake) and over a passage
// (frmMagSnake) share: the grid of 100 letter cells with the transparent surface over
// it that takes the mouse, the answer line, the word's points and the score, the map
// hint, the circles and the head frame of a solved snake, Next, the points, solution
// and crawl timers and the frame. Each variant tells what lays a word (a drawn pair and
// its question, or a phrase and its context lines) and what follows the solution.
#include "SnakeGame.h"
#include "activities/frame/ActivityForm.h"
#include "core/forms/Design.h"

namespace qv::snake {

// Where the two windows differ on screen (design twips, colours &HBBGGRR).
struct SnakeLooks {
    unsigned back = 0;              // the window
    unsigned band = 0;              // Shape4, behind the grid
    double bandTop = 2520;
    unsigned letters = 0;           // the cells' letters
    double lineTop = 1800;          // Label2
    double lineWidest = 10500;      // Label2 is fitted within this width
    double pointsTop = 3480;        // Label4
    unsigned points = 0;
    double scoreTop = 2880;         // Label5
    double picturesTop = 240;       // ResizePic and HelpPic
};

class SnakeForm : public activity::ActivityForm {
public:
    VbShape Shape4{this};                 // the band behind the grid
    ControlArray<VbLabel> Label1{this};   // the letter cells, cell i in row i \ 10, column i mod 10
    ControlArray<VbShape> Shape2{this};   // the circles over a solved snake, 1..30
    VbImage Image4{this};                 // the frame round the solved snake's head
    VbImage Image1{this};                 // the transparent surface over the grid
    VbLabel Label2{this};                 // the answer line
    VbLabel Label4{this};                 // the word's points
    VbLabel Label5{this};                 // the score
    ControlArray<VbShape> Shape1{this};   // the map: a circle per cell
    VbShape Shape3{this};                 // the map's frame
    VbImage Image3{this};                 // the map's start marker
    VbCommandButton Command3{this};       // Next
    VbCommandButton Command2{this};       // Restart
    VbCommandButton Command1{this};       // Return (Close in a single game)
    VbTimer Timer1{this};                 // the next word, 1500 ms
    VbTimer Timer2{this};                 // the points, 1000 ms
    VbTimer Timer3{this};                 // the solution, 300 ms
    VbTimer Timer4{this};                 // the crawl, 500 ms at rest
    VbTimer& Timer5 = PositionTimer;

    const SnakeGame& game() const { return m_game; }
    // The grid's top-left corner on the window (twips).
    double GridLeft() const { return m_gridLeft; }
    double GridTop() const { return m_gridTop; }
    // The cell under a point of the window (edges included), or -1.
    int CellAt(double x, double y) const;

    void Image1_MouseDown(int button, int shift, double x, double y);
    void Image1_MouseMove(int button, int shift, double x, double y);
    void Image1_MouseUp(int button, int shift, double x, double y);
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    virtual void Timer1_Timer() = 0;
    void Command3_Click();
    void Command2_Click() { Restart_Click(); }
    void Command1_Click() { Return_Click(); }
    void RelayoutHook() override;

protected:
    SnakeForm(const char* formName, const SnakeVariant& variant, const SnakeLooks& looks);

    // After the solution's last letter: Next, or the end of the game.
    virtual void SolutionShown(bool gameOver) = 0;
    // The variant's own lines refitted after a relayout.
    virtual void RelayoutLines() {}
    // After a points tick (the passage's clock).
    virtual void PointsShown() {}
    void BeforeHelpBox() override;

    // The board of the word in play on the grid, the answer line fitted, the map marks,
    // "400", the points running and the surface taking the mouse again.
    void ShowWord(double lineStart, double lineWidest);
    // Fits a line from `start` points down by 1 while it is wider than `widest`
    // (a floor stops it), centred over the grid.
    void FitLine(VbLabel& line, double start, double widest);
    void CentreOverGrid(VbLabel& line);
    void PlaceGrid();
    void PaintCells();
    void PaintHead();
    void PlaceSnake();
    void ShowMap();
    void ShowLine();
    void EndGame();

    SnakeGame m_game;
    SnakeLooks m_looks;
    double m_gridLeft = 3600, m_gridTop = 2700;
};

} // namespace qv::snake
