// The frame record of the multi-match quiz: its help by kind, Return to the page of the
// kind, and a Restart that stops the sound and lets the load show the quiz again.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::quiz::records;

namespace {
FrameConfig MultiMatchFrame()
{
    FrameConfig c = QuestionGameFrame({177}, KindHelp(-187, -185, -184, -166));
    c.restart = RestartRule::UnloadLoad;
    c.beforeRestart = StopSound();
    c.showsItselfAtLoad = true;
    return c;
}
} // namespace

QV_FRAME_RECORDS({
    {"frmMultiMatch", MultiMatchFrame()},
})
