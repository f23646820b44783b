// The letter sheets on the Text and Picture worksheet forms.
#include "LetterSheets.h"

namespace qv::sheets {

QV_SHEET_PRINTERS({
    {"frmTextWS", kTextTypeSheet, PrintTextTypeSheet, {}, nullptr},
    {"frmTextWS", kTextSnakeType, PrintTextSnakeSheet, AskForSnakeSolution, nullptr},
    {"frmPicWS", kPictureTypeSheet, PrintPictureTypeSheet, {}, nullptr},
    {"frmPicWS", kPictureSnakeType, PrintPictureSnakeSheet, AskForSnakeSolution, nullptr},
})

} // namespace qv::sheets
