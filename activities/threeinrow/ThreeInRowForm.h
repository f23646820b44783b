#pragma once
// The window every 3 in a row board is: the turn's two indicators, the scores, "+",
// "-", Restart and Return, the board size and the players' colours over one game; the
// boards with a numbered answer list (text, pictures, sounds) add its rows, numbers,
// texts, click covers and the two pictures that hide and show it. Each board window
// lays its controls out in its own designer table and adds the controls of its cells.
#include "ThreeInRowGame.h"
#include "activities/frame/ActivityForm.h"
#include <array>
#include <optional>

namespace qv::activity {

class ThreeInRowForm : public ActivityForm {
public:
    explicit ThreeInRowForm(const char* formName);

    ControlArray<VbLabel> Label3{this};          // 0 "X", 1 "O": the turn (text board: 2, its score box)
    ControlArray<VbLabel> Label5{this};          // the scores
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbCommandButton Command2{this};              // Restart
    VbCommandButton Command3{this};              // Return

    int BoardSize = 9;
    std::array<QColor, 2> PlayerColor;
    const ThreeInRowGame& game() const { return m_game; }

protected:
    // The head of every load: the frame's steps, then the players' colours as the turn's
    // indicators are designed.
    void loadHead();
    // The board size the learner chose and the pairs of `kind` for it; none, and the
    // data refused, when there are too few pairs for the board.
    std::optional<ExercisePairs> boardPairs(MatchKind kind);
    // The turn on the two indicators (the idle one in the panel's colours).
    void showTurn();
    // The panel across the whole window, behind everything.
    void stretchPanel();

    VbShape* panel = nullptr;   // the window's panel, which its constructor names
    ThreeInRowGame m_game;
};

class ThreeInRowListForm : public ThreeInRowForm {
public:
    explicit ThreeInRowListForm(const char* formName);

    // The list, entries 0..15: row, number, text, click cover.
    ControlArray<VbShape> Shape1{this};
    ControlArray<VbLabel> Label7{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> coverlabel{this};
    VbImage HideStuffImage{this};
    VbImage ShowStuffImage{this};

    int ListTextWidth = 0;
};

} // namespace qv::activity
