// The example exercises open on their front pages through the real loaders.
#include "FrontTestSupport.h"
#include "core/services/loaders/Loaders.h"
#include "fronts/frmPicFront.h"
#include "fronts/frmTextFront.h"
#include "fronts/frmVGFront.h"
#include <QFileInfo>

using namespace qv;
using namespace qvtest;

namespace {

QString Example(const char* name) { return QStringLiteral(QV_SOURCE_DIR "/examples/") + QString::fromLatin1(name); }

// Adds to the front page fixture what the real loaders need: an empty opener and a temporary
// folder. The activities are still stubs, so only the loading and the pages are real.
class ExampleFrontTest : public FrontTest {
protected:
    void SetUp() override
    {
        FrontTest::SetUp();
        // With an empty opener set, the loader call itself brings up the front page, which is why
        // the tests can look the page up straight afterwards.
        SetFrontPageOpener({});
        state().TempFolder = folders->temp;
    }
    void TearDown() override
    {
        SetFrontPageOpener({});
        FrontTest::TearDown();
    }
};

} // namespace

TEST_F(ExampleFrontTest, FoodOpensOnTheTextMatchPage)
{
    ASSERT_EQ(OpenTextMatchFile(Example("Food.PVL")), 0);
    frmTextFront* page = Page<frmTextFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    EXPECT_EQ(state().ItemCount.toInt(), 12);
    EXPECT_EQ(page->Label3(0).Caption(), QStringLiteral("bread"));
    EXPECT_EQ(page->Label4(0).Caption(), QStringLiteral("el pan"));
    EXPECT_EQ(page->Label6.ToolTipText(), QStringLiteral("12 matching items"));
    // A text file: every activity but the Trainer.
    EXPECT_EQ(page->visibleTileCount(), 22);
    EXPECT_FALSE(page->tileVisible(page->tileIndex("_tra_")));
}

TEST_F(ExampleFrontTest, FoodSingleGameOpensAgainstTheClockDirectly)
{
    // The file name carries the game: its leading _clo_ becomes SingleGameCode, while the caption
    // checked below shows the plain exercise name, Food.PVL.
    ASSERT_EQ(OpenTextMatchFile(Example("_clo_Food._VL")), 0);
    EXPECT_EQ(state().SingleGameCode, QStringLiteral("_clo_"));
    frmTextFront* page = Page<frmTextFront>();
    ASSERT_NE(page, nullptr);
    // In single game mode the page is loaded but stays hidden behind the activity it starts.
    EXPECT_FALSE(page->Visible());
    ASSERT_TRUE(Shown(QStringLiteral("frmTextClock")));
    EXPECT_EQ(page->Caption(), QStringLiteral("Text Match - Quarvelin Play - Food.PVL"));
    // The cast holds because SetUp registered a StubActivity under this name. Its button returns
    // to the launching page, which in this mode closes and gives way to the program's front page.
    Click(static_cast<StubActivity*>(Window(QStringLiteral("frmTextClock")))->Command1);
    EXPECT_EQ(Page<frmTextFront>(), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
}

TEST_F(ExampleFrontTest, NatureOpensOnThePicturePage)
{
    ASSERT_EQ(OpenPictureMatchFile(Example("Nature.PVP")), 0);
    frmPicFront* page = Page<frmPicFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->Caption(), QStringLiteral("Picture Match - Quarvelin Play - Nature.PVP"));
    EXPECT_EQ(page->VScroll1.Max(), 12);
    EXPECT_TRUE(page->Image2.hasPicture());
    EXPECT_EQ(page->Image2.Picture(), state().PicturePaths(0).toString());
    // Equal paths would also match for a missing picture, so the file itself is checked.
    EXPECT_TRUE(QFileInfo(page->Image2.Picture()).isFile());
}

TEST_F(ExampleFrontTest, VerbsOpensOnTheGridPage)
{
    ASSERT_EQ(OpenGridMatchFile(Example("Verbs.PGR")), 0);
    frmVGFront* page = Page<frmVGFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(state().GridRows, 6);
    EXPECT_EQ(state().GridColumns, 3);
    // The pair count is derived from the grid: 6 rows by 3 columns give 18.
    EXPECT_EQ(state().ItemCount.toInt(), 18);
    EXPECT_EQ(page->Label3(0).Caption(), QStringLiteral("[hablar] [yo]"));
    EXPECT_EQ(page->Label4(0).Caption(), QStringLiteral("hablo"));
    // Pairs run down each column, so with 6 rows index 6 is the first row of the second column.
    EXPECT_EQ(state().LeftItems(6).toString(), QStringLiteral("[comer] [yo]"));
    EXPECT_EQ(page->visibleTileCount(), 23);
}
