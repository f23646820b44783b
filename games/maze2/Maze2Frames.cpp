// The frame record of Maze II: help that stops the game and is always followed by the
// restart notice and a new game; Return by the kind of the pairs (a single game closes
// its page too); the load starts from the design scale and shows the window itself.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig Maze2Frame()
{
    FrameConfig c = QuestionGameFrame({309}, FixedHelp(-126));
    c.help.restart = HelpRule::Restart::Always;
    c.restart = RestartRule::UnloadLoad;
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmMaze2", Maze2Frame()},
})
