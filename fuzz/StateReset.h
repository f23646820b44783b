#pragma once

namespace qvfuzz {

// The program state back to its start values (as qv::ResetState(), but cheaper).
void ResetProgramState();

} // namespace qvfuzz
