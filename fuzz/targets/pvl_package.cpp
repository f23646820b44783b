// The Text Match loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvl_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::TextMatch, qvfuzz::Package);
}
