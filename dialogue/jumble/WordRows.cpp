/*
 * Holds the rules of the word-order game and the arithmetic of its layout, without touching any
 * control. A text is cut into words by load, put out of order by shuffle, rearranged by dropOn and
 * moveToEnd, and compared with its right order by check. The layout functions get their text
 * measures as callbacks and return plain numbers for the window to apply. Locked words form an
 * unbroken run from position 1, and the moves leave that run untouched.
 */
#include "WordRows.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <cmath>

namespace qv::dialogue {

namespace {

bool IsSeparator(QChar c) { return c == u' ' || c == u'\r'; }

// Calls word(start, length) for each word of the text, in order, until it says stop.
template <class F>
void ForEachWord(const QString& text, F word)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (IsSeparator(text[i])) {
            // A carriage return at the very end takes i one past n; the loop test still stops
            // there.
            i += text[i] == u'\r' ? 2 : 1;   // the line feed after a carriage return is skipped
            continue;
        }
        const qsizetype start = i;
        while (i < n && !IsSeparator(text[i]))
            ++i;
        if (!word(start, i - start))
            return;
    }
}

} // namespace

int CountRowWords(const QString& text)
{
    int count = 0;
    // The word after the last allowed one makes the callback return false, so counting stops at 21
    // however long the text is.
    ForEachWord(text, [&](qsizetype, qsizetype) { return ++count <= kMaxRowWords; });
    return count;
}

std::optional<QStringList> CutRowWords(const QString& text)
{
    if (CountRowWords(text) > kMaxRowWords)
        return std::nullopt;
    QStringList words;
    ForEachWord(text, [&](qsizetype start, qsizetype length) {
        // The two spaces are the visible gap between words, since labels stand edge to edge. They
        // are in both the right and the current order, so check's comparison is not upset by them.
        words << text.mid(start, length) + QStringLiteral("  ");
        return true;
    });
    return words;
}

std::vector<int> ShuffleRowOrder(int n)
{
    // 0 marks a free position, which works because word indices start at 1.
    std::vector<int> order(static_cast<size_t>(std::max(n, 0)), 0);
    for (int j = 1; j <= n; ++j) {
        int m = 0;
        // A lone word is let into first place, as it has no other and the loop would never end.
        // For n = 3, draws 1, 3 put word 1 at 3 (1 is refused), draws 3, 1 put word 2 at 1, and
        // word 3 draws until it gets 2: the order is 2, 3, 1.
        do {
            m = static_cast<int>(std::floor(Rnd() * n)) + 1;
        } while (order[static_cast<size_t>(m - 1)] != 0 || (n > 1 && j == 1 && m == 1));
        order[static_cast<size_t>(m - 1)] = j;
    }
    return order;
}

RowBand SpreadRows(const JumbleForm& form, int rowCount, const QString& lastCaption, const Measure& boldHeight)
{
    RowBand band;
    if (rowCount <= 0)
        return band;   // no rows: nothing to spread, nothing divided by their count
    double top = form.bandTop, bottom = form.bandBottom;
    band.baseFontSize = form.baseFontFrom - rowCount;
    band.labelHeight = boldHeight(lastCaption, band.baseFontSize);
    // Pulls the band in by 120 at both ends until the pitch is at most two label heights, so that
    // few rows stay together. Two Word Jumble rows with a label height of 600 start at a pitch of
    // 3307.5 and stop after 18 cuts at 1147.5.
    do {
        band.pitch = (bottom - top) / rowCount;
        bottom -= 120;
        top += 120;
    } while (band.pitch > 2 * band.labelHeight);
    // The loop has moved top on once more than the pitch used, so 120 comes off again. In that
    // example top is 2880, and the first label stands at 2880 + (1147.5 - 60 - 600) / 2, rounded
    // to 3124.
    const double firstTop = CLng(top - 120 + (band.pitch - form.centreMargin - band.labelHeight) / 2);
    for (int i = 0; i < rowCount; ++i)
        band.tops.push_back(i * band.pitch + firstTop);
    return band;
}

PlacedRow PlaceRow(const QStringList& captions, double startSize, double start, double limit, const Measure& boldWidth)
{
    PlacedRow row;
    row.fontSize = startSize;
    for (;;) {
        row.lefts.clear();
        row.widths.clear();
        double pen = CLng(start);
        bool tooWide = false;
        for (const QString& caption : captions) {
            const double width = boldWidth(caption, row.fontSize);
            row.lefts.push_back(pen);
            row.widths.push_back(width);
            pen = CLng(pen + width);
            // Once the font can go no lower, the row is laid out in full past the limit, so the
            // result has a left and a width for each caption.
            if (pen > limit && row.fontSize - 1 >= kSmallestRowFont) {
                tooWide = true;
                break;
            }
        }
        row.end = pen;
        if (!tooWide)
            return row;
        row.fontSize -= 1;
    }
}

double MarkerRight(double width, double left, double designRight, double rowStart, double gap)
{
    // For Word Jumble at scale 1 the column runs from 330 to 975, room for 645. A label 700 wide
    // ends at 1200 - 120 = 1080 instead.
    return width <= designRight - left ? designRight : std::max(designRight, rowStart - gap);
}

std::vector<double> EdgeToEdge(double start, const std::vector<double>& widths)
{
    std::vector<double> lefts;
    double pen = CLng(start);
    for (double w : widths) {
        lefts.push_back(pen);
        // Rounds at each step just as PlaceRow does, so equal widths give equal lefts and a
        // redrawn row does not shift.
        pen = CLng(pen + w);
    }
    return lefts;
}

ReleaseOutcome DecideRelease(int k, const std::vector<Box>& words, const Box& marker, double rowStart)
{
    // Also guarantees that words is not empty, which words.back() below relies on.
    if (k < 1 || k > static_cast<int>(words.size()))
        return {Release::SnapBack, 0};
    const Box& d = words[static_cast<size_t>(k - 1)];
    if (!(d.bottom() > marker.top && marker.bottom() > d.top))
        return {Release::ToEnd, 0};
    // The centre alone picks the target. With words at 1200-1500, 1500-1900 and 1900-2300, the
    // first one let go at left 1900 has its centre at 2050 and drops on word 3.
    const double cx = d.left + d.width / 2;
    for (int i = 1; i <= static_cast<int>(words.size()); ++i) {
        const Box& w = words[static_cast<size_t>(i - 1)];
        if (i != k && w.left < cx && cx < w.right())
            return {Release::DropOn, i};
    }
    // Reached over the word's own vacated place or exactly on an edge. If the last word is the one
    // dragged, its right edge moves with it; the row stays the same either way, as it is already
    // at the end.
    if (rowStart < cx && cx < words.back().right())
        return {Release::SnapBack, 0};
    return {Release::ToEnd, 0};
}

// ---- The rows ------------------------------------------------------------------------

std::optional<int> WordRows::load(const QStringList& texts)
{
    // Old rows go first and new ones are built aside, so a refusal halfway leaves the game empty
    // rather than partly filled.
    m_rows.clear();
    std::vector<JumbleRow> rows;
    for (int r = 0; r < texts.size(); ++r) {
        std::optional<QStringList> words = CutRowWords(texts[r]);
        if (!words)
            return r;
        JumbleRow row;
        row.text = texts[r];
        row.right = *words;
        row.current = *words;
        rows.push_back(std::move(row));
    }
    m_rows = std::move(rows);
    return std::nullopt;
}

void WordRows::shuffle()
{
    for (JumbleRow& row : m_rows) {
        Randomize();
        const std::vector<int> order = ShuffleRowOrder(row.wordCount());
        row.current.clear();
        for (int j : order)
            row.current << row.right[j - 1];
        // Locks belong to the order they were given in, so a new order starts without them.
        row.locked = 0;
    }
}

QString WordRows::caption(int r, int p) const
{
    const JumbleRow& row = this->row(r);
    return p >= 1 && p <= row.current.size() ? row.current[p - 1] : QString();
}

bool WordRows::dropOn(int r, int k, int t)
{
    JumbleRow& row = m_rows.at(static_cast<size_t>(r));
    const int n = row.wordCount();
    if (k < 1 || k > n || t < 1 || t > n || row.isLocked(k) || row.isLocked(t))
        return false;
    if (k == t || k == t - 1)
        return false;
    const QString w = row.current[k - 1];
    // Taking out a word behind the target leaves the target's index alone; taking out one before
    // it shifts the target down by one. In A B C D, moving 4 onto 2 gives A D B C, and moving 1
    // onto 4 gives B C A D.
    if (k > t) {
        row.current.removeAt(k - 1);
        row.current.insert(t - 1, w);
    } else {
        row.current.removeAt(k - 1);
        row.current.insert(t - 2, w);
    }
    return true;
}

bool WordRows::moveToEnd(int r, int k)
{
    JumbleRow& row = m_rows.at(static_cast<size_t>(r));
    const int n = row.wordCount();
    if (k < 1 || k >= n || row.isLocked(k))
        return false;
    row.current.append(row.current.takeAt(k - 1));
    return true;
}

int WordRows::check()
{
    int complete = 0;
    for (JumbleRow& row : m_rows) {
        int run = 0;
        // Words are compared by their text, so two equal words may stand in each other's place.
        // The run ends at the first wrong word: A B D C against A B C D locks two.
        while (run < row.wordCount() && row.current[run] == row.right[run])
            ++run;
        row.locked = std::max(row.locked, run);
        if (run == row.wordCount())
            ++complete;
    }
    return complete;
}

QString PairRowText(const QString& left, const QString& right, bool soundMatch)
{
    return soundMatch ? right : left + u' ' + right;
}

// ---- Check's messages -----------------------------------------------------------------

CheckMessage WordJumbleMessage(int complete, int rows, const TextOf& at)
{
    // Tested first, so 0 of 0 rows counts as all correct and not as none.
    if (complete >= rows)
        return {at(140) + u' ' + at(149), at(144)};
    if (complete == 0)
        return {at(150), at(188)};
    return {QString::number(complete) + at(209), at(141)};
}

CheckMessage JumbledWordsMessage(int complete, int rows, const TextOf& at)
{
    if (complete >= rows)
        return {at(140) + u' ' + at(149), at(144)};
    // The count is in the prompt even when it is 0; only the title then changes.
    const QString prompt = QString::number(complete) + u' ' + at(117) + u' ' + QString::number(rows) + u'.';
    return {prompt, complete == 0 ? at(150) : at(141)};
}

} // namespace qv::dialogue
