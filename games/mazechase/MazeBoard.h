#pragma once
// The maze chase's floor without its window: the walls, the four answer squares, the
// box's and the monsters' start places, the colours that block, and the box's step.
// Places are design twips; a window at layout scale s with the centring offset draws a
// design place at Left x s + offsetX, Top x s. Walls and squares are found by the colour
// the window shows at a point (ColourReader), as the window stacks its controls:
// from the top, the box's "Play (X)" label, its picture and text, the box; the answer
// texts; the monsters; the panels, buttons, legend and answer pictures; the red bands
// and walls; the green answer squares; the black floor.
//
//   Scale at{s, offsetX};
//   if (BoxMayStep(Dir::Left, game.box(), game.squaresShown(), at, reader)) ...
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace qv::maze {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

inline constexpr int kStep = 120;                    // one step of the box or a monster
inline constexpr int kProbeGap = 50;                 // probes lie this far beyond a side
inline constexpr int kSquareTolerance = 50;          // present twips, not scaled

inline constexpr uint32_t kRed = 0xFF0000;           // walls and bands (0xRRGGBB)
inline constexpr uint32_t kGreen = 0x00FF00;         // answer squares
inline constexpr uint32_t kYellow = 0xFFFF00;        // the box
inline constexpr uint32_t kBlack = 0x000000;         // the floor
inline constexpr uint32_t kWhite = 0xFFFFFF;

inline constexpr Rect kBoxStart{5040, 3720, 1695, 1215};
inline constexpr int kMonsterSize = 975;
inline constexpr std::array<Rect, 2> kMonsterStart{{{480, 3840, kMonsterSize, kMonsterSize},
                                                     {10560, 5520, kMonsterSize, kMonsterSize}}};
// Top left (open to the right), bottom left (open above), top right (open below),
// bottom right (open to the left).
inline constexpr std::array<Rect, 4> kSquares{{{360, 960, 1695, 1215},
                                                {120, 6720, 1695, 1215},
                                                {10080, 240, 1695, 1215},
                                                {8400, 6840, 1695, 1215}}};

inline constexpr std::array<Rect, 44> kWalls{{
    {0, 0, 375, 1695},       {0, 1680, 375, 3375},    {0, 6360, 135, 255},     {0, 6600, 135, 1695},
    {3720, 1680, 975, 135},  {600, 5040, 375, 135},   {4440, 4800, 135, 255},  {3000, 3240, 135, 375},
    {1800, 7680, 3015, 615}, {6600, 5280, 1215, 135}, {10080, 6600, 1815, 1695}, {11760, 5400, 135, 1215},
    {9840, 3120, 135, 375},  {360, 0, 1695, 975},     {4800, 3240, 135, 255},  {6480, 0, 2295, 255},
    {6600, 3240, 15, 135},   {4440, 4800, 255, 135},  {6600, 2760, 135, 735},  {8400, 1800, 1575, 135},
    {4800, 8040, 5295, 255}, {6600, 3120, 135, 375},  {11760, 0, 255, 3135},   {8400, -120, 1695, 735},
    {2040, -120, 4455, 375}, {0, 5040, 975, 1455},    {120, 7920, 1935, 375},  {8760, 6600, 1335, 255},
    {360, 2160, 855, 1335},  {2880, 3480, 255, 135},  {3720, 1680, 135, 375},  {9720, 5160, 135, 255},
    {11640, 3120, 255, 2295}, {6480, 6720, 255, 135}, {4440, 6360, 375, 135},  {2640, 4800, 135, 255},
    {6720, 3120, 255, 135},  {6600, 1440, 135, 135},  {2640, 6240, 135, 255},  {9600, 3120, 255, 135},
    {6600, 6600, 135, 255},  {4800, 240, 135, 255},   {1200, 2160, 135, 135},  {10080, -120, 1695, 375},
}};

// The bands that close the floor to the window's edges: the bottom band from (0, 8160)
// and the right band from (11760, 0) reach the window's right and bottom edges; the
// left band, 15 wide, also covers the margin left of a centred layout.
inline constexpr Rect kBottomBand{0, 8160, 11910, 75};
inline constexpr Rect kRightBand{11760, 0, 150, 8235};
inline constexpr Rect kLeftBand{0, 0, 15, 11000};

// Design twips to the window's present twips.
struct Scale {
    double s = 1;
    double offsetX = 0;
    double x(double design) const { return design * s + offsetX; }
    double y(double design) const { return design * s; }
};

// The colour the window shows at a point, in present twips, as 0xRRGGBB.
class ColourReader {
public:
    virtual ~ColourReader() = default;
    // A hint: the reads that follow fall within this box (present twips).
    virtual void look(double left, double top, double right, double bottom)
    {
        (void)left, (void)top, (void)right, (void)bottom;
    }
    virtual uint32_t at(double x, double y) = 0;
};

enum class Dir { Left = 1, Right = 2, Up = 3, Down = 4 };

// The direction of an arrow key code (37 left, 38 up, 39 right, 40 down); 0 for any other.
int DirOfKey(int keyCode);
// A place moved one step in a direction.
Rect Stepped(Rect r, Dir d);

// Reads `count` probes 50 beyond side d of r, at 50, 100, ... along that side, in order,
// until one blocks (`blocks` gets its design place and its colour): false then.
bool ProbesPass(const Rect& r, Dir d, int count, const Scale& at, ColourReader& reader,
                const std::function<bool(int x, int y, uint32_t colour)>& blocks);

// Whether the box may take one step: the probes 50 beyond its side in that direction
// are read in order; a pure red point blocks unless it lies strictly inside an answer
// square (shown or not), or the box stands level with a shown square it already
// overlaps along the step.
bool BoxMayStep(Dir d, const Rect& box, const std::array<bool, 4>& squareShown, const Scale& at, ColourReader& reader);

} // namespace qv::maze
