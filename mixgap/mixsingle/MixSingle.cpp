/*
 * Turns a passage into shuffled word pieces and keeps the two rows the learner moves them between.
 * CutMixPieces merges or drops pieces without a letter, ShufflePieces spreads the rest over slots,
 * and those slots are what MixRows::start takes as its pool. A release goes through DecideMixDrop,
 * which names a row and a word, and MixRows then makes the move. FitWordFont and FlowWord work on
 * widths handed to them, so they need no label. Places count from 1 for callers and from 0 in the
 * vectors.
 */
#include "MixSingle.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/state/ProgramState.h"
#include <QStringList>
#include <algorithm>

namespace qv::mixgap {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");
constexpr int kFloor = 1;   // points

// Pairs of marks shrink to one first, so two marks in a row show as a single "///". The result is
// not scanned again: three marks become two and show as "//////".
QString Shown(const QString& raw)
{
    QString w = raw;
    w.replace(kMark + kMark, kMark);
    w.replace(kMark, QStringLiteral("///"));
    return w;
}

bool HasLetter(const QString& text, const QString& letters)
{
    return std::any_of(text.begin(), text.end(), [&](QChar c) { return letters.contains(c); });
}

} // namespace

QString MixLetters(int fontCharset) { return activity::AlphabetTable(fontCharset); }

bool EndsLine(const QString& raw) { return raw.size() > 8 && raw.endsWith(kMark); }

MixCut CutMixPieces(const std::function<QString(int)>& word, int n, const QString& letters)
{
    MixCut cut;
    for (int i = 1; i <= n; ++i) {
        cut.raw.push_back(word(i));
        cut.shown.push_back(Shown(word(i)));
    }
    // Piece i (0-based here) joins piece `to` at its end (after) or its front.
    const auto join = [&cut](size_t i, size_t to, bool atEnd) {
        // Both lists take the same join, so a line mark at the end of an appended piece now ends
        // raw[to], and EndsLine finds it there in later passes.
        for (auto* texts : {&cut.shown, &cut.raw}) {
            QString& t = (*texts)[to];
            t = atEnd ? t + u' ' + (*texts)[i] : (*texts)[i] + u' ' + t;
        }
    };
    for (;;) {
        const int count = cut.count();
        if (count <= 1)
            break;   // a single piece stays, letter or not
        // The shown text is searched, not the stored one, because the mark itself contains
        // letters.
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i)
            if (!HasLetter(cut.shown[static_cast<size_t>(i)], letters))
                found = i;
        if (found < 0)
            break;
        const auto i = static_cast<size_t>(found);
        const bool selfEnds = EndsLine(cut.raw[i]);
        if (found == 0) {
            if (!selfEnds)
                join(i, 1, false);
        } else {
            // With "Hello", "-", "world" the dash joins the word before it and gives "Hello -". If
            // "Hello" ended its line, the dash would open the next one and give "- world".
            const bool beforeEnds = EndsLine(cut.raw[i - 1]);
            if (found == count - 1) {
                if (!beforeEnds)
                    join(i, i - 1, true);
            } else if (beforeEnds && selfEnds) {
                // a line of its own: dropped
            } else if (beforeEnds) {
                join(i, i + 1, false);
            } else {
                join(i, i - 1, true);
            }
        }
        // Joined or dropped, the piece leaves both lists at the same index, which keeps them
        // parallel. Every pass that gets here removes one piece, so the loop ends.
        cut.shown.erase(cut.shown.begin() + found);
        cut.raw.erase(cut.raw.begin() + found);
    }
    return cut;
}

MixShuffle ShufflePieces(const std::vector<QString>& shown)
{
    const int n = static_cast<int>(shown.size());
    MixShuffle out;
    out.pieces.assign(static_cast<size_t>(n), QString());
    out.origin.assign(static_cast<size_t>(n), 0);
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (int k = 1; k <= n; ++k) {
        int s;
        // Draws again until a free slot turns up. With n = 4 a draw of 0.7 gives 2.8, so index 2,
        // which is slot 3 of the pool.
        do {
            s = static_cast<int>(IntPart(Rnd() * n));
        } while (used[static_cast<size_t>(s)]);
        used[static_cast<size_t>(s)] = true;
        out.pieces[static_cast<size_t>(s)] = shown[static_cast<size_t>(k - 1)];
        out.origin[static_cast<size_t>(s)] = k;
    }
    return out;
}

void KeepShuffle(const MixShuffle& shuffle)
{
    ProgramState& s = state();
    const int n = static_cast<int>(shuffle.pieces.size());
    // The upper bound is at least 1, so an empty shuffle still gets valid bounds.
    s.MixPieces.redim(1, std::max(1, n));
    s.MixPieceOrigin.redim(1, std::max(1, n));
    s.MixPieceUsed.redim(1, std::max(1, n));
    for (int i = 1; i <= n; ++i) {
        s.MixPieces[i] = shuffle.pieces[static_cast<size_t>(i - 1)];
        s.MixPieceOrigin[i] = shuffle.origin[static_cast<size_t>(i - 1)];
        s.MixPieceUsed[i] = -1;
    }
}

WordFont FitWordFont(const std::vector<QString>& shown, const FontWidth& width)
{
    QString all;
    for (const QString& piece : shown)
        all += piece + u' ';
    WordFont font;
    for (;;) {
        // A text of 11100 twips at 20 points is tried again at 19. From 11200 on it is taken to
        // need several rows, and the second search sizes it by their height.
        const double w = width(all, font.size, font.bold());
        if (w < 11000 || font.size <= kFloor)
            return font;
        if (w >= 11200)
            break;
        --font.size;
    }
    const QStringList words = all.split(u' ', Qt::SkipEmptyParts);
    for (font.size = 18; font.size > kFloor; --font.size) {
        const double w = width(all, font.size, true);
        const bool wordTooWide = std::any_of(words.begin(), words.end(),
                                             [&](const QString& word) { return width(word, font.size, true) > 11000; });
        // A row is estimated at 10000 twips of text and 30 twips of height per point. A width of
        // 45000 at 18 points makes 5 rows of 540, 2700 in all and too tall; 40000 at 16 points
        // makes 5 rows of 480, and 2400 fits.
        if (!wordTooWide && 30.0 * font.size * (IntPart(w / 10000) + 1) <= 2500)
            break;
    }
    return font;
}

void MixRows::start(std::vector<QString> pool)
{
    m_answer.clear();
    m_pool = std::move(pool);
}

QString MixRows::word(MixRow r, int i) const
{
    const std::vector<QString>& words = row(r);
    return i >= 1 && i <= static_cast<int>(words.size()) ? words[static_cast<size_t>(i - 1)] : QString();
}

void MixRows::dropOnWord(MixRow from, int s, MixRow to, int k)
{
    std::vector<QString>& source = rowRef(from);
    std::vector<QString>& target = rowRef(to);
    if (s < 1 || s > static_cast<int>(source.size()) || k < 1 || k > static_cast<int>(target.size()))
        return;
    const QString dragged = source[static_cast<size_t>(s - 1)];
    if (from == to) {
        if (k == s || k == s + 1)
            return;
        source.erase(source.begin() + (s - 1));
        // Taking the word out shifts the later ones down by one, hence the two cases. In A B C D,
        // moving word 1 onto word 4 inserts at index 2 and gives B C A D; moving word 4 onto word
        // 2 inserts at index 1 and gives A D B C.
        source.insert(source.begin() + (s > k ? k - 1 : k - 2), dragged);
        return;
    }
    target.insert(target.begin() + (k - 1), dragged);
    source.erase(source.begin() + (s - 1));
}

void MixRows::dropOnPanel(MixRow from, int s, MixRow to)
{
    std::vector<QString>& source = rowRef(from);
    if (s < 1 || s > static_cast<int>(source.size()))
        return;
    // Copied before the erase, and erased before the append, so that a drop on the word's own row
    // simply moves it to the end.
    const QString dragged = source[static_cast<size_t>(s - 1)];
    source.erase(source.begin() + (s - 1));
    rowRef(to).push_back(dragged);
}

// Compares text, not origin, so two pieces with the same text can stand in for each other.
int MixRows::leadingRight(const std::vector<QString>& shown) const
{
    int j = 0;
    while (j < count(MixRow::Answer) && j < static_cast<int>(shown.size()) &&
           m_answer[static_cast<size_t>(j)] == shown[static_cast<size_t>(j)])
        ++j;
    return j;
}

MixDrop DecideMixDrop(const MixRelease& r)
{
    if (r.inAnswerPanel)
        return {MixRow::Answer, r.answerHit.value_or(0)};
    if (r.inPoolPanel)
        return {MixRow::Pool, r.poolHit.value_or(0)};
    // Outside both panels a word goes back to the end of its own row.
    return {r.dragged, 0};
}

FlowPlace FlowWord(double w, double& x, double& y, const FlowRule& rule)
{
    // A word that would end exactly at the limit wraps too. One wider than the whole line still
    // moves down a line and stands at startX.
    if (!(x + w < rule.limit)) {
        x = rule.startX;
        y += rule.pitch;
    }
    const FlowPlace place{x, y};
    x += w + rule.gap;
    return place;
}

} // namespace qv::mixgap
