#pragma once
// True or False without widgets: the prompts and answers of the exercise, a wrong
// match for every item, the items played, the pair shown now (true or false, drawn
// 50 to 50), TRUE ? on it, the counts and the speed of the pairs.
#include "core/services/exercise/ExercisePairs.h"
#include <QString>
#include <optional>
#include <vector>

namespace qv::activity {

// The item of the last true pair (-1 after a false pair) and of the last false pair:
// kept from one game to the next, and from one exercise to the next, for the whole run.
struct TrueFalseKept {
    int LastTrueItem = 0;
    int LastFalseItem = 0;
};
TrueFalseKept& TrueFalseLastItems();

// The prompt (a text, a picture or a sound) and the answer (a text or a picture) of
// every pair, as the kind reads them; texts as they stand.
struct TrueFalseSides {
    std::vector<QString> prompts;
    std::vector<QString> answers;
};
TrueFalseSides SidesOf(const ExercisePairs& pairs);

// The wrong match of every item: the first shuffled answer from the item's own
// position on (going on from the first after the last) that differs from its own
// answer, letter case counting. None when all answers are the same (and so always with
// a single pair): the exercise cannot be played.
std::optional<std::vector<QString>> WrongMatches(const std::vector<QString>& answers,
                                                 const std::vector<QString>& shuffledAnswers);

class TrueFalseGame {
public:
    // A new game: the answers shuffled, the wrong matches found, then `playCount` items
    // drawn (all draws through the program's random source). False when the exercise
    // cannot be played (see WrongMatches); the game is then empty.
    bool deal(const TrueFalseSides& sides, int playCount);

    int itemCount() const { return static_cast<int>(m_answers.size()); }
    int playCount() const { return static_cast<int>(m_playPrompts.size()); }
    const std::vector<QString>& shuffledAnswers() const { return m_shuffled; }
    const std::vector<QString>& wrongAnswers() const { return m_wrong; }
    const QString& playPrompt(int k) const;
    const QString& playAnswer(int k) const;
    const QString& playWrongAnswer(int k) const;
    bool found(int k) const;

    // The pair on show: the played item and whether it is a true pair. Before the first
    // step it is the first played item with its wrong match.
    int currentItem() const { return m_current; }
    bool isTruePair() const { return m_isTrue; }
    const QString& prompt() const { return playPrompt(m_current); }
    const QString& answer() const { return m_isTrue ? playAnswer(m_current) : playWrongAnswer(m_current); }
    bool answered() const { return m_answered; }

    // The next pair, true or false 50 to 50. A true pair shows an item not yet found,
    // never the item of the true pair just before (unless it is the only one left; a
    // draw that still lands on it starts the step again). A false pair never shows the
    // item of the false pair just before. Both are kept in TrueFalseLastItems().
    void step();

    // TRUE ? on the pair on show; only the first click on a pair counts.
    enum class Verdict { Ignored, Correct, Wrong };
    Verdict claimTrue();

    int correctCount() const { return m_correct; }
    int wrongCount() const { return m_wrongCount; }
    int score() const { return m_correct - m_wrongCount; }
    // Every played item has been clicked as a true pair.
    bool finished() const { return playCount() > 0 && m_correct >= playCount(); }

private:
    int drawPlayed() const;
    std::vector<QString> m_answers;
    std::vector<QString> m_shuffled;
    std::vector<QString> m_wrong;
    std::vector<QString> m_playPrompts, m_playAnswers, m_playWrong;
    std::vector<bool> m_found;
    int m_current = 0;
    bool m_isTrue = false;
    bool m_answered = false;
    int m_correct = 0;
    int m_wrongCount = 0;
};

// The speed bar: ten segments, level 1 to 10 (5 at the start); a longer bar gives more
// time to each pair.
struct SpeedBar {
    static constexpr int kSegments = 10;
    static constexpr int kStartLevel = 5;
    // The level for a mouse at x (form twips) over segments whose left edges are given:
    // the last segment whose left edge lies before x; none before the first.
    static std::optional<int> LevelAt(double x, const std::vector<double>& segmentLefts);
    // Timer1's interval at a level: level x 400 + 1000 ms.
    static int IntervalMs(int level) { return level * 400 + 1000; }
};

} // namespace qv::activity
