// The Multi-Choice loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvm_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MultiChoice, qvfuzz::Package);
}
