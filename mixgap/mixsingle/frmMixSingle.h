#pragma once
// Mix - Single over the passage of a Mix and Gap exercise: the passage's word pieces
// shuffled into the pool below; the learner drags them one by one into the answer
// panel above to rebuild the passage, and Check paints the leading run of right words
// while its box is open. The rows are MixRows; the labels never change order, only
// their captions move between them.
#include "MixSingle.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/HandDrag.h"

namespace qv {

class frmMixSingle : public activity::ActivityForm {
    QV_ACTIVITY(frmMixSingle)
public:
    frmMixSingle();

    ControlArray<VbShape> Shape1{this};   // 2, 3 the yellow frames; 0, 1 the panels' faces
    VbLabel Label4{this};                 // the answer panel
    VbLabel Label3{this};                 // the pool panel
    VbLabel Label5{this};                 // the instructions
    ControlArray<VbLabel> Label1{this};   // the answer words (1..)
    ControlArray<VbLabel> Label2{this};   // the pool words (1..)
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton Command2{this};       // Check
    VbCommandButton Command4{this};       // Restart
    VbCommandButton Command3{this};       // Return
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void RelayoutHook() override;

    // The mouse on a word of a row (index = place; x, y in the word's own twips).
    void Word_MouseDown(mixgap::MixRow row, int index, int button, double x, double y);
    void Word_MouseMove(mixgap::MixRow row, int index, int button, double x, double y);
    void Word_MouseUp(mixgap::MixRow row, int index, int button);
    // The drops: on answer word `index`, on pool word `index`, on the answer panel, on the pool panel.
    void Label1_DragDrop(int index, VbLabel& source);
    void Label2_DragDrop(int index, VbLabel& source);
    void Label4_DragDrop(VbLabel& source);
    void Label3_DragDrop(VbLabel& source);
    void Command2_Click();
    void Command3_Click() { Return_Click(); }
    void Command4_Click() { Restart_Click(); }

    // What tests read.
    const mixgap::MixRows& rows() const { return m_rows; }
    const std::vector<QString>& pieces() const { return m_cut.shown; }
    int WordFontSize() const { return m_font.size; }
    // Where the next word appended to a row goes, in design twips.
    QPointF nextDesignPlace(mixgap::MixRow row) const;
    VbLabel& Word(mixgap::MixRow row, int index) const;

private:
    ControlArray<VbLabel>& Words(mixgap::MixRow row) const;
    mixgap::MixRow RowOf(const VbLabel& word) const;
    mixgap::FlowRule Rule() const;
    // Captions and visibility of a row's labels from the model.
    void ShowRow(mixgap::MixRow row);
    // Places every word of the row from its start; the next place follows its last word.
    void FlowRow(mixgap::MixRow row);
    // Places the row's last word at its next place.
    void AppendLast(mixgap::MixRow row);
    void DropOnWord(mixgap::MixRow to, int index, VbLabel& source);
    void DropOnPanel(mixgap::MixRow to, VbLabel& source);
    void KeepNext(mixgap::MixRow row, double x, double y);
    bool ShortMove(const VbLabel& word) const;

    mixgap::MixCut m_cut;
    mixgap::WordFont m_font;
    mixgap::MixRows m_rows;
    activity::HandDrag m_hand;
    int m_labels = 0;                       // word labels 0..m_labels in each array
    QPointF m_answerNext, m_poolNext;       // next-word places, design twips
    double PickupLeft = 0, PickupTop = 0;
};

} // namespace qv
