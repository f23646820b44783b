/*
 * Holds the rules, the board arithmetic and the score, without touching a control. A deal fills
 * the pair and board arrays, begin picks a target, and from then on fallTick and shoot change the
 * state until it is won or lost. Both can take a life through loseLife, which alone moves the
 * phase to Flashing. Pairs and board positions are separate numberings joined by m_board: m_hit is
 * indexed by pair, m_cleared by position.
 */
#include "InvadersGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <algorithm>
#include <cmath>

namespace qv::invaders {

namespace {

int WholeOf(double v) { return static_cast<int>(RoundHalfEven(v)); }
int Floor(double v) { return static_cast<int>(std::floor(v)); }

} // namespace

// With 16 prompts left, difficulty 3 and k = 4 the step is 1 x 2/3 + 10 + 24, about 34.7; with one
// left it is 16 x 17/3 + 34, about 124.7, so the fall quickens as the board empties.
double FallStep(int itemsLeft, int difficulty, int k)
{
    const double r = itemsLeft, d = difficulty;
    return (17 - r) * ((18 - r) / 3) + 10 + d * ((d + 1) / 2) * k;
}

int DrawLaunchLeft(const FallRule& rule) { return Floor(Rnd() * 5000) + rule.newLeftFrom; }

TextBoard LayoutTextBoard(int n, int width, int height, int top)
{
    TextBoard board;
    if (n <= 0) return board;
    const bool three = n == 6 || n == 9 || n == 12 || n == 15;
    board.columns = three ? 3 : 2;
    // Sizes are kept to multiples of 15 twips. Five answers give two columns of 5040 and three
    // rows of 1140, and the last box moves right by 2520 to stand at 2640.
    const int b = Floor(width / static_cast<double>(board.columns) / 15) * 15;
    const int rows = three ? n / 3 : (n + 1) / 2;
    const int f = three ? Floor(height / static_cast<double>(rows) / 15) * 15
                        : (Floor(height / static_cast<double>(rows) / 15) + 1) * 15;
    board.columnWidth = b;
    board.rowHeight = f;
    board.answerTextWidth = b - 660;
    for (int i = 0; i < n; ++i) {
        const int column = i % board.columns, row = i / board.columns;
        int left = column * (b - 15) + 120;
        if (!three && n % 2 == 1 && i == n - 1) left += b / 2;
        board.boxes.push_back({left, row * (f - 15) + top, b - 60, f - 60});
    }
    return board;
}

CellBoard LayoutCellBoard(int n, int startLeft, int bottom)
{
    CellBoard board;
    if (n <= 0) return board;
    constexpr int kBandTop = 4440;
    const int hb = bottom - kBandTop;
    int b = 0, a = 0, columns = n;
    if (n < 7) {
        a = startLeft - 480;
        b = WholeOf(a / static_cast<double>(n));
        // One row: three cells would be 3400 wide, but a band of 3615 allows 2655, so the row
        // shrinks to 7965.
        if (b > hb - 960) {
            b = hb - 960;
            a = b * n;
        }
    } else {
        board.rows = 2;
        columns = (n + 1) / 2;
        // Here b is the height of both rows together and a cell's side is half of it. For 16 pairs
        // b falls from 3615 to 2535, where eight columns take 10140 and fit within 10320; the
        // pitch is then 1260 both ways.
        b = hb;
        a = WholeOf(b / 2.0 * columns);
        while (a > startLeft - 360) {
            b -= 60;
            a = WholeOf(b / 2.0 * columns);
        }
    }
    const int left0 = WholeOf((startLeft - a) / 2.0);
    const int top0 = WholeOf((hb - b) / 2.0 + kBandTop);
    board.pitchY = Floor(b / static_cast<double>(board.rows) / 15) * 15;
    board.pitchX = Floor(a / static_cast<double>(columns) / 15) * 15;
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        board.frames.push_back({column * board.pitchX + left0, row * board.pitchY + top0, board.pitchX - 120,
                                board.pitchY - 120});
    }
    return board;
}

void InvadersGame::deal(const quiz::QuizPairs& pairs, int count)
{
    count = std::clamp(count, 0, std::min(kMostPairs, pairs.count()));
    std::vector<QString> prompts, answers;
    for (int p : activity::DrawDistinct(count, pairs.count())) {
        prompts.push_back(pairs.prompt(p));
        answers.push_back(pairs.answer(p));
    }
    std::vector<int> order = activity::ShuffleOrder(count);
    deal(std::move(prompts), std::move(answers), std::move(order));
}

void InvadersGame::deal(std::vector<QString> prompts, std::vector<QString> answers, std::vector<int> boardOrder)
{
    answers.resize(prompts.size());
    // The order is checked before any member is assigned, so a bad one leaves the previous deal
    // untouched. The fall place is not set by a deal; the window gives it through place.
    if (!activity::IsPermutation(boardOrder, static_cast<int>(prompts.size()))) Raise(5);
    m_prompts = std::move(prompts);
    m_answers = std::move(answers);
    m_board = std::move(boardOrder);
    m_cleared.assign(m_board.size(), false);
    m_hit.assign(m_board.size(), false);
    m_lineWidth.fill(kLineWidth);
    m_phase = Phase::Ready;
    m_difficulty = 3;
    m_target = 0;
    m_itemsLeft = size();
    m_score = 0;
    m_lives = kLives;
}

bool InvadersGame::positionInPlay(int position) const
{
    return position >= 0 && position < size() && !m_cleared[static_cast<size_t>(position)];
}

bool InvadersGame::easier()
{
    if (started() || m_difficulty < 2) return false;
    --m_difficulty;
    return true;
}

bool InvadersGame::harder()
{
    if (started() || m_difficulty > 4) return false;
    ++m_difficulty;
    return true;
}

int InvadersGame::begin()
{
    if (started() || size() == 0) return m_target;
    m_phase = Phase::Playing;
    m_target = Floor(Rnd() * size());
    return m_target;
}

void InvadersGame::loseLife()
{
    --m_lives;
    m_lineWidth[static_cast<size_t>(m_lives)] = 0;
    if (m_lives < 1) m_phase = Phase::Flashing;
}

Tick InvadersGame::fallTick(const FallRule& rule, double height, double lineY)
{
    if (m_phase != Phase::Playing) return {Tick::Waits};
    if (m_fallTop + height < lineY + rule.overlap) {
        m_fallTop += step(rule);
        return {Tick::Moved};
    }
    loseLife();
    if (m_phase == Phase::Flashing) return {Tick::Over};
    m_fallTop = rule.restartTop;
    if (rule.newLeft) m_fallLeft = DrawLaunchLeft(rule);
    return {Tick::Restarted};
}

Shot InvadersGame::shoot(int position)
{
    Shot shot;
    if (m_phase != Phase::Playing || !positionInPlay(position)) return shot;
    const int d = m_difficulty;
    // Texts are compared, not pair numbers, so when two pairs share an answer either position
    // counts. The pair marked hit and the position cleared may then differ, yet the positions left
    // still hold the answers of the pairs left.
    if (boardAnswer(position) != answer(m_target)) {
        shot.kind = Shot::Wrong;
        m_score -= 5 * d;
        int& width = m_lineWidth[static_cast<size_t>(m_lives - 1)];
        // A full line of width 6 takes five wrong shots to reach width 1, and the sixth removes
        // it.
        if (width < 2) {
            loseLife();
            shot.lineGone = true;
            shot.over = m_phase == Phase::Flashing;
        } else {
            --width;
        }
        return shot;
    }
    shot.kind = Shot::Right;
    m_hit[static_cast<size_t>(m_target)] = true;
    m_cleared[static_cast<size_t>(position)] = true;
    --m_itemsLeft;
    m_score += 10 * d;
    if (m_itemsLeft < 1) {
        m_score += 30 * m_lives;
        m_phase = Phase::Won;
        shot.won = true;
        return shot;
    }
    int next;
    // The loop can end because at least one pair is still not hit; the win has returned above.
    do {
        next = Floor(Rnd() * size());
    } while (m_hit[static_cast<size_t>(next)]);
    m_target = next;
    shot.next = next;
    return shot;
}

void InvadersGame::flashingDone()
{
    if (m_phase == Phase::Flashing) m_phase = Phase::Over;
}

} // namespace qv::invaders
