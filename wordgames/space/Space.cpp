/*
 * Takes everything but letters out of a text and puts it back where the player clicks. A start
 * splits the words or the line into letters, which run together as the shown text, and gaps, whose
 * number is the total of the score. A click is matched against the places of gaps or letter runs;
 * a hit inserts the gap's text and moves the places behind it, so a later click is compared with
 * the text as it then stands. The dialogue hands a click to one line and adds what that line
 * restored to a common score.
 */
#include "Space.h"
#include "wordgames/kit/WordGameText.h"
#include <bitset>

namespace qv::wordgames {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");
const QString kBars = QStringLiteral("||");
const QString kBreak = QStringLiteral("\r\n");

// The shown text tidied: the bars of a line break become CR LF, no blanks at the ends.
QString Tidy(QString t)
{
    // This goes first: with the bare bars replaced before it, no "|| " would be left to find. "a||
    // b" gets its blank before the CR LF, so the new line does not open with one. Both
    // replacements keep the length.
    t.replace(QStringLiteral("|| "), QStringLiteral(" \r\n"));
    t.replace(kBars, kBreak);
    int a = 0, b = static_cast<int>(t.size());
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.mid(a, b - a);
}

// The letters as a set: each character is looked up at once instead of searched for
// along the list.
class LetterLookup {
public:
    explicit LetterLookup(const QString& letters)
    {
        for (QChar c : letters) m_has.set(c.unicode());
    }
    bool contains(QChar c) const { return m_has.test(c.unicode()); }

private:
    // One bit for each value a 16-bit QChar can hold, so set and test stay in range.
    std::bitset<65536> m_has;
};

} // namespace

QString SpaceLetters(int fontCharset, bool dialogue)
{
    if (fontCharset == 238) return LetterAlphabet(238);
    const QString head = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆœŒÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    const QString tail = QStringLiteral("ßæœàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ0123456789");
    return head + (dialogue ? QStringLiteral("Ÿ") : QString()) + tail;
}

QString SpaceScore::countText(const QString& outOf, const QString& finishedText) const
{
    if (finished()) return finishedText;
    return QString::number(right) + u' ' + outOf + u' ' + QString::number(total);
}

QString SpaceScore::percentText() const { return ClickScoreText(right, clicks); }

void SpacePassageGame::start(const std::function<QString(int)>& word, int wordCount, const QString& letterList)
{
    *this = SpacePassageGame{};
    const LetterLookup letters(letterList);
    enum class Open { None, Space, Punct } open = Open::None;
    // Letters shown so far, which is also the caret position of a gap that opens now.
    int count = 0;
    for (int i = 1; i <= wordCount; ++i) {
        const QString w = QString(word(i)).replace(kMark, kBars);
        for (QChar c : w) {
            if (letters.contains(c)) {
                m_shown += c;
                ++count;
                open = Open::None;
            } else if (open == Open::Space) {
                // Marks that open a word join the blank before them: "go" and "(on)" give the
                // space gap " (" at 2, then the punctuation gap ") " at 4.
                m_space.back().text += c;
            } else {
                if (open == Open::None) {
                    m_punct.push_back({count, QString(), true});
                    open = Open::Punct;
                }
                m_punct.back().text += c;
            }
        }
        if (open == Open::Punct) {
            m_punct.back().text += u' ';
        } else if (open == Open::Space) {
            m_space.back().text += u' ';
        } else if (i < wordCount) {
            m_space.push_back({count, QStringLiteral(" "), true});
            open = Open::Space;
        }
    }
    for (Gap& g : m_space) g.text.replace(kBars, kBreak);
    m_score.total = static_cast<int>(m_space.size() + m_punct.size());
}

bool SpacePassageGame::click(int p, int& caret)
{
    if (m_score.right == m_score.total) return false;
    // Counted before a gap is looked for, so a miss is a click too.
    ++m_score.clicks;
    int at = p, back = 0;
    auto putBack = [&](Gap& g) {
        ++m_score.right;
        g.open = false;
        const int length = static_cast<int>(g.text.size());
        // Gaps behind the click move by the inserted length. "go on now" shows "goonnow" with gaps
        // at 2 and 4; a click at 2 gives "go onnow", moves the second gap to 5 and puts the caret
        // at 3.
        for (std::vector<Gap>* list : {&m_space, &m_punct})
            for (Gap& other : *list)
                if (other.position > p) other.position += length;
        m_shown.insert(std::clamp(at, 0, static_cast<int>(m_shown.size())), g.text);
        at += length;
        back += length;
    };
    for (Gap& g : m_space)
        if (g.open && g.position == p) putBack(g);
    for (Gap& g : m_punct)
        if (g.open && g.position == at) putBack(g);
    m_shown = Tidy(m_shown);
    caret = p + back;
    return true;
}

void SpaceLine::start(const QString& line, const QString& letterList)
{
    *this = SpaceLine{};
    m_line = line;
    m_letters = letterList;
    const LetterLookup letters(letterList);
    const int n = static_cast<int>(line.size());
    int pos = 1;
    while (pos <= n) {
        const bool letter = letters.contains(line[pos - 1]);
        int end = pos;
        while (end <= n && letters.contains(line[end - 1]) == letter) ++end;
        const QString text = line.mid(pos - 1, end - pos);
        if (letter)
            m_runs.push_back({pos, end - pos, text, 0, false});
        else
            m_gaps.push_back({pos, end - pos, text});
        pos = end;
    }
    m_startsWithLetter = !m_runs.empty() && m_runs.front().start == 1;
    int position = 1;
    for (Run& r : m_runs) {
        r.position = position;
        position += r.length;
        m_shown += r.text;
    }
}

int SpaceLine::click(int caret)
{
    if (done()) return -1;
    const int pos = caret + 1;
    int back = 0;
    for (int k = 1; k <= runCount(); ++k) {
        Run& run = m_runs[k - 1];
        if (run.start <= 1 || run.position != pos || run.gapDone) continue;
        // Runs and gaps alternate, so the gap before run k is number k, or k - 1 when the line
        // opens with a letter.
        const int g = m_startsWithLetter ? k - 1 : k;
        if (g < 1 || g > gapCount()) continue;
        const Gap& gap = m_gaps[g - 1];
        m_shown.insert(std::clamp(caret, 0, static_cast<int>(m_shown.size())), gap.text);
        run.gapDone = true;
        if (k < runCount())
            for (int j = k; j <= runCount(); ++j) m_runs[j - 1].position += gap.length;
        ++m_restored;
        ++back;
    }
    // The gap at the line's end comes back by a click at the end.
    const QString trimmed = m_shown.trimmed();
    const bool endsWithLetter = trimmed.isEmpty() || m_letters.contains(trimmed.back());
    // With a letter first, equal numbers of runs and gaps mean that a gap is last; with a gap
    // first, it takes one gap more than runs.
    const bool endsInGap = (runCount() == gapCount() && m_startsWithLetter) || runCount() < gapCount();
    if (endsWithLetter && endsInGap && pos > m_shown.size() && !done()) {
        m_shown += m_gaps.back().text;
        ++m_restored;
        ++back;
    }
    return back;
}

void SpaceDialogueGame::start(const std::vector<QString>& linesA, const std::vector<QString>& linesB,
                              const QString& letters)
{
    *this = SpaceDialogueGame{};
    for (auto [lines, into] : {std::pair{&linesA, &m_a}, std::pair{&linesB, &m_b}})
        for (const QString& l : *lines) {
            into->emplace_back();
            into->back().start(l, letters);
            m_score.total += into->back().gapCount();
        }
}

bool SpaceDialogueGame::click(bool speakerA, int i, int caret)
{
    std::vector<SpaceLine>& lines = speakerA ? m_a : m_b;
    if (i < 0 || i >= static_cast<int>(lines.size())) return false;
    const int back = lines[static_cast<size_t>(i)].click(caret);
    // -1 comes from a finished line and is not counted; 0 is a miss, which counts as a click.
    if (back < 0) return false;
    ++m_score.clicks;
    m_score.right += back;
    return true;
}

} // namespace qv::wordgames
