/*
 * Runs one round of Click + Fill and keeps its counters, with no drawing of its own. Keys come in
 * through press, which buys a letter or hands on to fill, while the aids work on the same text and
 * key states. A letter found goes to m_right and a letter given to m_aid. finishedTest compares
 * their sum with the text's total, so a letter must be counted in just one of them. The caret
 * isn't stored here: callers pass it in and take the new one from the result.
 */
#include "ClickFill.h"
#include <cmath>

namespace qv::wordgames {

int WholePart(double x) { return static_cast<int>(std::floor(x)); }

// Assigning a fresh object resets counters, used aids and key colours together, so a field added
// later is reset too.
void ClickFillGame::start(GameText text, int fontCharset)
{
    *this = ClickFillGame();
    m_text = std::move(text);
    m_charset = fontCharset;
}

ClickFillGame::Step ClickFillGame::press(const KeyPlace& key, Source source, int caret)
{
    if (m_buyMode && source == Source::Pad) {
        if (!buy(key)) return {Step::Outcome::Ignored, caret};
        return {Step::Outcome::Bought, caret};
    }
    return fill(key, caret);
}

ClickFillGame::Step ClickFillGame::fill(const KeyPlace& key, int caret)
{
    if (m_keys.state(key.key) == KeyState::Wrong) return {Step::Outcome::Ignored, caret};
    const QString passOver = PassOverCharacters(key, m_charset);
    const int length = static_cast<int>(m_text.full.size());
    int target = -1;
    for (int p = std::max(0, caret); p < length; ++p) {
        if (m_text.hiddenAt(p)) {
            target = p;
            break;
        }
        // Shown characters are tested on the way to the target: a match at place 4 returns caret
        // 5, even when the hidden letter at 6 would also match.
        const QChar shown = m_text.masked[p];
        if (passOver.contains(shown, Qt::CaseSensitive) && KeyMatches(key, shown)) return {Step::Outcome::PassedOver, p + 1};
    }
    if (target < 0) return {Step::Outcome::NoneHidden, caret};
    if (KeyMatches(key, m_text.full[target])) {
        m_text.showAt(target);
        ++m_attempts;
        ++m_right;
        m_keys.resetColours();
        return {Step::Outcome::Right, target + 1};
    }
    // A bought key stays green on a miss and costs no attempt. Other keys turn red, and the test
    // at the top then ignores them, so one mistake isn't counted twice.
    if (m_keys.state(key.key) != KeyState::Bought) {
        m_keys.mark(key.key, KeyState::Wrong);
        ++m_attempts;
    }
    return {Step::Outcome::Wrong, target};
}

bool ClickFillGame::buy(const KeyPlace& key)
{
    if (m_keys.state(key.key) == KeyState::Bought) return false;
    for (int p = 0; p < m_text.masked.size(); ++p)
        if (m_text.hiddenAt(p) && KeyMatches(key, m_text.full[p])) {
            m_text.showAt(p);
            ++m_aid;
        }
    m_keys.mark(key.key, KeyState::Bought);
    m_buyMode = false;
    return true;
}

bool ClickFillGame::takeFace(int face)
{
    if (m_finished || m_buyMode || face < 0 || face >= kFaces || m_facesUsed[static_cast<size_t>(face)]) return false;
    m_facesUsed[static_cast<size_t>(face)] = true;
    m_buyMode = true;
    return true;
}

bool ClickFillGame::faceUsed(int face) const
{
    return face >= 0 && face < kFaces && m_facesUsed[static_cast<size_t>(face)];
}

std::optional<int> ClickFillGame::fiftyFifty(const std::function<int(int)>& draw)
{
    if (m_finished || m_buyMode || m_fiftyUsed) return std::nullopt;
    // With 10 letters left, 10 / 2 + 1 gives 6; with 1 left it gives 1. Draws that hit a place
    // already shown aren't counted and are repeated.
    const int rest = m_text.totalLetters - m_aid - m_right;
    if (rest <= 0) return std::nullopt;
    // No more than are hidden, so the drawing always ends.
    const int wanted = std::min(rest / 2 + 1, m_text.hiddenCount());
    const int length = static_cast<int>(m_text.full.size());
    int shown = 0;
    while (shown < wanted) {
        if (m_text.showAt(draw(length))) {
            ++m_aid;
            ++shown;
        }
    }
    m_keys.resetColours();
    m_fiftyUsed = true;
    return shown;
}

std::optional<int> ClickFillGame::nextLetter(int caret)
{
    if (m_finished || m_buyMode) return std::nullopt;
    const int at = m_text.nextHidden(caret);
    if (at < 0) return std::nullopt;
    m_text.showAt(at);
    m_keys.resetColours();
    ++m_aid;
    // Attempts rise without a right letter, so 10 of 10 becomes 10 of 15.
    m_attempts += 5;
    return at + 1;
}

bool ClickFillGame::finishedTest()
{
    if (m_text.totalLetters == m_right + m_aid) m_finished = true;
    return m_finished;
}

QString ClickFillGame::progressText(const QString& finishedText) const
{
    if (m_finished) return finishedText;
    return QString::number(m_right) + u'/' + QString::number(m_text.totalLetters - m_aid);
}

std::optional<QString> ClickFillGame::scoreText() const
{
    if (m_attempts <= 0) return std::nullopt;
    // The share of letters given away lowers the score; a text without letters gives none.
    const double given = m_text.totalLetters > 0 ? static_cast<double>(m_aid) / m_text.totalLetters : 0.0;
    // With 20 letters, 5 given, and 10 right in 12 attempts: 0.833 * 75 = 62.5, shown as 62%.
    const double score = static_cast<double>(m_right) / m_attempts * (100 * (1 - given));
    return QString::number(WholePart(score)) + u'%';
}

std::optional<QString> ClickFillGame::attemptsText(const QString& correctAttempts) const
{
    if (m_attempts <= 0) return std::nullopt;
    const int share = WholePart(static_cast<double>(m_right) / m_attempts * 100);
    return correctAttempts + QStringLiteral(": ") + QString::number(m_right) + QStringLiteral(" / ") +
           QString::number(m_attempts) + QStringLiteral(" (") + QString::number(share) + QStringLiteral("%)");
}

} // namespace qv::wordgames
