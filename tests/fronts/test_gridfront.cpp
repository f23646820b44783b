// The Grid Match front page.
#include "FrontTestSupport.h"
#include "core/services/loaders/Loaders.h"
#include "fronts/frmVGFront.h"
#include <QFile>
#include <set>

using namespace qv;
using namespace qvtest;

namespace {

class GridFrontTest : public FrontTest {
protected:
    // Uses EXPECT because GoogleTest's ASSERT macros need a function returning void. After a
    // failed load the result can be null, so callers check the pointer before using it.
    frmVGFront* OpenGrid()
    {
        EXPECT_EQ(Open(QStringLiteral("frmVGFront")), 0);
        return Page<frmVGFront>();
    }
};

} // namespace

// Pair k belongs to column k / rows and row k % rows. With 4 rows, pair 6 is column 1, row 2,
// hence "[Past] [we]" and the cell r2c1.
TEST_F(GridFrontTest, PairsRunColumnByColumn)
{
    GridExercise(4, 3);
    // Headings are changed before the page opens because it composes the prompts while loading.
    state().GridColumnHeadings(1) = QStringLiteral("Past");
    state().GridRowHeadings(2) = QStringLiteral("we");
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(state().ItemCount.toInt(), 12);
    // The bound equals the pair count, leaving one slot past the last pair; the check of index 12
    // below shows that it stays empty.
    EXPECT_EQ(state().LeftItems.ubound(), 12);
    EXPECT_EQ(state().LeftItems(0).toString(), QStringLiteral("[C0] [R0]"));
    EXPECT_EQ(state().RightItems(3).toString(), QStringLiteral("r3c0"));
    EXPECT_EQ(state().LeftItems(4).toString(), QStringLiteral("[Past] [R0]"));
    EXPECT_EQ(state().LeftItems(6).toString(), QStringLiteral("[Past] [we]"));
    EXPECT_EQ(state().RightItems(6).toString(), QStringLiteral("r2c1"));
    EXPECT_EQ(state().LeftItems(12).toString(), QString());
    EXPECT_EQ(page->Label6.ToolTipText(), QStringLiteral("12 matching items"));
    EXPECT_EQ(page->Caption(), QStringLiteral("Grid Match - Quarvelin Play - verbs.PGR"));
    EXPECT_EQ(page->Label3(1).Caption(), QStringLiteral("[C0] [R1]"));
}

TEST_F(GridFrontTest, EmptyHeadingsAndCellsBecomeDashes)
{
    GridExercise(3, 3);
    state().GridCells(0, 0) = QString();
    state().GridColumnHeadings(2) = QString();
    state().GridRowHeadings(1) = QString();
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    // The dash is written back into the grid data itself, not just into the pairs and the preview.
    EXPECT_EQ(state().GridCells(0, 0), QStringLiteral("-"));
    EXPECT_EQ(state().GridColumnHeadings(2), QStringLiteral("-"));
    EXPECT_EQ(state().GridRowHeadings(1), QStringLiteral("-"));
    EXPECT_EQ(state().RightItems(0).toString(), QStringLiteral("-"));
    EXPECT_EQ(page->Label4(0).Caption(), QStringLiteral("-"));
    // With 3 rows, index 7 is column 2, row 1, the two headings that were blanked, so both halves
    // are dashes.
    EXPECT_EQ(state().LeftItems(7).toString(), QStringLiteral("[-] [-]"));
    // Cells outside the grid are left alone.
    EXPECT_EQ(state().GridCells(3, 0), QStringLiteral("r3c0"));
}

// The preview has three rows. Three pairs fit without a scroll bar; a fourth brings it up, running
// from 3 to the pair count.
TEST_F(GridFrontTest, PreviewByGridSize)
{
    GridExercise(1, 3);
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->VScroll1.Visible());
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(page->Label3(r).Visible());
    EXPECT_EQ(page->Label4(2).Caption(), QStringLiteral("r0c2"));

    Host().resetForTests();
    GridExercise(2, 2);
    page = OpenGrid();
    EXPECT_TRUE(page->VScroll1.Visible());
    EXPECT_EQ(page->VScroll1.Min(), 3);
    EXPECT_EQ(page->VScroll1.Max(), 4);
    // The scroll value is the number of the last pair in view. At 4 the rows show pairs 1 to 3
    // counted from zero, and pair 3 of a 2 by 2 grid is column 1, row 1.
    page->VScroll1.setValue(4);
    EXPECT_EQ(page->Label3(2).Caption(), QStringLiteral("[C1] [R1]"));
}

// The cases fix the limits from both sides. _3ir_ is missing at 8 cells and offered at 9; _5cn_ is
// missing at 10 and offered at 12. _oxo_ depends on the sides rather than the cells: 3 by 3 has
// it, while 5 by 2 loses it despite having more cells.
TEST_F(GridFrontTest, GamesTheGridCannotPlayAreNotOffered)
{
    struct Case {
        int rows, columns;
        QStringList hidden;
    } cases[] = {
        {4, 3, {}},                                  // 12 cells
        {3, 3, {"_5cn_"}},                           // 9 cells
        {2, 4, {"_3ir_", "_5cn_", "_oxo_"}},         // 8 cells, 2 rows
        {5, 2, {"_5cn_", "_oxo_"}},                  // 10 cells, 2 columns
        {12, 5, {}},
        {1, 1, {"_3ir_", "_5cn_", "_oxo_"}},
    };
    for (const Case& c : cases) {
        Host().resetForTests();
        GridExercise(c.rows, c.columns);
        frmVGFront* page = OpenGrid();
        ASSERT_NE(page, nullptr);
        // The expected list starts from the tile table, and VisibleCodes also walks the tiles in
        // order, so the comparison covers order as well as membership.
        QStringList expected = match::TileCodes(match::GridMatchTiles());
        expected.removeAll(QStringLiteral("_tra_"));   // a text file
        for (const QString& h : c.hidden)
            expected.removeAll(h);
        EXPECT_EQ(VisibleCodes(*page), expected) << c.rows << "x" << c.columns;
    }
}

TEST_F(GridFrontTest, EveryTileStartsWithKindCode99EvenAfterATextMatchSound)
{
    // GridExercise does not clear the attached sound, unlike TextExercise, so this path is still
    // set when the page opens and could sway the kind code.
    state().AttachedSoundPath = tempPath(QStringLiteral("song.wav"));
    GridExercise(4, 4);
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->visibleTileCount(), 23);
    for (int i = 0; i < page->tileCount(); ++i) {
        if (!page->tileVisible(i))
            continue;
        // Emptied before each click, so that a size of 1 proves this tile started exactly one
        // activity.
        Stubs().launches.clear();
        Click(page->Image1(i));
        ASSERT_EQ(Stubs().launches.size(), 1u) << i;
        EXPECT_EQ(Stubs().launches[0].kindCode, QStringLiteral("99")) << i;
        // 4 rows by 4 columns make 16 pairs.
        EXPECT_EQ(Stubs().launches[0].gameItemCount, 16) << i;
        EXPECT_FALSE(page->Visible()) << i;
        const QString code = page->tiles()[static_cast<size_t>(i)].code;
        if (code == "_oxo_") EXPECT_EQ(Stubs().launches[0].gridGameMode, QStringLiteral("0X"));
        if (code == "_5cn_") EXPECT_EQ(Stubs().launches[0].gridGameMode, QStringLiteral("5counters"));
        if (code == "_3r2_") EXPECT_EQ(Stubs().launches[0].gridGameMode, QStringLiteral("3inrow"));
        if (code == "_mz2_") EXPECT_EQ(Stubs().launches[0].gameItemCount, 16);
        auto* activity = static_cast<StubActivity*>(Window(Stubs().launches[0].form));
        ASSERT_NE(activity, nullptr);
        // Returning shows the same page again, which lets the loop go on clicking tiles without
        // reopening it.
        Click(activity->Command1);
        EXPECT_TRUE(page->Visible()) << i;
    }
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(GridFrontTest, OxoSingleGameOpensTheGameAndReturnClosesBoth)
{
    GridExercise(3, 3);
    // Set after GridExercise, which clears SingleGameCode.
    state().SingleGameCode = QStringLiteral("_oxo_");
    ASSERT_EQ(Open(QStringLiteral("frmVGFront")), 0);
    frmVGFront* page = Page<frmVGFront>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Visible());
    ASSERT_TRUE(Shown(QStringLiteral("frmVerbGridOut")));
    EXPECT_EQ(state().GridGameMode, QStringLiteral("0X"));
    state().ExerciseTitle = QStringLiteral("Verbs");
    Click(static_cast<StubActivity*>(Window(QStringLiteral("frmVerbGridOut")))->Command1);
    EXPECT_EQ(Page<frmVGFront>(), nullptr);
    EXPECT_EQ(Window(QStringLiteral("frmVerbGridOut")), nullptr);
    EXPECT_TRUE(Shown(QStringLiteral("frmQVPlayStart")));
    EXPECT_EQ(state().ExerciseKindCode, 0);
    EXPECT_EQ(state().ExerciseTitle, QString());

    // A grid too small for OXO closes the page instead.
    Host().resetForTests();
    GridExercise(2, 3);
    state().SingleGameCode = QStringLiteral("_oxo_");
    // With 2 rows the game is not offered, so the page closes during its own load and Open reports
    // that as error 364.
    EXPECT_EQ(Open(QStringLiteral("frmVGFront")), 364);
    EXPECT_EQ(Window(QStringLiteral("frmVerbGridOut")), nullptr);
}

TEST_F(GridFrontTest, ClosingResetsKindCodeAndTitle)
{
    GridExercise(4, 3);
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    // A nonzero code beforehand makes the reset to 0 visible.
    state().ExerciseKindCode = 99;
    bool resetFirst = false;
    Replace(QStringLiteral("frmQVPlayStart"), [&resetFirst] {
        auto* w = new StubWindow(QStringLiteral("frmQVPlayStart"));
        // The state is sampled while the program's front page loads. Checking only after the click
        // could not tell whether the reset came before or after that window opened.
        w->onLoad = [&resetFirst](StubWindow&) {
            resetFirst = state().ExerciseKindCode == 0 && state().ExerciseTitle == QString();
        };
        return w;
    });
    Click(page->Command1);
    EXPECT_TRUE(resetFirst);
    EXPECT_EQ(Page<frmVGFront>(), nullptr);
}

// Opening a worksheet shuffles the pairs in the shared state, so the page has to refresh its
// preview when it is shown again.
TEST_F(GridFrontTest, WorksheetsRedrawThePairsAndThePreviewFollows)
{
    GridExercise(4, 3);
    frmVGFront* page = OpenGrid();
    ASSERT_NE(page, nullptr);
    Click(page->Command4);
    EXPECT_FALSE(page->Visible());
    EXPECT_TRUE(Shown(QStringLiteral("frmTextWS")));
    EXPECT_EQ(state().SheetMode, QStringLiteral("pupil"));
    EXPECT_EQ(state().ExerciseKindCode, 99);

    // Every cell once, with its own prompt.
    std::set<QString> prompts;
    for (int k = 0; k < 12; ++k) {
        const QString prompt = state().LeftItems(k).toString();
        prompts.insert(prompt);
        // In "[C1] [R2]" the column digit is at position 2 and the row digit at position 7. This
        // works because a 4 by 3 grid has only single-digit indexes.
        const int column = prompt.mid(2, 1).toInt(), row = prompt.mid(7, 1).toInt();
        EXPECT_EQ(prompt, QStringLiteral("[C%1] [R%2]").arg(column).arg(row));
        // The answer must match the prompt's own cell, which shows that both sides of a pair moved
        // together.
        EXPECT_EQ(state().RightItems(k).toString(), QStringLiteral("r%1c%2").arg(row).arg(column));
    }
    // Twelve different prompts mean that no pair was lost or doubled.
    EXPECT_EQ(prompts.size(), 12u);
    bool reordered = false;
    // k / 4 and k % 4 give the column and row of the unshuffled order; one pair out of place is
    // enough.
    for (int k = 0; k < 12; ++k)
        reordered = reordered || state().LeftItems(k).toString() != QStringLiteral("[C%1] [R%2]").arg(k / 4).arg(k % 4);
    EXPECT_TRUE(reordered);

    // The worksheet closes and shows the page: the preview shows the new order, before
    // and after a scroll.
    Host().unload(*Window(QStringLiteral("frmTextWS")));
    Host().show(*page);
    EXPECT_EQ(page->Label3(0).Caption(), state().LeftItems(0).toString());
    EXPECT_EQ(page->Label4(2).Caption(), state().RightItems(2).toString());
    page->VScroll1.setValue(5);
    // At scroll value 5 the first row shows pair 5 - 3 = 2.
    EXPECT_EQ(page->Label3(0).Caption(), state().LeftItems(2).toString());
}

TEST_F(GridFrontTest, TheLargestGridsTheArraysHoldOpen)
{
    // The sizes exceed the grid game's limits by rows, by columns and by both. GridExercise fills
    // only 12 rows and 5 columns, so the last answer is compared with the state instead of a fixed
    // text.
    for (auto [rows, columns] : {std::pair{13, 5}, std::pair{3, 6}, std::pair{13, 6}}) {
        Host().resetForTests();
        GridExercise(rows, columns);
        ASSERT_EQ(Open(QStringLiteral("frmVGFront")), 0) << rows << "x" << columns;
        frmVGFront* page = Page<frmVGFront>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->Visible());
        EXPECT_EQ(state().ItemCount.toInt(), rows * columns);
        EXPECT_EQ(page->VScroll1.Max(), rows * columns);
        // For 13 by 6 the value is 78, which puts pairs 75 to 77 in view.
        page->VScroll1.setValue(rows * columns);   // the last three pairs
        EXPECT_EQ(page->Label4(2).Caption(), state().RightItems(rows * columns - 1).toString());
        // The grid game plays no more than 12 rows by 5 columns: its tiles are not offered.
        for (const char* code : {"_3r2_", "_5cn_", "_oxo_"})
            EXPECT_FALSE(VisibleCodes(*page).contains(QLatin1String(code))) << code;
    }
}

TEST_F(GridFrontTest, GridOutsideItsBoundsIsRefused)
{
    // 14 rows and 7 columns are each one more than the largest grid that opens; the other two
    // cases have a side of zero.
    for (auto [rows, columns] : {std::pair{14, 3}, std::pair{4, 7}, std::pair{0, 3}, std::pair{3, 0}}) {
        Host().resetForTests();
        GridExercise(rows, columns);
        EXPECT_EQ(Open(QStringLiteral("frmVGFront")), 9) << rows << "x" << columns;
        EXPECT_EQ(Page<frmVGFront>(), nullptr);
        // A refused load is not a close: it neither brings up the program's front page nor ends
        // the program.
        EXPECT_FALSE(Shown(QStringLiteral("frmQVPlayStart")));
        EXPECT_FALSE(Host().programEnded());
    }

    // A grid file of no rows passes the reader; the page refuses it and the opening
    // fails with the system's error, leaving no page behind.
    Host().resetForTests();
    SetFrontPageOpener({});
    state().TempFolder = folders->temp;
    const QString path = tempPath(QStringLiteral("Empty.PGR"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\r\n2\r\nNo rows\r\nA\r\nB\r\n0\r\nFalse\r\nFalse\r\n");
    // Closing flushes the text to disk before the loader reads it.
    file.close();
    // The loader hands on the same number that loading the page directly gives.
    EXPECT_EQ(OpenGridMatchFile(path), 9);
    EXPECT_EQ(Page<frmVGFront>(), nullptr);
    EXPECT_FALSE(Host().programEnded());
    SetFrontPageOpener({});
}
