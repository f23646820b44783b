// Options whose captions stand in labels beside their round buttons, on the test run's X
// display with openbox, opened from their exercise's page as the learner opens them:
// Tab on the keyboard (xdotool, through the X server) frames the caption, clear of its
// letters, and Space then chooses the option.
#include "StrayKeys.h"
#include "activities/flashcards/frmTextPres.h"
#include "activities/reveal/frmPicReveal.h"
#include "support/CaptionFrame.h"

namespace captionframes {

using namespace qv;
using strayKeys::KeysOnTheDisplay;

namespace {

struct Case {
    const char* file;
    const char* tile;
    const char* window;
    VbOptionButton& (*option)(Form&);
    VbLabel& (*caption)(Form&);
    bool (*chosen)(Form&);   // what Space on the option shows
};

const Case kCases[] = {
    {"Numbers.PVS", "_fla_", "frmTextPres", [](Form& f) -> VbOptionButton& { return static_cast<frmTextPres&>(f).Option1; },
     [](Form& f) -> VbLabel& { return static_cast<frmTextPres&>(f).Option1Label; },
     [](Form& f) { return static_cast<frmTextPres&>(f).Option1.Value(); }},
    {"Nature.PVP", "_rev_", "frmPicReveal", [](Form& f) -> VbOptionButton& { return static_cast<frmPicReveal&>(f).Option1; },
     [](Form& f) -> VbLabel& { return static_cast<frmPicReveal&>(f).Option1Label; },
     [](Form& f) { return static_cast<frmPicReveal&>(f).Option1.Value() && static_cast<frmPicReveal&>(f).Command5.Visible(); }},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.window; }

class CaptionFramesOnTheDesktop : public KeysOnTheDisplay, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(CaptionFramesOnTheDesktop, AnOptionTabbedToIsFramedRoundItsCaptionAndSpaceChoosesIt)
{
    {
        const Case& c = GetParam();
        Start(QStringLiteral("\"%1\"").arg(qvtest::ExampleFile(c.file)));
        pump();
        Form* window = StartedWindow(c.tile, QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        const QStringList faults = qvtest::CaptionFrameProblems(*window, c.option(*window), c.caption(*window), qvtest::PressOnDesktop);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.chosen(*window); }, 3000)) << "Space chose the option";
        strayKeys::Shot(*window, QString::fromLatin1(c.window) + QStringLiteral(", an option chosen with the keys"));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, CaptionFramesOnTheDesktop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.window); });

} // namespace captionframes
