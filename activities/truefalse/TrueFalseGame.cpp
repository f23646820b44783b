/*
 * Deals and judges a True or False game. SidesOf turns the exercise pairs into prompts and
 * answers, deal gives each answer a wrong partner and draws the items to play, step picks a true
 * or false pair to show, and claimTrue judges the player's claim once per step. The items shown
 * last are kept outside the game object, so a new deal does not forget them.
 */
#include "TrueFalseGame.h"
#include "activities/frame/Draw.h"
#include "activities/frame/KeptValues.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

TrueFalseKept& TrueFalseLastItems() { return Kept<TrueFalseKept>(); }

TrueFalseSides SidesOf(const ExercisePairs& pairs)
{
    TrueFalseSides s;
    for (const Pair& p : pairs.all()) {
        switch (pairs.kind()) {
        case MatchKind::Picture:
            s.prompts.push_back(p.picture);
            s.answers.push_back(p.right);
            break;
        case MatchKind::Sound:
            s.prompts.push_back(p.sound);
            s.answers.push_back(p.right);
            break;
        case MatchKind::PicSound:
            s.prompts.push_back(p.sound);
            s.answers.push_back(p.picture);
            break;
        default:
            s.prompts.push_back(p.left);
            s.answers.push_back(p.right);
            break;
        }
    }
    return s;
}

// For each answer, searches the shuffled list from the same position, wrapping at the end, for the
// first different text. Answers A, B, C with shuffled A, C, B give C, C, B, so a wrong match can
// repeat. Texts are compared, not positions: if all answers read alike there is no result. Empty
// lists give an empty result.
std::optional<std::vector<QString>> WrongMatches(const std::vector<QString>& answers,
                                                 const std::vector<QString>& shuffled)
{
    const int n = static_cast<int>(answers.size());
    if (static_cast<int>(shuffled.size()) != n) Raise(5);
    std::vector<QString> wrong(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int j = i;
        int tries = 0;
        for (;;) {
            if (tries >= n) return std::nullopt;
            if (shuffled[static_cast<size_t>(j)] != answers[static_cast<size_t>(i)]) {
                wrong[static_cast<size_t>(i)] = shuffled[static_cast<size_t>(j)];
                break;
            }
            j = j == n - 1 ? 0 : j + 1;
            ++tries;
        }
    }
    return wrong;
}

bool TrueFalseGame::deal(const TrueFalseSides& sides, int playCount)
{
    *this = TrueFalseGame();
    // The shorter side sets the count, so a prompt without an answer is dropped.
    const int n = static_cast<int>(std::min(sides.prompts.size(), sides.answers.size()));
    m_answers.assign(sides.answers.begin(), sides.answers.begin() + n);

    for (int r : ShuffleOrder(n)) m_shuffled.push_back(m_answers[static_cast<size_t>(r)]);
    const auto wrong = WrongMatches(m_answers, m_shuffled);
    // No pair at all has no wrong match either: refused like one pair.
    if (!wrong || n == 0) {
        *this = TrueFalseGame();
        return false;
    }
    m_wrong = *wrong;

    // The pages start the game with every pair; a count outside 1..N is taken within it.
    for (int r : DrawDistinct(std::clamp(playCount, 1, n), n)) {
        m_playPrompts.push_back(sides.prompts[static_cast<size_t>(r)]);
        m_playAnswers.push_back(m_answers[static_cast<size_t>(r)]);
        m_playWrong.push_back(m_wrong[static_cast<size_t>(r)]);
    }
    m_found.assign(m_playPrompts.size(), false);
    return true;
}

const QString& TrueFalseGame::playPrompt(int k) const
{
    if (k < 0 || k >= playCount()) Raise(9);
    return m_playPrompts[static_cast<size_t>(k)];
}

const QString& TrueFalseGame::playAnswer(int k) const
{
    if (k < 0 || k >= playCount()) Raise(9);
    return m_playAnswers[static_cast<size_t>(k)];
}

const QString& TrueFalseGame::playWrongAnswer(int k) const
{
    if (k < 0 || k >= playCount()) Raise(9);
    return m_playWrong[static_cast<size_t>(k)];
}

bool TrueFalseGame::found(int k) const
{
    // Unlike the play getters, an index out of range gives false instead of raising error 9.
    return k >= 0 && k < playCount() && m_found[static_cast<size_t>(k)];
}

int TrueFalseGame::drawPlayed() const
{
    // Rnd stays below 1, so the result runs from 0 to playCount() - 1: with 5 items, 0.99 gives 4.
    return static_cast<int>(std::floor(Rnd() * playCount()));
}

void TrueFalseGame::step()
{
    if (playCount() == 0) return;
    TrueFalseKept& last = TrueFalseLastItems();
    m_answered = false;
    // Holds as the number of items left because claimTrue counts an item just the first time it is
    // found.
    const int unfound = playCount() - m_correct;
    for (;;) {
        m_isTrue = static_cast<int>(std::floor(Rnd() * 2)) == 0;
        // With every item found no true pair is left to show.
        if (m_isTrue && unfound > 0) {
            const bool onlyOneLeft = unfound == 1;
            int item;
            do {
                item = drawPlayed();
            } while (m_found[static_cast<size_t>(item)] || (!onlyOneLeft && item == last.LastTrueItem));
            // Tossing again ends once a false pair comes up. That resets LastTrueItem to -1, so
            // the last item can return as a true pair on a later step.
            if (item == last.LastTrueItem)
                continue;   // the one item left was the last true pair: draw the pair again
            m_current = item;
            last.LastTrueItem = item;
            return;
        }
        // The toss may have said true with nothing left to find, so the flag is cleared before
        // claimTrue reads it.
        m_isTrue = false;
        int item;
        // A false pair may use an item already found; it just avoids the previous false item,
        // unless a single item is played.
        do {
            item = drawPlayed();
        } while (item == last.LastFalseItem && playCount() > 1);
        m_current = item;
        last.LastFalseItem = item;
        last.LastTrueItem = -1;
        return;
    }
}

TrueFalseGame::Verdict TrueFalseGame::claimTrue()
{
    if (m_answered || playCount() == 0) return Verdict::Ignored;
    m_answered = true;
    if (m_isTrue) {
        // The count has to be raised before the flag is set, or the item would look found already.
        if (!m_found[static_cast<size_t>(m_current)]) ++m_correct;
        m_found[static_cast<size_t>(m_current)] = true;
        return Verdict::Correct;
    }
    ++m_wrongCount;
    return Verdict::Wrong;
}

std::optional<int> SpeedBar::LevelAt(double x, const std::vector<double>& segmentLefts)
{
    // Expects the lefts in ascending order and searches from the right. With lefts 0, 100, 200, x
    // = 150 is level 2, exactly 100 is still level 1, and 0 gives no level.
    for (int i = static_cast<int>(segmentLefts.size()) - 1; i >= 0; --i)
        if (x > segmentLefts[static_cast<size_t>(i)]) return i + 1;
    return std::nullopt;
}

} // namespace qv::activity
