#pragma once
// Next Letter as a game on the passage: the hidden letters are found strictly in order,
// only the first one still hidden can be entered; a wrong key turns red until the next
// right letter. Next Letter 1 hides every plain letter and offers its "Next letter" aid
// after a wrong press; Next Letter 2 hides the vowels A E I O U W Y and has seven keys.
#include "wordgames/kit/WordGameText.h"
#include <array>
#include <optional>

namespace qv::wordgames {

class NextLetterGame {
public:
    static constexpr int kKeys = 26;

    void start(GameText text, bool vowelsOnly);

    // Whether the game has key i ("A" + i): all 26, or the seven vowels' keys.
    bool hasKey(int key) const;
    static bool IsVowelKey(int key);

    enum class Outcome { Ignored, Right, Wrong };
    struct Press {
        Outcome outcome = Outcome::Ignored;
        int caret = 0;   // after a right letter: the place just after it
    };
    // A press of key i (clicked or typed).
    Press press(int key);
    // The "Next letter" aid (while it is offered): the caret after the letter shown.
    std::optional<int> aid();

    bool keyRed(int key) const;
    bool aidOffered() const { return m_aidOffered; }
    bool complete() const { return m_text.nextHidden(0) < 0; }
    // The place the focus timer keeps the caret at: 0, then just after the letter shown last.
    int caretPosition() const { return m_caret; }
    // "0%" at first, then Int(right / presses x 100) and "%".
    QString scoreText() const;

    const GameText& text() const { return m_text; }
    int rightPresses() const { return m_right; }
    int presses() const { return m_presses; }
    bool vowelsOnly() const { return m_vowelsOnly; }

private:
    int reveal();
    GameText m_text;
    bool m_vowelsOnly = false;
    bool m_aidOffered = false;
    int m_right = 0, m_presses = 0, m_caret = 0;
    std::array<bool, kKeys> m_red{};
};

} // namespace qv::wordgames
