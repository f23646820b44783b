#pragma once
// What Word Jumble and Jumbled Words share on screen: the rows of word labels beside
// their row labels, picking a word up, dragging it and letting it go within its row,
// the layout of the rows and Check's locking. The game is WordRows; the two windows
// name their own controls and hand their word arrays and row labels in.
#include "WordRows.h"
#include "activities/frame/ActivityForm.h"
#include "activities/frame/HandDrag.h"
#include <vector>

namespace qv::dialogue {

class JumbleWindow : public activity::ActivityForm {
public:
    JumbleWindow(const char* formName, const JumbleForm& form);

    const WordRows& game() const { return m_rows; }
    const RowBand& band() const { return m_band; }
    // The word labels of row r (1 to the window's rows) and the row labels.
    ControlArray<VbLabel>& WordLabels(int row) const { return *m_words.at(static_cast<size_t>(row - 1)); }
    ControlArray<VbLabel>& RowLabels() const { return *m_markers; }

    // ---- The word labels' handlers, for word `index` of row `row` (from 1) ----
    void Word_MouseDown(int row, int index, int button, int shift, double x, double y);
    void Word_MouseMove(int row, int index, int button, int shift, double x, double y);
    void Word_MouseUp(int row, int index, int button, int shift, double x, double y);
    // Word `source` dropped on word `target` of the same row.
    void Word_DragDrop(int row, int target, int source);
    // Word `source` to the end of its row.
    void Form_DragDrop(int row, int source);
    // The row's words placed again in their order.
    void SnapBackRow(int row);
    // Every row placed again from its base size after a size change.
    void LayoutJumbledRows();
    void RelayoutHook() override { LayoutJumbledRows(); }

    // Return and Restart forget the rows first.
    void ClearRows() { m_rows.clear(); }

    // Half the width and height of the word picked up last (twips).
    double GrabHalfWidth = 0, GrabHalfHeight = 0;
    ::qv::activity::HandDrag m_hand;   // the piece held by the mouse

protected:
    // The window's word arrays (row 1 first) and its row labels; call in the constructor.
    void bindRows(std::vector<ControlArray<VbLabel>*> words, ControlArray<VbLabel>* markers, VbLabel* heightChecker);
    // Cuts the texts into rows; false when one has too many words (nothing is kept).
    bool CutRows(const QStringList& texts);
    // Shuffles the rows, spreads the row labels and places every row's words.
    void DealRows(const std::function<QString(int row)>& markerCaption);
    // Check's locking: gives the number of complete rows.
    int CheckRows();
private:
    void PlaceWords(int row, bool shrink);
    void FitMarker(VbLabel& marker);
    double RowStart() const;
    void ShowLocks(int row);

    JumbleForm m_form;
    WordRows m_rows;
    RowBand m_band;
    std::vector<ControlArray<VbLabel>*> m_words;
    ControlArray<VbLabel>* m_markers = nullptr;
    VbLabel* m_heightChecker = nullptr;
};

} // namespace qv::dialogue
