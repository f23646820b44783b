#pragma once
// The Matching worksheet, type 0 of frmTextWS and frmPicWS: the drawn pairs' first
// members numbered (texts in a column, or pictures), their partners in another order,
// each with a square for the partner's number. Pages of at most 16 pairs, each page
// carrying exactly its own partners; no solution page.
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

// The Text member (Text and Grid Match): numbered left texts, the partners and their
// squares in a second column.
int PrintTextMatchingSheet(SheetPrint& sp);
// The Picture member: numbered pictures (in rows up to 6 a page, else in a grid of
// 3 x 3, 3 x 4 or 4 x 4 above two columns of partners).
int PrintPictureMatchingSheet(SheetPrint& sp);

// Where the partners' column starts (twips): against the right edge when the widest
// texts of the page (wL, wR) and 1200 s fit the width, else at the share of the widest
// texts, kept within 20 % to 80 % of the width.
int MatchingSplit(double wL, double wR, double left, double right, double width, double s);

// The picture grid of a page of c > 6 pictures: rows, columns and the cells used in the
// last row.
struct PictureGrid {
    int rows = 0, columns = 0, lastRow = 0;
    bool operator==(const PictureGrid&) const = default;
};
PictureGrid PictureGridFor(int c);

} // namespace qv::sheets
