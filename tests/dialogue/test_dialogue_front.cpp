// The Dialogue front page as a learner meets it: the dialogue and its preview, the tiles
// it offers and where they go, starting activities (stand-ins for those not built yet),
// refusals, single games, the preview's size and leaving the exercise.
#include "DialogueTestSupport.h"
#include "dialogue/front/frmDialFront2.h"
#include "dialogue/gapdialogue/frmDialogueDDStart.h"
#include "core/runtime/Conversions.h"
#include <QApplication>

namespace dialoguefront {

using namespace qv;
using namespace qv::dialogue;
using namespace mixgaptest;
using namespace dialoguetest;

namespace {

const QString kPage = QStringLiteral("frmDialFront2");
const QString kGap = QStringLiteral("frmDialogueDDStart");

class DialogueFrontTest : public MixGapTest {
protected:
    // The page is looked up even when Open fails its check, because EXPECT_EQ does not stop the
    // function. The result can therefore be null, and callers assert on it before use.
    frmDialFront2* OpenPage()
    {
        EXPECT_EQ(Open(kPage), 0);
        return Host().find<frmDialFront2>();
    }
    // Stand-ins for the page's activities, all but Gap Dialogue unless asked.
    void StubActivities(bool gapDialogueToo = false)
    {
        for (const DialogueTileRow& row : DialogueTiles()) {
            if (row.form == kGap && !gapDialogueToo)
                continue;
            const bool self = row.shows == frontpage::Shows::Self;
            const QString name = row.form;
            // The name and the flag are captured by value, because the factory runs later, when a
            // tile is clicked or a single game starts, after this loop's locals are gone.
            Replace(name, [name, self] { return new StubPassageActivity(name, DialogueStubRecord(self)); });
        }
    }
    // Pairs are numbered from 1, and slots 1 to 10 are emptied first so that a smaller count
    // leaves nothing over from an earlier call. With n = 2 slots 1 and 2 are filled and 3 to 10
    // are empty; n = 0 leaves no pair. Keep n at 10 or below, as higher slots are not emptied
    // here.
    static void GiveFindPairs(int n)
    {
        for (int i = 1; i <= 10; ++i) {
            state().DialFindPrompts[i].clear();
            state().DialFindAnswers[i].clear();
        }
        for (int i = 1; i <= n; ++i) {
            state().DialFindPrompts[i] = QStringLiteral("p%1").arg(i);
            state().DialFindAnswers[i] = QStringLiteral("a%1").arg(i);
        }
    }
    // Tile i of the page is row i of the tile table, so the codes come out in table order,
    // whatever order the activity list names them in.
    QStringList ShownCodes(const frmDialFront2& page)
    {
        QStringList codes;
        for (int i = 0; i < page.tileCount(); ++i)
            if (page.tileVisible(i)) codes << DialogueTiles()[static_cast<size_t>(i)].code;
        return codes;
    }
    void ReturnFrom(const QString& activity)
    {
        auto* f = static_cast<StubPassageActivity*>(Window(activity));
        ASSERT_NE(f, nullptr);
        Click(f->Command1);
    }
};

// A has one line more than B, and its second line is empty, so both the uneven ending and the
// blank line are covered.
const QStringList kA = {"Buenos días. ¿Qué desea?", "", "Aquí tiene."};
const QStringList kB = {"Un kilo de tomates, por favor.", "Sí, gracias."};

} // namespace

TEST_F(DialogueFrontTest, ShowsTheDialogueItsTitleAndItsPreview)
{
    SetDialogue(kA, kB);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Dialogues - Quarvelin Play - chat.PVD"));
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral("Dialogues - Quarvelin Play "));
    EXPECT_EQ(page->Label6.Caption(), QStringLiteral(" chat.PVD "));
    EXPECT_EQ(page->Text2.Text(), state().UIText[288]);
    // Lines alternate from A to B: A1, B1, A2, B2, A3, and the last has no reply and no line break
    // after it. The empty A2 becomes three spaces, so its row is a dash, the usual space and those
    // three.
    EXPECT_EQ(page->Text1.Text(), QStringLiteral("- Buenos días. ¿Qué desea?\r\n- Un kilo de tomates, por favor.\r\n"
                                                 "-    \r\n- Sí, gracias.\r\n- Aquí tiene."));
    // The blank line is replaced in the shared state itself, not just in the preview text.
    EXPECT_EQ(state().DialogueLinesA[1], QStringLiteral("   ")) << "every activity sees three spaces";
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Return"));
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("+"));
    EXPECT_TRUE(page->Command4.Visible()) << "the Dialogue worksheets are offered";
    // SetDialogue sets no sound path, so no player is expected; the test of leaving the page sets
    // one and expects the player.
    EXPECT_FALSE(page->MediaPlayer1.Visible());
    EXPECT_EQ(page->ResizePic.ToolTipText(), QStringLiteral("Resize"));
    EXPECT_EQ(page->Recorder.recbuttonimage(0).ToolTipText(), state().UIText[333]);
    EXPECT_EQ(page->Recorder.playbuttonimage(0).ToolTipText(), state().UIText[335]);

    // A text file offers every tile that is built: Line Jumble, Half Lines, Word Jumble,
    // Gap Dialogue, Space, Click + Fill, Anagrams and Word Guess, with their pictures
    // (Find it! wants pairs).
    EXPECT_EQ(ShownCodes(*page), (QStringList{"_lnj_", "_hfl_", "_jum_", "_g13_", "_spa_", "_clf_", "_ana_", "_wgu_"}));
    EXPECT_TRUE(page->Image1(4).hasPicture());
    EXPECT_TRUE(page->Image1(5).hasPicture());
    EXPECT_TRUE(page->Image1(2).hasPicture());
    EXPECT_EQ(page->Label10(2).Caption(), QStringLiteral("Word Jumble"));
    // SetDialogue leaves the list empty and the page fills it with the codes of the whole table,
    // including Find it!, although that tile is not shown without pairs.
    EXPECT_EQ(state().ActivityList, DialogueTileCodes().join(QString()));
    EXPECT_TRUE(page->Image1(3).hasPicture());
    EXPECT_EQ(page->Label10(3).Caption(), QStringLiteral("Gap Dialogue"));
    EXPECT_EQ(page->Image1(3).ToolTipText(), QStringLiteral("Gap Dialogue"));
    // Four tiles (a file that names four): the preview stands above the lower row, 2 x
    // 1835 - 120 high.
    Host().resetForTests();
    SetDialogue(kA, kB);
    // This has to follow SetDialogue, which empties the activity list.
    state().ActivityList = QStringLiteral("_lnj__hfl__jum__g13_");
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ShownCodes(*page), (QStringList{"_lnj_", "_hfl_", "_jum_", "_g13_"}));
    EXPECT_DOUBLE_EQ(page->Image1(3).Width(), 2674);
    EXPECT_DOUBLE_EQ(page->Image1(0).Width(), 2674);
    EXPECT_DOUBLE_EQ(page->Text1.Height(), 2 * 1835 - 120);
    EXPECT_EQ(page->PreviewDesignHeight, 2 * 1835 - 120);
    EXPECT_DOUBLE_EQ(page->Label11.Height(), 2 * 1835 - 120);
    EXPECT_FALSE(page->Label10(4).Visible());
    EXPECT_FALSE(page->Label10Shape(8).Visible());

    // Without a file name, in a course of three units, from the command line.
    Host().resetForTests();
    SetDialogue(kA, kB, QString());
    // With more than one unit, Label4 names the current unit in place of the word Dialogues, while
    // the window title keeps that word and puts Untitled for the missing file name. The command
    // line set below turns the button's caption from Return to Close.
    state().UnitCount = 3;
    state().CurrentUnit = 2;
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/chat.PVD"));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Dialogues - Quarvelin Play - Untitled"));
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral(" Unit 2 - Quarvelin Play "));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Close"));
}

TEST_F(DialogueFrontTest, NineTilesAroundThePreviewOrEightWithoutFindIt)
{
    // Once is enough for both rounds. Three pairs add the Find it! tile, giving nine tiles in six
    // columns; no pairs give eight tiles in five columns, with four rows in both cases.
    StubActivities();
    for (int pairs : {3, 0}) {
        SCOPED_TRACE(pairs);
        Host().resetForTests();
        SetDialogue(kA, kB);
        GiveFindPairs(pairs);
        frmDialFront2* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->shownCount(), pairs ? 9 : 8);
        EXPECT_EQ(page->grid().grid.columns, pairs ? 6 : 5);
        EXPECT_EQ(page->grid().grid.rows, 4);
        EXPECT_EQ(page->tileVisible(kFindTile), pairs > 0);
        // Cells are 1902 by 1376, which is the 1782 by 1286 tile with 60 left free at each side
        // and 45 above and below. The sixth column therefore starts its pictures at 240 + 5 x 1902
        // + 60 = 9810, and the fourth row at 1815 + 3 x 1376 + 45 = 5988.
        if (pairs) {
            // The worked example: tiles 1782 x 1286, the preview at 660, 1860, 9030 x 4008.
            EXPECT_DOUBLE_EQ(page->Image1(0).Left(), 240 + 5 * 1902 + 60);
            EXPECT_DOUBLE_EQ(page->Image1(0).Top(), 1815 + 45);
            EXPECT_DOUBLE_EQ(page->Image1(1).Top(), 1815 + 1376 + 45);
            EXPECT_DOUBLE_EQ(page->Image1(3).Left(), 240 + 60);
            EXPECT_DOUBLE_EQ(page->Image1(3).Top(), 1815 + 3 * 1376 + 45);
            EXPECT_DOUBLE_EQ(page->Image1(8).Left(), 240 + 5 * 1902 + 60);
            EXPECT_DOUBLE_EQ(page->Image1(8).Width(), 1782);
            // The picture takes 95 percent of the tile's height, 1221.7, which is not a whole
            // number, so a difference of up to 1 is accepted.
            EXPECT_NEAR(page->Image1(8).Height(), 0.95 * 1286, 1);
            EXPECT_DOUBLE_EQ(page->Text1.Left(), 660);
            EXPECT_DOUBLE_EQ(page->Text1.Top(), 1860);
            // The preview covers five columns less 480, 9510 - 480 = 9030, and three rows less
            // 120, 4128 - 120 = 4008.
            EXPECT_DOUBLE_EQ(page->Text1.Width(), 9030);
            EXPECT_DOUBLE_EQ(page->Text1.Height(), 4008);
        }
        for (int i = 0; i < page->tileCount(); ++i) {
            if (!page->tileVisible(i)) continue;
            EXPECT_LE(page->Label10(i).Width(), page->Label10Shape(i).Width()) << i;
            EXPECT_TRUE(page->Label10(i).Visible()) << i;
        }
    }
}

TEST_F(DialogueFrontTest, ThePageIsShownOnceAndItsLayoutNeverHidesIt)
{
    // Every show and hide of the page, from its load on.
    qvtest::ShowHideWatch<frmDialFront2> watch;
    // The watch already exists at this point, so a show or hide made while the page loads is
    // counted too. Its counts are running totals: still 1 and 0 after the second activation means
    // that the new layout added none.
    SetDialogue(kA, kB);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.hides, 0);
    // Activated again by the window system: laid out again, still shown.
    page->Form_Activate();
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->Image1(0).Visible()) << "its tiles shown again after each layout";
}

TEST_F(DialogueFrontTest, AFileThatNamesThreeTilesShowsThemInTheRightColumn)
{
    StubActivities();
    SetDialogue(kA, kB);
    GiveFindPairs(1);
    // Find it! is named first here but comes last in the codes shown, because tiles keep the order
    // of the table. The single pair given above is what lets it be offered at all.
    state().ActivityList = QStringLiteral("_fin__lnj__g13_");
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ShownCodes(*page), (QStringList{"_lnj_", "_g13_", "_fin_"}));
    // The third column begins at 240 + 2 x 3805 = 7850; the three tiles must start there or
    // further right, each lower than the one before.
    const double right = 240 + 2 * 3805;
    EXPECT_GE(page->Image1(0).Left(), right);
    EXPECT_LT(page->Image1(0).Top(), page->Image1(3).Top());
    EXPECT_LT(page->Image1(3).Top(), page->Image1(8).Top());
    EXPECT_DOUBLE_EQ(page->Text1.Height(), 5415);
}

TEST_F(DialogueFrontTest, AnActivityThatRefusesBringsThePageBackWithItsTileStillOffered)
{
    StubActivities();
    Stubs().refuse.insert(QStringLiteral("frmDialogueHalves"));
    SetDialogue(kA, kB);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Click(page->Image1(1));
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(Window(QStringLiteral("frmDialogueHalves")), nullptr);
    EXPECT_TRUE(page->tileVisible(1));
    EXPECT_TRUE(page->Label100(1).Caption().isEmpty());
    // Null means that no override cursor is left; one still set would cover the whole application
    // after the refusal.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // An activity that runs hides the page; Return shows it again as it was.
    Click(page->Label10(2));
    EXPECT_FALSE(page->Visible());
    EXPECT_TRUE(Shown(QStringLiteral("frmDialogueSepMix")));
    ReturnFrom(QStringLiteral("frmDialogueSepMix"));
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->tileVisible(2));
}

// Unlike Half Lines in the test before, a refused Find it! loses its picture and gets a reason in
// its place, even though two pairs made the tile available at first.
TEST_F(DialogueFrontTest, OnlyFindItIsWithdrawnWithItsReason)
{
    StubActivities();
    Stubs().refuse.insert(QStringLiteral("frmDialFindOutput"));
    SetDialogue(kA, kB);
    GiveFindPairs(2);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Measured before the click, since the panel with the reason must take over the picture's
    // exact left edge and width.
    const double left = page->Image1(kFindTile).Left(), width = page->Image1(kFindTile).Width();
    Click(page->Image1(kFindTile));
    EXPECT_TRUE(page->Visible());
    EXPECT_FALSE(page->tileVisible(kFindTile));
    EXPECT_EQ(page->Label100(kFindTile).Caption(), QStringLiteral("Not Available. There are no valid questions and answers."));
    EXPECT_TRUE(page->Label100(kFindTile).Visible());
    EXPECT_TRUE(page->Label10(kFindTile).Visible()) << "the caption stays";
    EXPECT_DOUBLE_EQ(page->Label101(kFindTile).Left(), left);
    EXPECT_DOUBLE_EQ(page->Label101(kFindTile).Width(), width);
    EXPECT_EQ(page->Label100(kFindTile).ToolTipText(), QStringLiteral("Hold mouse down to see image."));

    // Its caption no longer starts it; holding the mouse on the reason shows the picture.
    Stubs().loads.clear();
    Click(page->Label10(kFindTile));
    EXPECT_TRUE(Stubs().loads.empty());
    QTest::mousePress(&page->Label100(kFindTile), Qt::LeftButton);
    EXPECT_TRUE(page->Image1(kFindTile).Visible());
    QTest::mouseRelease(&page->Label100(kFindTile), Qt::LeftButton);
    EXPECT_FALSE(page->Image1(kFindTile).Visible());
}

TEST_F(DialogueFrontTest, SingleGames)
{
    struct Case {
        const char* code;
        int pairs;
        const char* opens;   // "" : the page shows itself
        int level;
    };
    // A level of 0 means that the level is not checked. _gap_ and _g13_ both open Gap Dialogue at
    // level 1, while the second digit of _g23_ and _g33_ goes with levels 2 and 3. The last two
    // cases cannot start, one for want of pairs and one for an unknown code, so the page shows
    // itself instead.
    const Case cases[] = {
        {"_gap_", 0, "frmDialogueDDStart", 1},
        {"_g13_", 0, "frmDialogueDDStart", 1},
        {"_g23_", 0, "frmDialogueDDStart", 2},
        {"_g33_", 0, "frmDialogueDDStart", 3},
        {"_hfl_", 0, "frmDialogueHalves", 0},
        {"_fin_", 1, "frmDialFindOutput", 0},
        {"_fin_", 0, "", 0},
        {"_xyz_", 0, "", 0},
    };
    StubActivities();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Host().resetForTests();
        SetDialogue(kA, kB);
        GiveFindPairs(c.pairs);
        // Cleared for each case, so that a level set by the case before cannot pass for this
        // one's.
        state().DialogueGapLevel = 0;
        state().GapLevelZeroKept = 0;
        // One code alone is given on purpose: when the single game cannot start, tiles 1 and 3
        // must be offered although this list does not name them. Both fields are set after
        // SetDialogue, which clears them.
        state().ActivityList = QStringLiteral("_lnj_");
        state().SingleGameCode = QString::fromLatin1(c.code);
        ASSERT_EQ(Open(kPage), 0);
        frmDialFront2* page = Host().find<frmDialFront2>();
        ASSERT_NE(page, nullptr);
        // The page is still loaded when a game starts in its place, but it stays hidden.
        EXPECT_EQ(page->Visible(), QString::fromLatin1(c.opens).isEmpty());
        if (*c.opens) {
            EXPECT_TRUE(Shown(QString::fromLatin1(c.opens)));
        } else {
            // The list was completed: every other tile is offered.
            EXPECT_TRUE(page->tileVisible(3));
            EXPECT_TRUE(page->tileVisible(1));
        }
        if (c.level)
            EXPECT_EQ(state().DialogueGapLevel, c.level);
    }
    // Return from a single game closes both; after a start from the command line the
    // program ends.
    for (bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine);
        Host().resetForTests();
        SetDialogue(kA, kB, QStringLiteral("chat.PVD"));
        state().SingleGameCode = QStringLiteral("_jum_");
        // The command line alone decides the ending: with one the program ends, without one the
        // start window appears. In both rounds the page is gone and the dialogue's count is back
        // to 0.
        SetProgramCommandLineForTests(commandLine ? QStringLiteral("/home/learner/lessons/_jum_chat._VD") : QString());
        ASSERT_EQ(Open(kPage), 0);
        ReturnFrom(QStringLiteral("frmDialogueSepMix"));
        EXPECT_EQ(Host().find<frmDialFront2>(), nullptr);
        EXPECT_EQ(Host().programEnded(), commandLine);
        EXPECT_EQ(Shown(QStringLiteral("frmQVPlayStart")), !commandLine);
        EXPECT_EQ(state().DialogueCountA, 0);
    }
}

TEST_F(DialogueFrontTest, ThePreviewGrowsWiderAndTallerAndBack)
{
    StubActivities();
    SetDialogue(kA, kB);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Kept from before the first click, because the last click has to restore exactly this size.
    const double width = page->Text1.Width(), height = page->Text1.Height();
    Click(page->Command2);
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(page->Text1.Width(), 11415 - 480);
    // The grown box reaches down to 7560 - 210 = 7350 wherever its top lies, so its height depends
    // on the top; the width is a fixed 11415 - 480 = 10935.
    EXPECT_DOUBLE_EQ(page->Text1.Height(), 7560 - 210 - page->Text1.Top());
    EXPECT_DOUBLE_EQ(page->Label11.Height(), page->Text1.Height());
    // The grown box keeps its size through a change to full screen and back.
    Click(page->ResizePic);
    EXPECT_GT(page->Text1.Width(), 11415 - 480);
    Click(page->ResizePic);
    EXPECT_DOUBLE_EQ(page->Text1.Width(), 11415 - 480);
    Click(page->Command2);
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("+"));
    EXPECT_DOUBLE_EQ(page->Text1.Width(), width);
    EXPECT_DOUBLE_EQ(page->Text1.Height(), height);

    // The position timer keeps the page's place for the next window.
    page->setLeft(page->Left() + 600);
    // The handler is called directly, so the test does not have to wait for the timer to fire.
    page->Timer1_Timer();
    EXPECT_EQ(state().SavedLeft, CLng(page->Left()));
}

TEST_F(DialogueFrontTest, ThePreviewOfATwelveLineDialogueShowsWholeLinesAtEverySizeAndScroll)
{
    // A teacher's dialogue of twelve lines in the learner's fonts: the preview's edge fell
    // through a line (its top half showed).
    setTextMeasurer(nullptr);
    StubActivities();
    const QStringList a = {"Good morning! Have you seen the strawberries in the refrigerator today?",
                           "No, but the photographers are waiting at the neighbourhood headquarters.",
                           "Thunderstorms over the mountains are extraordinary and breathtaking.",
                           "My grandchildren love skateboarding after school on Saturdays.",
                           "Understanding environmental questions is everyone's responsibility.",
                           "Thank you! See you tomorrow at the mathematician's talk."};
    // B repeats A's six lines with a word in front, which makes twelve lines, the B ones longer
    // still.
    QStringList b;
    for (const QString& line : a) b << QStringLiteral("Really? ") + line;
    SetDialogue(a, b);
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The cuts found are joined into one text and compared with an empty one, so a failure prints
    // each of them.
    EXPECT_EQ(PreviewCutAtEverySize(*page).join(u'\n').toStdString(), "");
    // The check of the sizes must leave the page out of full screen again.
    EXPECT_EQ(state().FullScreen, 0);
}

TEST_F(DialogueFrontTest, LeavingClearsTheDialogueButKeepsItsLines)
{
    SetDialogue(kA, kB);
    GiveFindPairs(2);
    // The path, the gap level and the pairs are filled in before the page opens so that finding
    // them empty after leaving proves that they were cleared.
    state().DialogueSoundPath = tempPath(QStringLiteral("none.wav"));
    state().DialogueGapLevel = 2;
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/chat.PVD"));
    frmDialFront2* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MediaPlayer1.Visible());
    // The page pointer is not used after this close; what follows is read from the host, the
    // settings and the program state.
    Act([page] { page->close(); });
    EXPECT_TRUE(Host().programEnded());
    EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
              QStringLiteral("/home/learner/lessons/"));
    const ProgramState& s = state();
    // Leaving resets the counts but not the line texts, so code that reads the lines has to go by
    // the counts and not by whether a text is empty.
    EXPECT_EQ(s.DialogueCountA, 0);
    EXPECT_EQ(s.DialogueCountB, 0);
    EXPECT_EQ(s.DialogueGapLevel, 0);
    EXPECT_TRUE(s.GapDialogueInstructions.isEmpty());
    EXPECT_TRUE(s.DialogueSoundPath.isEmpty());
    EXPECT_TRUE(s.DialFindPrompts[1].isEmpty());
    EXPECT_TRUE(s.DialFindAnswers[2].isEmpty());
    EXPECT_EQ(s.DialogueLinesA[0], kA[0]) << "the lines stay";

    // Without a command line the program's front page comes back.
    Host().resetForTests();
    // The second way out uses the page's own button with an empty command line, and the program
    // goes on with its start window instead of ending.
    SetProgramCommandLineForTests(QString());
    SetDialogue(kA, kB);
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    Click(page->Command1);
    EXPECT_EQ(Host().find<frmDialFront2>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
}

} // namespace dialoguefront
