#pragma once
// What the 3 in a row windows share besides the game: their colours, the turn shown on
// the two indicators, the scores, the list rows fitted to their frames, the rows closed
// up after a rescale, and a claimed cell's mark grown to its box.
#include "ThreeInRowGame.h"
#include "core/forms/Controls.h"
#include <array>
#include <functional>
#include <vector>

namespace qv::activity::threeinrow {

// Colours (&HBBGGRR).
constexpr unsigned kFormBack = 0x0C3ADC;
constexpr unsigned kPanel = 0x2F5AF0;
constexpr unsigned kDark = 0x404040;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kXColour = 0x9A7E21;
constexpr unsigned kOColour = 0x188562;

// The marks of the two players.
QString PlayerMark(int player);

// The player whose turn it is: his indicator white with his colour as text, the other
// one in the idle colours.
void ShowTurn(VbLabel& x, VbLabel& o, int player, const std::array<QColor, 2>& colours, const QColor& idleBack,
              const QColor& idleFore);

// What makes entry i of a numbered list for the answer-list pictures: its text, its row
// and its number; shown again only while the entry is in play.
std::function<std::vector<VbControl*>(int, bool)> ListEntryControls(const ThreeInRowGame& game,
                                                                     ControlArray<VbLabel>& text,
                                                                     ControlArray<VbShape>& row,
                                                                     ControlArray<VbLabel>& number);

// The click covers of entries 0..n-1 (members 1.. made at load): transparent, over the
// row and 360 twips to its left, in front.
void PlaceListCovers(ControlArray<VbLabel>& covers, ControlArray<VbShape>& rows, int n);

// The boxes behind cells 0..15 (members 1.. made at load) at their cells' design places
// (and sizes, with withSize), shown, and the cells' labels borderless and transparent in
// front of them.
void BoxesBehindCells(ControlArray<VbLabel>& boxes, ControlArray<VbLabel>& cells, bool withSize);

// Centres a control vertically (and with `across`, horizontally too) on a box.
void CentreOn(VbControl& c, const VbControl& box, bool across = false);

// A list entry's text fitted to its row at the scale in force: `textWidth` design twips
// wide, at most `startPoints` (design points), bold measure, word-wrapped, sized to the
// text and centred vertically on the row.
void FitEntry(VbLabel& text, const VbControl& row, int textWidth, int startPoints);

// After a rescale in whole pixels: every row a whole number of pixels high, each one
// starting where the one above ends, so the rows touch without gaps; the row's cover
// takes its top and height.
void CloseUpRows(int rows, const std::function<VbControl&(int)>& row, const std::function<VbControl&(int)>& cover);

// A claimed cell's mark: from startPoints it grows a point at a time while it is lower
// than `height`, then one point more when it has passed it (one more, never one less).
// The growth stops at a bound, so a box of no height ends it too. Returns the size.
double GrowMark(VbLabel& mark, double startPoints, double height);

// Claims a cell of a sound board for a player: its box takes his colour, its label his
// mark, grown from 50 points to the box's height less 240 and centred on the box in
// white; the label's tag keeps the mark's size, the owner, its place and its size.
void MarkSoundCell(VbLabel& mark, VbLabel& box, int player, const QColor& colour);

} // namespace qv::activity::threeinrow
