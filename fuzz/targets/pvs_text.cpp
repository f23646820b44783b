// The Sound Match loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvs_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::SoundMatch, qvfuzz::TextFile);
}
