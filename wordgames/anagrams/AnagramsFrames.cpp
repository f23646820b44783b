// The frame records of Anagrams.
#include "activities/frame/FrameRecords.h"
#include "wordgames/kit/WordGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

FrameConfig AnagramsRecord(ReturnRule returning, int positionInterval)
{
    return {.caption = {326},
            .help = PassageHelp(-115),
            .restart = RestartRule::UnloadLoad,
            .returning = std::move(returning),
            .positionInterval = positionInterval,
            .closeSavesFrame = false,
            .beforeReturn = qv::wordgames::ForgetShownText};
}

} // namespace

QV_FRAME_RECORDS({
    // The load shows the window itself; Restart loads it again. The passage window
    // keeps its place by its position timer; the dialogue window has none.
    {"frmOneWordAnag", AnagramsRecord(PassageReturn(), 500)},
    {"frmDialAnag", AnagramsRecord(DialogueReturn(), 0)},
})
