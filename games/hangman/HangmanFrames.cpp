// The frame records of Hangman and Flower: Return by the kind of the pairs (a single
// game closes its page too), help that leaves the game as it was (its animations wait
// while the box shows), a refusal that shows the page of the kind.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig HangmanFrame(int caption, int help)
{
    FrameConfig c = QuestionGameFrame({caption, 0, {}}, HoldingAnimations(FixedHelp(help)));
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmOLDHangman", HangmanFrame(308, -127)},
    {"frmHangman", HangmanFrame(339, -110)},
})
