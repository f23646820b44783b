// The warning flashing shared by the chase and shooting games: thirty flashes (or the
// game's own count), each in one of the five colours drawn by Int(Rnd x 5), then the
// tick that ends it.
#include "core/runtime/Random.h"
#include "games/kit/Flashing.h"
#include <gtest/gtest.h>
#include <set>

namespace flashing {

using namespace qv;
using qv::games::Flashing;

TEST(Flashing, ThirtyFlashesThenTheTickThatEndsIt)
{
    SetRandomSeed(7);
    Flashing f;
    EXPECT_FALSE(f.running());
    f.start();
    for (int i = 1; i <= Flashing::kFlashes; ++i) {
        ASSERT_EQ(f.tick(), Flashing::Tick::Flash) << i;
        EXPECT_EQ(f.count(), i);
        EXPECT_TRUE(f.running());
    }
    // The tick after the thirtieth flash ends the run by itself: it answers Done, clears running()
    // and puts the count back to 0, with no call to stop().
    EXPECT_EQ(f.tick(), Flashing::Tick::Done);
    EXPECT_FALSE(f.running());
    EXPECT_EQ(f.count(), 0);
    // Further ticks (a late timer) change nothing.
    EXPECT_EQ(f.tick(), Flashing::Tick::Done);
    EXPECT_EQ(f.count(), 0);
}

TEST(Flashing, ColoursFollowTheDrawnIndex)
{
    SetRandomSeed(12345);
    std::vector<int> drawn;
    // The expected indices are drawn first, then the same seed is set again, so flash i has to use
    // the i-th number. One extra draw in start() or tick() would shift the rest. A draw of 0.5
    // gives 2.5, cut to index 2, orange.
    for (int i = 0; i < Flashing::kFlashes; ++i) drawn.push_back(static_cast<int>(Rnd() * 5));
    SetRandomSeed(12345);
    Flashing f;
    f.start();
    std::set<uint32_t> seen;
    for (int i = 0; i < Flashing::kFlashes; ++i) {
        f.tick();
        EXPECT_EQ(f.colour(), Flashing::kColours[static_cast<size_t>(drawn[static_cast<size_t>(i)])]) << i;
        seen.insert(f.colour());
    }
    // Guards against a colour that stays the same while the count moves on.
    EXPECT_GE(seen.size(), 3u);
}

TEST(Flashing, ThePaletteIsRedYellowOrangeDarkRedWhite)
{
    EXPECT_EQ(Flashing::kColours[0], 0xFF0000u);
    EXPECT_EQ(Flashing::kColours[1], 0xFFFF00u);
    EXPECT_EQ(Flashing::kColours[2], 0xFF8000u);
    EXPECT_EQ(Flashing::kColours[3], 0x800000u);
    EXPECT_EQ(Flashing::kColours[4], 0xFFFFFFu);
}

TEST(Flashing, StartAgainOrStopMidwayBeginsFromNoFlash)
{
    SetRandomSeed(3);
    Flashing f;
    f.start();
    for (int i = 0; i < 12; ++i) f.tick();
    // Started again after 12 flashes, the run has its full thirty ahead of it, not the 18 that
    // were left.
    f.start();
    EXPECT_EQ(f.count(), 0);
    int flashes = 0;
    while (f.tick() == Flashing::Tick::Flash) ++flashes;
    EXPECT_EQ(flashes, Flashing::kFlashes);

    f.start();
    f.tick();
    f.stop();
    EXPECT_FALSE(f.running());
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(f.tick(), Flashing::Tick::Done);
}

TEST(Flashing, TheCountIsTheGamesOwn)
{
    struct Case {
        int asked;
        int flashes;
    };
    // A count below one is raised to one: 0 and -5 both give a single flash before Done.
    const Case cases[] = {{60, 60}, {59, 59}, {1, 1}, {0, 1}, {-5, 1}};
    for (const Case& c : cases) {
        SetRandomSeed(9);
        Flashing f{c.asked};
        EXPECT_EQ(f.flashes(), c.flashes) << c.asked;
        f.start();
        int flashes = 0;
        while (f.tick() == Flashing::Tick::Flash) ++flashes;
        EXPECT_EQ(flashes, c.flashes) << c.asked;
        EXPECT_FALSE(f.running());
    }
    EXPECT_EQ(Flashing{}.flashes(), Flashing::kFlashes);
}

} // namespace flashing
