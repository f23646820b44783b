/*
 * Deals prompts with a shuffled answer order, then judges one prompt row against one answer row at
 * a time. The random deal only chooses pairs and passes them to the explicit deal, which resets
 * all play state. Answers are reached through m_order, so an answer row usually differs from the
 * prompt row it belongs to.
 */
#include "PairBoard.h"
#include "Draw.h"
#include "core/runtime/VbError.h"
#include <algorithm>

namespace qv::activity {

void PairBoard::deal(const ExercisePairs& pairs, int count, Key key)
{
    const int n = std::clamp(count, 0, pairs.count());
    std::vector<Pair> prompts;
    for (int index : DrawDistinct(n, pairs.count()))
        prompts.push_back(pairs.at(index));
    deal(std::move(prompts), ShuffleOrder(n), key);
}

void PairBoard::deal(std::vector<Pair> prompts, std::vector<int> answerOrder, Key key)
{
    // Checked before any member changes, so a refused deal leaves the present board as it was.
    if (!IsPermutation(answerOrder, static_cast<int>(prompts.size()))) Raise(5);
    m_prompts = std::move(prompts);
    m_order = std::move(answerOrder);
    m_promptMatched.assign(m_prompts.size(), false);
    m_answerMatched.assign(m_prompts.size(), false);
    m_matched = 0;
    m_locked = false;
    m_key = key;
}

const Pair& PairBoard::prompt(int row) const
{
    if (row < 0 || row >= size()) Raise(9);
    return m_prompts[static_cast<size_t>(row)];
}

const Pair& PairBoard::answer(int row) const { return prompt(answerSource(row)); }

int PairBoard::answerSource(int row) const
{
    if (row < 0 || row >= size()) Raise(9);
    return m_order[static_cast<size_t>(row)];
}

bool PairBoard::isPair(int promptRow, int answerRow) const
{
    const Pair& p = prompt(promptRow);
    const Pair& a = answer(answerRow);
    switch (m_key) {
    // The texts are compared, not the rows: if prompts 0 and 3 share an answer text, either fits
    // both answer rows.
    case Key::AnswerText: return p.right == a.right;
    case Key::Picture: return p.picture == a.picture;
    case Key::Sound: return p.sound == a.sound;
    case Key::SamePair: return p.index == a.index;
    }
    return false;
}

bool PairBoard::promptInPlay(int row) const
{
    return !m_locked && row >= 0 && row < size() && !m_promptMatched[static_cast<size_t>(row)];
}

bool PairBoard::answerInPlay(int row) const
{
    return !m_locked && row >= 0 && row < size() && !m_answerMatched[static_cast<size_t>(row)];
}

PairBoard::Move PairBoard::match(int promptRow, int answerRow)
{
    // This comes before isPair(), which would raise 9 for a row out of range; here such a row is
    // just ignored.
    if (!promptInPlay(promptRow) || !answerInPlay(answerRow))
        return Move::Ignored;
    if (!isPair(promptRow, answerRow))
        return Move::Wrong;
    m_promptMatched[static_cast<size_t>(promptRow)] = true;
    m_answerMatched[static_cast<size_t>(answerRow)] = true;
    ++m_matched;
    return cleared() ? Move::Cleared : Move::Matched;
}

} // namespace qv::activity
