// The Grid Match loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pgr_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::GridMatch, qvfuzz::Package);
}
