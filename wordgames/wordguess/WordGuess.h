#pragma once
// Word Guess as a game on the text's words: every letter hidden; a guess uncovers every
// word made of the same letters (case and everything but letters ignored), one point
// for each word newly found. Five Buy a letter tokens, one 50:50 and three peeks (the
// whole text for 15 seconds, five attempts) help at a cost. A word the aids leave
// wholly visible drops out of the words to find. No widgets here.
#include "wordgames/kit/GameWords.h"
#include "wordgames/kit/PadKeys.h"
#include <array>
#include <functional>
#include <optional>

namespace qv::wordgames {

class WordGuessGame {
public:
    static constexpr int kBuyTokens = 5;
    static constexpr int kPeekTokens = 3;
    static constexpr int kPeekSeconds = 15;

    enum class State { Playing, Buying, Peeking, Finished };

    void start(GameWords words, int fontCharset);
    State state() const;

    struct Guess {
        enum class Outcome {
            Ignored,   // refused by the state, or nothing but spaces
            Cleared,   // no letters in it: the answer box is cleared, nothing counted
            Counted    // an attempt (whether or not it found anything)
        };
        Outcome outcome = Outcome::Ignored;
        int newlyFound = 0;
        int lastFound = -1;   // the last word newly found, or -1
    };
    Guess guess(const QString& answer);
    // Whether a word's letters match the typed letters (ignoring case; under charset
    // 238 a typed small letter also stands for its capital).
    static bool LettersMatch(const QString& typed, const QString& letters, int fontCharset);
    // The capital a typed letter stands for under charset 238.
    static QChar Capital(QChar c);

    // Buy a letter: the token is spent and buy mode starts; false when refused.
    bool takeBuyToken(int token);
    // In buy mode: buys the key's letter everywhere; false when the key is green already
    // (buy mode stays on) or not in buy mode.
    bool buy(const KeyPlace& key);
    // 50:50: n = half the hidden letters (whole part); with n 0 nothing happens and it
    // stays unspent, else n + 1 letters are shown at random places (rnd in [0, 1)).
    // The letters shown, or nullopt when refused or unspent.
    std::optional<int> fiftyFifty(const std::function<double()>& rnd);

    // A peek: the token is spent and the countdown starts; false when refused.
    bool startPeek(int token);
    enum class Tick { None, Paused, Counted, Ended };
    // One second of the peek; nothing counts while the window is minimised.
    Tick peekTick(bool minimised);

    // The labels: words found of those to find (or the finished text), the correct
    // words and attempts, and the overall score.
    QString progressText(const QString& finishedText) const;
    QString wordsText(const QString& correctWords, const QString& attempts) const;
    QString scoreText() const;

    const GameWords& words() const { return m_words; }
    QString shownText() const { return m_words.shownText(); }
    QString fullText() const { return m_words.fullText(); }
    // Where the caret goes after a guess: after the last word it found, else the end.
    int caretAfter(const Guess& g) const;

    bool finished() const { return m_finished; }
    bool buyMode() const { return m_buyMode; }
    void endBuyMode() { m_buyMode = false; }
    bool peeking() const { return m_peeking; }
    int peekSeconds() const { return m_peekSeconds; }
    bool buyTokenSpent(int token) const;
    bool peekTokenSpent(int token) const;
    bool fiftySpent() const { return m_fiftySpent; }
    bool wordFound(int i) const { return m_found[static_cast<size_t>(i)]; }
    int wordsToFind() const { return m_wordsToFind; }
    int aidWords() const { return m_aidWords; }
    int foundCount() const { return m_foundCount; }
    int attemptCount() const { return m_attemptCount; }
    int aidLetters() const { return m_aidLetters; }
    int totalLetters() const { return m_words.totalLetters(); }
    int hiddenLetters() const;
    KeyState keyState(const KeyRef& key) const { return m_keys.state(key); }

private:
    bool playing() const { return !m_finished && !m_peeking && !m_buyMode; }
    void recountAidWords();
    // The progress label is brought up to date: the game ends when nothing is left.
    void updateProgress();

    GameWords m_words;
    int m_charset = 0;
    std::vector<bool> m_found;
    int m_wordsToFind = 0, m_aidWords = 0, m_foundCount = 0, m_attemptCount = 0, m_aidLetters = 0;
    int m_peekSeconds = 0;
    bool m_buyMode = false, m_peeking = false, m_finished = false, m_fiftySpent = false;
    std::array<bool, kBuyTokens> m_buySpent{};
    std::array<bool, kPeekTokens> m_peekSpent{};
    KeyStates m_keys;
};

} // namespace qv::wordgames
