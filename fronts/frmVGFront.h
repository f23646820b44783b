#pragma once
// The front page of a Grid Match exercise: the grid becomes match pairs, one per
// cell, and the page offers the text activities and the three grid games.
#include "PairRowsFrontPage.h"

namespace qv {

class frmVGFront : public PairRowsFrontPage {
    Q_OBJECT
    QV_FORM(frmVGFront)
public:
    frmVGFront();

    // Worksheets: the pairs are drawn again in a random cell order first.
    void Command4_Click() override;

protected:
    match::PageData pageData() const override;
    void PrepareData() override;
    void LeavingPage() override;
};

// The Grid Match page's settings.
MatchPageSettings GridMatchPageSettings();

// Every empty heading and cell of the open grid becomes "-".
void FillEmptyGridFields();
// Builds ItemCount and the pairs of the open grid, column by column.
void MakeGridPairs();
// Draws the pairs again, every cell once, in a random order.
void RedrawGridPairs();

} // namespace qv
