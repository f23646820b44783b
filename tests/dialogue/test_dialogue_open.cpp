// A Dialogue exercise from the command line, as ./run.sh opens it: the example's page with
// its tile, Gap Dialogue from it and back, and closing, which ends the program.
#include "core/services/frontpage/FrontPage.h"
#include "core/windows/frmQVPlayStart.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "support/EnglishTexts.h"
#include "support/QvTest.h"
#include "support/ScriptedCapture.h"
#include "core/forms/Guard.h"
#include <QDir>
#include <QTest>

using namespace qv;

namespace {

QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

class SilentAssociations : public platform::FileAssociations {
public:
    void registerTypes(const QStringList&, const QString&) override {}
};

class DialogueOpen : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        ResetFrontPageSession();
        qvtest::LoadEnglishUITexts();
        ProgramState& s = state();
        s.ProductName = QStringLiteral("Quarvelin");
        s.DocumentsPath = folders->documents;
        platform::setFileAssociations(std::make_unique<SilentAssociations>());
        qvtest::InstallScriptedCapture();
    }
    void TearDown() override
    {
        SetProgramCommandLineForTests(std::nullopt);
        ResetFrontPageSession();
        QvTest::TearDown();
    }
    static void Click(VbControl& c) { QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }
};

} // namespace

TEST_F(DialogueOpen, TheExampleOpensOnItsPageAndClosingEndsTheProgram)
{
    for (const char* file : {"Market.PVD", "market.pvd3"}) {
        SCOPED_TRACE(file);
        Host().resetForTests();
        settings->values.clear();
        SetProgramCommandLineForTests(Example(file));
        Guarded(nullptr, [] { Host().load<frmQVPlayStart>(); });
        EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : messages->last().prompt.toStdString());
        auto* page = Host().find<frmDialFront2>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_FALSE(Host().find<frmQVPlayStart>()->Visible());
        EXPECT_TRUE(page->tileVisible(dialogue::kGapDialogueTile));
        EXPECT_TRUE(page->Text1.Text().startsWith(QStringLiteral("- Buenos días.")));

        // Gap Dialogue and back.
        Click(page->Image1(dialogue::kGapDialogueTile));
        auto* game = Host().find<frmDialogueDDStart>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Label16.Caption(), QStringLiteral("Type the missing words."));
        EXPECT_EQ(game->game().lineCount(), 8);
        Click(game->Command2);
        EXPECT_TRUE(page->Visible());

        Click(page->Command1);
        EXPECT_TRUE(Host().programEnded());
        EXPECT_EQ(settings->get("Quarvelin", "Run", "Third", "<none>"),
                  QDir::cleanPath(QStringLiteral(QV_SOURCE_DIR "/examples")) + u'/');
        EXPECT_EQ(state().DialogueCountA, 0);
    }
}
