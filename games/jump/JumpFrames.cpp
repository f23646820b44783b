// The frame records of the five Jump! level windows: Return by the kind of the pairs (a
// single game closes its page too); level 1's help, titled with the product's name, is
// a timed game's, which restarts it; every level window shows itself at the end of its load.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig JumpFrame(HelpRule help)
{
    FrameConfig c = QuestionGameFrame({340, 0, {}}, help);
    c.restart = RestartRule::UnloadLoad;
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmJumping", JumpFrame(ProductTitled(Timed(FixedHelp(-109))))},
    {"frmLevel2Jumping", JumpFrame(HelpRule{})},
    {"frmLevel3Jumping", JumpFrame(HelpRule{})},
    {"frmLevel4Jumping", JumpFrame(HelpRule{})},
    {"frmLevel5Jumping", JumpFrame(HelpRule{})},
})
