// The Picture Match front page.
#include "FrontTestSupport.h"
#include "core/services/media/Placeholders.h"
#include "fronts/frmPicFront.h"
#include <QFile>
#include <QFileInfo>

using namespace qv;
using namespace qvtest;

namespace {

// Opens the Picture Match front page over exercises of a chosen number of pairs and checks what
// the learner sees: the tiles offered, the window texts, the preview of one pair at a time and the
// placeholder for pictures that are absent or unreadable. A test first fills the shared exercise
// state, then opens the page, which reads that state and may write corrected values back into it.
// Tiles lead to stub activities that record how they were launched or refuse to open. Changes to
// the state or to the refusals are therefore made before the page is opened.
class PicFrontTest : public FrontTest {
protected:
    frmPicFront* OpenPic()
    {
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A
        // failed opening does not stop the test here, so callers check the returned page
        // themselves.
        EXPECT_EQ(Open(QStringLiteral("frmPicFront")), 0);
        return Page<frmPicFront>();
    }
};

} // namespace

TEST_F(PicFrontTest, TilesByPairCount)
{
    // Each row names the tiles that must be missing, not those shown. "_3ir_" needs nine pairs;
    // with three pairs "_tow_", "_poo_" and "_jmp_" are gone too, and with two also "_mul_" and
    // "_maz_". "_tra_" is hidden in every row.
    struct Case {
        int n;
        QStringList hidden;
    } cases[] = {
        {9, {"_tra_"}},
        {8, {"_3ir_", "_tra_"}},
        {3, {"_3ir_", "_tow_", "_poo_", "_jmp_", "_tra_"}},
        {2, {"_3ir_", "_mul_", "_maz_", "_tow_", "_poo_", "_jmp_", "_tra_"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset host, so that the page found afterwards is the one built
        // for this pair count.
        Host().resetForTests();
        PictureExercise(c.n);
        frmPicFront* page = OpenPic();
        ASSERT_NE(page, nullptr);
        // The hidden codes are taken out of the full tile table, so the comparison checks the
        // order of the visible tiles as well as their presence.
        QStringList expected = match::TileCodes(match::PictureMatchTiles());
        for (const QString& h : c.hidden)
            expected.removeAll(h);
        EXPECT_EQ(VisibleCodes(*page), expected) << c.n;
    }
}

TEST_F(PicFrontTest, WindowTextsAndLaunchParameters)
{
    PictureExercise(12);
    frmPicFront* page = OpenPic();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), QStringLiteral("Picture Match - Quarvelin Play - nature.PVP"));
    EXPECT_EQ(page->Label5(0).Caption(), QStringLiteral("Picture Match - Quarvelin Play "));
    EXPECT_TRUE(page->Text2.Text().startsWith(QStringLiteral("Picture Match: A series of exercises")));
    EXPECT_EQ(page->Label4.ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(page->Label15(page->tileIndex("_mat_")).Caption(), QStringLiteral("Click and Match"));
    EXPECT_EQ(page->Label15(page->tileIndex("_rev_")).Caption(), QStringLiteral("Pic Reveal"));

    // A picReveal of 0 means that the count is not checked for that tile, not that 0 is expected.
    // The kind code goes out as text and differs by tile: "_foo_" is launched with "20", the other
    // two with "1002".
    struct Case {
        const char* code;
        const char* kind;
        int picReveal;
    } cases[] = {{"_rev_", "1002", 12}, {"_foo_", "20", 0}, {"_mat_", "1002", 0}};
    for (const Case& c : cases) {
        // Without this the record of the previous tile would stay in front, and both the size
        // check and launches[0] would be about the wrong click.
        Stubs().launches.clear();
        Click(page->Image1(page->tileIndex(QString::fromLatin1(c.code))));
        ASSERT_EQ(Stubs().launches.size(), 1u);
        EXPECT_EQ(Stubs().launches[0].kindCode, QString::fromLatin1(c.kind)) << c.code;
        if (c.picReveal)
            EXPECT_EQ(Stubs().launches[0].picRevealCount, c.picReveal);
        EXPECT_FALSE(page->Visible());
        auto* activity = static_cast<StubActivity*>(Window(Stubs().launches[0].form));
        // Leaving the stub must bring the page back; the next round clicks a tile on that same
        // page.
        Click(activity->Command1);
        EXPECT_TRUE(page->Visible()) << c.code;
    }
}

TEST_F(PicFrontTest, OnePairAtATimeWithAScrollBarEvenForOne)
{
    PictureExercise(1);
    frmPicFront* page = OpenPic();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->VScroll1.Visible());
    // The scroll bar counts pairs from 1 while the state counts from 0. With one pair the range is
    // 1 to 1, and the bar is still shown.
    EXPECT_EQ(page->VScroll1.Min(), 1);
    EXPECT_EQ(page->VScroll1.Max(), 1);
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral("right 0"));
    EXPECT_EQ(page->Image2.Picture(), state().PicturePaths(0).toString());

    Host().resetForTests();
    PictureExercise(5);
    // The page is fetched again because the host was reset and the exercise replaced; the earlier
    // pointer must not be used any more.
    page = OpenPic();
    EXPECT_EQ(page->VScroll1.Max(), 5);
    EXPECT_EQ(page->VScroll1.LargeChange(), 1);
    // Moving the bar is enough to change the preview: value 4 selects pair 3, and both text and
    // picture follow.
    page->VScroll1.setValue(4);
    EXPECT_EQ(page->currentPair(), 3);
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral("right 3"));
    EXPECT_EQ(page->Image2.Picture(), state().PicturePaths(3).toString());
    EXPECT_TRUE(page->Label4.Visible());
    // The text frame reaches to 60 twips short of the scroll bar.
    EXPECT_NEAR(page->Label9.Left() + page->Label9.Width(), page->VScroll1.Left() - 60, 1);

    // No pair: an empty preview.
    Host().resetForTests();
    PictureExercise(0);
    page = OpenPic();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->VScroll1.Visible());
    EXPECT_EQ(page->Label4.Caption(), QString());
    EXPECT_FALSE(page->Image2.hasPicture());
}

TEST_F(PicFrontTest, PairsWithoutPictureGetThePlaceholder)
{
    PictureExercise(3);
    // Pair 1 loses its picture and pair 2 gets a text of two spaces, before the page opens, since
    // opening is what repairs both.
    state().PicturePaths(1) = QString();
    state().RightItems(2) = QStringLiteral("  ");
    frmPicFront* page = OpenPic();
    ASSERT_NE(page, nullptr);
    // Read only after opening: by now the empty path in the state has been replaced by that of the
    // placeholder file in the temp folder.
    const QString placeholder = state().PicturePaths(1).toString();
    EXPECT_EQ(placeholder, state().PlaceholderPicturePath);
    EXPECT_TRUE(placeholder.startsWith(folders->temp));
    EXPECT_TRUE(QFileInfo(placeholder).isFile());
    EXPECT_EQ(state().PictureNames(1).toString(), QStringLiteral("temppic.ico"));
    // The blank text is stored back as three spaces, the same form that BlankItem gives.
    EXPECT_EQ(state().RightItems(2).toString(), QStringLiteral("   "));
    page->VScroll1.setValue(2);
    EXPECT_EQ(page->Image2.Picture(), placeholder);
    EXPECT_TRUE(page->Image2.hasPicture());
}

TEST_F(PicFrontTest, PlaceholderFileIsWrittenOnceAndNeverThroughALink)
{
    const QString path = tempPath(QStringLiteral("temp/temppic.svg"));
    ASSERT_EQ(PlaceholderPictureFile(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<svg"));
    f.close();

    // A file already there is kept as it is.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The content differs from what the program writes, so the read below would show whether the
    // second call had replaced the file.
    f.write("<svg xmlns='http://www.w3.org/2000/svg'/>");
    f.close();
    EXPECT_EQ(PlaceholderPictureFile(), path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"));
    f.close();

    // A link in its place is not written through: the picture comes from the program.
    QFile::remove(path);
    // This target is never created, so the link dangles. Writing through it would create the file,
    // which the last check would notice.
    const QString elsewhere = tempPath(QStringLiteral("elsewhere.svg"));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    EXPECT_EQ(PlaceholderPictureFile(), PlaceholderPictureResource());
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
}

TEST_F(PicFrontTest, PictureThatCannotBeLoadedShowsThePlaceholder)
{
    PictureExercise(3);
    // Pair 0 points to a file that does not exist and pair 2 to one that holds plain text; pair 1
    // keeps its good picture as a control between them.
    state().PicturePaths(0) = tempPath(QStringLiteral("pics/missing.png"));
    const QString notAPicture = tempPath(QStringLiteral("pics/notes.png"));
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    state().PicturePaths(2) = notAPicture;
    frmPicFront* page = OpenPic();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    // Pair 0 is shown on opening, without scrolling. A path that is set but cannot be loaded gives
    // the program's built-in picture, whereas an empty path gives the placeholder file.
    EXPECT_EQ(page->Image2.Picture(), PlaceholderPictureResource());
    page->VScroll1.setValue(2);
    EXPECT_EQ(page->Image2.Picture(), state().PicturePaths(1).toString());
    page->VScroll1.setValue(3);
    EXPECT_EQ(page->Image2.Picture(), PlaceholderPictureResource());
    // Only the picture is replaced; the pair's text is still shown, and no message box interrupts
    // the learner.
    EXPECT_EQ(page->Label4.Caption(), QStringLiteral("right 2"));
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PicFrontTest, RefusalTextsOfThePicturePage)
{
    // Refusals are set by form name, while the clicks below go by tile code. The stub gets no
    // reason text, so the wording over each tile is not supplied by this test's setup.
    Stubs().refuse = {QStringLiteral("frmTextTorF"), QStringLiteral("frmJumping")};
    PictureExercise(6);
    frmPicFront* page = OpenPic();
    Click(page->Image1(page->tileIndex("_tof_")));
    Click(page->Image1(page->tileIndex("_jmp_")));
    EXPECT_EQ(page->Label100(page->tileIndex("_tof_")).Caption(),
              QStringLiteral("Not Available. All of the text items are the same."));
    // The reason belongs to the tile and is not worked out from the data: the text speaks of fewer
    // than 4 matches although the exercise was made with six pairs.
    EXPECT_EQ(page->Label100(page->tileIndex("_jmp_")).Caption(),
              QStringLiteral("Not Available. There are fewer than 4 different matches."));
    EXPECT_TRUE(page->Visible());
}
