/*
 * Runs a game of guessing the masked words of a text and works out its score. A guess is compared
 * with each word that has letters and uncovers the matches; buying a key or the fifty-fifty
 * uncovers single letters, and a peek costs attempts. After letters are uncovered by an aid,
 * recountAidWords must run before updateProgress, because words completed that way are taken off
 * the number to be guessed.
 */
#include "WordGuess.h"
#include "core/services/fonts/Fonts.h"
#include "core/services/texts/ExerciseCodePage.h"
#include "wordgames/kit/WordGameText.h"
#include <cmath>

namespace qv::wordgames {

namespace {

// Int() of a quotient as the labels write it.
int Whole(double x) { return static_cast<int>(std::floor(x)); }

} // namespace

void WordGuessGame::start(GameWords words, int fontCharset)
{
    *this = WordGuessGame();
    m_words = std::move(words);
    m_charset = fontCharset;
    m_found.assign(static_cast<size_t>(m_words.count()), false);
    // Words without letters cannot be guessed, so they stay out of the goal.
    for (int i = 0; i < m_words.count(); ++i)
        if (m_words.lettersOf(i) > 0) ++m_wordsToFind;
}

WordGuessGame::State WordGuessGame::state() const
{
    if (m_finished) return State::Finished;
    if (m_peeking) return State::Peeking;
    if (m_buyMode) return State::Buying;
    return State::Playing;
}

QChar WordGuessGame::Capital(QChar c) { return BoardCapital(c); }

bool WordGuessGame::LettersMatch(const QString& typed, const QString& letters, int fontCharset)
{
    if (typed.toLower() == letters.toLower()) return true;
    if (fontCharset != 238 || typed.size() != letters.size()) return false;
    // For charset 238 the words are also compared place by place: the word's letter may be the
    // typed one or its capital from BoardCapital. A typed capital does not match a small letter
    // here.
    for (qsizetype j = 0; j < letters.size(); ++j)
        if (letters[j] != typed[j] && letters[j] != Capital(typed[j])) return false;
    return true;
}

WordGuessGame::Guess WordGuessGame::guess(const QString& answer)
{
    Guess g;
    if (!playing()) return g;
    const QString trimmed = answer.trimmed();
    if (trimmed.isEmpty()) return g;
    const QString typed = WordLetters(AsExerciseText(trimmed, m_charset), m_words.alphabet());
    if (typed.isEmpty()) {
        // Input that keeps no letter of the alphabet costs no attempt.
        g.outcome = Guess::Outcome::Cleared;
        return g;
    }
    g.outcome = Guess::Outcome::Counted;
    ++m_attemptCount;
    // The loop goes on after a match, so one attempt finds all copies: a word not yet found that
    // stands three times adds 3 to m_foundCount and 1 to m_attemptCount.
    for (int i = 0; i < m_words.count(); ++i) {
        if (m_words.lettersOf(i) == 0) continue;
        if (!LettersMatch(typed, WordLetters(m_words.word(i), m_words.alphabet()), m_charset)) continue;
        m_words.setShown(i, m_words.word(i));
        // Already true for a word the aids completed, so typing it later adds nothing to the
        // count.
        if (!m_found[static_cast<size_t>(i)]) {
            m_found[static_cast<size_t>(i)] = true;
            ++m_foundCount;
            ++g.newlyFound;
            g.lastFound = i;
        }
    }
    updateProgress();
    return g;
}

int WordGuessGame::caretAfter(const Guess& g) const
{
    if (g.lastFound >= 0) return m_words.wordEnd(g.lastFound);
    return static_cast<int>(m_words.shownText().size());
}

bool WordGuessGame::takeBuyToken(int token)
{
    if (!playing() || token < 0 || token >= kBuyTokens || m_buySpent[static_cast<size_t>(token)]) return false;
    m_buySpent[static_cast<size_t>(token)] = true;
    m_buyMode = true;
    return true;
}

bool WordGuessGame::buyTokenSpent(int token) const
{
    return token >= 0 && token < kBuyTokens && m_buySpent[static_cast<size_t>(token)];
}

bool WordGuessGame::buy(const KeyPlace& key)
{
    // Choosing a key bought before leaves the buy mode on, so another key can still be taken.
    if (!m_buyMode || m_keys.state(key.key) == KeyState::Bought) return false;
    m_keys.mark(key.key, KeyState::Bought);
    m_buyMode = false;
    for (int i = 0; i < m_words.count(); ++i) {
        QString shown = m_words.shown(i);
        const QString& word = m_words.word(i);
        for (qsizetype p = 0; p < shown.size(); ++p)
            if (shown[p] == QChar(kMask) && KeyMatches(key, word[p])) {
                shown[p] = word[p];
                ++m_aidLetters;
            }
        m_words.setShown(i, shown);
    }
    recountAidWords();
    updateProgress();
    return true;
}

int WordGuessGame::hiddenLetters() const { return static_cast<int>(m_words.shownText().count(QChar(kMask))); }

std::optional<int> WordGuessGame::fiftyFifty(const std::function<double()>& rnd)
{
    if (!playing() || m_fiftySpent) return std::nullopt;
    // Half is rounded down and one more is shown: 10 hidden letters give 6, and 3 give 2. With 1
    // hidden, n is 0 and the aid stays unspent.
    const int n = hiddenLetters() / 2;
    if (n == 0) return std::nullopt;
    // n + 1 never exceeds the letters hidden, so the draws end.
    const int count = m_words.count();
    int shownLetters = 0;
    while (shownLetters < n + 1) {
        // rnd() must give at least 0 and less than 1, or i would fall outside the words.
        const int i = Whole(rnd() * count);
        QString shown = m_words.shown(i);
        const int p = Whole(rnd() * static_cast<double>(shown.size()));
        // An empty word gives p = 0 at size 0, so it is passed over before shown[p] is read.
        if (p >= shown.size() || shown[p] != QChar(kMask)) continue;
        shown[p] = m_words.word(i)[p];
        m_words.setShown(i, shown);
        ++m_aidLetters;
        ++shownLetters;
    }
    m_fiftySpent = true;
    recountAidWords();
    updateProgress();
    return shownLetters;
}

bool WordGuessGame::startPeek(int token)
{
    if (!playing() || token < 0 || token >= kPeekTokens || m_peekSpent[static_cast<size_t>(token)]) return false;
    m_peekSpent[static_cast<size_t>(token)] = true;
    m_peeking = true;
    m_peekSeconds = kPeekSeconds;
    return true;
}

bool WordGuessGame::peekTokenSpent(int token) const
{
    return token >= 0 && token < kPeekTokens && m_peekSpent[static_cast<size_t>(token)];
}

WordGuessGame::Tick WordGuessGame::peekTick(bool minimised)
{
    if (!m_peeking) return Tick::None;
    if (minimised) return Tick::Paused;
    --m_peekSeconds;
    if (m_peekSeconds > 0) return Tick::Counted;
    m_peeking = false;
    updateProgress();
    // The price of a peek is five attempts: 4 found in 5 is 80%, and afterwards 4 in 10 is 40%.
    m_attemptCount += 5;
    return Tick::Ended;
}

void WordGuessGame::recountAidWords()
{
    int visible = 0;
    for (int i = 0; i < m_words.count(); ++i) {
        m_found[static_cast<size_t>(i)] = !m_words.hasMask(i);
        if (m_found[static_cast<size_t>(i)]) ++visible;
    }
    // Of the words without a mask, those guessed and those without letters are not the aids' work.
    // With 10 words, 9 of them to find, 3 guessed and 6 visible, the aids completed 6 - 3 - 1 = 2,
    // and the game ends at 7 guessed.
    m_aidWords = visible - m_foundCount - (m_words.count() - m_wordsToFind);
}

void WordGuessGame::updateProgress()
{
    if (m_foundCount == m_wordsToFind - m_aidWords) m_finished = true;
}

QString WordGuessGame::progressText(const QString& finishedText) const
{
    if (m_finished) return finishedText;
    return QString::number(m_foundCount) + u'/' + QString::number(m_wordsToFind - m_aidWords);
}

QString WordGuessGame::wordsText(const QString& correctWords, const QString& attempts) const
{
    const int share = m_attemptCount > 0 ? Whole(static_cast<double>(m_foundCount) / m_attemptCount * 100) : 0;
    return correctWords + QStringLiteral(": ") + QString::number(m_foundCount) + QStringLiteral("  /  ") + attempts +
           QStringLiteral(": ") + QString::number(m_attemptCount) + QStringLiteral("   (") + QString::number(share) +
           QStringLiteral("%)");
}

QString WordGuessGame::scoreText() const
{
    // A text without letters gives nothing to divide by: its score is 0.
    if (m_attemptCount <= 0 || m_words.totalLetters() == 0) return QStringLiteral("0%");
    // The share of successful attempts is cut by the share of letters the aids uncovered. 6 found
    // in 8 attempts with 10 of 100 letters uncovered give 0.75 * 90 = 67.5, written as 67%.
    const double score = (static_cast<double>(m_foundCount) / m_attemptCount) *
                         (100 * (1 - static_cast<double>(m_aidLetters) / m_words.totalLetters()));
    return QString::number(Whole(score)) + u'%';
}

} // namespace qv::wordgames
