#pragma once
// Line Jumble: every line of the dialogue dealt at random over its rows; the learner
// drags lines up and down (by a row's frame or its text) to rebuild the dialogue and
// checks, which marks the rows that hold their right line in yellow while the score box
// is open. The game is LineJumbleBoard; this window draws it and forwards the mouse.
#include "LineJumble.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/HandDrag.h"

namespace qv {

class frmDialogueOut : public activity::ActivityForm {
    QV_ACTIVITY(frmDialogueOut)
public:
    frmDialogueOut();

    // ---- Controls (back to front) ----
    VbShape Shape1{this};                       // the band behind the rows
    VbLabel Label5{this};                       // the instructions
    ControlArray<VbLabel> Label1{this};         // A rows' frames (0..6)
    ControlArray<VbLabel> Label2{this};         // B rows' frames (0..6)
    ControlArray<VbLabel> Label1Text{this};     // the lines on the A frames
    ControlArray<VbLabel> Label2Text{this};     // the lines on the B frames
    ControlArray<VbLabel> Label3{this};         // headings "1 A:" .. "7 A:"
    ControlArray<VbLabel> Label4{this};         // headings "1 B:" .. "7 B:"
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};             // Check
    VbCommandButton Command3{this};             // Restart
    VbCommandButton Command4{this};             // Return
    VbTimer& Timer1 = PositionTimer;

    // Form-level values.
    double RowLeft = 0;
    double RowFontSize = 0;
    int PressX = 0, PressY = 0;
    ::qv::activity::HandDrag m_hand;   // the piece held by the mouse
    dialogue::LineRowGeometry Rows;

    // The frame, line text and heading of the row at a position (0 to 13).
    VbLabel& FrameAt(int position);
    VbLabel& TextAt(int position);
    VbLabel& HeadingAt(int position);
    int rowCount() const { return m_board.rowCount(); }
    const dialogue::LineJumbleBoard& board() const { return m_board; }

    // ---- Handlers ----
    void Form_Load() override;
    void RelayoutHook() override;   // LayoutLineRows
    // The mouse on a row's frame or text (the row by its position).
    void Row_MouseDown(int position, int button, double x, double y);
    void Row_MouseMove(int position, int button, double x, double y);
    void Row_MouseUp(int position, int button);
    void Label1_DragDrop(int index, VbLabel& source);
    void Label2_DragDrop(int index, VbLabel& source);
    void Form_DragDrop(VbLabel& source);
    void Command2_Click();

private:
    void DropOnRow(VbLabel& target, VbLabel& source);
    void GoHome(VbLabel& source);
    void Refresh(int position);
    void FitRow(int position);
    void CentreText(int position);
    static int PositionOf(const VbControl& c);

    dialogue::LineJumbleBoard m_board;
};

} // namespace qv
