#pragma once
// The letter tiles of the spelling games (the Doors anagram door, Invaders II): a tray
// on which the tiles stand in a row with equal gaps, their fonts shrinking together
// until the row fits and never growing back; the tray centred; a tile's flight to its
// target in steps that go a fixed way up and a fifth of the way across; and the answer
// line whose font shrinks from a start size until it is narrow enough.
//
//   TrayRule rule{.gap = 60, .limit = 10500, .span = 12000};
//   LayTileTray(tiles, pbqt3Label7, rule);              // a new word, or a relayout
//   FlightStep s = StepFlight({tile.Left(), tile.Top()}, target, 360 * scale);
//   if (s.arrived) ...; else tile.Move(s.left, s.top);
#include <QString>
#include <functional>
#include <vector>

namespace qv {
class VbLabel;
}

namespace qv::games {

// The tray's measures in design twips; the layout's scale and offset are applied.
struct TrayRule {
    double gap = 60;       // before the first tile, between tiles, after the last
    double limit = 10500;  // the widest the tray may be
    double span = 12000;   // the tray is centred on this width from the offset
};

// No font goes below this in a shrinking loop (points).
inline constexpr double kSmallestTileFont = 4;

// The tray's width for tiles of these widths.
double TrayWidth(const std::vector<double>& tileWidths, double gap);
// The tiles' font sizes once the row fits: every size a point smaller together while
// the tray is wider than `limit` (each size stops at kSmallestTileFont). `width` gives a
// tile's width at a font size.
std::vector<double> ShrinkTray(std::vector<double> sizes, const std::function<double(int tile, double size)>& width,
                               double gap, double limit);
// The tiles' lefts from the tray's left.
std::vector<double> TrayLefts(double trayLeft, const std::vector<double>& tileWidths, double gap);

// Lays the tiles out on the tray at the layout's scale: fonts shrunk to fit (never
// grown), the tray centred and as wide as the row, each tile centred on the tray's
// height and shown; places and fonts written into the tags.
void LayTileTray(const std::vector<VbLabel*>& tiles, VbLabel& tray, const TrayRule& rule);

// One step of a flying tile (twips): when the target's top is at or below the tile's
// top the tile has arrived; otherwise it rises by `rise` and goes a fifth of the way
// from its left edge to the target's x.
struct FlightStep {
    bool arrived = false;
    double left = 0, top = 0;
};
FlightStep StepFlight(double left, double top, double targetX, double targetTop, double rise);

// A line of text that sizes itself: its font from `start` points down by 1 while it is
// wider than `widest` (twips), never below kSmallestTileFont; the font goes into its tag.
void ShrinkLineToWidth(VbLabel& line, double start, double widest);

} // namespace qv::games
