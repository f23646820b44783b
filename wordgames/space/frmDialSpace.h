#pragma once
// Space over a dialogue: one box per line, stacked A, B, A, B in the middle of the
// panel; a click where a space or a punctuation mark belongs puts it back.
#include "SpaceForm.h"

namespace qv {

class frmDialSpace : public wordgames::SpaceForm {
    QV_ACTIVITY(frmDialSpace)
public:
    frmDialSpace();

    ControlArray<VbShape> Shape1{this};
    VbLabel Label8{this};                 // the area the lines stand in
    ControlArray<VbTextBox> Text1{this};  // A's lines
    ControlArray<VbTextBox> Text2{this};  // B's lines
    ControlArray<VbLabel> Label6{this};   // the "-" before A's lines
    ControlArray<VbLabel> Label7{this};   // the "-" before B's lines

    static constexpr int kLines = 7;

    void Form_Load() override;
    void RelayoutHook() override;   // LayoutDialSpace
    // A click in a line left its caret at `caret`.
    void Text1_MouseDown(int index, int caret) { lineClick(true, index, caret); }
    void Text2_MouseDown(int index, int caret) { lineClick(false, index, caret); }

    const wordgames::SpaceDialogueGame& game() const { return m_game; }
    VbTextBox& box(bool speakerA, int i) { return speakerA ? Text1(i) : Text2(i); }
    VbLabel& dash(bool speakerA, int i) { return speakerA ? Label6(i) : Label7(i); }

private:
    void lineClick(bool speakerA, int index, int caret);
    // Sizes every line from `start` points down until the stack fits the area, then stacks them.
    void fitLines(double start, bool bold);
    void refitLine(bool speakerA, int i);
    wordgames::SpaceDialogueGame m_game;
};

} // namespace qv
