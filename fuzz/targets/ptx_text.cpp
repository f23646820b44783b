// The Doz & Oro loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(ptx_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MixGap, qvfuzz::TextFile);
}
