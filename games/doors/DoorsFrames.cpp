// The frame record of Doors: Return by the kind of the pairs (a single game closes its
// page too), a timed game whose help restarts it, a refusal that shows the page of the
// kind, and the load that shows the window itself.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig DoorsFrame()
{
    FrameConfig c = QuestionGameFrame({305, 0, {}}, Timed(FixedHelp(-128)));
    c.scaler = Scaler::Pixels;
    c.designScaleAtLoad = true;
    c.showsItselfAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmDoors", DoorsFrame()},
})
