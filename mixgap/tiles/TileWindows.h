#pragma once
// The tile puzzles over the passage of a Mix and Gap exercise: a board of squares, one
// of them empty, with a piece of the passage on every other square; the learner drags
// tiles into the empty square to put the pieces in reading order, and Check paints the
// tiles that stand right in yellow while its box is open. frmTile3x3, frmTile4x4 and
// frmTile5x5 are this one window over their own TileGrid; the game is TileBoard.
#include "TilePuzzle.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/HandDrag.h"

namespace qv {

class TileBoardForm : public activity::ActivityForm {
public:
    TileBoardForm(const char* formName, const mixgap::TileGrid& grid);

    ControlArray<VbLabel> Label1{this};       // the squares: 0 bottom right, 1..T in reading order
    ControlArray<VbLabel> Label1Text{this};   // the text shown over each square
    ControlArray<VbLabel> Label4{this};       // the square numbers
    VbLabel Label2{this};                     // "Leave this square blank at the end"
    VbLabel Label3{this};                     // the instructions
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};           // Check
    VbCommandButton Command4{this};           // Restart
    VbCommandButton Command3{this};           // Return
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    // The mouse on a square or its text (index = square; x, y in the pressed control's twips).
    void Label1_MouseDown(int index, int button, int shift, double x, double y);
    void Label1_MouseMove(int index, int button, int shift, double x, double y);
    void Label1_MouseUp(int index, int button, int shift, double x, double y);
    void Label1Text_MouseUp(int index, int button, int shift, double x, double y);
    // A tile moved from square `source` into square `index`.
    void Label1_DragDrop(int index, int source);
    // Puts square `index` (every square for -1) and its text back in its home place.
    void PlaceSquaresHome(int index);
    void Command2_Click();
    void Command3_Click() { Return_Click(); }
    void Command4_Click() { Restart_Click(); }

    const mixgap::TileGrid& grid() const { return m_grid; }
    const mixgap::TileBoard& board() const { return m_board; }
    // The pieces in reading order and as dealt (the program-wide tables of this board).
    std::vector<QString> pieces() const;
    std::vector<QString> dealt() const;

private:
    void FitSquare(int k);
    void PlaceText(int k);
    void PlaceNotice(double inset);
    void PaintSquare(int k, unsigned colour);

    const mixgap::TileGrid& m_grid;
    mixgap::TileBoard m_board;
    activity::HandDrag m_hand;
    std::vector<double> HomeLeft, HomeTop;
};

class frmTile3x3 : public TileBoardForm {
    QV_ACTIVITY(frmTile3x3)
public:
    frmTile3x3() : TileBoardForm(FormName, mixgap::Tile3x3()) {}
};

class frmTile4x4 : public TileBoardForm {
    QV_ACTIVITY(frmTile4x4)
public:
    frmTile4x4() : TileBoardForm(FormName, mixgap::Tile4x4()) {}
};

class frmTile5x5 : public TileBoardForm {
    QV_ACTIVITY(frmTile5x5)
public:
    frmTile5x5() : TileBoardForm(FormName, mixgap::Tile5x5()) {}
};

} // namespace qv
