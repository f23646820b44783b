// The grid game without a window: refusals, the cut and orders, judging, accents,
// turns and the scoring of the three modes.
#include "games/grid/GridGame.h"
#include "core/runtime/Random.h"
#include <gtest/gtest.h>
#include <set>

namespace gridgame {

using namespace qv;

namespace {

// A rows x columns grid whose cells read "r<row>c<column>".
GridTable MakeTable(int rows, int columns)
{
    // Each cell's text names its own place in the source table, so a test can tell which table row
    // and column a displayed cell came from after a cut or a shuffle. MakeTable(2, 2), for
    // example, puts "r1c0" in cells[1][0].
    GridTable t;
    t.rows = rows;
    t.columns = columns;
    for (int r = 0; r < rows; ++r) {
        t.rowHeadings.push_back(QStringLiteral("row%1").arg(r));
        std::vector<QString> row;
        for (int c = 0; c < columns; ++c) row.push_back(QStringLiteral("r%1c%2").arg(r).arg(c));
        t.cells.push_back(row);
    }
    for (int c = 0; c < columns; ++c) t.columnHeadings.push_back(QStringLiteral("col%1").arg(c));
    return t;
}

// Tests on a shared game. Who starts is drawn, so tests do not assume a first player: they either
// ask currentPlayer() or use take(), which gets the turn to the wanted player first.
class GridPlay : public ::testing::Test {
protected:
    void SetUp() override { SetRandomSeed(777); }

    // A fatal assertion leaves only this helper, not the calling test, so a refused grid skips
    // start() and the test runs on with a game that has not begun. Both shuffles are off, so
    // outside the Oxo cut displayed positions equal table positions.
    void setup(GridMode mode, int rows, int columns, int charset = 0)
    {
        ASSERT_EQ(game.setup(mode, MakeTable(rows, columns), false, false, charset), GridRefusal::None);
        game.start();
    }
    // The current player passes: a wrong answer without a hint on any free cell.
    void pass()
    {
        // Works because "#" shares no beginning with the "r..." answers: the hint is empty, so the
        // cell is released and the board stays as it was. One free cell is enough, and it may be
        // the very cell the next player is about to take.
        for (int r = 0; r < game.rows(); ++r)
            for (int c = 0; c < game.columns(); ++c)
                if (game.canChoose(r, c)) {
                    game.choose(r, c);
                    const GridMove mv = game.submit(QStringLiteral("#"));
                    ASSERT_FALSE(mv.right);
                    ASSERT_TRUE(mv.cellReleased);
                    return;
                }
        FAIL() << "no free cell to pass on";
    }
    // Player `player` answers cell (row, column) right; the pause ends unless the game did.
    GridMove take(int player, int row, int column)
    {
        // With two players one pass is enough to bring the turn round. Two take(1, ...) calls in a
        // row therefore play as: player 1 answers, player 2 passes, player 1 answers.
        if (game.currentPlayer() != player) pass();
        // Expectations that carry on are used here because GoogleTest's ASSERT macros return
        // without a value and cannot stand in a function that returns a GridMove.
        EXPECT_TRUE(game.choose(row, column)) << row << "," << column;
        // The added blanks and capitals must not count, so each right answer in these tests also
        // exercises the trimming and the case-blind comparison.
        GridMove mv = game.submit(QStringLiteral("  ") + game.answer(row, column).toUpper() + QStringLiteral(" "));
        EXPECT_TRUE(mv.right);
        // A right answer leaves the game showing it, and the turn moves on only with endPause(). A
        // move that ends the game has no such pause.
        if (!mv.ended) game.endPause();
        return mv;
    }
    GridGame game;
};

// ---------------------------------------------------------------- refusals

struct RefusalCase {
    // The mode is given as its word, so the cases also cover the conversion from word to mode,
    // including words that name none.
    const char* mode;
    int rows, columns;
    GridRefusal expected;
};

class GridRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(GridRefusals, GridsTheModeCannotPlayAreRefused)
{
    const RefusalCase& c = GetParam();
    // The rule is checked twice, once through the free function and once through setup() on a real
    // table, so the two cannot drift apart unnoticed.
    EXPECT_EQ(CheckGridPlayable(GridModeFromWord(QString::fromLatin1(c.mode)), c.rows, c.columns), c.expected);
    GridGame g;
    SetRandomSeed(1);
    EXPECT_EQ(g.setup(GridModeFromWord(QString::fromLatin1(c.mode)), MakeTable(std::max(0, c.rows), std::max(0, c.columns)),
                      true, true, 0),
              c.expected);
}

// The cases sit on both sides of each limit: counters need more than 10 cells (10 x 1 is refused,
// 11 x 1 is played), three in a row allows up to 12 rows and 5 columns, and Oxo needs at least 3
// each way. Mode words are case-sensitive: "0X" is known, "0x" is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridRefusals,
    ::testing::Values(RefusalCase{"0X", 2, 5, GridRefusal::TooSmallForOxo},
                      RefusalCase{"0X", 12, 2, GridRefusal::TooSmallForOxo},
                      RefusalCase{"0X", 3, 3, GridRefusal::None},
                      RefusalCase{"5counters", 2, 5, GridRefusal::TooFewCellsForCounters},
                      RefusalCase{"5counters", 10, 1, GridRefusal::TooFewCellsForCounters},
                      RefusalCase{"5counters", 11, 1, GridRefusal::None},
                      RefusalCase{"3inrow", 13, 5, GridRefusal::TooManyRows},
                      RefusalCase{"3inrow", 12, 6, GridRefusal::TooManyColumns},
                      RefusalCase{"3inrow", 0, 3, GridRefusal::EmptyGrid},
                      RefusalCase{"3inrow", 1, 1, GridRefusal::None},
                      RefusalCase{"3inrow", 12, 5, GridRefusal::None},
                      RefusalCase{"", 6, 3, GridRefusal::UnknownMode},
                      RefusalCase{"0x", 6, 3, GridRefusal::UnknownMode}));

// ---------------------------------------------------------------- board

TEST(GridBoard, OxoCutTakesThreeDifferentRowsAndColumnsInDrawnOrder)
{
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        SetRandomSeed(seed);
        GridGame g;
        ASSERT_EQ(g.setup(GridMode::Oxo, MakeTable(6, 4), false, false, 0), GridRefusal::None);
        const GridCut cut = g.cut();
        // A set drops duplicates, so a size of 3 proves that the three drawn indexes differ.
        EXPECT_EQ(std::set<int>(cut.rows.begin(), cut.rows.end()).size(), 3u);
        EXPECT_EQ(std::set<int>(cut.columns.begin(), cut.columns.end()).size(), 3u);
        ASSERT_EQ(g.rows(), 3);
        ASSERT_EQ(g.columns(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(cut.rows[static_cast<size_t>(i)], 6);
            EXPECT_LT(cut.columns[static_cast<size_t>(i)], 4);
            // The cut maps displayed positions to table positions and keeps the order drawn. If
            // cut.rows were 4, 0, 2, the first heading would have to be "row4" and the answers of
            // the first displayed row would begin with "r4".
            EXPECT_EQ(g.rowHeading(i), QStringLiteral("row%1").arg(cut.rows[static_cast<size_t>(i)]));
            EXPECT_EQ(g.columnHeading(i), QStringLiteral("col%1").arg(cut.columns[static_cast<size_t>(i)]));
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(g.answer(j, i), QStringLiteral("r%1c%2").arg(cut.rows[static_cast<size_t>(j)]).arg(cut.columns[static_cast<size_t>(i)]));
        }
    }
}

TEST(GridBoard, ShuffledRowsKeepEachAnswerWithItsHeading)
{
    // A shuffle may by chance leave the rows in their old order, which would fail the check on
    // `moved`. The fixed seed makes the outcome the same on each run.
    SetRandomSeed(5);
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, MakeTable(8, 4), true, true, 0), GridRefusal::None);
    std::set<int> rows, columns;
    bool moved = false;
    for (int r = 0; r < 8; ++r) {
        rows.insert(g.rowOrder()[static_cast<size_t>(r)]);
        moved = moved || g.rowOrder()[static_cast<size_t>(r)] != r;
        for (int c = 0; c < 4; ++c) {
            // mid(3) cuts off "row" or "col" and leaves the table index, so headings "row5" and
            // "col2" must meet at "r5c2". The check thus needs no knowledge of the order drawn.
            const QString rowHead = g.rowHeading(r), colHead = g.columnHeading(c);
            EXPECT_EQ(g.answer(r, c), QStringLiteral("r%1c%2").arg(rowHead.mid(3)).arg(colHead.mid(3)));
        }
    }
    for (int c = 0; c < 4; ++c) columns.insert(g.columnOrder()[static_cast<size_t>(c)]);
    // Eight different values among eight positions show that no row was lost or doubled by the
    // shuffle; the same goes for the four columns.
    EXPECT_EQ(rows.size(), 8u);
    EXPECT_EQ(columns.size(), 4u);
    EXPECT_TRUE(moved);
}

TEST(GridBoard, EmptyCellsAndHeadingsStandAsDash)
{
    GridTable t = MakeTable(3, 3);
    t.cells[1][2] = QString();
    t.rowHeadings[0] = QString();
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, t, false, false, 0), GridRefusal::None);
    EXPECT_EQ(g.answer(1, 2), QStringLiteral("-"));
    EXPECT_EQ(g.rowHeading(0), QStringLiteral("-"));
    // None of the table's own text has a dash, so finding one here shows that the accents are
    // gathered from the cells after the empty ones were filled in.
    EXPECT_TRUE(g.accents().contains(QStringLiteral("-")));
}

TEST(GridBoard, CellsAreNumberedRowByRow)
{
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, MakeTable(6, 3), false, false, 0), GridRefusal::None);
    // Numbers start at 1 and follow row * columns + column + 1, so the last cell of this 6 x 3
    // grid is 5 * 3 + 2 + 1 = 18.
    EXPECT_EQ(g.cellNumber(0, 0), 1);
    EXPECT_EQ(g.cellNumber(0, 2), 3);
    EXPECT_EQ(g.cellNumber(1, 0), 4);
    EXPECT_EQ(g.cellNumber(5, 2), 18);
}

// ---------------------------------------------------------------- accents

TEST(GridAccents, NonPlainCharactersOnceLowerCasedInDisplayOrder)
{
    GridTable t = MakeTable(2, 2);
    t.cells[0][0] = QStringLiteral("hablé");   // column 0 first, row by row
    t.cells[1][0] = QStringLiteral("¿Ñu?");
    t.cells[0][1] = QStringLiteral("É-ñ");     // É merges with é, ñ with Ñ
    t.cells[1][1] = QStringLiteral("plain text 123");
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, t, false, false, 0), GridRefusal::None);
    // Column 0 gives é, then ¿, ñ and ?. In column 1 the É and ñ are already listed once
    // lower-cased, so only the dash is new, and the last cell adds nothing because letters, digits
    // and blanks are plain.
    EXPECT_EQ(g.accents(), (QStringList{QStringLiteral("é"), QStringLiteral("¿"), QStringLiteral("ñ"),
                                        QStringLiteral("?"), QStringLiteral("-")}));
}

TEST(GridAccents, DecomposedLettersCountAsTheirComposedForm)
{
    GridTable t = MakeTable(1, 2);
    // An e followed by a combining acute accent is two code units, yet it composes to the single
    // character of the next cell, so both must share one entry.
    t.cells[0][0] = QStringLiteral("e\u0301");
    t.cells[0][1] = QStringLiteral("\u00e9");
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, t, false, false, 0), GridRefusal::None);
    EXPECT_EQ(g.accents(), QStringList{QStringLiteral("\u00e9")});
}

TEST(GridAccents, PlainGridHasNoAccents)
{
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, MakeTable(3, 3), false, false, 0), GridRefusal::None);
    EXPECT_TRUE(g.accents().isEmpty());
}

TEST(GridAccents, ListStopsAtTheButtonsThatFit)
{
    GridTable t = MakeTable(1, 1);
    QString many;
    // The index wraps at 64, so the text holds 64 different letters and then repeats the first 36
    // of them.
    for (int i = 0; i < 100; ++i) many += QChar(0x0410 + i % 64);   // Cyrillic capitals and small letters
    t.cells[0][0] = many;
    GridGame g;
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, t, false, false, 0), GridRefusal::None);
    EXPECT_EQ(g.accents().size(), 32);   // 64 letters, 32 after lower-casing
    EXPECT_FALSE(g.accentsCut());
    QString cjk;
    // These characters have no capitals to merge, so all 80 stay different and overrun the limit.
    // Both halves of the test hold only while the limit lies between 32 and 79.
    for (int i = 0; i < 80; ++i) cjk += QChar(0x4E00 + i);
    t.cells[0][0] = cjk;
    // The same game is set up again, so the list and its cut flag must be built afresh and not
    // carried over from the first table.
    ASSERT_EQ(g.setup(GridMode::ThreeInRow, t, false, false, 0), GridRefusal::None);
    EXPECT_EQ(g.accents().size(), kGridAccentsPerRow * kGridAccentRowsMax);
    EXPECT_TRUE(g.accentsCut());
}

// ---------------------------------------------------------------- judging

struct JudgeCase {
    const char16_t* typed;
    const char16_t* answer;
    int charset;
    bool right;
    // Read only for wrong answers; in the cases marked right it is left empty and not compared.
    const char16_t* hint;
};

class GridJudging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(GridJudging, RightWrongAndHint)
{
    const JudgeCase& c = GetParam();
    const QString typed = QString::fromUtf16(c.typed), answer = QString::fromUtf16(c.answer);
    // Judging and hinting treat blanks differently. The match ignores blanks around either text,
    // while the hint compares the typed text as it stands with the trimmed answer. So " g" against
    // "go" fails on its first character and gives no hint, but "g" against " go" gives "g".
    EXPECT_EQ(GridAnswerMatches(typed, answer, c.charset), c.right) << typed.toStdString();
    if (!c.right) EXPECT_EQ(GridHint(typed, answer), QString::fromUtf16(c.hint)) << typed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridJudging,
    ::testing::Values(
        JudgeCase{u" GO ", u"go", 0, true, u""},                 // blanks around and capitals do not count
        JudgeCase{u"goes", u"go", 0, false, u"go"},              // the whole answer as hint
        JudgeCase{u"parix", u"Paris", 0, false, u"Pari"},        // in the answer's own capitals
        JudgeCase{u"xyz", u"go", 0, false, u""},
        JudgeCase{u"", u"go", 0, false, u""},
        JudgeCase{u"-", u"-", 0, true, u""},
        JudgeCase{u"", u"-", 0, false, u""},
        JudgeCase{u"go", u" go ", 0, true, u""},                 // a stored answer's own blanks do not count
        JudgeCase{u" g", u"go", 0, false, u""},                  // the hint reads the text as typed
        JudgeCase{u"g", u" go", 0, false, u"g"},
        JudgeCase{u"\u0141\u0104KA", u"\u0142\u0105ka", 238, true, u""},
        JudgeCase{u"\u0141\u0104KA", u"\u0142\u0105ka", 0, true, u""},
        JudgeCase{u"\u03C2", u"\u03C3", 238, true, u""},         // final sigma: same capital
        JudgeCase{u"\u03C2", u"\u03C3", 0, false, u""},          // ... which only charset 238 accepts
        JudgeCase{u"cafe\u0301", u"caf\u00E9", 0, true, u""},    // compared in NFC
        JudgeCase{u"CAFE\u0301S", u"caf\u00E9", 0, false, u"caf\u00E9"}));

// ---------------------------------------------------------------- turns

TEST_F(GridPlay, StartPanelTotalStaysWithinThreeAndTen)
{
    // The fixture's setup() is not used because it also calls start(), and this test needs the
    // panel still open to change the target.
    ASSERT_EQ(game.setup(GridMode::FiveCounters, MakeTable(4, 4), false, false, 0), GridRefusal::None);
    EXPECT_TRUE(game.startPanelShown());
    EXPECT_FALSE(game.canChoose(0, 0));
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) { game.lowerTarget(); seen.push_back(game.targetScore()); }
    // The target begins at 5 and moves by one, so the third lowering finds it at 3 already and
    // changes nothing. Raising from there reaches 10 on the seventh step, and the eighth stays
    // put.
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 3}));
    seen.clear();
    for (int i = 0; i < 8; ++i) { game.raiseTarget(); seen.push_back(game.targetScore()); }
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 10}));
    game.start();
    EXPECT_FALSE(game.startPanelShown());
    EXPECT_TRUE(game.canChoose(0, 0));
}

TEST_F(GridPlay, FirstPlayerIsDrawnAtRandom)
{
    std::set<int> firsts;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SetRandomSeed(seed);
        GridGame g;
        g.setup(GridMode::ThreeInRow, MakeTable(3, 3), false, false, 0);
        g.start();
        firsts.insert(g.currentPlayer());
    }
    // Over twenty seeds both players must come up. As the seeds are fixed, the result does not
    // vary from run to run.
    EXPECT_EQ(firsts, (std::set<int>{1, 2}));
}

TEST_F(GridPlay, WrongAnswerPassesTheTurnAtOnceAndKeepsTheCellWithAHint)
{
    setup(GridMode::ThreeInRow, 3, 3);
    const int first = game.currentPlayer();
    ASSERT_TRUE(game.choose(1, 1));
    // "r1x" and the answer "r1c1" share "r1". A hint that is not empty keeps the cell selected, so
    // the other player answers the same cell without choosing it again.
    GridMove mv = game.submit(QStringLiteral("r1x"));
    EXPECT_FALSE(mv.right);
    EXPECT_EQ(mv.hint, QStringLiteral("r1"));
    EXPECT_FALSE(mv.cellReleased);
    EXPECT_NE(game.currentPlayer(), first);
    EXPECT_EQ(game.selected(), (GridCell{1, 1}));
    // The other player finishes it.
    mv = game.submit(QStringLiteral("r1c1"));
    EXPECT_TRUE(mv.right);
    // Players are numbered 1 and 2, so 3 - first is the other one.
    EXPECT_EQ(mv.player, 3 - first);
    EXPECT_EQ(game.owner(1, 1), 3 - first);
    EXPECT_FALSE(game.hasSelection());
    // During the pause nothing can be chosen and OK does nothing; then the turn passes.
    EXPECT_TRUE(game.showingAnswer());
    // Cell (0,0) is still free, so it is the pause alone that refuses it.
    EXPECT_FALSE(game.canChoose(0, 0));
    EXPECT_FALSE(game.submit(QStringLiteral("r0c0")).judged);
    game.endPause();
    EXPECT_EQ(game.currentPlayer(), first);
    EXPECT_FALSE(game.canChoose(1, 1));   // taken
}

TEST_F(GridPlay, WrongAnswerWithoutHintReleasesTheCell)
{
    setup(GridMode::ThreeInRow, 3, 3);
    const int first = game.currentPlayer();
    ASSERT_TRUE(game.choose(0, 0));
    const GridMove mv = game.submit(QString());
    EXPECT_TRUE(mv.cellReleased);
    EXPECT_FALSE(game.hasSelection());
    EXPECT_NE(game.currentPlayer(), first);
    // The released cell must be chosen again first: with no selection even the right text is not
    // judged.
    EXPECT_FALSE(game.submit(QStringLiteral("r0c0")).judged);
}

// ---------------------------------------------------------------- lines and scores

TEST_F(GridPlay, TwoLinesAtOnceScoreTwo)
{
    setup(GridMode::ThreeInRow, 5, 5);
    // X: (0,0) (0,1) and (1,2) (2,2); then (0,2) completes a row and a column.
    take(1, 0, 0);
    take(1, 0, 1);
    take(1, 1, 2);
    take(1, 2, 2);
    const GridMove mv = take(1, 0, 2);
    EXPECT_EQ(mv.linesScored, 2);
    EXPECT_EQ(game.score(1), 2);
    EXPECT_EQ(game.score(2), 0);
}

TEST_F(GridPlay, MiddleOfFiveInARowScoresThree)
{
    setup(GridMode::ThreeInRow, 3, 5);
    // With the middle missing, no three of these cells are adjacent. Filling column 2 completes
    // the runs 0-2, 1-3 and 2-4 together, and each counts as a line.
    for (int c : {0, 1, 3, 4}) take(2, 1, c);
    EXPECT_EQ(game.score(2), 0);
    EXPECT_EQ(take(2, 1, 2).linesScored, 3);
    EXPECT_EQ(game.score(2), 3);
}

TEST_F(GridPlay, OtherPlayersCellsBreakALine)
{
    setup(GridMode::ThreeInRow, 3, 3);
    take(1, 0, 0);
    take(2, 0, 1);
    EXPECT_EQ(take(1, 0, 2).linesScored, 0);
}

TEST_F(GridPlay, NarrowGridsHaveNoLinesAcrossTheMissingSide)
{
    // Two rows: no vertical or diagonal line; only rows of three count.
    setup(GridMode::ThreeInRow, 2, 5);
    take(1, 0, 0);
    take(1, 1, 1);
    EXPECT_EQ(take(1, 0, 1).linesScored, 0);
    EXPECT_EQ(take(1, 0, 2).linesScored, 1);
    // Two columns: no horizontal or diagonal line.
    setup(GridMode::ThreeInRow, 5, 2);
    take(2, 0, 0);
    take(2, 1, 1);
    // Column 1 holds only rows 1 and 2 here, and the diagonal from (0,0) through (1,1) would need
    // a third column. The later move to (2,0) fills rows 0 to 2 of column 0, the first real line.
    EXPECT_EQ(take(2, 2, 1).linesScored, 0);
    EXPECT_EQ(take(2, 1, 0).linesScored, 0);
    EXPECT_EQ(take(2, 2, 0).linesScored, 1);
}

TEST_F(GridPlay, ThreeInRowNeverEndsAndAFullBoardStandsStill)
{
    setup(GridMode::ThreeInRow, 3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Taking for whoever is on turn means no passes, so the players alternate. The first
            // one gets both diagonals, which shows that completed lines do not end this mode.
            const GridMove mv = take(game.currentPlayer(), r, c);
            EXPECT_FALSE(mv.ended);
        }
    EXPECT_TRUE(game.allTaken());
    EXPECT_FALSE(game.over());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(game.canChoose(r, c));
}

TEST_F(GridPlay, SixthCounterFreesTheOldestCellFirst)
{
    ASSERT_EQ(game.setup(GridMode::FiveCounters, MakeTable(4, 4), false, false, 0), GridRefusal::None);
    game.start();
    const std::vector<GridCell> cells{{0, 0}, {0, 1}, {1, 3}, {3, 0}, {3, 3}};
    for (size_t k = 0; k < cells.size(); ++k) {
        const GridMove mv = take(1, cells[k].row, cells[k].column);
        EXPECT_FALSE(mv.freed);
        // The index counts from 1 while k counts from 0.
        EXPECT_EQ(mv.counterIndex, static_cast<int>(k + 1));
    }
    EXPECT_EQ(game.moveCount(1), 5);
    // The sixth move takes (0,2): counter 1 leaves (0,0) first, so no line is made.
    GridMove mv = take(1, 0, 2);
    // This must hold before the freed cell is read through *mv.freed below.
    ASSERT_TRUE(mv.freed);
    EXPECT_EQ(*mv.freed, (GridCell{0, 0}));
    // The oldest counter has gone by the time the new one is placed, so the new one is again the
    // fifth.
    EXPECT_EQ(mv.counterIndex, 5);
    EXPECT_EQ(mv.linesScored, 0);
    EXPECT_EQ(game.owner(0, 0), 0);
    EXPECT_TRUE(game.canChoose(0, 0));
    // The list runs from oldest to newest, and its front is the next cell to be freed.
    ASSERT_EQ(game.counters(1).size(), 5u);
    EXPECT_EQ(game.counters(1).front(), (GridCell{0, 1}));
    EXPECT_EQ(game.counters(1).back(), (GridCell{0, 2}));
    // The seventh frees (0,1); taking (0,0) back then makes no line either.
    mv = take(1, 0, 0);
    EXPECT_EQ(*mv.freed, (GridCell{0, 1}));
    EXPECT_EQ(mv.linesScored, 0);
    EXPECT_EQ(game.score(1), 0);
}

TEST_F(GridPlay, FreedCellKeepsThePointsAlreadyScored)
{
    ASSERT_EQ(game.setup(GridMode::FiveCounters, MakeTable(4, 4), false, false, 0), GridRefusal::None);
    game.start();
    take(2, 0, 0);
    take(2, 0, 1);
    EXPECT_EQ(take(2, 0, 2).linesScored, 1);
    take(2, 3, 3);
    take(2, 3, 2);
    const GridMove mv = take(2, 2, 0);   // frees (0,0)
    EXPECT_EQ(*mv.freed, (GridCell{0, 0}));
    EXPECT_EQ(game.score(2), 1);
}

TEST_F(GridPlay, FiveCountersEndsExactlyAtTheTarget)
{
    ASSERT_EQ(game.setup(GridMode::FiveCounters, MakeTable(5, 5), false, false, 0), GridRefusal::None);
    // Each call takes one off the starting target of 5, and the target is set before start()
    // closes the panel.
    game.lowerTarget();
    game.lowerTarget();   // first to 3
    game.start();
    take(1, 0, 0);
    take(1, 0, 1);
    take(1, 1, 2);
    take(1, 2, 2);
    GridMove mv = take(1, 0, 2);   // a row and a column: 2
    EXPECT_FALSE(mv.ended);
    EXPECT_EQ(game.score(1), 2);
    mv = take(1, 3, 2);            // frees (0,0); the column (1,2) (2,2) (3,2): 3
    ASSERT_TRUE(mv.freed);
    // Only lines through the new cell count. Player 1 now holds rows 0 to 3 of column 2, but rows
    // 0 to 2 were scored by the move before and are not counted again.
    EXPECT_EQ(mv.linesScored, 1);
    EXPECT_TRUE(mv.ended);
    EXPECT_TRUE(game.over());
    EXPECT_FALSE(game.showingAnswer());
    EXPECT_EQ(game.score(1), 3);
    // Nothing more can be played.
    EXPECT_FALSE(game.canChoose(4, 0));
    // Cell (4,0) was never taken, so the refusal comes from the game being over.
    EXPECT_FALSE(game.choose(4, 0));
    EXPECT_FALSE(game.submit(QStringLiteral("r4c0")).judged);
}

TEST_F(GridPlay, FiveCountersMoveOfSeveralLinesPassesTheTarget)
{
    ASSERT_EQ(game.setup(GridMode::FiveCounters, MakeTable(5, 5), false, false, 0), GridRefusal::None);
    game.lowerTarget();
    game.lowerTarget();   // first to 3
    game.start();
    take(2, 1, 0);
    take(2, 3, 0);
    EXPECT_EQ(take(2, 2, 0).linesScored, 1);   // a column
    take(2, 2, 1);
    take(2, 2, 3);
    EXPECT_EQ(*take(2, 2, 4).freed, (GridCell{1, 0}));
    const GridMove mv = take(2, 2, 2);          // frees (3,0), then the middle of five: 3 lines
    EXPECT_EQ(*mv.freed, (GridCell{3, 0}));
    EXPECT_EQ(mv.linesScored, 3);
    EXPECT_TRUE(mv.ended);
    // The column scored 1 and the last move 3. The total of 4 is kept as it is and not held down
    // to the target of 3.
    EXPECT_EQ(game.score(2), 4);
}

TEST_F(GridPlay, OxoFirstLineWinsWithItsLineCode)
{
    struct Case {
        std::vector<GridCell> cells;
        const char* code;
        int lines;
    };
    // The vertical codes number the displayed column from 1, so column index 1 gives "2v". The
    // horizontal case gives "h" with no number, and the two diagonals have a code each. The last
    // cell listed completes the line.
    const std::vector<Case> cases{
        {{{0, 1}, {1, 1}, {2, 1}}, "2v", 1},
        {{{0, 0}, {1, 0}, {2, 0}}, "1v", 1},
        {{{1, 0}, {1, 2}, {1, 1}}, "h", 1},
        {{{0, 0}, {2, 2}, {1, 1}}, "dd", 1},
        {{{2, 0}, {1, 1}, {0, 2}}, "ud", 1},
    };
    for (const Case& c : cases) {
        // Oxo draws an order even from a 3 x 3 table. The cells below are displayed positions and
        // take() asks the game for each answer, so the order drawn does not matter.
        SetRandomSeed(3);
        ASSERT_EQ(game.setup(GridMode::Oxo, MakeTable(3, 3), false, false, 0), GridRefusal::None);
        game.start();
        GridMove last;
        for (const GridCell& cell : c.cells) {
            last = take(1, cell.row, cell.column);
            if (last.ended) break;
        }
        EXPECT_TRUE(last.ended) << c.code;
        EXPECT_EQ(last.lineCode, QString::fromLatin1(c.code));
        EXPECT_EQ(last.linesScored, c.lines);
        EXPECT_TRUE(game.over());
    }
    // A row and the falling diagonal at once: 2 points, the diagonal is the line drawn.
    SetRandomSeed(3);
    ASSERT_EQ(game.setup(GridMode::Oxo, MakeTable(3, 3), false, false, 0), GridRefusal::None);
    game.start();
    // These four cells make no line yet: row 0 and the falling diagonal both lack (0,0), which the
    // next move fills.
    for (const GridCell& cell : std::vector<GridCell>{{0, 1}, {0, 2}, {1, 1}, {2, 2}})
        EXPECT_FALSE(take(1, cell.row, cell.column).ended);
    const GridMove both = take(1, 0, 0);
    EXPECT_TRUE(both.ended);
    EXPECT_EQ(both.linesScored, 2);
    EXPECT_EQ(both.lineCode, QStringLiteral("dd"));
    EXPECT_EQ(game.score(1), 2);
}

TEST_F(GridPlay, OxoFullBoardWithoutLineEndsNothing)
{
    setup(GridMode::Oxo, 3, 3);
    // X O X / X O O / O X X : no line of three.
    const int grid[3][3] = {{1, 2, 1}, {1, 2, 2}, {2, 1, 1}};
    // Cells are filled in reading order, not in turn order. Where the same player owns two cells
    // running, as at (0,2) and (1,0), take() lets the other one pass in between.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FALSE(take(grid[r][c], r, c).ended);
    EXPECT_TRUE(game.allTaken());
    // In Oxo a full board alone does not set over(); a caller has to ask allTaken() to notice a
    // draw.
    EXPECT_FALSE(game.over());
}

} // namespace

} // namespace gridgame
