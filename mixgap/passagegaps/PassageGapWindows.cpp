#include "PassageGapWindows.h"
#include "core/forms/FormHost.h"

namespace qv {

QV_REGISTER_FORM(frmAltGapOutput)
QV_REGISTER_FORM(frmPromptGapOutput)
QV_REGISTER_FORM(frmLongGapOutput)

using mixgap::PassageGapsKind;

namespace {

// Colours, &HBBGGRR: the form, the band, the current row and answers given away.
constexpr mixgap::PassageGapsLook kWrite{PassageGapsKind::Write, 0x892787, 0xBE36BB, 0xFEDFFF, 0xBE36BB};
constexpr mixgap::PassageGapsLook kPrompt{PassageGapsKind::Prompt, 0x9A7E21, 0xC8A52B, 0xC0FFFF, 0xC8A52B};
constexpr mixgap::PassageGapsLook kLong{PassageGapsKind::Long, 0x188562, 0x1DAF80, 0x80FFFF, 0xC8A52B};

} // namespace

frmAltGapOutput::frmAltGapOutput() : PassageGapsForm(FormName, kWrite) {}
frmPromptGapOutput::frmPromptGapOutput() : PassageGapsForm(FormName, kPrompt) {}
frmLongGapOutput::frmLongGapOutput() : PassageGapsForm(FormName, kLong) {}

} // namespace qv
