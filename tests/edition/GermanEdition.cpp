// This test program is the German edition: the program as `-DQV_LANG_BASE=12000` builds
// it, its language linked in here instead of compiled into every layer again.
#include "core/state/ProgramState.h"

int qv::ProgramState::BuildLangBase() { return 12000; }
