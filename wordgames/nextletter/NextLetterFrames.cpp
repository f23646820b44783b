// The frame records of Next Letter 1 and 2.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

QV_FRAME_RECORDS({
    // The page loads the window and shows it; Restart does the same.
    {"frmLetters", {.caption = {251}, .help = PassageHelp(-192), .returning = PassageReturn()}},
    {"frmLetters2", {.caption = {252}, .help = PassageHelp(-191), .returning = PassageReturn()}},
})
