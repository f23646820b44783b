#pragma once
// Text Mix over the passage of a Mix and Gap exercise: the lower box lists the
// passage's words in a shuffled order, the learner types the passage into the upper
// box (text can be dragged between the two), and Check keeps the leading right words
// as the passage has them, removes the rest and lists the words not yet placed.
#include "TextMix.h"
#include "activities/frame/ActivityForm.h"

namespace qv {

class frmTextMix : public activity::ActivityForm {
    QV_ACTIVITY(frmTextMix)
public:
    frmTextMix();

    ControlArray<VbShape> Shape2{this};    // bands behind the page
    ControlArray<VbShape> Shape1{this};    // panels behind the two boxes
    VbTextBox Text2{this, nullptr, true};  // the learner's text
    VbTextBox Text1{this, nullptr, true};  // the words to use
    VbLabel Label5{this};                  // the instructions
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};        // Check
    VbCommandButton Command1{this};        // Accents
    VbCommandButton Command3{this};        // Restart
    VbCommandButton Command4{this};        // Return
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;
    void Command2_Click();
    void Command3_Click() { Restart_Click(); }
    void Command4_Click() { Return_Click(); }

    // What tests read.
    const mixgap::TextMixWords& words() const { return m_words; }
    const QString& ShuffledList() const { return m_shuffledList; }

private:
    void FitInstructions();
    void KeepWholeLines();

    mixgap::TextMixWords m_words;
    QStringList m_shuffled;           // MixPieces(1..W)
    std::vector<int> m_origin;        // MixPieceOrigin(1..W)
    QString m_shuffledList;
};

} // namespace qv
