/*
 * Assembles the frame settings that question games share: QuestionGameFrame joins a game's own
 * caption and help with the common KindReturn, and StopSound supplies a step that acts on the form
 * handed to it when it runs.
 */
#include "QuestionGameRecords.h"
#include "activities/frame/ActivityForm.h"

namespace qv::quiz::records {

using namespace activity;

HelpRule KindHelp(int textAndGrid, int picture, int sound, int picSound)
{
    return activity::records::ByKind({{1001, textAndGrid}, {99, textAndGrid}, {1002, picture}, {1003, sound},
                                      {1004, picSound}});
}

ReturnRule KindReturn()
{
    return ReturnRule::same(
        {ReturnStep::stopPlayerForSoundKinds(), ReturnStep::unloadSelf(), ReturnStep::front(FrontPage::byKind())});
}

FrameConfig QuestionGameFrame(CaptionRule caption, HelpRule help)
{
    // Fields not set here keep FrameConfig's defaults.
    FrameConfig c;
    c.caption = std::move(caption);
    c.help = std::move(help);
    c.returning = KindReturn();
    return c;
}

FrameStep StopSound()
{
    return [](ActivityForm& f) { f.stopPlayer(); };
}

} // namespace qv::quiz::records
