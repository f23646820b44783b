/*
 * Runs the rules of 3 in a row: deals pairs onto a board, turns clicks into selections and judged
 * attempts, and scores lines. A click passes through the selection, which says when a cell and an
 * entry are both chosen; judge then asks the pair board, updates owners and scores, and passes the
 * turn. Cells and entries are translated to pair and answer rows in one place, so the side switch
 * does not reach the pair board.
 */
#include "ThreeInRowGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <QString>
#include <algorithm>
#include <cmath>

namespace qv::activity {

int ThreeInRowBoardSize(int gameItemCount)
{
    // Counts of 13 to 15 still play 12 cells, and any count below 9 gives 9, so the exercise's own
    // pairs must still be checked with CanDeal.
    return gameItemCount >= 16 ? 16 : gameItemCount >= 12 ? 12 : 9;
}

int ThreeInRowColumns(int boardSize) { return boardSize == 16 ? 4 : 3; }

int ThreeInRowRows(int boardSize) { return boardSize == 9 ? 3 : 4; }

const std::vector<Line>& ThreeInRowLines(int boardSize)
{
    static const std::vector<Line> threeByThree = {
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8},   // rows
        {0, 3, 6}, {1, 4, 7}, {2, 5, 8},   // columns
        {0, 4, 8}, {2, 4, 6},              // diagonals
    };
    static const std::vector<Line> threeByFour = {
        {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11},
        {0, 3, 6}, {3, 6, 9}, {1, 4, 7}, {4, 7, 10}, {2, 5, 8}, {5, 8, 11},
        {0, 4, 8}, {3, 7, 11}, {2, 4, 6}, {5, 7, 9},
    };
    // A run of four holds two overlapping lines: a player owning cells 0 to 3 scores 2, for 0-1-2
    // and 1-2-3.
    static const std::vector<Line> fourByFour = {
        {0, 1, 2},  {1, 2, 3},  {4, 5, 6},   {5, 6, 7},   {8, 9, 10},  {9, 10, 11}, {12, 13, 14}, {13, 14, 15},
        {0, 4, 8},  {4, 8, 12}, {1, 5, 9},   {5, 9, 13},  {2, 6, 10},  {6, 10, 14}, {3, 7, 11},   {7, 11, 15},
        {1, 6, 11}, {0, 5, 10}, {5, 10, 15}, {4, 9, 14},  {2, 5, 8},   {3, 6, 9},   {6, 9, 12},   {7, 10, 13},
    };
    return boardSize == 16 ? fourByFour : boardSize == 12 ? threeByFour : threeByThree;
}

int CountLines(int boardSize, const std::vector<int>& owners, int player)
{
    // Free cells are nobody's: they never make a line.
    if (player != 0 && player != 1) return 0;
    // A cell beyond the end of owners counts as not owned, so a short or empty list scores 0
    // instead of reading out of range.
    const auto owns = [&](int cell) {
        return cell >= 0 && cell < static_cast<int>(owners.size()) && owners[static_cast<size_t>(cell)] == player;
    };
    int count = 0;
    for (const Line& line : ThreeInRowLines(boardSize))
        if (owns(line[0]) && owns(line[1]) && owns(line[2])) ++count;
    return count;
}

QString FlippedSide(const QString& side)
{
    return side.isEmpty() || side == QStringLiteral("left") ? QStringLiteral("right") : QStringLiteral("left");
}

bool SideIsFlipped(const QString& side) { return side == QStringLiteral("right"); }

// ---- The game

int ThreeInRowGame::DrawFirstPlayer() { return static_cast<int>(std::floor(2 * Rnd())); }

void ThreeInRowGame::deal(const ExercisePairs& pairs, int boardSize, const Rules& rules)
{
    if (!CanDeal(pairs, boardSize)) Raise(5);
    std::vector<Pair> drawn;
    // The pairs are drawn before the answers are shuffled; swapping the two steps would change the
    // deal that a given random sequence produces.
    for (int index : DrawDistinct(boardSize, pairs.count()))
        drawn.push_back(pairs.at(index));
    std::vector<int> order = ShuffleOrder(boardSize);
    // The shuffle gives the place of each pair, but the board wants the pair at each place, so the
    // list is inverted. Shown with three: places 2, 0, 1 for pairs 0, 1, 2 become the order 1, 2,
    // 0.
    if (rules.shuffle == Rules::Shuffle::PairTakesDrawnPlace) {
        // Pair i stands at the place drawn i-th.
        std::vector<int> placeOf = std::move(order);
        order.assign(static_cast<size_t>(boardSize), 0);
        for (int i = 0; i < boardSize; ++i)
            order[static_cast<size_t>(placeOf[static_cast<size_t>(i)])] = i;
    }
    deal(std::move(drawn), std::move(order), rules);
}

void ThreeInRowGame::deal(std::vector<Pair> drawn, std::vector<int> answerOrder, const Rules& rules)
{
    // The size is taken before drawn is moved into the board below.
    const int n = static_cast<int>(drawn.size());
    if (n != 9 && n != 12 && n != 16) Raise(5);
    m_board.deal(std::move(drawn), std::move(answerOrder), rules.key);
    m_rules = rules;
    m_size = n;
    m_selection = PairSelection(rules.order);
    // Every deal resets the turn to X, so startWith has to come after it.
    m_player = 0;
    m_owners.assign(static_cast<size_t>(n), -1);
    m_scores = {0, 0};
    m_lastRight = false;
}

// With sides switched, cell 2 and entry 5 become pair row 5 and answer row 2; otherwise pair row 2
// and answer row 5.
std::pair<int, int> ThreeInRowGame::rows(int cell, int entry) const
{
    // Switched sides: the cells show the answers, the entries the pairs drawn.
    return m_rules.flipped ? std::pair{entry, cell} : std::pair{cell, entry};
}

const Pair& ThreeInRowGame::cellPair(int cell) const
{
    return m_rules.flipped ? m_board.answer(cell) : m_board.prompt(cell);
}

const Pair& ThreeInRowGame::entryPair(int entry) const
{
    return m_rules.flipped ? m_board.prompt(entry) : m_board.answer(entry);
}

int ThreeInRowGame::owner(int cell) const
{
    // A cell off the board reads as free, which is why clickCell checks the range as well as
    // cellFree.
    if (cell < 0 || cell >= m_size) return -1;
    return m_owners[static_cast<size_t>(cell)];
}

bool ThreeInRowGame::entryInPlay(int entry) const
{
    if (entry < 0 || entry >= m_size) return false;
    // Cell 0 is only a filler: the row used below is the one that comes from the entry.
    const auto [pairRow, answerRow] = rows(0, entry);
    return m_rules.flipped ? m_board.promptInPlay(pairRow) : m_board.answerInPlay(answerRow);
}

bool ThreeInRowGame::full() const
{
    // Without the size test a game not yet dealt would count as full, since none_of is true for an
    // empty list.
    return m_size > 0 && std::none_of(m_owners.begin(), m_owners.end(), [](int o) { return o < 0; });
}

ThreeInRowGame::Outcome ThreeInRowGame::clickCell(int cell)
{
    Outcome out;
    out.cell = cell;
    if (!cellFree(cell) || cell >= m_size || cell < 0) return out;
    const PairSelection::Step step = m_selection.clickLeft(cell);
    if (step.judge) return judge();
    out.what = What::Selected;
    // Clicking the selected cell again must not tell the window to put that same cell back to
    // rest.
    out.deselected = step.deselect == cell ? None : step.deselect;
    return out;
}

ThreeInRowGame::Outcome ThreeInRowGame::clickEntry(int entry)
{
    Outcome out;
    out.entry = entry;
    if (!entryInPlay(entry)) return out;
    const PairSelection::Step step = m_selection.clickRight(entry);
    if (step.ignored) return out;
    if (step.judge) return judge();
    out.what = What::Selected;
    out.deselected = step.deselect == entry ? None : step.deselect;
    return out;
}

ThreeInRowGame::Outcome ThreeInRowGame::judge()
{
    Outcome out;
    out.cell = m_selection.left();
    out.entry = m_selection.right();
    // Stored before the turn passes below, so the outcome names who made the attempt.
    out.player = m_player;
    const auto [pairRow, answerRow] = rows(out.cell, out.entry);
    const PairBoard::Move move = m_board.match(pairRow, answerRow);
    m_lastRight = move == PairBoard::Move::Matched || move == PairBoard::Move::Cleared;
    out.what = m_lastRight ? What::Claimed : What::Wrong;
    if (m_lastRight) {
        m_owners[static_cast<size_t>(out.cell)] = m_player;
        // Scores are recounted from the whole board because one cell can finish several lines: on
        // 3 x 3, a player holding 1, 2, 3 and 6 who claims 0 goes from 0 to 2.
        for (int p : {0, 1})
            m_scores[static_cast<size_t>(p)] = CountLines(m_size, m_owners, p);
    }
    m_player = 1 - m_player;
    m_selection.clear();
    return out;
}

} // namespace qv::activity
