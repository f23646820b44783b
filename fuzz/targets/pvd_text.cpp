// The Dialogue loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvd_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::Dialogue, qvfuzz::TextFile);
}
