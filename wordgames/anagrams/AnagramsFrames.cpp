// The frame records of Anagrams.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity::records;
using qv::wordgames::WordGameRecord;

QV_FRAME_RECORDS({
    {"frmOneWordAnag", WordGameRecord(326, PassageHelp(-115), PassageReturn())},
    // The dialogue window has no position timer.
    {"frmDialAnag", WordGameRecord(326, PassageHelp(-115), DialogueReturn(), 0)},
})
