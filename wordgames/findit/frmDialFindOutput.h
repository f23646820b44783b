#pragma once
// Find it! over a dialogue: the turns run together, and a selection never takes the
// text's first "-".
#include "FindItForm.h"

namespace qv {

class frmDialFindOutput : public wordgames::FindItForm {
    QV_ACTIVITY(frmDialFindOutput)
public:
    frmDialFindOutput();

protected:
    wordgames::FindItSource Source() const override;
};

} // namespace qv
