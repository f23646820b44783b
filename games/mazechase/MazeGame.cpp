/*
 * Keeps the rules of a round: the place of the box, the questions, the clock, the lives, the score
 * and the phase, with nothing drawn here. A key steps the box and then judges the squares; the
 * clock only counts down, and the monsters' tick turns a touch or a spent clock into a lost life.
 * A lost life changes the phase from Playing to Losing, where keys, clock and monsters do nothing
 * until the flashing ends in a restart or in Lost. setUp or start must run first, because
 * current() reads the question at m_step.
 */
#include "MazeGame.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <cmath>

namespace qv::maze {

MazeGame::Setup MazeGame::setUp(quiz::QuizPairs pairs, int count)
{
    if (count < kFewestQuestions) return Setup::TooFewQuestions;
    // An empty answer is never offered as a wrong one, so only the non-empty ones
    // count: with three of them every pair gets its two wrong answers.
    if (!quiz::HasDistinct(pairs.answers(), kChoices, quiz::EmptyAnswers::Skip)) return Setup::TooFewAnswers;
    // start clears the deck and the count along with the round, so the new deck has to be put in
    // after it.
    start({}, 0);
    m_deck = quiz::QuestionDeck(std::move(pairs), kChoices, count);
    m_count = m_deck.count();
    if (!deal()) return Setup::TooFewAnswers;
    m_hidden = static_cast<int>(Rnd() * 4);
    return Setup::Ready;
}

bool MazeGame::deal() { return m_deck.dealThrough(m_questions, m_step); }

void MazeGame::start(std::vector<MazeQuestion> questions, int hiddenSquare)
{
    m_questions = std::move(questions);
    m_deck = quiz::QuestionDeck();
    m_count = static_cast<int>(m_questions.size());
    m_step = 0;
    m_hidden = hiddenSquare;
    m_phase = Phase::Playing;
    m_seconds = kFullTime;
    m_lives = kLives;
    m_score = 0;
    m_interval = kFirstInterval;
    m_box = kBoxStart;
    m_monsters = Monsters();
    m_flashing.stop();
}

std::array<bool, 4> MazeGame::squaresShown() const
{
    std::array<bool, 4> shown{};
    for (int k = 0; k < 4; ++k) shown[static_cast<std::size_t>(k)] = squareShown(k);
    return shown;
}

std::array<int, kChoices> MazeGame::usedSquares() const
{
    std::array<int, kChoices> used{};
    std::size_t c = 0;
    // The left-out square is skipped and the rest keep their order: with square 1 left out the
    // result is {0, 2, 3}, so square 2 shows choices[1].
    for (int k = 0; k < 4; ++k)
        if (k != m_hidden) used[c++] = k;
    return used;
}

QString MazeGame::squareAnswer(int k) const
{
    const std::array<int, kChoices> used = usedSquares();
    for (std::size_t c = 0; c < used.size(); ++c)
        if (used[c] == k) return current().choices[c];
    return {};
}

Event MazeGame::key(int keyCode, const Scale& at, ColourReader& reader)
{
    if (m_phase != Phase::Playing) return Event::None;
    bool moved = false;
    if (const int d = DirOfKey(keyCode)) {
        const Dir dir = static_cast<Dir>(d);
        if (BoxMayStep(dir, m_box, squaresShown(), at, reader)) {
            m_box = Stepped(m_box, dir);
            moved = true;
        }
    }
    // The check runs even when the box did not step, and its result outranks Moved.
    const Event checked = checkSquares(at);
    if (checked != Event::None) return checked;
    return moved ? Event::Moved : Event::Stayed;
}

Event MazeGame::checkSquares(const Scale& at)
{
    if (m_phase != Phase::Playing) return Event::None;
    Event result = Event::None;
    for (int k = 0; k < 4; ++k) {
        if (!squareShown(k)) continue;
        const Rect& q = kSquares[static_cast<std::size_t>(k)];
        if (std::abs((m_box.top - q.top) * at.s) > kSquareTolerance || std::abs((m_box.left - q.left) * at.s) > kSquareTolerance)
            continue;
        // The square's own text, judged as it stands: an empty answer is right on its
        // own empty square.
        if (squareAnswer(k) != current().right) {
            loseLife();
            result = Event::LifeLost;
            continue;
        }
        // The answered square becomes the left-out one before the next question is dealt, so the
        // box does not stand on one of its answers. The points use the seconds before the clock is
        // refilled: 42 left gives 420.
        m_hidden = k;
        m_score += 10 * m_seconds;
        if (m_step + 1 < questionCount()) {
            ++m_step;
            // The set-up's check lets every draw end; were one to fail, the game ends here.
            if (deal()) {
                // Rounded at each step: 500 becomes 440, then 387 (from 387.2), then 341 (from
                // 340.56).
                m_interval = static_cast<int>(RoundHalfEven(m_interval * 0.88));
                m_seconds = kFullTime;
                return Event::NextQuestion;
            }
            --m_step;
        }
        m_score += 1000 * m_lives;
        m_phase = Phase::Won;
        return Event::Won;
    }
    return result;
}

void MazeGame::clockTick()
{
    if (m_phase != Phase::Playing) return;
    --m_seconds;
}

int MazeGame::monsterTick(const Scale& at, ColourReader& reader)
{
    if (m_phase != Phase::Playing) return 0;
    const int before = m_lives;
    const MonsterMove move = m_monsters.tick(m_box, at, reader);
    if (move.touch) loseLife();
    // At 0 or below: a clock that ran on past 0 still costs its life.
    if (m_seconds <= 0) loseLife();
    return before - m_lives;
}

void MazeGame::loseLife()
{
    --m_lives;
    m_phase = Phase::Losing;
    m_flashing.start();
}

MazeGame::FlashStep MazeGame::flashTick()
{
    if (m_phase != Phase::Losing) return FlashStep::Idle;
    if (m_flashing.tick() == games::Flashing::Tick::Flash) return FlashStep::Flash;
    // The count can be -1 here, when a touch and the clock took two lives in one tick with one
    // left, hence <= and not ==.
    if (m_lives <= 0) {
        m_phase = Phase::Lost;
        return FlashStep::GameOver;
    }
    m_box = kBoxStart;
    m_monsters.backToStart();
    m_seconds = kFullTime;
    m_phase = Phase::Playing;
    return FlashStep::Restarted;
}

} // namespace qv::maze
