#include "GapPreparation.h"
#include "activities/typing/TypingKeys.h"
#include "core/runtime/Conversions.h"
#include <algorithm>

namespace qv::mixgap {

namespace {

// A gap on its way through the preparation.
struct WorkGap {
    QString text;
    int position = 0;   // word number, from 1
};

QString WithoutMarks(QString text)
{
    return text.remove(kJoinMark).remove(kGapLeftMark).remove(kGapRightMark).remove(kLineBreakMark);
}

bool EndsJoined(const QString& t) { return t.endsWith(kJoinMark); }
bool StartsJoined(const QString& t) { return t.startsWith(kJoinMark); }
void DropTrailingJoin(QString& t)
{
    if (EndsJoined(t)) t.chop(kJoinMark.size());
}
void DropLeadingJoin(QString& t)
{
    if (StartsJoined(t)) t.remove(0, kJoinMark.size());
}

// Puts the right mark at the end of a text, before a trailing join mark.
void AppendRightMark(QString& t)
{
    if (EndsJoined(t))
        t.insert(t.size() - kJoinMark.size(), kGapRightMark);
    else
        t += kGapRightMark;
}

// The answer region of a join runs from the first word's left mark to the last word's
// right mark: a word joined on (`next`) takes over the region's end from `previous`
// (which loses its right mark), or, when only `next` has a left mark, the region
// starts with the first word.
void ExtendRegion(QString& first, QString& previous, QString& next)
{
    if (first.contains(kGapLeftMark)) {
        previous.remove(kGapRightMark);
        if (next.contains(kGapLeftMark))
            next.remove(kGapLeftMark);
        else
            AppendRightMark(next);
    } else if (next.contains(kGapLeftMark)) {
        next.remove(kGapLeftMark);
        first.prepend(kGapLeftMark);
    }
}

// Matches the record slots to the plain words: the records must follow the passage; a
// record whose word has moved re-attaches to the next equal word after the last gap.
std::vector<WorkGap> MatchRecords(const QStringList& plain, const std::vector<GapRecord>& records, GapMatching matching)
{
    const bool sheet = matching == GapMatching::Sheet;
    const int n = static_cast<int>(plain.size());
    auto word = [&plain, n](int i) { return i >= 1 && i <= n ? TrimBlanks(plain[i - 1]) : QString(); };
    std::vector<WorkGap> usable;
    std::vector<int> standing;   // where the earlier records stand, kept or not (sheet)
    int cursor = 0;
    for (const GapRecord& r : records) {
        const QString compare = TrimBlanks(WithoutMarks(r.text));
        int position = r.position;
        const int before = cursor;
        bool drop = compare.isEmpty();
        if (!drop) {
            if (position >= 1 && position <= n && word(position) == compare) {
                if (cursor < position) cursor = position;
            } else {
                int found = 0;
                for (int i = cursor + 1; i <= n && found == 0; ++i)
                    if (word(i) == compare && !(sheet && std::find(standing.begin(), standing.end(), i) != standing.end()))
                        found = i;
                if (found == 0) {
                    drop = true;
                } else {
                    position = found;
                    cursor = found;
                }
            }
            // Behind the last gap (on screen also on its word again): dropped.
            if (sheet ? position < before : position <= before) drop = true;
        }
        standing.push_back(position);
        if (!drop) usable.push_back({QString(r.text).remove(kLineBreakMark), position});
    }
    return usable;
}

// Join marks that do not pair up with a neighbouring gap are taken away.
void PairJoinMarks(std::vector<WorkGap>& gaps, int wordCount)
{
    const int g = static_cast<int>(gaps.size());
    for (int k = 0; k < g; ++k) {
        WorkGap& gap = gaps[static_cast<size_t>(k)];
        if (EndsJoined(gap.text)) {
            const bool pairs = k + 1 < g && gap.position != wordCount
                               && gaps[static_cast<size_t>(k + 1)].position == gap.position + 1
                               && StartsJoined(gaps[static_cast<size_t>(k + 1)].text);
            if (!pairs) DropTrailingJoin(gap.text);
        }
        if (StartsJoined(gap.text)) {
            const bool pairs = k > 0 && gap.position != 1
                               && gaps[static_cast<size_t>(k - 1)].position == gap.position - 1
                               && EndsJoined(gaps[static_cast<size_t>(k - 1)].text);
            if (!pairs) DropLeadingJoin(gap.text);
        }
    }
}

// A join never spans a line break of the passage.
void DissolveJoinsAtBreaks(std::vector<WorkGap>& gaps, const QStringList& words)
{
    const int n = static_cast<int>(words.size());
    const int g = static_cast<int>(gaps.size());
    auto breaksAfter = [&words, n](int i) { return i >= 1 && i <= n && words[i - 1].contains(kLineBreakMark); };
    for (int k = 0; k < g; ++k) {
        WorkGap& gap = gaps[static_cast<size_t>(k)];
        if (EndsJoined(gap.text) && breaksAfter(gap.position)) {
            DropTrailingJoin(gap.text);
            if (gap.position != n && k + 1 < g)
                DropLeadingJoin(gaps[static_cast<size_t>(k + 1)].text);
        }
        if (gap.position != 1 && breaksAfter(gap.position - 1))
            DropLeadingJoin(gap.text);
    }
}

// The part of a word from its first line-break mark on.
QString BreakTail(const QString& word)
{
    const qsizetype at = word.indexOf(kLineBreakMark);
    return at < 0 ? QString() : word.mid(at);
}

struct JoinedGap {
    int position = 0;
    QString answer;   // with its answer marks
};

// Joins gaps that continue on the next word (two or three words) into one gap; the
// joined words leave the passage.
std::vector<JoinedGap> JoinWords(const std::vector<WorkGap>& gaps, QStringList& passage)
{
    std::vector<JoinedGap> joined;
    const int g = static_cast<int>(gaps.size());
    const int n = static_cast<int>(passage.size());
    auto at = [&gaps](int k) -> const WorkGap& { return gaps[static_cast<size_t>(k)]; };
    for (int k = 0; k < g;) {
        QString a = at(k).text;
        // A chain longer than three words: the word after the third starts a gap of its own.
        DropLeadingJoin(a);
        const int position = at(k).position;
        int size = 1;
        QString answer = a;
        if (k + 1 < g && EndsJoined(a) && StartsJoined(at(k + 1).text)) {
            QString b = at(k + 1).text;
            ExtendRegion(a, a, b);
            size = 2;
            answer = a + u' ' + b;
            if (k + 2 < g && EndsJoined(b) && StartsJoined(at(k + 2).text)) {
                QString c = at(k + 2).text;
                ExtendRegion(a, b, c);
                size = 3;
                answer = a + u' ' + b + u' ' + c;
            }
            answer.remove(kJoinMark);
            const int last = position + size - 1;
            QString shown = QString(answer).remove(kGapLeftMark).remove(kGapRightMark);
            if (last <= n) shown += BreakTail(passage[last - 1]);
            passage[position - 1] = shown;
            for (int w = position + 1; w <= last && w <= n; ++w)
                passage[w - 1].clear();
        }
        joined.push_back({position, answer});
        k += size;
    }
    return joined;
}

bool HasLetter(const QString& text, const QString& alphabet)
{
    for (QChar c : text)
        if (alphabet.contains(c)) return true;
    return false;
}

} // namespace

QString GapPunctuationTable(int fontCharset)
{
    static const QString western = QStringLiteral(u"\"`¬!£$€%^&*()_-+={}[]:;@'~#<,>.?/|\\¿¡…‘’“”—˜´«»'„–‹› ");
    static const QString central = QStringLiteral(u"\"`¬!$€%^&*()_-+={}[]:;@'~#<,>.?/|\\¡…‘’“”—˜´«»'„–‹›½ ");
    return fontCharset == activity::kCentralEuropeanCharset ? central : western;
}

std::optional<PreparedPassage> PrepareGaps(const QStringList& words, const std::vector<GapRecord>& records,
                                           int fontCharset, GapMatching matching)
{
    QStringList plain;
    for (const QString& w : words)
        plain << QString(w).remove(kLineBreakMark);

    std::vector<WorkGap> gaps = MatchRecords(plain, records, matching);
    PairJoinMarks(gaps, static_cast<int>(words.size()));
    DissolveJoinsAtBreaks(gaps, words);
    if (gaps.empty())
        return std::nullopt;

    QStringList passage = words;
    std::vector<JoinedGap> joined = JoinWords(gaps, passage);

    // The words the joins emptied leave the passage; the gaps follow their words.
    std::vector<int> newPosition(static_cast<size_t>(passage.size()) + 1, 0);
    PreparedPassage out;
    for (int i = 1; i <= passage.size(); ++i) {
        if (passage[i - 1].isEmpty()) continue;
        out.words << passage[i - 1];
        newPosition[static_cast<size_t>(i)] = static_cast<int>(out.words.size());
    }

    const QString alphabet = activity::AlphabetTable(fontCharset);
    const QString punctuation = GapPunctuationTable(fontCharset);
    int number = 0;
    for (const JoinedGap& j : joined) {
        PreparedGap gap;
        gap.word = newPosition[static_cast<size_t>(j.position)];
        QString answer = j.answer;
        if (answer.isEmpty() || gap.word == 0)
            continue;
        // The answer region: from the left mark to the last right mark.
        const qsizetype left = answer.indexOf(kGapLeftMark);
        if (left >= 0) {
            const qsizetype right = answer.lastIndexOf(kGapRightMark);
            if (right < left)
                continue;   // a left mark without its right mark: no usable gap
            gap.prefix = answer.left(left).remove(kGapRightMark);
            gap.suffix = answer.mid(right + kGapRightMark.size()).remove(kGapLeftMark).remove(kGapRightMark);
            gap.wordBefore = gap.prefix;
            gap.wordAfter = gap.suffix;
            answer = answer.mid(left + kGapLeftMark.size(), right - left - kGapLeftMark.size());
            answer.remove(kGapLeftMark).remove(kGapRightMark);
        } else {
            answer.remove(kGapRightMark);
        }
        // A gap without a letter goes, but the gaps after it keep their numbers.
        gap.number = ++number;
        if (!HasLetter(answer, alphabet))
            continue;
        gap.shown = answer;
        while (!answer.isEmpty() && punctuation.contains(answer.back())) {
            gap.suffix.prepend(answer.back());
            answer.chop(1);
        }
        while (!answer.isEmpty() && punctuation.contains(answer.front())) {
            gap.prefix.append(answer.front());
            answer.remove(0, 1);
        }
        gap.answer = answer;
        out.gaps.push_back(gap);
    }
    if (out.gaps.empty())
        return std::nullopt;
    return out;
}

} // namespace qv::mixgap
