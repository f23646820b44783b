/*
 * Runs a two-player board game in which a cell is won by typing its exercise answer.
 * GridGame::setup checks the mode and size, pads the table, cuts it to three by three for Oxo,
 * shuffles it and collects the special characters. After that the calls go start, choose, submit
 * and, after a right answer that does not end the game, endPause. Board positions reach the table
 * through the row and column orders, while ownership, counters and line counting use board
 * positions directly.
 */
#include "GridGame.h"
#include "core/runtime/Random.h"
#include "core/services/texts/ExerciseCodePage.h"

namespace qv {

// The match is exact, capitals included. Any other word gives None, which CheckGridPlayable turns
// into UnknownMode.
GridMode GridModeFromWord(const QString& word)
{
    if (word == QLatin1String("3inrow")) return GridMode::ThreeInRow;
    if (word == QLatin1String("5counters")) return GridMode::FiveCounters;
    if (word == QLatin1String("0X")) return GridMode::Oxo;
    return GridMode::None;
}

// The first failing check decides the refusal, so an unknown mode is reported before any size
// problem. The upper limits keep each board position inside the fixed-size owner and order arrays.
GridRefusal CheckGridPlayable(GridMode mode, int rows, int columns)
{
    if (mode == GridMode::None) return GridRefusal::UnknownMode;
    if (rows < 1 || columns < 1) return GridRefusal::EmptyGrid;
    if (rows > kGridMaxRows) return GridRefusal::TooManyRows;
    if (columns > kGridMaxColumns) return GridRefusal::TooManyColumns;
    if (mode == GridMode::Oxo && (rows < 3 || columns < 3)) return GridRefusal::TooSmallForOxo;
    // A player picks the new cell while all the counters are still down, and the oldest is lifted
    // only after a right answer. So the board needs at least one cell more than both players'
    // counters together.
    if (mode == GridMode::FiveCounters && rows * columns <= 2 * kGridCounters)
        return GridRefusal::TooFewCellsForCounters;
    return GridRefusal::None;
}

static int drawBelow(int n) { return static_cast<int>(Rnd() * n); }

static std::array<int, 3> drawThreeDifferent(int n)
{
    std::array<int, 3> picked{-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        int v;
        do {
            v = drawBelow(n);
        } while (std::find(picked.begin(), picked.begin() + k, v) != picked.begin() + k);
        picked[static_cast<size_t>(k)] = v;
    }
    return picked;
}

GridCut DrawGridCut(int rows, int columns)
{
    GridCut cut;
    if (rows < 3 || columns < 3) return cut;   // refused before; never loop
    cut.rows = drawThreeDifferent(rows);
    cut.columns = drawThreeDifferent(columns);
    return cut;
}

// Both cut and full must already be valid, as headings are read with at(), which throws on a bad
// index. In the inner loop i is the column and j the row, the reverse of i's use for the row
// headings.
GridTable ApplyGridCut(const GridTable& full, const GridCut& cut)
{
    GridTable t;
    t.rows = 3;
    t.columns = 3;
    t.rowHeadings.resize(3);
    t.columnHeadings.resize(3);
    t.cells.assign(3, std::vector<QString>(3));
    for (size_t i = 0; i < 3; ++i) {
        t.rowHeadings[i] = full.rowHeadings.at(static_cast<size_t>(cut.rows[i]));
        t.columnHeadings[i] = full.columnHeadings.at(static_cast<size_t>(cut.columns[i]));
        for (size_t j = 0; j < 3; ++j)
            t.cells[j][i] = full.cell(cut.rows[j], cut.columns[i]);
    }
    return t;
}

// Returns order[board position] = table index. Each index in turn goes to a random free position:
// with count 3 and draws 2, 0, 0, 1 the second 0 is redrawn and the result begins 1, 2, 0.
// Positions from count up to size keep their own number, so the result is always a permutation.
std::vector<int> DrawGridOrder(int count, bool shuffle, int size)
{
    std::vector<int> order(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) order[static_cast<size_t>(i)] = i;
    if (!shuffle || count < 1) return order;
    count = std::min(count, size);
    std::vector<bool> taken(static_cast<size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        int s;
        do {
            s = drawBelow(count);
        } while (taken[static_cast<size_t>(s)]);
        taken[static_cast<size_t>(s)] = true;
        order[static_cast<size_t>(s)] = i;
    }
    return order;
}

// Strips only the ordinary space at both ends; tabs and no-break spaces stay, unlike with
// QString::trimmed. Text made of spaces alone becomes empty.
QString TrimSpaces(const QString& text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text.at(a) == u' ') ++a;
    while (b > a && text.at(b - 1) == u' ') --b;
    return text.mid(a, b - a);
}

// The capital of a character as the Central European builds pair them.
static QChar upper238(QChar c)
{
    switch (c.unicode()) {
    case 0x0105: return QChar(0x0104);   // a ogonek
    case 0x0142: return QChar(0x0141);   // l stroke
    case 0x017A: return QChar(0x0179);   // z acute
    case 0x017C: return QChar(0x017B);   // z dot
    case 0x013E: return QChar(0x013D);   // l caron
    case 0x0165: return QChar(0x0164);   // t caron
    default: return c.toUpper();
    }
}

bool GridAnswerMatches(const QString& typed, const QString& answer, int fontCharset)
{
    // Composed form makes a letter plus a combining accent equal to the single accented character.
    const QString t = TrimSpaces(typed).normalized(QString::NormalizationForm_C);
    const QString a = TrimSpaces(answer).normalized(QString::NormalizationForm_C);
    if (t.toLower() == a.toLower())
        return true;
    // A second chance for the Central European charset, comparing capitals position by position.
    // The sizes must agree first, since both strings are read with the same index.
    if (fontCharset == 238 && t.size() == a.size()) {
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t.at(i) != a.at(i) && upper238(t.at(i)) != upper238(a.at(i)))
                return false;
        return true;
    }
    return false;
}

// Finds the longest beginning of the typed text that agrees with the answer, ignoring case, and
// returns it in the answer's spelling: "hause" against "House" fails from five letters down to two
// and gives "H". Typing past the end is harmless, as left(k) then yields the whole answer: "cats"
// against "cat" gives "cat". An empty result makes submit release the cell.
QString GridHint(const QString& typed, const QString& answer)
{
    const QString t = typed.normalized(QString::NormalizationForm_C);
    const QString a = TrimSpaces(answer).normalized(QString::NormalizationForm_C);
    for (qsizetype k = t.size(); k >= 1; --k) {
        if (t.left(k).toLower() == a.left(k).toLower()) {
            QString hint = a.left(k);
            // The cut counts UTF-16 units and may fall inside a surrogate pair; the lone first
            // half is dropped.
            if (!hint.isEmpty() && hint.back().isHighSurrogate()) hint.chop(1);
            return hint;
        }
    }
    return QString();
}

// Whatever fails this test goes into the accent list, so punctuation counts as well as accented
// letters.
bool IsPlainGridCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ';
}

// ------------------------------------------------------------------ the game

GridRefusal GridGame::setup(GridMode mode, const GridTable& full, bool shuffleRows, bool shuffleColumns,
                            int fontCharset)
{
    *this = GridGame();
    // The object has just been reset, so a refused setup leaves a blank game and not the previous
    // one.
    const GridRefusal refusal = CheckGridPlayable(mode, full.rows, full.columns);
    if (refusal != GridRefusal::None)
        return refusal;
    m_mode = mode;
    m_charset = fontCharset;

    // The table as played; an empty heading or cell stands as "-".
    GridTable t;
    t.rows = full.rows;
    t.columns = full.columns;
    auto dash = [](const QString& s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    for (int r = 0; r < t.rows; ++r) {
        // The heading and cell lists may be shorter than the stated size. Missing entries are
        // filled with "-" like empty ones, so later lookups by index find a full table.
        t.rowHeadings.push_back(dash(r < static_cast<int>(full.rowHeadings.size()) ? full.rowHeadings[static_cast<size_t>(r)] : QString()));
        std::vector<QString> row;
        for (int c = 0; c < t.columns; ++c) {
            QString v;
            if (r < static_cast<int>(full.cells.size()) && c < static_cast<int>(full.cells[static_cast<size_t>(r)].size()))
                v = full.cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
            row.push_back(dash(v));
        }
        t.cells.push_back(std::move(row));
    }
    for (int c = 0; c < t.columns; ++c)
        t.columnHeadings.push_back(dash(c < static_cast<int>(full.columnHeadings.size()) ? full.columnHeadings[static_cast<size_t>(c)] : QString()));

    if (mode == GridMode::Oxo) {
        m_cut = DrawGridCut(t.rows, t.columns);
        m_table = ApplyGridCut(t, m_cut);
    } else {
        m_table = std::move(t);
    }
    // Both orders must be drawn before the accent list is built, because answer() reads through
    // them.
    m_rowOrder = DrawGridOrder(rows(), shuffleRows, kGridMaxRows);
    m_columnOrder = DrawGridOrder(columns(), shuffleColumns, kGridMaxColumns);

    // The accent list, in display order.
    const int maxAccents = kGridAccentsPerRow * kGridAccentRowsMax;
    for (int c = 0; c < columns(); ++c) {
        for (int r = 0; r < rows(); ++r) {
            const QString a = answer(r, c).normalized(QString::NormalizationForm_C);
            // Going by code points keeps a character outside the basic plane as one entry instead
            // of two halves.
            for (const char32_t cp : a.toUcs4()) {
                if (IsPlainGridCharacter(cp)) continue;
                const QString ch = QString::fromUcs4(&cp, 1).toLower();
                if (m_accents.contains(ch)) continue;
                // Once the list is full, a further new character only sets the flag; those already
                // listed were skipped above and do not set it.
                if (m_accents.size() >= maxAccents) {
                    m_accentsCut = true;
                    continue;
                }
                m_accents.push_back(ch);
            }
        }
    }

    m_startPanel = mode == GridMode::FiveCounters;
    m_targetScore = 5;
    return GridRefusal::None;
}

// Takes a position as displayed and maps it to the table row and column behind it. Off the board
// it returns a null string.
QString GridGame::answer(int row, int column) const
{
    if (!isOnBoard(row, column)) return QString();
    return m_table.cell(m_rowOrder.at(static_cast<size_t>(row)), m_columnOrder.at(static_cast<size_t>(column)));
}

QString GridGame::rowHeading(int row) const
{
    if (row < 0 || row >= rows()) return QString();
    return m_table.rowHeadings.at(static_cast<size_t>(m_rowOrder.at(static_cast<size_t>(row))));
}

QString GridGame::columnHeading(int column) const
{
    if (column < 0 || column >= columns()) return QString();
    return m_table.columnHeadings.at(static_cast<size_t>(m_columnOrder.at(static_cast<size_t>(column))));
}

// Together with raiseTarget this keeps the target between 3 and 10; false tells the caller that
// the limit was reached and nothing changed.
bool GridGame::lowerTarget()
{
    if (m_targetScore <= 3) return false;
    --m_targetScore;
    return true;
}

bool GridGame::raiseTarget()
{
    if (m_targetScore >= 10) return false;
    ++m_targetScore;
    return true;
}

// Picks player 1 or 2 at random to begin. Owners, scores and counters are not touched here; setup
// clears them by replacing the whole object.
void GridGame::start()
{
    m_startPanel = false;
    m_player = static_cast<int>(Rnd() * 2) + 1;
    m_started = true;
    m_moves = {0, 0, 0};
}

// Returns 0 both for a free cell and outside the array, so a caller that must tell them apart
// checks isOnBoard first.
int GridGame::owner(int row, int column) const
{
    if (row < 0 || row >= kGridMaxRows || column < 0 || column >= kGridMaxColumns) return 0;
    return m_owner[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

int& GridGame::ownerRef(int row, int column)
{
    return m_owner.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

bool GridGame::allTaken() const
{
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < columns(); ++c)
            if (owner(r, c) == 0) return false;
    return true;
}

// The m_showingAnswer test blocks new choices after a right answer until endPause has passed the
// turn.
bool GridGame::canChoose(int row, int column) const
{
    return m_started && !m_over && !m_showingAnswer && isOnBoard(row, column) && owner(row, column) == 0;
}

bool GridGame::choose(int row, int column)
{
    if (!canChoose(row, column)) return false;
    m_selected = {row, column};
    return true;
}

// Checks only the two other cells of each run, so the given cell is taken as the player's. One
// group can yield up to three: filling the gap in a row X X _ X X completes the runs ending,
// centred and starting there, and counts 3.
int GridGame::countLines(int row, int column, int player, GridLineGroup group) const
{
    // The other two cells of each run of three through the cell, as (column, row) steps.
    struct Step { int dc, dr; };
    static const std::array<std::array<Step, 2>, 3> vertical{{{{{0, 1}, {0, 2}}}, {{{0, -1}, {0, 1}}}, {{{0, -2}, {0, -1}}}}};
    static const std::array<std::array<Step, 2>, 3> horizontal{{{{{1, 0}, {2, 0}}}, {{{-1, 0}, {1, 0}}}, {{{-2, 0}, {-1, 0}}}}};
    static const std::array<std::array<Step, 2>, 3> falling{{{{{1, 1}, {2, 2}}}, {{{-1, -1}, {1, 1}}}, {{{-2, -2}, {-1, -1}}}}};
    static const std::array<std::array<Step, 2>, 3> rising{{{{{1, -1}, {2, -2}}}, {{{-1, 1}, {1, -1}}}, {{{-2, 2}, {-1, 1}}}}};
    const auto& runs = group == GridLineGroup::Vertical ? vertical
                     : group == GridLineGroup::Horizontal ? horizontal
                     : group == GridLineGroup::Falling ? falling : rising;
    int n = 0;
    for (const auto& run : runs) {
        bool all = true;
        for (const Step& s : run) {
            const int r = row + s.dr, c = column + s.dc;
            if (!isOnBoard(r, c) || owner(r, c) != player) {
                all = false;
                break;
            }
        }
        if (all) ++n;
    }
    return n;
}

// Judges the typed text for the selected cell. Without a selection, or once the game is over, it
// returns an unfilled move and changes nothing.
GridMove GridGame::submit(const QString& typed)
{
    GridMove mv;
    if (!hasSelection() || m_over) return mv;
    mv.judged = true;
    mv.player = m_player;
    mv.cell = m_selected;
    mv.answer = answer(m_selected.row, m_selected.column);
    const QString held = AsExerciseText(typed, m_charset);
    mv.right = GridAnswerMatches(held, mv.answer, m_charset);
    const size_t p = static_cast<size_t>(m_player);

    // A wrong answer passes the turn at once, with no pause. If there is a hint the cell stays
    // selected, so the other player can go on with the same cell.
    if (!mv.right) {
        mv.hint = GridHint(held, mv.answer);
        if (mv.hint.isEmpty()) {
            mv.cellReleased = true;
            m_selected = GridCell();
        }
        passTurn();
        return mv;
    }

    const GridCell cell = m_selected;
    if (m_mode == GridMode::FiveCounters) {
        ++m_moves[p];
        // The oldest counter leaves before lines are counted, so no new line can rest on it. The
        // queue therefore never holds more than kGridCounters cells.
        if (m_moves[p] > kGridCounters && !m_counters[p].empty()) {
            mv.freed = m_counters[p].front();
            m_counters[p].pop_front();
            ownerRef(mv.freed->row, mv.freed->column) = 0;
        }
    }
    ownerRef(cell.row, cell.column) = m_player;
    if (m_mode == GridMode::FiveCounters) {
        m_counters[p].push_back(cell);
        // Counted from 1 after the push; once all counters are in play it stays at kGridCounters.
        mv.counterIndex = static_cast<int>(m_counters[p].size());
    }

    if (m_mode == GridMode::Oxo) {
        const std::array<GridLineGroup, 4> groups{GridLineGroup::Vertical, GridLineGroup::Horizontal,
                                                  GridLineGroup::Falling, GridLineGroup::Rising};
        for (GridLineGroup g : groups) {
            const int n = countLines(cell.row, cell.column, m_player, g);
            if (n == 0) continue;
            // When one cell closes lines in several groups, linesScored adds them all while
            // lineCode keeps the last group's code: a row plus a falling diagonal gives 2 and
            // "dd".
            mv.linesScored += n;
            switch (g) {
            case GridLineGroup::Vertical: mv.lineCode = QString::number(cell.column + 1) + u'v'; break;
            case GridLineGroup::Horizontal: mv.lineCode = QStringLiteral("h"); break;
            case GridLineGroup::Falling: mv.lineCode = QStringLiteral("dd"); break;
            case GridLineGroup::Rising: mv.lineCode = QStringLiteral("ud"); break;
            }
        }
        m_score[p] += mv.linesScored;
        mv.ended = m_score[p] >= 1;
    } else {
        for (GridLineGroup g : {GridLineGroup::Vertical, GridLineGroup::Horizontal, GridLineGroup::Falling,
                                GridLineGroup::Rising})
            mv.linesScored += countLines(cell.row, cell.column, m_player, g);
        m_score[p] += mv.linesScored;
        // ThreeInRow is not ended by its score; allTaken tells when its board is full.
        mv.ended = m_mode == GridMode::FiveCounters && m_score[p] >= m_targetScore;
    }

    // Clearing the selection makes a repeated submit do nothing during the pause. The turn has not
    // passed yet: m_player is still the scorer until endPause.
    m_selected = GridCell();
    if (mv.ended)
        m_over = true;
    else
        m_showingAnswer = true;
    return mv;
}

// The early return makes a second call harmless; otherwise the turn would pass twice and come back
// to the same player.
void GridGame::endPause()
{
    if (!m_showingAnswer) return;
    m_showingAnswer = false;
    passTurn();
}

void GridGame::passTurn()
{
    m_player = m_player == 1 ? 2 : 1;
}

} // namespace qv
