/*
 * Turns a list of words into the passage the gap games show, swaps answers for numbered
 * ten-character marks, and later swaps those marks for filled-in answers. BuildGapPassage makes
 * the text, PlaceGaps searches it gap by gap and returns it with the mark positions, and
 * GapPassage takes that result in reset and keeps it current through fill. Mark positions count
 * from 1 while the string calls count from 0, hence the many steps of one. PlaceGaps relies on "["
 * standing nowhere but at a mark.
 */
#include "GapPlacement.h"
#include <cstdlib>

namespace qv::mixgap {

namespace {

const QString kBreak = QStringLiteral("|vbCrLf|");
const QString kLineEnd = QStringLiteral("\r\n");

// Whether the 1-based range [k, k + length) touches a mark of the text.
bool TouchesMark(const QString& text, int k, int length)
{
    // A mark is ten characters from its "["; look from nine places before the range.
    for (int p = std::max(1, k - (kMarkLength - 1)); p < k + length && p <= text.size(); ++p)
        if (text[p - 1] == u'[')
            return true;
    return false;
}

} // namespace

QString BuildGapPassage(const std::function<QString(int)>& word, int words, bool roundBrackets)
{
    QString text = QStringLiteral(" ");
    for (int w = 1; w <= words; ++w) {
        const QString stored = word(w);
        QString shown = stored;
        shown.remove(kBreak);
        text += shown + u' ';
        // Two marks side by side give a blank line; marks apart in one word count as a single line
        // end. The space added above stays in front of the CR LF, so a word at a line's end still
        // has an edge after it.
        if (stored.contains(kBreak + kBreak))
            text += kLineEnd + kLineEnd;
        else if (stored.contains(kBreak))
            text += kLineEnd;
    }
    int lead = 0;
    while (lead < text.size() && text[lead] == u' ')
        ++lead;
    text.remove(0, lead);
    if (roundBrackets) {
        text.replace(u'[', u'(');
        text.replace(u']', u')');
    }
    return text;
}

std::vector<int> WholeWordCandidates(const QString& text, const QString& answer, const WordEdges& edges, int limit)
{
    std::vector<int> found;
    const int length = static_cast<int>(answer.size());
    const int total = static_cast<int>(text.size());
    if (length == 0)
        return found;
    // The search resumes one character on, not after the match, so overlapping occurrences are
    // seen too. The limit counts accepted places, not rejected ones.
    for (qsizetype at = text.indexOf(answer); at >= 0 && static_cast<int>(found.size()) < limit;
         at = text.indexOf(answer, at + 1)) {
        const int k = static_cast<int>(at) + 1;
        const bool before = k == 1 || edges.edge(text[k - 2]) || (k >= std::max(2, edges.lineFeedFrom) && text[k - 2] == u'\n');
        const bool after = k + length >= total || edges.edge(text[k + length - 1]);
        if (before && after && !TouchesMark(text, k, length))
            found.push_back(k);
    }
    return found;
}

int NearestCandidate(const std::vector<int>& candidates, int target, int textLength)
{
    int best = 0;
    int bestDistance = textLength;   // only distances below the text's length count
    for (int k : candidates) {
        const int distance = std::abs(target - k);
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

// Two digits hold up to 99. A third would make the open mark 11 characters, while PlaceGaps and
// fill count on kMarkLength.
QString GapNumber(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

QString OpenMark(int number) { return u'[' + GapNumber(number) + QStringLiteral("......]"); }

GapPlacement PlaceGaps(QString text, const std::vector<GapTarget>& targets, const WordEdges& edges)
{
    GapPlacement out;
    int previousMark = 0;
    for (int j = 0; j < static_cast<int>(targets.size()); ++j) {
        const GapTarget& gap = targets[static_cast<size_t>(j)];
        if (gap.answer.isEmpty())
            continue;
        const std::vector<int> candidates = WholeWordCandidates(text, gap.answer, edges);
        const int k = NearestCandidate(candidates, gap.position, static_cast<int>(text.size()));
        // Marks go in from left to right, so previousMark stays valid after a later replacement
        // and out.kept runs parallel to out.markPosition.
        if (k == 0 || (previousMark > 0 && k < previousMark))
            continue;
        text.replace(k - 1, gap.answer.size(), kUnnumberedMark);
        previousMark = k;
        out.kept.push_back(j);
    }
    // Numbering: every "[" is a mark, in passage order.
    int number = 0;
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at + kMarkLength)) {
        ++number;
        text.replace(at, kMarkLength, OpenMark(number));
        out.markPosition.push_back(static_cast<int>(at) + 1);
    }
    out.text = text;
    return out;
}

void GapPassage::reset(GapPlacement placement)
{
    m_text = std::move(placement.text);
    m_gaps.clear();
    // The 1-based place of the "[" serves as the 0-based place just after it; 8 is the mark
    // without its two brackets.
    for (int p : placement.markPosition)
        m_gaps.push_back({p, p, 8, false});
    m_done = 0;
}

GapPassage::Replaced GapPassage::fill(int j, const QString& head, const QString& answer)
{
    PassageGap& g = m_gaps.at(static_cast<size_t>(j - 1));
    if (g.done)
        return {};
    const QString with = head + answer;
    const int start = g.markPosition - 1;
    m_text.replace(start, kMarkLength, with);
    const int shift = static_cast<int>(with.size()) - kMarkLength;
    // With the mark at 21, head "[03] " and answer "cat", eight characters replace ten: the
    // highlight starts at 25 with length 3, and a later mark at 50 moves to 48.
    g.highlight = g.markPosition + static_cast<int>(head.size()) - 1;
    g.highlightLength = static_cast<int>(answer.size());
    g.done = true;
    ++m_done;
    for (size_t later = static_cast<size_t>(j); later < m_gaps.size(); ++later) {
        m_gaps[later].markPosition += shift;
        m_gaps[later].highlight += shift;
    }
    return {start, kMarkLength, with};
}

int GapPassage::gapAt(int s, int l) const
{
    for (int k = 1; k <= count(); ++k) {
        const PassageGap& g = m_gaps[static_cast<size_t>(k - 1)];
        const int p = g.markPosition;
        // For an open mark at 21, a caret from 21 to 30 chooses it. A selection starting at 15
        // must be at least 8 long, as 15 + 8 - 1 passes 21.
        const bool taken = s < p ? s + l - 1 > p : s <= p + g.highlightLength + 1;
        if (taken)
            return k;
    }
    return 0;
}

} // namespace qv::mixgap
