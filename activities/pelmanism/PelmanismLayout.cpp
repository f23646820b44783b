/*
 * Computes card rectangles and divider lines from the number of pairs and the board size, keeping
 * no state. Each board first picks a grid for the count, then derives card sizes from W and H, and
 * OnSlots turns the grid into rectangles. The lower or right side is placed from the size of the
 * first one, so the first must be worked out before it. The counters row and the square picture
 * are separate small calculations.
 */
#include "PelmanismLayout.h"
#include "core/runtime/Conversions.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

namespace {

// Down to a whole number of 15-twip pixels.
int Floor15(double x) { return static_cast<int>(std::floor(x / 15)) * 15; }

// A board holds 1 to 16 pairs; a single pair is laid out with the rules of the
// smallest boards (the others would give boxes of no width).
int BoardPairs(int pairs) { return std::clamp(pairs, 1, 16); }

// `count` cards on the slots that are not empty, `perRow` slots a row from (x0, y0).
std::vector<CardRect> OnSlots(int count, const SlotRows& grid, int x0, int y0, int width, int height)
{
    std::vector<CardRect> cards;
    // s walks the slots while the list's size counts the cards, so skipped slots use up no card
    // index. With 6 slots a row and 0 and 5 empty, cards 0 to 3 take slots 1 to 4 and card 4
    // starts the second row at slot 6. The step of width - 15 makes the shared border.
    for (int s = 0; static_cast<int>(cards.size()) < count; ++s) {
        if (std::find(grid.empty.begin(), grid.empty.end(), s) != grid.empty.end()) continue;
        cards.push_back({x0 + (s % grid.perRow) * (width - 15), y0 + (s / grid.perRow) * (height - 15), width, height});
    }
    return cards;
}

// `count` cards filled row by row in `columns` columns.
std::vector<CardRect> InColumns(int count, int columns, int x0, int y0, int width, int height)
{
    // The row count of 1 is a filler: OnSlots does not read it and wraps by perRow alone.
    return OnSlots(count, {columns, 1, {}}, x0, y0, width, height);
}

int UpperCap(MediaBoard board, int n)
{
    if (board == MediaBoard::Picture) return n >= 15 ? 3900 : 3600;
    return 3200;
}

} // namespace

PelmanismBoardLayout TextBoardLayout(int pairs, int W, int H)
{
    const int n = BoardPairs(pairs);
    PelmanismBoardLayout b;
    static constexpr int kSideBySide[] = {1, 2, 3, 5, 7, 11, 13};
    if (std::find(std::begin(kSideBySide), std::end(kSideBySide), n) != std::end(kSideBySide)) {
        const int w = CLng((W - 240) / 2.0);
        const int h = Floor15(static_cast<double>(H) / n);
        b.left = InColumns(n, 1, 240, 240, w, h);
        b.right = InColumns(n, 1, w + 480, 240, w, h);
        // The columns are 240 apart, and the divider runs midway between them.
        b.lineX1 = b.lineX2 = w + 360;
        b.lineY1 = 240;
        b.lineY2 = b.right.back().bottom();
    } else {
        const int c = (n == 4 || n == 6 || n == 8 || n == 10 || n == 14) ? 2 : (n == 9 || n == 12 || n == 15) ? 3 : 4;
        const double rows = static_cast<double>(n) / c;
        const int w = Floor15(static_cast<double>(W) / c);
        const int h = CLng(Floor15(((H - 240) / 2.0) / rows));
        // The 15 per row offsets the overlaps. With 16 pairs and H 6240, rows is 4 and h 750: the
        // block runs from y0 300 to 3255, y1 is 3480 and the divider is at 3360.
        const int y0 = CLng(240 + 15 * rows);
        const int y1 = CLng(h * rows + 480);
        b.left = InColumns(n, c, 240, y0, w, h);
        b.right = InColumns(n, c, 240, y1, w, h);
        b.lineX1 = 240;
        b.lineX2 = b.left[static_cast<size_t>(std::min(c, n) - 1)].right();
        b.lineY1 = b.lineY2 = y1 - 120;
    }
    b.leftTextWidth = b.left.front().width - 120;
    b.rightTextWidth = b.right.front().width - 120;
    return b;
}

SlotRows UpperSlots(int pairs)
{
    const int n = BoardPairs(pairs);
    if (n == 16) return {6, 3, {0, 5}};
    if (n == 15) return {5, 3, {}};
    if (n >= 6) {
        // Two rows of p slots; an odd count leaves the end of the first row empty. For 7 pairs p
        // is 4 and slot 3 stays empty, so the rows hold 3 and 4 cards.
        const int p = (n + 1) / 2;
        return {p, 2, n % 2 ? std::vector<int>{p - 1} : std::vector<int>{}};
    }
    return {n, 1, {}};
}

SlotRows LowerPictureSlots(int pairs)
{
    const int n = BoardPairs(pairs);
    if (n == 16) return {6, 3, {12, 17}};
    SlotRows s = UpperSlots(n);
    // An odd count leaves the end of the last row empty, mirroring the upper block.
    for (int& e : s.empty) e = s.perRow * s.rows - 1;
    return s;
}

PelmanismBoardLayout MediaBoardLayout(MediaBoard board, int pairs, int W, int H)
{
    const int n = BoardPairs(pairs);
    PelmanismBoardLayout b;

    // The upper block: as high as its cards are wide, unless the cap cuts it.
    const SlotRows upper = UpperSlots(n);
    const int cw = Floor15(static_cast<double>(W) / upper.perRow);
    // On the Sound board with 7 pairs and W 9600, cw is 2400 and two rows would need 4800, so the
    // cap gives B 3200 and ch is 1590. The lower block starts from B, not from the rounded rows.
    const int B = std::min(upper.rows * cw, UpperCap(board, n));
    const int ch = upper.rows == 1 ? B : Floor15(static_cast<double>(B) / upper.rows);
    b.left = OnSlots(n, upper, 240, 240, cw, ch);
    b.leftTextWidth = cw - 120;

    // The lower block starts below the capped block height.
    const int T = B + 480;
    const int D = H - T;
    if (board == MediaBoard::PicSound) {
        const SlotRows lower = LowerPictureSlots(n);
        const int width = Floor15(static_cast<double>(W) / lower.perRow);
        // A single row is made 240 shorter than the space D, since H - B - 720 is D - 240.
        const int height = lower.rows == 1 ? Floor15(H - B - 720) : Floor15(static_cast<double>(D) / lower.rows);
        b.right = OnSlots(n, lower, 240, T, width, height);
    } else {
        // The values here serve 1 and 2 pairs; the last branch takes the other counts in two
        // columns, so 7 pairs get 4 rows with one place free.
        int columns = 2;
        double rows = 1;
        if (n == 16) columns = 4, rows = 4;
        else if (n == 15) columns = 3, rows = 5;
        else if (n == 9 || n == 12) columns = 3, rows = n / 3;
        else if (n == 5 || n == 6) columns = 3, rows = 2;
        else if (n >= 3) rows = (n + 1) / 2;
        const int width = Floor15(static_cast<double>(W) / columns);
        const int height = Floor15(D / rows);
        b.right = InColumns(n, columns, 240, T, width, height);
    }
    b.rightTextWidth = b.right.front().width - 120;
    b.lineX1 = 240;
    b.lineX2 = W + 240;
    b.lineY1 = b.lineY2 = T - 120;
    return b;
}

CardRect SquareInCard(const CardRect& card)
{
    if (card.height < card.width) {
        const int side = card.height - 120;
        // A card of 1695 by 1170 gives a side of 1050, moved 322 in from the left and 60 down.
        return {card.left + (card.width - side) / 2, card.top + 60, side, side};
    }
    const int side = card.width - 120;
    return {card.left + 60, card.top + (card.height - side) / 2, side, side};
}

CountersRow LayOutCountersRow(const CountersRowInput& in)
{
    const double gap = in.scale * 120;
    CountersRow r;
    // At scale 1, with Restart at 9000 and the count ending at 9100, the shift is -220; with
    // enough room it is 0.
    r.remainingShift = std::min(0.0, in.restartLeft - gap - in.remainingRight);
    const double remainingTitleLeft = in.remainingTitleLeft + r.remainingShift;
    r.attemptsTitleLeft = in.moreRight + in.scale * 120;
    r.attemptsLeft = r.attemptsTitleLeft + in.attemptsTitleWidth + gap;
    const double e = r.attemptsLeft + in.attemptsWidth;
    // Centring uses the shifted title, so the shift must come first. At scale 1, with e 3000, that
    // title at 6000 and widths 1200 and 300, the group starts at 3690 and ends at 5310, leaving
    // 690 on both sides.
    r.matchedTitleLeft = e + ((remainingTitleLeft - e) - (in.matchedTitleWidth + in.matchedWidth + 120)) / 2;
    r.matchedLeft = r.matchedTitleLeft + in.matchedTitleWidth + gap;
    return r;
}

} // namespace qv::activity
