/*
 * Builds the text shown and the text searched from a passage or a dialogue, keeps the pairs that
 * can be found there, and runs the game over them. start comes first, since it sizes the vectors
 * that take and check index. Positions count from 1 and the vectors from 0; m_order leads from a
 * shown position to its stored pair. take stores an answer in the active row; check marks the
 * answers, counts attempts and picks the next row.
 */
#include "FindIt.h"
#include "core/runtime/Random.h"
#include <cmath>

namespace qv::wordgames {

namespace {

const QString kBreak = QStringLiteral("\r\n");
const QString kOneMark = QStringLiteral("|vbCrLf|");
const QString kTwoMarks = QStringLiteral("|vbCrLf||vbCrLf|");

bool IsSpace(QChar c) { return c == u' '; }

QString TrimSpaces(QString s)
{
    int a = 0, b = static_cast<int>(s.size());
    while (a < b && IsSpace(s[a])) ++a;
    while (b > a && IsSpace(s[b - 1])) --b;
    return s.mid(a, b - a);
}

} // namespace

QString FindPunctuation(int fontCharset)
{
    QString t;
    for (auto [from, to] : {std::pair{0x21, 0x2F}, {0x3A, 0x40}, {0x5B, 0x60}, {0x7B, 0x7E}})
        for (int c = from; c <= to; ++c) t += QChar(c);
    for (char16_t c : {u'\u00A1', u'\u00AB', u'\u00AC', u'\u00B4', u'\u00BB', u'\u02DC', u'\u2013', u'\u2014', u'\u2018',
                       u'\u2019', u'\u201C', u'\u201D', u'\u201E', u'\u2026', u'\u2039', u'\u203A', u'\u20AC'})
        t += QChar(c);
    if (fontCharset == 238)
        t += QChar(u'\u00BD');
    else
        t += QStringLiteral("\u00A3\u00BF");
    return t;
}

QString FindPassageText(const std::function<QString(int)>& word, int wordCount)
{
    QString text = QStringLiteral(" ");
    for (int i = 1; i <= wordCount; ++i) {
        const QString cell = word(i);
        text += QString(cell).remove(kOneMark) + u' ';
        // The double mark contains the single one, so it is tested first; the other way round, a
        // paragraph end would get one line break instead of two.
        if (cell.contains(kTwoMarks))
            text += kBreak + kBreak;
        else if (cell.contains(kOneMark))
            text += kBreak;
    }
    return text;
}

QString FindDialogueText(const std::vector<QString>& turns)
{
    QString text;
    for (const QString& t : turns) text += QStringLiteral("- ") + t + kBreak;
    return text;
}

QString FindSearchText(const QString& text) { return QString(text).remove(kBreak); }

QString LeadingSpacesTrimmed(const QString& text)
{
    int a = 0;
    while (a < text.size() && IsSpace(text[a])) ++a;
    return text.mid(a);
}

std::vector<FindPair> FindablePairs(const std::function<QString(int)>& prompt, const std::function<QString(int)>& answer,
                                    int slotCount, const QString& search)
{
    std::vector<FindPair> pairs;
    for (int i = 1; i <= slotCount; ++i) {
        const QString a = answer(i);
        // An empty answer must get past this test, so that the next one can end the list instead
        // of skipping the slot.
        if (!a.isEmpty() && !search.contains(a)) continue;   // cannot be found: left out
        const QString p = prompt(i);
        if (p.isEmpty() || a.isEmpty()) break;
        pairs.push_back({p, a});
    }
    return pairs;
}

QString CleanFindAnswer(const QString& s, const QString& punctuation)
{
    auto cut = [&](QChar c) { return IsSpace(c) || punctuation.contains(c); };
    QString t = s;
    while (t.size() >= 2 && cut(t.back())) t.chop(1);
    while (t.size() >= 2 && cut(t.front())) t.remove(0, 1);
    return t;
}

std::optional<TextSpan> WidenSelection(const QString& text, int start, int length, const QString& punctuation,
                                       int firstStart)
{
    const int n = static_cast<int>(text.size());
    int s = std::clamp(start, 0, n);
    int e = std::clamp(start + length, s, n);
    // The start never passes the end: with firstStart 1, a selection of just the first character
    // becomes 1 to 1, which is empty and gives nothing.
    if (s < firstStart) s = std::min(firstStart, e);
    if (e <= s) return std::nullopt;
    while (e > s && IsSpace(text[e - 1])) --e;
    while (s < e && IsSpace(text[s])) ++s;
    if (e <= s) return std::nullopt;
    auto stops = [&](QChar c) { return IsSpace(c) || punctuation.contains(c); };
    // In "- Hello, Tom" a selection of "ell" (start 3, length 3) goes back to 2, where a space
    // precedes, and forward to 7, where the comma stops it: span 2, length 5, "Hello".
    if (s > firstStart && !IsSpace(text[s - 1]))
        while (s > firstStart && !stops(text[s - 1])) --s;
    if (e < n && !IsSpace(text[e]))
        while (e < n && !stops(text[e])) ++e;
    return TextSpan{s, e - s};
}

QString SelectionAnswer(const QString& text, TextSpan span)
{
    return TrimSpaces(text.mid(span.start, span.length).remove(kBreak));
}

void FindItGame::start(std::vector<FindPair> pairs, bool keepOrder, QString punctuation)
{
    *this = FindItGame{};
    m_pairs = std::move(pairs);
    m_punctuation = std::move(punctuation);
    const int n = count();
    m_given.assign(n, QString());
    m_right.assign(n, false);
    m_wrong.assign(n, false);
    std::vector<bool> taken(n, false);
    for (int k = 0; k < n; ++k) {
        int slot = k;
        if (!keepOrder) {
            // Draws again until it meets a free slot, so each pair is shown exactly once.
            do slot = static_cast<int>(std::floor(n * Rnd()));
            while (taken[slot]);
        }
        taken[slot] = true;
        m_order.push_back(slot);
    }
}

void FindItGame::scrollTo(int value)
{
    if (!scrolls()) return;
    // The value is the last position shown. With 16 pairs, value 9 gives a top of 4 and shows
    // positions 5 to 9. The clamp needs count() to be at least kRows, which the test above
    // ensures.
    m_top = std::clamp(value, kRows, count()) - kRows;
}

QString FindItGame::pageLabel(const QString& of) const
{
    const int last = scrolls() ? m_top + kRows : count();
    return QString::number(m_top + 1) + QStringLiteral(" - ") + QString::number(last) + of + QString::number(count());
}

bool FindItGame::take(const QString& answer)
{
    // With fewer pairs than rows, the active row can lie past the last pair.
    const int p = activePosition();
    if (p > count() || right(p)) return false;
    m_given[p - 1] = answer;
    m_wrong[p - 1] = false;
    return true;
}

int FindItGame::score() const
{
    // Rounded down: 2 right in 3 attempts gives 66. Before the first attempt the score is 0.
    return m_attempts > 0 ? static_cast<int>(std::floor(100.0 * m_rightCount / m_attempts)) : 0;
}

FindItGame::CheckResult FindItGame::check()
{
    CheckResult result;
    const int n = count();
    m_rightCount = 0;
    int firstWrong = 0;
    for (int i = 1; i <= n; ++i) {
        if (m_given[i - 1].isEmpty()) continue;
        result.anyAnswer = true;
        // Only an unmarked answer costs an attempt, so checking an unchanged wrong one again is
        // free. take clears the wrong mark, so a new try counts: wrong once, then right, is 1 of
        // 2, or 50%.
        if (!m_right[i - 1] && !m_wrong[i - 1]) ++m_attempts;
        const QString stored = pairAt(i).answer;
        if (CleanFindAnswer(m_given[i - 1], m_punctuation).toLower() == CleanFindAnswer(stored, m_punctuation).toLower()) {
            // The row then shows the stored spelling, whatever capitals or outer punctuation the
            // selection had.
            m_given[i - 1] = stored;
            m_right[i - 1] = true;
            ++m_rightCount;
        } else {
            m_wrong[i - 1] = true;
            if (!firstWrong) firstWrong = i;
        }
    }
    if (!result.anyAnswer) return result;

    // The next position to work on, and whether the window shows it already.
    int next = firstWrong;
    bool onScreen = false;
    // With no wrong answer left, the first empty position is sought from the active row on, then
    // from the top of the window, then from the start.
    if (!next) {
        auto firstEmpty = [&](int from) {
            for (int i = std::max(from, 1); i <= n; ++i)
                if (m_given[i - 1].isEmpty()) return i;
            return 0;
        };
        if ((next = firstEmpty(activePosition()))) {
            onScreen = scrolls() && next <= m_top + kRows;
        } else if ((next = firstEmpty(m_top + 1))) {
            onScreen = scrolls();
        } else {
            next = firstEmpty(1);
        }
    }
    if (!next) {
        m_finished = true;
        m_highlight = false;
        result.finished = true;
        return result;
    }
    m_highlight = true;
    if (scrolls()) {
        const int before = m_top;
        // A position on screen leaves the window alone, and one below 5 brings it back to the top.
        // Otherwise the position goes on the last row: next 9 gives a top of 4 and row 4.
        if (onScreen || next < kRows) {
            if (!onScreen) m_top = 0;
            m_activeRow = next - m_top - 1;
        } else {
            m_top = next - kRows;
            m_activeRow = kRows - 1;
        }
        result.scrolled = m_top != before;
    } else {
        m_activeRow = next - 1;
    }
    return result;
}

} // namespace qv::wordgames
