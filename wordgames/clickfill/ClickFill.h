#pragma once
// Click + Fill as a game on the word-game text: every letter hidden, filled one at a
// time from the learner's place (the caret) by pad keys or typed keys; a wrong key
// turns red until the next right one. Five faces each buy every occurrence of one
// letter, 50:50 shows more than half of what is left, Next letter shows the next
// letter for five attempts. Positions are those of the text (a line break counts two).
#include "wordgames/kit/PadKeys.h"
#include "wordgames/kit/WordGameText.h"
#include <array>
#include <functional>
#include <optional>

namespace qv::wordgames {

class ClickFillGame {
public:
    static constexpr int kFaces = 5;

    void start(GameText text, int fontCharset);

    // Where a key comes from: clicked on the pad, or typed on the keyboard.
    enum class Source { Pad, Typed };

    struct Step {
        enum class Outcome {
            Ignored,      // a red key, or nothing of the step applies
            PassedOver,   // a shown matching character: the caret moved past it, nothing counted
            NoneHidden,   // nothing hidden after the caret
            Right,        // the target shown, the caret after it
            Wrong,        // the caret before the target
            Bought        // a clicked key in buy mode bought its letter
        };
        Outcome outcome = Outcome::Ignored;
        int caret = 0;   // the caret after the step
    };
    // A key: in buy mode a clicked key buys, otherwise (and a typed key always) fills.
    Step press(const KeyPlace& key, Source source, int caret);
    Step fill(const KeyPlace& key, int caret);
    // The buy step; false when the key is green already (buy mode stays on).
    bool buy(const KeyPlace& key);

    // A face clicked: false when ignored (finished, buying, or the face is used).
    bool takeFace(int face);
    // 50:50: the number of letters shown; nullopt when ignored or nothing was hidden.
    // `draw` gives a place 0..length-1.
    std::optional<int> fiftyFifty(const std::function<int(int length)>& draw);
    // Next letter: the caret after the letter shown, or nullopt when ignored.
    std::optional<int> nextLetter(int caret);
    // The pad's colours back, but for bought keys (a click in the text, and as above).
    void resetKeyColours() { m_keys.resetColours(); }

    // The finished test: true (and from then on) when every letter is found or given.
    bool finishedTest();
    bool finished() const { return m_finished; }

    // The labels: the progress in the top strip (or "Finished!" once finished), the
    // overall percentage and the correct attempts (none while no attempt is counted).
    QString progressText(const QString& finishedText) const;
    std::optional<QString> scoreText() const;
    std::optional<QString> attemptsText(const QString& correctAttempts) const;

    const GameText& text() const { return m_text; }
    int rightLetters() const { return m_right; }
    int attemptCount() const { return m_attempts; }
    int aidLetters() const { return m_aid; }
    bool buyMode() const { return m_buyMode; }
    void endBuyMode() { m_buyMode = false; }
    bool faceUsed(int face) const;
    bool fiftyUsed() const { return m_fiftyUsed; }
    KeyState keyState(const KeyRef& key) const { return m_keys.state(key); }

private:
    GameText m_text;
    int m_charset = 0;
    int m_right = 0, m_attempts = 0, m_aid = 0;
    bool m_buyMode = false, m_fiftyUsed = false, m_finished = false;
    std::array<bool, kFaces> m_facesUsed{};
    KeyStates m_keys;
};

// Int(x) of a non-negative quotient as the labels write it.
int WholePart(double x);

} // namespace qv::wordgames
