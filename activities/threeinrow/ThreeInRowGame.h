#pragma once
// 3 in a row for two players, X and O, over the pairs of a match exercise: a board of
// 9, 12 or 16 cells shows one side of the drawn pairs, a list the other side shuffled.
// A turn is one attempt to match a cell with a list entry; a right match claims the
// cell for the player and takes the entry out of play, and every attempt, right or
// wrong, passes the turn. A player's score is his number of lines of three.
//
// One model for the four boards (text, pictures, sounds, sounds and pictures); the
// windows draw what it says and hand it the learner's clicks.
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"
#include <array>
#include <vector>

namespace qv::activity {

// ---- The boards -------------------------------------------------------------------------

// The board a game of `gameItemCount` pairs plays: 16 from 16 on, 12 from 12, else 9.
int ThreeInRowBoardSize(int gameItemCount);
// Columns of a board: 4 for 16 cells, else 3. Cell i lies in column i mod C, row i div C.
int ThreeInRowColumns(int boardSize);
int ThreeInRowRows(int boardSize);

using Line = std::array<int, 3>;
// The lines of three of a board (3 x 3, 3 wide and 4 high, 4 x 4), by cell number.
const std::vector<Line>& ThreeInRowLines(int boardSize);
// The lines of three whose three cells all belong to `player` (owners: -1 free, 0 X,
// 1 O); overlapping lines count each, and free cells make none.
int CountLines(int boardSize, const std::vector<int>& owners, int player);

// ---- The game ---------------------------------------------------------------------------

class ThreeInRowGame {
public:
    static constexpr int None = PairSelection::None;   // no cell or entry selected

    struct Rules {
        // What makes a cell and an entry a pair: the same answer text, or the same picture.
        PairBoard::Key key = PairBoard::Key::AnswerText;
        // Either order (text and picture boards), or the cell first (sound boards).
        PairOrder order = PairOrder::EitherFirst;
        // The side switch (ThreeInRowSide "right"): the cells show the shuffled answers
        // and the list the prompts in the order drawn.
        bool flipped = false;
        // How the answers are shuffled: entry j takes the answer of the pair drawn j-th
        // (the lists), or pair i takes the place drawn i-th (the picture places).
        enum class Shuffle { EntryTakesDrawn, PairTakesDrawnPlace } shuffle = Shuffle::EntryTakesDrawn;
    };

    // The draw: boardSize different pairs of the exercise, then their answers shuffled,
    // through the program's random source. A board that needs more pairs than the
    // exercise has is never dealt: check CanDeal first.
    static bool CanDeal(const ExercisePairs& pairs, int boardSize) { return pairs.count() >= boardSize; }
    void deal(const ExercisePairs& pairs, int boardSize, const Rules& rules);
    // The same with the pairs and the answer order given (answer row -> pair row).
    void deal(std::vector<Pair> drawn, std::vector<int> answerOrder, const Rules& rules);

    // The first player: one number from the random source, 0 (X) or 1 (O). The boards
    // draw him at different moments of their load and hand him to the game before the
    // first click.
    static int DrawFirstPlayer();
    void startWith(int firstPlayer) { m_player = firstPlayer == 1 ? 1 : 0; }

    int boardSize() const { return m_size; }
    const Rules& rules() const { return m_rules; }

    // The pair whose side cell i shows, and the pair whose side entry j shows.
    const Pair& cellPair(int cell) const;
    const Pair& entryPair(int entry) const;
    // The pair drawn for place i, in the order drawn.
    const Pair& drawn(int place) const { return m_board.prompt(place); }

    // ---- Moves

    enum class What {
        Ignored,    // nothing happens (a claimed cell, a used entry, an entry before a cell, the board full)
        Selected,   // the item is selected (another of its group returns to rest)
        Wrong,      // judged: no pair; the turn passed
        Claimed     // judged: the cell is the player's, the entry is used; the turn passed
    };
    struct Outcome {
        What what = What::Ignored;
        int cell = None;           // the cell clicked or judged
        int entry = None;          // the entry clicked or judged
        int deselected = None;     // Selected: the item of the same group selected before (never the clicked one)
        int player = 0;            // Wrong, Claimed: who made the attempt
        bool judged() const { return what == What::Wrong || what == What::Claimed; }
    };
    Outcome clickCell(int cell);
    Outcome clickEntry(int entry);

    // ---- What the boards show

    int currentPlayer() const { return m_player; }
    int selectedCell() const { return m_selection.left(); }
    int selectedEntry() const { return m_selection.right(); }
    // -1 free, else the player who claimed the cell.
    int owner(int cell) const;
    const std::vector<int>& owners() const { return m_owners; }
    bool cellFree(int cell) const { return owner(cell) < 0; }
    bool entryInPlay(int entry) const;
    int score(int player) const { return m_scores[player == 1 ? 1 : 0]; }
    bool full() const;
    // The result of the last attempt: "wrong" (also before any) or "correct".
    bool lastAttemptRight() const { return m_lastRight; }

private:
    std::pair<int, int> rows(int cell, int entry) const;   // (pair row, answer row) on the pair board
    Outcome judge();

    PairBoard m_board;
    PairSelection m_selection;
    Rules m_rules;
    int m_size = 0;
    int m_player = 0;
    std::vector<int> m_owners;
    std::array<int, 2> m_scores{0, 0};
    bool m_lastRight = false;
};

// ThreeInRowSide after Flip: "right" from "" or "left", otherwise "left".
QString FlippedSide(const QString& side);
// Whether a side reads as the switched one ("right").
bool SideIsFlipped(const QString& side);

} // namespace qv::activity
