// The Dialogue loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvd_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::Dialogue, qvfuzz::Package);
}
