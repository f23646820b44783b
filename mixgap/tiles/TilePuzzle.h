#pragma once
// The tile puzzles: the passage cut into T pieces of nearly equal word count, dealt at
// random onto a board of T + 1 squares of which one stays empty; the learner moves
// tiles into the empty square until the pieces stand in reading order with the
// bottom-right square empty. Square 0 is the bottom-right one, squares 1..T the others
// in reading order. No widgets here: the windows draw what this says.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace qv::mixgap {

// What tells the three boards apart (design twips, colours &HBBGGRR).
struct TileGrid {
    int pieces = 8;                  // T
    int columns = 3;                 // and as many rows
    double squareWidth = 0, squareHeight = 0;
    std::vector<double> columnLefts; // left edge of each column
    std::vector<double> rowTops;     // top edge of each row
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0, h1 = 0;   // the fitting's limits
    double noticeInset = 0;          // E
    unsigned back = 0;               // the form's back colour
    double numberFont = 12;          // the square numbers: Arial bold, this size
    bool numbersRight = false;       // right-aligned (else centred)
    double noticeFont = 15.75;       // the notice: Arial bold, this size
    int caption = 0;                 // activity text of the window caption
    int help = 0;                    // help text, as LangBase minus a number

    int squares() const { return pieces + 1; }
    // The design left and top of square k (0 = bottom right, 1..T in reading order).
    double squareLeft(int k) const;
    double squareTop(int k) const;
};
const TileGrid& Tile3x3();
const TileGrid& Tile4x4();
const TileGrid& Tile5x5();

// The passage's words as the tiles show them: a double break mark as one, a mark as "///".
QString TileWord(const QString& word);

// Cuts n words (word(1..n)) into `pieces` pieces of Int(n / pieces) words, the first
// n mod pieces pieces one word more, in passage order; each piece is " w1 w2 ...".
// Needs n >= pieces.
std::vector<QString> CutIntoPieces(const std::function<QString(int)>& word, int n, int pieces);
// The words of each piece for n words: the cut's arithmetic alone.
std::vector<int> PieceSizes(int n, int pieces);

// Deals pieces 1..T (pieces[0..T-1]) onto squares 1..T from the program's generator:
// piece k goes to a free square drawn at random. Element r - 1 is square r's piece.
std::vector<QString> DealPieces(const std::vector<QString>& pieces);

// The board: what every square holds; exactly one square is empty.
class TileBoard {
public:
    // Squares 1..T get the dealt pieces, square 0 is empty.
    void start(const std::vector<QString>& dealt);

    int squareCount() const { return static_cast<int>(m_text.size()); }
    const QString& text(int square) const { return m_text.at(static_cast<size_t>(square)); }
    bool occupied(int square) const { return m_occupied.at(static_cast<size_t>(square)); }
    int emptySquare() const;

    // Moves the tile of square `from` into the empty square `to`; false (nothing
    // changes) when `from` is empty or `to` is occupied.
    bool move(int from, int to);

    // Squares 1..T whose text equals the piece of their place (pieces[k - 1]).
    std::vector<int> rightSquares(const std::vector<QString>& pieces) const;

private:
    std::vector<QString> m_text;
    std::vector<bool> m_occupied;
};

// The width of a text in twips at a size in points, bold.
using BoldWidth = std::function<double(const QString& text, double points)>;
// The size a square's text is fitted from before the box fitting (the first estimate):
// from 20 x scale down while the text is wider than the one-line width, or, for a text
// of several words, from 18 x scale down while a word is wider than W3 or the estimated
// lines are taller than H1. Never below one point.
double TileStartSize(const QString& text, const TileGrid& grid, double scale, const BoldWidth& width);

} // namespace qv::mixgap
