/*
 * Cuts a passage into tile texts, deals them onto a board with one blank square and tracks the
 * moves, without touching a widget. The window in TileWindows.cpp calls CutIntoPieces, DealPieces
 * and TileBoard::start in that order; after that, move alters the board and rightSquares compares
 * it with the pieces in reading order. The three grids carry the measures of each board size, and
 * TileStartSize reads its limits from them to estimate a font size.
 */
#include "TilePuzzle.h"
#include "core/runtime/Conversions.h"
#include "core/runtime/Random.h"
#include <QStringList>
#include <algorithm>

namespace qv::mixgap {

namespace {

const QString kMark = QStringLiteral("|vbCrLf|");
// The fitting never takes a text below this size (points).
constexpr double kFloor = 1.0;

// Colours (&HBBGGRR).
constexpr unsigned Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

} // namespace

// Square 0 takes the last reading place, square k the place k - 1. On the 3x3 board square 0 is
// place 8, column 8 % 3 = 2, left 7920; square 4 is place 3, column 0, left 480.
double TileGrid::squareLeft(int k) const
{
    const int place = k == 0 ? pieces : k - 1;   // reading position 0..T
    return columnLefts.at(static_cast<size_t>(place % columns));
}

double TileGrid::squareTop(int k) const
{
    const int place = k == 0 ? pieces : k - 1;
    return rowTops.at(static_cast<size_t>(place / columns));
}

const TileGrid& Tile3x3()
{
    static const TileGrid grid = {.pieces = 8, .columns = 3, .squareWidth = 3315, .squareHeight = 2100,
                                  .columnLefts = {480, 4200, 7920}, .rowTops = {720, 2880, 5040},
                                  .w1 = 3150, .w2 = 3200, .w3 = 3150, .w4 = 2500, .h1 = 2100, .noticeInset = 180,
                                  .back = Rgb(120, 131, 58), .numberFont = 12, .numbersRight = false,
                                  .noticeFont = 15.75, .caption = 196, .help = -134};
    return grid;
}

const TileGrid& Tile4x4()
{
    static const TileGrid grid = {.pieces = 15, .columns = 4, .squareWidth = 2505, .squareHeight = 1695,
                                  .columnLefts = {360, 3240, 6120, 9000}, .rowTops = {405, 2145, 3885, 5625},
                                  .w1 = 2450, .w2 = 2500, .w3 = 2400, .w4 = 2000, .h1 = 1650, .noticeInset = 150,
                                  .back = Rgb(121, 52, 126), .numberFont = 12, .numbersRight = false,
                                  .noticeFont = 15.75, .caption = 197, .help = -133};
    return grid;
}

const TileGrid& Tile5x5()
{
    static const TileGrid grid = {.pieces = 24, .columns = 5, .squareWidth = 2055, .squareHeight = 1350,
                                  .columnLefts = {240, 2595, 4935, 7290, 9645},
                                  .rowTops = {360, 1755, 3150, 4545, 5940},
                                  .w1 = 1950, .w2 = 2000, .w3 = 1950, .w4 = 1500, .h1 = 1300, .noticeInset = 120,
                                  .back = Rgb(253, 130, 6), .numberFont = 9.75, .numbersRight = true,
                                  .noticeFont = 12.75, .caption = 198, .help = -132};
    return grid;
}

QString TileWord(const QString& word)
{
    QString w = word;
    // Pairs must be collapsed before marks turn into slashes, or none would be found. Four marks
    // in a row become two, shown as six slashes.
    w.replace(kMark + kMark, kMark);
    w.replace(kMark, QStringLiteral("///"));
    return w;
}

std::vector<int> PieceSizes(int n, int pieces)
{
    const int each = n / pieces;
    std::vector<int> sizes(static_cast<size_t>(pieces), each);
    // The remainder goes one word each to the first pieces: 30 words in 8 pieces give each = 3
    // with 6 left over, so six pieces of 4 and two of 3.
    for (int k = 0; k < n - each * pieces; ++k)
        ++sizes[static_cast<size_t>(k)];
    return sizes;
}

std::vector<QString> CutIntoPieces(const std::function<QString(int)>& word, int n, int pieces)
{
    std::vector<QString> out;
    // w runs on across the pieces, so no word is repeated or dropped. The space before each word
    // also keeps a piece with words from being an empty string, which is what the blank square
    // holds.
    int w = 1;
    for (int size : PieceSizes(n, pieces)) {
        QString piece;
        for (int j = 0; j < size; ++j)
            piece += u' ' + TileWord(word(w++));
        out.push_back(piece);
    }
    return out;
}

std::vector<QString> DealPieces(const std::vector<QString>& pieces)
{
    const int t = static_cast<int>(pieces.size());
    std::vector<QString> dealt(static_cast<size_t>(t));
    std::vector<bool> taken(static_cast<size_t>(t), false);
    for (int k = 0; k < t; ++k) {
        int r;
        // Rnd() stays below 1, so r lies in 0..t - 1. A taken square is drawn again; one is still
        // free for each piece left to deal.
        do {
            r = static_cast<int>(IntPart(Rnd() * t));
        } while (taken[static_cast<size_t>(r)]);
        taken[static_cast<size_t>(r)] = true;
        dealt[static_cast<size_t>(r)] = pieces[static_cast<size_t>(k)];
    }
    return dealt;
}

void TileBoard::start(const std::vector<QString>& dealt)
{
    m_text.assign(1, QString());
    m_occupied.assign(1, false);
    for (const QString& piece : dealt) {
        m_text.push_back(piece);
        m_occupied.push_back(true);
    }
}

int TileBoard::emptySquare() const
{
    for (int k = 0; k < squareCount(); ++k)
        if (!occupied(k))
            return k;
    return -1;
}

bool TileBoard::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= squareCount() || to >= squareCount() || from == to)
        return false;
    // A tile need not be next to the blank. Filling one square while emptying the other keeps
    // exactly one blank on a started board.
    if (!occupied(from) || occupied(to))
        return false;
    m_text[static_cast<size_t>(to)] = m_text[static_cast<size_t>(from)];
    m_occupied[static_cast<size_t>(to)] = true;
    m_text[static_cast<size_t>(from)].clear();
    m_occupied[static_cast<size_t>(from)] = false;
    return true;
}

std::vector<int> TileBoard::rightSquares(const std::vector<QString>& pieces) const
{
    std::vector<int> right;
    // Texts are compared, not the tiles' origins, so two pieces with the same words count as right
    // in each other's place.
    for (int k = 1; k < squareCount() && k <= static_cast<int>(pieces.size()); ++k)
        if (text(k) == pieces[static_cast<size_t>(k - 1)])
            right.push_back(k);
    return right;
}

double TileStartSize(const QString& text, const TileGrid& grid, double sc, const BoldWidth& width)
{
    // A space after a non-space: at least two words (or a word and a trailing blank).
    bool severalWords = false;
    // Starting at 1 passes over the leading space that CutIntoPieces gives a piece, so a lone word
    // is not taken for several.
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] == u' ' && text[i - 1] != u' ')
            severalWords = true;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);

    double s = 20 * sc;
    while (s > kFloor) {
        const double w = width(text, s);
        if (w < grid.w1 * sc)
            return s;
        // A text just over W1 shrinks point by point to stay on one line; from W2 on, a text of
        // several words is estimated as wrapped lines instead.
        if (w < grid.w2 * sc || !severalWords) {
            s -= 1;
            continue;
        }
        // Several words: from 18 points down until every word fits the square's width
        // and the estimated lines fit its height.
        for (s = 18 * sc; s > kFloor; s -= 1) {
            // A line is estimated at 30 twips per point. On the 3x3 board at scale 1, a text 6000
            // wide at 18 points makes 1 + Int(6000 / 2500) = 3 lines, 1620 twips, within H1 =
            // 2100; one 8000 wide makes 4 lines, 2160, so 17 is tried.
            const double all = width(text, s);
            const bool wordTooWide = std::any_of(words.begin(), words.end(),
                                                 [&](const QString& word) { return width(word, s) > grid.w3 * sc; });
            if (!wordTooWide && 30 * s * (1 + IntPart(all / (grid.w4 * sc))) <= grid.h1 * sc)
                return s;
        }
        break;
    }
    return std::max(s, kFloor);
}

} // namespace qv::mixgap
