#pragma once
// The rules of the match front pages that need no window: the tile tables' shape,
// completing the activity list, the tile grid, cleaning the pair texts and turning a
// grid into pairs. The pages (MatchFrontPage and its kinds) only draw what these give.
#include "core/services/frontpage/TileGrid.h"
#include "core/services/frontpage/TileParts.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace qv::match {

// What the rules at load of a page look at.
struct PageData {
    int n = 0;               // ItemCount
    bool sound = false;      // a sound is attached to the exercise
    int textGames = 0;       // TextGamesEnabled
    bool hang = false;       // HangmanStyle is "hang"
    int rows = 0;            // grid rows (Grid Match)
    int columns = 0;         // grid columns (Grid Match)
};

using DataRule = std::function<bool(const PageData&)>;

// Who shows the activity window after the page has loaded it.
using Shows = frontpage::Shows;
// How a single game reaches the tile: only while it is visible, or whatever its state.
enum class SingleStart { Visible, Direct };

// One row of a page's tile table.
struct TileRow {
    QString code;                       // ActivityCode, "_fla_"
    int caption = 0;                    // activity text of the tile's name
    QString form;                       // the activity window, by name
    std::function<void()> launch;       // the row's own launch parameters
    DataRule hiddenAtLoad;              // the data rules that hide the tile (none when empty)
    int refusal = 0;                    // UI text shown when the activity refuses (0: never refuses)
    int fewest = 0;                     // the different pairs the activity needs at least, as
                                        // its refusal text says (0: it names no number)
    Shows shows = Shows::Page;
    bool errorsIgnored = false;         // failures while loading it are passed over
    SingleStart single = SingleStart::Visible;
    DataRule inert;                     // the row does nothing for this data (empty: never)
    bool hangman = false;               // Flower or Hangman, by the hangman style
};
using TileTable = std::vector<TileRow>;

// The reason a refused tile shows when its row names none: the activity found too few
// pairs to play (UI text).
inline constexpr int kTooFewPairsText = 969;
// "This game cannot be played with this exercise." (UI text)
inline constexpr int kCannotBePlayedText = 532;

// Why a single game whose tile the page does not offer cannot start (UI text): the
// row's refusal text when it names a number of pairs the exercise does not reach (its
// tile hidden by the count), else that the game cannot be played with this exercise.
int UnofferedSingleGameText(const TileRow& row, const PageData& data);

// The hangman tile's caption, window and picture follow the hangman style; every
// other tile keeps its own.
int TileCaption(const TileRow& row, bool hang);
QString TileForm(const TileRow& row, bool hang);
QString TilePicture(const TileRow& row, bool hang);

// The codes of a table in index order.
QStringList TileCodes(const TileTable& table);
int TileIndexOfCode(const TileTable& table, const QString& code);

// Completes the activity list of an opened exercise with the page's codes.
// A list that is empty (a text file) or belongs to a single game gets every code, the
// trainer code only for a package (as the loader found it, whatever the exercise's
// display name) and only when trainerEnabled; a text file adds "_notrainer_"; a list
// that still names neither gets the trainer code when trainerEnabled. An empty
// trainerCode means no trainer; hasFile is false when no exercise file is open.
QString CompleteActivityList(QString list, const QStringList& codes, const QString& trainerCode,
                             bool hasFile, bool isPackage, const QString& singleGameCode,
                             bool trainerEnabled = true);
// A tile is offered only when its code occurs in the list (a plain substring test).
bool ListOffers(const QString& list, const QString& code);

// ---- The tile grid (design twips) -----------------------------------------------

// Rows and columns of the grid for c visible tiles.
std::pair<int, int> TileGridShape(int visibleTiles);

// The tile area (R top, S left, V right edge, B bottom), the grid and a tile's place,
// as every front page has them.
using frontpage::TileArea;
using frontpage::TileGrid;
using frontpage::TilePlace;
using frontpage::PlaceTile;

// The grid for c visible tiles (c >= 1) on the match pages' rows and columns, with the
// given vertical gap (the match pages' is 90).
TileGrid ComputeTileGrid(int visibleTiles, const TileArea& area, int verticalGap = 90);

// The frame around the tile area: left, top, width, height.
struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};
Rect TileFrame(int visibleTiles, const TileArea& area);

// ---- The text previews -----------------------------------------------------------

// The preview rows shown for n pairs: three at a time, fewer with fewer pairs.
int ShownPreviewRows(int n);

// ---- Pair texts ----------------------------------------------------------------

// An item that is empty or only blanks becomes three blanks; every run of four or
// more blanks ends as three.
QString CleanItem(const QString& item);
// Only the first rule: empty or only blanks becomes three blanks.
QString BlankItem(const QString& item);

// ---- Grid Match pairs ------------------------------------------------------------

struct GridPair {
    QString prompt;   // "[" column heading "]" " [" row heading "]"
    QString answer;   // the cell
};
QString GridPrompt(const QString& columnHeading, const QString& rowHeading);
// Pairs run column by column: pair k is column k / rows, row k % rows.
std::vector<GridPair> GridPairs(int rows, int columns, const std::function<QString(int)>& rowHeading,
                                const std::function<QString(int)>& columnHeading,
                                const std::function<QString(int, int)>& cell);
// Every cell once, in random order: for each pair a column and then a row are drawn
// until a cell not yet used is found. Returns (row, column) for pair 0, 1, ...
std::vector<std::pair<int, int>> RandomCellOrder(int rows, int columns);

// ---- Launch -----------------------------------------------------------------------

// GameItemCount for n pairs: n, at most 16.
int CappedItemCount(int n);

} // namespace qv::match
