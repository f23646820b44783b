// 3 in a row without windows: the board sizes, the lines of three on each board, the
// draw with a fixed seed, the two click orders, judging by text and by picture, the
// switched sides, the turn and the scores, "+" and "-", and the end of a game.
#include "activities/frame/ItemCountRules.h"
#include "activities/threeinrow/ThreeInRowGame.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "support/QvTest.h"
#include <set>

namespace threeinrowgame {

using namespace qv;
using namespace qv::activity;

namespace {

using What = ThreeInRowGame::What;

// Pairs 0..n-1: "p<i>" answered by "a<i>", picture "pic<i>.png".
std::vector<Pair> Pairs(int n)
{
    std::vector<Pair> v;
    for (int i = 0; i < n; ++i)
        v.push_back({i, QStringLiteral("p%1").arg(i), QStringLiteral("a%1").arg(i), QStringLiteral("pic%1.png").arg(i), {}});
    return v;
}
// The answers in reverse order: entry j answers cell n-1-j.
std::vector<int> Reversed(int n)
{
    // For n = 9 this gives 8, 7, ... 0. Passed to deal, it makes entry 0 carry pair 8 and entry 8
    // carry pair 0, so the right entry for cell c is 8 - c.
    std::vector<int> v;
    for (int i = n - 1; i >= 0; --i) v.push_back(i);
    return v;
}

// Builds the owner list CountLines reads: -1 for a free cell, 0 for X and 1 for O. O's cells are
// written last, so a cell named in both lists would go to O. Cell numbers must be below size, as
// nothing checks them.
std::vector<int> Owners(int size, std::initializer_list<int> x, std::initializer_list<int> o = {})
{
    std::vector<int> v(static_cast<size_t>(size), -1);
    for (int c : x) v[static_cast<size_t>(c)] = 0;
    for (int c : o) v[static_cast<size_t>(c)] = 1;
    return v;
}

TEST(ThreeInRowBoard, SizeAndShapeFollowTheGameItemCount)
{
    const struct {
        // The cases sit on both sides of the two limits: 11 still gives 9 cells and 12 gives 12,
        // 15 still gives 12 and 16 gives 16. Zero falls back to the smallest board, and 40 stays
        // at the largest.
        int items, size, columns, rows;
    } cases[] = {{0, 9, 3, 3}, {9, 9, 3, 3}, {11, 9, 3, 3}, {12, 12, 3, 4}, {15, 12, 3, 4}, {16, 16, 4, 4}, {40, 16, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        const int size = ThreeInRowBoardSize(c.items);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(ThreeInRowColumns(size), c.columns);
        EXPECT_EQ(ThreeInRowRows(size), c.rows);
    }
}

TEST(ThreeInRowBoard, EveryLineIsThreeNeighboursInARowColumnOrDiagonal)
{
    for (int size : {9, 12, 16}) {
        SCOPED_TRACE(size);
        const auto& lines = ThreeInRowLines(size);
        // The totals come from counting starting places. On 3x3 there are 3 rows, 3 columns and 2
        // diagonals. With 3 columns and 4 rows there are 4 rows, 3 x 2 column lines and 2 x 2
        // diagonals, 14 in all. On 4x4 there are 8 across, 8 down and 8 diagonal.
        EXPECT_EQ(lines.size(), size == 9 ? 8u : size == 12 ? 14u : 24u);
        const int cols = ThreeInRowColumns(size);
        std::set<std::array<int, 3>> seen;
        for (const Line& l : lines) {
            EXPECT_TRUE(seen.insert(l).second) << "no line twice";
            const int dr = l[1] / cols - l[0] / cols, dc = l[1] % cols - l[0] % cols;
            EXPECT_TRUE(std::abs(dr) <= 1 && std::abs(dc) <= 1 && (dr || dc));
            // The second step must equal the first, which rules out a line that bends or wraps. On
            // 4x4, cells 2-3-4 start with a step of (0,1) but go on with (1,-3), so they would
            // fail here.
            EXPECT_EQ(l[2] / cols - l[1] / cols, dr) << "straight on";
            EXPECT_EQ(l[2] % cols - l[1] % cols, dc);
            for (int c : l) EXPECT_TRUE(c >= 0 && c < size);
        }
    }
}

TEST(ThreeInRowBoard, LinesAreCountedForTheOwnerOnly)
{
    const struct {
        const char* what;
        int size;
        std::vector<int> owners;
        // The number of lines expected for X and for O. A line belongs to a player only when all
        // three cells are theirs, and lines may share cells: on 4x4 the cells 4, 5, 6, 7 hold both
        // 4-5-6 and 5-6-7.
        int x, o;
    } cases[] = {
        {"empty board", 9, Owners(9, {}), 0, 0},
        {"top row", 9, Owners(9, {0, 1, 2}), 1, 0},
        {"a diagonal for O", 9, Owners(9, {1}, {2, 4, 6}), 0, 1},
        {"mixed row", 9, Owners(9, {0, 1}, {2}), 0, 0},
        {"cross through the centre", 9, Owners(9, {1, 3, 4, 5, 7}), 2, 0},
        {"full board of X", 9, Owners(9, {0, 1, 2, 3, 4, 5, 6, 7, 8}), 8, 0},
        {"3x4 columns 0-3-6 and 3-6-9 count apart", 12, Owners(12, {0, 3, 6, 9}), 2, 0},
        {"3x4 bottom row", 12, Owners(12, {}, {9, 10, 11}), 0, 1},
        {"3x4 diagonal 5-7-9", 12, Owners(12, {5, 7, 9}), 1, 0},
        {"3x4 full board of O", 12, Owners(12, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 0, 14},
        {"4x4 four in a row score two", 16, Owners(16, {4, 5, 6, 7}), 2, 0},
        {"4x4 long diagonal scores two", 16, Owners(16, {0, 5, 10, 15}), 2, 0},
        {"4x4 short diagonal 7-10-13", 16, Owners(16, {}, {7, 10, 13}), 0, 1},
        {"4x4 a cell in several lines", 16, Owners(16, {1, 5, 9, 4, 6}), 2, 0},
        {"4x4 no wrap across rows", 16, Owners(16, {2, 3, 4}), 0, 0},
        {"4x4 both players", 16, Owners(16, {0, 1, 2, 3}, {12, 13, 14}), 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cell in several lines shows how the count adds up: with 1, 4, 5, 6 and 9 owned on
        // 4x4, the column 1-5-9 and the row 4-5-6 both count through cell 5, giving 2.
        EXPECT_EQ(CountLines(c.size, c.owners, 0), c.x);
        EXPECT_EQ(CountLines(c.size, c.owners, 1), c.o);
        // Free cells carry -1 themselves, so asking for that owner on an empty board would match
        // all its lines if the count did not rule it out.
        EXPECT_EQ(CountLines(c.size, c.owners, -1), 0) << "free cells make no line";
    }
}

TEST(ThreeInRowBoard, PlusAndMinusStepThroughTheBoardSizes)
{
    const struct {
        int n, count;
        bool hidden;
        // The count the button would give, or nullopt where there is no step to take. With 16
        // pairs at 12, "+" gives 16 and "-" gives 9. With 15 pairs at 12, "+" gives nothing
        // because a 16-cell board cannot be filled.
        std::optional<int> more, less;
    } cases[] = {
        {9, 9, true, std::nullopt, std::nullopt},   {11, 9, true, std::nullopt, std::nullopt},
        {12, 12, false, std::nullopt, 9},           {12, 9, false, 12, std::nullopt},
        {15, 12, false, std::nullopt, 9},           {16, 16, false, std::nullopt, 12},
        {16, 12, false, 16, 9},                     {20, 16, false, std::nullopt, 12},
        {20, 9, false, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " pairs, " << c.count);
        // Hiding depends on the pairs alone, not on the present count: below 12 pairs the 9-cell
        // board is the sole choice, so neither button has anywhere to go.
        EXPECT_EQ(CountButtonsHidden(CountSteps::BoardSizes, c.n), c.hidden);
        EXPECT_EQ(CountAfterMore(CountSteps::BoardSizes, c.count, c.n), c.more);
        EXPECT_EQ(CountAfterLess(CountSteps::BoardSizes, c.count, c.n), c.less);
    }
}

TEST(ThreeInRowSide, FlipSwitchesBetweenTheSides)
{
    // An empty side counts as "left", so the first flip from an unset side already goes to
    // "right".
    EXPECT_EQ(FlippedSide(""), "right");
    EXPECT_EQ(FlippedSide("left"), "right");
    EXPECT_EQ(FlippedSide("right"), "left");
    EXPECT_FALSE(SideIsFlipped(""));
    EXPECT_FALSE(SideIsFlipped("left"));
    EXPECT_TRUE(SideIsFlipped("right"));
}

// ---- The game

// The exercise's pairs come from the program-wide state, which the fixture resets.
class ThreeInRowDraw : public qvtest::QvTest {};

TEST_F(ThreeInRowDraw, TheDrawTakesDifferentPairsAndShufflesTheirAnswers)
{
    auto& s = state();
    // The count and the two item lists have to be set together before ExercisePairs::Of is called,
    // since the pairs are made from this state.
    s.ItemCount = 20;
    s.LeftItems.redim(0, 20);
    s.RightItems.redim(0, 20);
    for (int i = 0; i < 20; ++i) {
        s.LeftItems[i] = QStringLiteral("p%1").arg(i);
        s.RightItems[i] = QStringLiteral("a%1").arg(i);
    }
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Text);
    for (int size : {9, 12, 16}) {
        SCOPED_TRACE(size);
        // The seed is set immediately before the deal, because the draw takes its numbers from the
        // shared generator and an earlier use of it would change the game.
        SetRandomSeed(7);
        ThreeInRowGame g;
        g.deal(pairs, size, {});
        // Player 1 begins here rather than player 0, so the later check on the current player
        // cannot pass on a default of 0.
        g.startWith(1);
        // A set drops duplicates, so it reaches the board's size only when no item was drawn
        // twice. Comparing the entries with the drawn answers as sets ignores their order, which
        // the shuffle is free to change.
        std::set<QString> cells, entries, answers;
        for (int i = 0; i < size; ++i) {
            cells.insert(g.cellPair(i).left);
            entries.insert(g.entryPair(i).right);
            answers.insert(g.drawn(i).right);
        }
        EXPECT_EQ(static_cast<int>(cells.size()), size) << "different pairs";
        EXPECT_EQ(entries, answers) << "the list holds the drawn pairs' answers";
        EXPECT_EQ(g.currentPlayer(), 1);
        EXPECT_EQ(g.selectedCell(), ThreeInRowGame::None);
        EXPECT_EQ(g.selectedEntry(), ThreeInRowGame::None);
        // The same seed draws the same game.
        SetRandomSeed(7);
        // A second game object is dealt from the same seed, so the result must come from the
        // generator alone and not from anything left in the first game.
        ThreeInRowGame again;
        again.deal(pairs, size, {});
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(again.cellPair(i).left, g.cellPair(i).left);
            EXPECT_EQ(again.entryPair(i).right, g.entryPair(i).right);
        }
    }
    // A board the exercise cannot fill is never dealt (the draw could not end).
    s.ItemCount = 8;
    // Eight different pairs cannot fill nine cells. CanDeal answers that beforehand, and deal
    // refuses the same case with a VbError instead of starting the draw.
    EXPECT_FALSE(ThreeInRowGame::CanDeal(ExercisePairs::Of(MatchKind::Text), 9));
    ThreeInRowGame g;
    EXPECT_THROW(g.deal(ExercisePairs::Of(MatchKind::Text), 9, {}), VbError);
}

TEST(ThreeInRowPlay, PicturePlacesTakeThePairsInTheOrderDrawn)
{
    // With places drawn per pair, the picture at place k is the pair whose drawn place is k.
    SetRandomSeed(11);
    ThreeInRowGame g;
    ThreeInRowGame::Rules rules{.key = PairBoard::Key::Picture, .order = PairOrder::LeftFirst};
    rules.shuffle = ThreeInRowGame::Rules::Shuffle::PairTakesDrawnPlace;
    // The generator is put back to the start of its sequence immediately before the places are
    // drawn, so the same nine places come out on each run.
    SetRandomSeed(11);
    const std::vector<int> placeOf = [] {
        std::vector<int> v;
        std::vector<bool> taken(9, false);
        for (int i = 0; i < 9; ++i) {
            int s;
            // Rnd gives a number from 0 up to but not including 1, so the floor of 9 times it is a
            // place from 0 to 8. A place already taken is drawn again, which ends because a free
            // one is left for each of the nine pairs.
            do s = static_cast<int>(std::floor(9 * Rnd()));
            while (taken[static_cast<size_t>(s)]);
            taken[static_cast<size_t>(s)] = true;
            v.push_back(s);
        }
        return v;
    }();
    std::vector<int> order(9);
    // Turns the table round, from the place of each pair to the pair at each place, which is the
    // form deal takes. If pair 0 drew place 4, order[4] becomes 0, and entry 4 then shows the
    // picture of cell 0.
    for (int i = 0; i < 9; ++i) order[static_cast<size_t>(placeOf[static_cast<size_t>(i)])] = i;
    g.deal(Pairs(9), order, rules);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(g.entryPair(placeOf[static_cast<size_t>(i)]).picture, g.cellPair(i).picture);
}

TEST(ThreeInRowPlay, ClicksSelectJudgeAndPassTheTurn)
{
    // Entry j answers cell 8 - j.
    struct Click {
        // True sends the index to clickCell, false to clickEntry.
        bool cell;
        int index;
        What what;
        // The index whose selection this click took away, on the same side of the game. It stays
        // None for a first selection, a repeated click on the same item and a click that judges.
        int deselected = ThreeInRowGame::None;
    };
    const struct {
        const char* what;
        PairOrder order;
        std::vector<Click> clicks;
        // State after the last click: whose turn it is, who owns cell 0 and X's line score. The
        // score stays 0 in these cases because one claimed cell cannot make a line.
        int player, owner0, x;
    } cases[] = {
        {"cell then its entry", PairOrder::EitherFirst, {{true, 0, What::Selected}, {false, 8, What::Claimed}}, 1, 0, 0},
        {"entry then its cell", PairOrder::EitherFirst, {{false, 8, What::Selected}, {true, 0, What::Claimed}}, 1, 0, 0},
        {"a wrong entry", PairOrder::EitherFirst, {{true, 0, What::Selected}, {false, 7, What::Wrong}}, 1, -1, 0},
        {"a second cell replaces the first", PairOrder::EitherFirst,
         {{true, 1, What::Selected}, {true, 0, What::Selected, 1}, {false, 8, What::Claimed}}, 1, 0, 0},
        {"a second entry replaces the first and judges nothing", PairOrder::EitherFirst,
         {{false, 2, What::Selected}, {false, 5, What::Selected, 2}}, 0, -1, 0},
        {"the selected cell clicked again stays selected", PairOrder::EitherFirst,
         {{true, 0, What::Selected}, {true, 0, What::Selected}}, 0, -1, 0},
        {"a claimed cell takes no click", PairOrder::EitherFirst,
         {{true, 0, What::Selected}, {false, 8, What::Claimed}, {true, 0, What::Ignored}}, 1, 0, 0},
        {"a used entry takes no click", PairOrder::EitherFirst,
         {{true, 0, What::Selected}, {false, 8, What::Claimed}, {true, 1, What::Selected}, {false, 8, What::Ignored}},
         1, 0, 0},
        {"sound boards: an entry before a cell does nothing", PairOrder::LeftFirst,
         {{false, 8, What::Ignored}, {true, 0, What::Selected}, {false, 8, What::Claimed}}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ThreeInRowGame g;
        // A fresh game per case, with the reversed answers. Only the click order differs between
        // the cases: LeftFirst demands a cell before an entry, while EitherFirst accepts both.
        g.deal(Pairs(9), Reversed(9), {.order = c.order});
        for (const Click& k : c.clicks) {
            const auto out = k.cell ? g.clickCell(k.index) : g.clickEntry(k.index);
            EXPECT_EQ(out.what, k.what) << (k.cell ? "cell " : "entry ") << k.index;
            // Checked after each click, so a replaced selection is reported at once. Cell 1
            // followed by cell 0 must give back 1.
            EXPECT_EQ(out.deselected, k.deselected);
        }
        EXPECT_EQ(g.currentPlayer(), c.player) << "the turn passes after every attempt, never on a selection";
        // A wrong attempt uses up the turn but leaves the cell free, hence player 1 together with
        // owner -1 in that case.
        EXPECT_EQ(g.owner(0), c.owner0);
        EXPECT_EQ(g.score(0), c.x);
    }
}

TEST(ThreeInRowPlay, SwitchedSidesShowTheAnswersOnTheBoard)
{
    ThreeInRowGame g;
    // With the sides switched the shuffle applies to the cells and not to the entries. Reversed(9)
    // starts with 8, so cell 0 shows "a8" while entry 0 keeps "p0".
    g.deal(Pairs(9), Reversed(9), {.flipped = true});
    // Cell i shows the shuffled answer i, entry j the pair drawn j-th.
    EXPECT_EQ(g.cellPair(0).right, "a8");
    EXPECT_EQ(g.entryPair(0).left, "p0");
    // Entry 8 holds "p8", whose answer "a8" is on cell 0, so the two make a right match. The entry
    // is clicked first, which the default rules allow.
    EXPECT_EQ(g.clickEntry(8).what, What::Selected);
    EXPECT_EQ(g.clickCell(0).what, What::Claimed);
    // The entry that was used leaves play, not the one with the cell's number: 8 is gone and 0
    // remains.
    EXPECT_FALSE(g.entryInPlay(8));
    EXPECT_TRUE(g.entryInPlay(0));
    EXPECT_EQ(g.owner(0), 0);
}

TEST(ThreeInRowPlay, EqualAnswersMatchEachOthersCellsAndPicturesMatchByFile)
{
    // Pairs 0 and 1 have the same answer text; pairs 2 and 3 the same picture file.
    std::vector<Pair> pairs = Pairs(9);
    // Both now read "a0". Their pictures still differ, which the second game below relies on to
    // tell judging by picture from judging by text.
    pairs[1].right = pairs[0].right;
    pairs[3].picture = pairs[2].picture;
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    {
        ThreeInRowGame g;
        // The order is the plain 0 to 8, so cell i and entry i belong together. Without a key in
        // the rules the match is judged by text.
        g.deal(pairs, order, {});
        g.clickCell(0);
        EXPECT_EQ(g.clickEntry(1).what, What::Claimed) << "either entry is right for either cell";
        // Cell 0 was claimed with entry 1, so entry 1 is spent although cell 1 is its own. The
        // ignored click keeps cell 1 selected, and the next click on entry 0 can still claim it.
        g.clickCell(1);
        EXPECT_EQ(g.clickEntry(1).what, What::Ignored) << "the entry used has left play";
        EXPECT_EQ(g.clickEntry(0).what, What::Claimed) << "the other stays for the other cell";
        g.clickCell(2);
        EXPECT_EQ(g.clickEntry(3).what, What::Wrong) << "texts differ";
    }
    {
        ThreeInRowGame g;
        // The same pairs and order are dealt again with the picture as the key, so both outcomes
        // that follow turn over because of the rule alone.
        g.deal(pairs, order, {.key = PairBoard::Key::Picture, .order = PairOrder::LeftFirst});
        g.clickCell(2);
        EXPECT_EQ(g.clickEntry(3).what, What::Claimed) << "the same picture file";
        g.clickCell(0);
        EXPECT_EQ(g.clickEntry(1).what, What::Wrong) << "the same text, another picture";
    }
}

TEST(ThreeInRowPlay, AGameToItsEndCountsTheLinesAfterEveryRightMatch)
{
    // X takes the top row, O the rest as the turns fall; wrong attempts in between.
    ThreeInRowGame g;
    g.deal(Pairs(9), Reversed(9), {});
    // Claims a cell with its own entry, 8 - cell under the reversed order. The outcome returned is
    // that of the entry click, which does the judging.
    const auto right = [&](int cell) {
        g.clickCell(cell);
        return g.clickEntry(8 - cell);
    };
    // Selects the cell and then offers it the lowest entry still in play that is not its own. A
    // used entry would be ignored and leave the turn where it was. There must be a second entry
    // left: at the last wrong attempt, on cell 7, entries 0 and 1 remain, 1 is right and 0 is
    // taken.
    const auto wrong = [&](int cell) {
        g.clickCell(cell);
        int other = 0;
        while (other == 8 - cell || !g.entryInPlay(other)) ++other;
        return g.clickEntry(other);
    };
    struct Step {
        bool right;
        // The player is the one about to move, while x and o are the scores after the attempt.
        int cell, player, x, o;
    };
    const Step steps[] = {
        {true, 0, 0, 0, 0},  {true, 3, 1, 0, 0},  {true, 1, 0, 0, 0},  {false, 6, 1, 0, 0}, {true, 2, 0, 1, 0},
        {true, 4, 1, 1, 0},  {false, 5, 0, 1, 0}, {true, 5, 1, 1, 1},  {true, 6, 0, 1, 1}, {false, 7, 1, 1, 1},
        {true, 7, 0, 1, 1},  {true, 8, 1, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cell);
        // Wrong attempts pass the turn as well, so the owners depend on them. O misses on cell 6,
        // X then closes 0-1-2 and scores 1. X misses on cell 5, and O takes it to close 3-4-5.
        ASSERT_EQ(g.currentPlayer(), s.player);
        const auto out = s.right ? right(s.cell) : wrong(s.cell);
        EXPECT_EQ(out.what, s.right ? What::Claimed : What::Wrong);
        // The outcome names the player who made the attempt, although the game has already moved
        // on to the other one.
        EXPECT_EQ(out.player, s.player);
        EXPECT_EQ(g.lastAttemptRight(), s.right);
        EXPECT_EQ(g.score(0), s.x);
        // Both scores are checked after each step, so a claim that closes no line, such as O's
        // cell 8 at the end, must leave them as they were.
        EXPECT_EQ(g.score(1), s.o);
    }
    // X holds 0 1 2 6 7 (the top row), O holds 3 4 5 8 (the middle row).
    EXPECT_TRUE(g.full());
    // On a full board the cells are all owned and the entries all used, so neither kind of click
    // may select anything or pass the turn.
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(g.clickCell(c).what, What::Ignored);
        EXPECT_EQ(g.clickEntry(c).what, What::Ignored);
    }
}

} // namespace

} // namespace threeinrowgame
