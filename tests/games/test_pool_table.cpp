// The pool table without its window: the shot, the steps and the slowing, the cushions,
// the pockets, the stop of each ball, the sinking discs, a potted ball's return, the
// touch between the balls found by colour, and the rescale after a relayout.
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "games/pool/PoolTable.h"
#include <gtest/gtest.h>
#include <cmath>

namespace pooltable {

using namespace qv;
using namespace qv::pool;

namespace {

// Expected centres can fall on a half, such as 9426 + 247.5 = 9673.5, so they need the rounding of
// CLng and not the cut of a plain cast.
int32_t Int32(double x) { return CLng(x); }

// Shows the table as the window would: the two balls as discs of their fill on green.
class DrawnBalls : public ColourReader {
public:
    // The table is held by reference, so a reading shows the balls where they stand at that
    // moment. The table must outlive this reader.
    explicit DrawnBalls(const PoolTable& t) : m_t(t) {}
    uint32_t at(double x, double y) override
    {
        ++reads;
        // Red is tried first, so a point inside both discs reads as red.
        for (const auto& [d, colour] : {std::pair{m_t.red(), kPureRed}, std::pair{m_t.white(), kPureWhite}}) {
            const double cx = d.left + d.width / 2, cy = d.top + d.height / 2;
            // The disc is taken one unit smaller than the ball: a width of 495 gives a radius of
            // 246.5, and a point right on the rim reads as cloth.
            if (std::hypot(x - cx, y - cy) < d.width / 2 - 1) return colour;
        }
        return 0x00C000;
    }
    // The count lets a test show that the table really asked for colours.
    int reads = 0;

private:
    const PoolTable& m_t;
};

// Shows one colour everywhere.
class Everywhere : public ColourReader {
public:
    // The answer does not depend on where the balls are, so a test can tell the table's own check
    // of directions from what the colours say.
    explicit Everywhere(uint32_t c) : m_c(c) {}
    uint32_t at(double, double) override { return m_c; }

private:
    uint32_t m_c;
};

// The marker dragged so that its box stands at (left, top).
void AimAt(PoolTable& t, double left, double top)
{
    // aimBy() takes a point measured from the marker's own corner and centres the marker on it.
    // Half the width and height are therefore added to the wanted move, or the box would end half
    // a marker too far left and up.
    const Disc& a = t.aim();
    ASSERT_TRUE(t.aimBy(left - a.left + a.width / 2, top - a.top + a.height / 2)) << left << "," << top;
}

} // namespace

TEST(PoolTable, StrengthGivesTheTickIntervalTheStopTickAndTheFirstStep)
{
    struct Case {
        int strength, interval, stopTick, firstStep;
    };
    // A stronger shot ticks faster, runs longer and starts with a longer step. The stop tick rises
    // by 6 for a step of strength, from 86 at 10 to 140 at 19.
    const Case cases[] = {{10, 25, 86, 133},  {11, 24, 92, 143},  {12, 22, 98, 156},  {13, 20, 104, 173},
                          {14, 19, 110, 196}, {15, 18, 116, 228}, {16, 16, 122, 277}, {17, 14, 128, 359},
                          {18, 13, 134, 524}, {19, 12, 140, 1015}};
    for (const Case& c : cases) {
        EXPECT_EQ(PoolTable::TickInterval(c.strength), c.interval) << c.strength;
        EXPECT_EQ(PoolTable::StopTick(c.strength), c.stopTick) << c.strength;
        // A direction of 10000 along one axis is a full-length one, so the x of the first step is
        // the whole step.
        EXPECT_EQ(PoolTable::StepAt({10000, 0}, c.strength, 1).x, c.firstStep) << c.strength;
    }
}

TEST(PoolTable, StraightShotAtStrength14LaysTheBallAgainstTheRightCushionAndTurnsIt)
{
    PoolTable t;
    // Scale 1 and offset 0 make the positions on the table equal to the design units used in the
    // expected values.
    t.setUp(1, 0);
    t.openPlay();
    // The white ball stands at 8280, 3240, so a marker at the same height to its right gives a
    // direction with no vertical part.
    AimAt(t, 9000, 3240);
    // shoot() returns the tick interval for the strength, 19 for 14, as in the table of the test
    // above.
    EXPECT_EQ(t.shoot(14), 19);
    EXPECT_EQ(t.whiteMotion().dir, (Vec{10000, 0}));
    EXPECT_FALSE(t.shotEnabled());
    EXPECT_FALSE(t.strengthEnabled());
    EXPECT_FALSE(t.aim().shown);
    DrawnBalls table(t);
    // From 8280 the steps shrink: 196, 195, 193, 190, 187, 183. The seventh would pass the
    // cushion, so the ball is laid at 9600 exactly, and the eighth goes back 174 to 9426.
    const double lefts[] = {8476, 8671, 8864, 9054, 9241, 9424, 9600, 9426};
    for (double left : lefts) {
        EXPECT_EQ(t.whiteTick(14, table), Roll::Moved);
        EXPECT_EQ(t.white().left, left);
        EXPECT_EQ(t.white().top, 3240);
        EXPECT_EQ(t.whiteMotion().dir.y, 0);
    }
    EXPECT_EQ(t.whiteMotion().dir.x, -10000);
    // The count starts at 1 with the shot, so eight ticks leave it at 9.
    EXPECT_EQ(t.whiteMotion().tick, 9);
    EXPECT_EQ(t.whiteMotion().centre, (Vec{Int32(9426 + 247.5), Int32(3240 + 247.5)}));
}

TEST(PoolTable, CushionsLayTheBallAndTurnTheComponentAcrossThem)
{
    struct Case {
        const char* what;
        double left, top;
        Vec step, dir;
        double leftAfter, topAfter;
        Vec dirAfter;
    };
    // A ball meeting a side cushion at 9500 + 150 = 9650 is laid at 9600, and one at 900 - 196 =
    // 704 at 840. The right and bottom cushions still apply the step along them, while the left
    // and top ones drop it. Only the component across the cushion changes its sign.
    const Case cases[] = {
        {"free", 5000, 3000, {100, -50}, {5000, -2500}, 5100, 2950, {5000, -2500}},
        {"right, the whole step along", 9500, 3000, {150, 40}, {8000, 2000}, 9600, 3040, {-8000, 2000}},
        {"left, no step along", 900, 3000, {-196, 30}, {-10000, 1500}, 840, 3000, {10000, 1500}},
        {"top", 3000, 1100, {30, -120}, {2000, -8000}, 3000, 1080, {2000, 8000}},
        {"bottom, the whole step along", 3000, 5600, {30, 60}, {2000, 8000}, 3030, 5640, {2000, -8000}},
        {"corner: both cushions", 9550, 5600, {200, 200}, {7000, 7000}, 9600, 5640, {-7000, -7000}},
        {"lying against the left cushion, no step across it", 840, 3000, {0, 50}, {0, 2500}, 840, 3000, {0, 2500}},
        {"lying against the top cushion, no step across it", 3000, 1080, {40, 0}, {2000, 0}, 3000, 1080, {2000, 0}},
    };
    for (const Case& c : cases) {
        PoolTable t;
        t.setUp(1, 0);
        t.place(Ball::White, c.left, c.top);
        t.setDirection(Ball::White, c.dir);
        // The ball and its motion are copies, and the step is handed over as it is, so the cushion
        // rule is tested without the slowing or a tick.
        Disc ball = t.white();
        BallMotion m = t.whiteMotion();
        t.moveWithCushions(ball, c.step, m);
        EXPECT_EQ(ball.left, c.leftAfter) << c.what;
        EXPECT_EQ(ball.top, c.topAfter) << c.what;
        EXPECT_EQ(m.dir, c.dirAfter) << c.what;
    }
}

TEST(PoolTable, PocketsTakeTheBallInTheirOrder)
{
    struct Case {
        double left, top;
        int pocket;
    };
    // The pockets are 0 bottom left, 1 top left, 2 top right, 3 bottom right, 4 bottom middle and
    // 5 top middle. Several cases are pairs around an edge: 900 drops into pocket 1 and 1000 does
    // not, 9400 drops into pocket 3 and 9360 does not.
    const Case cases[] = {{900, 5500, 0},  {900, 1300, 1},  {9400, 1300, 2}, {9400, 5500, 3}, {5000, 5500, 4},
                          {5000, 1300, 5}, {1000, 1300, -1}, {9360, 5500, -1}, {4860, 1300, -1}, {5599, 5361, 4},
                          {3000, 3000, -1}};
    PoolTable t;
    t.setUp(1, 0);
    for (const Case& c : cases)
        EXPECT_EQ(t.pocketOf({c.left, c.top, 495, 495, true}), c.pocket) << c.left << "," << c.top;
    // At another scale and offset the boxes scale with the table.
    t.setUp(1.28, 100);
    EXPECT_EQ(t.pocketOf({100 + 900 * 1.28, 5500 * 1.28, 634, 634, true}), 0);
    EXPECT_EQ(t.pocketOf({100 + 1100 * 1.28, 5500 * 1.28, 634, 634, true}), -1);
}

TEST(PoolTable, ABallThatNeverMovesStillRunsItsTicksAndStops)
{
    // The two ends of the strength range give the shortest and the longest run, 86 and 140 ticks.
    for (int strength : {10, 19}) {
        PoolTable t;
        t.setUp(1, 0);
        t.openPlay();
        // The marker on the white ball: direction (0, 0).
        t.place(Ball::White, 2400, 3240);
        t.shoot(strength);
        // Ball and marker coincide, so there is no distance to divide by, and the direction must
        // come out as zero.
        EXPECT_EQ(t.whiteMotion().dir, (Vec{0, 0}));
        DrawnBalls table(t);
        // The count starts at 1 because the call that returns Stopped ends the loop before its
        // body runs.
        int ticks = 1;
        while (t.whiteTick(strength, table) != Roll::Stopped) ++ticks;
        EXPECT_EQ(ticks, PoolTable::StopTick(strength)) << strength;
        EXPECT_FALSE(t.whiteMotion().rolling);
        // A stopped ball is left at tick 2, not 1; the red ball ends in the same way.
        EXPECT_EQ(t.whiteMotion().tick, 2);
        // A white ball that stops without a drop opens the table again: the shot, the strength and
        // the marker are back for another try.
        EXPECT_TRUE(t.shotEnabled());
        EXPECT_TRUE(t.strengthEnabled());
        EXPECT_TRUE(t.aim().shown);
        EXPECT_EQ(t.white().left, 2400);
    }
}

TEST(PoolTable, TheRedBallStopsOneTickLaterThanTheWhiteOne)
{
    PoolTable t;
    t.setUp(1, 0);
    t.setDirection(Ball::Red, {0, 0});
    DrawnBalls table(t);
    int ticks = 1;
    while (t.redTick(10, table) != Roll::Stopped) ++ticks;
    // At strength 10 that is 87 ticks, against 86 for the white ball.
    EXPECT_EQ(ticks, PoolTable::StopTick(10) + 1);
    EXPECT_EQ(t.redMotion().tick, 2);
}

TEST(PoolTable, AimingStaysStrictlyInsideThePlayingArea)
{
    PoolTable t;
    t.setUp(1, 0);
    EXPECT_FALSE(t.aimBy(300, 247.5)) << "the marker is disabled until a right choice";
    t.openPlay();
    struct Case {
        double left, top;
        bool moves;
    };
    // The limits are the places where the cushions lay a ball: 840 and 9600 across, 1080 and 5640
    // down. The limit itself is refused and one unit inside it is accepted.
    const Case cases[] = {{841, 3000, true},  {840, 3000, false}, {9599, 3000, true}, {9600, 3000, false},
                          {3000, 1081, true}, {3000, 1080, false}, {3000, 5639, true}, {3000, 5640, false}};
    for (const Case& c : cases) {
        // A copy is needed, because aim() changes with the move. Each case starts from where the
        // last accepted move left the marker, so the drag is worked out anew.
        const Disc before = t.aim();
        const bool moved = t.aimBy(c.left - before.left + 247.5, c.top - before.top + 247.5);
        EXPECT_EQ(moved, c.moves) << c.left << "," << c.top;
        EXPECT_EQ(t.aim().left, c.moves ? c.left : before.left);
    }
}

TEST(PoolTable, TheWhiteBallPottedWhileTheRedRollsComesBackBesideItAfterSinking)
{
    struct Case {
        double redLeft, whiteBack;
    };
    // The white ball returns 4000 units from the red one, on the side that has room: 3000 + 4000 =
    // 7000 and 6000 - 4000 = 2000.
    for (const Case& c : {Case{3000, 7000}, Case{6000, 2000}}) {
        PoolTable t;
        t.setUp(1, 0);
        t.openPlay();
        t.place(Ball::Red, c.redLeft, 3240);
        t.setDirection(Ball::Red, {0, 3000});
        // A red ball that rolls on, and a white one about to drop into the top right pocket.
        DrawnBalls table(t);
        t.place(Ball::White, 9500, 1200);
        t.shoot(14);
        // The direction is set after shoot(), because shoot() works out its own from the marker
        // and would overwrite it.
        t.setDirection(Ball::White, {3000, -3000});
        // The red ball must have rolled before the white one drops, or the test could not tell
        // that the drop stops it.
        ASSERT_EQ(t.redTick(14, table), Roll::Moved);
        const double redTop = t.red().top;
        EXPECT_EQ(t.whiteTick(14, table), Roll::Potted);
        EXPECT_EQ(t.potted(), 2);
        EXPECT_FALSE(t.whiteMotion().rolling);
        EXPECT_FALSE(t.redMotion().rolling) << "the red ball stops where it is";
        EXPECT_EQ(t.red().top, redTop);
        EXPECT_FALSE(t.white().shown);
        // The white ball already has its new place while it is hidden; the sinking disc is a
        // separate one, and the ball shows again when that ends.
        EXPECT_EQ(t.white().left, c.whiteBack);
        EXPECT_EQ(t.white().top, 3240);
        // The disc over the pocket: 495, 475, 435, 375 and 295 wide, then it ends.
        const Point pocket = PocketDesignPlace(2);
        int step = 0;
        // The disc shrinks by 20, 40, 60 and then 80 units while its left edge moves 10 a step.
        // The tick that reaches 295 is also the one that reports the end.
        for (double width : {495, 475, 435, 375, 295}) {
            const Sink s = t.whiteSinkTick();
            EXPECT_EQ(t.whiteSinking().disc.width, width);
            EXPECT_EQ(t.whiteSinking().disc.left, pocket.x + 120 + step);
            step += 10;
            EXPECT_EQ(s, width == 295 ? Sink::Ended : Sink::Step);
        }
        EXPECT_FALSE(t.whiteSinking().running);
        EXPECT_TRUE(t.white().shown);
        EXPECT_TRUE(t.red().shown);
        EXPECT_FALSE(t.shotEnabled()) << "the play is over";
        EXPECT_FALSE(t.aimEnabled());
    }
}

TEST(PoolTable, TheRedBallPottedComesBackBesideTheWhiteBall)
{
    // The distance of the return is drawn at random, so several seeds are tried against its range.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SetRandomSeed(seed);
        PoolTable t;
        t.setUp(1, 0);
        t.openPlay();
        t.place(Ball::White, 5000, 3240);
        // The red ball starts inside the box of pocket 0 and moves further into the corner, so a
        // single tick pots it.
        t.place(Ball::Red, 900, 5500);
        t.setDirection(Ball::Red, {-2000, 2000});
        DrawnBalls table(t);
        EXPECT_EQ(t.redTick(14, table), Roll::Potted);
        EXPECT_EQ(t.potted(), 0);
        EXPECT_FALSE(t.red().shown);
        EXPECT_EQ(t.red().top, 3240);
        // The red ball may come back on either side of the white one at 5000, so only the distance
        // counts: a whole number from 1000 to 3999.
        const double d = std::abs(t.red().left - 5000);
        EXPECT_GE(d, 1000) << seed;
        EXPECT_LT(d, 4000) << seed;
        EXPECT_EQ(d, std::floor(d));
        EXPECT_FALSE(t.shotEnabled());
        EXPECT_TRUE(t.redSinking().running);
        while (t.redSinkTick() == Sink::Step) {
        }
        EXPECT_TRUE(t.red().shown);
    }
}

TEST(PoolTable, AWhiteBallRollingStraightAtTheRedSendsItAlongTheLineOfCentres)
{
    PoolTable t;
    t.setUp(1, 0);
    t.openPlay();
    // The marker at its design place lies straight left of the white ball, behind the red.
    t.shoot(14);
    DrawnBalls table(t);
    Roll r = Roll::Moved;
    int ticks = 0;
    // The limit of 100 ticks keeps a missed touch from hanging the test; the check below then
    // fails because the result is still Moved.
    while ((r = t.whiteTick(14, table)) == Roll::Moved && ++ticks < 100) {
    }
    ASSERT_EQ(r, Roll::Touched);
    EXPECT_GT(table.reads, 0);
    // The white ball stands against the red one, which leaves to the left at about 9900.
    EXPECT_NEAR(t.white().left - t.red().left, 495, 25);
    EXPECT_TRUE(t.redMotion().rolling);
    EXPECT_NEAR(t.redMotion().dir.x, -9900, 400);
    EXPECT_EQ(t.redMotion().dir.y, 0);
    EXPECT_GT(t.whiteMotion().dir.x, 2500) << "a full-face hit turns the white ball back";
    EXPECT_LT(t.whiteMotion().dir.x, 3500);
    // The red ball takes over the white one's tick, so it goes on slowing from the same point and
    // does not start afresh.
    EXPECT_EQ(t.redMotion().tick, t.whiteMotion().tick);
    // The red ball rolls on to the left.
    const double before = t.red().left;
    EXPECT_EQ(t.redTick(14, table), Roll::Moved);
    EXPECT_LT(t.red().left, before);
}

TEST(PoolTable, ARedBallRollingIntoTheWhiteStartsItOnlyWhenItRests)
{
    for (bool whiteRolling : {false, true}) {
        PoolTable t;
        t.setUp(1, 0);
        t.openPlay();
        t.place(Ball::Red, 7000, 3240);
        t.setDirection(Ball::Red, {9900, 0});
        if (whiteRolling) {
            // The marker straight below the white ball gives it a vertical direction. Its own tick
            // is never called here, so it counts as rolling but stays in the red ball's way.
            AimAt(t, 8280, 5000);
            t.shoot(10);
        }
        const Vec whiteDir = t.whiteMotion().dir;
        DrawnBalls table(t);
        Roll r = Roll::Moved;
        for (int i = 0; i < 20 && r == Roll::Moved; ++i) r = t.redTick(14, table);
        ASSERT_EQ(r, Roll::Touched) << whiteRolling;
        EXPECT_LT(t.redMotion().dir.x, 0) << "the red ball comes back";
        if (whiteRolling) {
            // A white ball that already rolls keeps its direction; only a resting one is started
            // by the hit.
            EXPECT_EQ(t.whiteMotion().dir, whiteDir);
        } else {
            EXPECT_TRUE(t.whiteMotion().rolling);
            EXPECT_EQ(t.whiteMotion().tick, t.redMotion().tick);
            EXPECT_GT(t.whiteMotion().dir.x, 9000);
        }
    }
}

TEST(PoolTable, BallsMovingApartBothWaysAreNotTested)
{
    PoolTable t;
    t.setUp(1, 0);
    t.place(Ball::White, 5000, 3240);
    // The balls overlap, and the reader shows red everywhere, so only the check that they move
    // apart can keep this tick from being a touch.
    t.place(Ball::Red, 5300, 3240);
    t.shoot(14);
    t.setDirection(Ball::White, {-7000, 7000});
    Everywhere red(kPureRed);
    EXPECT_EQ(t.whiteTick(14, red), Roll::Moved);
    // Moving towards it, anything pure red ahead counts as the red ball.
    t.place(Ball::White, 4000, 3240);
    t.place(Ball::Red, 4600, 3240);
    t.shoot(14);
    t.setDirection(Ball::White, {7000, 0});
    // The result is not checked, since what counts is that the red ball was set rolling.
    t.whiteTick(14, red);
    EXPECT_TRUE(t.redMotion().rolling);
}

TEST(PoolTable, ARelayoutRebuildsTheMotionFromItsDesignCopies)
{
    PoolTable t;
    t.setUp(1, 0);
    t.openPlay();
    AimAt(t, 9000, 3240);
    t.shoot(14);
    DrawnBalls table(t);
    t.whiteTick(14, table);
    const BallMotion before = t.whiteMotion();
    // The offset shifts the left edge only, while tops and sizes are just scaled, as a layout that
    // centres the form across the screen does.
    const auto scaled = [](Disc d, double s, double o) {
        return Disc{o + d.left * s, d.top * s, d.width * s, d.height * s, d.shown};
    };
    t.rescale(1.28, 40, scaled(t.white(), 1.28, 40), scaled(t.red(), 1.28, 40), scaled(t.aim(), 1.28, 40),
              scaled(t.whiteSinking().disc, 1.28, 40), scaled(t.redSinking().disc, 1.28, 40));
    // The direction grows with the scale, 10000 * 1.28 = 12800, so a step covers the same share of
    // the table as before. The tick count is no length and stays.
    EXPECT_EQ(t.whiteMotion().dir, (Vec{12800, 0}));
    EXPECT_EQ(t.whiteMotion().centre.x, Int32(before.centre.x * 1.28));
    EXPECT_EQ(t.whiteMotion().tick, before.tick);
    EXPECT_EQ(t.white().left, 40 + 8476 * 1.28);
    // The shot goes on at the new scale and still meets the right cushion's new place.
    while (t.whiteMotion().dir.x > 0) t.whiteTick(14, table);
    EXPECT_EQ(t.white().left, 40 + 9600 * 1.28);
}

} // namespace pooltable
