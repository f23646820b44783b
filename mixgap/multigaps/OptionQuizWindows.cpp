#include "OptionQuizWindows.h"
#include "core/forms/FormHost.h"

namespace qv {

QV_REGISTER_FORM(frmMultiGapOutput)
QV_REGISTER_FORM(frmRCompOutput)

using mixgap::OptionQuizKind;

namespace {

// Colours, &HBBGGRR: the window and the band; the question mark on the window's colour.
constexpr mixgap::OptionQuizLook kMultiGaps{OptionQuizKind::MultiGaps, 0x2626D2, 0x5151E4,
                                            ":/mixgap/multigaps/pictures/question-red.svg"};
constexpr mixgap::OptionQuizLook kComprehension{OptionQuizKind::Comprehension, 0x016ADE, 0x0682FD,
                                                ":/mixgap/multigaps/pictures/question-orange.svg"};

} // namespace

frmMultiGapOutput::frmMultiGapOutput() : OptionQuizForm(FormName, kMultiGaps) {}
frmRCompOutput::frmRCompOutput() : OptionQuizForm(FormName, kComprehension) {}

} // namespace qv
