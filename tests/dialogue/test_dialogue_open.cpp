// A Dialogue exercise from the command line, as ./run.sh opens it: the example's page with
// its tile, Gap Dialogue from it and back, and closing, which ends the program.
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "support/ProgramStart.h"
#include <QDir>

namespace dialogueopen {

using namespace qv;

using DialogueOpen = qvtest::ProgramStartTest;

TEST_F(DialogueOpen, TheExampleOpensOnItsPageAndClosingEndsTheProgram)
{
    for (const char* file : {"Market.PVD", "market.pvd3"}) {
        SCOPED_TRACE(file);
        Host().resetForTests();
        settings->values.clear();
        Start(qvtest::ExampleFile(file));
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
        EXPECT_EQ(StoredFolder(), QDir::cleanPath(QStringLiteral(QV_SOURCE_DIR "/examples")) + u'/');
        EXPECT_EQ(state().DialogueCountA, 0);
    }
}

} // namespace dialogueopen
