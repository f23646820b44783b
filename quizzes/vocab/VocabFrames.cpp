// The frame record of the vocabulary trainer: its help in two texts, Return to the page
// of the kind (the sound stops), and a Restart that stops the sound first.
#include "quizzes/kit/QuestionGameRecords.h"

using namespace qv::activity;
using namespace qv::quiz::records;

namespace {
FrameConfig VocabFrame()
{
    FrameConfig c = QuestionGameFrame({356}, qv::activity::records::TwoTextHelp(-108, -107));
    c.beforeRestart = StopSound();
    c.designScaleAtLoad = true;
    return c;
}
} // namespace

QV_FRAME_RECORDS({
    {"frmVocabTest", VocabFrame()},
})
