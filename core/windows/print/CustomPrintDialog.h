#pragma once
// The print dialog: the printers the desktop knows, the number of copies (a box that
// keeps only digits, with a scroll bar beside it), Print and Cancel. Loaded afresh for
// each print by ShowPrintDialog; Print leaves the copies in copResponse, Cancel and
// the close box leave "". A click on a printer makes it the printer of every later
// print, also when the dialog is then cancelled. Without any printer the dialog only
// asks for the copies.
#include "core/forms/Form.h"
#include "core/forms/ListBox.h"

namespace qv {

class CustomPrintDialog : public Form {
    QV_FORM(CustomPrintDialog)
public:
    CustomPrintDialog();

    VbListBox List1{this};              // the printers
    VbLabel Label1{this};               // "Number of Copies"
    VbTextBox Text1{this};              // the copies
    VbVScrollBar VScroll1{this};        // copies = 100 - Value
    VbCommandButton Command1{this};     // Print
    VbCommandButton Command2{this};     // Cancel

    QString copResponse;
    // The point the dialog centres on (twips), set by ShowPrintDialog.
    double DialogAnchorX = 0, DialogAnchorY = 0;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Text1_Change();
    void VScroll1_Change();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
};

} // namespace qv
