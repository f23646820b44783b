#pragma once
// A match front page whose preview shows the pairs as text, three rows of a left and
// a right item with a scroll bar (the Text Match and Grid Match pages).
#include "MatchFrontPage.h"

namespace qv {

class PairRowsFrontPage : public MatchFrontPage {
    Q_OBJECT
public:
    PairRowsFrontPage(MatchPageSettings settings, match::TileTable tiles);

    ControlArray<VbShape> Label3Shape{this};   // frames of the left items
    ControlArray<VbShape> Label4Shape{this};   // frames of the right items
    ControlArray<VbLabel> Label3{this};        // left items, rows 0 to 2
    ControlArray<VbLabel> Label4{this};        // right items, rows 0 to 2
    VbVScrollBar VScroll1{this};
    VbShape Shape1{this};                      // the frame the scroll bar stands against

    void VScroll1_Change();
    // The rows shown (0 to 2, fewer with fewer than 4 pairs).
    int shownRows() const;

protected:
    void BuildPreview() override;
    void RefitPreview() override;
    std::vector<VbControl*> previewControls() override;
    // Shows pairs first .. first + 2 in the rows (texts fitted into their frames).
    void ShowPairsFrom(int first);

private:
    void FitRow(int r);
};

} // namespace qv
