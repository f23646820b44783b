// The frame records of the passage-gap windows.
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {

// The settings the three windows share: they differ in the caption number and the number handed to
// PassageHelp, so a change in here reaches all three and a change in the table just one.
FrameConfig PassageGapRecord(int caption, int help)
{
    FrameConfig c;
    c.caption = {caption};
    c.help = PassageHelp(help);
    c.restart = RestartRule::UnloadLoadShow;
    c.returning = PassageReturn();
    c.refusesByReturn = true;
    c.designScaleAtLoad = true;
    return c;
}

} // namespace

QV_FRAME_RECORDS({
    {"frmAltGapOutput", PassageGapRecord(363, -105)},
    {"frmPromptGapOutput", PassageGapRecord(364, -105)},
    {"frmLongGapOutput", PassageGapRecord(365, -104)},
})
