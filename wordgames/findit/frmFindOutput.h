#pragma once
// Find it! over the passage of a Mix and Gap exercise.
#include "FindItForm.h"

namespace qv {

class frmFindOutput : public wordgames::FindItForm {
    QV_ACTIVITY(frmFindOutput)
public:
    frmFindOutput();

protected:
    wordgames::FindItSource Source() const override;
};

} // namespace qv
