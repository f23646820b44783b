#pragma once
// Hangman and Flower, the game both windows play: M words drawn among the pairs of a
// Text, Picture or Sound Match exercise, each guessed letter by letter with the key pad
// or the keyboard; a miss takes the picture one step towards losing the word. The two
// windows are one game with one record of differences (the miss ladder, the points of
// a word and when they count). No widgets here.
#include "activities/typing/TypingKeys.h"
#include "wordgames/kit/PadKeys.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::hangman {

using activity::KeyGroup;
using activity::KeyPlace;
using activity::KeyRef;
using wordgames::KeyState;

inline constexpr int kMostWords = 16;
inline constexpr int kFewestWords = 8;

// Where the gallows and the flower differ.
struct MissLadder {
    int start = 0;                  // the miss level at the start of a word
    std::array<int, 6> steps{};     // the level after the 1st .. 6th miss; the last loses the word
    int worthBase = 1000;           // a word is worth worthBase - 100 x level
    bool scoresAtGuess = false;     // the points count at the completing guess (else at the word's end)
};
// The gallows: -1, then 1, 3, 4, 5, 7, 9; worth 900 - 100 x level (1000 before a miss),
// counted once the man has walked away.
const MissLadder& GallowsLadder();
// The flower: 0, then 1 to 6; worth 1000 - 100 x level, counted at the completing guess.
const MissLadder& FlowerLadder();

// The words of a game: each pair's answer, or its prompt, a space and its answer when
// both halves are played (Text Match with text games on). Nothing is trimmed.
QString HangmanWord(const QString& prompt, const QString& answer, bool bothHalves);

// A place of the row of result icons.
enum class Place { ToPlay, Solved, Lost };

class HangmanGame {
public:
    explicit HangmanGame(const MissLadder& ladder = GallowsLadder()) : m_ladder(&ladder) {}

    // Draws `words` different pairs of the N given (DrawDistinct), builds their words and
    // masks for the charset, and draws the first word. False (nothing dealt) when a
    // drawn answer, without its outer spaces, is empty or has no letter: only the drawn
    // answers are tested.
    bool deal(const std::vector<QString>& prompts, const std::vector<QString>& answers, int words, bool bothHalves,
              int fontCharset);

    const MissLadder& ladder() const { return *m_ladder; }
    int wordsPerGame() const { return static_cast<int>(m_words.size()); }
    const std::vector<int>& drawn() const { return m_drawn; }
    const QString& letters() const { return m_letters; }
    // HangmanWords and HangmanShownWords of a slot.
    const QString& word(int slot) const { return m_words[static_cast<size_t>(slot)]; }
    const QString& shown(int slot) const { return m_shown[static_cast<size_t>(slot)]; }
    bool done(int slot) const { return m_done[static_cast<size_t>(slot)]; }

    int current() const { return m_current; }
    const QString& currentWord() const { return word(m_current); }
    const QString& currentShown() const { return shown(m_current); }
    int wordsFinished() const { return m_finished; }
    long long score() const { return m_score; }
    // HangmanMissLevel.
    int missLevel() const { return m_level; }
    int misses() const { return m_misses; }
    // The points the word in play is still worth (Label6).
    int worth() const { return m_ladder->worthBase - 100 * m_level; }
    // True from the completing guess until Next.
    bool solved() const { return m_solved; }
    // True from the losing miss until Next.
    bool lost() const { return m_level == m_ladder->steps.back(); }
    bool over() const { return !m_words.empty() && m_finished == wordsPerGame(); }
    // The counter above the keys: the word in play and M.
    QString counterText() const;
    const std::vector<Place>& places() const { return m_places; }

    KeyState keyState(const KeyRef& key) const { return m_keys.state(key); }

    struct Guess {
        enum Kind { Ignored, Hit, Miss } kind = Ignored;
        KeyRef key;
        int revealed = 0;        // places shown by a hit
        bool completes = false;  // the hit completes the word
        bool loses = false;      // the miss loses the word
        int points = 0;          // points added now (the flower's completing guess)
    };
    // A click on a key of the pad (its caption as the pad shows it).
    Guess press(const KeyPlace& key);
    // A key of the keyboard by its Windows key code: keypad digits are digits, A to Z
    // and 0 to 9 guess, every other key does nothing.
    Guess type(int keyCode);

    // The word's end once its animation is over: the place of the icon row it takes
    // (the k-th word finished takes place k) and the points it adds.
    struct End {
        int place = -1;
        int points = 0;
        bool gameOver = false;
    };
    End finishSolved();
    End finishLost();

    // Next: another unfinished word at random, the keys and the miss level as at the
    // start of a word. False when every word is finished.
    bool next();

private:
    Guess guess(const KeyRef& key, const QString& characters);
    End finish(Place how, int points);

    const MissLadder* m_ladder;
    QString m_letters;
    std::vector<int> m_drawn;
    std::vector<QString> m_words;
    std::vector<QString> m_shown;
    std::vector<bool> m_done;
    std::vector<Place> m_places;
    wordgames::KeyStates m_keys;
    int m_current = 0;
    int m_finished = 0;
    long long m_score = 0;
    int m_level = 0;
    int m_misses = 0;
    bool m_solved = false;
};

} // namespace qv::hangman
