// The Sound Match loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvs_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::SoundMatch, qvfuzz::Package);
}
