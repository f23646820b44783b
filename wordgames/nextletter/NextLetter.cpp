/*
 * Plays the passage one letter at a time: a press or the aid acts on the first place still hidden,
 * and a letter found either way goes through reveal, which also clears the red keys, withdraws the
 * aid and moves the caret. A wrong press leaves the place and the caret alone.
 */
#include "NextLetter.h"
#include <cmath>

namespace qv::wordgames {

void NextLetterGame::start(GameText text, bool vowelsOnly)
{
    *this = NextLetterGame();
    m_text = std::move(text);
    m_vowelsOnly = vowelsOnly;
}

bool NextLetterGame::IsVowelKey(int key)
{
    return key == 0 || key == 4 || key == 8 || key == 14 || key == 20 || key == 22 || key == 24;
}

bool NextLetterGame::hasKey(int key) const
{
    return key >= 0 && key < kKeys && (!m_vowelsOnly || IsVowelKey(key));
}

bool NextLetterGame::keyRed(int key) const { return hasKey(key) && m_red[static_cast<size_t>(key)]; }

int NextLetterGame::reveal()
{
    // Callers have already made sure that a letter is still hidden.
    const int at = m_text.nextHidden(0);
    m_text.showAt(at);
    m_red.fill(false);
    m_aidOffered = false;
    m_caret = at + 1;
    return m_caret;
}

NextLetterGame::Press NextLetterGame::press(int key)
{
    // A red key is turned away before the count, so repeating a wrong key costs nothing more.
    if (!hasKey(key) || m_red[static_cast<size_t>(key)]) return {};
    const int at = m_text.nextHidden(0);
    if (at < 0) return {};
    const QChar c = m_text.full[at];
    ++m_presses;
    // Key 0 matches "A" (65) and "a" (97), key 25 "Z" and "z".
    if (c.unicode() == 65 + key || c.unicode() == 97 + key) {
        ++m_right;
        return {Outcome::Right, reveal()};
    }
    m_red[static_cast<size_t>(key)] = true;
    m_aidOffered = !m_vowelsOnly;
    return {Outcome::Wrong, m_caret};
}

std::optional<int> NextLetterGame::aid()
{
    if (m_vowelsOnly || !m_aidOffered || complete()) return std::nullopt;
    // The aid costs five presses and earns no right one: 8 of 10 (80%) becomes 8 of 15 (53%).
    m_presses += 5;
    return reveal();
}

QString NextLetterGame::scoreText() const
{
    return ClickScoreText(m_right, m_presses);
}

} // namespace qv::wordgames
