/*
 * Holds the rules of an exercise in which shuffled dialogue lines are put back in order, with no
 * window involved. LineRows spreads the rows over a fixed band, DropTarget turns the height of a
 * release into a row, and LineJumbleBoard keeps the right order beside the lines as they now lie.
 * A board is filled by deal or arrange; drop then moves lines and check compares them position by
 * position.
 */
#include "LineJumble.h"
#include "core/runtime/Conversions.h"
#include <algorithm>
#include <cmath>

namespace qv::dialogue {

namespace {

constexpr double kFirstTop = 720;
constexpr double kLastBottom = 7335;
constexpr int kCloseGap = 120;
constexpr int kWidestGap = 480;

// A's turns are the even positions, B's the odd ones.
int ATurns(int n) { return (n + 1) / 2; }
// With n = 5, A has three turns: slots 0, 1, 2 give positions 0, 2, 4, and slots 3, 4 give 1, 3.
int SlotPosition(int slot, int n) { return slot < ATurns(n) ? 2 * slot : 2 * (slot - ATurns(n)) + 1; }

} // namespace

LineRowGeometry LineRows(int n)
{
    LineRowGeometry g;
    g.top0 = kFirstTop;
    const double span = kLastBottom - kFirstTop;
    if (n <= 0) {
        g.pitch = span;
        g.gap = kCloseGap;
        return g;
    }
    g.pitch = span / n;
    // Up to five lines, the gap takes up the extra pitch, so a row keeps about the height it has
    // with six lines: 6615 / 6 - 120 = 982.5.
    g.gap = n > 5 ? kCloseGap : CLng(g.pitch - span / 6 + kCloseGap);
    // With n = 4 the pitch is 1653.75 and the gap 671. The excess of 191 is taken off the pitch,
    // top0 moves down by 4 * 191 / 2 = 382, and the half gap below adds 240. The first row then
    // starts at 1342 and the last ends at 6713, each 622 from its end of the band.
    if (g.gap > kWidestGap) {
        g.top0 += CLng(n * (g.gap - kWidestGap) / 2.0);
        g.pitch -= g.gap - kWidestGap;
        g.gap = kWidestGap;
    }
    if (g.gap != kCloseGap)
        g.top0 += CLng(g.gap / 2.0);
    for (int k = 0; k < n; ++k)
        g.homeTops.push_back(CLng(g.rowTop(k)));
    return g;
}

double LineRowFontSize(int n) { return std::min(24, 28 - n); }

int DropTarget(int dragged, double centre, const std::vector<RowBox>& rows)
{
    const bool draggedA = dragged % 2 == 0;
    // For dragged = 3, a B row, the first pass keeps the odd positions and the second the even
    // ones. The dragged row is left out because its span would hold its own centre.
    for (const bool sameSpeaker : {true, false}) {
        std::vector<RowBox> speaker;
        for (const RowBox& r : rows)
            if ((r.position % 2 == 0) == (draggedA == sameSpeaker) && r.position != dragged)
                speaker.push_back(r);
        std::sort(speaker.begin(), speaker.end(), [](const RowBox& a, const RowBox& b) { return a.position < b.position; });
        for (const RowBox& r : speaker)
            if (r.top < centre && centre < r.top + r.height)
                return r.position;
    }
    return -1;
}

ScoreBox DialogueScoreBox(int right, int total, const ScoreWording& wording, const std::function<QString(int)>& text)
{
    // Tested first, so an empty dialogue (0 of 0) gets the full-score text and does not reach the
    // division.
    if (right == total)
        return {text(140), wording.fullPrefix + text(149)};
    if (right == 0)
        return {text(188), QStringLiteral("0% ") + text(150)};
    const int percent = static_cast<int>(std::floor(static_cast<double>(right) / total * 100));
    return {text(141), text(118) + QStringLiteral(" = ") + QString::number(percent) + wording.partSuffix};
}

void LineJumbleBoard::deal(const std::vector<QString>& expected, const std::function<double()>& rnd)
{
    const int n = static_cast<int>(expected.size());
    m_expected = expected;
    m_lines.assign(expected.size(), {});
    std::vector<bool> taken(expected.size(), false);
    std::vector<int> order;
    for (int k = 0; k < n; k += 2) order.push_back(k);
    for (int k = 1; k < n; k += 2) order.push_back(k);
    for (int k : order) {
        int r = 0;
        // Draws again until a free slot comes up, so rnd must in time reach each slot or the loop
        // does not end. With five lines, slot 3 is position 1. A line may also land on its right
        // place.
        do {
            r = static_cast<int>(std::floor(rnd() * n));
        } while (r < 0 || r >= n || taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = true;
        m_lines[static_cast<size_t>(SlotPosition(r, n))].text = expected[static_cast<size_t>(k)];
    }
}

void LineJumbleBoard::arrange(const std::vector<QString>& expected, const std::vector<QString>& shown)
{
    m_expected = expected;
    m_lines.clear();
    for (const QString& line : shown)
        m_lines.push_back({line, 0});
    // rowCount comes from m_expected, so m_lines needs the same length: missing lines become blank
    // and surplus ones are cut.
    m_lines.resize(expected.size());
}

std::vector<int> LineJumbleBoard::drop(int from, int onto)
{
    const int n = rowCount();
    std::vector<int> changed;
    if (from < 0 || from >= n || onto < 0 || onto >= n || from == onto)
        return changed;
    // A copy, because the shift below overwrites this row.
    const PlacedLine dragged = m_lines[static_cast<size_t>(from)];
    if (from > onto) {
        for (int k = from; k > onto; --k)
            m_lines[static_cast<size_t>(k)] = m_lines[static_cast<size_t>(k - 1)];
        m_lines[static_cast<size_t>(onto)] = dragged;
        for (int k = onto; k <= from; ++k) changed.push_back(k);
    } else if (onto >= from + 2) {
        for (int k = from; k <= onto - 2; ++k)
            m_lines[static_cast<size_t>(k)] = m_lines[static_cast<size_t>(k + 1)];
        m_lines[static_cast<size_t>(onto - 1)] = dragged;
        for (int k = from; k <= onto - 1; ++k) changed.push_back(k);
    }
    return changed;
}

JumbleCheck LineJumbleBoard::check(const std::function<QString(int)>& activityText) const
{
    JumbleCheck c;
    for (int k = 0; k < rowCount(); ++k) {
        const bool right = m_lines[static_cast<size_t>(k)].text == m_expected[static_cast<size_t>(k)];
        c.right.push_back(right);
        c.rightCount += right ? 1 : 0;
    }
    const ScoreBox box = DialogueScoreBox(c.rightCount, rowCount(), {QStringLiteral("100% "), QStringLiteral("%")},
                                          activityText);
    c.title = box.title;
    c.prompt = box.prompt;
    return c;
}

} // namespace qv::dialogue
