#pragma once
// The pairs-memory game every Pelmanism window plays: the drawn pairs as face-down
// cards, numbered prompt cards on the left and lettered answer cards on the right; the
// learner turns one card of each side up, a right pair stays up in the colour of the
// player who found it, a wrong pair stays up until the next pair starts. One player is
// counted by attempts and pairs, two players take turns and score a pair each.
//
// No widgets: the windows draw the cards as the game says and hand it the clicks and
// the presses on the cards.
#include "activities/frame/PairBoard.h"
#include "activities/frame/PairSelection.h"
#include <array>
#include <vector>

namespace qv::activity {

enum class CardSide { Left, Right };

// How the cards of a board are played: either side first, or a sound card (left)
// first; what makes a pair (the same answer text, or the same picture file).
struct PelmanismRules {
    PairOrder order = PairOrder::EitherFirst;
    PairBoard::Key key = PairBoard::Key::AnswerText;
};

class PelmanismGame {
public:
    static constexpr int None = PairSelection::None;   // no card

    using Rules = PelmanismRules;
    // Where the answers stand: shuffled (answer card j shows the pair drawn j-th by the
    // shuffle), or placed (the i-th pair of the draw goes to the card the shuffle drew
    // i-th), as the picture cards of the Pic-Sound board are dealt.
    enum class AnswerDeal { Shuffled, Placed };

    explicit PelmanismGame(Rules rules = {}) : m_rules(rules), m_selection(rules.order) {}

    // Draws `count` different pairs of the exercise and deals their answers, through
    // the program's random source, and starts a game of one or two players (any other
    // number plays as two).
    void deal(const ExercisePairs& pairs, int count, AnswerDeal how, int players);
    // Deals the given pairs (answer card j shows the answer of pair answerOrder[j]).
    void deal(std::vector<Pair> drawn, std::vector<int> answerOrder, int players);

    const Rules& rules() const { return m_rules; }
    const PairBoard& board() const { return m_board; }
    int pairCount() const { return m_board.size(); }
    int players() const { return m_players; }

    enum class Card { Down, Up, Matched };
    Card card(CardSide side, int index) const;
    bool matched(CardSide side, int index) const { return card(side, index) == Card::Matched; }
    // The player who matched the card (0 or 1), -1 while it is not matched.
    int matchedBy(CardSide side, int index) const;

    // The card of each side turned up and waiting for its partner (None when none).
    int leftSelection() const { return m_selection.left(); }
    int rightSelection() const { return m_selection.right(); }
    // The cards of the last wrong pair; wrongLeft() keeps its value until the next
    // judgement, also once the pair has turned back.
    int wrongLeft() const { return m_wrongLeft; }
    int wrongRight() const { return m_wrongRight; }

    int currentPlayer() const { return m_current; }
    int score(int player) const { return m_scores[player == 1 ? 1 : 0]; }
    int attempts() const { return m_attempts; }
    int remaining() const { return pairCount() - m_scores[0]; }
    bool finished() const { return m_board.cleared(); }

    // What a click on a card did.
    struct Move {
        enum class Judged { No, Right, Wrong };
        bool ignored = true;               // nothing changed at all
        int turnedBackLeft = None;         // the wrong pair that turned face down first
        int turnedBackRight = None;
        int turnedUp = None;               // the clicked card turned up (a sound card: again)
        Judged judged = Judged::No;
        int left = None, right = None;     // the pair judged
        int scorer = -1;                   // the player who matched it
    };
    Move click(CardSide side, int index);

    // A press on a matched card marks it and its matched partners (the cards of the
    // other side that pair with it) until the release; a press on any other card does
    // nothing. `sound` is the left card whose sound the press plays: the pressed one,
    // or, when exactly one partner of a pressed answer is found, that partner (on a
    // board that pairs by the picture: the card the pressed picture's pair was dealt to).
    struct Press {
        bool marked = false;
        std::vector<int> left, right;   // the cards marked
        int sound = None;
    };
    Press press(CardSide side, int index);
    // The release undoes every mark.
    void release();
    bool marked(CardSide side, int index) const;

    // The matched cards of the other side that pair with a card.
    std::vector<int> partners(CardSide side, int index) const;

private:
    bool inRange(int index) const { return index >= 0 && index < pairCount(); }
    std::vector<bool>& upOf(CardSide side) { return side == CardSide::Left ? m_leftUp : m_rightUp; }
    void judge(Move& m);

    Rules m_rules;
    PairBoard m_board;
    PairSelection m_selection;
    int m_players = 1;
    std::vector<bool> m_leftUp, m_rightUp;
    std::vector<int> m_leftOwner, m_rightOwner;
    std::vector<bool> m_leftMarked, m_rightMarked;
    int m_wrongLeft = None, m_wrongRight = None;
    int m_current = 0;
    std::array<int, 2> m_scores{0, 0};
    int m_attempts = 0;
};

} // namespace qv::activity
