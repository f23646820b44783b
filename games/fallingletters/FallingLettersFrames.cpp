// The frame records of Invaders II. Both are timed games: help stops the game, shows the
// instructions and the restart notice, and starts a new game. Over match pairs, Return
// goes back to the page of the kind (a single game closes it too) and an exercise with
// an answer without a letter is refused; over a passage, Return goes back to the Mix and
// Gap page, and the window shows itself at the end of its load.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

constexpr int kFallCaption = 310;
constexpr int kFallHelp = -125;

FrameConfig PairsFallFrame()
{
    FrameConfig c = QuestionGameFrame({kFallCaption}, Timed(FixedHelp(kFallHelp)));
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTetris", PairsFallFrame()},
    {"frmMagTetris", PassageArcadeFrame({kFallCaption}, Timed(FixedHelp(kFallHelp)))},
})
