// The frame records of Spin: over text and picture pairs the help follows the kind of
// the pairs and Return goes back to the page of the kind (in a single game closing the
// click-to-match page of the kind first); over Pic-Sound pairs they are the Pic-Sound
// page's. Help always restarts; both windows show themselves.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;
using namespace qv::quiz::records;

namespace {

FrameConfig AsteroidsFrame()
{
    HelpRule help = ByKind({{1001, -199}, {99, -199}});
    help.otherwise = -181;
    FrameConfig c = QuestionGameFrame({128}, Timed(help));
    const FrontPage page = FrontPage::byKind({99, 1001, 1002});
    c.returning = {{Step::unloadSelf(), Step::showFront(page)},
                   {Step::unloadSelf(), Step::unloadUnlessGrid(kDragPage), Step::unloadUnlessGrid(kPicPage),
                    Step::unloadFront(page)}};
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

FrameConfig PSAsteroidsFrame()
{
    FrameConfig c = QuestionGameFrame({128}, Timed(FixedHelp(-120)));
    c.returning = PSBoardReturn();
    c.showsItselfAtLoad = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmAsteroids", AsteroidsFrame()},
    {"frmPSAsteroids", PSAsteroidsFrame()},
})
