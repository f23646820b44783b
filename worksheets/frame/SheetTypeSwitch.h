#pragma once
// What a sheet that refuses the exercise's data does to its form: the type is switched
// off (greyed and deaf to the mouse for the rest of the form's life, its panel hidden)
// and another type is chosen, as if the learner had clicked it, or none (-1: the next
// Print asks for a type).
//
//   int PrintMultiMatchSheet(SheetPrint& sp)
//   {
//       if (state().ItemCount.toInt() < 3) {
//           SwitchSheetTypeOff(sp.form, 1, 0);      // Matching chosen instead
//           MsgBox2(&sp.form, UI(650), UI(600), QStringLiteral("Okay"), ...);
//           return -1;                              // nothing printed, the form stays open
//       }
//       ...
//   }
namespace qv {
class Form;
}

namespace qv::sheets {

// Implemented by the worksheet forms.
class SheetTypeChoice {
public:
    virtual ~SheetTypeChoice() = default;
    virtual void SwitchTypeOff(int type, int choose) = 0;
};

// Switches the form's type off and chooses `choose` (-1: none). A form that is no
// worksheet form is left as it is.
void SwitchSheetTypeOff(Form& form, int type, int choose = 0);

} // namespace qv::sheets
