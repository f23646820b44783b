/*
 * Decides whether the box may step by reading the colours shown just beyond its side, instead of
 * comparing it with the wall rectangles. BoxMayStep settles once whether the box is already
 * entering an answer square, then lets ProbesPass read the points and judge each colour. Nothing
 * is kept between calls, and Stepped moves a place without checking it, so the test has to come
 * first.
 */
#include "MazeBoard.h"

namespace qv::maze {

int DirOfKey(int keyCode)
{
    // The codes cannot be turned into a Dir by subtraction: 38 is up and 39 is right, while Dir
    // puts Right before Up.
    switch (keyCode) {
    case 37: return static_cast<int>(Dir::Left);
    case 39: return static_cast<int>(Dir::Right);
    case 38: return static_cast<int>(Dir::Up);
    case 40: return static_cast<int>(Dir::Down);
    default: return 0;
    }
}

Rect Stepped(Rect r, Dir d)
{
    switch (d) {
    case Dir::Left: r.left -= kStep; break;
    case Dir::Right: r.left += kStep; break;
    case Dir::Up: r.top -= kStep; break;
    case Dir::Down: r.top += kStep; break;
    }
    return r;
}

namespace {

bool InsideSquare(int x, int y)
{
    for (const Rect& q : kSquares)
        if (q.left < x && x < q.right() && q.top < y && y < q.bottom()) return true;
    return false;
}

// The box stands level with a shown square and already overlaps it along the step.
bool EnteringSquare(Dir d, const Rect& box, const std::array<bool, 4>& shown)
{
    for (std::size_t k = 0; k < kSquares.size(); ++k) {
        if (!shown[k]) continue;
        const Rect& q = kSquares[k];
        switch (d) {
        case Dir::Left:
            // For example, a box at left 1995, top 960 going left overlaps the first square, since
            // 360 < 1995 < 2055. One twip off in top and it does not count.
            if (box.top == q.top && q.left < box.left && box.left < q.right()) return true;
            break;
        case Dir::Right:
            if (box.top == q.top && box.left < q.left && q.left < box.right()) return true;
            break;
        case Dir::Up:
            if (box.left == q.left && q.top < box.top && box.top < q.bottom()) return true;
            break;
        case Dir::Down:
            if (box.left == q.left && box.top < q.top && q.top < box.bottom()) return true;
            break;
        }
    }
    return false;
}

} // namespace

bool ProbesPass(const Rect& r, Dir d, int count, const Scale& at, ColourReader& reader,
                const std::function<bool(int x, int y, uint32_t colour)>& blocks)
{
    const bool across = d == Dir::Left || d == Dir::Right;
    int fixed = 0;
    switch (d) {
    case Dir::Left: fixed = r.left - kProbeGap; break;
    case Dir::Right: fixed = r.right() + kProbeGap; break;
    case Dir::Up: fixed = r.top - kProbeGap; break;
    case Dir::Down: fixed = r.bottom() + kProbeGap; break;
    }
    if (across) reader.look(at.x(fixed), at.y(r.top), at.x(fixed), at.y(r.bottom()));
    else reader.look(at.x(r.left), at.y(fixed), at.x(r.right()), at.y(fixed));
    for (int n = 1; n <= count; ++n) {
        // Starts 50 in from the corner. For the start box going left, x stays 4990 and y runs from
        // 3770 to 4870, inside the side's end at 4935.
        const int along = n * kProbeGap;
        const int x = across ? fixed : r.left + along;
        const int y = across ? r.top + along : fixed;
        // The test gets the design place and the reader the scaled one, so the square check holds
        // at any window size.
        if (blocks(x, y, reader.at(at.x(x), at.y(y)))) return false;
    }
    return true;
}

bool BoxMayStep(Dir d, const Rect& box, const std::array<bool, 4>& squareShown, const Scale& at, ColourReader& reader)
{
    const bool entering = EnteringSquare(d, box, squareShown);
    // 23 probes along the box's height, 33 along its width.
    const int count = d == Dir::Left || d == Dir::Right ? 23 : 33;
    // When entering is true no colour can block, so the whole step passes.
    return ProbesPass(box, d, count, at, reader, [entering](int x, int y, uint32_t colour) {
        return colour == kRed && !InsideSquare(x, y) && !entering;
    });
}

} // namespace qv::maze
