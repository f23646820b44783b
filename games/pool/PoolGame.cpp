/*
 * Keeps the score and the order of phases for a pool quiz. Each question opens in Asking; a right
 * choice leads to Playing, a second wrong one straight to Pause, and the clock, a potted red ball
 * or a sunk white one moves Playing on to Pause. next() then deals the following question or sets
 * Over. While asking, the seconds left also tell whether a wrong choice was already made.
 */
#include "PoolGame.h"
#include <algorithm>

namespace qv::pool {

PoolGame::Setup PoolGame::setUp(quiz::QuizPairs pairs, int count)
{
    if (count < kFewestQuestions) return Setup::TooFewQuestions;
    // An empty answer is never offered as a wrong alternative, so only the non-empty
    // ones count: with six of them every draw ends.
    if (!quiz::HasDistinct(pairs.answers(), kSlots, quiz::EmptyAnswers::Skip)) return Setup::TooFewAnswers;
    // start() clears the deck and the count, so both are filled after it.
    start({});
    m_deck = quiz::QuestionDeck(std::move(pairs), kSlots, count);
    m_count = m_deck.count();
    if (!deal()) return Setup::TooFewAnswers;
    return Setup::Ready;
}

bool PoolGame::deal() { return m_deck.dealThrough(m_questions, m_step); }

void PoolGame::start(std::vector<PoolQuestion> questions)
{
    m_questions = std::move(questions);
    m_deck = quiz::QuestionDeck();
    m_count = static_cast<int>(m_questions.size());
    m_step = 0;
    m_score = 0;
    m_scoreAtShot = 0;
    m_whitePotted = false;
    m_strength = 14;
    ask();
}

void PoolGame::ask()
{
    m_phase = Phase::Asking;
    m_seconds = kFullTime;
    m_shown.fill(true);
    m_answerShown = false;
}

int PoolGame::rightSlot() const
{
    const PoolQuestion& q = current();
    for (int s = 0; s < kSlots; ++s)
        if (q.choices[static_cast<size_t>(s)] == q.right) return s;
    return -1;
}

Choice PoolGame::choose(int slot)
{
    // A hidden slot is ignored, so a second click on the same wrong answer does not count as the
    // second mistake.
    if (m_phase != Phase::Asking || slot < 0 || slot >= kSlots || !m_shown[static_cast<size_t>(slot)])
        return Choice::Ignored;
    const PoolQuestion& q = current();
    if (q.choices[static_cast<size_t>(slot)] == q.right) {
        m_phase = Phase::Playing;
        return Choice::Right;
    }
    // Full time still standing means no wrong choice yet, because the clock does not run while
    // asking.
    if (m_seconds == kFullTime) {
        m_shown[static_cast<size_t>(slot)] = false;
        m_seconds = kShortTime;
        return Choice::FirstWrong;
    }
    for (int s = 0; s < kSlots; ++s)
        if (q.choices[static_cast<size_t>(s)] != q.right) m_shown[static_cast<size_t>(s)] = false;
    m_answerShown = true;
    m_phase = Phase::Pause;
    return Choice::SecondWrong;
}

bool PoolGame::clockTick()
{
    if (m_phase != Phase::Playing) return false;
    // From 30 it is the 30th tick that ends the play, so a ball potted during play finds at least
    // 1 second left.
    if (m_seconds >= 2) {
        --m_seconds;
        return false;
    }
    m_seconds = 0;
    m_phase = Phase::Pause;
    return true;
}

void PoolGame::redPotted(int pocket)
{
    const PoolQuestion& q = current();
    if (pocket >= 0 && pocket < kSlots && q.choices[static_cast<size_t>(pocket)] == q.right)
        m_score += 10 * m_seconds;
    else
        m_score -= kPenalty;
    m_phase = Phase::Pause;
}

void PoolGame::whiteSunk()
{
    m_score -= kPenalty;
    m_whitePotted = true;
    if (m_phase != Phase::Over) m_phase = Phase::Pause;
}

bool PoolGame::next()
{
    if (m_phase == Phase::Over) return false;
    m_seconds = kFullTime;
    // With 200 at the shot, +200 for the red ball and -100 for the white give 300, cut here to
    // 100. A score already lower stays.
    if (m_whitePotted && m_scoreAtShot - kPenalty < m_score) m_score = m_scoreAtShot - kPenalty;
    m_whitePotted = false;
    // The step stays on the last question, so current() still has a question to return after the
    // end.
    if (m_step + 1 >= questionCount()) {
        m_phase = Phase::Over;
        return false;
    }
    ++m_step;
    if (!deal()) {
        // Not reached: the set-up's check lets every draw end.
        --m_step;
        m_phase = Phase::Over;
        return false;
    }
    ask();
    return true;
}

bool PoolGame::stronger()
{
    if (m_strength >= 19) return false;
    ++m_strength;
    return true;
}

bool PoolGame::weaker()
{
    if (m_strength <= 10) return false;
    --m_strength;
    return true;
}

} // namespace qv::pool
