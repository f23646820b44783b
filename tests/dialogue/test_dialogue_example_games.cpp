// The example dialogue opened as ./run.sh opens it, then Line Jumble and Half Lines from
// its page: both read the file's lines, and Return brings the page back.
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/halflines/frmDialogueHalves.h"
#include "dialogue/linejumble/frmDialogueOut.h"
#include "support/ProgramStart.h"

namespace dialogueexamples {

using namespace qv;

using DialogueExampleGames = qvtest::ProgramStartTest;

// Opens the Market example through the program's normal start and plays from its front page. The
// page found after the start launches Line Jumble and then Half Lines, and the same page pointer
// is used throughout, so it has to survive both activities. Each Return has to bring that page
// back before the next tile is clicked.
TEST_F(DialogueExampleGames, LineJumbleAndHalfLinesOpenFromTheExamplesPage)
{
    Start(qvtest::ExampleFile("Market.PVD"));
    auto* page = Host().find<frmDialFront2>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->tileVisible(0));
    ASSERT_TRUE(page->tileVisible(1));

    Click(page->Image1(0));
    auto* jumble = Host().find<frmDialogueOut>();
    ASSERT_NE(jumble, nullptr);
    EXPECT_TRUE(jumble->Visible());
    EXPECT_EQ(jumble->Label5.Caption(), QStringLiteral("Put the lines of the dialogue in the right order."));
    ASSERT_EQ(jumble->rowCount(), 8);
    EXPECT_EQ(jumble->board().expected(0), QStringLiteral("Buenos días. ¿Qué desea?"));
    EXPECT_EQ(jumble->board().expected(7), QStringLiteral("¡Gracias a usted! Adiós."));
    Click(jumble->Command4);
    EXPECT_TRUE(page->Visible());

    Click(page->Image1(1));
    auto* halves = Host().find<frmDialogueHalves>();
    ASSERT_NE(halves, nullptr);
    EXPECT_TRUE(halves->Visible());
    EXPECT_EQ(halves->Label5.Caption(), QStringLiteral("Join the two halves of each line."));
    // Four lines of A and four of B make eight.
    ASSERT_EQ(halves->game().lineCount(), 8);
    EXPECT_EQ(halves->game().firstHalf(1) + u' ' + halves->game().secondHalf(1),
              QStringLiteral("Buenos días. Quiero un kilo de tomates, por favor."));
    Click(halves->Command2);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(messages->shown.empty());
}

} // namespace dialogueexamples
