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
// question (the water at its highest), spikes avoided. Levels 2 to 5 are designed so; level
// 1's map is given, and the boxes it leaves out are reported. The lift and the moving floor
// stand where the level starts them, or are away (the learner waits for neither).
TEST(JumpMaps, EveryBoxCanBeReachedWithinOneQuestionsAir)
{
    for (bool away : {false, true}) {
        for (int level = 1; level <= 5; ++level) {
            JumpEngine g(level);
            if (away) g.solids[kLiftBlock].hidden = g.solids[kFloorBlock].hidden = true;
            const jumpsearch::Reach r = jumpsearch::Search(g).run();
            QString missing;
            int most = 0;
            for (int b = 0; b < kBoxes; ++b) {
                if (!r.boxes[static_cast<size_t>(b)]) missing += QStringLiteral(" %1").arg(b);
                else most = std::max(most, r.air[static_cast<size_t>(b)]);
            }
            std::printf("level %d, lift and floor %s: %d of 48 boxes, most air on the way %d of %d;%s%s\n", level,
                        away ? "away" : "at their start", r.count(), most, kFullAir,
                        missing.isEmpty() ? "" : " not reached:", qPrintable(missing));
            if (level == 1) continue;
            EXPECT_EQ(r.count(), kBoxes) << "level " << level << (away ? ", lift and floor away" : "") << ": not" << qPrintable(missing);
            EXPECT_LT(most, kFullAir) << "level " << level;
        }
    }
}

} // namespace

} // namespace jumpgame
