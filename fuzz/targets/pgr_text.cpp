// The Grid Match loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pgr_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::GridMatch, qvfuzz::TextFile);
}
