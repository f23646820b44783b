// The frame records of Click + Fill.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity::records;
using qv::wordgames::WordGameRecord;

// Both windows share the same first number and help record, and differ only in their return
// record.
QV_FRAME_RECORDS({
    {"frmOneWord", WordGameRecord(319, PassageHelp(-117), PassageReturn())},
    {"frmDialClickFill", WordGameRecord(319, PassageHelp(-117), DialogueReturn())},
})
