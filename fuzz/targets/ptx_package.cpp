// The Doz & Oro loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(ptx_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MixGap, qvfuzz::Package);
}
