// The Text Match front page loaded over a text file, as the program loads it; a
// single-game file's name (an input of odd length) starts its activity instead.
#include "fuzz/FuzzTarget.h"

QV_FUZZ_TARGET(pvl_window)
{
    qvfuzz::OpenExerciseWindow(input, qv::ExerciseKind::TextMatch, qvfuzz::TextFile);
}
