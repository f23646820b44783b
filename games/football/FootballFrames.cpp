// The frame record of Football: the window scales by pixels from the design's scale and
// shows itself at the end of its load; its help and its Restart are its own. Return
// shows the page that launched it and leaves no kind behind; in a single game it closes
// the page, and the matching page of the kind with it.
#include "activities/frame/ActivityForm.h"
#include "activities/frame/FrameRecords.h"
#include "activities/frame/FrameRegistry.h"
#include "core/forms/FormHost.h"
#include "core/state/ProgramState.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// The matching page a single game of the kind closes too.
QString MatchingPage(const qv::Variant& code)
{
    if (code == 10) return kDragPage;
    if (code == 20) return kPicPage;
    if (code == 30) return kSoundDragPage;
    return QString();
}

FrameConfig FootballFrame()
{
    FrameConfig c;
    c.caption = {257};
    c.scaler = Scaler::Pixels;
    c.designScaleAtLoad = true;
    c.showsItselfAtLoad = true;
    c.beforeReturn = [](ActivityForm& f) {
        qv::ProgramState& s = qv::state();
        if (!s.SingleGameCode.isEmpty()) {
            const QString page = MatchingPage(s.ExerciseKindCode);
            if (!page.isEmpty()) UnloadIfLoaded(page);
            return;
        }
        qv::Host().hide(f);
        const QString page = ResolveFrontPage(FrontPage::launch());
        if (!page.isEmpty()) ShowFrontPage(page);
        s.ExerciseKindCode = 0;
    };
    c.returning = {{ReturnStep::unloadSelf()},
                   {ReturnStep::hide(), ReturnStep::unloadSelf(), ReturnStep::unloadFront(FrontPage::launch())}};
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmSoccer", FootballFrame()},
})
