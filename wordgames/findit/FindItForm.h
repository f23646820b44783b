#pragma once
// The Find it! window: the text at the top, five rows of prompts and answers below it
// over all positions (a scroll bar when there are more than five), the three score
// labels, Check, Restart and Return. The game is FindItGame; the passage and the
// dialogue windows are the same window over their own text and pairs.
#include "FindIt.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/TextBoxAdapter.h"
#include <memory>

namespace qv::wordgames {

// A multi-line text box as a member of a control array.
class RowTextBox : public VbTextBox {
public:
    RowTextBox(Form* form, QWidget* container) : VbTextBox(form, container, true) {}
};

// What the two windows read and how they differ (colours &HBBGGRR, design twips).
struct FindItSource {
    QString text;                 // FindText as built
    std::vector<FindPair> pairs;  // the exercise's pairs in play
    bool keepOrder = false;
    QString instructions;
};
struct FindItLook {
    bool dialogue = false;
    long long form = 0, band = 0;
    double textHeight = 0, invisWidth = 0;
};

class FindItForm : public activity::ActivityForm {
public:
    VbShape Shape4{this};
    VbLabel leftextender{this};
    VbTextBox Text1{this, nullptr, true};
    VbLabel invislabel{this};
    VbLabel lblInstruct{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<RowTextBox> txtQuestion{this};
    ControlArray<RowTextBox> txtAnswer{this};
    VbVScrollBar VScroll1{this};
    VbLabel Label1{this};
    ControlArray<VbLabel> Label4{this};
    VbCommandButton cmdCheck{this};
    VbCommandButton cmdRestart{this};
    VbCommandButton cmdReturn{this};
    VbLabel Label5{this};   // the colour of right answers
    VbLabel Label3{this};   // the colour of wrong answers
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void RelayoutHook() override;   // LayoutFindIt

    void txtQuestion_Click(int index);
    void txtAnswer_Click(int index);
    void txtAnswer_Change(int index);
    void VScroll1_Change();
    // The learner let go of the mouse over the text with this selection (text positions).
    void Text1_MouseUp(int selStart, int selLength);
    void cmdCheck_Click();

    const FindItGame& game() const { return m_game; }
    bool loading() const { return m_loading; }
    activity::TextBoxAdapter& text() { return *m_text; }

protected:
    FindItForm(const char* formName, const FindItLook& look);
    ~FindItForm() override;
    // The window's text and pairs from the open exercise.
    virtual FindItSource Source() const = 0;

private:
    void showRows();
    void showRow(int row);
    void fitRowBox(VbTextBox& box);
    void paintRows();
    void scoreLabels();
    void placeScrollBar();
    void focusAnswer(int row);

    FindItLook m_look;
    FindItGame m_game;
    QString m_punctuation;
    std::unique_ptr<activity::TextBoxAdapter> m_text;
    bool m_loading = true;
    bool m_filling = false;
};

} // namespace qv::wordgames
