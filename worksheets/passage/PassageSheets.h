#pragma once
// The Doz & Oro worksheets of frmMagWS, registered with the worksheet print job: Tile
// 3 x 3, 4 x 4 and 5 x 5 (types 0 to 2), Gap Fill (3) and 1 in 3 (4). Each prepares its
// text (PassageSheetText.h), applies the standard printer settings, prints the page
// frame and its content, and ends the document.
//
// 1 in 3 refuses a passage whose segments hold fewer than three different texts: the
// document is given up, the form says why, switches 1 in 3 off and chooses Tile 3 x 3.
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

// The types of frmMagWS printed here.
constexpr int kTile3x3Sheet = 0, kTile4x4Sheet = 1, kTile5x5Sheet = 2, kGapFillSheet = 3, kOneInThreeSheet = 4;

// Types 0 to 2: the passage cut as the tile puzzle of that size cuts it, the segments
// in a random order, one to a box, centred; one page without frame or rules.
int PrintTileSheet(SheetPrint& sp);
// The passage in 10 to 16 segments, each row offering the next one and two others.
int PrintOneInThreeSheet(SheetPrint& sp);
// The passage with numbered blanks, and with the word bank at the foot of every page.
int PrintGapFillSheet(SheetPrint& sp);

} // namespace qv::sheets
