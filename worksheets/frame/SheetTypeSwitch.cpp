/*
 * Finds the form's SheetTypeChoice side by dynamic_cast, so callers need only a Form.
 */
#include "SheetTypeSwitch.h"
#include "core/forms/Form.h"

namespace qv::sheets {

void SwitchSheetTypeOff(Form& form, int type, int choose)
{
    if (auto* choice = dynamic_cast<SheetTypeChoice*>(&form)) choice->SwitchTypeOff(type, choose);
}

} // namespace qv::sheets
