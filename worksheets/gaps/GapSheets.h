#pragma once
// The gap sheets of frmMagWS, registered with the worksheet print job: Multi Gaps (type
// 8), Write Gaps (9), Prompt Gaps (10), Long Gaps (11) and Comprehension (12). Each
// lays its sheet out with the gap-sheet engine (GapSheet.h), applies the standard
// printer settings, prints its pages and ends the document; a section of which nothing
// can be placed prints nothing (-1).
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

constexpr int kMultiGapsSheet = 8, kWriteGapsSheet = 9, kPromptGapsSheet = 10, kLongGapsSheet = 11,
              kComprehensionSheet = 12;

int PrintMultiGapsSheet(SheetPrint& sp);
int PrintWriteGapsSheet(SheetPrint& sp);
int PrintPromptGapsSheet(SheetPrint& sp);
int PrintLongGapsSheet(SheetPrint& sp);
int PrintComprehensionSheet(SheetPrint& sp);

} // namespace qv::sheets
