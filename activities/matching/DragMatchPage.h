#pragma once
// The drag-to-match page: one row per pair, a prompt on the left, an empty slot in the
// middle and a pool of shuffled answers on the right. The learner drags answers from
// the pool into the slots, between slots and back; Check counts the right rows, locks
// them, sends the wrong answers home and shows the score. The Text and Sound pages are
// thin variants of this one window: they differ in their prompts (texts, or numbered
// sounds with a Play button), their designer tables and the values of their variant.
#include "DragMatchBoard.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/BoardLayout.h"
#include "activities/frame/HandDrag.h"

namespace qv::activity {

// What tells the two pages apart besides their prompts.
struct DragPageVariant {
    MatchKind kind = MatchKind::Text;   // the pairs the rows are drawn from
    bool exerciseOrderWhenAll = true;   // every pair played: the rows in the exercise's order
    bool attachedSound = false;         // the exercise's attached sound plays at open
    double topWithoutSound = 720;       // the band's top when no sound is attached
    RowBandSpec band;                   // its top is Label1(0).Top at load
    int startFontBase = 28;             // StartFontSize = base - rows, at most cap
    int startFontCap = 20;
    // The answer labels: 0 = the box's width less 60 (fitted in the box's width less
    // 120); otherwise this width everywhere, fitted in it.
    double answerWidth = 0;
    // A placed answer refitted by the relayout: its width and the width it is fitted in.
    double slotRefitWidth = 3555;
    double slotRefitFit = 3500;
};

class DragMatchPage : public ActivityForm {
public:
    static constexpr int kRows = 16;

    DragMatchPage(const char* formName, const DragPageVariant& variant);

    // Row i: prompt box and text, slot box and the answer it holds, pool box and its
    // answer, pool letter.
    ControlArray<VbLabel> Label1{this};
    ControlArray<VbLabel> Label1Text{this};
    ControlArray<VbLabel> Label2{this};
    ControlArray<VbLabel> Label2Text{this};
    ControlArray<VbLabel> Label6{this};
    ControlArray<VbLabel> Label3{this};
    ControlArray<VbLabel> Label3Text{this};
    VbLabel Label4{this};   // the exercise's title
    VbCommandButton cmdless{this};
    VbCommandButton cmdmore{this};
    VbLabel NoOfItemsLabel{this};
    VbMediaPlayer MediaPlayer1{this};
    VbImage HideStuffImage{this};
    VbImage ShowStuffImage{this};
    VbTimer& Timer1 = PositionTimer;

    // Form-level values.
    int RowCount = 0;
    double SlotColumnLeft = 0, PoolColumnLeft = 0;
    double CentredPromptLeft = 0, CentredSlotLeft = 0;
    int GrabX = 0, GrabY = 0;
    double StartFontSize = 0;
    double RowPitch = 0;
    int RowGap = 0;

    const DragMatchBoard& board() const { return m_board; }
    const DragPageVariant& variant() const { return m_variant; }

    void Form_Load() override;
    void RelayoutHook() override;

    // The mouse on the answers (row index, the platform's button, shift, X, Y in the
    // pressed label's twips).
    void Label2_MouseDown(int index, int button, int shift, double x, double y);
    void Label3_MouseDown(int index, int button, int shift, double x, double y);
    void Label2_MouseMove(int index, int button, int shift, double x, double y);
    void Label3_MouseMove(int index, int button, int shift, double x, double y);
    void Label2_MouseUp(int index, int button, int shift, double x, double y);
    void Label3_MouseUp(int index, int button, int shift, double x, double y);
    // Check.
    void Check_Click();

    // Moves an answer into slot `slot` from a slot (sourceKind 2) or the pool (3).
    void PlaceInSlot(int slot, VbLabel& source, int sourceKind);
    // Puts an answer back into its pool place.
    void ReturnToPool(VbLabel& source, int sourceKind);

protected:
    // Row i of the sixteen, made at load (i above 0) and shown when the game has it.
    virtual void prepareRow(int row, bool inPlay) = 0;
    // The design lefts the finished page centres its columns on.
    virtual void measureColumns() = 0;
    // The prompt column of the variant.
    virtual void showPrompt(int row) = 0;                  // the row's prompt at load
    virtual void placePrompt(int row) = 0;                 // after the row's box is placed at load
    virtual void refitPrompt(int row) { (void)row; }       // the relayout
    // The slot number of a row (the Text page), shown while the slot is empty.
    virtual VbLabel* slotNumber(int row) { (void)row; return nullptr; }
    // Every row right: the columns move to the middle of the page.
    virtual void centreColumns() = 0;
    virtual void afterAllRight() {}
    // The width the answer labels are fitted in, and their own width, for a box.
    double answerFitWidth(const VbLabel& box) const;
    double answerLabelWidth(const VbLabel& box) const;
    // Fits a text label over its box at the scale in force and centres it vertically.
    void fitOver(VbLabel& text, const VbLabel& box, double fitWidth, double width, double left);
    // The left of a column at the scale in force.
    static double ScaledLeft(double designLeft);
    // Writes the controls' present lefts into their layout tags.
    static void KeepLefts(std::initializer_list<VbControl*> controls);

    DragMatchBoard m_board;

private:
    bool slotMovable(int slot) const;
    bool poolMovable(int place) const;
    void grab(VbLabel& box, VbLabel& text, int button, double x, double y);
    void drag(VbLabel& box, VbLabel& text, int button, double x, double y);
    int dropRow(const VbLabel& dropped) const;
    bool onSlotColumn(const VbLabel& dropped) const;
    void emptyPlace(VbLabel& box, VbLabel& text, double columnLeft, int row);
    void emptySlot(int slot);
    void emptyPoolPlace(int place);
    void restoreSlot(int slot);
    int homeOf(const VbLabel& source) const;
    void showSlotNumber(int slot, bool shown);

    DragPageVariant m_variant;
    HandDrag m_hand;
};

} // namespace qv::activity
