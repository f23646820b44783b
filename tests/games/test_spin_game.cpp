// Spin without its windows: the rings of both games, the directions, the draw, the
// countdown, the turning, the shots, the explosions, the lives, the bonus and the flight.
#include "core/runtime/Random.h"
#include "games/spin/SpinGame.h"
#include <gtest/gtest.h>
#include <set>

namespace spingame {

using namespace qv;
using namespace qv::spin;

namespace {

// n different gun images, each a clockwise step after the one before, once round.
void ExpectClockwiseRing(const Ring& ring, int n)
{
    // Fatal on purpose: the loop below indexes gunImage up to n - 1, so a ring of the wrong size
    // must stop the check here.
    ASSERT_EQ(static_cast<int>(ring.gunImage.size()), n);
    EXPECT_EQ(std::set<int>(ring.gunImage.begin(), ring.gunImage.end()).size(), static_cast<size_t>(n));
    // The steps between neighbours, each taken modulo 36, must add up to exactly one turn. An
    // image out of order would still give positive steps, but their sum would come to 72 or more.
    int turn = 0;
    for (int i = 0; i < n; ++i) {
        // Adding 36 before the remainder keeps a step over the top of the circle positive: from
        // image 35 to image 1 is -34 + 36 = 2. A step of 0 would mean two neighbours sharing one
        // image.
        const int step = (ring.gunImage[static_cast<size_t>((i + 1) % n)] - ring.gunImage[static_cast<size_t>(i)] + 36) % 36;
        EXPECT_GT(step, 0) << "target " << i;
        turn += step;
    }
    EXPECT_EQ(turn, 36);
    // hasTarget has one flag for each direction, so the number of set flags must equal the number
    // of targets, or turning would stop at an empty direction or pass over a target.
    int marked = 0;
    for (bool b : ring.hasTarget) marked += b;
    EXPECT_EQ(marked, n);
}

TEST(SpinRing, EveryRingFromTwoToSixteenPointsTheGunClockwiseAtDifferentImages)
{
    for (int n = 2; n <= 16; ++n) {
        SCOPED_TRACE(n);
        ExpectClockwiseRing(AimTextTargets(n), n);
        ExpectClockwiseRing(AimPicSoundTargets(n), n);
    }
}

// Pins the exact images for eight targets. The steps of the text ring are 8, 4, 2, 4, 8, 4, 2 and
// 4, which make 36; the first entry is also the image the gun starts with.
TEST(SpinRing, EightTargetsGiveTheKnownImages)
{
    const Ring text = AimTextTargets(8);
    EXPECT_EQ(text.gunImage, (std::vector<int>{23, 31, 35, 1, 5, 13, 17, 19}));
    EXPECT_EQ(text.startImage(), 23);
    EXPECT_EQ(text.spareRoom, 1000);
    for (const Rect& t : text.targets) EXPECT_DOUBLE_EQ(t.width, 1935 + 1000);
    const Ring ps = AimPicSoundTargets(8);
    EXPECT_EQ(ps.gunImage, (std::vector<int>{24, 30, 34, 2, 6, 12, 16, 20}));
    for (const Rect& t : ps.targets) {
        EXPECT_DOUBLE_EQ(t.width, 1725);
        EXPECT_DOUBLE_EQ(t.height, 1725);
    }
}

TEST(SpinRing, TextTargetsLieOnTheWideEllipseAndTheSpareRoomGrowsThemOutward)
{
    // Four targets: no nudges. Target 0 (up and left) stands on the ellipse 1.8 R
    // across; the spare room widens it and moves it left by gap x f.
    const Ring ring = AimTextTargets(4);
    // A positive gap is a precondition of the test: with 0 the shift and the widening below would
    // vanish and the loop would prove only the ellipse.
    const double gap = ring.spareRoom;
    ASSERT_GT(gap, 0);
    for (int i = 0; i < 4; ++i) {
        const double a = TargetAngle(i, 4) / kDegreesPerRadian;
        // 1.8 x 2800 = 5040 is half the width of the ellipse, while its half height stays 2800, as
        // the centreY check shows.
        const double centre = 5940 + 1.8 * 2800 * std::cos(a);
        // The fraction f runs from 1 on the vertical centre line to 0 at the far left or right. At
        // d = 1260 it is 0.75, so a target on the left moves its left edge by 0.75 gap and one on
        // the right by 0.25 gap, which mirrors the two sides.
        const double d = std::abs(centre - 5940), f = (5040 - d) / 5040;
        const double shift = centre < 5940 ? gap * f : gap * (1 - f);
        EXPECT_NEAR(ring.targets[static_cast<size_t>(i)].left, centre - 1935 / 2.0 - shift, 1e-6) << i;
        EXPECT_NEAR(ring.targets[static_cast<size_t>(i)].centreY(), 4740 + 2800 * std::sin(a), 1e-6) << i;
        EXPECT_DOUBLE_EQ(ring.targets[static_cast<size_t>(i)].width, 1935 + gap);
    }
}

TEST(SpinRing, NudgesMoveTheNamedTargets)
{
    // With 12 targets, target 2 moves 840 right and 120 up of where 12 would put it.
    const Ring ring = AimTextTargets(12);
    const double a = TargetAngle(2, 12) / kDegreesPerRadian;
    const double x = 5940 + 2800 * std::cos(a);
    // Dividing by 1.25 adds 0.8 of the distance from the centre, which gives the same factor of
    // 1.8. The form holds for a target right of the centre, as target 2 of 12 is.
    const double centreX = x + std::abs(x - 5940) / 1.25;
    const double left = centreX - 1935 / 2.0 + 840;
    // The spare room moves it again; its top has no share in that.
    EXPECT_DOUBLE_EQ(ring.targets[2].top, 4740 + 2800 * std::sin(a) - 975 / 2.0 - 120);
    // The spare room changes both the left edge and the width, so the horizontal check is a bound
    // against the left edge before widening, while the top can be checked exactly.
    EXPECT_GT(ring.targets[2].left + ring.targets[2].width, left);
}

// The smallest rings: one target has no neighbour to share room with, so it keeps the plain width
// of 1935, and zero targets give an empty list.
TEST(SpinRing, ASinglePairHasNoSpareRoomAndOneDirection)
{
    const Ring text = AimTextTargets(1);
    ASSERT_EQ(text.targets.size(), 1u);
    EXPECT_EQ(text.spareRoom, 0);
    EXPECT_DOUBLE_EQ(text.targets[0].width, 1935);
    EXPECT_EQ(text.gunImage.size(), 1u);
    EXPECT_EQ(AimPicSoundTargets(1).gunImage.size(), 1u);
    EXPECT_TRUE(AimTextTargets(0).targets.empty());
}

TEST(SpinRing, PicSoundTargetsStayInsideTheWindowMargins)
{
    // The tolerance is allowed only on the right and bottom edges, which are sums of two doubles;
    // the left and top edges must keep their margins exactly.
    for (int n = 2; n <= 16; ++n) {
        for (const Rect& t : AimPicSoundTargets(n).targets) {
            EXPECT_GE(t.left, 240) << n;
            EXPECT_LE(t.left + t.width, kInnerWidth - 240 + 1e-6) << n;
            EXPECT_GE(t.top, 500) << n;
            EXPECT_LE(t.top + t.height, kInnerHeight - 480 + 1e-6) << n;
        }
    }
}

// Angles grow clockwise because y grows downward. Fractions are cut off, so straight down gives 89
// and not 90, and the image is then taken from the whole degrees: (100, 9) is 5 degrees and rounds
// up to image 1, (100, 8) is 4 degrees and rounds down to 0.
TEST(SpinRing, DirectionsAreWholeDegreesRoundedDownAndImagesRoundToTheNearestTen)
{
    struct Case {
        double x, y;
        int degrees, image;
    } cases[] = {
        {100, 0, 0, 0}, {0, 100, 89, 9}, {-100, 0, 179, 18}, {0, -100, 270, 27},
        {100, 1, 0, 0}, {100, -1, 359, 0}, {100, 9, 5, 1}, {100, 8, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectionDegrees(0, 0, c.x, c.y), c.degrees) << c.x << "," << c.y;
        EXPECT_EQ(GunImageOf(c.degrees), c.image) << c.degrees;
    }
    // 355 rounds up to 36, which must wrap to image 0 because the images run from 0 to 35.
    EXPECT_EQ(GunImageOf(355), 0) << "modulo 36";
}

// ---------------------------------------------------------------- the game

std::vector<QString> Texts(const char* stem, int n)
{
    // Gives numbered texts that all differ, such as p0, p1 and p2, so a pair can be told by its
    // text alone.
    std::vector<QString> v;
    for (int i = 0; i < n; ++i) v.push_back(QString::fromLatin1(stem) + QString::number(i));
    return v;
}

// Deals a game on a text ring with a fixed seed, so the draw is the same in each run. Without
// given answers they become a0, a1 and so on, which makes exactly one target right for each
// question.
SpinGame Dealt(int n, bool listens = false, std::vector<QString> answers = {})
{
    SetRandomSeed(7);
    if (answers.empty()) answers = Texts("a", n);
    SpinGame g;
    g.deal(Texts("p", n), answers, n, AimTextTargets(n), listens);
    return g;
}

// Finds the first standing position whose answer does or does not match the question, or -1 if
// there is none. It compares texts and not pair numbers, because a twin answer also counts as
// right.
int PositionOf(const SpinGame& g, bool right)
{
    for (int p = 0; p < g.size(); ++p)
        if (g.slotStanding(p) && (g.slotAnswer(p) == g.answer(g.question())) == right) return p;
    return -1;
}

// Needs a valid position and a phase in which the keys are on: a refused turn leaves the selection
// where it is and the loop would not end.
void SelectPosition(SpinGame& g, int p)
{
    while (g.selected() != p) g.turnRight();
}

// Ticks an explosion to its end and returns the number of ticks, the finishing one included. An
// explosion must be under way when it is called.
int RunExplosion(SpinGame& g)
{
    int ticks = 0;
    while (!g.explosionTick().done) ++ticks;
    return ticks + 1;
}

TEST(SpinGameTest, TheDrawPutsEveryPairOnItsOwnTarget)
{
    const SpinGame g = Dealt(12);
    ASSERT_EQ(g.size(), 12);
    // Twelve different positions in the set prove that no two pairs were drawn onto the same
    // target.
    std::set<int> positions;
    for (int i = 0; i < 12; ++i) {
        positions.insert(g.slotOf(i));
        EXPECT_EQ(g.slotAnswer(g.slotOf(i)), g.answer(i));
    }
    EXPECT_EQ(positions.size(), 12u);
    // A question starts at 500 points for each pair still open plus 3000, here 12 x 500 + 3000 =
    // 9000.
    EXPECT_EQ(g.points(), 9000);
    EXPECT_EQ(g.phase(), Phase::Aiming);
    EXPECT_EQ(g.gunImage(), g.ring().startImage());
    EXPECT_EQ(g.lives(), 3);
    SpinGame more;
    more.deal(Texts("p", 20), Texts("a", 20), 20, AimTextTargets(16), false);
    EXPECT_EQ(more.size(), 16) << "sixteen at most";
}

TEST(SpinGameTest, ThePointsFallByFiveHundredToExactlyZeroAndThenTheTimeUpTakesALife)
{
    SpinGame g = Dealt(16);
    EXPECT_EQ(g.points(), 11000);
    // countdownTick returns true only on the tick that reaches zero, so the loop counts the 21
    // before it. 11000 / 500 = 22 ticks, half a second each.
    int ticks = 0;
    while (!g.countdownTick()) ++ticks;
    EXPECT_EQ(ticks + 1, 22) << "11 seconds";
    EXPECT_EQ(g.points(), 0);
    EXPECT_EQ(g.phase(), Phase::TimeUp);
    EXPECT_FALSE(g.keysOn());
    EXPECT_FALSE(g.countdownTick()) << "the countdown has stopped";
    const int question = g.question();
    // The time-up sequence has ten ticks: two that show the shot line, then eight explosion
    // frames. The third tick is therefore the first with a frame to show, frame 0.
    const ExplosionStep first = g.explosionTick();
    EXPECT_TRUE(first.line);
    EXPECT_EQ(first.show, -1);
    EXPECT_TRUE(g.explosionTick().line);
    const ExplosionStep third = g.explosionTick();
    EXPECT_FALSE(third.line);
    EXPECT_EQ(third.show, 0);
    // Three ticks were taken by hand above, so the helper must report the other seven.
    EXPECT_EQ(RunExplosion(g) + 3, 10);
    EXPECT_EQ(g.phase(), Phase::LifeLost);
    EXPECT_EQ(g.lives(), 2);
    g.lifeBoxClosed();
    EXPECT_EQ(g.phase(), Phase::Aiming);
    EXPECT_EQ(g.question(), question) << "the same question";
    EXPECT_EQ(g.points(), 11000);
}

TEST(SpinGameTest, TurningSkipsDirectionsWithoutATargetAndWrapsRound)
{
    SpinGame g = Dealt(8);
    const std::vector<int>& images = g.ring().gunImage;
    EXPECT_TRUE(g.turnLeft());
    EXPECT_EQ(g.selected(), 7);
    // previous() names the position just left, so that a window can restore its look after a turn.
    EXPECT_EQ(g.previous(), 0);
    EXPECT_EQ(g.gunImage(), images[7]);
    EXPECT_TRUE(g.turnRight());
    EXPECT_TRUE(g.turnRight());
    EXPECT_EQ(g.selected(), 1);
    EXPECT_EQ(g.gunImage(), images[1]);
    EXPECT_DOUBLE_EQ(g.gunHeading(), images[1] * 10 / kDegreesPerRadian);
}

TEST(SpinGameTest, ARightHitAddsThePointsLeftAndClearsTheTarget)
{
    SpinGame g = Dealt(8);
    for (int i = 0; i < 9; ++i) g.countdownTick();
    // Nine ticks take 4500 from the 7000 that eight pairs start with, and the 2500 left must be
    // what the hit adds to the total.
    EXPECT_EQ(g.points(), 7000 - 4500);
    const int right = PositionOf(g, true);
    SelectPosition(g, right);
    EXPECT_EQ(g.shoot(), ShotKind::Right);
    EXPECT_FALSE(g.keysOn());
    EXPECT_FALSE(g.countdownRuns());
    EXPECT_EQ(g.shoot(), ShotKind::Ignored) << "during the explosion";
    EXPECT_FALSE(g.turnLeft());
    EXPECT_EQ(RunExplosion(g), 8);
    EXPECT_EQ(g.total(), 2500);
    EXPECT_EQ(g.answeredCount(), 1);
    EXPECT_FALSE(g.slotStanding(right));
    EXPECT_EQ(g.phase(), Phase::Aiming);
    EXPECT_FALSE(g.answered(g.question()));
    // One pair is answered, so the next question starts from the seven still open: 6500.
    EXPECT_EQ(g.points(), 7 * 500 + 3000);
    // A shot at the cleared target shows only its line.
    SelectPosition(g, right);
    EXPECT_EQ(g.shoot(), ShotKind::Cleared);
    EXPECT_EQ(g.phase(), Phase::Aiming);
}

TEST(SpinGameTest, TwoTargetsWithTheSameAnswerAreBothRightAndTheFirstShootsAtTimeUp)
{
    SpinGame g = Dealt(4, false, {QStringLiteral("same"), QStringLiteral("same"), QStringLiteral("b"), QStringLiteral("c")});
    int q = 0;
    // Answers questions until one with the doubled answer comes up. At most two others can come
    // before it, so the counter is only a stop against an endless loop.
    while (g.answer(g.question()) != QStringLiteral("same") && q++ < 4) {
        SelectPosition(g, PositionOf(g, true));
        g.shoot();
        RunExplosion(g);
    }
    ASSERT_EQ(g.answer(g.question()), QStringLiteral("same"));
    std::vector<int> same;
    for (int p = 0; p < 4; ++p)
        if (g.slotAnswer(p) == QStringLiteral("same")) same.push_back(p);
    ASSERT_EQ(same.size(), 2u);
    EXPECT_EQ(g.timeUpShooter(), same[0]);
    // Picks the twin that does not belong to the question's own pair, so the hit below can be
    // right only if the texts are compared.
    const int other = g.slotOf(g.question()) == same[0] ? same[1] : same[0];
    SelectPosition(g, other);
    EXPECT_EQ(g.shoot(), ShotKind::Right);
}

TEST(SpinGameTest, ThreeLivesLostEndTheGame)
{
    SpinGame g = Dealt(8);
    // Each round loses one life, and the lives left count down 2, 1, 0. Closing the box after the
    // last one must lead to Over and not back to Aiming.
    for (int life = 2; life >= 0; --life) {
        SelectPosition(g, PositionOf(g, false));
        EXPECT_EQ(g.shoot(), ShotKind::Wrong);
        EXPECT_EQ(RunExplosion(g), 8);
        EXPECT_EQ(g.lives(), life);
        g.lifeBoxClosed();
    }
    EXPECT_EQ(g.phase(), Phase::Over);
    EXPECT_FALSE(g.keysOn());
    EXPECT_FALSE(g.countdownRuns());
    EXPECT_EQ(g.shoot(), ShotKind::Ignored);
    EXPECT_FALSE(g.turnRight());
}

TEST(SpinGameTest, WinningAddsThreeThousandALifeAndTheGunFliesOff)
{
    SpinGame g = Dealt(8);
    SelectPosition(g, PositionOf(g, false));
    g.shoot();
    RunExplosion(g);
    g.lifeBoxClosed();
    int total = 0;
    while (g.phase() == Phase::Aiming) {
        // The points are added up before the shot, because the explosion's end already moves on to
        // the next question and resets them. One life was lost above, so the bonus is for two.
        total += g.points();
        SelectPosition(g, PositionOf(g, true));
        ASSERT_EQ(g.shoot(), ShotKind::Right);
        RunExplosion(g);
    }
    EXPECT_EQ(g.phase(), Phase::Won);
    EXPECT_EQ(g.total(), total + 2 * 3000);
    EXPECT_FALSE(g.keysOn());
    g.startFlight(5940, 4740);
    EXPECT_EQ(g.phase(), Phase::Flight);
    EXPECT_TRUE(g.keysOn()) << "Left and Right turn the gun in the flight";
    EXPECT_EQ(g.shoot(), ShotKind::Ignored);
    // In the flight every direction counts as having a target, so a turn moves the gun by one
    // image instead of jumping to the next target.
    for (bool b : g.ring().hasTarget) EXPECT_TRUE(b);
    int ticks = 0;
    FlightStep s;
    do {
        const int image = g.gunImage();
        const double x = g.flightX(), y = g.flightY();
        s = g.flightTick(360, 360, 0, 0, 11910, 8235);
        if (s.moved) {
            // Accepts one image either way: a difference of 1 gives |1 - 18| = 17 and one of -1,
            // wrapped to 35, gives 17 too, while 0 gives 18 and 2 gives 16.
            EXPECT_EQ(std::abs((g.gunImage() - image + 36) % 36 - 18), 17) << "one image a tick";
            EXPECT_NEAR(std::hypot(g.flightX() - x, g.flightY() - y), 240, 1e-9);
        }
        ++ticks;
    } while (!s.ended && ticks < 300);
    EXPECT_LT(ticks, 200);
    EXPECT_EQ(g.phase(), Phase::Landed);
    EXPECT_TRUE(g.turnLeft()) << "the gun still turns after the flight";
}

TEST(SpinGameTest, AListeningGameWaitsForTheSoundAtEveryNewQuestionAndLife)
{
    SpinGame g = Dealt(6, true);
    EXPECT_EQ(g.phase(), Phase::Listening);
    EXPECT_FALSE(g.keysOn());
    EXPECT_FALSE(g.countdownTick());
    EXPECT_EQ(g.shoot(), ShotKind::Ignored);
    // Only the end of the sound moves the game from Listening to Aiming; until then keys, shots
    // and countdown are refused.
    g.soundHeard();
    EXPECT_EQ(g.phase(), Phase::Aiming);
    g.soundHeard();
    EXPECT_EQ(g.phase(), Phase::Aiming) << "a stray end changes nothing";
    SelectPosition(g, PositionOf(g, false));
    g.shoot();
    RunExplosion(g);
    g.lifeBoxClosed();
    EXPECT_EQ(g.phase(), Phase::Listening);
    g.soundHeard();
    SelectPosition(g, PositionOf(g, true));
    g.shoot();
    RunExplosion(g);
    EXPECT_EQ(g.phase(), Phase::Listening);
    // The last life lost: a late end does not bring the game back.
    for (int i = 0; i < 2; ++i) {
        // The sound must end before each shot, since turning is refused while listening and the
        // selection helper would never reach its target. With the life lost above, these two
        // rounds use up all three.
        g.soundHeard();
        SelectPosition(g, PositionOf(g, false));
        g.shoot();
        RunExplosion(g);
        g.lifeBoxClosed();
    }
    EXPECT_EQ(g.phase(), Phase::Over);
    g.soundHeard();
    EXPECT_EQ(g.phase(), Phase::Over);
    EXPECT_FALSE(g.keysOn());
}

} // namespace

} // namespace spingame
