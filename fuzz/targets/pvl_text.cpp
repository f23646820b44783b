// The Text Match loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvl_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::TextMatch, qvfuzz::TextFile);
}
