// The frame records of Word Jumble and Jumbled Words.
#include "JumbleWindow.h"
#include "activities/frame/FrameRecords.h"

using namespace qv::activity;
using namespace qv::activity::records;

namespace {
// Return and Restart forget the rows before the window goes.
void ForgetRows(ActivityForm& f) { static_cast<qv::dialogue::JumbleWindow&>(f).ClearRows(); }
} // namespace

QV_FRAME_RECORDS({
    // A dialogue with a line it cannot use brings the Dialogue page back, the tile still
    // offered. Restart loads the window again, which shows itself.
    {"frmDialogueSepMix",
     {.caption = {227},
      .help = PassageHelp(-194),
      .restart = RestartRule::UnloadLoad,
      .returning = DialogueReturn(),
      .refusal = {ReturnStep::hide(), ReturnStep::showFront(FrontPage::named(kDialogueFront)), ReturnStep::unloadSelf()},
      .showsItselfAtLoad = true,
      .beforeReturn = ForgetRows,
      .beforeRestart = ForgetRows,
      .designScaleAtLoad = true}},
    // Jumbled Words goes back to the page of its kind; its help is the kind's.
    {"frmTMatchMix",
     {.caption = {132},
      .help = WithPlayerStop(ByKind({{1001, -131}, {1003, -159}})),
      .restart = RestartRule::UnloadLoad,
      .returning = JumbledWordsReturn(),
      .showsItselfAtLoad = true,
      .beforeReturn = ForgetRows,
      .beforeRestart = ForgetRows,
      .designScaleAtLoad = true}},
})
