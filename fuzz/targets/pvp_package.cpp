// The Picture Match loader on a package.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvp_package)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::PictureMatch, qvfuzz::Package);
}
