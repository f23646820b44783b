// The frame record of the maze chase: help by the kind of the pairs, always followed
// by the restart notice and a new game; Return by the kind; the window scales by
// pixels, starts from the design scale and shows itself at the end of its load.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::quiz::records;

namespace {

FrameConfig MazeFrame()
{
    FrameConfig c = QuestionGameFrame({127}, KindHelp(-140, -177, -140, -121));
    c.help.restart = HelpRule::Restart::Always;
    c.restart = RestartRule::UnloadLoad;
    c.scaler = Scaler::Pixels;
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTextPacMan", MazeFrame()},
})
