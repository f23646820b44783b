#pragma once
// The letter sheets of the Text (frmTextWS, Grid Match too) and Picture (frmPicWS)
// worksheet forms, registered with the worksheet print job:
//
// - Word Snake (Text type 5, Picture type 4): the answers hidden as snakes in a grid of
//   letters (SnakeGrid.h) with the list of prompts and blank patterns below it; asked
//   before the print, a solution sheet follows as a second document of one copy with
//   the same grid and list and every snake traced. A sheet whose answers include one
//   without a letter is refused before any dialog and its type switched off; a sheet
//   where no answer could be hidden is refused with a plain message.
// - Type (Text type 4, Picture type 3): a row for every drawn pair with its prompt and
//   the blank pattern of its answer, at most 16 rows a page.
#include "SnakeGrid.h"
#include "worksheets/frame/SheetRegistry.h"

namespace qv::sheets {

// Their types on the two forms.
constexpr int kTextTypeSheet = 4, kTextSnakeType = 5;
constexpr int kPictureTypeSheet = 3, kPictureSnakeType = 4;

// The check before any dialog: a sheet whose drawn answers include one without a
// letter is refused (the box, Snake switched off); true when it can print.
bool CheckTextSnakeSheet(Form& form, SheetState& sheet);
bool CheckPictureSnakeSheet(Form& form, SheetState& sheet);

// The solution question: SolutionPass 1 for "Yes", else 0. Never cancels.
bool AskForSnakeSolution(Form& form, SheetState& sheet);

int PrintTextSnakeSheet(SheetPrint& sp);
int PrintPictureSnakeSheet(SheetPrint& sp);

// One Snake document: the grid and the list, and with `solution` the snakes traced.
void PrintSnakeDocument(platform::PagePrinter& p, int& copies, const SnakeGrid& grid, bool pictures, bool solution);

// The working form of a Type row's pattern: the answer untrimmed, each letter a blank,
// each space two spaces.
QString TypePattern(const QString& answer, const QString& letterTable);

int PrintTextTypeSheet(SheetPrint& sp);
int PrintPictureTypeSheet(SheetPrint& sp);

} // namespace qv::sheets
