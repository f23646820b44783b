/*
 * Prepares the passage's words and runs the game of picking the next one. JoinWordsWithoutText
 * comes first, then start, which takes over the list and draws the first candidates; each right
 * click adds to the rebuilt text and draws again. The word now sought is m_words[m_next - 1],
 * which exists only until complete() turns true.
 */
#include "NextWord.h"
#include "core/runtime/Random.h"
#include "wordgames/kit/WordGameText.h"
#include <cmath>
#include <set>

namespace qv::wordgames {

namespace {

const QString kOneMark = QStringLiteral("|vbCrLf|");
const QString kTwoMarks = QStringLiteral("|vbCrLf||vbCrLf|");
const QString kBreak = QStringLiteral("\r\n");

bool HasText(const QString& clean, const QString& letters)
{
    for (QChar c : clean)
        if (letters.contains(c)) return true;
    return false;
}

void Join(PassageWord& into, const PassageWord& first, const PassageWord& second)
{
    into.raw = first.raw + u' ' + second.raw;
    into.clean = first.clean + u' ' + second.clean;
}

} // namespace

// The mark itself has 8 characters, so a word that is nothing but one mark does not count as a
// line's end.
bool EndsLine(const QString& raw) { return raw.size() > 8 && raw.endsWith(kOneMark); }

std::vector<PassageWord> JoinWordsWithoutText(std::vector<PassageWord> w, const QString& letters)
{
    for (;;) {
        // Each pass removes one word without text and searches again from the start, so the loop
        // ends after at most as many passes as there are words.
        size_t k = 0;
        while (k < w.size() && HasText(w[k].clean, letters)) ++k;
        if (k == w.size()) return w;
        const size_t last = w.size() - 1;
        if (k == 0) {
            if (!EndsLine(w[0].raw) && last > 0) Join(w[1], w[0], w[1]);
        } else if (k < last) {
            // A word joins backward unless the word before ends a line; then it joins forward, or
            // is dropped if it ends a line itself. Joining backward carries its own line mark
            // along, so the break is kept.
            const bool before = EndsLine(w[k - 1].raw);
            if (before && EndsLine(w[k].raw)) {
                // dropped
            } else if (before) {
                Join(w[k + 1], w[k], w[k + 1]);
            } else {
                Join(w[k - 1], w[k - 1], w[k]);
            }
        } else if (!EndsLine(w[k - 1].raw)) {
            Join(w[k - 1], w[k - 1], w[k]);
        }
        w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

int DifferentWords(const std::vector<PassageWord>& words)
{
    std::set<QString> seen;
    for (const PassageWord& w : words) seen.insert(w.clean);
    return static_cast<int>(seen.size());
}

// On false the words are kept, so wordTotal() still counts them, but nothing is drawn and all
// candidates count as not shown, so click ignores every index.
bool NextWordGame::start(std::vector<PassageWord> words)
{
    *this = NextWordGame{};
    m_words = std::move(words);
    if (DifferentWords(m_words) < kFewestWords) return false;
    draw();
    return true;
}

void NextWordGame::draw()
{
    const QString& right = m_words[m_next - 1].clean;
    m_candidates.fill(QString());
    m_shown.fill(true);
    const int place = static_cast<int>(std::floor(Rnd() * kCandidates));
    m_candidates[place] = right;
    const int n = wordTotal();
    auto taken = [&](const QString& w) {
        return w == right || std::find(m_candidates.begin(), m_candidates.end(), w) != m_candidates.end();
    };
    for (int j = 0; j < kCandidates; ++j) {
        if (j == place) continue;
        QString w;
        // Repeats until the word is not yet among the candidates. This can end only because start
        // has made sure of ten different words: the right one and nine others.
        do w = m_words[static_cast<size_t>(std::floor(Rnd() * n))].clean;
        while (taken(w));
        m_candidates[j] = w;
    }
}

NextWordGame::Outcome NextWordGame::click(int i)
{
    if (complete() || i < 0 || i >= kCandidates || !m_shown[i]) return Outcome::Ignored;
    ++m_clicks;
    const PassageWord& word = m_words[m_next - 1];
    // Candidates are all different, so comparing the text finds exactly one right place. A wrong
    // one is switched off, and a second click on it is ignored and not counted.
    if (m_candidates[i] != word.clean) {
        m_shown[i] = false;
        return Outcome::Wrong;
    }
    m_rebuilt += word.clean + u' ';
    // Two marks are tested first, since a word with two also contains one.
    if (word.raw.contains(kTwoMarks))
        m_rebuilt += kBreak + kBreak;
    else if (word.raw.contains(kOneMark))
        m_rebuilt += kBreak;
    ++m_next;
    ++m_right;
    if (!complete()) draw();
    return Outcome::Right;
}

QString NextWordGame::scoreText() const { return ClickScoreText(m_right, m_clicks); }

QString NextWordGame::counterText(const QString& outOf, const QString& finished) const
{
    if (complete()) return finished;
    return QString::number(m_next - 1) + u' ' + outOf + u' ' + QString::number(wordTotal());
}

double NextWordGame::progress() const { return wordTotal() > 0 ? static_cast<double>(m_next - 1) / wordTotal() : 0; }

} // namespace qv::wordgames
