#pragma once
// Half Lines: every line of the dialogue cut in two; the first halves stand in a left
// column in dialogue order, the second halves (the pieces) shuffled down the right. The
// learner drags pieces onto first halves and checks: right pairs join into whole white
// lines fixed in place, wrong pieces go home. The game is HalfLinesGame; this window
// draws it and forwards the mouse.
#include "HalfLines.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/HandDrag.h"
#include <array>

namespace qv {

class frmDialogueHalves : public activity::ActivityForm {
    QV_ACTIVITY(frmDialogueHalves)
public:
    frmDialogueHalves();

    // ---- Controls (back to front) ----
    VbShape Shape1{this};                       // the band behind the rows
    VbLabel Label5{this};                       // the instructions
    ControlArray<VbLabel> Label1{this};         // row headings "1 A :" .. "7 B :"
    ControlArray<VbLabel> label3back{this};     // first halves' boxes
    ControlArray<VbLabel> label2back{this};     // pieces' boxes
    ControlArray<VbLabel> Label3{this};         // first halves (whole lines once joined)
    ControlArray<VbLabel> Label2{this};         // pieces (second halves)
    VbLabel checklabel{this};                   // hidden: the narrowest-width search
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command4{this};             // Check
    VbCommandButton Command3{this};             // Restart
    VbCommandButton Command2{this};             // Return
    VbTimer& Timer1 = PositionTimer;

    // Form-level values.
    double HalfFontSize = 0;
    std::array<int, 14> PieceHomeLeft{};        // design left of each piece's box at home
    int PressX = 0, PressY = 0;
    ::qv::activity::HandDrag m_hand;   // the piece held by the mouse

    const dialogue::HalfLinesGame& game() const { return m_game; }

    // ---- Handlers ----
    void Form_Load() override;
    void RelayoutHook() override;   // LayoutHalfLines
    // The mouse on piece j (its text or its box).
    void Label2_MouseDown(int j, int button, double x, double y);
    void Label2_MouseMove(int j, int button, double x, double y);
    void Label2_MouseUp(int j, int button);
    void Label3_DragDrop(int row, int piece);
    void Form_DragDrop(int piece);
    void Command4_Click();

private:
    void ShrinkWrap(VbLabel& text, VbLabel& box);
    void FitWhole(int row);
    void Join(int row, int piece);
    void PlaceInBox(VbLabel& text, const VbLabel& box, bool tag);

    dialogue::HalfLinesGame m_game;
};

} // namespace qv
