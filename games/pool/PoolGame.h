#pragma once
// Pool's question game without its window: one prompt at a time with six alternatives,
// one beside each pocket; a right first choice gives 30 seconds of play, a right one
// after a wrong one 15, a second wrong one shows the answer and skips the play. The
// play (PoolTable) ends when the red ball drops (ten points a second left in the right
// answer's pocket, 100 off in any other), when the white ball has sunk (100 off) or
// when the time is up; then, after a pause, the next question or the end.
//
//   PoolGame game;
//   if (game.setUp(quiz::QuizPairs::Current(), GameItemCount) != PoolGame::Setup::Ready) refuse;
//   switch (game.choose(slot)) { case Choice::Right: ...open the play...; ... }
#include "quizzes/kit/QuestionKit.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qv::pool {

inline constexpr int kSlots = 6;
inline constexpr int kFewestQuestions = 6;
inline constexpr int kFullTime = 30, kShortTime = 15;
inline constexpr int kPenalty = 100;

struct PoolQuestion {
    QString prompt;
    QString right;
    std::array<QString, kSlots> choices;   // slot s belongs to pocket s
};

enum class Choice {
    Ignored,       // the slot takes no click now
    Right,         // the play opens with secondsLeft()
    FirstWrong,    // that alternative goes; 15 seconds
    SecondWrong    // the wrong ones go, the right one stays white; the pause follows
};

enum class Phase { Asking, Playing, Pause, Over };

class PoolGame {
public:
    enum class Setup { Ready, TooFewQuestions, TooFewAnswers };

    // `count` questions drawn from the pairs with six alternatives each, in the order they
    // are asked; each is drawn when it is reached (quiz::QuestionDeck). Refused below 6
    // questions or with fewer than 6 different non-empty answers.
    Setup setUp(quiz::QuizPairs pairs, int count);
    // A game over questions given in the order they are asked (tests).
    void start(std::vector<PoolQuestion> questions);

    int questionCount() const { return m_count; }
    int step() const { return m_step; }
    const PoolQuestion& current() const { return m_questions.at(m_step); }
    Phase phase() const { return m_phase; }
    // The first slot holding the right answer.
    int rightSlot() const;
    bool slotShown(int s) const { return m_shown.at(s); }
    // The right alternative left on white after a second wrong choice.
    bool answerShown() const { return m_answerShown; }

    int secondsLeft() const { return m_seconds; }
    int32_t score() const { return m_score; }
    int32_t scoreAtShot() const { return m_scoreAtShot; }
    bool whitePotted() const { return m_whitePotted; }
    int strength() const { return m_strength; }

    Choice choose(int slot);
    // The play clock's second: true when the time is up (the play ends; no score).
    bool clockTick();
    // A shot is taken.
    void shot() { m_scoreAtShot = m_score; }
    // The red ball dropped into pocket p: + 10 x seconds left in the right answer's
    // pocket, otherwise - 100.
    void redPotted(int pocket);
    // The white ball has sunk: - 100.
    void whiteSunk();
    // The pause is over: the next question (true), or the game is over (false). A
    // question on which the white ball was potted leaves the score at most the score
    // before that shot minus 100.
    bool next();

    // The strength of the shot, 10 to 19 (14 at the start): false when it stayed.
    bool stronger();
    bool weaker();

private:
    void ask();
    // The question of the step reached, drawn from the deck when it is new.
    bool deal();
    std::vector<PoolQuestion> m_questions;   // those asked so far (all of them in a given game)
    quiz::QuestionDeck m_deck;
    int m_count = 0;
    int m_step = 0;
    Phase m_phase = Phase::Asking;
    std::array<bool, kSlots> m_shown{};
    bool m_answerShown = false;
    int m_seconds = kFullTime;
    int32_t m_score = 0;
    int32_t m_scoreAtShot = 0;
    bool m_whitePotted = false;
    int m_strength = 14;
};

} // namespace qv::pool
