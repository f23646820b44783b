// The Picture Match loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvp_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::PictureMatch, qvfuzz::TextFile);
}
