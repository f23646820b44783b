#pragma once
// Gap Fill: the passage with numbered answer boxes in its gaps, drawn on a canvas in a
// white viewport, and under it a word bank whose words are dragged onto the boxes.
// Check solves the right answers into green text and reports the running score. The
// game is GapFillGame; where things stand is GapPassageLayout's plan.
#include "GapPassageLayout.h"
#include "activities/frame/ActivityForm.h"
#include <functional>

class QMimeData;

namespace qv {

class frmGapOutput : public activity::ActivityForm {
    QV_ACTIVITY(frmGapOutput)
public:
    frmGapOutput();

    VbShape Shape2{this};                         // the coloured band behind the work area
    VbLabel Label3{this};                         // the instructions
    VbPictureBox Picture1{this};                  // the white viewport
    VbPictureBox Picture2{this, &Picture1};       // the passage canvas inside it
    VbVScrollBar VScroll1{this};
    ControlArray<VbTextBox> pbText1{this, &Picture2};      // answer boxes by word position
    ControlArray<VbLabel> gapnolabel{this, &Picture2};     // "(n)" by gap number
    VbCommandButton cmdDelete{this, &Picture2};            // "X" over a wrong answer
    VbShape Shape1{this};                         // the word bank's white panel
    ControlArray<VbLabel> pbLabel2{this};         // the bank's words by slot
    VbLabel Label1{this};                         // hidden: the solved colour
    VbCommandButton blankbutton{this};            // takes the focus, behind Return
    VbCommandButton Command2{this};               // Check
    VbCommandButton Command1{this};               // Accents
    VbCommandButton Command4{this};               // Restart
    VbCommandButton Command3{this};               // Return
    VbMediaPlayer MediaPlayer1{this};
    VbTimer& Timer1 = PositionTimer;
    VbTimer DeleteTimer{this};

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void RelayoutHook() override;

    void Command2_Click();                        // Check
    void pbLabel2_MouseDown(int index, int button);
    void pbText1_DragDrop(int index, const QString& word);
    void pbText1_Change(int index);
    void pbText1_MouseMove(int index);
    void cmdDelete_Click();
    void DeleteTimer_Timer();
    void VScroll1_Change();

    // What a bank word carries when it is dragged.
    QMimeData* BankDragData(int slot) const;
    // Starts the drag of a bank word (tests stand in for the system's drag loop).
    std::function<void(int slot)> startBankDrag;

    const mixgap::GapFillGame& game() const { return m_game; }
    int PassageFontSize() const { return m_fontPoints; }
    int DeleteBoxIndex() const { return m_deleteBox; }
    const mixgap::PassageDrawing& drawing() const { return m_drawing; }
    // The answer box of gap g.
    VbTextBox& box(int g) const { return pbText1(m_game.gap(g).word); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawGapPassage();
    void ApplyDrawing();
    void SetupPassageScroll();
    void setCanvasTop(double top);
    void ShowWholeLines();
    void PlaceBank(const mixgap::GapFillLayout& layout);
    void ScrollIntoView(const VbControl& c);
    void DragBankWord(int slot);
    int boxIndexOf(QObject* editor) const;

    mixgap::GapFillGame m_game;
    mixgap::PassageDrawing m_drawing;
    QString m_widest;
    int m_fontPoints = mixgap::kPassageFontStart;
    double m_fullScreenFactor = 1;
    int m_deleteBox = 0;
    bool m_loadingBoxes = false;
    // While the window scrolls the passage itself (to a control, or keeping its place as
    // it is laid out anew): no scroll of the learner's, and the focus stays where it is.
    bool m_ownScroll = false;
};

} // namespace qv
