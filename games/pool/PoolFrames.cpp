// The frame record of Pool: help and Return by the kind of the pairs; the window scales
// by pixels, starts from the design scale and shows itself at the end of its load.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::quiz::records;

namespace {

FrameConfig PoolFrame()
{
    FrameConfig c = QuestionGameFrame({254}, KindHelp(-137, -174, -151, -163));
    c.scaler = Scaler::Pixels;
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTextPool", PoolFrame()},
})
