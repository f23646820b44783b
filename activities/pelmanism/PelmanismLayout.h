#pragma once
// Where the cards of a Pelmanism board stand, in design twips, as pure functions of
// the number of pairs and the board's width W and height H (which follow from the
// number of players). Neighbouring cards overlap by 15 twips so that they share one
// border line; every length is a whole number of 15-twip pixels where the boards say so.
#include <vector>

namespace qv::activity {

struct CardRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const CardRect&) const = default;
};

struct PelmanismBoardLayout {
    std::vector<CardRect> left, right;   // the cards of each side, by index
    int lineX1 = 0, lineY1 = 0, lineX2 = 0, lineY2 = 0;   // the divider
    int leftTextWidth = 0, rightTextWidth = 0;            // a face text's width: card width - 120
};

// The text board: the two sides side by side, one column each, for 1, 2, 3, 5, 7, 11
// and 13 pairs; otherwise the left side in a block of 2, 3 or 4 columns at the top and
// the right side in the same block below it.
PelmanismBoardLayout TextBoardLayout(int pairs, int W, int H);

// The picture and sound boards: the left cards (pictures or sound cards) on slots in an
// upper block whose height is capped per board, the right cards (texts, or pictures on
// the Pic-Sound board, whose slots mirror the upper block) below it.
enum class MediaBoard { Picture, Sound, PicSound };
PelmanismBoardLayout MediaBoardLayout(MediaBoard board, int pairs, int W, int H);

// The slots of the upper block that stay empty, and the slots per row.
struct SlotRows {
    int perRow = 1;
    int rows = 1;
    std::vector<int> empty;
};
SlotRows UpperSlots(int pairs);
SlotRows LowerPictureSlots(int pairs);   // the Pic-Sound board's picture block

// A picture made square inside its card: the card's smaller side less 120, set 60 in
// from that side and centred along the other.
CardRect SquareInCard(const CardRect& card);

// The counters row of one player: "Attempts :" starts a gap after the "+" button's right
// edge, the attempt count a gap after it, and the "Pairs Matched :" group is centred
// between the attempt count and "Pairs Remaining :". The "Pairs Remaining :" group keeps
// its place unless its count would run under Restart: then it moves left to end a gap
// before Restart.
struct CountersRowInput {
    double moreRight = 0;        // cmdmore.Left + cmdmore.Width
    double scale = 1;            // LayoutScale
    double attemptsTitleWidth = 0, attemptsWidth = 0;
    double matchedTitleWidth = 0, matchedWidth = 0;
    double remainingTitleLeft = 0;
    double remainingRight = 0;   // the remaining count's right edge
    double restartLeft = 1e9;    // Command2.Left
};
struct CountersRow {
    double attemptsTitleLeft = 0, attemptsLeft = 0, matchedTitleLeft = 0, matchedLeft = 0;
    double remainingShift = 0;   // how far the "Pairs Remaining :" group moves (left: below 0)
};
CountersRow LayOutCountersRow(const CountersRowInput& in);

} // namespace qv::activity
