/*
 * Holds the rules of the maze game as a state machine driven by keys and timer ticks. setUp lays
 * the first word and walls and leaves the game paused; after pauseOver, key moves the player and
 * zaps letters, and the last letter leads through completeWord to the next layWord. A catch by a
 * key, a monster's step or the empty bar goes through startCatch to Phase::Caught, which
 * caughtTick ends. The pause holds back only the keys here, not monsterTick or barTick. m_taken
 * must be cleared before each layWord, because placeCopies looks for cells not marked in it.
 */
#include "Maze2Game.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include "core/services/fonts/Fonts.h"
#include "games/kit/LetterKit.h"
#include <algorithm>
#include <cmath>

namespace qv::maze2 {

namespace {

// Int(Rnd x n).
int Draw(int n) { return static_cast<int>(std::floor(Rnd() * n)); }

std::optional<Dir> DirOfKey(int keyCode)
{
    switch (keyCode) {
    case kKeyLeft: return Dir::Left;
    case kKeyUp: return Dir::Up;
    case kKeyRight: return Dir::Right;
    case kKeyDown: return Dir::Down;
    default: return std::nullopt;
    }
}

// A random draw of a way out that the walls allow; none after many draws (a cell closed
// on all four sides, which the wall lists never make).
std::optional<Dir> RandomWay(const Maze2Walls& walls, int cell)
{
    for (int tries = 0; tries < 1000; ++tries) {
        // Draw(4) gives 0 to 3, so the cast relies on Dir keeping exactly these values.
        const Dir d = static_cast<Dir>(Draw(4));
        if (walls.canMove(cell, d)) return d;
    }
    return std::nullopt;
}

} // namespace

// A refusal can come after the pairs and counters have been replaced, so the earlier game can't be
// continued after false.
bool Maze2Game::setUp(const quiz::QuizPairs& pairs, int fontCharset)
{
    m_pairs = pairs;
    const int n = m_pairs.count();
    if (n < 1) return false;
    m_letters = games::GameLetters(games::LetterSet::Wide, fontCharset);
    m_used.assign(static_cast<size_t>(n), false);
    m_score = 0;
    m_phase = Phase::Playing;
    m_lives = kLives;
    m_wordsThisCycle = 0;
    m_wordsSolved = 0;
    m_taken.fill(false);
    Randomize();
    m_item = Draw(n);
    while (m_used[static_cast<size_t>(m_item)]) m_item = Draw(n);
    m_used[static_cast<size_t>(m_item)] = true;
    // All answers are checked, not just the drawn one: a word without a hidden letter would have
    // m_next at -1 from the start, and no zap could ever complete it.
    for (const QString& a : m_pairs.answers())
        if (!games::HasGameLetter(a, m_letters)) return false;
    layWord();
    m_walls.lay([] { return Draw(3) == 0; });
    m_player = kPlayerStart;
    m_monsters = kMonsterStarts;
    m_active = {true, false, false, false};
    m_intervals = kFirstIntervals;
    m_paused = true;
    m_red = false;
    m_bar = kBarFull;
    m_barShown = true;
    m_flashing.stop();
    return true;
}

// The hidden letters of the pair in play, their copies, the answer line and the random
// letters of the other cells. The cells are free when it starts.
void Maze2Game::layWord()
{
    m_cells.fill(QString());
    m_answer = games::PlayedAnswer(m_pairs.answer(m_item));
    const QString letters = games::LettersOf(m_answer, m_letters);
    const int n = static_cast<int>(letters.size());
    m_missing.clear();
    // Up to twelve letters share 120 copies: 5 letters get 24 each, 7 get 17 each, 119 in all. A
    // longer answer hides twelve letters with 10 copies each, again 120. A letter that occurs
    // twice gets copies for both places.
    if (n <= kMostMissing) {
        for (QChar c : letters) {
            m_missing.push_back(BoardCapital(c));
            placeCopies(m_missing.back(), 120 / n);
        }
        m_shown = games::MaskLetters(m_answer, m_letters);
    } else {
        const int offset = games::DrawRunOffset(n, kMostMissing);
        const std::vector<int> places = games::HiddenRun(m_answer, m_letters, kMostMissing, offset);
        for (int p : places) {
            m_missing.push_back(BoardCapital(m_answer[p]));
            placeCopies(m_missing.back(), 10);
        }
        m_shown = games::MaskPlaces(m_answer, places);
    }
    // A random filler may happen to be a needed letter; it can be zapped like a copy, since key
    // compares only the captions.
    const int size = static_cast<int>(m_letters.size());
    for (int c = 0; c < kCells; ++c)
        if (!m_taken[static_cast<size_t>(c)]) m_cells[static_cast<size_t>(c)] = QString(BoardCapital(m_letters[Draw(size)]));
    m_next = static_cast<int>(m_shown.indexOf(QChar(kMaskCharacter)));
}

// At most 120 copies go onto the 165 cells, so a free cell is always found.
void Maze2Game::placeCopies(QChar letter, int copies)
{
    for (int i = 0; i < copies; ++i) {
        int c = Draw(kCells);
        while (m_taken[static_cast<size_t>(c)]) c = Draw(kCells);
        m_taken[static_cast<size_t>(c)] = true;
        m_cells[static_cast<size_t>(c)] = QString(letter);
    }
}

// An arrow against a wall or the edge still counts as taken, but from stays -1 because the player
// has not moved.
KeyResult Maze2Game::key(int keyCode)
{
    KeyResult r;
    if (!keysOpen()) return r;
    r.taken = true;
    if (keyCode == kKeyX && m_pairs.kind() == MatchKind::Sound) r.replay = true;
    if (const auto d = DirOfKey(keyCode)) {
        if (m_walls.canMove(m_player, *d)) {
            r.from = m_player;
            m_player = Neighbour(m_player, *d);
        }
    }
    if (keyCode == kKeyZ) {
        // Cells hold board capitals, so the answer's letter is converted before comparing, while
        // m_shown gets the letter back as the answer writes it.
        const QString needed = m_next >= 0 ? QString(BoardCapital(m_answer[m_next])) : QString();
        if (!needed.isEmpty() && m_cells[static_cast<size_t>(m_player)] == needed) {
            // The emptied cell can't be zapped twice. If it held a copy, it stays marked in
            // m_taken until the word is complete.
            m_cells[static_cast<size_t>(m_player)].clear();
            m_shown[m_next] = m_answer[m_next];
            m_score += kLetterPoints;
            m_next = static_cast<int>(m_shown.indexOf(QChar(kMaskCharacter)));
            r.zapped = true;
            // This replaces m_answer, m_shown and m_next with those of the next word, so nothing
            // after it may count on the old ones.
            if (m_next < 0) completeWord(r);
        } else {
            m_red = true;
            m_paused = true;
            r.wrong = true;
        }
    }
    // Tested after every taken key, not only after a move, because a completed word can change
    // which monsters are active and where they stand.
    catchTest(r);
    return r;
}

void Maze2Game::completeWord(KeyResult& r)
{
    const int n = m_pairs.count();
    ++m_wordsThisCycle;
    ++m_wordsSolved;
    // Once every pair has been played the marks are cleared before the next draw; otherwise that
    // loop would find no unused pair and never end. The word just completed may then come again.
    if (m_wordsThisCycle == n) {
        std::fill(m_used.begin(), m_used.end(), false);
        m_wordsThisCycle = 0;
    }
    // Read before the bar is refilled: a full bar of 5295 would give 151 points.
    m_score += static_cast<int32_t>(std::floor(m_bar / 35));
    m_bar = kBarFull;
    m_barShown = true;
    // The comparison is strict, so index 1 joins with the seventh word. join runs again on later
    // words, but r.joined names a monster only when it was not active before.
    for (int m = 1; m < kMonsters; ++m)
        if (m_wordsSolved > kJoinsAfter[static_cast<size_t>(m)]) {
            if (!m_active[static_cast<size_t>(m)]) r.joined.push_back(m);
            join(m);
        }
    if (m_wordsSolved > 25)
        for (int& t : m_intervals) t = std::max(kShortestInterval, t - 6 * m_wordsSolved + 180);
    m_taken.fill(false);
    // A listed wall stands with a chance of 100 in density: 100 in 297 after one word, 100 in 150
    // after fifty. From 67 words on density is below 100 and every listed wall stands.
    const int density = 300 - 3 * m_wordsSolved;
    m_walls.lay([density] { return Draw(density) + 1 <= 100; });
    Randomize();
    m_item = Draw(n);
    while (m_used[static_cast<size_t>(m_item)]) m_item = Draw(n);
    m_used[static_cast<size_t>(m_item)] = true;
    layWord();
    r.wordComplete = true;
}

// A monster joining the chase; one on the player's cell first makes way.
void Maze2Game::join(int m)
{
    auto& at = m_monsters;
    if (m_player == at[static_cast<size_t>(m)]) {
        // The newcomer takes the cell of a later monster unless an earlier one is there too. It
        // may share that cell with the later one until one of them moves.
        if (m == 1) {
            at[1] = at[2] == at[0] ? at[3] : at[2];
        } else if (m == 2) {
            at[2] = at[3] == at[0] || at[3] == at[1] ? randomCellAvoiding({at[0], at[1], m_player}) : at[3];
        } else {
            at[3] = randomCellAvoiding({at[0], at[1], at[2], m_player});
        }
    }
    m_active[static_cast<size_t>(m)] = true;
}

int Maze2Game::randomCellAvoiding(std::initializer_list<int> cells) const
{
    // The callers exclude at most four of the 165 cells, so the repeated draw finds one.
    int c = Draw(kCells);
    while (std::find(cells.begin(), cells.end(), c) != cells.end()) c = Draw(kCells);
    return c;
}

// The first monster on the player's cell catches when it is in the chase.
void Maze2Game::catchTest(KeyResult& r)
{
    for (int m = 0; m < kMonsters; ++m) {
        if (m_monsters[static_cast<size_t>(m)] != m_player) continue;
        if (m_active[static_cast<size_t>(m)]) {
            startCatch();
            r.caught = true;
        }
        return;
    }
}

// No life is taken here; that waits until caughtTick has seen the flashing end.
void Maze2Game::startCatch()
{
    m_phase = Phase::Caught;
    m_flashing.start();
}

bool Maze2Game::occupiedByOther(int m, int cell) const
{
    // Monsters that have not joined yet count as well, so a waiting one blocks its cell for the
    // others.
    for (int o = 0; o < kMonsters; ++o)
        if (o != m && m_monsters[static_cast<size_t>(o)] == cell) return true;
    return false;
}

// Considers only ways that bring the monster nearer to the player. When walls or its own
// restriction rule these out it returns none, and monsterTick turns to a random way.
std::optional<Dir> Maze2Game::chase(int m, const CellPlace& at) const
{
    const int cell = m_monsters.at(static_cast<size_t>(m));
    const QPointF p = at(m_player), me = at(cell);
    const double h = std::abs(p.x() - me.x()), v = std::abs(p.y() - me.y());
    const std::optional<Dir> across = p.x() > me.x() ? std::optional(Dir::Right) : p.x() < me.x() ? std::optional(Dir::Left) : std::nullopt;
    const std::optional<Dir> upDown = p.y() > me.y() ? std::optional(Dir::Down) : p.y() < me.y() ? std::optional(Dir::Up) : std::nullopt;
    // Monsters 1 and 2 look both ways; monster 3 across (up or down only in the
    // player's column), monster 4 up or down (across only in the player's row).
    const bool looksAcross = m != 3 || RowOf(cell) == RowOf(m_player);
    // m counts from 0, so m != 2 concerns monster 3 of the comment above.
    const bool looksUpDown = m != 2 || ColumnOf(cell) == ColumnOf(m_player);
    const bool acrossOpen = looksAcross && across && m_walls.canMove(cell, *across);
    const bool upDownOpen = looksUpDown && upDown && m_walls.canMove(cell, *upDown);
    // With both ways open the longer distance wins: 960 across and 480 down gives across. On a tie
    // index 0 goes across and the others up or down.
    if (acrossOpen && upDownOpen) return (m == 0 ? h >= v : h > v) ? across : upDown;
    if (acrossOpen) return across;
    if (upDownOpen) return upDown;
    return std::nullopt;
}

Maze2Game::MonsterStep Maze2Game::monsterTick(int m, const CellPlace& at)
{
    MonsterStep s;
    if (m_phase != Phase::Playing || !m_active.at(static_cast<size_t>(m))) return s;
    const int cell = m_monsters[static_cast<size_t>(m)];
    std::optional<Dir> d = chase(m, at);
    if (!d) d = RandomWay(m_walls, cell);
    if (!d) return s;
    const int to = Neighbour(cell, *d);
    // A way blocked by another monster is not replaced by a second choice; the monster stands
    // still until its next tick.
    if (to < 0 || occupiedByOther(m, to)) return s;
    m_monsters[static_cast<size_t>(m)] = to;
    s.moved = true;
    if (to == m_player) {
        startCatch();
        s.caught = true;
    }
    return s;
}

// Also ends the pause that setUp starts with; until then key turns every key away.
void Maze2Game::pauseOver()
{
    m_paused = false;
    m_red = false;
}

Maze2Game::BarTick Maze2Game::barTick(double scale)
{
    if (m_phase != Phase::Playing) return BarTick::Running;
    // The bar runs out on the step that would leave 1 scaled twip or less. At scale 1, 294 ticks
    // bring 5295 down to 3, and the next one reports Empty.
    if (m_bar * scale - kBarStep * scale > 1) {
        m_bar -= kBarStep;
        return BarTick::Running;
    }
    m_barShown = false;
    m_bar = kBarFull;
    startCatch();
    return BarTick::Empty;
}

Maze2Game::CaughtTick Maze2Game::caughtTick()
{
    if (m_phase != Phase::Caught) return CaughtTick::Idle;
    if (m_flashing.tick() == games::Flashing::Tick::Flash) return CaughtTick::Flash;
    // Only the places go back. The active monsters, their intervals, the walls and the letters
    // already found stay, so the word goes on where it was.
    m_monsters = kMonsterStarts;
    m_player = kPlayerStart;
    m_red = false;
    // Of three lives the first two catches lead to a restart and the third to GameOver.
    --m_lives;
    if (m_lives < 1) {
        m_phase = Phase::Over;
        return CaughtTick::GameOver;
    }
    m_phase = Phase::Playing;
    m_bar = kBarFull;
    m_barShown = true;
    return CaughtTick::Restarted;
}

} // namespace qv::maze2
