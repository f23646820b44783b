#pragma once
// The cut-out sheets of the Text and Picture worksheet forms, and the blank grid of a
// Grid Match exercise, printed on the box-grid engine (worksheets/frame/BoxGrid.h).
//
// Pelmanism: every drawn pair as two cards in a grid of touching cards, the first
//   members first, then the second members, in drawn order; the grid is ruled whole on
//   every page, with the page number when the sheet takes several.
// Dominoes: one domino a pair, its first half the second member of a pair and its
//   second half the first member (or picture) of the next pair, the last closing the
//   ring; shuffled, standing in one or two columns filled from the top, outlined on
//   every row of every page; no frame, no rules, no page number.
// Blank Grid: the exercise's grid with its row and column headings, the cells empty,
//   the headings set off by triple lines; one page.
//
// Pelmanism and Dominoes ask for their layout first (ShowBoxesDialog) and keep the
// answer in CardLayout or DominoLayout.
#include "worksheets/frame/BoxGrid.h"
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

// The cards of a sheet: the first members (texts, or pictures), then the second members.
std::vector<BoxItem> PelmanismCards(const SheetState& sheet, bool pictures);

// The dominoes of a sheet in ring order, two halves each.
struct Domino {
    BoxItem first, second;
};
std::vector<Domino> RingOfDominoes(const SheetState& sheet, bool pictures);

// The sheet printers (SheetPrinter) and the layout questions (SheetQuestion).
int PrintPelmanismSheet(SheetPrint& sp, bool pictures);
int PrintDominoesSheet(SheetPrint& sp, bool pictures);
int PrintBlankGridSheet(SheetPrint& sp);
bool AskCardLayout(Form& form, SheetState& sheet);
bool AskDominoLayout(Form& form, SheetState& sheet);

} // namespace qv::sheets
