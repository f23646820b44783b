/*
 * Runs the anagram rules on a list of words: start sets the short ones free, clickText chooses a
 * word and deals its masked letters, and clickBlock tests one block against the first mask left in
 * the strip. Strip and word have the same length, so one position serves both. Block indexes hold
 * only until the next clickText, which drops the deal before it looks at the caret.
 */
#include "Anagrams.h"
#include "wordgames/kit/WordGameText.h"
#include <cmath>

namespace qv::wordgames {

void AnagramsGame::start(GameWords words)
{
    *this = AnagramsGame();
    m_words = std::move(words);
    for (int i = 0; i < m_words.count(); ++i)
        if (m_words.lettersOf(i) < kLeastLetters) {
            m_words.setShown(i, m_words.word(i));
            ++m_freeWords;
        }
}

AnagramsGame::Click AnagramsGame::clickText(int caret, const std::function<double()>& rnd)
{
    m_blocks.clear();
    m_inPlay.clear();
    m_clickPosition = caret;
    const int at = m_words.wordAtCaret(caret);
    if (at >= 0) m_selected = at;
    else if (m_selected < 0) return Click::Nothing;
    if (!m_words.hasMask(m_selected)) {
        m_selected = -1;
        return Click::Free;
    }
    deal(rnd);
    return Click::Dealt;
}

void AnagramsGame::deal(const std::function<double()>& rnd)
{
    const QString& shown = m_words.shown(m_selected);
    const QString& word = m_words.word(m_selected);
    QString hidden;
    for (qsizetype p = 0; p < shown.size(); ++p)
        if (shown[p] == QChar(kMask)) hidden.append(word[p]);
    m_strip = shown;
    const int n = static_cast<int>(hidden.size());
    m_blocks.assign(static_cast<size_t>(n), QChar());
    m_inPlay.assign(static_cast<size_t>(n), true);
    std::vector<bool> taken(static_cast<size_t>(n), false);
    // Letter i goes to a random slot and draws again while that slot is taken, so rnd must vary.
    // With n = 3, 0.5 gives slot 1, and a second 0.5 is drawn again.
    for (int i = 0; i < n; ++i) {
        int r = 0;
        do {
            r = std::min(n - 1, static_cast<int>(std::floor(n * rnd())));
        } while (taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = true;
        m_blocks[static_cast<size_t>(r)] = hidden[i];
    }
}

bool AnagramsGame::blockInPlay(int index) const
{
    return index >= 0 && index < static_cast<int>(m_inPlay.size()) && m_inPlay[static_cast<size_t>(index)];
}

AnagramsGame::Block AnagramsGame::clickBlock(int index)
{
    if (m_selected < 0 || !blockInPlay(index)) return Block::Ignored;
    const qsizetype p = m_strip.indexOf(QChar(kMask));
    if (p < 0) return Block::Ignored;
    ++m_blockClicks;
    const QChar letter = m_words.word(m_selected)[p];
    // Case is ignored and blocks with equal letters are interchangeable; the strip takes the
    // letter from the word itself.
    if (m_blocks[static_cast<size_t>(index)].toLower() != letter.toLower()) return Block::Wrong;
    m_inPlay[static_cast<size_t>(index)] = false;
    m_strip[p] = letter;
    if (m_strip.contains(QChar(kMask))) return Block::Placed;
    m_words.setShown(m_selected, m_words.word(m_selected));
    m_strip.clear();
    ++m_solved;
    // Letters count only once their word is solved, clicks at once: a five-letter word solved in 6
    // clicks scores 83%.
    m_lettersPlaced += static_cast<int>(m_blocks.size());
    return Block::Solved;
}

QString AnagramsGame::progressText(const QString& finishedText) const
{
    if (finished()) return finishedText;
    return QString::number(m_solved) + u'/' + QString::number(wordsToSolve());
}

QString AnagramsGame::scoreText() const
{
    if (m_blockClicks <= 0 || m_solved == 0) return QString();
    return QString::number(static_cast<int>(std::floor(static_cast<double>(m_lettersPlaced) / m_blockClicks * 100))) +
           u'%';
}

} // namespace qv::wordgames
