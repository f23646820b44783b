// The frame records of Word Snake. Both are timed games: help stops the game, shows the
// instructions and the restart notice, and starts a new game. Over match pairs, Return
// goes back to the page of the kind (a single game closes it too) and an exercise whose
// drawn answers hold no letter is refused; over a passage, Return goes back to the Mix
// and Gap page, and the window shows itself at the end of its load.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

constexpr int kSnakeCaption = 311;
constexpr int kSnakeHelp = -124;

FrameConfig PairsSnakeFrame()
{
    FrameConfig c = QuestionGameFrame({kSnakeCaption}, Timed(FixedHelp(kSnakeHelp)));
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmSnake", PairsSnakeFrame()},
    {"frmMagSnake", PassageArcadeFrame({kSnakeCaption}, Timed(FixedHelp(kSnakeHelp)))},
})
