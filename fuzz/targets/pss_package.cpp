// The Pic-Sound Match loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pss_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::PicSound, qvfuzz::Package);
}
