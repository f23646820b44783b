/*
 * Runs the pairs-memory game as plain state, without drawing. A deal hands the drawn pairs to the
 * board and resets the per-card vectors. Clicks then pass through the selection, and the card that
 * completes a pair is judged at once by the board; the returned Move tells the caller which cards
 * changed. A card's face follows from its owner and its up flag. Presses set marks, which last
 * until the release or the next deal.
 */
#include "PelmanismGame.h"
#include "activities/frame/Draw.h"
#include <algorithm>

namespace qv::activity {

void PelmanismGame::deal(const ExercisePairs& pairs, int count, AnswerDeal how, int players)
{
    // Asking for more pairs than the exercise has deals them all: 16 wanted of 10 gives 10.
    const int n = std::clamp(count, 0, pairs.count());
    std::vector<Pair> drawn;
    for (int index : DrawDistinct(n, pairs.count()))
        drawn.push_back(pairs.at(index));
    std::vector<int> order = ShuffleOrder(n);
    if (how == AnswerDeal::Placed) {
        // Pair i goes to the card drawn i-th.
        std::vector<int> placed(order.size());
        // This inverts the shuffle: order {2, 0, 1} becomes placed {1, 2, 0}, so answer card 2,
        // the card drawn first, shows pair 0.
        for (size_t i = 0; i < order.size(); ++i)
            placed[static_cast<size_t>(order[i])] = static_cast<int>(i);
        order = std::move(placed);
    }
    deal(std::move(drawn), std::move(order), players);
}

void PelmanismGame::deal(std::vector<Pair> drawn, std::vector<int> answerOrder, int players)
{
    m_board.deal(std::move(drawn), std::move(answerOrder), m_rules.key);
    // The count is read from the board because drawn has been moved away by now.
    const size_t n = static_cast<size_t>(m_board.size());
    m_players = players == 1 ? 1 : 2;
    m_selection.clear();
    m_leftUp.assign(n, false);
    m_rightUp.assign(n, false);
    m_leftOwner.assign(n, -1);
    m_rightOwner.assign(n, -1);
    m_leftMarked.assign(n, false);
    m_rightMarked.assign(n, false);
    m_wrongLeft = m_wrongRight = None;
    m_current = 0;
    m_scores = {0, 0};
    m_attempts = 0;
}

PelmanismGame::Card PelmanismGame::card(CardSide side, int index) const
{
    if (!inRange(index)) return Card::Down;
    const auto i = static_cast<size_t>(index);
    // The owner is tested before the up flag, because judge() leaves the flag of a matched card
    // true.
    if (side == CardSide::Left)
        return m_leftOwner[i] >= 0 ? Card::Matched : m_leftUp[i] ? Card::Up : Card::Down;
    return m_rightOwner[i] >= 0 ? Card::Matched : m_rightUp[i] ? Card::Up : Card::Down;
}

int PelmanismGame::matchedBy(CardSide side, int index) const
{
    if (!inRange(index)) return -1;
    return (side == CardSide::Left ? m_leftOwner : m_rightOwner)[static_cast<size_t>(index)];
}

PelmanismGame::Move PelmanismGame::click(CardSide side, int index)
{
    Move m;
    if (!inRange(index) || matched(side, index))
        return m;
    const bool left = side == CardSide::Left;
    const bool soundFirst = m_rules.order == PairOrder::LeftFirst;
    // An answer card while no sound card waits does nothing at all.
    if (soundFirst && !left && m_selection.left() == None)
        return m;

    const int waitingHere = left ? m_selection.left() : m_selection.right();
    const int waitingThere = left ? m_selection.right() : m_selection.left();

    // The first click of a new pair turns the wrong pair back.
    if (m_wrongLeft != None && waitingHere == None && waitingThere == None) {
        // The wrong pair goes down before the clicked card goes up, so clicking a card of that
        // same pair leaves it up. m_wrongLeft stays set, but the card now waiting in the selection
        // keeps this block from running again before the next judgement.
        m_leftUp[static_cast<size_t>(m_wrongLeft)] = false;
        m_rightUp[static_cast<size_t>(m_wrongRight)] = false;
        m.turnedBackLeft = m_wrongLeft;
        m.turnedBackRight = m_wrongRight;
        m.ignored = false;
    }

    if (waitingThere == None) {
        // A second card of the waiting side changes nothing; only a waiting sound card
        // clicked again turns up again (and plays again).
        if (waitingHere != None && !(soundFirst && left && waitingHere == index))
            return m;
        if (waitingHere == None) left ? m_selection.clickLeft(index) : m_selection.clickRight(index);
        upOf(side)[static_cast<size_t>(index)] = true;
        m.turnedUp = index;
        m.ignored = false;
        return m;
    }

    // A card of the other side waits, so this click completes a pair.
    left ? m_selection.clickLeft(index) : m_selection.clickRight(index);
    upOf(side)[static_cast<size_t>(index)] = true;
    m.turnedUp = index;
    m.ignored = false;
    judge(m);
    return m;
}

void PelmanismGame::judge(Move& m)
{
    const int l = m_selection.left();
    const int r = m_selection.right();
    m.left = l;
    m.right = r;
    const PairBoard::Move result = m_board.match(l, r);
    if (result == PairBoard::Move::Matched || result == PairBoard::Move::Cleared) {
        // Owners, score and scorer are set before m_current changes below; otherwise, with two
        // players, the opponent would get the pair.
        m_leftOwner[static_cast<size_t>(l)] = m_current;
        m_rightOwner[static_cast<size_t>(r)] = m_current;
        ++m_scores[static_cast<size_t>(m_current)];
        m.judged = Move::Judged::Right;
        m.scorer = m_current;
        // Clearing the left index is enough, as click() tests only m_wrongLeft; m_wrongRight may
        // keep an old index.
        m_wrongLeft = None;
    } else {
        m.judged = Move::Judged::Wrong;
        m_wrongLeft = l;
        m_wrongRight = r;
    }
    // The turn passes after every pair, right or wrong.
    if (m_players == 2) m_current = 1 - m_current;
    m_selection.clear();
    ++m_attempts;
}

// Pairs that share the board's key give several partners: if pairs 0 and 2 have the same answer
// text and both are matched, left card 0 finds both answer cards.
std::vector<int> PelmanismGame::partners(CardSide side, int index) const
{
    std::vector<int> found;
    if (!inRange(index)) return found;
    for (int k = 0; k < pairCount(); ++k) {
        if (side == CardSide::Left) {
            if (matched(CardSide::Right, k) && m_board.isPair(index, k)) found.push_back(k);
        } else if (matched(CardSide::Left, k) && m_board.isPair(k, index)) {
            found.push_back(k);
        }
    }
    return found;
}

PelmanismGame::Press PelmanismGame::press(CardSide side, int index)
{
    Press p;
    if (!matched(side, index))
        return p;
    p.marked = true;
    const std::vector<int> others = partners(side, index);
    if (side == CardSide::Left) {
        p.left = {index};
        p.right = others;
        p.sound = index;
    } else {
        p.right = {index};
        p.left = others;
        // Exactly one partner found plays a sound: that partner's, or on a board that
        // pairs by the picture, the sound of the pair the pressed picture was dealt from.
        if (others.size() == 1)
            p.sound = m_rules.key == PairBoard::Key::Picture ? m_board.answerSource(index) : others.front();
    }
    // Marks add to those already set, so a second press without release() in between keeps the
    // first one's cards marked.
    for (int i : p.left) m_leftMarked[static_cast<size_t>(i)] = true;
    for (int j : p.right) m_rightMarked[static_cast<size_t>(j)] = true;
    return p;
}

void PelmanismGame::release()
{
    std::fill(m_leftMarked.begin(), m_leftMarked.end(), false);
    std::fill(m_rightMarked.begin(), m_rightMarked.end(), false);
}

bool PelmanismGame::marked(CardSide side, int index) const
{
    if (!inRange(index)) return false;
    return (side == CardSide::Left ? m_leftMarked : m_rightMarked)[static_cast<size_t>(index)];
}

} // namespace qv::activity
