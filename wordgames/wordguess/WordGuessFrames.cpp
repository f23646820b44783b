// The frame records of Word Guess.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity::records;
using qv::wordgames::WordGameRecord;

// Help stops a running peek; the notice and a new game follow.
QV_FRAME_RECORDS({
    {"frmOneWordGuess", WordGameRecord(325, RestartsRunningClock(FixedHelp(-116)), PassageReturn())},
    {"frmDialGuess", WordGameRecord(325, RestartsRunningClock(FixedHelp(-116)), DialogueReturn())},
})
