// Each worksheet form printed from the keyboard alone, the keys as the window system
// hands them to the window (offscreen): Tab to a type and Space, Tab to Print and Return
// or Space, Return in the copies dialog; the sheet prints and the form closes. (With the
// X display's keyboard: tests/desktop/test_tab_cycle.cpp.)
#include "KeyboardPrint.h"

namespace test_worksheet_keyboard {

class WorksheetKeyboard : public wstest::KeyboardPrintTest {};

TEST_F(WorksheetKeyboard, TabToPrintThenReturnOrSpacePrintsEveryWorksheet)
{
    wstest::PrintEveryWorksheetFromTheKeyboard(qvtest::PressInProgram, *printer);
}

} // namespace test_worksheet_keyboard
