#include "StateReset.h"
#include "core/state/ProgramState.h"

namespace qvfuzz {

// The state as a fresh program has it, made once. Assigning it back gives the same
// state as ResetState() but keeps the storage of the large arrays, so no memory is
// asked of the system between inputs. This file is built optimised and without the
// sanitizers' checks: it is the harness's own work, not the readers'.
void ResetProgramState()
{
    static const qv::ProgramState pristine{};
    qv::state() = pristine;
}

} // namespace qvfuzz
