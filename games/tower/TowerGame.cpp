/*
 * Holds the rules of the tower game: which clicks count, what an answer leads to and when the next
 * question comes. Both set-ups build a list of questions and hand it to start, which resets all
 * game state. From there choose leads from Asking to Building, Won or Lost, and next leads from
 * Building back to Asking one storey higher. No animation is waited for here, so the caller times
 * next itself.
 */
#include "TowerGame.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <algorithm>

namespace qv::tower {

namespace {

StoreyQuestion QuestionOf(const QString& prompt, const QString& right, const quiz::Alternatives& a)
{
    StoreyQuestion q{prompt, right, {}};
    for (int k = 0; k < kChoices; ++k) q.choices[static_cast<size_t>(k)] = a.options[static_cast<size_t>(k)];
    return q;
}

} // namespace

TowerGame::Setup TowerGame::setUpPairs(const quiz::QuizPairs& pairs, int storeys)
{
    // With 20 pairs and 18 storeys wanted this gives 15; with 9 pairs it gives 9. A refusal
    // returns before start, so the game already held stays as it was.
    const int count = std::min(storeys, std::min(kMostStoreys, pairs.count()));
    if (count < kFewestStoreys) return Setup::TooFewStoreys;
    // An empty answer is never offered as a wrong alternative, so only the non-empty
    // ones count: with four of them every draw ends.
    if (quiz::DistinctCount(pairs.answers(), quiz::EmptyAnswers::Skip) < kChoices) return Setup::TooFewAnswers;
    const auto drawn = quiz::DrawQuestions(pairs, kChoices, count);
    if (!drawn) return Setup::TooFewAnswers;
    Randomize();
    // The slots index the drawn questions directly, so they must be 0-based and below count.
    const std::vector<int> order = quiz::PlacedOrder(count);
    std::vector<StoreyQuestion> asked;
    for (int slot : order) {
        const quiz::Question& q = (*drawn)[static_cast<size_t>(slot)];
        asked.push_back(QuestionOf(q.prompt, q.answer, q.alternatives));
    }
    start(std::move(asked));
    return Setup::Ready;
}

TowerGame::Setup TowerGame::setUpPassage(const PassageParts& parts)
{
    // A passage of three words leaves 13 parts empty, so at most three texts count and it is
    // refused.
    if (quiz::DistinctCount(parts.texts, quiz::EmptyAnswers::Skip) < kChoices) return Setup::TooFewAnswers;
    Randomize();
    const auto alternatives = quiz::DrawAlternativesOfAll(parts.texts, kChoices);
    if (!alternatives) return Setup::TooFewAnswers;
    std::vector<StoreyQuestion> asked;
    // Part 0 is given to the player and not asked, which leaves 15 questions.
    for (int p = 1; p < kParts; ++p)
        asked.push_back(QuestionOf(QString(), parts.texts[static_cast<size_t>(p)], (*alternatives)[static_cast<size_t>(p)]));
    start(std::move(asked));
    return Setup::Ready;
}

void TowerGame::start(std::vector<StoreyQuestion> questions)
{
    m_questions = std::move(questions);
    m_step = 0;
    m_phase = Phase::Asking;
    m_chosen = 0;
    m_armed = false;
    m_failedStep = -1;
    m_takenAway.fill(false);
    // 13 to 15 storeys give four faces, 10 to 12 three, 8 and 9 two.
    m_crossed.fill(false);
    m_crossed[3] = storeyCount() < 13;
    m_crossed[2] = storeyCount() < 10;
}

const StoreyQuestion& TowerGame::question(int step) const
{
    // An empty game raises for every step too, since its storey count is 0.
    if (step < 0 || step >= storeyCount()) Raise(9);
    return m_questions[static_cast<size_t>(step)];
}

QString TowerGame::choice(int k) const
{
    // The test for an empty game must come before current(), which would raise.
    if (k < 0 || k >= kChoices || m_questions.empty()) return QString();
    return current().choices[static_cast<size_t>(k)];
}

bool TowerGame::takenAway(int k) const { return k >= 0 && k < kChoices && m_takenAway[static_cast<size_t>(k)]; }

bool TowerGame::choiceOpen(int k) const
{
    return m_phase == Phase::Asking && k >= 0 && k < kChoices && !m_takenAway[static_cast<size_t>(k)];
}

int TowerGame::rightChoice() const
{
    if (m_questions.empty()) return -1;
    const int s = m_failedStep >= 0 ? m_failedStep : m_step;
    const StoreyQuestion& q = question(s);
    for (int k = 0; k < kChoices; ++k)
        if (q.choices[static_cast<size_t>(k)] == q.right) return k;
    return -1;
}

bool TowerGame::faceCrossed(int face) const
{
    return face >= 0 && face < kFaces && m_crossed[static_cast<size_t>(face)];
}

// Only one face can be pending at a time. Once a wrong answer has used it up, another open face
// can be armed on the same question. A right answer does not give the face back: next drops the
// arming and the cross stays.
bool TowerGame::armPlaySafe(int face)
{
    if (m_armed || !facesEnabled() || face < 0 || face >= kFaces || m_crossed[static_cast<size_t>(face)])
        return false;
    m_crossed[static_cast<size_t>(face)] = true;   // spent for the rest of the game
    m_armed = true;
    return true;
}

Verdict TowerGame::choose(int k)
{
    if (!choiceOpen(k)) return Verdict::Ignored;
    m_chosen = k;
    // Judged by text, not by position, so an alternative that reads the same as the right answer
    // is right.
    if (choice(k) == current().right) {
        m_phase = lastStep() ? Phase::Won : Phase::Building;
        return Verdict::Right;
    }
    // The phase stays Asking, so the player chooses again among the alternatives left.
    if (m_armed) {
        m_takenAway[static_cast<size_t>(k)] = true;
        m_armed = false;
        return Verdict::TakenAway;
    }
    m_phase = Phase::Lost;
    m_failedStep = m_step;
    return Verdict::Wrong;
}

bool TowerGame::next()
{
    // A second call for the same storey does nothing, because the first has set the phase back to
    // Asking.
    if (m_phase != Phase::Building || lastStep()) return false;
    ++m_step;
    m_phase = Phase::Asking;
    m_armed = false;
    m_takenAway.fill(false);
    return true;
}

} // namespace qv::tower
