// Jump! without its window: the five maps against the facts of the game, the boxes the
// figure can reach on each, the colour probes, the figure's moves, the question cycle
// with its scoring and its level ends, the moving platforms, the hazards and the air.
#include "JumpTestSearch.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include "activities/frame/KeptValues.h"
#include "games/jump/JumpEngine.h"
#include "../support/QvTest.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace jumpgame {

using namespace qv;
using namespace qv::jump;

namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// A Text Match exercise of the given answers ("question i" asks answer i).
void SetPairs(const std::vector<QString>& answers, int kind = 1001)
{
    ProgramState& st = state();
    const int n = static_cast<int>(answers.size());
    st.ItemCount = n;
    st.LeftItems.redim(0, std::max(n - 1, 0));
    st.RightItems.redim(0, std::max(n - 1, 0));
    for (int i = 0; i < n; ++i) {
        st.LeftItems(i) = QStringLiteral("question %1").arg(i);
        st.RightItems(i) = answers[static_cast<size_t>(i)];
    }
    st.ExerciseKindCode = kind;
}

std::vector<QString> Numbered(int n)
{
    std::vector<QString> v;
    for (int i = 0; i < n; ++i) v.push_back(QStringLiteral("answer %1").arg(i));
    return v;
}

class JumpGame : public qvtest::QvTest {
protected:
    void SetUp() override
    {
        QvTest::SetUp();
        activity::ResetKeptValues();
        SetRandomSeed(57);
    }
    // A game on open ground: no pictures read (the probes see blocks only).
    static JumpEngine Bare(int level) { return JumpEngine(level, PictureReader{}); }
    // The first visible box with (or without) the right letter.
    static int BoxOf(const JumpEngine& g, bool right)
    {
        for (int b = 0; b < kBoxes; ++b) {
            const LetterBox& box = g.boxes[static_cast<size_t>(b)];
            if (box.visible && (g.candidate(box.slot) == state().JumpAnswers(g.pair())) == right) return b;
        }
        return -1;
    }
    // The figure put on box b and the touch test run.
    static Touch TouchBox(JumpEngine& g, int b)
    {
        g.figure.left = g.boxes[static_cast<size_t>(b)].r.left;
        g.figure.top = g.boxes[static_cast<size_t>(b)].r.top;
        const Touch t = g.answerTick();
        g.figure.left = 11000;   // well away from every box
        return t;
    }
};

// ----- the maps ------------------------------------------------------------------------

struct MapFacts {
    int level;
    Point figure, monster1, monster2;
    int solids, crumbles, upSpikes;
    Rect floor;
    Rect lift;
    long liftColour;
    Rect movingFloor;
    long floorColour;
    std::set<int> hiddenSolids, hiddenCrumbles, hiddenUpSpikes;
    int liftTop, liftBottom, floorRange, floorStep, monster1Right, monster2Left, waterTop;
};

const MapFacts kFacts[] = {
    {1, {1800, 5880}, {2400, 1320}, {7320, 6000}, 28, 28, 7, {720, 6360, 9735, 255}, {720, 5760, 735, 135}, kRed,
     {3720, 3000, 1455, 135}, kRed, {}, {}, {}, 3480, 5760, 2000, 30, 6150, 2320, 0},
    {2, {1800, 5160}, {2520, 360}, {5760, 2880}, 31, 37, 7, {720, 6360, 9735, 255}, {6240, 6240, 1095, 135}, kRed,
     {720, 1800, 1455, 135}, kRed, {}, {}, {}, 1560, 6240, 3960, 30, 6270, 760, 0},
    {3, {4080, 5880}, {840, 3720}, {9840, 360}, 44, 37, 7, {720, 6360, 3975, 255}, {4680, 6360, 1095, 135}, kBlue,
     {4560, 1320, 1695, 135}, kRed, {23, 35}, {4, 13, 19, 24, 31, 33, 34}, {1, 4}, 720, 6360, 3960, 30, 7560, 840, 0},
    {4, {2280, 1440}, {1560, 3840}, {8760, 960}, 44, 37, 7, {720, 6360, 3975, 255}, {9360, 6360, 855, 135}, kBlue,
     {1440, 3360, 1695, 135}, kBlue, {},
     {0, 2, 3, 4, 7, 9, 10, 12, 13, 15, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28, 32, 33, 35, 36}, {1, 4}, 720, 6360, 3960,
     30, 8760, 760, 5000},
    {5, {2280, 1440}, {1560, 2280}, {8640, 840}, 44, 37, 11, {720, 6360, 3975, 255}, {9360, 6360, 855, 135}, kBlue,
     {1440, 3360, 1695, 135}, kBlue, {7, 11, 15, 19, 26, 29, 31, 36, 41}, {}, {}, 720, 6360, 6120, 60, 8760, 760, 4800},
};

TEST(JumpMaps, EveryMapHoldsTheFactsOfItsLevel)
{
    for (const MapFacts& f : kFacts) {
        SCOPED_TRACE(f.level);
        const LevelMap& m = Level(f.level);
        EXPECT_EQ(m.figure.left, f.figure.left);
        EXPECT_EQ(m.figure.top, f.figure.top);
        EXPECT_EQ(m.monster1.left, f.monster1.left);
        EXPECT_EQ(m.monster1.top, f.monster1.top);
        EXPECT_EQ(m.monster2.left, f.monster2.left);
        EXPECT_EQ(m.monster2.top, f.monster2.top);
        ASSERT_EQ(static_cast<int>(m.solids.size()), f.solids);
        ASSERT_EQ(static_cast<int>(m.crumbles.size()), f.crumbles);
        EXPECT_EQ(m.spikes.size(), 4u);
        ASSERT_EQ(static_cast<int>(m.upSpikes.size()), f.upSpikes);
        // The walls, the ceiling and the small red block of every level.
        EXPECT_EQ(m.solids[0].r, (Rect{480, 0, 255, 6615}));
        EXPECT_EQ(m.solids[1].r, (Rect{10200, 0, 255, 6375}));
        EXPECT_EQ(m.solids[22].r, (Rect{720, 0, 9735, 255}));
        EXPECT_EQ(m.solids[20].r, (Rect{7920, 6360, 135, 135}));
        for (int i : {0, 1, 20, 22, 3}) EXPECT_EQ(m.solids[static_cast<size_t>(i)].colour, kRed) << i;
        EXPECT_EQ(m.solids[3].r, f.floor);
        EXPECT_EQ(m.solids[kLiftBlock].r, f.lift);
        EXPECT_EQ(m.solids[kLiftBlock].colour, f.liftColour);
        EXPECT_EQ(m.solids[kFloorBlock].r, f.movingFloor);
        EXPECT_EQ(m.solids[kFloorBlock].colour, f.floorColour);
        EXPECT_EQ(m.liftTop, f.liftTop);
        EXPECT_EQ(m.liftBottom, f.liftBottom);
        EXPECT_EQ(m.floorRange, f.floorRange);
        EXPECT_EQ(m.floorStep, f.floorStep);
        EXPECT_EQ(m.monster1Right, f.monster1Right);
        EXPECT_EQ(m.monster2Left, f.monster2Left);
        EXPECT_EQ(m.waterTopLimit, f.waterTop);
        // Solid blocks are red or blue, crumbling ones black (white spares), and exactly
        // the listed ones start hidden, right of the right wall.
        for (size_t i = 0; i < m.solids.size(); ++i) {
            const Block& b = m.solids[i];
            EXPECT_TRUE(b.colour == kRed || b.colour == kBlue) << "solid " << i;
            EXPECT_EQ(b.hidden, f.hiddenSolids.count(static_cast<int>(i)) == 1) << "solid " << i;
            EXPECT_GT(b.r.width, 0) << "solid " << i;
        }
        for (size_t i = 0; i < m.crumbles.size(); ++i) {
            const Block& b = m.crumbles[i];
            EXPECT_EQ(b.hidden, f.hiddenCrumbles.count(static_cast<int>(i)) == 1) << "crumbling " << i;
            EXPECT_EQ(b.colour, b.hidden ? kWhite : kBlack) << "crumbling " << i;
            EXPECT_GT(b.r.width, 0) << "crumbling " << i;
        }
        for (size_t i = 0; i < m.upSpikes.size(); ++i)
            EXPECT_EQ(m.upSpikes[i].hidden, f.hiddenUpSpikes.count(static_cast<int>(i)) == 1) << "standing spike " << i;
        const auto outside = [](const Block& b) { return b.r.left >= 10560 && b.r.right() <= 11640 + 615; };
        for (const std::vector<Block>* list : {&m.solids, &m.crumbles, &m.upSpikes})
            for (const Block& b : *list)
                if (b.hidden) EXPECT_TRUE(outside(b)) << b.r.left << "," << b.r.top;
        if (f.level == 5) {
            for (const Block& s : m.upSpikes) {
                EXPECT_GE(s.r.top, 6060);
                EXPECT_LE(s.r.bottom(), 6405);
            }
        }
    }
}

TEST(JumpMaps, LevelOneIsTheGivenMap)
{
    const LevelMap& m = Level(1);
    EXPECT_EQ(m.solids[14].r, (Rect{8880, 1680, 135, 2895}));
    EXPECT_EQ(m.solids[27].colour, kBlue);
    EXPECT_EQ(m.crumbles[16].r, (Rect{2640, 3480, 735, 135}));
    EXPECT_EQ(m.spikes[3].r, (Rect{9840, 240, 375, 255}));
    EXPECT_EQ(m.upSpikes[1].r, (Rect{9000, 6240, 495, 255}));
    EXPECT_EQ(m.boxes[0].left, 8520);
    EXPECT_EQ(m.boxes[0].top, 2520);
    EXPECT_EQ(m.boxes[47].left, 2400);
    EXPECT_EQ(m.boxes[47].top, 5280);
}

// Every box of the designed levels lies in the play area, apart from the others and
// clear of every block and spike; no two blocks of a list stand on the same place.
TEST(JumpMaps, DesignedBoxesLieInThePlayAreaClearOfBlocksAndSpikes)
{
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const LevelMap& m = Level(level);
        std::set<std::pair<int, int>> places;
        for (int b = 0; b < kBoxes; ++b) {
            const Rect box{m.boxes[static_cast<size_t>(b)].left, m.boxes[static_cast<size_t>(b)].top, kBoxSide, kBoxSide};
            EXPECT_TRUE(places.insert({box.left, box.top}).second) << "box " << b << " twice";
            EXPECT_GE(box.left, 735) << "box " << b;
            EXPECT_LE(box.right(), 10200) << "box " << b;
            EXPECT_GE(box.top, 255) << "box " << b;
            EXPECT_LE(box.bottom(), 6360) << "box " << b;
            for (const std::vector<Block>* list : {&m.solids, &m.crumbles, &m.spikes, &m.upSpikes})
                for (size_t i = 0; i < list->size(); ++i)
                    if (!(*list)[i].hidden)
                        EXPECT_FALSE(Overlap(box, (*list)[i].r)) << "box " << b << " meets " << (*list)[i].r.left << ","
                                                                 << (*list)[i].r.top;
        }
        for (const std::vector<Block>* list : {&m.solids, &m.crumbles}) {
            std::set<std::pair<int, int>> at;
            for (const Block& b : *list) EXPECT_TRUE(at.insert({b.r.left, b.r.top}).second) << b.r.left << "," << b.r.top;
        }
    }
}

// Every box of a level can be touched from the start place within the air of one
// question (the water at its highest), spikes avoided. Levels 2 to 5 are designed so
// wherever the lift and the moving floor stand: at their start places, at their other
// ends, or away (a learner needs to wait for neither); level 1's map is given, and the
// boxes it leaves out are reported.
TEST(JumpMaps, EveryBoxCanBeReachedWithinOneQuestionsAir)
{
    enum Platforms { AtStart, AtOtherEnds, Away };
    for (Platforms where : {AtStart, AtOtherEnds, Away}) {
        for (int level = 1; level <= 5; ++level) {
            if (level == 1 && where == AtOtherEnds) continue;
            JumpEngine g(level);
            Block& lift = g.solids[kLiftBlock];
            Block& floor = g.solids[kFloorBlock];
            if (where == Away) lift.hidden = floor.hidden = true;
            if (where == AtOtherEnds) {
                lift.r.top = g.map().liftTop;
                floor.r.left += g.map().floorRange;
            }
            const jumpsearch::Reach r = jumpsearch::Search(g).run();
            QString missing;
            int most = 0;
            for (int b = 0; b < kBoxes; ++b) {
                if (!r.boxes[static_cast<size_t>(b)]) missing += QStringLiteral(" %1").arg(b);
                else most = std::max(most, r.air[static_cast<size_t>(b)]);
            }
            const char* said = where == AtStart ? "at their start" : where == AtOtherEnds ? "at their other ends" : "away";
            std::printf("level %d, lift and floor %s: %d of 48 boxes, most air on the way %d of %d;%s%s\n", level, said,
                        r.count(), most, kFullAir, missing.isEmpty() ? "" : " not reached:", qPrintable(missing));
            if (level == 1) continue;
            EXPECT_EQ(r.count(), kBoxes) << "level " << level << ", lift and floor " << said << ": not" << qPrintable(missing);
            EXPECT_LT(most, kFullAir) << "level " << level;
        }
    }
}

// Level 1's map leaves some boxes out of the search above: beside the lift's top, under
// the lift's way up and under crumbling blocks. Riding the lift and letting the blocks
// under the figure crumble away reach every one of them, so no question can be left with
// its right letter only where the figure cannot go. From the places the whole search
// finds the figure standing on the lift, the lift stops at each of its places on the way
// up (every 240 twips, until a spike would touch the figure); from the places it stands
// on a crumbling block, that block is gone, and from there a second one. Each of these
// searches goes as far as a second's walk (the rest of the level is the whole
// search's), and the searching stops once every box is reached.
TEST(JumpMaps, LevelOneBoxesCanBeReachedRidingTheLiftAndLettingBlocksCrumble)
{
    using Place = std::pair<int, int>;
    const auto onTop = [](const Place& at, const Rect& r) {
        const int foot = at.second + 515;
        return r.left <= at.first + 370 && at.first < r.right() && r.top <= foot && foot < r.bottom();
    };
    using Config = std::pair<int, std::set<size_t>>;   // where the lift stands; the crumbling blocks gone
    const JumpEngine level1(1);
    const int bottom = level1.map().liftBottom, top = level1.map().liftTop;
    ASSERT_EQ(level1.solids[kLiftBlock].r.top, bottom);
    constexpr int kLocalAir = 6 * 50;
    std::array<bool, kBoxes> reached{};
    int searches = 0;
    std::map<Config, std::set<Place>> round{{{bottom, {}}, {}}};
    const auto all = [&] { return std::all_of(reached.begin(), reached.end(), [](bool b) { return b; }); };
    for (int depth = 0; depth <= 2 && !round.empty() && !all(); ++depth) {
        std::map<Config, std::set<Place>> next;
        for (const auto& [c, starts] : round) {
            if (all()) break;
            JumpEngine g(1);
            g.solids[kLiftBlock].r.top = c.first;
            for (size_t k : c.second) g.crumbles[k].hidden = true;
            jumpsearch::Search search(g, {starts.begin(), starts.end()}, depth == 0 ? -1 : kLocalAir);
            const jumpsearch::Reach r = search.run();
            ++searches;
            for (int b = 0; b < kBoxes; ++b) reached[static_cast<size_t>(b)] |= r.boxes[static_cast<size_t>(b)];
            for (const Place& at : r.standing) {
                if (depth == 0 && onTop(at, g.solids[kLiftBlock].r)) {
                    for (int lift = bottom - 60; lift >= top; lift -= 60) {
                        const Place there{at.first, at.second - (bottom - lift)};
                        if (search.hurt(there.first, there.second)) break;
                        if ((bottom - lift) % 240 == 0 || lift == top) next[{lift, {}}].insert(there);
                    }
                }
                for (size_t k = 0; k < g.crumbles.size() && c.second.size() < 2; ++k) {
                    if (g.crumbles[k].hidden || !onTop(at, g.crumbles[k].r)) continue;
                    Config gone = c;
                    gone.second.insert(k);
                    next[gone].insert(at);
                }
            }
        }
        round = std::move(next);
    }
    QString missing;
    for (int b = 0; b < kBoxes; ++b)
        if (!reached[static_cast<size_t>(b)]) missing += QStringLiteral(" %1").arg(b);
    std::printf("level 1, riding the lift and letting blocks crumble: %d searches;%s%s\n", searches,
                missing.isEmpty() ? " every box reached" : " not reached:", qPrintable(missing));
    EXPECT_TRUE(missing.isEmpty()) << "not reached:" << qPrintable(missing);
}

// ----- the colour probes ------------------------------------------------------------------

TEST_F(JumpGame, ColourAtReadsTheTopmostThingDrawnAtAPoint)
{
    JumpEngine g(1);
    struct Case {
        const char* what;
        double x, y;
        long colour;
    } cases[] = {
        {"open air", 3000, 5000, kWhite},
        {"the red floor", 3000, 6400, kRed},
        {"a blue platform", 5000, 4950, kBlue},
        {"a crumbling block", 9700, 5200, kBlack},
        {"left of the window", -10, 6400, kWhite},
        {"below the window", 3000, 9000, kWhite},
        {"inside the second monster", 7320 + 187, 6000 + 200, 0xFF00FF},
    };
    for (const Case& c : cases) EXPECT_EQ(g.ColourAt(c.x, c.y), c.colour) << c.what;
    // The ghost's black outline reads black along its top.
    bool outline = false;
    for (int x = 2400; x < 2400 + 375 && !outline; x += 15)
        for (int y = 1320; y < 1320 + 120 && !outline; y += 15) outline = g.ColourAt(x, y) == kBlack;
    EXPECT_TRUE(outline);
    // A hidden block reads as what lies under it; a letter box reads yellow.
    g.crumbles[0].hidden = true;
    EXPECT_EQ(g.ColourAt(9700, 5200), kWhite);
    g.boxes[0].visible = true;
    EXPECT_EQ(g.ColourAt(8520 + 100, 2520 + 100), kYellow);
    // During a hit's flash the background reads black, blocks keep their colours.
    g.flash = true;
    EXPECT_EQ(g.ColourAt(3000, 5000), kBlack);
    EXPECT_EQ(g.ColourAt(3000, 6400), kRed);
}

TEST_F(JumpGame, PicturesReadByTheirOwnPixelsAndTheirEdgesAsWhatLiesBelow)
{
    JumpEngine g(1);
    // A standing spike over the floor: its clear parts show the floor.
    const Rect spike = g.upSpikes[5].r;   // (720, 6360) on the floor
    EXPECT_EQ(g.ColourAt(spike.left + 2, spike.top + 2), kRed) << "between the spikes' points";
    // A monster's corner is clear: the background shows.
    EXPECT_EQ(g.ColourAt(g.monsters[0].left + 1, g.monsters[0].top + 1), kWhite);
}

// ----- the figure's moves -------------------------------------------------------------

TEST_F(JumpGame, ArrowsWalkSixtyAStepAndRedStopsThem)
{
    JumpEngine g = Bare(1);
    state().JumpLives = 3;
    g.keyDown(kKeyRight);
    EXPECT_EQ(g.figure.left, 1860);
    EXPECT_TRUE(g.walkingRight);
    EXPECT_EQ(g.heldKey, kKeyRight);
    g.timer1Tick();
    EXPECT_EQ(g.figure.left, 1920) << "the held arrow repeats every 20 ms";
    g.keyUp(kKeyRight);
    EXPECT_FALSE(g.walkingRight);
    EXPECT_EQ(g.face, Face::Standing);
    EXPECT_EQ(g.heldKey, kNoKey);
    g.timer1Tick();
    EXPECT_EQ(g.figure.left, 1920);
    // Left to the red wall: the step is refused as soon as a point 60 beyond the edge is red.
    // Left: red block 5 (720, 5760, 735 x 135) stands at the height of the figure's head,
    // so the step that would read it 60 beyond the figure's edge is refused.
    for (int i = 0; i < 40; ++i) g.keyDown(kKeyLeft);
    EXPECT_EQ(g.figure.left, 1500);
    EXPECT_TRUE(g.walkingLeft);
    // Both flags set: the right-facing frames show.
    g.keyDown(kKeyRight);
    EXPECT_TRUE(g.walkingLeft && g.walkingRight);
    g.walkTimerTick();
    EXPECT_TRUE(g.face == Face::RightTick || g.face == Face::RightTock);
}

TEST_F(JumpGame, TheWalkingFramesTakeTurnsEveryFiftyMilliseconds)
{
    JumpEngine g = Bare(1);
    state().JumpLives = 3;
    g.walkTimerTick();
    EXPECT_EQ(g.face, Face::Standing) << "no arrow held: the picture stays";
    g.keyDown(kKeyLeft);
    g.walkTimerTick();
    const Face first = g.face;
    g.walkTimerTick();
    EXPECT_NE(g.face, first);
    EXPECT_TRUE((first == Face::LeftTick && g.face == Face::LeftTock) || (first == Face::LeftTock && g.face == Face::LeftTick));
}

TEST_F(JumpGame, AJumpRisesEighteenTicksThenFalls)
{
    JumpEngine g = Bare(1);
    state().JumpLives = 3;
    g.keyDown(kKeyUp);
    EXPECT_TRUE(g.running(Timer::Jump));
    const int start = g.figure.top;
    g.keyDown(kKeyUp);   // a second Up during the jump changes nothing
    for (int t = 0; t < 17; ++t) g.jumpTick();
    EXPECT_TRUE(g.running(Timer::Jump));
    EXPECT_FALSE(g.running(Timer::Drop));
    EXPECT_FALSE(g.onGround);
    g.keyDown(kKeyUp);
    EXPECT_EQ(g.jumpTicks, 17) << "no jump from the air";
    g.jumpTick();
    EXPECT_EQ(g.figure.top, start - 1080);
    EXPECT_FALSE(g.running(Timer::Jump));
    EXPECT_TRUE(g.running(Timer::Drop));
    EXPECT_EQ(g.jumpTicks, 0);
    int drops = 0;
    while (!g.onGround && drops < 100) {
        g.dropTick();
        ++drops;
    }
    EXPECT_EQ(g.figure.top, start) << "back on the floor";
}

TEST_F(JumpGame, ARedCeilingHoldsTheJumpBlueAndBlackLetItThrough)
{
    struct Case {
        const char* what;
        Rect above;
        long colour;
        int rise;
    } cases[] = {
        {"red 200 above the head", {1500, 0, 1200, 0}, kRed, 180},
        {"blue 200 above the head", {1500, 0, 1200, 0}, kBlue, 1080},
        {"black 200 above the head", {1500, 0, 1200, 0}, kBlack, 1080},
    };
    for (const Case& c : cases) {
        JumpEngine g = Bare(1);
        state().JumpLives = 3;
        Rect r = c.above;
        r.top = g.figure.top - 200 - 135;
        r.height = 135;
        g.solids[2] = {r, c.colour, false};
        const int start = g.figure.top;
        g.keyDown(kKeyUp);
        for (int t = 0; t < 18; ++t) g.jumpTick();
        EXPECT_EQ(start - g.figure.top, c.rise) << c.what;
        EXPECT_TRUE(g.running(Timer::Drop)) << c.what;
    }
}

TEST_F(JumpGame, TheFallStopsOnEveryClassAndAtTheBottomOfThePlayArea)
{
    for (long colour : {kRed, kBlue, kBlack}) {
        JumpEngine g = Bare(1);
        g.figure = {6000, 2200, kFigureWidth, kFigureHeight};
        g.solids[2] = {{5900, 3800, 600, 135}, colour, false};
        for (int t = 0; t < 30; ++t) g.dropTick();
        EXPECT_TRUE(g.onGround);
        EXPECT_GE(g.figure.top + 515, 3800) << colour;
        EXPECT_LT(g.figure.top + 515, 3860) << colour;
    }
    JumpEngine g = Bare(1);
    for (Block& b : g.solids) b.hidden = true;   // nothing below
    for (Block& b : g.crumbles) b.hidden = true;
    g.figure = {3000, 3000, kFigureWidth, kFigureHeight};
    for (int t = 0; t < 100; ++t) g.dropTick();
    EXPECT_GT(g.figure.bottom(), 6400);
    EXPECT_LE(g.figure.bottom(), 6460);
}

TEST_F(JumpGame, NoKeyMovesTheFigureOnceNoLifeIsLeft)
{
    JumpEngine g = Bare(1);
    state().JumpLives = 0;
    g.keyDown(kKeyRight);
    g.keyDown(kKeyUp);
    EXPECT_EQ(g.figure.left, 1800);
    EXPECT_FALSE(g.walkingRight);
    EXPECT_FALSE(g.running(Timer::Jump));
    g.startTimers();
    g.stopTimers();
    g.startTimers();
    EXPECT_FALSE(g.running(Timer::Drop)) << "StartJumpTimers does nothing at 0 lives";
}

// ----- the question cycle -------------------------------------------------------------

TEST_F(JumpGame, FewerThanFourDifferentAnswersRefuseAndAnEmptyAnswerCountsAsABlank)
{
    struct Case {
        std::vector<QString> answers;
        bool plays;
    } cases[] = {
        {{"a", "b", "c"}, false},
        {{"a", "b", "c", "a", "b", "c"}, false},
        {{"a", "b", "c", ""}, true},
        {{"a", "A", "b", "B"}, true},
        {{"a", "b", "c", "d"}, true},
    };
    for (const Case& c : cases) {
        SetPairs(c.answers);
        JumpEngine g = Bare(1);
        EXPECT_EQ(g.newGame(), c.plays) << c.answers.size();
        if (c.plays) EXPECT_EQ(state().JumpAnswers(3), c.answers[3].isEmpty() ? QStringLiteral(" ") : c.answers[3]);
    }
}

TEST_F(JumpGame, ANewGameDealsFourCandidatesEightLettersThreeLivesAndNoScore)
{
    SetPairs({"w", "x", "y", "z"});
    state().JumpScore = 500;
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    EXPECT_EQ(state().JumpLives, 3);
    EXPECT_EQ(state().JumpScore, 0);
    EXPECT_EQ(state().JumpAnswered, 0);
    for (int p = 0; p < 4; ++p) {
        // Exactly four different answers: every question offers those four.
        std::set<QString> offered;
        for (int j = 0; j < 4; ++j) offered.insert(g.candidate(j));
        (void)p;
        EXPECT_EQ(offered, (std::set<QString>{"w", "x", "y", "z"}));
    }
    int shown = 0;
    std::map<QString, int> letters;
    for (const LetterBox& b : g.boxes)
        if (b.visible) {
            ++shown;
            ++letters[b.caption];
            EXPECT_EQ(b.caption, QString(QChar('A' + b.slot)));
        }
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(letters, (std::map<QString, int>{{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}}));
    EXPECT_EQ(g.air, kFullAir);
}

TEST_F(JumpGame, PairsSharingAnAnswerNeverOfferItTwice)
{
    SetPairs({"same", "same", "b", "c", "d"});
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    state().JumpLives = 3;
    for (int q = 0; q < 10; ++q) {
        int right = 0;
        for (int j = 0; j < 4; ++j) right += g.candidate(j) == state().JumpAnswers(g.pair());
        EXPECT_EQ(right, 1);
        g.nextQuestion();
    }
}

TEST_F(JumpGame, ARightTouchScoresByTheAirLeftAndBringsTheNextQuestion)
{
    SetPairs(Numbered(20));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    const int serial = g.questionSerial();
    const int right = BoxOf(g, true);
    ASSERT_GE(right, 0);
    g.air = 9495;
    EXPECT_EQ(TouchBox(g, right), Touch::Scored);
    EXPECT_EQ(state().JumpScore, 949);
    EXPECT_TRUE(g.marks[0]);
    EXPECT_EQ(state().JumpAnswered, 1);
    EXPECT_NE(g.questionSerial(), serial);
    // A bar of 60 scores 6.
    g.air = 60;
    EXPECT_EQ(TouchBox(g, BoxOf(g, true)), Touch::Scored);
    EXPECT_EQ(state().JumpScore, 955);
    EXPECT_TRUE(g.marks[1]);
    EXPECT_EQ(g.air, kFullAir) << "a new question fills the bar";
}

TEST_F(JumpGame, AWrongTouchHidesItsBoxAndCutsTheBar)
{
    SetPairs(Numbered(8));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    struct Case {
        double before, after;
    } cases[] = {{9495, 6495}, {3121, 121}, {3120, 60}, {200, 60}, {30, 60}};
    for (const Case& c : cases) {
        const int wrong = BoxOf(g, false);
        ASSERT_GE(wrong, 0);
        g.air = c.before;
        EXPECT_EQ(TouchBox(g, wrong), Touch::None);
        EXPECT_EQ(g.air, c.after) << c.before;
        EXPECT_FALSE(g.boxes[static_cast<size_t>(wrong)].visible);
        // The box is back for the next try at the same question.
        g.boxes[static_cast<size_t>(wrong)].visible = true;
    }
    EXPECT_EQ(state().JumpScore, 0);
    // All six wrong boxes touched: the two of the right letter remain.
    for (int b = 0; b < kBoxes; ++b)
        if (g.boxes[static_cast<size_t>(b)].visible && BoxOf(g, false) == b) TouchBox(g, b);
    int wrongLeft = 0, rightLeft = 0;
    for (int b = 0; b < kBoxes; ++b)
        if (g.boxes[static_cast<size_t>(b)].visible)
            (g.candidate(g.boxes[static_cast<size_t>(b)].slot) == state().JumpAnswers(g.pair()) ? rightLeft : wrongLeft)++;
    EXPECT_EQ(wrongLeft, 0);
    EXPECT_EQ(rightLeft, 2);
}

TEST_F(JumpGame, ANewQuestionsBoxesNeverLandWhereALetterStillShows)
{
    SetPairs(Numbered(30));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    state().JumpLives = 3;
    for (int q = 0; q < 14; ++q) {
        std::set<int> before;
        for (int b = 0; b < kBoxes; ++b)
            if (g.boxes[static_cast<size_t>(b)].visible) before.insert(b);
        g.nextQuestion();
        for (int b = 0; b < kBoxes; ++b)
            if (g.boxes[static_cast<size_t>(b)].visible) EXPECT_EQ(before.count(b), 0u) << "box " << b;
    }
}

TEST_F(JumpGame, TheOrderRunsThroughEveryPairAndIsDrawnAgainAtItsEnd)
{
    SetPairs(Numbered(5));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    state().JumpLives = 3;
    std::multiset<int> asked{g.pair()};
    for (int q = 0; q < 4; ++q) {
        g.nextQuestion();
        asked.insert(g.pair());
    }
    EXPECT_EQ(asked, (std::multiset<int>{0, 1, 2, 3, 4})) << "one pass asks every pair once";
    g.nextQuestion();
    EXPECT_EQ(state().JumpAnswered, 5);
    asked = {g.pair()};
    for (int q = 0; q < 4; ++q) {
        g.nextQuestion();
        asked.insert(g.pair());
    }
    EXPECT_EQ(asked, (std::multiset<int>{0, 1, 2, 3, 4})) << "and so does the next";
}

// The 16th right answer of levels 1 to 4 ends the level: the hand-over is written, the
// game timers stop, the level's message is shown and the touch test reports the end.
TEST_F(JumpGame, SixteenRightAnswersEndALevelAndHandTheGameOver)
{
    SetPairs(Numbered(12));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    std::vector<int> messages;
    g.levelMessage = [&](int n) { messages.push_back(n); };
    for (int a = 0; a < 15; ++a) ASSERT_EQ(TouchBox(g, BoxOf(g, true)), Touch::Scored) << a;
    EXPECT_EQ(state().JumpAnswered, 15);
    EXPECT_FALSE(g.levelComplete());
    const int pos = g.pair();
    EXPECT_EQ(TouchBox(g, BoxOf(g, true)), Touch::LevelEnd);
    EXPECT_TRUE(g.levelComplete());
    EXPECT_EQ(messages, std::vector<int>{1});
    EXPECT_EQ(state().JumpAnswered, 15) << "the level's last answer is counted by the next level";
    for (bool m : g.marks) EXPECT_TRUE(m);
    for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(g.running(static_cast<Timer>(t))) << t;
    EXPECT_EQ(state().JumpOrder(state().JumpOrderPos), pos);
    // Level 2 takes the game over with the next pair.
    ClearLevelComplete(1);
    JumpEngine two = Bare(2);
    two.takeOver();
    EXPECT_EQ(state().JumpAnswered, 16);
    EXPECT_EQ(two.levelShown(), 2);
    int shown = 0;
    for (const LetterBox& b : two.boxes) shown += b.visible;
    EXPECT_EQ(shown, 8);
    ASSERT_EQ(TouchBox(two, BoxOf(two, true)), Touch::Scored);
    EXPECT_TRUE(two.marks[0]) << "level 2 lights its first mark for its first answer";
}

TEST_F(JumpGame, TheEndlessLevelGivesItsBonusAndCountsOn)
{
    SetPairs(Numbered(9));
    // Level 5 with 63 answers behind it, over pairs whose four candidates are all the
    // right answer (every box is right).
    for (int i = 0; i < 9; ++i) {
        state().JumpAnswers(i) = QStringLiteral("answer %1").arg(i);
        for (int j = 0; j < 4; ++j) state().JumpCandidates(j, i) = state().JumpAnswers(i);
        state().JumpOrder(i) = i;
    }
    state().JumpOrderPos = 0;
    state().JumpAnswered = 63;
    state().JumpLives = 2;
    state().JumpScore = 100;
    JumpEngine five = Bare(5);
    std::vector<int> messages;
    bool timersStopped = false;
    five.levelMessage = [&](int n) {
        messages.push_back(n);
        timersStopped = !five.running(Timer::Air) && !five.running(Timer::Flood);
    };
    five.takeOver();
    for (int a = 0; a < 15; ++a) ASSERT_EQ(TouchBox(five, BoxOf(five, true)), Touch::Scored);
    EXPECT_EQ(state().JumpAnswered, 79);
    const int score = state().JumpScore;
    five.air = 60;
    EXPECT_EQ(TouchBox(five, BoxOf(five, true)), Touch::Scored);
    EXPECT_EQ(messages, std::vector<int>{5});
    EXPECT_TRUE(timersStopped);
    EXPECT_TRUE(five.running(Timer::Air)) << "started again after the box";
    EXPECT_EQ(state().JumpScore, score + 6 + 2000);
    EXPECT_EQ(five.levelShown(), 6);
    EXPECT_EQ(state().JumpAnswered, 64);
    int lit = 0;
    for (bool m : five.marks) lit += m;
    EXPECT_EQ(lit, 0) << "the marks start again";
    EXPECT_FALSE(five.levelComplete());
    for (int a = 0; a < 16; ++a) ASSERT_EQ(TouchBox(five, BoxOf(five, true)), Touch::Scored);
    EXPECT_EQ(messages, (std::vector<int>{5, 6}));
    EXPECT_EQ(five.levelShown(), 7);
}

// ----- moving platforms ---------------------------------------------------------------

// The lift carries the figure by its level's rule: wholly on it, with only its toes on
// it, or with the strip 175 to 200 twips from its left over it.
TEST_F(JumpGame, TheLiftCarriesTheFigureByItsLevelsRule)
{
    enum Place { WhollyOn, Toes, Middle };
    struct Case {
        int level;
        bool up;
        Place place;
        bool carried;
    } cases[] = {
        {1, true, WhollyOn, true},  {1, true, Toes, true},   {1, false, Toes, true},   {1, false, Middle, true},
        {2, false, WhollyOn, true}, {2, false, Toes, false}, {2, false, Middle, false}, {2, true, Middle, true},
        {2, true, Toes, false},     {3, true, Middle, true}, {3, false, Middle, false}, {3, true, WhollyOn, true},
        {4, true, Middle, false},   {4, true, WhollyOn, true}, {4, false, WhollyOn, true}, {5, true, Toes, false},
        {5, false, WhollyOn, true},
    };
    for (const Case& c : cases) {
        JumpEngine g = Bare(c.level);
        Rect& lift = g.solids[kLiftBlock].r;
        lift.top = 4020;
        g.liftUp = c.up;
        g.onGround = false;
        const int offset = c.place == WhollyOn ? 60 : c.place == Toes ? -300 : -190;
        g.figure.left = lift.left + offset;
        g.figure.top = lift.top - 480;
        const int before = g.figure.top;
        g.liftTick();
        EXPECT_EQ(lift.top, c.up ? 3990 : 4050);
        EXPECT_EQ(g.figure.top != before, c.carried) << "level " << c.level << (c.up ? " up " : " down ") << c.place;
        if (c.carried) EXPECT_EQ(g.figure.top, before + (c.up ? -30 : 30));
    }
}

TEST_F(JumpGame, TheLiftTurnsAtItsLimitsWithATicksPause)
{
    JumpEngine g = Bare(1);
    Rect& lift = g.solids[kLiftBlock].r;
    int ticks = 0;
    while (lift.top > 3480 && ticks < 200) {
        g.liftTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, (5760 - 3480) / 30);
    g.liftTick();
    EXPECT_EQ(lift.top, 3480) << "the turning tick moves nothing";
    EXPECT_FALSE(g.liftUp);
    g.liftTick();
    EXPECT_EQ(lift.top, 3510);
}

TEST_F(JumpGame, AFigureOffTheGridSettlesTenAtATickOverOpenAir)
{
    JumpEngine g = Bare(1);
    g.figure = {6500, 2010, kFigureWidth, kFigureHeight};   // 30 off the 60 grid, open air below
    g.onGround = true;
    g.liftTick();
    EXPECT_EQ(g.figure.top, 2020);
    g.onGround = false;
    g.liftTick();
    EXPECT_EQ(g.figure.top, 2020) << "only a figure on the ground settles";
    g.onGround = true;
    g.figure.top = 2040;
    g.liftTick();
    EXPECT_EQ(g.figure.top, 2040) << "on the grid it stays";
    g.figure.top = 2010;
    g.solids[2] = {{6400, 2500, 600, 135}, kBlue, false};   // something 500 below its top
    g.liftTick();
    EXPECT_EQ(g.figure.top, 2010);
}

TEST_F(JumpGame, TheMovingFloorOvershootsByLessThanAStepAndComesBackExactly)
{
    struct Case {
        int level, turnsAt;
    } cases[] = {{1, 3720 + 2010}, {2, 720 + 3960}, {5, 1440 + 6120}};
    for (const Case& c : cases) {
        JumpEngine g = Bare(c.level);
        Rect& floor = g.solids[kFloorBlock].r;
        const int start = floor.left;
        int last = start;
        for (int t = 0; t < 400 && g.floorRight; ++t) {
            last = floor.left;
            g.floorTick();
        }
        EXPECT_EQ(last, c.turnsAt) << c.level;
        for (int t = 0; t < 400 && !g.floorRight; ++t) g.floorTick();
        EXPECT_EQ(floor.left, start) << c.level;
    }
    // The floor carries nobody: a figure on it stays where it is.
    JumpEngine g = Bare(1);
    const Rect before = g.figure;
    g.floorTick();
    EXPECT_EQ(g.figure, before);
}

TEST_F(JumpGame, ACrumblingBlockSinksTenATickAndGoesOnTheEighth)
{
    JumpEngine g = Bare(1);
    g.figure = {9600, 5160 - 495, kFigureWidth, kFigureHeight};   // on crumbling block 0
    int ticks = 0;
    while (!g.crumbles[0].hidden && ticks < 20) {
        g.collapseTick();
        for (int d = 0; d < 20; ++d) g.dropTick();
        ++ticks;
        if (!g.crumbles[0].hidden) EXPECT_EQ(g.crumbles[0].r.height, 135 - 10 * ticks);
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(g.crumbles[0].r.top, 5160 + 80);
    EXPECT_GT(g.figure.top, 5160) << "the figure falls through once it has gone";
    // A hidden spare never shrinks.
    JumpEngine three = Bare(3);
    const Block spare = three.crumbles[4];
    ASSERT_TRUE(spare.hidden);
    three.figure = {spare.r.left, spare.r.top - 495, kFigureWidth, kFigureHeight};
    three.collapseTick();
    EXPECT_EQ(three.crumbles[4].r, spare.r);
}

// ----- hazards, air and lives ---------------------------------------------------------

TEST_F(JumpGame, AMonsterPatrolsBetweenItsLimitsAndTouchesOnlyWhenItMoves)
{
    JumpEngine g = Bare(1);
    state().JumpLives = 3;
    g.figure.left = 11000;
    Rect& m = g.monsters[0];
    int last = m.left;
    for (int t = 0; t < 200 && g.monsterRight[0]; ++t) {
        last = m.left;
        g.monsterTick(0);
    }
    EXPECT_EQ(last, 2400 + 3780) << "63 steps of 60";
    EXPECT_EQ(m.left, last) << "the turning tick moves nothing";
    for (int t = 0; t < 200 && !g.monsterRight[0]; ++t) g.monsterTick(0);
    EXPECT_EQ(m.left, 2400);
    EXPECT_FALSE(g.flash);
    // The figure in its way: the next move touches it.
    g.figure = {m.left + 400, m.top - 100, kFigureWidth, kFigureHeight};
    g.monsterTick(0);
    EXPECT_TRUE(g.flash);
    EXPECT_TRUE(g.running(Timer::Flash));
    // No touch on a turning tick.
    JumpEngine h = Bare(1);
    h.monsters[1].left = h.map().monster2Left;
    h.monsterRight[1] = false;
    h.figure = {h.monsters[1].left, h.monsters[1].top, kFigureWidth, kFigureHeight};
    h.monsterTick(1);
    EXPECT_TRUE(h.monsterRight[1]);
    EXPECT_FALSE(h.flash);
}

TEST_F(JumpGame, SpikesHurtByTheirWholeRectanglesShownOrNot)
{
    // One hanging spike at (5000, 3000) and one standing spike at (5000, 6105), 375 x 255.
    struct Case {
        const char* what;
        Rect figure;
        bool hurt;
    } cases[] = {
        {"head inside the hanging spike", {5000, 3100, kFigureWidth, kFigureHeight}, true},
        {"head at its bottom edge", {5000, 3255, kFigureWidth, kFigureHeight}, false},
        {"head at its top edge", {5000, 3000, kFigureWidth, kFigureHeight}, false},
        {"feet inside the standing spike", {5000, 6205 - 495, kFigureWidth, kFigureHeight}, true},
        {"feet in it from the left, 370 across", {5000 - 369, 6205 - 495, kFigureWidth, kFigureHeight}, true},
        {"370 across ends at its left", {5000 - 370, 6205 - 495, kFigureWidth, kFigureHeight}, false},
        {"beside it on the right", {5375, 6205 - 495, kFigureWidth, kFigureHeight}, false},
    };
    for (const Case& c : cases) {
        JumpEngine g = Bare(1);
        g.spikes = {{{5000, 3000, 375, 255}, kWhite, false}};
        g.upSpikes = {{{5000, 6105, 375, 255}, kWhite, false}};
        g.figure = c.figure;
        g.spikeTick();
        EXPECT_EQ(g.flash, c.hurt) << c.what;
    }
    // Level 3's hidden standing spike counts by its rectangle too.
    JumpEngine three = Bare(3);
    const Rect hidden = three.upSpikes[1].r;
    ASSERT_TRUE(three.upSpikes[1].hidden);
    three.figure = {hidden.left, hidden.top + 100 - kFigureHeight, kFigureWidth, kFigureHeight};
    three.spikeTick();
    EXPECT_TRUE(three.flash);
}

// One flash costs one life however many hazards touch; the try starts again with the
// figure, the second monster, the crumbling blocks and the air put back, nothing else.
TEST_F(JumpGame, AHitCostsOneLifeAndPutsBackOnlyWhatALifePutsBack)
{
    SetPairs(Numbered(8));
    JumpEngine g = Bare(1);
    ASSERT_TRUE(g.newGame());
    int lifeMessages = 0;
    g.lifeMessage = [&] {
        ++lifeMessages;
        for (int t = 0; t < kTimerCount; ++t)
            if (static_cast<Timer>(t) != Timer::Flash) EXPECT_FALSE(g.running(static_cast<Timer>(t)));
    };
    TouchBox(g, BoxOf(g, true));
    const int score = state().JumpScore;
    g.crumbles[3].hidden = true;
    g.crumbles[5].r.height = 95;
    g.monsters[0].left = 4200;
    g.monsters[1].left = 3000;
    g.monsterRight[1] = true;
    g.solids[kLiftBlock].r.top = 4500;
    g.air = 4000;
    g.figure = {720, 3100, kFigureWidth, kFigureHeight};   // under hanging spikes 0 and 1
    g.spikeTick();
    g.spikeTick();
    g.hitFlash();
    EXPECT_EQ(g.ColourAt(3000, 5000), kBlack);
    g.flashTick();
    EXPECT_EQ(state().JumpLives, 2);
    EXPECT_EQ(lifeMessages, 1);
    EXPECT_FALSE(g.flash);
    EXPECT_FALSE(g.running(Timer::Flash));
    EXPECT_EQ(g.figure.left, 1800);
    EXPECT_EQ(g.figure.top, 5880);
    EXPECT_EQ(g.monsters[1].left, 7320 - 375);
    EXPECT_TRUE(g.monsterRight[1]) << "its direction stays";
    EXPECT_EQ(g.monsters[0].left, 4200);
    EXPECT_FALSE(g.crumbles[3].hidden);
    EXPECT_EQ(g.crumbles[5].r, g.map().crumbles[5].r);
    EXPECT_EQ(g.solids[kLiftBlock].r.top, 4500);
    EXPECT_EQ(g.air, kFullAir);
    EXPECT_TRUE(g.airShown);
    EXPECT_EQ(state().JumpScore, score);
    EXPECT_TRUE(g.marks[0]);
    EXPECT_TRUE(g.running(Timer::Air));
    EXPECT_FALSE(g.running(Timer::Jump));
    EXPECT_EQ(g.face, Face::Standing);
    // Level 1 ignores a life lost while its window is hidden.
    g.hitFlash();
    g.flashTick(false);
    EXPECT_EQ(state().JumpLives, 2);
}

TEST_F(JumpGame, TheLastLifeEndsTheGameAndNothingMovesAfterwards)
{
    SetPairs(Numbered(8));
    JumpEngine g = Bare(2);
    state().JumpLives = 1;
    int over = 0;
    g.gameOver = [&] { ++over; };
    g.airShown = false;
    g.hitFlash();
    g.flashTick();
    EXPECT_EQ(state().JumpLives, 0);
    EXPECT_EQ(over, 1);
    for (int t = 0; t < kTimerCount; ++t) EXPECT_FALSE(g.running(static_cast<Timer>(t))) << t;
    EXPECT_FALSE(g.airShown);
    const Rect at = g.figure;
    g.keyDown(kKeyLeft);
    g.keyDown(kKeyUp);
    g.startTimers();
    EXPECT_EQ(g.figure, at);
    EXPECT_FALSE(g.running(Timer::Drop));
}

TEST_F(JumpGame, AFullBarLasts317TicksOnLandAndRunsOutFasterUnderWater)
{
    JumpEngine g = Bare(1);
    for (int t = 0; t < 316; ++t) g.airTick();
    EXPECT_EQ(g.air, 15);
    EXPECT_FALSE(g.flash);
    g.airTick();
    EXPECT_FALSE(g.airShown);
    EXPECT_TRUE(g.flash);
    struct Case {
        int level;
        double air;
        bool runsOut;
    } cases[] = {{4, 121, false}, {4, 120, true}, {5, 91, false}, {5, 90, true}};
    for (const Case& c : cases) {
        JumpEngine w = Bare(c.level);
        w.figure.top = 6000;   // head under the full water
        w.floodTick();
        EXPECT_EQ(w.drainFactor, c.level == 4 ? 4 : 3);
        w.air = c.air;
        w.airTick();
        EXPECT_EQ(w.flash, c.runsOut) << c.level << " " << c.air;
    }
}

TEST_F(JumpGame, TheFloodFallsAndRisesBetweenItsLimits)
{
    struct Case {
        int level, strips, topOfWater, lowest, cycle;
    } cases[] = {{4, 47, 4980, 0, 94}, {5, 53, 4800, 10, 86}};
    for (const Case& c : cases) {
        JumpEngine g = Bare(c.level);
        ASSERT_EQ(static_cast<int>(g.water.size()), c.strips);
        EXPECT_EQ(g.water.back().r.top, c.topOfWater);
        EXPECT_EQ(g.waterLevel, c.strips - 1);
        g.figure.top = 1000;
        int lowestSeen = g.waterLevel, ticks = 0;
        bool filled = false;
        while (ticks < 400) {
            g.floodTick();
            ++ticks;
            lowestSeen = std::min(lowestSeen, g.waterLevel);
            if (g.floodFilling) filled = true;
            if (filled && !g.floodFilling) break;
            EXPECT_TRUE(g.water[static_cast<size_t>(g.waterLevel)].border);
            EXPECT_EQ(g.drainFactor, 1);
        }
        EXPECT_EQ(lowestSeen, c.lowest);
        EXPECT_EQ(ticks, c.cycle) << c.level;
        EXPECT_EQ(g.waterLevel, c.strips - 1);
        // Blocks in the water still hold: the water lies behind them.
        EXPECT_EQ(g.ColourAt(2000, 6380), kRed);
        EXPECT_EQ(g.ColourAt(8000, 5000), kWater);
    }
}

} // namespace

} // namespace jumpgame
