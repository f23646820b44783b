// The frame records of Word Guess.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// Help stops the peek's countdown; when a peek was running, the restart notice follows
// and the game starts again.
HelpRule WordGuessHelp()
{
    HelpRule h = FixedHelp(-116);
    h.stopsGameTimer = true;
    h.restart = HelpRule::Restart::WhenGameTimerRan;
    h.restartNoticeId = 478;
    return h;
}

FrameConfig WordGuessRecord(ReturnRule returning)
{
    return {.caption = {325},
            .help = WordGuessHelp(),
            .restart = RestartRule::UnloadLoad,
            .returning = std::move(returning),
            .closeSavesFrame = false,
            .beforeReturn = qv::wordgames::ForgetShownText};
}

} // namespace

QV_FRAME_RECORDS({
    // The load shows the window itself; Restart loads it again. The window's place is
    // kept by its position timer, not saved as it closes.
    {"frmOneWordGuess", WordGuessRecord(PassageReturn())},
    {"frmDialGuess", WordGuessRecord(DialogueReturn())},
})
