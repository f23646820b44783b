// The maze chase's floor without a window: the box's step and its probes, the squares'
// open sides, the monsters' ways, their choice of step, the touch, over a reader that
// paints the floor's elements in the window's stacking order.
#include "core/runtime/Random.h"
#include "games/mazechase/MazeBoard.h"
#include "games/mazechase/MazeMonsters.h"
#include "MazeTestFloor.h"
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <queue>
#include <set>

namespace mazeboard {

using namespace qv;
using namespace qv::maze;

namespace {

using namespace mazetest;

// Builds a rectangle from a corner and borrowed size. The default is the box's size, 1695 by 1215,
// so a monster's place must pass a monster's rectangle as the third argument.
Rect At(int left, int top, const Rect& size = kBoxStart) { return {left, top, size.width, size.height}; }

// Collects the places monster m can get to from its start, as left and top, by a breadth-first
// walk. It asks free() about each way in kDirs and leaves tick() out, so the result holds what the
// walls and squares permit, whatever way a monster would prefer.
std::set<std::pair<int, int>> MonsterReach(Floor& floor, int m)
{
    Monsters monsters;
    std::set<std::pair<int, int>> seen{{kMonsterStart[m].left, kMonsterStart[m].top}};
    std::queue<Rect> todo;
    todo.push(kMonsterStart[m]);
    while (!todo.empty()) {
        const Rect r = todo.front();
        todo.pop();
        // free() is asked about the monster's stored place, so the monster has to stand on r
        // before its ways are tried.
        monsters.place(m, r);
        for (Dir d : kDirs) {
            if (!monsters.free(m, d, floor.scale, floor)) continue;
            const Rect n = Stepped(r, d);
            // insert() reports whether the place is new. Queuing only new places keeps the walk
            // from circling for ever.
            if (seen.insert({n.left, n.top}).second) todo.push(n);
        }
    }
    return seen;
}

// True when the two rectangles share more than margin on both axes. The comparisons are strict:
// with margin 60, a shared strip 60 wide does not count and one 61 wide does. With margin 0,
// rectangles that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b, int margin = 0)
{
    return a.left + margin < b.right() && b.left + margin < a.right() && a.top + margin < b.bottom() && b.top + margin < a.bottom();
}

} // namespace

TEST(MazeBoard, KeysGiveDirectionsAndStepsAre120)
{
    EXPECT_EQ(DirOfKey(37), static_cast<int>(Dir::Left));
    EXPECT_EQ(DirOfKey(39), static_cast<int>(Dir::Right));
    EXPECT_EQ(DirOfKey(38), static_cast<int>(Dir::Up));
    EXPECT_EQ(DirOfKey(40), static_cast<int>(Dir::Down));
    // 0 stands for a key that gives no direction.
    EXPECT_EQ(DirOfKey(88), 0);
    EXPECT_EQ(Stepped(kBoxStart, Dir::Left), At(4920, 3720));
    EXPECT_EQ(Stepped(kBoxStart, Dir::Down), At(5040, 3840));
}

TEST(MazeBoard, TheBoxStepsLeftThreeTimesFromItsStartThenAWallStopsIt)
{
    Floor floor;
    Rect box = kBoxStart;
    int steps = 0;
    // The cap of 50 steps ends the loop even if no wall stops the box; the count below then fails
    // instead of the test hanging.
    while (BoxMayStep(Dir::Left, box, floor.shown, floor.scale, floor) && steps < 50) {
        box = Stepped(box, Dir::Left);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    // Three steps of 120 from 5040 give 4680.
    EXPECT_EQ(box.left, 4680);
}

TEST(MazeBoard, ProbesLieFiftyBeyondTheSideAndStopAtTheFirstRedPoint)
{
    struct Case {
        Dir dir;
        // The probes run at 50, 100 and so on along the side. The box is 1215 high, and 23 probes
        // end at 1150; it is 1695 wide, and 33 probes end at 1650.
        int probes;        // on open floor, every point is read
        // The coordinate shared by the probes of one side, 50 outside the box: 5040 - 50 = 4990 on
        // the left, 6735 + 50 = 6785 on the right. -1 marks the axis along which the probes run.
        double fixedX, fixedY;
    };
    const Case cases[] = {
        {Dir::Left, 23, 4990, -1},
        {Dir::Right, 23, 6785, -1},
        {Dir::Up, 33, -1, 3670},
        {Dir::Down, 33, -1, 4985},
    };
    for (const Case& c : cases) {
        // Answers black everywhere, so nothing ends the probing early and the whole row of points
        // is noted in the order it was read.
        struct Recorder : ColourReader {
            std::vector<std::pair<double, double>> points;
            uint32_t at(double x, double y) override { points.emplace_back(x, y); return kBlack; }
        } rec;
        EXPECT_TRUE(BoxMayStep(c.dir, kBoxStart, {true, true, true, true}, Scale{}, rec));
        ASSERT_EQ(static_cast<int>(rec.points.size()), c.probes);
        for (size_t i = 0; i < rec.points.size(); ++i) {
            const auto [x, y] = rec.points[i];
            if (c.fixedX >= 0) {
                EXPECT_EQ(x, c.fixedX);
                EXPECT_EQ(y, kBoxStart.top + 50.0 * (i + 1));
            } else {
                EXPECT_EQ(y, c.fixedY);
                EXPECT_EQ(x, kBoxStart.left + 50.0 * (i + 1));
            }
        }
    }
    // A red point ends the test at once.
    struct AllRed : ColourReader {
        int reads = 0;
        uint32_t at(double, double) override { ++reads; return kRed; }
    } red;
    EXPECT_FALSE(BoxMayStep(Dir::Up, kBoxStart, {true, true, true, true}, Scale{}, red));
    // On open floor this side takes 33 reads, so a single read shows that the first red point
    // settles the answer.
    EXPECT_EQ(red.reads, 1);
    // Colours other than pure red (a monster, a green square, near-red) never stop the box.
    struct Colour : ColourReader {
        uint32_t c;
        explicit Colour(uint32_t v) : c(v) {}
        uint32_t at(double, double) override { return c; }
    };
    for (uint32_t c : {kMagenta, kBlue, kGreen, 0xFE0000u, 0xFF0100u}) {
        Colour reader(c);
        EXPECT_TRUE(BoxMayStep(Dir::Up, kBoxStart, {true, true, true, true}, Scale{}, reader)) << std::hex << c;
    }
}

TEST(MazeBoard, ProbesFollowTheLayoutScaleAndOffset)
{
    struct Recorder : ColourReader {
        std::vector<std::pair<double, double>> points;
        uint32_t at(double x, double y) override { points.emplace_back(x, y); return kBlack; }
    } rec;
    const Scale at{1.25, 600};
    // The result is not needed here; the call is made for the points it leaves in the recorder.
    BoxMayStep(Dir::Right, kBoxStart, {true, true, true, true}, at, rec);
    ASSERT_FALSE(rec.points.empty());
    // The offset is added after scaling and to x only: 6785 * 1.25 + 600 = 9081.25, while y is
    // 3770 * 1.25 = 4712.5.
    EXPECT_DOUBLE_EQ(rec.points[0].first, (5040 + 1745) * 1.25 + 600);
    EXPECT_DOUBLE_EQ(rec.points[0].second, (3720 + 50) * 1.25);
}

TEST(MazeBoard, TheBoxReachesEverySquareExactlyAndFromItsOpenSideOnly)
{
    Floor floor;
    // Maps each place the box can reach, as left and top, to the set of steps that lead into it.
    const auto reach = BoxReach(floor);
    // In the order of kSquares. A square entered by a step to the left is open on its right, one
    // entered by a step down is open at its top, and so on.
    const Dir open[4] = {Dir::Left, Dir::Down, Dir::Up, Dir::Right};   // the step that enters
    for (int k = 0; k < 4; ++k) {
        const Rect& q = kSquares[k];
        const auto it = reach.find({q.left, q.top});
        // Has to be an ASSERT, because the iterator is dereferenced on the next line.
        ASSERT_NE(it, reach.end()) << "square " << k;
        // Comparing the whole set also fails when a second direction leads into the square, not
        // just when the expected one is missing.
        EXPECT_EQ(it->second, std::set<Dir>{open[k]}) << "square " << k;
        // Every place of the box that overlaps the square lies on its open side: the box
        // never passes through the pocket's walls.
        for (const auto& [place, dirs] : reach) {
            const Rect r = At(place.first, place.second);
            // Places that share 60 or less with the square, half a step, are only passing by its
            // edge and are not judged.
            if (!Overlaps(r, q, 60)) continue;
            switch (open[k]) {
            // A box that enters by stepping left comes from larger x, so while it overlaps the
            // square its left edge may equal the square's but not lie beyond it. The other three
            // cases mirror this.
            case Dir::Left: EXPECT_GE(r.left, q.left) << k << " at " << r.left << "," << r.top; break;   // from the right
            case Dir::Right: EXPECT_LE(r.left, q.left) << k << " at " << r.left << "," << r.top; break;
            case Dir::Up: EXPECT_GE(r.top, q.top) << k << " at " << r.left << "," << r.top; break;
            case Dir::Down: EXPECT_LE(r.top, q.top) << k << " at " << r.left << "," << r.top; break;
            }
        }
    }
}

TEST(MazeBoard, TheHiddenSquaresPlaceIsFloorForTheBox)
{
    // With the bottom-left square hidden, its place is still reached the same way: the
    // walls of its pocket stop the box, not the square.
    Floor floor;
    floor.shown = {true, false, true, true};
    const auto reach = BoxReach(floor);
    const Rect& q = kSquares[1];
    EXPECT_TRUE(reach.count({q.left, q.top}));
    // The box never leaves the window's floor.
    for (const auto& [place, dirs] : reach) {
        EXPECT_GE(place.first, 0);
        EXPECT_GE(place.second, 0);
        // The floor is 11910 by 8235, so the box's corner can go no further than 11910 - 1695 =
        // 10215 and 8235 - 1215 = 7020.
        EXPECT_LE(place.first + kBoxStart.width, 11910);
        EXPECT_LE(place.second + kBoxStart.height, 8235);
    }
}

TEST(MazeMonsters, FreeColoursAreBlackWhiteAndYellowOnly)
{
    for (uint32_t c : {kBlack, kWhite, kYellow}) EXPECT_TRUE(MonsterMayEnter(c)) << std::hex << c;
    // The last two values are one unit away from yellow and from black: the colour has to match
    // exactly, and a near one blocks the monster.
    for (uint32_t c : {kRed, kGreen, kMagenta, kBlue, 0x808080u, 0xFFFF01u, 0x010101u}) EXPECT_FALSE(MonsterMayEnter(c)) << std::hex << c;
}

TEST(MazeMonsters, MonstersNeverEnterAShownSquareButCrossTheHiddenOne)
{
    for (int hidden = 0; hidden < 4; ++hidden) {
        Floor floor;
        floor.shown = {true, true, true, true};
        floor.shown[hidden] = false;
        // Gathered over both monsters, so it is enough that one of them can cross the hidden
        // square's place.
        bool crossedHidden = false;
        for (int m = 0; m < 2; ++m) {
            for (const auto& [left, top] : MonsterReach(floor, m)) {
                // Monster 0's start lends its size to both monsters, which holds only while they
                // are equally large.
                const Rect r = At(left, top, kMonsterStart[0]);
                for (int k = 0; k < 4; ++k) {
                    if (k == hidden) crossedHidden = crossedHidden || Overlaps(r, kSquares[k], 60);
                    else EXPECT_FALSE(Overlaps(r, kSquares[k], 60)) << "monster " << m << " in square " << k << " at " << left << "," << top;
                }
            }
        }
        EXPECT_TRUE(crossedHidden) << "hidden square " << hidden;
    }
}

// One tick of a monster at a place, the box at another: the step it takes.
TEST(MazeMonsters, EachMonsterStepsAlongItsPreferredAxisTowardsTheBox)
{
    struct Case {
        const char* what;
        int monster;
        Rect place;
        Rect box;
        char letter;
    };
    // On open floor around the box's start (no wall within reach of these probes).
    const Rect box = kBoxStart;   // centre 5887.5, 4327.5
    // Distances run between centres. At 3480, 3000 a monster's centre is 3967.5, 3487.5, so dx =
    // 1920 and dy = 840. Monster 0 goes horizontally when 4|dx| >= |dy|, here 7680 against 840:
    // right. Monster 1 asks for |dx| >= 4|dy|, here 1920 against 3360, which fails: down.
    const Case cases[] = {
        {"0: left of the box and above: horizontal first", 0, At(3480, 3000, kMonsterStart[0]), box, 'R'},
        {"0: 4|dx| >= |dy| still horizontal", 0, At(4200, 2040, kMonsterStart[0]), box, 'R'},
        {"1: left of the box and above: vertical first", 1, At(3480, 3000, kMonsterStart[0]), box, 'D'},
        {"1: |dx| >= 4|dy| horizontal", 1, At(2760, 3960, kMonsterStart[0]), box, 'R'},
        {"0: right of the box, a little below", 0, At(7800, 4080, kMonsterStart[0]), box, 'L'},
        {"1: right of the box and below: vertical first", 1, At(7800, 4800, kMonsterStart[0]), box, 'U'},
        {"0: straight above (dx = 0): vertical first, down", 0, At(5400, 2160, kMonsterStart[0]), box, 'D'},
        {"1: level (dy = 0): horizontal first", 1, At(3480, 3840, kMonsterStart[0]), box, 'R'},
    };
    for (const Case& c : cases) {
        SetRandomSeed(1);
        Floor floor;
        // The floor's own box is kept at the place handed to tick(), so what the probes read and
        // what the monster aims at agree.
        floor.box = c.box;
        Monsters monsters;
        monsters.place(c.monster, c.place);
        monsters.place(1 - c.monster, At(0, 0, kMonsterStart[0]));   // out of the way, on a wall
        // tick() moves only the monster whose turn it is, and a new Monsters begins with monster
        // 0. Without this line the cases for monster 1 would move the other one.
        monsters.setTurn(c.monster);
        const MonsterMove move = monsters.tick(c.box, floor.scale, floor);
        EXPECT_EQ(move.monster, c.monster) << c.what;
        EXPECT_EQ(move.letter, c.letter) << c.what;
        EXPECT_EQ(monsters.turn(), 1 - c.monster) << c.what;
    }
}

TEST(MazeMonsters, ABlockedWayGivesTheOtherAxisThenARandomFreeStepAndBoxedInNone)
{
    struct Grid : ColourReader {
        // Red beyond the sides given; black elsewhere.
        Rect me;
        std::set<Dir> blocked;
        // The sides are taken from me, which stays at the starting place while the monster moves.
        // A point beyond a corner lies on two sides and is red if either is blocked.
        uint32_t at(double x, double y) override
        {
            if (x < me.left && blocked.count(Dir::Left)) return kRed;
            if (x >= me.right() && blocked.count(Dir::Right)) return kRed;
            if (y < me.top && blocked.count(Dir::Up)) return kRed;
            if (y >= me.bottom() && blocked.count(Dir::Down)) return kRed;
            return kBlack;
        }
    };
    // The centre is 3247.5, 4087.5, so the box lies 2640 to the right and 240 below. Both monsters
    // therefore want right first and down second, and blocking these two leaves only the random
    // choice.
    const Rect me = At(2760, 3600, kMonsterStart[0]);
    struct Case {
        int monster;
        std::set<Dir> blocked;
        std::set<char> allowed;   // the step it may take
    };
    const Case cases[] = {
        {0, {Dir::Right}, {'D'}},                                  // horizontal blocked: vertical
        {0, {Dir::Right, Dir::Down}, {'L', 'U'}},                  // both blocked: a random free one
        {1, {Dir::Down, Dir::Right}, {'L', 'U'}},
        {0, {Dir::Right, Dir::Down, Dir::Left}, {'U'}},
        {1, {Dir::Left, Dir::Right, Dir::Up, Dir::Down}, {0}},     // boxed in: stays
    };
    // Where both wanted ways are blocked the step is drawn at random, so one seed could hit an
    // allowed letter by luck; twenty seeds try the draw repeatedly.
    for (int seed = 0; seed < 20; ++seed) {
        for (const Case& c : cases) {
            SetRandomSeed(static_cast<uint64_t>(seed));
            Grid grid;
            grid.me = me;
            grid.blocked = c.blocked;
            Monsters monsters;
            monsters.place(c.monster, me);
            monsters.setTurn(c.monster);
            const MonsterMove move = monsters.tick(kBoxStart, Scale{}, grid);
            // The letter is printed as a number because a monster that stays gives 0, which would
            // not show as a character.
            EXPECT_TRUE(c.allowed.count(move.letter)) << "monster " << c.monster << " took " << int(move.letter);
            const Rect now = monsters.at(c.monster);
            if (move.letter == 0) EXPECT_EQ(now, me);
            else EXPECT_EQ(std::abs(now.left - me.left) + std::abs(now.top - me.top), kStep);
        }
    }
}

TEST(MazeMonsters, ATouchNeedsTheInsetsOnBothAxes)
{
    const Rect box = kBoxStart;   // 5040..6735 x 3720..4935
    struct Case {
        Rect monster;
        bool touch;
    };
    // A monster is 975 wide and high and is drawn in by 240 at the left and right and by 120 at
    // the top and bottom; the comparison is strict. With left = 5040 - 975 + 241 its right inset
    // lies at 5041, just past the box's edge at 5040, and touches. One less puts it on 5040, which
    // does not.
    const Case cases[] = {
        {At(5400, 3840, kMonsterStart[0]), true},      // well inside
        {At(5040 - 975 + 241, 3840, kMonsterStart[0]), true},    // right inset just inside the box
        {At(5040 - 975 + 240, 3840, kMonsterStart[0]), false},   // right inset on the box's edge
        {At(6735 - 241, 3840, kMonsterStart[0]), true},     // left inset just inside
        {At(6735 - 240, 3840, kMonsterStart[0]), false},
        {At(5400, 3720 - 975 + 121, kMonsterStart[0]), true},
        {At(5400, 3720 - 975 + 120, kMonsterStart[0]), false},
        {At(5400, 4935 - 120, kMonsterStart[0]), false},
        {At(5400, 4935 - 121, kMonsterStart[0]), true},
        {At(480, 3840, kMonsterStart[0]), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Monsters::Touches(c.monster, box), c.touch) << c.monster.left << "," << c.monster.top;
}

TEST(MazeMonsters, MonstersTakeTurnsAndTouchOnlyAfterTheirOwnStep)
{
    SetRandomSeed(5);
    Floor floor;
    Monsters monsters;
    // Monster 1 stands on the box; monster 0 acts first and is far away.
    Rect box = kBoxStart;
    monsters.place(1, At(5400, 3840, kMonsterStart[0]));
    const MonsterMove first = monsters.tick(box, floor.scale, floor);
    EXPECT_EQ(first.monster, 0);
    // Monster 1 already overlaps the box, yet the result speaks only for the monster that has just
    // stepped.
    EXPECT_FALSE(first.touch);
    const MonsterMove second = monsters.tick(box, floor.scale, floor);
    EXPECT_EQ(second.monster, 1);
    // From 5400, 3840 a step of 120 in whichever direction still leaves the monster inside the
    // touching range, so the result does not depend on the way it takes.
    EXPECT_TRUE(second.touch);
    // Back at the start, the turn goes on.
    monsters.tick(box, floor.scale, floor);
    EXPECT_EQ(monsters.turn(), 1);
    monsters.backToStart();
    EXPECT_EQ(monsters.at(0), kMonsterStart[0]);
    EXPECT_EQ(monsters.at(1), kMonsterStart[1]);
    EXPECT_EQ(monsters.turn(), 1);
}

} // namespace mazeboard
