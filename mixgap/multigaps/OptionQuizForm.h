#pragma once
// One window for the two activities that choose among options under the passage:
// Multi Gaps (the passage with numbered gap marks; a gap is chosen in the passage or
// with "<" and ">", and a right option is written into its mark) and Comprehension (the
// passage as it is, one question at a time above the options). The answer panel, the
// judging, the answer given away and the scores are the same; what differs is data
// (OptionQuizKind and the look).
#include "MultiGaps.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/TextBoxAdapter.h"
#include <memory>

namespace qv::mixgap {

enum class OptionQuizKind { MultiGaps, Comprehension };

struct OptionQuizLook {
    OptionQuizKind kind;
    unsigned background, band;   // &HBBGGRR
    const char* questionMark;    // the picture of an untried option, on the window's colour
};

// An option's text too long for its box: a read-only box that scrolls.
class OptionTextBox : public VbTextBox {
public:
    OptionTextBox(Form* form, QWidget* container) : VbTextBox(form, container, true) {}
};

class OptionQuizForm : public activity::ActivityForm {
public:
    OptionQuizForm(const char* formName, const OptionQuizLook& look);
    ~OptionQuizForm() override;

    VbShape Shape1{this};
    VbLabel scorelabel{this};
    VbLabel Label5{this};
    VbLabel text1back{this};
    VbTextBox Text1{this, nullptr, true};
    VbLabel instructlabel{this};
    VbLabel Label1{this};                      // the gap's number, or "Question n"
    VbCommandButton cmdPrevious{this};
    VbCommandButton cmdNext{this};
    VbLabel Label4{this};                      // "Finished!"
    VbLabel qlback{this};                      // Comprehension: the question's white box
    VbLabel questionlabel{this};
    VbLabel toplab{this};                      // the answer area lies between these two
    VbLabel botlab{this};
    ControlArray<VbLabel> answerback{this};    // the option boxes, 1 to 4
    ControlArray<VbLabel> Label3{this};        // the letters A to D
    ControlArray<VbLabel> answerlabel{this};
    ControlArray<OptionTextBox> answertext{this};
    ControlArray<VbLabel> coverlabel{this};    // the click area over each box
    ControlArray<VbImage> qpic{this};
    ControlArray<VbImage> tickpic{this};
    ControlArray<VbImage> crosspic{this};
    ControlArray<VbImage> bluepic{this};
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton cmdAccents{this};
    VbCommandButton Command4{this};            // Restart
    VbCommandButton Command3{this};            // Return
    VbTimer& Timer1 = PositionTimer;

    void Form_Load() override;
    void Form_Activate() override;
    void Relayout() override;
    void RelayoutHook() override;

    void Text1_MouseUp(int selStart, int selLength);
    void cmdPrevious_Click();
    void cmdNext_Click();
    void coverlabel_Click(int index);
    void answertext_MouseDown(int index) { coverlabel_Click(index); }

    // What the learner sees, for tests.
    const activity::TextBoxAdapter& passageBox() const { return *m_text; }
    int Current() const { return m_current; }
    const OptionQuiz& quiz() const;
    const MultiGaps& gaps() const { return m_gaps; }
    QColor stateColour(SlotState state) const;
    // The state picture shown right of slot s (1 to 4), or null.
    const VbImage* shownPicture(int s) const;

private:
    bool isGaps() const { return m_look.kind == OptionQuizKind::MultiGaps; }
    OptionQuiz& quizModel() { return isGaps() ? m_gaps.quiz() : m_questions; }
    bool LoadGaps();
    bool LoadQuestions();
    void ShowHead();
    void ShowCurrent();          // ShowGapOptions, or ShowCompQuestion
    void ShowOptions();
    void ShowQuestion();
    void ShowSlotLook(int s);
    void Complete(const GapPassage::Replaced& replaced);   // FillGap, or CompleteQuestion
    void HighlightCurrentGap();
    void PlaceArrows();
    void PageBy(int step);   // "<" and ">": no further than the first and the last

    OptionQuizLook m_look;
    std::unique_ptr<activity::TextBoxAdapter> m_text;
    std::vector<std::unique_ptr<activity::TextBoxAdapter>> m_optionBoxes;
    MultiGaps m_gaps;
    OptionQuiz m_questions;
    int m_current = 1;
};

} // namespace qv::mixgap
