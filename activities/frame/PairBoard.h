#pragma once
// The pairs a matching board plays: the pairs dealt from the exercise, the order their
// answers stand in, and which of them have been matched. No widgets: a board window
// draws what the model says and hands it the learner's choices; whether an item is
// still in play is asked here, never read back from a control.
#include "core/services/exercise/ExercisePairs.h"
#include <vector>

namespace qv::activity {

class PairBoard {
public:
    // What makes a prompt and an answer a pair: the same answer text (so two pairs with
    // one answer text match either way), the same picture file, the same sound file, or
    // the very same pair of the exercise.
    enum class Key { AnswerText, Picture, Sound, SamePair };

    // Deals `count` different pairs of the exercise at random and shuffles their
    // answers, through the program's random source (count is cut to 0..N).
    void deal(const ExercisePairs& pairs, int count, Key key = Key::AnswerText);
    // Deals the given pairs as prompt rows; answer row j shows the answer of prompt row
    // answerOrder[j] (a permutation of 0..size-1; anything else is refused with 5).
    void deal(std::vector<Pair> prompts, std::vector<int> answerOrder, Key key = Key::AnswerText);

    int size() const { return static_cast<int>(m_prompts.size()); }
    Key key() const { return m_key; }
    // The pair on prompt row `row`, and the pair whose answer stands on answer row `row`.
    const Pair& prompt(int row) const;
    const Pair& answer(int row) const;
    // The prompt row whose answer stands on answer row `row`.
    int answerSource(int row) const;

    // Whether prompt row p and answer row a make a pair (by the board's key).
    bool isPair(int promptRow, int answerRow) const;

    enum class Move {
        Ignored,   // a row out of range, already matched, or the board is locked
        Wrong,     // not a pair: nothing changes
        Matched,   // a pair: both rows leave play
        Cleared    // a pair, and it was the last one
    };
    Move match(int promptRow, int answerRow);

    // A row can still be chosen: not matched, and the board is not locked.
    bool promptInPlay(int row) const;
    bool answerInPlay(int row) const;
    int matchedCount() const { return m_matched; }
    bool cleared() const { return size() > 0 && m_matched == size(); }

    // No further pair can be matched (the time is up); the rows keep their state.
    void lock() { m_locked = true; }
    bool locked() const { return m_locked; }

private:
    std::vector<Pair> m_prompts;
    std::vector<int> m_order;            // answer row -> prompt row
    std::vector<bool> m_promptMatched;
    std::vector<bool> m_answerMatched;
    int m_matched = 0;
    bool m_locked = false;
    Key m_key = Key::AnswerText;
};

} // namespace qv::activity
