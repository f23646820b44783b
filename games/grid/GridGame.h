#pragma once
// The two-player grid game of a Grid Match exercise, without any window: the board
// cut and orders, the cell numbers, the accent list, turns, judging of typed answers,
// the three modes' scoring and the end of the game. frmVerbGridOut draws it.
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <optional>
#include <vector>

namespace qv {

inline constexpr int kGridMaxRows = 12;
inline constexpr int kGridMaxColumns = 5;
inline constexpr int kGridCounters = 5;          // counters of each player in "5counters"
inline constexpr int kGridAccentsPerRow = 14;    // accent buttons in one row before they wrap
inline constexpr int kGridAccentRowsMax = 4;     // at most this many rows of accent buttons

enum class GridMode { ThreeInRow, FiveCounters, Oxo, None };

// "3inrow", "5counters" or "0X"; anything else is None.
GridMode GridModeFromWord(const QString& word);

// Why a grid cannot be played in a mode.
enum class GridRefusal {
    None,
    UnknownMode,             // the mode word is none of the three
    EmptyGrid,               // no rows or no columns
    TooManyRows,             // more than 12 rows
    TooManyColumns,          // more than 5 columns
    TooSmallForOxo,          // "0X" needs 3 different rows and 3 different columns
    TooFewCellsForCounters,  // "5counters" on 10 cells or fewer: both players' counters fill the board
};
GridRefusal CheckGridPlayable(GridMode mode, int rows, int columns);
inline bool GridGameCanPlay(const QString& modeWord, int rows, int columns)
{
    return CheckGridPlayable(GridModeFromWord(modeWord), rows, columns) == GridRefusal::None;
}

// A grid as the exercise holds it: cells by [row][column].
struct GridTable {
    int rows = 0, columns = 0;
    std::vector<QString> rowHeadings, columnHeadings;
    std::vector<std::vector<QString>> cells;
    QString cell(int row, int column) const { return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(column)); }
};

// The three rows and three columns "0X" plays, in the order they were drawn.
struct GridCut {
    std::array<int, 3> rows{0, 1, 2};
    std::array<int, 3> columns{0, 1, 2};
};
// Draws three different rows (then columns) at random; needs at least 3 of each.
GridCut DrawGridCut(int rows, int columns);
GridTable ApplyGridCut(const GridTable& full, const GridCut& cut);

// Display slot s shows data index order[s]. Shuffled: for i = 0..count-1 a free slot is
// drawn at random and takes i. Otherwise the identity over all `size` slots.
std::vector<int> DrawGridOrder(int count, bool shuffle, int size);

// Judging
QString TrimSpaces(const QString& text);
// Right when the trimmed typed text equals the trimmed answer ignoring case; with
// charset 238 also when every character is identical or has the same capital (the
// Central European pairs always pair up). Both sides are compared in NFC.
bool GridAnswerMatches(const QString& typed, const QString& answer, int fontCharset);
// The longest beginning of the typed text (as typed) that is a beginning of the answer,
// ignoring case; "" when none. The hint is taken from the answer itself.
QString GridHint(const QString& typed, const QString& answer);

// The characters of the answers that are not plain (letters a-z, A-Z, digits, blank),
// lower-cased, each once, in the order first met walking the display columns, then the
// rows, then each answer.
bool IsPlainGridCharacter(char32_t c);

struct GridCell {
    int row = -1, column = -1;   // display row and column
    bool operator==(const GridCell&) const = default;
};

// Line groups in the order "0X" examines them.
enum class GridLineGroup { Vertical, Horizontal, Falling, Rising };

// What one OK did.
struct GridMove {
    bool judged = false;           // false: no cell was chosen (nothing happened)
    bool right = false;
    int player = 0;                // who answered
    GridCell cell;                 // the cell answered
    QString answer;                // the cell's answer as stored
    // wrong answers
    QString hint;                  // "" when none
    bool cellReleased = false;     // no hint: the cell is no longer chosen
    // right answers
    std::optional<GridCell> freed; // "5counters": the oldest counter's cell, freed first
    int counterIndex = 0;          // "5counters": the counter (1..5) now on the new cell
    int linesScored = 0;
    QString lineCode;              // "0X": "", "1v", "2v", "3v", "h", "dd", "ud"
    bool ended = false;            // the move ended the game
};

class GridGame {
public:
    // Prepares a new game from the exercise's grid: refuses grids the mode cannot play,
    // makes the "0X" cut, draws the row and column orders and the accent list.
    GridRefusal setup(GridMode mode, const GridTable& full, bool shuffleRows, bool shuffleColumns,
                      int fontCharset);

    GridMode mode() const { return m_mode; }
    const GridTable& table() const { return m_table; }   // the grid played (the cut in "0X")
    const GridCut& cut() const { return m_cut; }
    int rows() const { return m_table.rows; }
    int columns() const { return m_table.columns; }
    const std::vector<int>& rowOrder() const { return m_rowOrder; }        // 12 slots
    const std::vector<int>& columnOrder() const { return m_columnOrder; }  // 5 slots
    bool isOnBoard(int row, int column) const { return row >= 0 && row < rows() && column >= 0 && column < columns(); }
    QString answer(int row, int column) const;
    QString rowHeading(int row) const;
    QString columnHeading(int column) const;
    // 1..R*C, row by row.
    int cellNumber(int row, int column) const { return row * columns() + column + 1; }
    const QStringList& accents() const { return m_accents; }
    // The accent list was longer than the buttons that fit.
    bool accentsCut() const { return m_accentsCut; }

    // The start panel of "5counters".
    bool startPanelShown() const { return m_startPanel; }
    int targetScore() const { return m_targetScore; }
    bool lowerTarget();   // true when it changed
    bool raiseTarget();

    // Start: hides the start panel and draws the first player.
    void start();
    bool started() const { return m_started; }
    bool over() const { return m_over; }
    bool showingAnswer() const { return m_showingAnswer; }

    int currentPlayer() const { return m_player; }
    static QString symbol(int player) { return player == 1 ? QStringLiteral("X") : QStringLiteral("O"); }
    int score(int player) const { return m_score.at(static_cast<size_t>(player)); }
    int moveCount(int player) const { return m_moves.at(static_cast<size_t>(player)); }
    int owner(int row, int column) const;            // 0 free, 1 or 2
    bool allTaken() const;
    // The cells under a player's counters, oldest (counter 1) first.
    const std::deque<GridCell>& counters(int player) const { return m_counters.at(static_cast<size_t>(player)); }

    bool canChoose(int row, int column) const;
    bool choose(int row, int column);
    GridCell selected() const { return m_selected; }
    bool hasSelection() const { return m_selected.column >= 0; }

    // OK: judges the typed text against the chosen cell and plays the move.
    GridMove submit(const QString& typed);
    // The end of the pause after a right answer: the turn passes.
    void endPause();

    // Lines of three of `player` through a cell (counting the cell as the player's).
    int countLines(int row, int column, int player, GridLineGroup group) const;

private:
    void passTurn();
    int& ownerRef(int row, int column);

    GridMode m_mode = GridMode::None;
    int m_charset = 0;
    GridTable m_table;
    GridCut m_cut;
    std::vector<int> m_rowOrder, m_columnOrder;
    QStringList m_accents;
    bool m_accentsCut = false;
    bool m_startPanel = false;
    int m_targetScore = 5;
    bool m_started = false, m_over = false, m_showingAnswer = false;
    int m_player = 0;
    std::array<int, 3> m_score{0, 0, 0};
    std::array<int, 3> m_moves{0, 0, 0};
    std::array<std::array<int, kGridMaxColumns>, kGridMaxRows> m_owner{};
    std::array<std::deque<GridCell>, 3> m_counters;
    GridCell m_selected;
};

} // namespace qv
