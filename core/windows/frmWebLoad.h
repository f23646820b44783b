#pragma once
// The small window that shows the progress of a web copy's downloads: a line of text
// and 16 green marks that appear one by one.
#include "core/forms/FormHost.h"
#include "core/services/packages/WebCopy.h"

namespace qv {

class frmWebLoad : public Form, public WebLoadProgress {
    QV_FORM(frmWebLoad)
public:
    frmWebLoad();

    VbLabel Label1{this};                 // "Loading Quarvelin File"
    ControlArray<VbLabel> Label2{this};   // the 16 marks

    void Form_Load() override;

    // Keeps the window above the others that are not on top, where it is.
    void MakeTopMost(QWidget* window);

    // WebLoadProgress
    void HideMarks() override;
    void ShowMark(int index) override;   // shows mark index (0..15) and repaints at once
};

} // namespace qv
