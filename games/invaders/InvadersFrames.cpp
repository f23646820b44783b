// The frame records of Invaders: over text and picture pairs the help and Return follow
// the kind of the pairs; over Pic-Sound pairs they are the Pic-Sound page's, and the
// window shows itself. Help once the game has begun restarts it.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig TextInvadersFrame()
{
    HelpRule help = ByKind({{1002, -179}});
    help.otherwise = -143;
    FrameConfig c = QuestionGameFrame({119, 0, {{1002, 314}}}, Timed(help));
    c.designScaleAtLoad = true;
    return c;
}

FrameConfig PSInvadersFrame()
{
    FrameConfig c = QuestionGameFrame({314, 0, {}}, Timed(FixedHelp(-119)));
    c.returning = PSBoardReturn();
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTextInvaders", TextInvadersFrame()},
    {"frmPSInvaders", PSInvadersFrame()},
})
