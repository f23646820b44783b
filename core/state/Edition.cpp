#include "ProgramState.h"

namespace qv {

// The UI language this program was built for (QV_LANG_BASE). The definition is weak: a
// program that links a definition of its own is that edition without the rest being
// compiled again, as the test run's German edition is.
__attribute__((weak)) int ProgramState::BuildLangBase() { return QV_LANG_BASE; }

} // namespace qv
