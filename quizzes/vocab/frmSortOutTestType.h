#pragma once
// The test options dialog: how answers are scored, whether they are case-sensitive,
// and how many items the test asks. Loaded afresh for each opening, so the defaults
// apply every time; OK leaves its reply in TestTypeResponse, Cancel and the close box
// leave "".
#include "TestOptions.h"
#include "core/forms/Form.h"

namespace qv {

class frmSortOutTestType : public Form {
    QV_FORM(frmSortOutTestType)
public:
    frmSortOutTestType();

    VbShape Shape1{this}, Shape2{this};
    ControlArray<VbOptionButton> Option1{this};
    VbCheckBox Check1{this};
    VbLabel Label2{this};                         // "Number of items in test:"
    ControlArray<VbCommandButton> cmdbigchange{this};   // 0 "<<", 1 ">>"
    VbCommandButton Command2{this};               // "<"
    VbLabel Label3{this};                         // the count
    VbCommandButton Command3{this};               // ">"
    VbCommandButton CancelButton{this}, OKButton{this};

    QString TestTypeResponse;
    int ChosenItemCount = 0;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void OKButton_Click();
    void CancelButton_Click();
    void Command2_Click() { step(vocab::CountButton::Less); }
    void Command3_Click() { step(vocab::CountButton::More); }
    void cmdbigchange_Click(int index) { step(index == 0 ? vocab::CountButton::MuchLess : vocab::CountButton::MuchMore); }

private:
    void step(vocab::CountButton button);
};

} // namespace qv
