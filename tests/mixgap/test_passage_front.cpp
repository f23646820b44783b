// The Mix and Gap front page as a learner meets it: what it shows of the exercise,
// which tiles it offers and where, starting activities (stand-ins for those not built
// yet), a refused tile, single games, the preview's size, the worksheets, full screen
// and leaving the exercise.
#include "MixGapTestSupport.h"
#include "core/services/layout/FormLayout.h"
#include "mixgap/front/frmExampPupStart.h"
#include "support/LabelInk.h"
#include <QApplication>
#include <QDir>
#include <QFile>

namespace passagefront {

using namespace qv;
using namespace qv::mixgap;
using namespace mixgaptest;

namespace {

// The host opens the page by this name, while the tests reach the opened object by its type, so
// both must mean the same form.
const QString kPage = QStringLiteral("frmExampPupStart");

// Open() answers 0 when the page stays loaded, even if it is hidden behind its activity. The tests
// below also expect 364 when the page closes itself during its load, and -1 when the program ends
// there.
class PassageFrontTest : public MixGapTest {
protected:
    // The load is checked with EXPECT because a gtest ASSERT cannot stand in a function that
    // returns a value. A failed load still reaches the caller, which must test the pointer with
    // ASSERT_NE before using it.
    frmExampPupStart* OpenPage()
    {
        EXPECT_EQ(Open(kPage), 0);
        return Host().find<frmExampPupStart>();
    }
    // Stand-ins for every activity of the page, shown as the tile table says.
    void StubEveryActivity()
    {
        // The flag is true just for the rows marked Shows::Self, so each stub is shown in the way
        // its own row of the table asks for.
        for (const PassageTileRow& row : PassageTiles())
            Stub(row.form, row.shows == frontpage::Shows::Self);
    }
    // Index i on the page is row i of PassageTiles(), so the codes come out in table order
    // whatever a test has set. Expected lists must be written in that order too, for example
    // "_in3_" before "_gap_".
    QStringList VisibleCodes(const frmExampPupStart& page)
    {
        QStringList codes;
        for (int i = 0; i < page.tileCount(); ++i)
            if (page.tileVisible(i)) codes << PassageTiles()[static_cast<size_t>(i)].code;
        return codes;
    }
    // Ends an activity as the learner would, with the stub's own button. The ASSERT leaves only
    // this helper, so after a missing window the calling test runs on and fails at its next
    // checks.
    void ReturnFrom(const QString& activity)
    {
        // The cast is not checked at run time: the name must belong to a window that really is a
        // StubPassageActivity, not to a plain StubWindow such as the one used for the worksheets.
        auto* f = static_cast<StubPassageActivity*>(Window(activity));
        ASSERT_NE(f, nullptr);
        Click(f->Command1);
    }
    QString WriteFile(const QString& name)
    {
        const QString path = tempPath(name);
        // QFile does not create missing folders, so a name such as "story_sounds/story.wav" needs
        // its folder made before the file can be opened.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("RIFF");
        // Leaving the function destroys the QFile, which flushes and closes it, so the four bytes
        // are on disk before the caller hands the path to the page.
        return path;
    }
};

} // namespace

TEST_F(PassageFrontTest, ShowsTheExerciseItsTitleAndItsPreview)
{
    // Each mark |vbCrLf| at the end of a word becomes one line break in the preview, and a word
    // without a mark is followed by a space. That is why "Ana." with two marks gives an empty
    // line, and why the expected text ends with a space after "años.".
    SetPassage({"Hola.|vbCrLf|", "Me", "llamo", "Ana.|vbCrLf||vbCrLf|", "Vivo", "en", "Madrid.", "Tengo", "diez",
                "años."});
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Mix and Gap - Quarvelin Play - story.PTX"));
    EXPECT_EQ(page->Label5(0).Caption(), QStringLiteral("Mix and Gap - Quarvelin Play "));
    EXPECT_EQ(page->Label6.Caption(), QStringLiteral(" story.PTX "));
    EXPECT_EQ(page->Text2.Text(), state().UIText[289]);
    EXPECT_EQ(page->Text1.Text(), QStringLiteral("Hola.\r\nMe llamo Ana.\r\n\r\nVivo en Madrid. Tengo diez años. "));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Return"));
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("+"));
    EXPECT_EQ(page->ResizePic.ToolTipText(), QStringLiteral("Resize"));
    EXPECT_TRUE(page->Command4.Visible()) << "ten words: the worksheets are offered";
    EXPECT_FALSE(page->MediaPlayer1.Visible());
    // The recorder: nothing to play yet, its notice hidden, its tips given.
    EXPECT_TRUE(page->Recorder.playbuttoninactive.Visible());
    EXPECT_FALSE(page->Recorder.statuslabel.Visible());
    EXPECT_EQ(page->Recorder.recbuttonimage(0).ToolTipText(), state().UIText[333]);
    EXPECT_EQ(page->Recorder.playbuttonimage(0).ToolTipText(), state().UIText[335]);
    EXPECT_DOUBLE_EQ(page->Recorder.recbuttonimage(0).Width(), 300);

    // Without a file name, in a course of three units, from the command line.
    Host().resetForTests();
    // The pointer is fetched anew because the page opened before the reset must no longer be used.
    // The empty file name is what turns the end of the window title into "Untitled".
    SetPassage(NumberedWords(12), QString());
    state().UnitCount = 3;
    // With more than one unit the caption names the current unit in place of the exercise type.
    // The window title keeps "Mix and Gap", so the two texts are built separately.
    state().CurrentUnit = 2;
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/story.PTX"));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Mix and Gap - Quarvelin Play - Untitled"));
    EXPECT_EQ(page->Label5(0).Caption(), QStringLiteral(" Unit 2 - Quarvelin Play "));
    EXPECT_EQ(page->Command1.Caption(), QStringLiteral("<<<  Close"));
}

TEST_F(PassageFrontTest, OffersTheTilesOfTheActivitiesThatAreBuilt)
{
    // The exercise enables four activities: 1 in 3, Gap Fill, Ravid Odida and Find it!.
    // Fifteen words are too few for Ravid Odida, which wants 16; without gaps there is no
    // Gap Fill; a first pair without its answer leaves Find it! out.
    SetPassage(NumberedWords(15));
    // The list alone does not offer a tile: the passage must also have the data for it. Each of
    // the last three codes fails for a different reason, which leaves a single tile.
    state().ActivityList = QStringLiteral("_in3__gap__tow__fin_");
    state().GapCount = 0;
    state().MagFindPrompts[1] = QStringLiteral("one");
    // Blanks count as an empty answer. As the pairs are counted from slot 1, this one slot leaves
    // no pair at all.
    state().MagFindAnswers[1] = QStringLiteral("  ");
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(VisibleCodes(*page), QStringList{"_in3_"});
    EXPECT_EQ(page->offeredCount(), 1);
    // One tile: 1 x 1, capped at 3000 x 2100, in the middle of the area (top 4260).
    EXPECT_DOUBLE_EQ(page->Image1(3).Left(), 240 + 4208);
    EXPECT_DOUBLE_EQ(page->Image1(3).Top(), 4260 + 540);
    EXPECT_DOUBLE_EQ(page->Image1(3).Width(), 3000);
    // The picture takes 95 percent of the tile's height, here 1995 of 2100; the caption band ends
    // at the tile's lower edge.
    EXPECT_DOUBLE_EQ(page->Image1(3).Height(), 0.95 * 2100);
    EXPECT_EQ(page->Label10(3).Caption(), QStringLiteral("1 in 3"));
    EXPECT_EQ(page->Image1(3).ToolTipText(), QStringLiteral("1 in 3"));
    EXPECT_TRUE(page->Image1(3).hasPicture());
    // One row of tiles leaves room for a taller preview, so its box gains 1800 here; the ten tiles
    // of the next test give it only 600.
    EXPECT_EQ(page->PreviewBoxHeight, 855 + 1800);
    EXPECT_FALSE(page->Label10(4).Visible());

    // With gaps, Gap Fill's tile is offered too.
    Host().resetForTests();
    // The reset leaves the words and the activity list in state() as they were. Only the gap count
    // changes, so the second tile can come from nothing else.
    state().GapCount = 2;
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(VisibleCodes(*page), (QStringList{"_in3_", "_gap_"}));
    EXPECT_EQ(page->Label10(4).Caption(), QStringLiteral("Gap Fill"));
}

TEST_F(PassageFrontTest, TheGridOfTenTiles)
{
    // A 9-word passage with gaps: tiles 0, 4, 5, 6, 7, 8, 10, 12, 13, 14.
    StubEveryActivity();
    SetPassage(NumberedWords(9));
    state().GapCount = 1;
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(VisibleCodes(*page), (QStringList{"_3x3_", "_gap_", "_msi_", "_tmx_", "_nl1_", "_nl2_", "_spa_",
                                                "_wgu_", "_ana_", "_clf_"}));
    // A cell is 1460 high, a third of the area's 4380, and a margin of 60 above and below leaves
    // 1340 for the tile.
    EXPECT_DOUBLE_EQ(page->tileHeight(), 1340);
    EXPECT_EQ(page->PreviewBoxHeight, 855 + 600);
    EXPECT_DOUBLE_EQ(page->Text1LeftBar.Height(), 855 + 600);
    // Places follow the order of the offered tiles, not the tile numbers. Tile 8 is the sixth one
    // offered, index 5 = 1 * 4 + 1, so it stands in row 1, column 1; tile 14 is the tenth, index 9
    // = 2 * 4 + 1, so row 2, column 1.
    const struct {
        int tile, row, column;
    } places[] = {{0, 0, 0}, {4, 0, 1}, {8, 1, 1}, {14, 2, 1}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.tile);
        // Left edge of the area, plus whole cells, plus the offset that centres the tile in its
        // cell. For tile 8 that is 240 + 2854 + 376 = 3470, and its top is 3060 + 1460 + 60 =
        // 4580.
        EXPECT_DOUBLE_EQ(page->Image1(p.tile).Left(), 240 + p.column * 2854 + 376);
        EXPECT_DOUBLE_EQ(page->Image1(p.tile).Top(), 3060 + p.row * 1460 + 60);
        EXPECT_DOUBLE_EQ(page->Image1(p.tile).Width(), 2101);
        EXPECT_DOUBLE_EQ(page->Image1(p.tile).Height(), 1273);
        EXPECT_DOUBLE_EQ(page->Label10Shape(p.tile).Height(), 201);
        // The band's lower edge meets the tile's lower edge. As picture (1273) and band (201)
        // together exceed 1340, the band covers the lowest 134 of the picture.
        EXPECT_DOUBLE_EQ(page->Label10Shape(p.tile).Top() + 201, page->Image1(p.tile).Top() + 1340);
        EXPECT_TRUE(page->Label10(p.tile).Visible());
    }
    EXPECT_TRUE(page->Command4.Visible()) << "the worksheets from 8 words";
    // The tiles left out have no caption, band or reason.
    for (int hidden : {1, 2, 3, 9, 11, 15, 16, 17, 18, 22}) {
        EXPECT_FALSE(page->Label10(hidden).Visible()) << hidden;
        EXPECT_FALSE(page->Label10Shape(hidden).Visible()) << hidden;
        EXPECT_FALSE(page->Label101(hidden).Visible()) << hidden;
    }
}

TEST_F(PassageFrontTest, ARefusedTileShowsItsReasonInItsPlace)
{
    StubEveryActivity();
    // The stub for Gap Fill now refuses to load. The tile itself is still offered, because the
    // passage has gaps, so the refusal comes only with the click.
    Stubs().refuse.insert(QStringLiteral("frmGapOutput"));
    SetPassage(NumberedWords(12));
    state().GapCount = 3;
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The place is noted before the click, since the reason's cover has to take over exactly the
    // picture's left, top and width.
    const double left = page->Image1(4).Left(), top = page->Image1(4).Top(), width = page->Image1(4).Width();
    Click(page->Image1(4));
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(Window(QStringLiteral("frmGapOutput")), nullptr);
    EXPECT_TRUE(page->tileRefused(4));
    EXPECT_EQ(page->Label100(4).Caption(), QStringLiteral("Not Available. There are no valid gaps."));
    EXPECT_TRUE(page->Label100(4).Visible());
    EXPECT_TRUE(page->Label10(4).Visible()) << "the caption stays";
    EXPECT_DOUBLE_EQ(page->Label101(4).Left(), left);
    EXPECT_DOUBLE_EQ(page->Label101(4).Top(), top);
    EXPECT_DOUBLE_EQ(page->Label101(4).Width(), width);
    EXPECT_EQ(page->Label100(4).ToolTipText(), QStringLiteral("Hold mouse down to see image."));
    // The refusal must not leave a wait cursor behind, and on the open page the reason stands in
    // the tile instead of a message box. A single game, which has no page to show it on, tells the
    // same reason in a box.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages->shown.empty());

    // Its caption no longer starts it; holding the mouse on the reason shows the picture.
    Stubs().loads.clear();
    // The first click had already been recorded as a load, so the record is emptied first. If it
    // stays empty now, this click did not even try the activity again.
    Click(page->Label10(4));
    EXPECT_TRUE(Stubs().loads.empty());
    // Press and release are sent apart because the picture shows only while the button is down; a
    // whole click would end with it hidden again. The text and the cover behind it are both tried,
    // as the learner may hit either.
    QTest::mousePress(&page->Label100(4), Qt::LeftButton);
    EXPECT_TRUE(page->Image1(4).Visible());
    QTest::mouseRelease(&page->Label100(4), Qt::LeftButton);
    EXPECT_FALSE(page->Image1(4).Visible());
    QTest::mousePress(&page->Label101(4), Qt::LeftButton);
    EXPECT_TRUE(page->Image1(4).Visible());
    QTest::mouseRelease(&page->Label101(4), Qt::LeftButton);
    EXPECT_FALSE(page->Image1(4).Visible());

    // The reason keeps its place through a change to full screen and back.
    Click(page->ResizePic);
    // Every layout places the tiles again. The page has to remember the refusal, or the new layout
    // would bring the picture back and drop the reason.
    EXPECT_TRUE(page->Label100(4).Visible());
    EXPECT_FALSE(page->Image1(4).Visible());
    EXPECT_GT(page->Label101(4).Width(), width);
    Click(page->ResizePic);
    EXPECT_DOUBLE_EQ(page->Label101(4).Width(), width);
}

TEST_F(PassageFrontTest, AnActivityRunsInThePagesPlaceAndReturnShowsItAsItWas)
{
    StubEveryActivity();
    SetPassage(NumberedWords(12));
    // The file really exists on disk, which lets the page start playing it. The last sound test
    // below uses a path with no file and expects silence.
    const QString sound = WriteFile(QStringLiteral("story_sounds/story.wav"));
    state().MagSoundFile = QStringLiteral("story.wav");
    state().MagSoundPath = sound;
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MediaPlayer1.Visible());
    EXPECT_TRUE(media->playing);
    EXPECT_EQ(media->file, sound);
    // The description ends 60 before 8970 to leave room for the player. Without a sound it ends 60
    // before the recorder instead.
    EXPECT_DOUBLE_EQ(page->Text2.Left() + page->Text2.Width(), 8970 - 60);
    const QStringList before = VisibleCodes(*page);

    for (const char* form : {"frmTextMix", "frmClicker"}) {
        SCOPED_TRACE(form);
        // QStringLiteral makes this a comparison of texts; two plain character pointers would be
        // compared by address. The code then gives the tile's index in the table.
        const int tile = PassageTileIndex(form == QStringLiteral("frmTextMix") ? "_tmx_" : "_nwd_");
        Click(page->Label10(tile));   // the caption starts it too
        EXPECT_FALSE(media->playing) << "the page's sound stops";
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(Shown(QString::fromLatin1(form)));
        ReturnFrom(QString::fromLatin1(form));
        // Return unloads the activity, it does not just hide it, so the next start loads a new
        // window.
        EXPECT_EQ(Window(QString::fromLatin1(form)), nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_EQ(VisibleCodes(*page), before);
    }
}

TEST_F(PassageFrontTest, ASingleGameStartsItsActivityAndReturnClosesBoth)
{
    for (bool commandLine : {false, true}) {
        SCOPED_TRACE(commandLine);
        Host().resetForTests();
        StubEveryActivity();
        SetPassage(NumberedWords(12), QStringLiteral("_tmx_story._TX"));
        // The exercise's own list does not name the single game. Its code makes the page add the
        // complete list behind the existing one, so the game's tile is offered all the same.
        state().ActivityList = QStringLiteral("_gap_");
        state().SingleGameCode = QStringLiteral("_tmx_");
        SetProgramCommandLineForTests(commandLine ? QStringLiteral("/home/learner/lessons/_tmx_story._TX")
                                                  : QString());
        // The page counts as loaded although it is never seen: it stays hidden behind its
        // activity, and Return needs it there to close both and clear the exercise.
        ASSERT_EQ(Open(kPage), 0);
        frmExampPupStart* page = Host().find<frmExampPupStart>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->Visible());
        EXPECT_TRUE(Shown(QStringLiteral("frmTextMix")));
        EXPECT_TRUE(state().ActivityList.startsWith(QStringLiteral("_gap__3x3__4x4_")));
        ReturnFrom(QStringLiteral("frmTextMix"));
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
        EXPECT_EQ(Window(QStringLiteral("frmTextMix")), nullptr);
        // Where closing leads depends on the start: from the command line the program ends,
        // otherwise its front page comes back. Exactly one of the two happens in each round.
        EXPECT_EQ(Host().programEnded(), commandLine);
        EXPECT_EQ(Shown(QStringLiteral("frmQVPlayStart")), !commandLine);
        EXPECT_EQ(state().ExerciseFileName, QString());
        EXPECT_EQ(state().MagWordCount, 0);
    }
}

TEST_F(PassageFrontTest, ASingleGameWhoseTileIsHiddenOrRefusedClosesThePage)
{
    // The first two games have no tile to start, so no activity is loaded. The third has gaps and
    // therefore a tile, but its activity refuses, and the reason shown is the activity's own.
    struct Case {
        const char* what;
        int words;
        int gaps;
        const char* code;
        bool refuses;
        const char* reason;   // told in a box before the page closes
    } cases[] = {
        {"1 in 3 with nine words", 9, 0, "_in3_", false, "This game cannot be played with this exercise."},
        {"Gap Fill without gaps", 12, 0, "_gap_", false, "This game cannot be played with this exercise."},
        {"Gap Fill refusing its gaps", 12, 2, "_gap_", true, "Not Available. There are no valid gaps."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        StubEveryActivity();
        // A fresh script empties both the refusals and the record of loads, so that nothing
        // carries over from the case before. The stubs registered above stay in use.
        Stubs() = StubScript{};
        if (c.refuses) Stubs().refuse.insert(QStringLiteral("frmGapOutput"));
        SetPassage(NumberedWords(c.words));
        state().GapCount = c.gaps;
        state().SingleGameCode = QString::fromLatin1(c.code);
        EXPECT_EQ(Open(kPage), 364);
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
        EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
        // Tells the two ways of failing apart: a hidden tile ends the start before any load, a
        // refusal comes from exactly one attempt.
        EXPECT_EQ(Stubs().loads.size(), c.refuses ? 1u : 0u);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QString::fromLatin1(c.reason));
        // The message record lasts through the whole loop, so it is emptied here for the next case
        // to count one message again.
        messages->shown.clear();
    }
    // A code the page does not know shows the page.
    Host().resetForTests();
    SetPassage(NumberedWords(12));
    // This code is in no row of the table, so there is no game to start and nothing to refuse. The
    // page opens normally instead of closing.
    state().SingleGameCode = QStringLiteral("_xyz_");
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    // After a start from the command line the program ends there.
    Host().resetForTests();
    SetPassage(NumberedWords(9));
    state().SingleGameCode = QStringLiteral("_in3_");
    SetProgramCommandLineForTests(QStringLiteral("_in3_story._TX"));
    EXPECT_EQ(Open(kPage), -1);
    EXPECT_TRUE(Host().programEnded());
}

TEST_F(PassageFrontTest, ThePreviewGrowsAndKeepsItsSizeThroughLayouts)
{
    SetPassage(NumberedWords(12));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const double top = page->Text1.Top();
    Click(page->Command2);
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("-"));
    // The enlarged box keeps its top and reaches down to 180 above the bottom row of buttons,
    // which stands at 7620 at design size.
    EXPECT_DOUBLE_EQ(page->Text1.Height(), 7620 - 180 - top);
    EXPECT_DOUBLE_EQ(page->Text1LeftBar.Height(), page->Text1.Height());

    // Full screen: the enlarged box keeps its enlarged height, scaled.
    Click(page->ResizePic);
    const double s = CurrentLayoutScale();
    // If full screen did not enlarge the layout, the scaled checks below would hold even for a box
    // that ignores the scale.
    ASSERT_GT(s, 1.0);
    EXPECT_NEAR(page->Text1.Height(), (7620 - 180 - top) * s, 1.0);
    EXPECT_NEAR(page->Text1.Top() + page->Text1.Height(), page->Command1.Top() - 180 * s, 1.0);
    Click(page->Command2);
    EXPECT_EQ(page->Command2.Caption(), QStringLiteral("+"));
    // PreviewBoxHeight stays in design units, so it has to be multiplied by the scale here but is
    // compared as it stands after the return to the design size.
    EXPECT_NEAR(page->Text1.Height(), page->PreviewBoxHeight * s, 1.0);
    Click(page->ResizePic);
    EXPECT_DOUBLE_EQ(page->Text1.Height(), page->PreviewBoxHeight);
}

TEST_F(PassageFrontTest, ThePreviewOfALongPassageShowsWholeLinesAtEverySizeAndScroll)
{
    // A teacher's passage of 300 words in the learner's fonts: the preview's edge fell
    // through a line (its top half showed).
    setTextMeasurer(nullptr);
    // Twenty words of different lengths with marks above and tails below the letters. Repeated
    // fifteen times they give exactly 300 words, in lines that use the full height of the font.
    const QStringList sentence = QStringLiteral("Dzień dobry, Paweł! Czy widziałeś mój pomarańczowy samochód "
                                                "przy stacji? Niestety nie, ale moja przyjaciółka mówiła, że stoi "
                                                "przed gospodarstwem.").split(u' ');
    QStringList words;
    while (words.size() < 300) words += sentence;
    SetPassage(words.mid(0, 300));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The helper returns one text for each cut line. Comparing the joined list with an empty text
    // prints all of them when the check fails, not just their number.
    EXPECT_EQ(PreviewCutAtEverySize(*page).join(u'\n').toStdString(), "");
    // The helper passes through full screen, and it must leave the page at its design size.
    EXPECT_EQ(state().FullScreen, 0);
}

TEST_F(PassageFrontTest, FullScreenAndBack)
{
    SetPassage(NumberedWords(12));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const double titleFont = page->Label5(0).FontSize();
    Click(page->ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    EXPECT_DOUBLE_EQ(page->Left(), 0);
    EXPECT_DOUBLE_EQ(page->Top(), -60);
    EXPECT_DOUBLE_EQ(page->Width(), display->w);
    EXPECT_DOUBLE_EQ(page->BGShape(0).Width(), page->Width());
    // Only a smaller font would be wrong: the title may grow with the page or keep its size.
    EXPECT_GE(page->Label5(0).FontSize(), titleFont);
    Click(page->ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    // The place before full screen is kept in state(), not in the page, and going back reads it
    // from there.
    EXPECT_DOUBLE_EQ(page->Left(), state().SavedLeft);
    EXPECT_DOUBLE_EQ(page->Width(), page->DesignWidth);

    // A page opened in full screen covers the screen at once.
    Host().resetForTests();
    // The setting is made before the page opens, so the first layout has to follow it without a
    // click on the button.
    state().FullScreen = 1;
    SetPassage(NumberedWords(12));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->Width(), display->w);
    EXPECT_DOUBLE_EQ(page->Top(), -60);
}

TEST_F(PassageFrontTest, ThePageIsShownOnceAndItsLayoutNeverHidesIt)
{
    // Every show and hide of the page, from its load on.
    qvtest::ShowHideWatch<frmExampPupStart> watch;
    // The watch above must exist before the page is opened, or the show during the load would not
    // be counted.
    SetPassage(NumberedWords(12));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.hides, 0);
    // Activated again by the window system: laid out again, still shown.
    page->Form_Activate();
    // The count must stay at 1: hiding and showing the page around a new layout would end in the
    // same picture but make it flicker.
    EXPECT_EQ(watch.shows, 1);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_TRUE(page->Visible());
    EXPECT_TRUE(page->Image1(0).Visible()) << "its tiles shown again after each layout";
}

TEST_F(PassageFrontTest, WorksheetsAndBack)
{
    // The stub plays the worksheets' part in coming back: on unload it shows the page again, but
    // only if SheetMode says "pupil". The test therefore also proves that the page sets this mode
    // before it opens the worksheets.
    Replace(QStringLiteral("frmMagWS"), [] {
        auto* sheet = new StubWindow(QStringLiteral("frmMagWS"));
        sheet->onUnload = [](StubWindow&) {
            if (state().SheetMode == QStringLiteral("pupil"))
                Host().showByName(QStringLiteral("frmExampPupStart"));
        };
        return sheet;
    });
    SetPassage(NumberedWords(7));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Command4.Visible()) << "fewer than 8 words";

    Host().resetForTests();
    SetPassage(NumberedWords(12));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Command4.Visible());
    EXPECT_EQ(page->Command4.Caption(), QStringLiteral("Worksheets"));
    const QStringList before = VisibleCodes(*page);
    Click(page->Command4);
    EXPECT_FALSE(page->Visible());
    EXPECT_TRUE(Shown(QStringLiteral("frmMagWS")));
    EXPECT_EQ(state().SheetMode.toString(), QStringLiteral("pupil"));
    // Closing the sheet runs the unload step above, which shows the same page again; its tiles
    // must not have changed meanwhile.
    Window(QStringLiteral("frmMagWS"))->close();
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(VisibleCodes(*page), before);
}

TEST_F(PassageFrontTest, LeavingClearsTheExerciseAndFollowsTheFolderRule)
{
    // The open dialog starts in the exercise's folder, or in the remembered one after a
    // copy from a web browser's cache (the folder rule itself is the program's front
    // page's, tested there).
    const struct {
        const char* file;
        const char* folder;
        const char* dialogFolder;
    } cases[] = {
        {"story.PTX", "/home/learner/lessons/", "/home/learner/lessons/"},
        {"story[1].ptx3", "/home/learner/.cache/web/", "/home/learner/Quarvelin/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Host().resetForTests();
        SetPassage(NumberedWords(12), QString::fromLatin1(c.file));
        state().ExerciseFolder = QString::fromLatin1(c.folder);
        state().GapCount = 2;
        state().MagFindPrompts[1] = QStringLiteral("p");
        frmExampPupStart* page = OpenPage();
        ASSERT_NE(page, nullptr);
        Click(page->Command1);
        EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
        EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
        // The folder rule is seen through the front page's dialog, because the page under test is
        // already gone at this point.
        EXPECT_EQ(FrontPageDialog().InitDir, QString::fromLatin1(c.dialogFolder));
        EXPECT_EQ(state().ExerciseFileName, QString());
        EXPECT_EQ(state().MagWordCount + state().GapCount, 0);
        EXPECT_EQ(state().MagWords[1], QString());
        EXPECT_EQ(state().MagFindPrompts[1], QString());
        EXPECT_FALSE(Host().programEnded());
    }

    // In the course edition the course page comes back.
    Host().resetForTests();
    Replace(QStringLiteral("frmSpecialFront"), [] { return new StubWindow(QStringLiteral("frmSpecialFront")); });
    // The same button now leads to the course page, while the exercise is cleared in the same way
    // as before.
    state().CourseBuild = true;
    SetPassage(NumberedWords(12), QStringLiteral("story.ptx3"));
    frmExampPupStart* course = OpenPage();
    ASSERT_NE(course, nullptr);
    Click(course->Command1);
    EXPECT_TRUE(Shown(QStringLiteral("frmSpecialFront")));
    EXPECT_FALSE(Shown(QStringLiteral("frmQVPlayStart")));
    EXPECT_EQ(state().ExerciseFileName, QString());
    EXPECT_EQ(state().MagWordCount, 0);
    // Put back before the next part, which tests closing in the ordinary edition.
    state().CourseBuild = false;

    // The close box does the same; after a start from the command line it ends the program.
    Host().resetForTests();
    SetPassage(NumberedWords(12));
    SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/story.PTX"));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    Act([page] { page->close(); });
    EXPECT_TRUE(Host().programEnded());
    // Ending after a command line start writes the exercise's folder to the settings, so that it
    // outlives the program.
    EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
              QStringLiteral("/home/learner/lessons/"));
    EXPECT_EQ(state().MagWordCount, 0);
}

TEST_F(PassageFrontTest, AfterACommandLineStartTheExerciseFolderDecidesWhereClosingGoes)
{
    struct Case {
        const char* what;
        QString folder;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"a folder to keep: it is kept and the program ends", QStringLiteral("/home/learner/lessons/"), true},
        {"no folder: the program's front page comes back", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().resetForTests();
        // A known value is written first. Finding it unchanged afterwards proves that closing
        // without a folder wrote nothing.
        settings->set(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), QStringLiteral("before"));
        SetPassage(NumberedWords(12));
        SetProgramCommandLineForTests(QStringLiteral("/home/learner/lessons/story.PTX"));
        frmExampPupStart* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // The folder is changed only after the page has opened, so it is the value at closing time
        // that decides.
        state().ExerciseFolder = c.folder;
        Click(page->Command1);
        EXPECT_EQ(Host().programEnded(), c.ends);
        EXPECT_EQ(Shown(QStringLiteral("frmQVPlayStart")), !c.ends);
        EXPECT_EQ(settings->get(QStringLiteral("Quarvelin"), QStringLiteral("Run"), QStringLiteral("Third"), {}),
                  c.ends ? c.folder : QStringLiteral("before"));
        EXPECT_EQ(state().MagWordCount, 0);
    }
}

TEST_F(PassageFrontTest, ShortAndLongPassages)
{
    // Fewer than two words close the page at once, with no message.
    SetPassage({"Hola."});
    EXPECT_EQ(Open(kPage), 364);
    EXPECT_EQ(Host().find<frmExampPupStart>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
    EXPECT_TRUE(messages->shown.empty());

    // Six hundred words: the passage is the first five hundred.
    Host().resetForTests();
    SetPassage(NumberedWords(600));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The count in state() itself is cut, not just the preview, so the activities also work with
    // 500 words.
    EXPECT_EQ(state().MagWordCount, 500);
    const QString preview = page->Text1.Text();
    EXPECT_TRUE(preview.endsWith(QStringLiteral(" w500 ")));
    EXPECT_FALSE(preview.contains(QStringLiteral("w501")));

    // A very long file name shrinks to fit its band, down to a floor.
    Host().resetForTests();
    SetPassage(NumberedWords(12), QString(300, u'x') + QStringLiteral(".PTX"));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The font may shrink but must stay within these bounds; at the floor the 304 characters need
    // not fit any more.
    EXPECT_GE(page->Label6.FontSize(), 6);
    EXPECT_LE(page->Label6.FontSize(), 15.75);
}

TEST_F(PassageFrontTest, WithoutASoundTheDescriptionStopsBeforeTheRecorder)
{
    SetPassage(NumberedWords(12));
    frmExampPupStart* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->MediaPlayer1.Visible());
    EXPECT_DOUBLE_EQ(page->Text2.Left() + page->Text2.Width(), page->Recorder.recbuttonimage(0).Left() - 60);
    EXPECT_DOUBLE_EQ(page->Label6.Width(), 11415.0 / 3);

    // A sound that is not there: the player shows, silent.
    Host().resetForTests();
    SetPassage(NumberedWords(12));
    state().MagSoundFile = QStringLiteral("gone.wav");
    state().MagSoundPath = tempPath(QStringLiteral("gone.wav"));
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The player depends on the exercise naming a sound, and playing depends on the file being
    // there.
    EXPECT_TRUE(page->MediaPlayer1.Visible());
    EXPECT_FALSE(media->playing);
}

// The Slovak tile captions ("Ďalšie písmeno 1", "Ďalšie slovo": a caron over a capital,
// tails under the line) in the set-up's fonts: every letter shows whole and inside its
// band's frame, with many tiles (the smallest bands) and few, at the design size and in
// full screen.
TEST_F(PassageFrontTest, SlovakTileCaptionsStandWholeInsideTheirBands)
{
    setTextMeasurer(nullptr);
    struct Page {
        const char* what;
        int words;
        bool sections;   // every gap section and a Find it! pair: all 23 tiles
    };
    // Forty words satisfy every rule that depends on length, which gives 16 tiles; the six gap and
    // question sections and the Find it! pair add 7 to make 23. Twelve words are too few for five
    // of the 16, which leaves 11.
    for (const Page& p : {Page{"23 tiles", 40, true}, Page{"16 tiles", 40, false}, Page{"11 tiles", 12, false}}) {
        SCOPED_TRACE(p.what);
        Host().resetForTests();
        SetPassage(NumberedWords(p.words));
        ProgramState& st = state();
        st.ActivityLangBase = 1500;
        const int n = p.sections ? 1 : 0;
        st.GapCount = st.MultiGapCount = st.WriteGapCount = st.PromptGapCount = st.LongGapCount = st.CompCount = n;
        // Slot 1 decides for all pairs. It is written in every round, also when empty, so that the
        // pair of the first round does not stay for the next two.
        st.MagFindPrompts[1] = p.sections ? QStringLiteral("kde") : QString();
        st.MagFindAnswers[1] = p.sections ? QStringLiteral("tu") : QString();
        frmExampPupStart* page = OpenPage();
        ASSERT_NE(page, nullptr);
        // Makes sure the Slovak captions are really in use; with other captions the ink checks
        // would pass without trying the high and low marks.
        EXPECT_EQ(page->Label10(7).Caption(), QStringLiteral("Ďalšie písmeno 1"));
        for (const char* size : {"design size", "full screen"}) {
            SCOPED_TRACE(size);
            QStringList faults;
            for (int i = 0; i < frmExampPupStart::tileCount(); ++i) {
                if (!page->Label10(i).Visible()) continue;
                const qvtest::LabelInk ink = qvtest::InkOf(*page, page->Label10(i));
                // The problem text is empty when the letters are whole. Empty entries are added
                // too and removed together after the loop.
                faults << ink.problem;
                // Inside the band's frame: clear of the line drawn round it.
                const QWidget* band = page->Label10Shape(i).widget();
                // The band is mapped to the page's coordinates, in which the ink is given, and
                // loses one pixel on each side for the frame. A band of 40 x 10 leaves 38 x 8 for
                // the letters.
                const QRect inside = QRect(band->mapTo(page, QPoint(0, 0)), band->size()).adjusted(1, 1, -1, -1);
                if (!inside.contains(ink.whole))
                    faults << QStringLiteral("\"%1\" ink %2,%3 %4x%5 runs into its band's frame %6,%7 %8x%9")
                                  .arg(page->Label10(i).Caption())
                                  .arg(ink.whole.x()).arg(ink.whole.y()).arg(ink.whole.width()).arg(ink.whole.height())
                                  .arg(inside.x() - 1).arg(inside.y() - 1).arg(inside.width() + 2).arg(inside.height() + 2);
            }
            faults.removeAll(QString());
            EXPECT_EQ(faults.join(u'\n').toStdString(), "");
            // Pictures of the page are saved only when this variable names a folder; without it
            // the test writes no image.
            if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
                page->grab().save(QDir(dir).filePath(QStringLiteral("Slovak tiles, %1, %2.png").arg(QLatin1String(p.what), QLatin1String(size))));
            // The first click goes to full screen for the second round, the second one goes back,
            // so each page ends at its design size.
            Click(page->ResizePic);
        }
    }
}

} // namespace passagefront
