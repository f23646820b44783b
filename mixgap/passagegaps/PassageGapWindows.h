#pragma once
// The three passage-gap windows: one program, configured by data.
#include "PassageGapsForm.h"

namespace qv {

// Write Gaps: a box per gap to type its answer in.
class frmAltGapOutput : public mixgap::PassageGapsForm {
    QV_ACTIVITY(frmAltGapOutput)
public:
    frmAltGapOutput();
};

// Prompt Gaps: Write Gaps with each gap's prompt in front of its box.
class frmPromptGapOutput : public mixgap::PassageGapsForm {
    QV_ACTIVITY(frmPromptGapOutput)
public:
    frmPromptGapOutput();
};

// Long Gaps: the long answers, shuffled and lettered, clicked into the selected gap.
class frmLongGapOutput : public mixgap::PassageGapsForm {
    QV_ACTIVITY(frmLongGapOutput)
public:
    frmLongGapOutput();
};

} // namespace qv
