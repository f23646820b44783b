#pragma once
// Jumbled Words of a Text Match or Sound Match exercise: pairs drawn at random, each a
// row of its words in a shuffled order beside its number; the learner drags the words
// back into order and checks. In Sound Match the text is the answer alone and a row's
// number plays its pair's sound. The rows are JumbleWindow's; this window draws the pairs.
#include "JumbleWindow.h"

namespace qv {

class frmTMatchMix : public dialogue::JumbleWindow {
    QV_ACTIVITY(frmTMatchMix)
public:
    frmTMatchMix();

    // ---- Controls (back to front; see the design table) ----
    VbShape Shape1{this};                      // the panel behind the rows
    ControlArray<VbShape> Shape2{this};        // the panel's top and bottom edges
    ControlArray<VbShape> Shape3{this};        // behind the buttons (0 edge, 1 fill)
    VbLabel Label18{this};                     // the instructions
    ControlArray<VbLabel> Label17{this};       // the row numbers "1" .. "16"
    VbLabel Label17HeightChecker{this};        // hidden: a row number's height
    // The words of rows 1 to 16, element j the word now at place j.
    ControlArray<VbLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this},
        Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this}, Label13{this},
        Label14{this}, Label15{this}, Label16{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};            // Check
    VbCommandButton cmdless{this};             // "-": a row fewer
    VbCommandButton cmdmore{this};             // "+": a row more
    VbCommandButton Command3{this};            // Restart
    VbCommandButton Command1{this};            // Return
    VbTimer& Timer1 = PositionTimer;

    // The first item of the pair drawn for row i + 1: its left text (Text Match) or its
    // sound (Sound Match); and its right text.
    const QStringList& RowPromptItems() const { return m_prompts; }
    const QStringList& RowAnswerItems() const { return m_answers; }

    // ---- Handlers ----
    void Form_Load() override;
    void Command1_Click() { Return_Click(); }
    void Command2_Click();
    void Command3_Click() { Restart_Click(); }
    // Row number i (labels row i + 1): in Sound Match it plays that row's sound.
    void Label17_Click(int index);

private:
    bool soundMatch() const;
    QStringList m_prompts, m_answers;
};

} // namespace qv
