#pragma once
// The maze chase's question game without its window. The box carries the prompt of the
// question asked; three of the four answer squares show its three answers (the fourth
// is left out). The arrow keys step the box; a box standing on a shown square answers:
// the right one scores ten points a second left, brings the next question (the square
// under the box is the one left out of it) and makes the monsters faster; a wrong one,
// a monster's touch or the clock at 0 costs one of three lives: the box flashes, then
// the box and the monsters go back to their start places and the same question stays.
// The last right answer adds 1000 points a life left; the third lost life ends it.
//
//   MazeGame game;
//   if (game.setUp(quiz::QuizPairs::Current(), GameItemCount) != MazeGame::Setup::Ready) refuse;
//   game.key(keyCode, at, reader);      // Form_KeyDown
//   game.monsterTick(at, reader);       // Timer1, every game.monsterInterval() ms
//   game.clockTick();                   // Timer2, every second
//   game.flashTick();                   // Timer3, every 50 ms while game.phase() is Losing
#include "MazeBoard.h"
#include "MazeMonsters.h"
#include "games/kit/Flashing.h"
#include "quizzes/kit/QuestionKit.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qv::maze {

inline constexpr int kFewestQuestions = 3;
inline constexpr int kChoices = 3;
inline constexpr int kFullTime = 60;
inline constexpr int kLives = 3;
inline constexpr int kFirstInterval = 500;   // ms between monster ticks at the start

struct MazeQuestion {
    QString prompt;
    QString right;
    std::array<QString, kChoices> choices;   // one of them is `right`
};

enum class Phase {
    Playing,   // the monsters and the clock run; the keys step the box
    Losing,    // the box flashes; keys do nothing
    Won,       // every question answered
    Lost       // the third life lost
};

// What a key, a square or a tick did.
enum class Event {
    None,
    Moved,        // the box stepped (no square answered)
    Stayed,       // a wall stopped the box, or another key
    LifeLost,     // the flashing begins
    NextQuestion, // right: the next question is dealt
    Won,          // right, and it was the last question
};

class MazeGame {
public:
    enum class Setup { Ready, TooFewQuestions, TooFewAnswers };

    // `count` questions drawn from the pairs with three answers each, in the order they are
    // asked, each drawn when it is reached (quiz::QuestionDeck), with a drawn square left
    // out. Refused below 3 questions or with fewer than 3 different non-empty answers
    // among the pairs.
    Setup setUp(quiz::QuizPairs pairs, int count);
    // A game over questions given in the order they are asked (tests).
    void start(std::vector<MazeQuestion> questions, int hiddenSquare);

    int questionCount() const { return m_count; }
    int step() const { return m_step; }
    const MazeQuestion& current() const { return m_questions.at(static_cast<std::size_t>(m_step)); }
    Phase phase() const { return m_phase; }
    bool over() const { return m_phase == Phase::Won || m_phase == Phase::Lost; }

    int hiddenSquare() const { return m_hidden; }
    bool squareShown(int k) const { return k != m_hidden; }
    std::array<bool, 4> squaresShown() const;
    // The answer square k shows ("" for the square left out).
    QString squareAnswer(int k) const;
    // The squares in use, in order: the choices 0 to 2 of the question.
    std::array<int, kChoices> usedSquares() const;

    int secondsLeft() const { return m_seconds; }
    int lives() const { return m_lives; }
    int32_t score() const { return m_score; }
    // The monsters' tick, shorter after each right answer.
    int monsterInterval() const { return m_interval; }

    const Rect& box() const { return m_box; }
    const Monsters& monsters() const { return m_monsters; }
    Monsters& monsters() { return m_monsters; }
    const games::Flashing& flashing() const { return m_flashing; }

    // An arrow key while playing: the box's step, then the square check.
    Event key(int keyCode, const Scale& at, ColourReader& reader);
    // The square check on the box's place (run after every key).
    Event checkSquares(const Scale& at);
    // One second of the clock while playing.
    void clockTick();
    // One tick of the monsters while playing: a touch costs a life, and so does the
    // clock at 0 (both in one tick cost two). The lives it cost are returned.
    int monsterTick(const Scale& at, ColourReader& reader);
    // One tick of the flashing: Flash while it goes on (the box's colour is
    // flashing().colour()); at its end, with lives left, the box and the monsters are
    // back at their start places and the clock at 60 (Restarted), else GameOver.
    enum class FlashStep { Flash, Restarted, GameOver, Idle };
    FlashStep flashTick();

    // The box put somewhere (tests).
    void placeBox(const Rect& r) { m_box = r; }

private:
    void loseLife();
    // The question of the step reached, drawn from the deck when it is new.
    bool deal();
    std::vector<MazeQuestion> m_questions;   // those asked so far (all of them in a given game)
    quiz::QuestionDeck m_deck;
    int m_count = 0;
    int m_step = 0;
    int m_hidden = 0;
    Phase m_phase = Phase::Playing;
    int m_seconds = kFullTime;
    int m_lives = kLives;
    int32_t m_score = 0;
    int m_interval = kFirstInterval;
    Rect m_box = kBoxStart;
    Monsters m_monsters;
    games::Flashing m_flashing;
};

} // namespace qv::maze
