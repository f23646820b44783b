// The Pic-Sound Match loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pss_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::PicSound, qvfuzz::TextFile);
}
