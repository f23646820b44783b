// The drag-to-match board without its window: where each answer is, what a drop does,
// and what Check counts, locks and sends home.
#include "activities/matching/DragMatchBoard.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include "core/state/ProgramState.h"
#include <gtest/gtest.h>
#include <set>

namespace dragmatch {

using namespace qv;
using namespace qv::activity;

namespace {

Pair P(const char* left, const char* right)
{
    // fromUtf8 decodes the accented answers such as "árbol" and "pequeño". Only the two texts are
    // set, since these tests compare nothing else of a pair.
    Pair p;
    p.left = QString::fromUtf8(left);
    p.right = QString::fromUtf8(right);
    return p;
}

// Rows cat, dog, house, tree; the pool holds tree, cat, house, dog (places 0..3).
DragMatchBoard Board()
{
    DragMatchBoard b;
    // The second list gives, for each pool place, the row whose answer lies there: place 0 takes
    // row 3 (árbol), place 1 takes row 0 (gato). The tests below pass places to dropFromPool first
    // and the row second, so their numbers depend on this order.
    b.deal({P("cat", "gato"), P("dog", "perro"), P("house", "casa"), P("tree", "árbol")}, {3, 0, 2, 1});
    return b;
}

using Drop = DragMatchBoard::Drop;

TEST(DragMatchBoard, EveryAnswerStartsInItsPoolPlace)
{
    const DragMatchBoard b = Board();
    ASSERT_EQ(b.rowCount(), 4);
    EXPECT_EQ(b.poolAnswer(0), QStringLiteral("árbol"));
    EXPECT_EQ(b.poolAnswer(3), QStringLiteral("perro"));
    EXPECT_EQ(b.poolSource(1), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(b.inPool(k));
        EXPECT_FALSE(b.slotFilled(k));
        EXPECT_FALSE(b.locked(k));
    }
    // The order must name each row exactly once. {0, 0} leaves the second row without a place, and
    // {0, 1} has more entries than the single row dealt.
    DragMatchBoard bad;
    EXPECT_THROW(bad.deal({P("a", "b"), P("c", "d")}, {0, 0}), VbError);
    EXPECT_THROW(bad.deal({P("a", "b")}, {0, 1}), VbError);
}

TEST(DragMatchBoard, DropsFromThePool)
{
    struct Case {
        const char* name;
        int row;
        bool slotColumn;
        bool slotTaken;   // slot 2 holds another answer first
        Drop result;
    } cases[] = {
        {"onto an empty slot", 2, true, false, Drop::Placed},
        {"onto a filled slot", 2, true, true, Drop::BackToPool},
        {"between rows", -1, true, false, Drop::BackToPool},
        {"right of the slot column", 2, false, false, Drop::BackToPool},
        {"a row that is not there", 7, true, false, Drop::BackToPool},
    };
    // Each case deals a new board, so no drop carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragMatchBoard b = Board();
        if (c.slotTaken) ASSERT_EQ(b.dropFromPool(3, 2, true), Drop::Placed);
        // Place 1 holds gato while row 2 asks for casa, yet an empty slot accepts it: a drop never
        // judges the answer, only check() does.
        EXPECT_EQ(b.dropFromPool(1, c.row, c.slotColumn), c.result);
        if (c.result == Drop::Placed) {
            EXPECT_EQ(b.slotOf(1), 2);
            EXPECT_EQ(b.placeIn(2), 1);
            EXPECT_FALSE(b.inPool(1));
        } else {
            EXPECT_TRUE(b.inPool(1));
        }
        if (c.slotTaken) EXPECT_EQ(b.placeIn(2), 3) << "the answer in the slot stays";
    }
    // An answer no longer in the pool cannot be dropped from it again.
    DragMatchBoard b = Board();
    ASSERT_EQ(b.dropFromPool(1, 0, true), Drop::Placed);
    // Slot 2 is empty here, so the refusal comes from the empty pool place and not from the
    // target.
    EXPECT_EQ(b.dropFromPool(1, 2, true), Drop::Ignored);
}

TEST(DragMatchBoard, DropsFromASlot)
{
    struct Case {
        const char* name;
        int row;
        bool slotColumn;
        Drop result;
        // -1 means that the answer is in no slot, which is also what slotOf() returns once it is
        // back in the pool.
        int slotAfter;   // where the answer of pool place 1 is afterwards
    } cases[] = {
        {"on its own row", 0, true, Drop::BackInSlot, 0},
        {"onto another row's empty slot", 3, true, Drop::Placed, 3},
        {"onto another row's filled slot", 1, true, Drop::BackToPool, -1},
        {"between rows", -1, true, Drop::BackToPool, -1},
        {"over the pool", 3, false, Drop::BackToPool, -1},
        {"its own row but over the pool", 0, false, Drop::BackToPool, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragMatchBoard b = Board();
        ASSERT_EQ(b.dropFromPool(1, 0, true), Drop::Placed);   // "gato" into row 0
        ASSERT_EQ(b.dropFromPool(0, 1, true), Drop::Placed);   // "árbol" into row 1
        EXPECT_EQ(b.dropFromSlot(0, c.row, c.slotColumn), c.result);
        EXPECT_EQ(b.slotOf(1), c.slotAfter);
        // Row 0 keeps place 1 only when the answer returns to its own slot. After every other drop
        // the slot is empty and placeIn() gives -1.
        EXPECT_EQ(b.placeIn(0), c.slotAfter == 0 ? 1 : -1);
        EXPECT_EQ(b.placeIn(1), 0) << "no answer is ever swapped";
    }
    DragMatchBoard b = Board();
    EXPECT_EQ(b.dropFromSlot(2, 2, true), Drop::Ignored) << "an empty slot";
}

TEST(DragMatchBoard, CheckCountsLocksAndSendsHome)
{
    DragMatchBoard b = Board();
    // gato in row 0 (right), casa in row 1 (wrong), perro in row 3 (wrong); row 2 empty.
    b.dropFromPool(1, 0, true);
    b.dropFromPool(2, 1, true);
    b.dropFromPool(3, 3, true);
    DragMatchBoard::CheckResult r = b.check();
    EXPECT_EQ(r.right, 1);
    // These are rows, not pool places: casa came from place 2 but is listed as row 1. Row 2 had
    // nothing in its slot, so it is not listed.
    EXPECT_EQ(r.sentHome, (std::vector<int>{1, 3}));
    EXPECT_FALSE(r.allRight);
    EXPECT_EQ(r.titleText, 141);
    // The score is taken over all the rows, the empty one included: 1 of 4 is 25.
    EXPECT_EQ(r.percent, 25);
    EXPECT_TRUE(b.locked(0));
    EXPECT_FALSE(b.locked(1));
    EXPECT_TRUE(b.inPool(2));
    EXPECT_TRUE(b.inPool(3));
    EXPECT_FALSE(b.slotFilled(2));

    // A locked row keeps its answer and takes no drop.
    EXPECT_EQ(b.dropFromSlot(0, 3, true), Drop::Ignored);
    // Casa went home to place 2 in the check above, so this drop has a valid source. It returns to
    // the pool because row 0 still holds its locked answer.
    EXPECT_EQ(b.dropFromPool(2, 0, true), Drop::BackToPool);

    // The rest placed right: every row right, the columns centre once.
    b.dropFromPool(3, 1, true);
    b.dropFromPool(2, 2, true);
    b.dropFromPool(0, 3, true);
    r = b.check();
    EXPECT_EQ(r.right, 4) << "the locked row counts again";
    EXPECT_TRUE(r.allRight);
    EXPECT_TRUE(r.centreNow);
    EXPECT_EQ(r.titleText, 140);
    EXPECT_EQ(r.percent, 100);
    // Nothing has moved since the last check, so all four rows are locked and still count as
    // right.
    r = b.check();
    EXPECT_TRUE(r.allRight);
    EXPECT_FALSE(r.centreNow) << "only the first all-right Check moves the columns";
}

TEST(DragMatchBoard, ScoresAndTitles)
{
    // Percentages are cut down, not rounded: 5 of 8 is 62.5 and gives 62, 15 of 16 is 93.75 and
    // gives 93. The title is 150 with no row right, 141 with some and 140 with all.
    struct Case {
        int rows, right;
        int title, percent;
    } cases[] = {
        {7, 3, 141, 42}, {8, 5, 141, 62}, {8, 0, 150, 0}, {3, 2, 141, 66}, {1, 1, 140, 100}, {16, 15, 141, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " of " << c.rows);
        std::vector<Pair> rows;
        std::vector<int> order;
        for (int i = 0; i < c.rows; ++i) {
            // Each answer is a different number, so no row can be right through an equal text. The
            // temporary UTF-8 bytes live until the end of this statement, after P has copied them.
            rows.push_back(P("p", QString::number(i).toUtf8().constData()));
            order.push_back(i);
        }
        DragMatchBoard b;
        b.deal(rows, order);
        // Place i holds the answer of row i, so each of these drops is right. The remaining slots
        // stay empty and lower the score without sending anything home.
        for (int i = 0; i < c.right; ++i) b.dropFromPool(i, i, true);
        const auto r = b.check();
        EXPECT_EQ(r.right, c.right);
        EXPECT_EQ(r.titleText, c.title);
        EXPECT_EQ(r.percent, c.percent);
    }
}

TEST(DragMatchBoard, AnEmptyAnswerInAnEmptySlotIsNotRight)
{
    // A pair whose answer is empty: its slot, left empty, is not counted or locked.
    DragMatchBoard b;
    // Comparing texts alone would find the empty slot equal to the empty answer, so check() must
    // also ask whether the slot is filled.
    b.deal({P("cat", "gato"), P("nothing", "")}, {0, 1});
    b.dropFromPool(0, 0, true);
    const auto r = b.check();
    EXPECT_EQ(r.right, 1);
    EXPECT_FALSE(b.locked(1));
    EXPECT_EQ(r.titleText, 141);
    // Placed there, it counts.
    b.dropFromPool(1, 1, true);
    // Row 0 was locked by the first check and is counted again, which makes two.
    EXPECT_EQ(b.check().right, 2);
}

TEST(DragMatchBoard, EqualAnswersCountInEitherRow)
{
    DragMatchBoard b;
    // Places 0 and 1 hold each other's "grande". Check has to compare the texts, because comparing
    // the source rows would call both wrong.
    b.deal({P("big", "grande"), P("large", "grande"), P("small", "pequeño")}, {1, 0, 2});
    b.dropFromPool(0, 0, true);   // the answer of row 1 into row 0
    b.dropFromPool(1, 1, true);
    b.dropFromPool(2, 2, true);
    EXPECT_TRUE(b.check().allRight);
}

TEST(DragMatchBoard, DealKeepsTheExerciseOrderOnlyWhenEveryPairIsPlayed)
{
    // The program state is shared by the whole process, so it is reset here and again at the end
    // to keep these pairs out of other tests.
    ResetState();
    auto& s = state();
    s.ItemCount = 6;
    s.LeftItems.redim(0, 6);
    s.RightItems.redim(0, 6);
    for (int i = 0; i < 6; ++i) {
        s.LeftItems[i] = QStringLiteral("p%1").arg(i);
        s.RightItems[i] = QStringLiteral("a%1").arg(i);
    }
    // The pairs are read from the state, so the item count and both lists must be filled before
    // this call.
    const ExercisePairs pairs = ExercisePairs::Of(MatchKind::Text);
    // A fixed seed makes the draws repeatable. The checks below hold for any shuffle and don't
    // expect a particular one.
    SetRandomSeed(11);
    DragMatchBoard all;
    all.deal(pairs, 6, true);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(all.row(i).left, QStringLiteral("p%1").arg(i));
    // Six different sources in six places show that the pool holds each row's answer exactly once,
    // even though the rows kept their order.
    std::set<int> places;
    for (int k = 0; k < 6; ++k) places.insert(all.poolSource(k));
    EXPECT_EQ(places.size(), 6u);

    // Fewer rows, or a page that always draws: distinct pairs at random.
    for (bool order : {true, false}) {
        DragMatchBoard some;
        // The first pass asks for order but plays only 4 of the 6 pairs; the second plays all 6
        // without asking for order.
        some.deal(pairs, order ? 4 : 6, order);
        std::set<QString> lefts;
        for (int i = 0; i < some.rowCount(); ++i) lefts.insert(some.row(i).left);
        // The prompts p0 to p5 all differ, so a pair dealt twice would make the set smaller than
        // the row count.
        EXPECT_EQ(static_cast<int>(lefts.size()), some.rowCount());
    }
    ResetState();
}

} // namespace

} // namespace dragmatch
