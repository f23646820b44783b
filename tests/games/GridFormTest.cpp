// The grid game window, driven as two players would drive it.
#include "games/grid/frmVerbGridOut.h"
#include "fronts/frmVGFront.h"
#include "support/LabelInk.h"
#include "support/QvTest.h"
#include "support/TypedLetters.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/layout/FormLayout.h"
#include "core/services/loaders/Loaders.h"
#include "core/services/texts/TextTables.h"
#include <QDir>
#include <QTest>
#include <cmath>
#include <set>

namespace gridform {

using namespace qv;

namespace {

// Stands in for the Grid Match page the game goes back to.
class frmVGFrontStub : public Form {
    // The class goes under the real page's name, so looking up "frmVGFront" in the host by name
    // finds this empty form and a test can see whether the game showed it, kept it hidden or
    // closed it.
    QV_FORM(frmVGFront)
};

// A table as a teacher would write it. The cells need one inner list for each row heading, and in
// it one text for each column heading, because fill() indexes them by those two counts without
// checking.
struct Grid {
    std::vector<QString> rows, columns;
    std::vector<std::vector<QString>> cells;   // [row][column]
};

// The example verb table: six persons by three verbs.
Grid Verbs()
{
    // The braces follow the field order: row headings, column headings, then one list of answers
    // for each person. Several tests lean on exact words here, for example row 4, column 1 being
    // "coméis" for the hint and the accent tests.
    return Grid{{QStringLiteral("yo"), QStringLiteral("tú"), QStringLiteral("él / ella"), QStringLiteral("nosotros"), QStringLiteral("vosotros"), QStringLiteral("ellos / ellas")},
                {QStringLiteral("hablar"), QStringLiteral("comer"), QStringLiteral("vivir")},
                {{QStringLiteral("hablo"), QStringLiteral("como"), QStringLiteral("vivo")},
                 {QStringLiteral("hablas"), QStringLiteral("comes"), QStringLiteral("vives")},
                 {QStringLiteral("habla"), QStringLiteral("come"), QStringLiteral("vive")},
                 {QStringLiteral("hablamos"), QStringLiteral("comemos"), QStringLiteral("vivimos")},
                 {QStringLiteral("habláis"), QStringLiteral("coméis"), QStringLiteral("vivís")},
                 {QStringLiteral("hablan"), QStringLiteral("comen"), QStringLiteral("viven")}}};
}

// A made-up table of any size whose texts tell where they came from: "a2b1" is row 2, column 1. A
// cell shown in the wrong place, or with row and column swapped, therefore fails the comparison.
// The texts hold no accented letters, so such a board gets no accent buttons.
Grid Plain(int rows, int columns)
{
    Grid g;
    for (int r = 0; r < rows; ++r) g.rows.push_back(QStringLiteral("row%1").arg(r));
    for (int c = 0; c < columns; ++c) g.columns.push_back(QStringLiteral("col%1").arg(c));
    for (int r = 0; r < rows; ++r) {
        std::vector<QString> row;
        for (int c = 0; c < columns; ++c) row.push_back(QStringLiteral("a%1b%2").arg(r).arg(c));
        g.cells.push_back(row);
    }
    return g;
}

// The order of the two indices differs between the window and the game: cellLabel() and
// markLabel() take column then row, while game().answer() and canChoose() take row then column.
// The helpers below take column then row and swap them where they ask the game.
class GridForm : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        ProgramState& st = state();
        st.LangBase = 10000;
        st.ActivityLangBase = 0;
        // The texts are read from the program's own resources into the shared state, because the
        // tests compare real captions such as "Return" and "Game Over!". Errors in a table are
        // dropped here, so a text that failed to load shows up as a wrong caption in a test.
        TextTableSink sink;
        sink.store = [](int id, const QString& text) { state().UIText(id) = text; };
        sink.report = [](const VbError&) {};
        for (int id : TextTablesForLangBase(10000)) ParseTextTable(TextTableResource(id), id, sink);
        st.AppTitle = QStringLiteral("Quarvelin Play");
        // The window's caption is built from this name and the title above, as in "3 in a Row II -
        // Quarvelin Play - Verbs.PGR".
        st.ExerciseFileName = QStringLiteral("Verbs.PGR");
        st.ExerciseKindCode = 99;
        // In twips. A window opened at design size must come up at this place, which the first
        // board test reads back as Left 1200 and Top 900.
        st.SavedLeft = 1200;
        st.SavedTop = 900;
        // Registered before a game opens, so that the page the game goes back to is the plain form
        // above. GridWithPage registers the real page under the same name afterwards.
        Host().registerFactory(QStringLiteral("frmVGFront"), [] { return new frmVGFrontStub(); });
    }

    // Fills the grid as the loader leaves it, then converts it as the Grid Match page does.
    void fill(const Grid& g)
    {
        ProgramState& st = state();
        st.GridRows = static_cast<int>(g.rows.size());
        st.GridColumns = static_cast<int>(g.columns.size());
        // Headings and cells are copied up to 13 rows and 6 columns, while GridRows and
        // GridColumns keep the counts of the whole table. Code that walks the state by those
        // counts has to keep to the same limits.
        for (int r = 0; r < std::min(st.GridRows, 13); ++r) {
            st.GridRowHeadings(r) = g.rows[static_cast<size_t>(r)];
            for (int c = 0; c < std::min(st.GridColumns, 6); ++c)
                st.GridCells(r, c) = g.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
        }
        for (int c = 0; c < std::min(st.GridColumns, 6); ++c) st.GridColumnHeadings(c) = g.columns[static_cast<size_t>(c)];
        // Comes last, since the pairs are built from the headings, cells and counts set above.
        convertLikeTheGridPage();
    }
    // Empty headings and cells become "-"; the pairs run column by column.
    static void convertLikeTheGridPage()
    {
        // Works on the shared state alone, so it also serves the tests that read a real exercise
        // file while no page is opened to do the conversion.
        ProgramState& st = state();
        const int R = std::min(st.GridRows, 13), C = std::min(st.GridColumns, 6);
        // Changes the text in place through the reference. All headings and cells are treated
        // before the pairs are built, so that a pair made from an empty cell holds "-" too.
        auto dash = [](QString& s) { if (s.isEmpty()) s = QStringLiteral("-"); };
        for (int r = 0; r < R; ++r) {
            dash(st.GridRowHeadings(r));
            for (int c = 0; c < C; ++c) dash(st.GridCells(r, c));
        }
        for (int c = 0; c < C; ++c) dash(st.GridColumnHeadings(c));
        const int N = st.GridRows * st.GridColumns;
        st.ItemCount = N;
        st.LeftItems.redim(0, N);
        st.RightItems.redim(0, N);
        for (int k = 0; k < N; ++k) {
            // The row runs fastest. In the verb table of 6 rows and 3 columns, k = 8 gives column
            // 8 / 6 = 1 and row 8 % 6 = 2, so the pair is "[comer] [él / ella]" with the answer
            // "come".
            const int c = k / st.GridRows, r = k % st.GridRows;
            // A pair that lies outside the part held in the state is left as redim made it;
            // reading its heading or cell would go past the limits used above.
            if (r >= R || c >= C) continue;
            st.LeftItems(k) = QStringLiteral("[") + st.GridColumnHeadings(c) + QStringLiteral("] [") + st.GridRowHeadings(r) + u']';
            st.RightItems(k) = st.GridCells(r, c);
        }
    }

    frmVerbGridOut& open(const char* mode)
    {
        // The mode has to stand in the state before the window is loaded, because loading already
        // builds the board for it, cuts the grid for OXO or refuses the exercise with a VbError.
        state().GridGameMode = QString::fromLatin1(mode);
        return Host().load<frmVerbGridOut>();
    }

    // The event goes straight to the given widget, at its centre, whatever lies over it. A test
    // that expects no effect from a click thus tests the window's own rules and not merely that
    // something covers the cell.
    static void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }
    // The key goes to the edit widget inside the answer box, where a player's Return would arrive
    // while typing.
    static void enter(frmVerbGridOut& f) { QTest::keyClick(f.Text1.editor(), Qt::Key_Return); }

    // The current player chooses the cell, types and presses Enter.
    static void answer(frmVerbGridOut& f, int column, int row, const QString& typed)
    {
        // The cell comes first because choosing it is what shows the answer box. The text is set
        // whole and replaces anything in the box, such as the letters a hint left there.
        click(f.cellLabel(column, row));
        f.Text1.setText(typed);
        enter(f);
    }
    // The current player takes the cell with its answer; the pause ends unless the game did.
    static void take(frmVerbGridOut& f, int column, int row)
    {
        // The answer is asked of the game and not of the test's table, since the board may be cut
        // or its rows shuffled.
        answer(f, column, row, f.game().answer(row, column));
        // The timer's handler is called directly, so the pause ends at once without waiting. After
        // a winning answer the timer is off, and the turn then stays with the winner.
        if (f.Timer1.Enabled()) f.Timer1_Timer();
    }
    // The current player passes with a wrong answer on some free cell.
    static void pass(frmVerbGridOut& f)
    {
        // Looks for the first free cell, row by row, and does nothing when the board is full. The
        // answer "#" shares no first letter with an answer of these tables, so no hint keeps the
        // cell: it is released, the turn passes, and no pause has to be ended.
        for (int r = 0; r < f.game().rows(); ++r)
            for (int c = 0; c < f.game().columns(); ++c)
                if (f.game().canChoose(r, c)) {
                    answer(f, c, r, QStringLiteral("#"));
                    return;
                }
    }
    static bool lit(frmVerbGridOut& f, int player)
    {
        // Both conditions count. A player whose turn it is not may have letters in the window's
        // own colour, which makes them invisible whatever their caption says.
        return f.Label30(player).ForeColor() != f.BackColor() && f.Label30(player).BackColor() == QColor(Qt::white);
    }
    // Player 1 is X and player 2 is O. The tests get the other player as 3 - p, which turns 1 into
    // 2 and 2 into 1.
    static QColor playerColour(int p) { return p == 1 ? frmVerbGridOut::XColour() : frmVerbGridOut::OColour(); }
};

// ---------------------------------------------------------------- loading and the board

TEST_F(GridForm, ThreeInRowBoardIsNumberedRowByRowAndHidesTheRest)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), QStringLiteral("3 in a Row II - Quarvelin Play - Verbs.PGR"));
    // The loops run over the largest board the window has controls for, not just the six by three
    // in use, so that a control left over outside the board is noticed.
    for (int r = 0; r < kGridMaxRows; ++r) {
        for (int c = 0; c < kGridMaxColumns; ++c) {
            const bool used = r < 6 && c < 3;
            EXPECT_EQ(f.cellLabel(c, r).Visible(), used) << r << "," << c;
            EXPECT_EQ(f.markLabel(c, r).Visible(), used) << r << "," << c;
            // Numbers run along the rows and start at 1: row 2, column 1 is 2 * 3 + 1 + 1 = 8. The
            // leading blank is part of the caption.
            if (used) EXPECT_EQ(f.markLabel(c, r).Caption(), QStringLiteral(" %1").arg(r * 3 + c + 1));
        }
        EXPECT_EQ(f.Label8(r).Visible(), r < 6);
        EXPECT_EQ(f.LeftLabel(r).Visible(), r < 6);
    }
    for (int c = 0; c < kGridMaxColumns; ++c) {
        EXPECT_EQ(f.Label7(c).Visible(), c < 3);
        EXPECT_EQ(f.TopLabel(c).Visible(), c < 3);
    }
    EXPECT_EQ(f.LeftLabel(1).Caption(), QStringLiteral("tú"));
    EXPECT_EQ(f.TopLabel(2).Caption(), QStringLiteral("vivir"));
    // Numbers are centred on their cells.
    const VbLabel& cell = f.cellLabel(1, 2);
    const VbLabel& mark = f.markLabel(1, 2);
    // Places are in twips and the halves are rounded, so a difference of one twip is allowed.
    EXPECT_NEAR(mark.Left() + mark.Width() / 2, cell.Left() + cell.Width() / 2, 1);
    EXPECT_NEAR(mark.Top() + mark.Height() / 2, cell.Top() + cell.Height() / 2, 1);
    // Playing at once: no start panel, scores shown, one player lit.
    EXPECT_FALSE(f.Shape1.Visible());
    EXPECT_FALSE(f.Command3.Visible());
    EXPECT_TRUE(f.Label50(1).Visible());
    EXPECT_EQ(f.Label50(2).Caption(), QStringLiteral("O = 0"));
    EXPECT_TRUE(lit(f, f.CurrentPlayer()));
    // Either player may begin, so the test asks the game who it is and takes the other one as the
    // unlit player.
    EXPECT_FALSE(lit(f, 3 - f.CurrentPlayer()));
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Return"));
    EXPECT_EQ(f.Command4.Caption(), QStringLiteral("Restart"));
    // At design size, at the saved place.
    EXPECT_EQ(f.Left(), 1200);
    EXPECT_EQ(f.Top(), 900);
    EXPECT_EQ(f.ScaleWidth(), 11910);
}

// A board size with the distance from one column to the next and from one row to the next that it
// must give, in twips.
struct BoardCase {
    int rows, columns;
    int columnStep, rowStep;
};

class GridBoardGeometry : public GridForm, public ::testing::WithParamInterface<BoardCase> {};

// The expected steps fit one sum. The columns share 7950 twips and the rows 6000 with one row more
// than the board has, both rounded down to a multiple of 15. For 12 by 5 that is 7950 / 5 = 1590,
// and 6000 / 13 = 461.5, so 450. For 3 by 3 it is 2650, so 2640, and 6000 / 4 = 1500.
TEST_P(GridBoardGeometry, ColumnsAndRowsAreWholePixelsAndFitTheStrip)
{
    const BoardCase& b = GetParam();
    fill(Plain(b.rows, b.columns));
    frmVerbGridOut& f = open("3inrow");
    EXPECT_EQ(f.ColumnWidth, b.columnStep);
    for (int c = 0; c < b.columns; ++c) {
        EXPECT_EQ(f.cellLabel(c, 0).Left(), 3300 + c * b.columnStep);
        // A cell is 45 twips smaller than its step, which leaves a gap of three pixels to its
        // neighbour at 15 twips a pixel. The same holds for its height below.
        EXPECT_EQ(f.cellLabel(c, 0).Width(), b.columnStep - 45);
        EXPECT_EQ(f.Label7(c).Left(), 3300 + c * b.columnStep);
    }
    // The columns past the board must be hidden and not merely moved, or they would show beside
    // the last column.
    for (int c = b.columns; c < kGridMaxColumns; ++c) {
        EXPECT_FALSE(f.cellLabel(c, 0).Visible());
        EXPECT_FALSE(f.Label7(c).Visible());
        EXPECT_FALSE(f.TopLabel(c).Visible());
    }
    for (int r = 0; r < b.rows; ++r) {
        // Row 0 starts one whole step below 1080, which is why the rows are shared out as one more
        // than the board has. With a step of 855 the first row is at 1935.
        EXPECT_EQ(f.cellLabel(0, r).Top(), 1080 + (r + 1) * b.rowStep);
        EXPECT_EQ(f.cellLabel(0, r).Height(), b.rowStep - 45);
        EXPECT_EQ(f.Label8(r).Top(), f.cellLabel(0, r).Top());
    }
    // A pixel is 15 twips at design size, so a step that is no multiple of 15 would make gaps of
    // uneven width between the cells.
    EXPECT_EQ(b.columnStep % 15, 0);
    EXPECT_EQ(b.rowStep % 15, 0);
    // The last cell is the one that would stick out first, so checking its lower and right edges
    // covers the whole board.
    const VbLabel& last = f.cellLabel(b.columns - 1, b.rows - 1);
    EXPECT_LE(last.Top() + last.Height(), f.Shape4.Top() + f.Shape4.Height());
    EXPECT_LE(last.Left() + last.Width(), f.ScaleWidth());
    // The numbers run 1 .. R x C.
    EXPECT_EQ(f.markLabel(b.columns - 1, b.rows - 1).Caption(), QStringLiteral(" %1").arg(b.rows * b.columns));
}

// The cases take in the ends of the range: the largest board here, 12 by 5, and boards of a single
// row and a single column. One row more or one column more than 12 by 5 is refused, as the refusal
// cases show.
INSTANTIATE_TEST_SUITE_P(Cases, GridBoardGeometry,
                         ::testing::Values(BoardCase{12, 5, 1590, 450}, BoardCase{3, 3, 2640, 1500},
                                           BoardCase{6, 2, 3975, 855}, BoardCase{1, 4, 1980, 3000},
                                           BoardCase{4, 1, 7950, 1200}));

// Reads the real example file, whose rows are shuffled on loading while its columns keep their
// order. A row must move as a whole, heading and answers together.
TEST_F(GridForm, ExampleVerbsExercisePlaysWithShuffledRows)
{
    // With an opener that does nothing, the file is read into the state but no page follows. It is
    // put back before the result is checked, because a failed ASSERT leaves the test at once and
    // would leave the opener to the tests after it.
    SetFrontPageOpener([](const QString&) {});
    const int err = OpenGridMatchFile(QStringLiteral(QV_SOURCE_DIR "/examples/Verbs.PGR"));
    SetFrontPageOpener({});
    ASSERT_EQ(err, 0);
    ASSERT_EQ(state().ShuffleGridRows, -1);
    ASSERT_EQ(state().ShuffleGridColumns, 0);
    convertLikeTheGridPage();
    const Grid verbs = Verbs();
    frmVerbGridOut& f = open("3inrow");
    std::set<QString> persons;
    for (int r = 0; r < 6; ++r) {
        persons.insert(f.LeftLabel(r).Caption());
        // The place of a person on the board is not known, so the heading is looked up in the
        // unshuffled table and that row's answers are expected beside it.
        const auto at = std::find(verbs.rows.begin(), verbs.rows.end(), f.LeftLabel(r).Caption());
        ASSERT_NE(at, verbs.rows.end());
        const size_t dataRow = static_cast<size_t>(at - verbs.rows.begin());
        for (int c = 0; c < 3; ++c) EXPECT_EQ(f.game().answer(r, c), verbs.cells[dataRow][static_cast<size_t>(c)]);
    }
    // As many different persons as the table has: none is lost and none stands twice.
    EXPECT_EQ(persons, std::set<QString>(verbs.rows.begin(), verbs.rows.end()));
    EXPECT_EQ(f.TopLabel(0).Caption(), QStringLiteral("hablar"));
    const int p = f.CurrentPlayer();
    take(f, 1, 3);
    EXPECT_EQ(f.cellLabel(1, 3).BackColor(), playerColour(p));
}

// ---------------------------------------------------------------- 5 counters start panel

TEST_F(GridForm, FiveCountersStartPanelChoosesTheTotal)
{
    fill(Plain(4, 4));
    // A pointer, because Restart below replaces the window with a new one and the test goes on
    // with that.
    frmVerbGridOut* f = &open("5counters");
    EXPECT_TRUE(f->Shape1.Visible());
    EXPECT_EQ(f->Label23.Caption(), QStringLiteral("3 in a row - 5 Counters - First to "));
    EXPECT_TRUE(f->Command6.Visible());
    EXPECT_TRUE(f->Command7.Visible());
    EXPECT_TRUE(f->Command3.Visible());
    EXPECT_EQ(f->Command3.Caption(), QStringLiteral("Start"));
    EXPECT_EQ(f->Label67.Caption(), QStringLiteral("5"));
    EXPECT_FALSE(f->Label50(1).Visible());
    // The row is centred and its parts touch.
    EXPECT_EQ(f->Command6.Left(), f->Label23.Left() + f->Label23.Width());
    EXPECT_EQ(f->Command7.Left(), f->Label67.Left() + f->Label67.Width());
    // The board cannot be played behind the cover.
    click(f->cellLabel(0, 0));
    click(f->markLabel(0, 0));
    // -1 means that no cell is chosen.
    EXPECT_EQ(f->SelectedColumn(), -1);
    EXPECT_FALSE(f->Text1.Visible());

    QStringList seen;
    // From 5 the button counts 4, 3, and the third click leaves 3, the lowest total.
    for (int i = 0; i < 3; ++i) {
        click(f->Command6);
        seen << f->Label67.Caption();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("3")}));

    click(f->Command4);   // Restart brings back 5
    // The new window is opened by a queued event, which has to run before it can be looked up. The
    // old pointer must not be used after the click.
    pump();
    f = Host().find<frmVerbGridOut>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label67.Caption(), QStringLiteral("5"));
    EXPECT_TRUE(f->Shape1.Visible());
    seen.clear();
    // One click more than there are steps: from 5 up to 10 takes five, and the sixth must leave
    // 10.
    for (int i = 0; i < 6; ++i) {
        click(f->Command7);
        seen << f->Label67.Caption();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("10")}));

    click(f->Command3);
    EXPECT_FALSE(f->Shape1.Visible());
    EXPECT_FALSE(f->Label23.Visible());
    EXPECT_FALSE(f->Command3.Visible());
    EXPECT_TRUE(f->Label12.Visible());
    EXPECT_EQ(f->Label12.Caption(), QStringLiteral("First to 10"));
    EXPECT_TRUE(f->Label50(1).Visible());
    EXPECT_TRUE(f->Label50(2).Visible());
    // The counters carry their numbers from the start but stay hidden until a player's answer puts
    // them on a cell.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(f->Labelp1(k).Caption(), QString::number(k));
        EXPECT_EQ(f->Labelp2(k).Caption(), QString::number(k));
        EXPECT_FALSE(f->Labelp1(k).Visible());
    }
    EXPECT_TRUE(lit(*f, f->CurrentPlayer()));
    click(f->markLabel(1, 1));   // marks pass clicks on from Start
    EXPECT_EQ(f->SelectedColumn(), 1);
    EXPECT_EQ(f->SelectedRow(), 1);
}

// ---------------------------------------------------------------- OXO cut

class GridOxo : public GridForm {
protected:
    // Six by four is larger than the OXO board in both directions, so the game has to choose rows
    // and columns, and what it leaves out has to be put back later.
    void SetUp() override
    {
        GridForm::SetUp();
        fill(Plain(6, 4));
        // The page is loaded but not shown, as it is while a game runs. The tests then look at
        // whether leaving the game shows it.
        Host().loadByName(QStringLiteral("frmVGFront"));   // the page that started the game, hidden
    }
    void expectFullGrid()
    {
        // Compares the shared state with a freshly made table, so it can be called when the game
        // window is already gone.
        const ProgramState& st = state();
        EXPECT_EQ(st.GridRows, 6);
        EXPECT_EQ(st.GridColumns, 4);
        const Grid g = Plain(6, 4);
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(st.GridRowHeadings(r), g.rows[static_cast<size_t>(r)]);
            for (int c = 0; c < 4; ++c) EXPECT_EQ(st.GridCells(r, c), g.cells[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        }
        for (int c = 0; c < 4; ++c) EXPECT_EQ(st.GridColumnHeadings(c), g.columns[static_cast<size_t>(c)]);
    }
    void expectCutBoard(frmVerbGridOut& f)
    {
        // The cut is made in the shared state itself, which the page and the other games also
        // read. That is why every way out of the window has to restore it.
        EXPECT_EQ(state().GridRows, 3);
        EXPECT_EQ(state().GridColumns, 3);
        EXPECT_EQ(f.FullGridRows, 6);
        EXPECT_EQ(f.FullGridColumns, 4);
        // The cut names the rows and columns of the full table that were chosen. With rows 0, 2, 5
        // and columns 1, 2, 3, the cell in the second row and first column of the board must read
        // "a2b1".
        const GridCut& cut = f.game().cut();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.LeftLabel(i).Caption(), QStringLiteral("row%1").arg(cut.rows[static_cast<size_t>(i)]));
            EXPECT_EQ(f.TopLabel(i).Caption(), QStringLiteral("col%1").arg(cut.columns[static_cast<size_t>(i)]));
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(state().GridCells(j, i), QStringLiteral("a%1b%2").arg(cut.rows[static_cast<size_t>(j)]).arg(cut.columns[static_cast<size_t>(i)]));
                EXPECT_TRUE(f.cellLabel(i, j).Visible());
            }
            // The first row and column past the cut board, which the full table would have filled.
            EXPECT_FALSE(f.cellLabel(3, i).Visible());
            EXPECT_FALSE(f.cellLabel(i, 3).Visible());
        }
        EXPECT_FALSE(f.Label50(1).Visible());
        EXPECT_FALSE(f.Label50(2).Visible());
        EXPECT_FALSE(f.Shape1.Visible());
        EXPECT_EQ(f.Caption(), QStringLiteral("OXO - Quarvelin Play - Verbs.PGR"));
    }
};

TEST_F(GridOxo, ReturnPutsTheFullGridBack)
{
    frmVerbGridOut& f = open("0X");
    expectCutBoard(f);
    click(f.Command1);
    // The window is unloaded by the click, so from here on the reference f must not be used.
    expectFullGrid();
    EXPECT_EQ(Host().find<frmVerbGridOut>(), nullptr);
    ASSERT_NE(Host().find(QStringLiteral("frmVGFront")), nullptr);
    EXPECT_TRUE(Host().find(QStringLiteral("frmVGFront"))->Visible());
}

// A second cut made from an already cut grid would still be three by three, but the full size
// would be lost for good. So the state is checked between the two games as well as after the last.
TEST_F(GridOxo, RestartCutsAgainFromTheFullGrid)
{
    frmVerbGridOut& f = open("0X");
    expectCutBoard(f);
    click(f.Command4);
    expectFullGrid();    // unloaded at once
    // The new game is loaded from the event queue. Before this the old window is gone and the full
    // grid is back; after it the grid is cut again.
    pump();
    frmVerbGridOut* again = Host().find<frmVerbGridOut>();
    ASSERT_NE(again, nullptr);
    expectCutBoard(*again);
    EXPECT_TRUE(again->Visible());
    again->close();      // the close box returns as well
    expectFullGrid();
    EXPECT_EQ(Host().find<frmVerbGridOut>(), nullptr);
    EXPECT_TRUE(Host().find(QStringLiteral("frmVGFront"))->Visible());
}

TEST_F(GridOxo, SingleGameCloseEndsBothWindows)
{
    // Set before the window loads, since the button's caption is chosen then: "Close" in place of
    // "Return". Leaving such a game has no page to go back to, so both windows must end.
    state().SingleGameCode = QStringLiteral("_oxo_");
    frmVerbGridOut& f = open("0X");
    EXPECT_EQ(f.Command1.Caption(), QStringLiteral("Close"));
    click(f.Command1);
    expectFullGrid();
    EXPECT_EQ(Host().find<frmVerbGridOut>(), nullptr);
    EXPECT_EQ(Host().find(QStringLiteral("frmVGFront")), nullptr);
}

// ---------------------------------------------------------------- refusals

struct RefusedGrid {
    const char* mode;
    int rows, columns;
};

// Modes and board sizes that the game does not accept, each run through the same test below.
class GridRefused : public GridForm, public ::testing::WithParamInterface<RefusedGrid> {};

TEST_P(GridRefused, LoadFailsAndThePageComesBack)
{
    const RefusedGrid& g = GetParam();
    fill(Plain(g.rows, g.columns));
    // Loaded and not shown, so that the page being visible at the end can come only from the
    // refusal.
    Form& page = Host().loadByName(QStringLiteral("frmVGFront"));
    state().GridGameMode = QString::fromLatin1(g.mode);
    try {
        Host().load<frmVerbGridOut>();
        // FAIL leaves the test with a message, so the checks after the try block run only if the
        // load was refused.
        FAIL() << "the game loaded";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 364);
    }
    pump();
    EXPECT_EQ(Host().find<frmVerbGridOut>(), nullptr);
    EXPECT_TRUE(page.Visible());
    // A refused game must not leave its mark on the exercise: the counts are those of the full
    // table, also for the OXO cases, which would have been cut.
    EXPECT_EQ(state().GridRows, g.rows);
    EXPECT_EQ(state().GridColumns, g.columns);
    EXPECT_TRUE(messages->shown.empty());
}

// OXO needs three rows and three columns, and 2 by 5 and 6 by 2 each lack one of them. Both 5
// Counters boards have ten cells, just as many as the two players have counters. The 3inrow cases
// go one row and one column past 12 by 5. An empty mode is refused whatever the board.
INSTANTIATE_TEST_SUITE_P(Cases, GridRefused,
                         ::testing::Values(RefusedGrid{"0X", 2, 5}, RefusedGrid{"0X", 6, 2},
                                           RefusedGrid{"5counters", 5, 2}, RefusedGrid{"5counters", 10, 1},
                                           RefusedGrid{"3inrow", 13, 5}, RefusedGrid{"3inrow", 12, 6},
                                           RefusedGrid{"", 3, 3}));

// ---------------------------------------------------------------- answering

TEST_F(GridForm, RightAnswerTakesTheCellAndThePauseThenPassesTheTurn)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    const int p = f.CurrentPlayer();
    click(f.cellLabel(0, 0));
    EXPECT_EQ(f.cellLabel(0, 0).BackColor(), QColor(Qt::yellow));
    EXPECT_TRUE(f.Text1.Visible());
    EXPECT_TRUE(f.Label6.Visible());
    EXPECT_TRUE(f.Command2.Visible());
    // Another free cell may be chosen instead; the box keeps its text.
    QTest::keyClicks(f.Text1.editor(), QStringLiteral(" HAB"));
    click(f.cellLabel(0, 1));
    EXPECT_EQ(f.cellLabel(0, 0).BackColor(), QColor(Qt::white));
    EXPECT_EQ(f.cellLabel(0, 1).BackColor(), QColor(Qt::yellow));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral(" HAB"));
    // The box now holds " HABLAS ", which must win "hablas": blanks at the ends and capitals do
    // not count.
    QTest::keyClicks(f.Text1.editor(), QStringLiteral("LAS "));
    enter(f);

    EXPECT_EQ(f.cellLabel(0, 1).BackColor(), playerColour(p));
    EXPECT_EQ(OwnTag(f.cellLabel(0, 1)), QStringLiteral("Done"));
    EXPECT_EQ(f.markLabel(0, 1).Caption(), GridGame::symbol(p));
    EXPECT_EQ(f.markLabel(0, 1).ForeColor(), QColor(Qt::white));
    // The panel shows the answer as the exercise has it and not as the player typed it.
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("hablas"));
    EXPECT_EQ(f.Label6.BackStyle(), 0);
    EXPECT_FALSE(f.Text1.Visible());
    // One cell makes no row of three, so the score stays 0 although the cell is won.
    EXPECT_EQ(f.Label50(p).Caption(), GridGame::symbol(p) + QStringLiteral(" = 0"));
    EXPECT_TRUE(f.Timer1.Enabled());
    EXPECT_EQ(f.SelectedColumn(), -1);
    EXPECT_EQ(f.CurrentPlayer(), p);   // the turn passes only when the pause ends

    // During the pause: Enter, a free cell and a taken cell do nothing.
    enter(f);
    click(f.cellLabel(1, 1));
    click(f.markLabel(0, 1));
    EXPECT_EQ(f.SelectedColumn(), -1);
    EXPECT_EQ(f.cellLabel(1, 1).BackColor(), QColor(Qt::white));
    EXPECT_EQ(f.Label6.Caption(), QStringLiteral("hablas"));

    f.Timer1_Timer();
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.CurrentPlayer(), 3 - p);
    EXPECT_TRUE(lit(f, 3 - p));
    EXPECT_FALSE(lit(f, p));
    EXPECT_FALSE(f.Label6.Visible());
    // The panel is opaque again, and the box is emptied below, so that the next player starts
    // without the last answer.
    EXPECT_EQ(f.Label6.BackStyle(), 1);
    EXPECT_FALSE(f.Command2.Visible());
    EXPECT_EQ(f.Text1.Text(), QString());
    // A taken cell cannot be chosen again.
    click(f.cellLabel(0, 1));
    EXPECT_EQ(f.SelectedColumn(), -1);
}

// The letters right from the start of a wrong answer stay in the box as a hint, and the cell stays
// chosen. The other player thus gets the turn with part of the work done.
TEST_F(GridForm, WrongAnswerWithHintKeepsTheCellForTheOtherPlayer)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    const int p = f.CurrentPlayer();
    answer(f, 1, 4, QStringLiteral("COMEX"));   // for "coméis"
    // "COMEX" and "coméis" agree in three letters. The plain E does not count as é, so the hint
    // stops before it, and it is written in the small letters of the answer.
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("com"));
    EXPECT_TRUE(f.Text1.Visible());
    EXPECT_EQ(f.cellLabel(1, 4).BackColor(), QColor(Qt::yellow));
    EXPECT_EQ(f.SelectedColumn(), 1);
    EXPECT_EQ(f.SelectedRow(), 4);
    EXPECT_EQ(f.CurrentPlayer(), 3 - p);
    EXPECT_TRUE(lit(f, 3 - p));
    EXPECT_FALSE(f.Timer1.Enabled());
    // The other player completes it with the accent button and OK.
    click(f.accbutton(2));   // "é" at the caret, after the hint
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("comé"));
    QTest::keyClicks(f.Text1.editor(), QStringLiteral("is"));
    click(f.Command2);
    // The cell belongs to the player who finished the word, not to the one who chose the cell.
    EXPECT_EQ(f.cellLabel(1, 4).BackColor(), playerColour(3 - p));
}

TEST_F(GridForm, WrongAnswerWithoutHintReleasesTheCell)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    const int p = f.CurrentPlayer();
    // The cell's answer is "vivo", so not even the first letter fits and there is nothing to leave
    // as a hint.
    answer(f, 2, 0, QStringLiteral("xyz"));
    EXPECT_EQ(f.Text1.Text(), QString());
    EXPECT_FALSE(f.Text1.Visible());
    EXPECT_FALSE(f.Label6.Visible());
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(f.cellLabel(2, 0).BackColor(), QColor(Qt::white));
    EXPECT_EQ(f.SelectedColumn(), -1);
    EXPECT_EQ(f.CurrentPlayer(), 3 - p);
    // OK does nothing until a cell is chosen; an empty box is wrong as well.
    click(f.Command2);
    // If OK judged the box without a chosen cell, this click would have passed the turn.
    EXPECT_EQ(f.CurrentPlayer(), 3 - p);
    // An empty answer is judged like any other wrong one, so the turn comes back to the first
    // player.
    answer(f, 2, 0, QString());
    EXPECT_EQ(f.CurrentPlayer(), p);
}

// The buttons lie in a row that grows to the left, and OK and the answer box give way to it. The
// second half puts characters in at each kind of caret place.
TEST_F(GridForm, AccentButtonsGrowLeftwardsAndInsertAtTheCaret)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    // Element 0 is never shown and marks where the row begins; the other three are for á, é and í.
    // The ú of the heading "tú" has no button, because the letters are gathered from the answers
    // and not from the headings.
    ASSERT_EQ(f.accbutton.Count(), 4);
    EXPECT_EQ(f.accbutton(1).Caption(), QStringLiteral("á"));
    EXPECT_EQ(f.accbutton(2).Caption(), QStringLiteral("é"));
    EXPECT_EQ(f.accbutton(3).Caption(), QStringLiteral("í"));
    EXPECT_FALSE(f.accbutton(0).Visible());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(f.accbutton(i).Visible());
        EXPECT_EQ(f.accbutton(i).Left(), f.accbutton(i - 1).Left() - f.accbutton(i).Width());
    }
    // Read from the right: the buttons, a gap of 120 twips from the leftmost one, OK, a gap of
    // 240, then the answer box. Each more button takes its width from the box.
    EXPECT_EQ(f.Command2.Left() + f.Command2.Width(), f.accbutton(3).Left() - 120);
    EXPECT_EQ(f.Text1.Left() + f.Text1.Width(), f.Command2.Left() - 240);
    EXPECT_EQ(f.Label6.Width(), f.Text1.Width() + 240);

    // Hidden box: nothing.
    click(f.accbutton(1));
    // Without a chosen cell a character would go into a hidden box and be there when the next
    // player opens it.
    EXPECT_EQ(f.Text1.Text(), QString());
    click(f.cellLabel(0, 4));
    click(f.accbutton(1));   // empty box: the character alone
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("á"));
    EXPECT_EQ(f.Text1.SelStart(), 1);
    f.Text1.setText(QStringLiteral("hablis"));
    // The caret stands after "habl", so "á" makes "habláis", and the caret moves from 4 to 5,
    // behind the new letter.
    f.Text1.setSelStart(4);
    click(f.accbutton(1));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("habláis"));
    EXPECT_EQ(f.Text1.SelStart(), 5);
    // With a selection the character goes in front of it and nothing is replaced.
    f.Text1.setText(QStringLiteral("abc"));
    f.Text1.setSelStart(1);
    // The b is selected. A usual edit box would replace it, but here the í goes before it and the
    // b stays: "aíbc".
    f.Text1.setSelLength(1);
    click(f.accbutton(3));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("aíbc"));
    EXPECT_EQ(f.Text1.SelStart(), 2);
    // With the caret at the start the character goes in front of the text.
    f.Text1.setText(QStringLiteral("bla"));
    f.Text1.setSelStart(0);
    click(f.accbutton(1));
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("ábla"));
    EXPECT_EQ(f.Text1.SelStart(), 1);
}

TEST_F(GridForm, PlainGridHasNoAccentButtonsAndTheHiddenFocusButtonRunsOk)
{
    fill(Plain(3, 3));
    frmVerbGridOut& f = open("3inrow");
    // Element 0 exists without any accents, and OK and the answer box are placed from it just as
    // they are from a leftmost button.
    EXPECT_EQ(f.accbutton.Count(), 1);
    EXPECT_FALSE(f.accbutton(0).Visible());
    EXPECT_EQ(f.Command2.Left() + f.Command2.Width(), f.accbutton(0).Left() - 120);
    EXPECT_EQ(f.Text1.Left() + f.Text1.Width(), f.Command2.Left() - 240);
    // Command5 (beneath Return, where the focus goes after each answer) judges as OK does.
    const int p = f.CurrentPlayer();
    click(f.cellLabel(2, 1));
    // The cell clicked is column 2, row 1, which the game knows as row 1, column 2.
    f.Text1.setText(f.game().answer(1, 2));
    // The handler is called directly, because the button lies beneath another one and a player
    // reaches it with the keyboard.
    f.Command5_Click();
    EXPECT_EQ(f.cellLabel(2, 1).BackColor(), playerColour(p));
    EXPECT_TRUE(f.Timer1.Enabled());
}

// The size goes down from 16 points by whole points until the text fits, and stops at 1. Each
// change of the text has to fit anew, from the full size again.
TEST_F(GridForm, AnswerBoxFontShrinksToFitAndNeverBelowOnePoint)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    click(f.cellLabel(0, 0));
    // Measures in bold, as the box writes, with the same measurer the window uses. The limits
    // below hold only if both agree.
    auto width = [&](const QString& text, double size) {
        return textMeasurer().TextWidth(text, MeasureFont{size, true, false});
    };
    f.Text1.setText(QStringLiteral("hablo"));
    EXPECT_EQ(f.Text1.FontSize(), 16);
    const QString longText = QStringLiteral("hablo hablas habla hablamos habláis hablan ").repeated(3);
    f.Text1.setText(longText);
    const double size = f.Text1.FontSize();
    EXPECT_LT(size, 16);
    EXPECT_GE(size, 1);
    EXPECT_EQ(std::fmod(16 - size, 1.0), 0.0);   // a point at a time
    // These two lines together say that the largest fitting size was taken: the text fits within
    // the box less 500 twips, and one point more would not.
    EXPECT_LE(width(longText, size), f.Text1.Width() - 500);
    EXPECT_GT(width(longText, size + 1), f.Text1.Width() - 500);
    // The box stays in the middle of its panel.
    EXPECT_NEAR(f.Text1.Top() + f.Text1.Height() / 2, f.Label6.Top() + f.Label6.Height() / 2, 1);
    // Text that fits at no size stops at 1 point.
    f.Text1.setText(QString(3000, u'W'));
    EXPECT_EQ(f.Text1.FontSize(), 1);
    // A wrong answer sets the box back to 16 points before it fits the hint.
    f.Text1.setText(QStringLiteral("hablx"));
    enter(f);
    // The answer is "hablo", so four letters of "hablx" stay. They are short enough for 16 points,
    // although the text before them had brought the size down to 1.
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("habl"));
    EXPECT_EQ(f.Text1.FontSize(), 16);
}

TEST_F(GridForm, ManyAccentsWrapIntoRowsInsideTheWindow)
{
    Grid g = Plain(3, 2);
    QString letters;
    for (int i = 0; i < 30; ++i) letters += QChar(0x0430 + i);   // Cyrillic small letters
    // The letters are split over two cells in opposite corners of the table, so all thirty buttons
    // appear only if every cell was searched and not just the chosen one.
    g.cells[0][0] = letters.left(15);
    g.cells[2][1] = letters.mid(15);
    fill(g);
    frmVerbGridOut& f = open("3inrow");
    ASSERT_EQ(f.accbutton.Count(), 31);
    // The start values lie beyond what the loop can meet, so the first button sets both. After the
    // loop they hold the left edge of the leftmost button and the top of the lowest row.
    double lowest = 1e9, highest = 0;
    for (int i = 1; i <= 30; ++i) {
        const VbCommandButton& b = f.accbutton(i);
        EXPECT_TRUE(b.Visible());
        EXPECT_GE(b.Left(), 0);
        // The rows have to fit between the lower edge of the board and that of the window, and the
        // buttons stay at least 225 twips high so that they can still be hit.
        EXPECT_GE(b.Top(), f.Shape4.Top() + f.Shape4.Height());
        EXPECT_LE(b.Top() + b.Height(), f.ScaleHeight());
        EXPECT_GE(b.Height(), 225);
        lowest = std::min(lowest, b.Left());
        highest = std::max(highest, b.Top());
    }
    EXPECT_GT(highest, f.accbutton(1).Top());   // more than one row
    // OK has to clear the leftmost button of all the rows, not just of the first.
    EXPECT_LT(f.Command2.Left() + f.Command2.Width(), lowest);
    EXPECT_GT(f.Text1.Width(), 2000);
    click(f.cellLabel(0, 0));
    // The twentieth letter is the fifth of the second cell, while the chosen cell is the first. A
    // button works for any answer, also where its letter is of no use.
    click(f.accbutton(20));
    EXPECT_EQ(f.Text1.Text(), QString(QChar(0x0430 + 19)));
}

// ---------------------------------------------------------------- scoring and the end

TEST_F(GridForm, OxoLineEndsTheGameAndNothingMoreCanBePlayed)
{
    fill(Plain(3, 3));
    frmVerbGridOut& f = open("0X");
    // The players take turns: p gets (0,0) and (1,0), the other (0,1) and (1,1), both given as
    // column and row. Neither has three yet, so no message may come before p takes (2,0).
    const int p = f.CurrentPlayer();
    take(f, 0, 0);      // p
    take(f, 0, 1);      // other
    take(f, 1, 0);      // p
    take(f, 1, 1);      // other
    EXPECT_TRUE(messages->shown.empty());
    answer(f, 2, 0, f.game().answer(0, 2));   // p: the top row
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
    EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Okay"));
    // The turn does not pass after the last answer, so the current player is still the winner.
    EXPECT_EQ(f.CurrentPlayer(), p);
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_FALSE(lit(f, 1));
    EXPECT_FALSE(lit(f, 2));
    EXPECT_FALSE(f.Command2.Enabled());
    EXPECT_TRUE(f.Command2.Visible());
    EXPECT_EQ(f.Label6.Caption(), f.game().answer(0, 2));
    // The line through the top row.
    const VbLabel& c0 = f.cellLabel(0, 0);
    const VbLabel& c2 = f.cellLabel(2, 0);
    EXPECT_TRUE(f.Line1.Visible());
    // The line does not run from edge to edge: it starts a fifth into the first cell and ends a
    // fifth before the end of the last one.
    EXPECT_NEAR(f.Line1.X1(), c0.Left() + 0.2 * c0.Width(), 1);
    EXPECT_NEAR(f.Line1.X2(), c2.Left() + 0.8 * c2.Width(), 1);
    EXPECT_NEAR(f.Line1.Y1(), c0.Top() + c0.Height() / 2, 1);
    EXPECT_EQ(f.Line1.Y1(), f.Line1.Y2());
    // The ends are also kept in the line's Tag, as whole numbers, hence the rounding with CLng
    // before they are compared.
    EXPECT_EQ(ReadLineTag(f.Line1.Tag()).x1, CLng(f.Line1.X1()));

    // After the end: a cell, a mark, Enter and OK do nothing.
    const QColor free = f.cellLabel(2, 2).BackColor();
    click(f.cellLabel(2, 2));
    click(f.markLabel(2, 2));
    EXPECT_EQ(f.SelectedColumn(), -1);
    EXPECT_EQ(f.cellLabel(2, 2).BackColor(), free);
    EXPECT_FALSE(f.Text1.Visible());
    // Return is sent to the window itself, since the answer box is hidden and can no longer take
    // it.
    QTest::keyClick(&f, Qt::Key_Return);
    click(f.Command2);
    f.Command5_Click();
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(f.game().score(p), 1);
    EXPECT_EQ(f.markLabel(2, 2).Caption(), QStringLiteral(" 9"));
}

// Line1 goes through the last group of lines found: vertical, then horizontal, then
// the falling and the rising diagonal.
TEST_F(GridForm, OxoLineIsDrawnThroughTheLastGroupFound)
{
    // The winner's moves in order, and where the line must lie. The ends are given as cells and
    // parts of a cell, so a case needs no sums in twips: 0.2 and 0.8 are near the cell's edges,
    // 0.5 is its middle.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;   // (column, row) of the winner, the last one wins
        std::pair<int, int> from, to;             // cells of the line's two ends
        double fx1, fy1, fx2, fy2;                // where in those cells, as parts of W and H
    };
    // In the last case (2,2) completes the bottom row and the falling diagonal at once. The score
    // must be 2, but there is just one line to draw, and it goes to the diagonal because that
    // group is looked for after the rows.
    const std::vector<Case> cases{
        {"middle column", {{1, 0}, {1, 2}, {1, 1}}, {1, 0}, {1, 2}, 0.5, 0.2, 0.5, 0.8},
        {"falling diagonal", {{0, 0}, {2, 2}, {1, 1}}, {0, 0}, {2, 2}, 0.2, 0.2, 0.8, 0.8},
        {"rising diagonal", {{0, 2}, {2, 0}, {1, 1}}, {0, 2}, {2, 0}, 0.2, 0.8, 0.8, 0.2},
        {"bottom row and falling diagonal", {{0, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 2}}, {0, 0}, {2, 2}, 0.2, 0.2, 0.8, 0.8},
    };
    fill(Plain(3, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ends the window of the case before. Without a fresh one the board would still be
        // finished and every click ignored.
        Host().resetForTests();
        messages->shown.clear();
        SetRandomSeed(4);
        frmVerbGridOut& f = open("0X");
        const int p = f.CurrentPlayer();
        for (const auto& [col, row] : c.cells) {
            // The other player gives a wrong answer each time and so never holds a cell. The
            // winner's cells can then be taken in any order without being blocked.
            if (f.CurrentPlayer() != p) pass(f);
            take(f, col, row);
        }
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
        EXPECT_TRUE(f.Line1.Visible());
        const VbLabel& a = f.cellLabel(c.from.first, c.from.second);
        const VbLabel& b = f.cellLabel(c.to.first, c.to.second);
        EXPECT_NEAR(f.Line1.X1(), a.Left() + c.fx1 * a.Width(), 1);
        EXPECT_NEAR(f.Line1.Y1(), a.Top() + c.fy1 * a.Height(), 1);
        EXPECT_NEAR(f.Line1.X2(), b.Left() + c.fx2 * b.Width(), 1);
        EXPECT_NEAR(f.Line1.Y2(), b.Top() + c.fy2 * b.Height(), 1);
        EXPECT_EQ(f.game().score(p), c.cells.size() == 5 ? 2 : 1);
    }
}

TEST_F(GridForm, SixthCounterFreesTheOldestCellAndRenumbersIt)
{
    fill(Plain(4, 4));
    frmVerbGridOut& f = open("5counters");
    click(f.Command3);
    const int p = f.CurrentPlayer();
    // Each player has five counters of their own, numbered from the oldest to the newest.
    ControlArray<VbLabel>& counters = f.counterArray(p);
    // No three of these cells make a line, so what happens at the sixth answer is due to the
    // counters alone.
    const std::vector<std::pair<int, int>> cells{{0, 0}, {3, 0}, {1, 2}, {3, 3}, {0, 3}};   // (column, row)
    for (size_t k = 0; k < cells.size(); ++k) {
        if (f.CurrentPlayer() != p) pass(f);
        take(f, cells[k].first, cells[k].second);
        const VbLabel& counter = counters(static_cast<int>(k + 1));
        const VbLabel& cell = f.cellLabel(cells[k].first, cells[k].second);
        EXPECT_TRUE(counter.Visible());
        EXPECT_EQ(counter.Left(), cell.Left() + 30);
        EXPECT_EQ(counter.Top(), cell.Top() + 30);
    }
    if (f.CurrentPlayer() != p) pass(f);
    // All five counters are in use, so the oldest, on (0,0), has to move here, and its cell is
    // given up.
    take(f, 1, 0);
    // (0,0) is free again with its number, at 10 points and without the leading blank.
    const VbLabel& freed = f.cellLabel(0, 0);
    EXPECT_EQ(freed.BackColor(), QColor(Qt::white));
    EXPECT_NE(OwnTag(freed), QStringLiteral("Done"));
    EXPECT_EQ(f.markLabel(0, 0).Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.markLabel(0, 0).FontSize(), 10);
    EXPECT_EQ(f.markLabel(0, 0).ForeColor(), frmVerbGridOut::TextGrey());
    // Counters 1..4 moved up one; counter 5 stands on the new cell.
    for (int k = 1; k <= 5; ++k) {
        // Counter k now stands where counter k + 1 stood: counter 1 on (3,0), counter 2 on (1,2),
        // and so on, with counter 5 on the new cell (1,0).
        const auto at = k < 5 ? cells[static_cast<size_t>(k)] : std::pair<int, int>{1, 0};
        EXPECT_EQ(counters(k).Left(), f.cellLabel(at.first, at.second).Left() + 30) << k;
        EXPECT_EQ(counters(k).Top(), f.cellLabel(at.first, at.second).Top() + 30) << k;
    }
    // The freed cell can be chosen again.
    if (f.CurrentPlayer() != p) {
        // A cell that kept its mark "Done" would look free but could not be chosen.
        click(f.cellLabel(0, 0));
        EXPECT_EQ(f.SelectedColumn(), 0);
    }
}

TEST_F(GridForm, FiveCountersReachingTheTargetEndsTheGame)
{
    fill(Plain(4, 4));
    frmVerbGridOut& f = open("5counters");
    // Two clicks from 5 give 3, the lowest total, so that the game can be ended in a few moves.
    click(f.Command6);
    click(f.Command6);
    click(f.Command3);   // first to 3
    const int p = f.CurrentPlayer();
    // Column and row. The first four make no line. The fifth, (2,0), completes the top row from
    // column 0 to 2 and column 2 from row 0 to 2, which is two points at once.
    const std::vector<std::pair<int, int>> cells{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, 0}};   // a row and a column: 2
    for (const auto& [c, r] : cells) {
        if (f.CurrentPlayer() != p) pass(f);
        take(f, c, r);
    }
    EXPECT_EQ(f.Label50(p).Caption(), GridGame::symbol(p) + QStringLiteral(" = 2"));
    // Two points are one short of the total, so the game must go on, unlike OXO, where the first
    // line ends it.
    EXPECT_TRUE(messages->shown.empty());
    if (f.CurrentPlayer() != p) pass(f);
    take(f, 2, 3);   // frees (0,0); the column 2 rows 1..3: 3
    EXPECT_EQ(f.Label50(p).Caption(), GridGame::symbol(p) + QStringLiteral(" = 3"));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->last().prompt, QStringLiteral("Game Over!"));
    EXPECT_FALSE(f.Timer1.Enabled());
}

// ---------------------------------------------------------------- help, layout

TEST_F(GridForm, HelpShowsTheModesInstructions)
{
    // Four by four is accepted by all three modes, so one exercise serves the whole loop.
    fill(Plain(4, 4));
    for (const char* mode : {"3inrow", "5counters", "0X"}) {
        frmVerbGridOut& f = open(mode);
        click(f.HelpPic);
        ASSERT_FALSE(messages->shown.empty());
        const int id = QByteArray(mode) == "3inrow" ? -114 : QByteArray(mode) == "5counters" ? -113 : -112;
        EXPECT_EQ(messages->last().prompt, UI(id));
        EXPECT_EQ(messages->last().title, QStringLiteral("Instructions"));
        EXPECT_EQ(messages->last().captions.value(0), QStringLiteral("Okay"));
        // Each window is closed before the next mode is loaded. Closing the OXO game also gives
        // the full grid back.
        Host().unload(f);
        pump();
    }
    EXPECT_EQ(messages->shown.size(), 3u);
    // The messages stand in the order of the loop, so the third is that of OXO.
    EXPECT_TRUE(messages->shown[2].prompt.startsWith(QStringLiteral("This is a simple noughts and crosses game.")));
}

TEST_F(GridForm, FullScreenAndBackKeepsTheMarksSizeRelativeToTheCells)
{
    fill(Verbs());
    frmVerbGridOut& f = open("3inrow");
    take(f, 0, 0);
    // answer() and not take(), because take() would end the pause that has to be running when the
    // window changes its size.
    answer(f, 1, 1, f.game().answer(1, 1));   // the pause of this answer is running
    ASSERT_TRUE(f.Timer1.Enabled());
    // References to the window's own labels: they follow the change of size, so later reads give
    // the new values, while the numbers saved below keep the old ones.
    const VbLabel& mark = f.markLabel(1, 1);
    const VbLabel& cell = f.cellLabel(1, 1);
    const double font0 = mark.FontSize(), height0 = cell.Height(), width0 = cell.Width();
    EXPECT_GT(font0, 10);
    // The mark is made as large as its cell allows, leaving 60 twips of the height free.
    EXPECT_LE(textMeasurer().TextHeight(mark.Caption(), MeasureFont{font0, mark.FontBold(), false}), height0 - 60);

    click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 1);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1.1);
    EXPECT_TRUE(f.Timer1.Enabled());   // the pause goes on after the relayout
    EXPECT_NEAR(mark.FontSize(), font0 * s, 0.01);
    EXPECT_NEAR(cell.Height(), height0 * s, 1);
    // The ratio shows that the letters grew with the cell. A mark fitted again from nothing could
    // come out at another size.
    EXPECT_NEAR(mark.FontSize() / cell.Height(), font0 / height0, 0.001);
    EXPECT_NEAR(mark.Left() + mark.Width() / 2, cell.Left() + cell.Width() / 2, 1);
    EXPECT_NEAR(mark.Top() + mark.Height() / 2, cell.Top() + cell.Height() / 2, 1);
    EXPECT_EQ(f.Shape4.Left(), 0);
    EXPECT_EQ(f.Shape4.Width(), f.Width());
    // The next mark is fitted once per game: the same size, scaled.
    f.Timer1_Timer();
    // A mark set after the change must match those already on the board, so the size found at the
    // first mark is scaled and used again.
    take(f, 2, 2);
    EXPECT_NEAR(f.markLabel(2, 2).FontSize(), font0 * s, 0.01);
    // A number keeps its place in the middle of its cell.
    EXPECT_NEAR(f.markLabel(0, 3).Left() + f.markLabel(0, 3).Width() / 2,
                f.cellLabel(0, 3).Left() + f.cellLabel(0, 3).Width() / 2, 1);

    click(f.ResizePic);
    EXPECT_EQ(state().FullScreen, 0);
    EXPECT_NEAR(CurrentLayoutScale(), 1.0, 1e-9);
    // Back at the values saved before the change: rounding on the way out and back must not add
    // up, or a board would drift with each switch.
    EXPECT_NEAR(mark.FontSize(), font0, 0.01);
    EXPECT_NEAR(cell.Height(), height0, 0.5);
    EXPECT_NEAR(cell.Width(), width0, 0.5);
    EXPECT_NEAR(mark.Left() + mark.Width() / 2, cell.Left() + cell.Width() / 2, 1);
    EXPECT_EQ(f.ScaleWidth(), 11910);
}

TEST_F(GridForm, FullScreenAtLoadOpensLaidOutAtTheScreensSize)
{
    fill(Verbs());
    // Set before loading, so the window has to come up in full screen at once and not at its saved
    // place.
    state().FullScreen = 1;
    frmVerbGridOut& f = open("5counters");
    EXPECT_EQ(f.Left(), 0);
    EXPECT_EQ(f.Top(), -60);
    EXPECT_EQ(f.Width(), display->w);
    const double s = CurrentLayoutScale();
    EXPECT_GT(s, 1.1);
    // 810 is the height at design size for six rows: a step of 855 less the gap of 45.
    EXPECT_NEAR(f.cellLabel(0, 0).Height(), 810 * s, 1);
    EXPECT_TRUE(f.Shape1.Visible());
    EXPECT_NEAR(f.Command6.Left(), f.Label23.Left() + f.Label23.Width(), 1);
}

// ---------------------------------------------------------------- with the Grid Match page

class GridWithPage : public GridForm {
protected:
    void SetUp() override
    {
        GridForm::SetUp();
        // The real page converts the grid itself when it opens, so the tests here do not call
        // convertLikeTheGridPage().
        Host().registerFactory(QStringLiteral("frmVGFront"), [] { return new frmVGFront(); });
    }
};

TEST_F(GridWithPage, PageStartsEachModeAndGetsItBack)
{
    ASSERT_EQ(OpenGridMatchFile(QStringLiteral(QV_SOURCE_DIR "/examples/Verbs.PGR")), 0);
    pump();
    frmVGFront* page = Host().find<frmVGFront>();
    ASSERT_NE(page, nullptr);
    // The number of each game's tile on the page and the mode it must put in the state before the
    // game loads.
    const std::vector<std::pair<int, QString>> tiles{{19, QStringLiteral("3inrow")}, {20, QStringLiteral("5counters")}, {21, QStringLiteral("0X")}};
    for (const auto& [tile, mode] : tiles) {
        page->Image1_Click(tile);
        pump();
        frmVerbGridOut* game = Host().find<frmVerbGridOut>();
        ASSERT_NE(game, nullptr) << tile;
        EXPECT_EQ(state().GridGameMode, mode);
        EXPECT_TRUE(game->Visible());
        EXPECT_FALSE(page->Visible());
        // OXO has cut the shared grid to three rows by now, while the other two modes leave its
        // six.
        EXPECT_EQ(state().GridRows, mode == QStringLiteral("0X") ? 3 : 6);
        click(game->Command1);
        pump();
        EXPECT_EQ(Host().find<frmVerbGridOut>(), nullptr);
        EXPECT_TRUE(page->Visible());
        // Checked in each round, because the next game starts from this same state and would be
        // refused or cut wrongly if rows were lost.
        EXPECT_EQ(state().GridRows, 6);
        EXPECT_EQ(state().GridColumns, 3);
    }
    EXPECT_TRUE(messages->shown.empty());
}

// ---------------------------------------------------------------- what the players see

// A game in progress on the example verb table, as the players see it (set
// QV_SHOW_BOARD_MS to keep it on the screen that long, for a screenshot).
TEST_F(GridForm, AGameInProgressIsDrawn)
{
    // Fixes the shuffled rows and the player who begins, so that the picture is the same on each
    // run.
    SetRandomSeed(11);
    SetFrontPageOpener([](const QString&) {});
    ASSERT_EQ(OpenGridMatchFile(QStringLiteral(QV_SOURCE_DIR "/examples/Verbs.PGR")), 0);
    SetFrontPageOpener({});
    convertLikeTheGridPage();
    frmVerbGridOut& f = open("3inrow");
    Host().show(f);
    const int first = f.CurrentPlayer();
    // The turns alternate, so the first, third and fifth cells are the first player's: columns 0,
    // 1 and 2 of the top row, worth one point.
    take(f, 0, 0);
    take(f, 1, 1);
    take(f, 1, 0);
    take(f, 2, 2);
    take(f, 2, 0);   // the first player's row of three
    EXPECT_EQ(f.Label50(first).Caption(), GridGame::symbol(first) + QStringLiteral(" = 1"));
    click(f.cellLabel(1, 4));
    QTest::keyClicks(f.Text1.editor(), QStringLiteral("com"));
    click(f.accbutton(2));
    pump();

    const QImage img = f.grab().toImage();
    ASSERT_FALSE(img.isNull());
    // Reads a pixel at a distance in twips from the control's upper left corner. 45 twips are
    // three pixels, far enough in to miss the border and still clear of the text in the middle.
    auto at = [&](const VbControl& c, double dx, double dy) {
        return img.pixelColor(TwipsToPixels(c.Left() + dx), TwipsToPixels(c.Top() + dy));
    };
    EXPECT_EQ(at(f.cellLabel(0, 0), 45, 45), playerColour(first)) << "a taken cell";
    EXPECT_EQ(at(f.cellLabel(1, 1), 45, 45), playerColour(3 - first)) << "the other player's cell";
    EXPECT_EQ(at(f.cellLabel(1, 4), 45, 45), QColor(Qt::yellow)) << "the chosen cell";
    EXPECT_EQ(at(f.cellLabel(2, 5), 45, 45), QColor(Qt::white)) << "a free cell";
    EXPECT_EQ(f.Text1.Text(), QStringLiteral("comé"));
    // Nothing of the answer row is cut off or covered by the buttons beside it.
    EXPECT_LE(f.Label6.Left() + f.Label6.Width(), f.Command2.Left());
    // From 1, because element 0 is hidden and its place says nothing about what the players see.
    for (int i = 1; i < f.accbutton.Count(); ++i)
        EXPECT_LE(f.accbutton(i).Left() + f.accbutton(i).Width(), f.Command4.Left()) << i;
    EXPECT_LE(f.Text1.Top() + f.Text1.Height(), f.Label6.Top() + f.Label6.Height());
    for (int r = 0; r < 6; ++r) {
        const VbLabel& head = f.LeftLabel(r);
        EXPECT_LE(head.Height(), f.Label8(r).Height()) << "row heading " << r << " fits its panel";
    }

    // An unset variable counts as 0, so a normal run does not wait.
    const int ms = qEnvironmentVariableIntValue("QV_SHOW_BOARD_MS");
    if (ms > 0) QTest::qWait(ms);
}

// A player who answers with the keys: a cell clicked, the answer but its last letter
// typed, Tab to OK, the last letter, Return. The letter typed on OK goes into the answer
// box (a box with no place of its own in the Tab order, the learner's as the caret has
// been in it), OK's frame ending with it, and Return wins the cell, in every mode. So
// too where a click on the window's ground ends OK's frame before the letter, and where
// the player tabs on between the letters, to every stop of the window in turn.
TEST_F(GridForm, ALetterTypedAfterATabToOkGoesIntoTheAnswerBoxAndReturnWinsTheCell)
{
    // The three ways to reach the last letter: straight after Tab, after a click that ends OK's
    // frame, or with a Tab between all the letters.
    enum class Way { TabToOk, TabToOkAndAClickOnTheGround, TabBetweenTheLetters };
    struct Case {
        const char* what;
        const char* mode;
        bool startPanel;
        Way way;
    };
    const Case cases[] = {
        {"OXO", "0X", false, Way::TabToOk},
        {"5 Counters", "5counters", true, Way::TabToOk},
        {"3 in a Row II", "3inrow", false, Way::TabToOk},
        {"OXO, a click on the ground", "0X", false, Way::TabToOkAndAClickOnTheGround},
        {"5 Counters, a click on the ground", "5counters", true, Way::TabToOkAndAClickOnTheGround},
        {"3 in a Row II, a click on the ground", "3inrow", false, Way::TabToOkAndAClickOnTheGround},
        {"OXO, Tab between the letters", "0X", false, Way::TabBetweenTheLetters},
        {"5 Counters, Tab between the letters", "5counters", true, Way::TabBetweenTheLetters},
        {"3 in a Row II, Tab between the letters", "3inrow", false, Way::TabBetweenTheLetters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that neither a caret, a frame nor a won cell comes over
        // from the last one.
        Host().resetForTests();
        pump();
        SetRandomSeed(4);
        fill(Verbs());
        frmVerbGridOut& f = open(c.mode);
        if (!f.Visible()) Host().show(f);
        f.activateWindow();
        // Keys are sent to the window as a whole and Qt passes them on by focus, so the window
        // must be active first or they would go nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 5000));
        if (c.startPanel) click(f.Command3);
        // The cell of "vive" where the board has it (OXO's board is three rows of the six),
        // else the first.
        int row = 0, column = 0;
        for (int r = 0; r < f.game().rows(); ++r)
            for (int k = 0; k < f.game().columns(); ++k)
                if (f.game().answer(r, k) == QStringLiteral("vive")) row = r, column = k;
        const QString answer = f.game().answer(row, column);
        // One letter is kept back for after the Tab, so there must be at least one other to type
        // before it.
        ASSERT_GE(answer.size(), 2);
        const int p = f.CurrentPlayer();
        // Turns null if the window is destroyed. A Return that pressed the wrong button and
        // restarted the game would otherwise go unnoticed, as another window of the same kind is
        // found.
        const QPointer<frmVerbGridOut> window(&f);

        click(f.cellLabel(column, row));
        ASSERT_EQ(qvtest::CaretBox(f), &f.Text1) << "the cell gives the answer box the caret";
        if (c.way == Way::TabBetweenTheLetters) {
            const qvtest::LetterOnFrames typed = qvtest::TypedAfterEveryTabProblems(f, f.Text1, answer);
            EXPECT_EQ(typed.problems.join(u'\n').toStdString(), "");
            // If Tab had framed nothing, the letters would have been typed in the usual way and
            // the case would prove nothing.
            EXPECT_FALSE(typed.framed.empty());
        } else {
            // For "vive" this types "viv"; the "e" follows once OK has the frame.
            EXPECT_EQ(qvtest::TypedIntoBoxProblems(f, f.Text1, answer.chopped(1)).join(u'\n').toStdString(), "");
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
            ASSERT_EQ(qvtest::FramedControl(f), &f.Command2) << "Tab frames OK";
            if (c.way == Way::TabToOkAndAClickOnTheGround) {
                const QPoint ground = qvtest::GroundPoint(f);
                // A negative x means that no bare spot was found to click on.
                ASSERT_GE(ground.x(), 0);
                QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, ground);
                EXPECT_EQ(qvtest::FramedControl(f), nullptr) << "the click ends the frame";
                EXPECT_EQ(qvtest::CaretBox(f), &f.Text1) << "and gives the answer box the caret back";
                EXPECT_EQ(f.Text1.Text(), answer.chopped(1));
            }
            EXPECT_EQ(qvtest::TypedIntoBoxProblems(f, f.Text1, answer.right(1)).join(u'\n').toStdString(), "");
        }
        EXPECT_EQ(f.Text1.Text(), answer);
        // Sent to the window and not to the box, so it takes the way a real key would take after
        // the last letter.
        QTest::keyClick(f.windowHandle(), Qt::Key_Return);

        ASSERT_EQ(Host().find<frmVerbGridOut>(), window.data()) << "the same game";
        EXPECT_EQ(f.cellLabel(column, row).BackColor(), playerColour(p)) << "the cell is won";
        EXPECT_EQ(OwnTag(f.cellLabel(column, row)), QStringLiteral("Done"));
        EXPECT_EQ(f.markLabel(column, row).Caption(), GridGame::symbol(p));
        EXPECT_EQ(f.Label6.Caption(), answer);
        EXPECT_TRUE(f.Timer1.Enabled()) << "the pause of a right answer";
        EXPECT_EQ(f.CurrentPlayer(), p);
    }
}

// A teacher's long headings, with tails under the line (g, p, j, y) and accents over
// capitals: every letter of every heading shows whole on its panel, at the design size
// and in full screen (a fitted heading lost the bottom of its tails, or the top of a
// caron).
TEST_F(GridForm, LongHeadingsShowEveryLetterWhole)
{
    setTextMeasurer(nullptr);   // the set-up's fonts, as the players see them
    const QString german = QStringLiteral("Lebensmittelgeschäft"), slovak = QStringLiteral("spoľahlivosť"),
                  caron = QStringLiteral("Ďalšie písmeno");
    // Long words and letters with marks above or tails below, shared out so that both the row
    // headings and the column headings get them. The answers are all "x", since only the headings
    // are looked at.
    Grid g;
    g.rows = {slovak, german, slovak, german, caron, german};
    g.columns = {german, slovak, caron, slovak, QStringLiteral("Gepäckträger")};
    for (size_t r = 0; r < g.rows.size(); ++r) g.cells.push_back(std::vector<QString>(g.columns.size(), QStringLiteral("x")));
    fill(g);
    frmVerbGridOut& f = open("3inrow");
    Host().show(f);
    // Each round looks at the headings and then clicks to change the size for the next one: design
    // size, full screen, and back. The last round shows whether the fitted fonts come back
    // properly.
    for (const char* size : {"design size", "full screen", "design size again"}) {
        SCOPED_TRACE(size);
        QStringList unseen;
        for (int r = 0; r < 6; ++r) unseen << qvtest::InkOf(f, f.LeftLabel(r)).problem;
        for (int c = 0; c < 5; ++c) unseen << qvtest::InkOf(f, f.TopLabel(c)).problem;
        // A heading without a problem gives an empty text. With those removed, the joined text is
        // empty only when all is well, and otherwise lists each heading that is cut off.
        unseen.removeAll(QString());
        EXPECT_EQ(unseen.join(u'\n').toStdString(), "");
        // Pictures are saved only when the variable names a folder, one for each round.
        if (const QString dir = qEnvironmentVariable("QV_SHOT_DIR"); !dir.isEmpty())
            f.grab().save(QDir(dir).filePath(QStringLiteral("grid headings, %1.png").arg(QLatin1String(size))));
        click(f.ResizePic);
    }
}

} // namespace

} // namespace gridform
