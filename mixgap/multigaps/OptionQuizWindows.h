#pragma once
// The two windows that choose among options under the passage: one program,
// configured by data.
#include "OptionQuizForm.h"

namespace qv {

// Multi Gaps: the gaps of the passage, each filled by choosing among its options.
class frmMultiGapOutput : public mixgap::OptionQuizForm {
    QV_ACTIVITY(frmMultiGapOutput)
public:
    frmMultiGapOutput();
};

// Comprehension: questions on the passage, one at a time, answered by choosing.
class frmRCompOutput : public mixgap::OptionQuizForm {
    QV_ACTIVITY(frmRCompOutput)
public:
    frmRCompOutput();
};

} // namespace qv
