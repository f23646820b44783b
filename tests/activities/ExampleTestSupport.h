#pragma once
// The example exercises opened the learner's way, for the activity tests: through the
// loader of their kind onto their real front page, whose tiles start the real
// activity windows.
#include "ClockTestSupport.h"
#include "core/forms/FormHost.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/startup/Startup.h"
#include "core/state/ProgramState.h"
#include "fronts/MatchFrontPage.h"
#include "platform/QtMediaPlayer.h"
#include "support/QvTest.h"
#include "../platform/TestAudio.h"
#include <QTest>

namespace exampletest {

enum class Example { Food, Verbs, Nature, Numbers, Colours };

struct ExampleFile {
    const char* file;
    const char* page;
    int kindCode;
    int (*open)(const QString&);
};

inline ExampleFile FileOf(Example e)
{
    switch (e) {
    case Example::Food: return {"Food.PVL", "frmTextFront", 1001, qv::OpenTextMatchFile};
    case Example::Verbs: return {"Verbs.PGR", "frmVGFront", 99, qv::OpenGridMatchFile};
    case Example::Nature: return {"Nature.PVP", "frmPicFront", 1002, qv::OpenPictureMatchFile};
    case Example::Numbers: return {"Numbers.PVS", "frmSoundFront", 1003, qv::OpenSoundMatchFile};
    case Example::Colours: return {"Colours.PSS", "frmPSFront", 1004, qv::OpenPicSoundFile};
    }
    return {};
}

inline QString ExamplePath(const char* file) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(file); }

// The fixture: English texts, the program's start values, the examples at hand.
class ExampleActivityTest : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        qv::StartupErrors errors;
        qv::SetStartValues(10000);
        qv::LoadUITextTables(errors);
        qv::state().AppTitle = QStringLiteral("Quarvelin Play");
        qv::state().ProductName = QStringLiteral("Quarvelin");
        qv::state().TempFolder = folders->temp;
        qv::SetFrontPageOpener({});
    }
    void TearDown() override
    {
        qv::SetFrontPageOpener({});
        QvTest::TearDown();
    }

    // Opens the example on its front page; null when it did not open.
    qv::MatchFrontPage* openExample(Example e)
    {
        const ExampleFile f = FileOf(e);
        if (f.open(ExamplePath(f.file)) != 0) return nullptr;
        pump();
        return dynamic_cast<qv::MatchFrontPage*>(qv::Host().find(QString::fromLatin1(f.page)));
    }
    // The learner clicks the tile of an activity on the page.
    static void clickTile(qv::MatchFrontPage& page, const char* code)
    {
        const int i = page.tileIndex(QString::fromLatin1(code));
        ASSERT_GE(i, 0) << code;
        ASSERT_TRUE(page.tileVisible(i)) << code;
        QTest::mouseClick(&page.Image1(i), Qt::LeftButton);
        pump();
    }
    // The exercise's pair i as the loader read it.
    static QString left(int i) { return qv::state().LeftItems[i].toString(); }
    static QString right(int i) { return qv::state().RightItems[i].toString(); }
};

// The sound player on the test run's sound server in place of the fake one; false when
// the run has no sound server (the test then skips).
inline bool UseTestSoundServer()
{
    if (!qvtest::TestAudioOn()) return false;
    qv::platform::setMediaPlayer(std::make_unique<qv::platform::QtMediaPlayer>());
    return true;
}

using clocktest::Click;

} // namespace exampletest
