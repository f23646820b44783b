#pragma once
// Word Jumble: every line of the dialogue is a row of its words in a shuffled order,
// under its speaker ("1 A:" ... "7 B:"); the learner drags the words back into order and
// checks. The rows are JumbleWindow's; this window gives the dialogue and its messages.
#include "JumbleWindow.h"

namespace qv {

class frmDialogueSepMix : public dialogue::JumbleWindow {
    QV_ACTIVITY(frmDialogueSepMix)
public:
    frmDialogueSepMix();

    // ---- Controls (back to front; see the design table) ----
    VbShape Shape1{this};                      // the panel behind the rows
    ControlArray<VbShape> Shape2{this};        // the panel's top and bottom edges
    ControlArray<VbShape> Shape3{this};        // behind the instructions (0 edge, 1 fill)
    VbLabel Label16{this};                     // the instructions
    ControlArray<VbLabel> Label15{this};       // the speakers "1 A:" .. "7 B:"
    VbLabel Label15HeightChecker{this};        // hidden: a row label's height
    // The words of rows 1 to 14, element j the word now at place j.
    ControlArray<VbLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this},
        Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this},
        Label14{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command3{this};            // Check
    VbCommandButton Command4{this};            // Restart
    VbCommandButton Command2{this};            // Return
    VbTimer& Timer1 = PositionTimer;

    // ---- Handlers ----
    void Form_Load() override;
    void Command2_Click() { Return_Click(); }
    void Command3_Click();
    void Command4_Click() { Restart_Click(); }
};

} // namespace qv
