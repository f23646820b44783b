#pragma once
// Next Word as a game on the passage: the passage is rebuilt word by word, each time
// from ten candidates, the next word and nine different other words of the passage
// drawn by how often they occur. Words that hold no letter or digit are first joined
// to a neighbour or dropped. No widgets here.
#include <QString>
#include <array>
#include <vector>

namespace qv::wordgames {

struct PassageWord {
    QString raw;     // with its line marks
    QString clean;   // without them
};

// Whether a word ends a line: longer than 8 characters and ending in the mark.
bool EndsLine(const QString& raw);
// The passage's words after the joining of those without text (no character of
// `letters`): joined forward or backward, or dropped at a line's end.
std::vector<PassageWord> JoinWordsWithoutText(std::vector<PassageWord> words, const QString& letters);
// The number of different words (exact comparison, capitals counting).
int DifferentWords(const std::vector<PassageWord>& words);

class NextWordGame {
public:
    static constexpr int kCandidates = 10;
    static constexpr int kFewestWords = 10;

    // A new game over the joined words; false when there are fewer than ten different
    // words (the game cannot draw its decoys).
    bool start(std::vector<PassageWord> words);

    int wordTotal() const { return static_cast<int>(m_words.size()); }
    int nextIndex() const { return m_next; }   // 1-based; wordTotal() + 1 at the end
    bool complete() const { return m_next > wordTotal(); }
    const QString& candidate(int i) const { return m_candidates[i]; }
    bool candidateShown(int i) const { return m_shown[i]; }

    enum class Outcome { Ignored, Wrong, Right };
    Outcome click(int i);

    // The text rebuilt so far: each right word and a space, then its line breaks.
    const QString& rebuilt() const { return m_rebuilt; }
    int clicks() const { return m_clicks; }
    int rightClicks() const { return m_right; }
    QString scoreText() const;
    // Words done out of the total, "Finished!" at the end.
    QString counterText(const QString& outOf, const QString& finished) const;
    // The share of the bar filled: words done / total.
    double progress() const;

private:
    void draw();
    std::vector<PassageWord> m_words;
    std::array<QString, kCandidates> m_candidates;
    std::array<bool, kCandidates> m_shown{};
    QString m_rebuilt;
    int m_next = 1, m_clicks = 0, m_right = 0;
};

} // namespace qv::wordgames
