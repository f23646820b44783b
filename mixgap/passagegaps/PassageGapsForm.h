#pragma once
// One window for the three passage-gap activities: the passage with numbered gap marks
// above a panel of five rows that scrolls through the gaps (Write Gaps, Prompt Gaps: a
// box per gap to type its answer in, Prompt Gaps with the gap's prompt in front) or
// through the lettered long answers (Long Gaps: a click on a row puts that answer into
// the gap selected in the passage). What differs is data (PassageGapsKind); the
// games are WrittenGaps and LongChoices.
#include "GapGames.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/TextBoxAdapter.h"
#include <memory>

namespace qv::mixgap {

enum class PassageGapsKind { Write, Prompt, Long };

// What one of the three windows reads and shows.
struct PassageGapsLook {
    PassageGapsKind kind;
    unsigned background, band, current, revealed;   // &HBBGGRR
};

class PassageGapsForm : public activity::ActivityForm {
public:
    PassageGapsForm(const char* formName, const PassageGapsLook& look);
    ~PassageGapsForm() override;

    VbShape Shape1{this};
    VbLabel scorelabel{this};
    VbLabel Label5{this};
    VbLabel text1back{this};
    VbTextBox Text1{this, nullptr, true};
    VbLabel instructlabel{this};
    ControlArray<VbLabel> Label3{this};        // row bars
    ControlArray<VbLabel> Label2{this};        // row labels
    ControlArray<VbLabel> promptlabel{this};   // prompts, choice texts
    ControlArray<VbTextBox> txtAnswer{this};   // answer boxes; Long Gaps: gap-number labels
    VbVScrollBar VScroll1{this};
    VbCommandButton cmdPrevious{this};
    VbCommandButton cmdNext{this};
    VbLabel Label1{this};                      // the row counter
    VbLabel Label4{this};                      // holds "Finished!"
    VbMediaPlayer MediaPlayer1{this};
    VbCommandButton cmdCheck{this};
    VbCommandButton cmdAccents{this};
    VbCommandButton Command4{this};            // Restart
    VbCommandButton Command3{this};            // Return
    VbCommandButton Command1{this};            // focus catcher after the rows
    VbTimer& Timer1 = PositionTimer;
    VbTimer Timer2{this};                      // Long Gaps: the focus back to the passage

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void RelayoutHook() override;

    void Text1_MouseUp(int selStart, int selLength);
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdCheck_Click();
    void txtAnswer_Click(int index);           // Write and Prompt: the row's gap becomes current
    void txtAnswer_Change(int index);
    void Row_Click(int index);                 // Long Gaps: any part of a row judges its choice
    void Command1_GotFocus();
    void VScroll1_Change();
    void Text1_LostFocus();
    void Timer2_Timer();
    void SelectGapRow(int j);

    // What the learner sees, for tests.
    const activity::TextBoxAdapter& passageBox() const { return *m_text; }
    int CurrentGap() const { return m_currentGap; }
    int RowOffset() const { return m_rowOffset; }
    int SelectedRow() const { return m_selectedRow; }
    bool Finished() const;
    const WrittenGaps& written() const { return m_written; }
    const LongChoices& choices() const { return m_choices; }
    QColor lookColour(GapLook look) const;
    QColor currentRowColour() const;

protected:
    // Shift+Tab from the first row in view, with gaps above it, moves the rows back; from
    // the buttons it comes into the rows at the last row in view (Command1_GotFocus).
    bool focusNextPrevChild(bool next) override;

private:
    bool isLong() const { return m_look.kind == PassageGapsKind::Long; }
    bool hasPrompts() const { return m_look.kind == PassageGapsKind::Prompt; }
    int gapTotal() const;
    int shownRows() const { return std::min(gapTotal(), 5); }
    bool scrolls() const { return gapTotal() >= 6; }
    std::vector<StoredGap> sectionGaps() const;
    void SetupPanel();
    void HighlightCurrentGap();
    void FocusPassage();
    void ApplyReplaced(const GapPassage::Replaced& r);
    void ShowCounter();
    void RefreshRows();                          // Write and Prompt: texts, colours, looks
    void RowLooks();
    void RowSelected(int r);
    void LayoutPrompt(int r, const QString& prompt, double startSize);
    void LayoutChoice(int r, const QString& text);
    void FitBoxFont(VbTextBox& box, const QString& text);
    double BarWidth() const;                     // at the scale in force
    void ShowScores();
    void EndMessage();

    PassageGapsLook m_look;
    std::unique_ptr<activity::TextBoxAdapter> m_text;
    WrittenGaps m_written;
    LongChoices m_choices;
    int m_currentGap = 1;
    int m_rowOffset = 0;
    int m_selectedRow = 0;
    bool m_scrollReady = false;
    bool m_refreshing = false;
    bool m_tabbingBack = false;   // while Shift+Tab moves the focus
};

} // namespace qv::mixgap
