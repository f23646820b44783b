#pragma once
// Invaders without its windows: the pairs in play, the numbered board of their answers,
// the prompt falling towards three life lines, the shots and the scores. The windows
// draw what the game says and hand it the learner's presses and the timer's ticks.
//
//   InvadersGame game;
//   game.deal(quiz::QuizPairs::Current(), GameItemCount);   // the draw and the board
//   game.begin();                                            // Start: the first target
//   switch (game.fallTick(rule, promptHeight, lineY).kind) { ... }   // every 50 ms
//   const Shot s = game.shoot(position);                     // a press on the board
//
// Places are design twips kept as real numbers, so that a slow fall still moves; the
// windows draw them at the nearest pixel. Every draw goes through the program's one
// random source.
#include "quizzes/kit/QuestionKit.h"
#include <QString>
#include <array>
#include <vector>

namespace qv::invaders {

inline constexpr int kMostPairs = 16;
inline constexpr int kLives = 3;
inline constexpr int kLineWidth = 6;

// The step of a fall in design twips per tick, in real numbers, for r prompts left, the
// difficulty d and the faller's factor k (4 a text, 5 a picture, 6 an invader icon):
// (17 - r) x ((18 - r) / 3) + 10 + d x ((d + 1) / 2) x k.
double FallStep(int itemsLeft, int difficulty, int k);

// How a prompt falls: its factor, how far a falling bottom may pass the line before it
// has arrived, and where it starts again after it has cost a life (a new Left drawn as
// Int(Rnd x 5000) + newLeftFrom, or its own Left when newLeft is false).
struct FallRule {
    int k = 4;
    double overlap = 0;
    double restartTop = 0;
    bool newLeft = true;
    int newLeftFrom = 0;
};
inline constexpr FallRule kTextFall{4, 60, 100, true, 50};
inline constexpr FallRule kPictureFall{5, 0, -1400, true, 2000};
inline constexpr FallRule kIconFall{6, 0, 0, false, 0};
// A Left drawn for a prompt launched by the rule: Int(Rnd x 5000) + newLeftFrom.
int DrawLaunchLeft(const FallRule& rule);

// A box of the board, in design twips.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// The answer board of the text and picture game: n boxes in the area W wide and H high
// from the top T. Three columns for 6, 9, 12 or 15 answers, else two (an odd last box
// centred under them).
struct TextBoard {
    int columns = 2;
    int columnWidth = 0;        // b
    int rowHeight = 0;          // f
    int answerTextWidth = 0;    // b - 660
    std::vector<Box> boxes;
};
TextBoard LayoutTextBoard(int n, int width = 10080, int height = 3375, int top = 4560);

// The square cells of the Pic-Sound game in the band from 4440 down to `bottom`, centred
// left of `startLeft`: one row below 7 pairs, else two rows of Int((n + 1) / 2).
struct CellBoard {
    int rows = 1;
    int pitchX = 0, pitchY = 0;
    std::vector<Box> frames;    // the white frame of each cell
};
CellBoard LayoutCellBoard(int n, int startLeft = 10680, int bottom = 8055);

enum class Phase {
    Ready,      // the board shown, nothing falls yet
    Playing,    // Start pressed: the target falls, answers can be shot
    Won,        // every prompt shot down
    Flashing,   // the last life lost: the flashing runs, shots are not judged
    Over        // the flashing has ended
};

// What a shot did.
struct Shot {
    enum Kind { Ignored, Wrong, Right } kind = Ignored;
    bool lineGone = false;   // a wrong shot took the thinned current line (and a life)
    bool over = false;       // ... and that was the last life
    bool won = false;        // the last prompt was shot down
    int next = -1;           // the new target after a right shot with prompts left
};

// What one tick of the fall did.
struct Tick {
    enum Kind { Waits, Moved, Restarted, Over } kind = Waits;
};

class InvadersGame {
public:
    // Draws `count` different pairs (cut to 0..16 and to N) by the rejection draw and
    // shuffles their answers onto the board; difficulty 3, three lives of width 6.
    void deal(const quiz::QuizPairs& pairs, int count);
    // The given pairs, whose answers stand on the board in the given order (board
    // position i shows the answer of pair boardOrder[i]); tests.
    void deal(std::vector<QString> prompts, std::vector<QString> answers, std::vector<int> boardOrder);

    int size() const { return static_cast<int>(m_prompts.size()); }
    const QString& prompt(int pair) const { return m_prompts.at(static_cast<size_t>(pair)); }
    const QString& answer(int pair) const { return m_answers.at(static_cast<size_t>(pair)); }
    // The answer that stands at board position p, and whether it can still be shot.
    const QString& boardAnswer(int position) const { return answer(m_board.at(static_cast<size_t>(position))); }
    bool positionInPlay(int position) const;
    bool pairHit(int pair) const { return m_hit.at(static_cast<size_t>(pair)); }

    int difficulty() const { return m_difficulty; }
    // "<" and ">": within 1 to 5, before Start only; false when nothing changed.
    bool easier();
    bool harder();
    int totalPossible() const { return size() * m_difficulty * 10 + 90; }

    Phase phase() const { return m_phase; }
    bool started() const { return m_phase != Phase::Ready; }
    // Start: the first target is drawn, Int(Rnd x n); the game is playing.
    int begin();
    int target() const { return m_target; }
    int itemsLeft() const { return m_itemsLeft; }
    int score() const { return m_score; }
    int lives() const { return m_lives; }
    // The life line `line` (0 red at the bottom, 2 green at the top): its width, 0 when gone.
    int lineWidth(int line) const { return m_lineWidth.at(static_cast<size_t>(line)); }

    // The falling prompt's place (design twips).
    double fallLeft() const { return m_fallLeft; }
    double fallTop() const { return m_fallTop; }
    void place(double left, double top)
    {
        m_fallLeft = left;
        m_fallTop = top;
    }
    double step(const FallRule& rule) const { return FallStep(m_itemsLeft, m_difficulty, rule.k); }
    // One tick of the fall: the prompt (of the given height) moves down by the step
    // while its bottom is above the current life line (at lineY) plus the rule's
    // overlap; otherwise the line is reached: a life and its line go, and the prompt
    // starts again from the top (Restarted) or the last life has gone (Over: the
    // flashing follows). Nothing while the game is not playing.
    Tick fallTick(const FallRule& rule, double height, double lineY);

    // Judges a shot from board position p: nothing before Start, after the end or on a
    // position already shot down. A wrong shot costs 5 x difficulty and thins the
    // current line (it goes, with its life, when it is down to width 1); a right one
    // (the same answer text) gives 10 x difficulty, clears the position and the target,
    // and draws the next target; the last one gives 30 per life left.
    Shot shoot(int position);

    // The flashing has ended: the game is over.
    void flashingDone();

private:
    void loseLife();
    std::vector<QString> m_prompts, m_answers;
    std::vector<int> m_board;             // position -> pair
    std::vector<bool> m_cleared;          // position shot down
    std::vector<bool> m_hit;              // pair shot down
    std::array<int, kLives> m_lineWidth{};
    Phase m_phase = Phase::Ready;
    int m_difficulty = 3;
    int m_target = 0;
    int m_itemsLeft = 0;
    int m_score = 0;
    int m_lives = kLives;
    double m_fallLeft = 0, m_fallTop = 0;
};

} // namespace qv::invaders
