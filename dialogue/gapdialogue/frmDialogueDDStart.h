#pragma once
// Gap Dialogue: the dialogue one line under the other, each line after its speaker, some
// words replaced by boxes that hold the word's first letter; the learner types the rest.
// Four levels give more or fewer gaps; Check marks the right words, Free word gives one.
// The game is GapDialogueGame; this window draws it and forwards the typing.
#include "GapDialogue.h"
#include "GapLayout.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmDialogueDDStart : public activity::ActivityForm {
    QV_ACTIVITY(frmDialogueDDStart)
public:
    frmDialogueDDStart();

    // ---- Controls (back to front; see the design table) ----
    VbShape Shape1{this};                          // the panel behind the lines
    ControlArray<VbShape> Shape2{this};            // the panel's top and bottom edges
    ControlArray<VbShape> Shape3{this};            // behind the instructions (0 edge, 1 fill)
    VbLabel Label16{this};                         // the instructions; its colour is the boxes'
    ControlArray<VbLabel> Label15{this};           // speaker labels "1 A:" .. "7 B:"
    VbLabel Label15HeightChecker{this};            // hidden: a speaker label's height
    // The words of lines 0 to 13: element 0 the lead before an open first gap, element w
    // word w with its punctuation (only the punctuation after an open gap), element
    // 20 + w the lead of a later open gap ("¿" before the box of "qué"), loaded where one
    // is needed. Drawn by the window (a dialogue has up to 280 words).
    ControlArray<VbDrawnLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this},
        Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this},
        Label14{this};
    // The gap boxes of lines 0 to 13, element w for word w when the load made it a gap
    // (the other words have no box).
    ControlArray<VbTextBox> Text1{this}, Text2{this}, Text3{this}, Text4{this}, Text5{this}, Text6{this},
        Text7{this}, Text8{this}, Text9{this}, Text10{this}, Text11{this}, Text12{this}, Text13{this},
        Text14{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command1{this};                // Accents
    VbCommandButton Command5{this};                // Previous
    VbCommandButton Command6{this};                // Next
    VbCommandButton Command7{this};                // Free word
    VbCommandButton Command3{this};                // Check
    VbCommandButton Command4{this};                // Restart
    VbCommandButton Command2{this};                // Return
    VbTimer& Timer1 = PositionTimer;               // no interval: it never fires

    // The labels and boxes of line k (0 to 13).
    ControlArray<VbDrawnLabel>& WordLabels(int line);
    ControlArray<VbTextBox>& GapBoxes(int line);
    // The label of the lead of word w (from 1) of line k; null when it has none.
    VbDrawnLabel* LeadLabel(int line, int w);

    // ---- Handlers ----
    void Form_Load() override;
    void RelayoutHook() override;
    // The Change and GotFocus of the box of word `index` in row `row` (1 to 14).
    void Text_Change(int row, int index);
    void Text_GotFocus(int row, int index);
    void Command2_Click() { Return_Click(); }
    void Command3_Click();
    void Command4_Click() { Restart_Click(); }
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

    // Places one line (1 to 14) from the left margin, the font stepping down until it fits.
    void LayoutLine(int row);
    // Gives the focus to the next open gap after the box of word `index` of row `row`.
    void FocusNextGap(int row, int index);

    const dialogue::GapDialogueGame& game() const { return m_game; }
    const dialogue::SpeakerBand& speakers() const { return m_band; }

private:
    void ShowWord(int line, int w);
    void FitSpeaker(VbLabel& speaker);
    dialogue::GapDialogueGame m_game;
    dialogue::SpeakerBand m_band;
    bool m_typing = false;
};

} // namespace qv
