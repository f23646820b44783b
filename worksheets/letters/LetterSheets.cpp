// The letter sheets on the Text and Picture worksheet forms, with their samples (rendered
// from the examples by qv-render-sheet, tools/).
#include "LetterSheets.h"

namespace qv::sheets {

QV_SHEET_PRINTERS({
    {"frmTextWS", kTextTypeSheet, PrintTextTypeSheet, {}, ":/worksheets/letters/samples/type-text.png"},
    {"frmTextWS", kTextSnakeType, PrintTextSnakeSheet, AskForSnakeSolution, ":/worksheets/letters/samples/snake-text.png",
     CheckTextSnakeSheet},
    {"frmPicWS", kPictureTypeSheet, PrintPictureTypeSheet, {}, ":/worksheets/letters/samples/type-picture.png"},
    {"frmPicWS", kPictureSnakeType, PrintPictureSnakeSheet, AskForSnakeSolution,
     ":/worksheets/letters/samples/snake-picture.png", CheckPictureSnakeSheet},
})

} // namespace qv::sheets
