// The Multi-Choice loader on a text file.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvm_text)
{
    qvfuzz::OpenExerciseFile(input, qv::ExerciseKind::MultiChoice, qvfuzz::TextFile);
}
