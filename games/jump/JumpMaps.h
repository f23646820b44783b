#pragma once
// The five Jump! levels as data: the blocks, crumbling blocks, spikes, monsters' and the
// figure's start places and the 48 letter boxes of each level, with the values that
// differ between the levels (lift and moving floor, monsters' limits, water, level end).
// Places are design twips of the level window's client area (11910 x 8235).
#include <array>
#include <vector>

namespace qv::jump {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

struct Point {
    int left = 0, top = 0;
};

// Colours as the window's Long values &HBBGGRR.
inline constexpr long kRed = 255;
inline constexpr long kBlue = 16711680;
inline constexpr long kBlack = 0;
inline constexpr long kWhite = 16777215;
inline constexpr long kYellow = 65535;
inline constexpr long kWater = 16777152;

// A block of the level: a solid block (red or blue), a crumbling block (black; white for
// the spares kept outside the play area) or a spike picture. Hidden ones lie right of
// the right wall.
struct Block {
    Rect r;
    long colour = kRed;
    bool hidden = false;
};

// When the lift carries the figure.
enum class Carry {
    Overlap,       // any part of the figure's 370 twips over the lift
    FullyOn,       // the figure wholly within the lift's width
    MiddleStrip    // the strip 175 to 200 twips from the figure's left over the lift
};

inline constexpr int kBoxes = 48;
inline constexpr int kBoxSide = 255;
inline constexpr int kFigureWidth = 375;
inline constexpr int kFigureHeight = 495;
inline constexpr int kMonsterSide = 375;
inline constexpr int kLiftBlock = 5;        // Label1(5)
inline constexpr int kFloorBlock = 25;      // Label1(25)
inline constexpr int kFullAir = 9495;

struct LevelMap {
    int number = 1;
    Point figure, monster1, monster2;
    std::vector<Block> solids;      // Label1
    std::vector<Block> crumbles;    // Label2
    std::vector<Block> spikes;      // SpikeImage: hanging
    std::vector<Block> upSpikes;    // UpSpikeImage: standing
    std::array<Point, kBoxes> boxes;
    int liftTop = 0, liftBottom = 0, liftInterval = 10;
    Carry carryDown = Carry::FullyOn, carryUp = Carry::FullyOn;
    int floorRange = 3960, floorStep = 30;
    int monster1Right = 0, monster2Left = 0;   // design lefts
    int waterTopLimit = 0;                     // 0: no water
    int lowestWater = 0;                       // the lowest strip the flood leaves
    int drainUnderWater = 1;                   // AirDrainFactor with the head under water
    int endAnswered = 15;                      // JumpAnswered at the level's last right answer
    int progressTop = 1560;                    // Label6; the marks 720 lower
};

// Level 1 to 5.
const LevelMap& Level(int number);

} // namespace qv::jump
