#pragma once
// The Word Snake worksheet as a plain model: the answers of the drawn pairs hidden as
// snakes in a grid of 30 columns (a path of cells, each letter up, down, left or right
// of the one before it), the other cells filled with letters drawn from the sheet
// letter table, and the list of the hidden answers in the order they were placed.
//
//   const QString letters = SheetLetterTable(ExerciseCharset());
//   if (!SnakeAnswersUsable(sheet.SheetRightItems, letters)) ...     // refused
//   const SnakeGrid grid = PlaceSnakes(SnakeShape::Text, prompts, rights, letters);
//   for (const SnakeAnswer& a : grid.placed) ...                      // the list
//
// Randomness comes from the program's one source, so a fixed seed gives a fixed grid.
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::sheets {

constexpr int kSnakeColumns = 30;
constexpr int kSnakeMostLetters = 30;   // a longer answer is left out
constexpr int kSnakeFirstLetterTries = 300;

// The two grids: the Text sheet's 20 rows and the Picture sheet's 15, with the dead ends
// one answer may meet before the placement gives up.
struct SnakeShape {
    int rows;
    int deadEndLimit;
    static const SnakeShape Text, Picture;
    int cells() const { return rows * kSnakeColumns; }
};
inline const SnakeShape SnakeShape::Text{20, 500};
inline const SnakeShape SnakeShape::Picture{15, 400};

// A hidden answer, in placement order.
struct SnakeAnswer {
    QString prompt;           // the left item, or the picture's path
    QString answer;           // the right item without its outer spaces
    int pair = 0;             // its place among the drawn pairs
    std::vector<int> cells;   // the cells of its letters, first to last (p = row x 30 + column)
    QString pattern;          // its blank pattern, working form
    int letters() const { return static_cast<int>(cells.size()); }
};

struct SnakeGrid {
    SnakeShape shape = SnakeShape::Text;
    QString cells;                      // one character a cell, in sheet capitals
    std::vector<SnakeAnswer> placed;    // the list: the answers placed, in placement order
    QChar at(int row, int column) const { return cells.at(row * kSnakeColumns + column); }
};

// Whether every answer (trimmed of spaces) has at least one sheet letter: a sheet whose
// answers include one without is refused.
bool SnakeAnswersUsable(const QStringList& rights, const QString& letterTable);

// Places the answers of the pairs (prompts[i], rights[i]) in a random order and fills
// the grid. A snake holds every letter of its answer, in order: the letters of the table
// and those it lacks (a Czech ř stands in the grid as Ř, as its pattern shows it); an
// answer with a letter no cell can hold alone (a lone combining mark) is left out, and
// so is one of more than 30 letters. When a first letter finds no free cell in 300
// draws, or an answer meets as many dead ends as the shape allows, the placement ends
// there and the answers not yet placed are left out. No message: the list simply holds
// fewer answers (none at all when nothing could be placed).
SnakeGrid PlaceSnakes(const SnakeShape& shape, const QStringList& prompts, const QStringList& rights,
                      const QString& letterTable);

// The four moves from cell q: up, down, left, right; -1 where the edge of the grid is.
int SnakeMove(const SnakeShape& shape, int q, int direction);

} // namespace qv::sheets
