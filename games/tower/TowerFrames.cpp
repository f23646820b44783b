// The frame records of Ravid Odida: over match pairs, help and Return by the kind of
// the pairs; over a passage, back to the Mix and Gap page, which starts the next game
// with the first part only.
#include "quizzes/kit/QuestionGameRecords.h"
#include "core/state/ProgramState.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig PassageTowerFrame()
{
    FrameConfig c;
    c.caption = {249};
    c.help = FixedHelp(-189);
    c.returning = PassageReturn();
    c.refusal = {Step::hide(), Step::showFront(FrontPage::named(kPassageFront)), Step::unloadSelf()};
    c.closeSavesFrame = false;
    c.beforeReturn = [](ActivityForm&) { qv::state().ShownTextLength = 0; };
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmTextMillion", QuestionGameFrame({249}, KindHelp(-142, -178, -154, -167))},
    {"frmMagMillion", PassageTowerFrame()},
})
