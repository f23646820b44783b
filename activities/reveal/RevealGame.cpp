/*
 * Holds the rules of a tile-reveal guessing game as a state machine, with no drawing or timers of
 * its own. Loading draws the answer list and the first picture, and starting enters the roulette.
 * From there the lit tile is chosen, opened and answered against a clock, each call acting only in
 * its own phase. A failed try returns to the roulette until the points run out; a finished picture
 * leads to the next one or ends the game. Rows and target are indexes into m_pairs.
 */
#include "RevealGame.h"
#include "activities/frame/Draw.h"
#include "core/runtime/Random.h"
#include "core/runtime/VbError.h"
#include <algorithm>
#include <cmath>

namespace qv::activity {

namespace {
// Gives 0 to n - 1, as Rnd() stays below 1. For n = 0 it gives 0, so a caller that indexes with it
// needs a non-empty range.
int DrawBelow(int n) { return static_cast<int>(std::floor(n * Rnd())); }
} // namespace

void RevealGame::load(std::vector<RevealPair> pairs, int gamePictures, int shownAnswers)
{
    m_pairs = std::move(pairs);
    const int n = pairCount();
    // A game never asks for more pictures than there are, nor a list longer than the
    // pairs (either would draw for ever).
    m_gamePictures = std::clamp(gamePictures, std::min(1, n), n);
    // With 5 pairs and 8 answers asked for, 5 rows are shown; with no pairs both limits are 0.
    const int shown = std::clamp(shownAnswers, std::min(1, n), std::min(n, 16));
    m_used.assign(static_cast<size_t>(n), false);
    m_scores = {0, 0};
    m_players = 0;
    m_current = 0;
    m_highlighted = -1;
    m_revealPressed = false;
    m_points = m_pointsAtReveal = kStartPoints;
    m_failed = 0;
    m_clockStep = 0;
    m_covered.fill(true);
    m_phase = Phase::Choosing;
    m_played = 0;
    m_target = -1;
    m_rows.clear();
    m_rowInPlay.clear();
    m_extra.clear();
    if (n == 0) return;

    Randomize();
    m_rows = DrawDistinct(shown, n);
    drawList();
    // The first picture is one of the pairs in the list, so that it can be won.
    do {
        m_target = DrawBelow(n);
    } while (std::find(m_rows.begin(), m_rows.end(), m_target) == m_rows.end());
    m_used[static_cast<size_t>(m_target)] = true;
    m_played = 1;
}

// The list order: row i shows the pair drawn j-th, j drawn without repeats.
void RevealGame::drawList()
{
    // The copy is needed because m_rows is overwritten below: drawn {7, 2, 5} with order {2, 0, 1}
    // gives rows {5, 7, 2}.
    const std::vector<int> drawn = m_rows;
    const std::vector<int> order = ShuffleOrder(static_cast<int>(drawn.size()));
    for (size_t i = 0; i < drawn.size(); ++i)
        m_rows[i] = drawn[static_cast<size_t>(order[i])];
    m_rowInPlay.assign(m_rows.size(), true);
}

void RevealGame::choosePlayers(int count)
{
    if (m_phase != Phase::Choosing) return;
    m_players = count == 2 ? 2 : 1;
}

void RevealGame::start()
{
    // An empty exercise leaves m_target at -1, so its game stays in Choosing.
    if (m_phase != Phase::Choosing || m_players == 0 || m_target < 0) return;
    m_current = m_players == 2 ? DrawBelow(2) : 0;
    m_phase = Phase::Roulette;
}

RevealGame::RouletteStep RevealGame::rouletteTick()
{
    RouletteStep s;
    if (m_phase != Phase::Roulette) return s;
    s.unlit = m_highlighted;
    if (m_revealPressed) {
        m_highlighted = -1;
        m_revealPressed = false;
        // m_lit outlives the highlight and no tile is drawn on this tick, so the tile that opens
        // is the one lit when Reveal was pressed.
        m_revealTile = m_lit;
        m_phase = Phase::Opening;
        s.stopped = true;
        return s;
    }
    // A covered tile always remains (a picture ends after ten failed tries at most).
    if (coveredCount() == 0) {
        m_highlighted = -1;
        return s;
    }
    do {
        // The same tile can come up twice running; unlit and lit are then equal.
        m_lit = DrawBelow(kTiles);
    } while (!m_covered[static_cast<size_t>(m_lit)]);
    m_highlighted = m_lit;
    s.lit = m_lit;
    return s;
}

void RevealGame::pressReveal()
{
    if (m_phase != Phase::Roulette || m_revealPressed || m_highlighted < 0) return;
    m_revealPressed = true;
    // The cost of a failed try is counted from this value, not from what the clock leaves.
    m_pointsAtReveal = m_points;
}

int RevealGame::openTile()
{
    if (m_phase != Phase::Opening) return -1;
    m_covered[static_cast<size_t>(m_revealTile)] = false;
    m_clockStep = 1;
    m_phase = Phase::Answering;
    return m_revealTile;
}

std::array<double, 2> RevealGame::HandMove(int step)
{
    // The twelve moves add up to zero in both directions, so a full round brings the hand back to
    // where it began.
    static constexpr std::array<double, 2> kMoves[kClockSteps] = {
        {0.5, 0.15},   {0.35, 0.35},   {0.15, 0.5},   {-0.15, 0.5},  {-0.35, 0.35}, {-0.5, 0.15},
        {-0.5, -0.15}, {-0.35, -0.35}, {-0.15, -0.5}, {0.15, -0.5},  {0.35, -0.35}, {0.5, -0.15},
    };
    if (step < 1 || step > kClockSteps) return {0, 0};
    return kMoves[step - 1];
}

RevealGame::ClockStep RevealGame::clockTick()
{
    ClockStep c;
    if (m_phase != Phase::Answering) return c;
    c.step = m_clockStep;
    // Steps 1 to 11 cost 5 points each and step 12 fails the try. A right answer after three ticks
    // from 1000 scores 985.
    if (m_clockStep < kClockSteps) {
        m_points -= 5;
        ++m_clockStep;
        return c;
    }
    c.timeUp = true;
    m_clockStep = 0;
    c.failure = failedTry();
    return c;
}

RevealGame::AnswerResult RevealGame::answer(int row)
{
    AnswerResult r;
    if (m_phase != Phase::Answering || !rowInPlay(row)) return r;
    m_clockStep = 0;
    // Texts are compared, not pair indexes, so a row of another pair with the same text also wins.
    if (answerText(row) == target().text) {
        r.answer = Answer::Won;
        m_covered.fill(false);
        m_scores[static_cast<size_t>(m_current)] += m_points;
        r.gameOver = endPicture();
        return r;
    }
    r.answer = Answer::Wrong;
    m_rowInPlay[static_cast<size_t>(row)] = false;
    r.failure = failedTry();
    return r;
}

RevealGame::Failure RevealGame::failedTry()
{
    Failure f;
    ++m_failed;
    // The clock's cost is dropped here: 1000 falls to 985 after three ticks, but a wrong answer
    // then leaves 900. The tenth failure of a picture reaches 0.
    m_points = m_pointsAtReveal - 100;
    if (m_players == 2) {
        m_current = 1 - m_current;
        f.turnPassed = true;
    }
    if (m_points > 0 && m_failed < kTiles) {
        m_revealPressed = false;
        m_phase = Phase::Roulette;
        return f;
    }
    // The points are spent: the picture opens, and the player whose turn it is gets
    // what is left (nothing).
    m_points = std::max(m_points, 0);
    f.pictureLost = true;
    m_covered.fill(false);
    m_scores[static_cast<size_t>(m_current)] += m_points;
    f.gameOver = endPicture();
    return f;
}

bool RevealGame::endPicture()
{
    // PictureOver is entered only while an unused pair remains, which is what lets the drawing
    // loop in next() end.
    const bool unplayed = std::find(m_used.begin(), m_used.end(), false) != m_used.end();
    if (m_played < m_gamePictures && unplayed) {
        m_phase = Phase::PictureOver;
        return false;
    }
    m_phase = Phase::GameOver;
    std::fill(m_rowInPlay.begin(), m_rowInPlay.end(), false);
    return true;
}

int RevealGame::drawPair()
{
    return DrawBelow(pairCount());
}

void RevealGame::next()
{
    if (m_phase != Phase::PictureOver) return;
    const int n = pairCount();
    Randomize();
    do {
        m_target = drawPair();
    } while (m_used[static_cast<size_t>(m_target)]);
    m_used[static_cast<size_t>(m_target)] = true;
    ++m_played;

    Randomize();
    const int shown = static_cast<int>(m_rows.size());
    do {
        // The whole list is redrawn until it holds the target: 4 rows out of 20 pairs hold it one
        // time in five, so about five draws are usual.
        m_rows = DrawDistinct(shown, n);
    } while (std::find(m_rows.begin(), m_rows.end(), m_target) == m_rows.end());
    drawList();

    m_failed = 0;
    m_covered.fill(true);
    // Three other pairs' pictures (they may repeat one another); none when there is no other pair.
    m_extra.clear();
    if (n > 1) {
        for (int k = 0; k < 3; ++k) {
            int p;
            do {
                p = drawPair();
            } while (p == m_target);
            m_extra.push_back(p);
        }
    }
    m_revealPressed = false;
    m_highlighted = -1;
    m_points = kStartPoints;
    m_phase = Phase::Roulette;
}

QString RevealGame::PointsText(int points) { return QStringLiteral("%1").arg(points, 4, 10, QChar(u'0')); }

QString RevealGame::ScoreText(long long score) { return QStringLiteral("%1").arg(score, 5, 10, QChar(u'0')); }

const RevealPair& RevealGame::target() const
{
    if (m_target < 0 || m_target >= pairCount()) Raise(9);
    return m_pairs[static_cast<size_t>(m_target)];
}

int RevealGame::rowPair(int row) const
{
    if (row < 0 || row >= shownCount()) Raise(9);
    return m_rows[static_cast<size_t>(row)];
}

QString RevealGame::answerText(int row) const { return m_pairs[static_cast<size_t>(rowPair(row))].text; }

bool RevealGame::rowInPlay(int row) const
{
    // Unlike rowPair(), an index outside the list gives false and raises nothing, so answer() can
    // test a row before reading its text.
    return row >= 0 && row < shownCount() && m_rowInPlay[static_cast<size_t>(row)];
}

bool RevealGame::covered(int tile) const { return tile >= 0 && tile < kTiles && m_covered[static_cast<size_t>(tile)]; }

int RevealGame::coveredCount() const
{
    return static_cast<int>(std::count(m_covered.begin(), m_covered.end(), true));
}

long long RevealGame::score(int player) const
{
    return player == 0 || player == 1 ? m_scores[static_cast<size_t>(player)] : 0;
}

} // namespace qv::activity
