#pragma once
// Half Lines without a window: every line of the dialogue cut into a first and a second
// half, the second halves (the pieces) dealt over the rows, the rows' geometry, where a
// dropped piece goes and Check. Line k stands in row k; the piece of row r shows the
// second half of line PieceLine(r) and rests at the right end of row r until it is
// dragged onto a row's first half.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qv::dialogue {

// The most words a line may have.
inline constexpr int kMostHalfLineWords = 20;
// A cut moves at most this many times.
inline constexpr int kMostCutMoves = 20;

// The words of a line: separated by spaces and carriage returns (the character after a
// carriage return is skipped, so CR LF is one separator); every other character, tabs
// and lone line feeds too, belongs to a word. None when the line has more than 20.
std::optional<QStringList> HalfLineWords(const QString& line);

// How many words go into the first half of a line of n words, before any move: n < 3
// one (none for none); 3 to 7 one to n - 1 at random; 8 or more Int(n / 2) to
// Int(n / 2) + 3 at random.
int FirstCut(int n, const std::function<double()>& rnd);
// The cut after its moves: while either half needs a font below 10 points (fit gives the
// size a half fits at), the halves differ by 11 characters or more and the longer half
// has two words or more, one word moves from the longer half to the shorter; at most
// 20 moves.
int MovedCut(const QStringList& words, int firstWords, const std::function<int(const QString&)>& fit);

// The rows at design scale: a pitch of whole 15-twip steps that fills the band from 840
// (6435 twips), the rows centred when the pitch leaves room, boxes at most 1200 high.
struct HalfRowGeometry {
    double top0 = 840;
    int pitch = 0;
    double inset = 0;
    double boxTop(int r) const { return inset + r * pitch + top0; }
    double boxHeight() const { return pitch - 60 - 2 * inset; }
};
HalfRowGeometry HalfRows(int n);
// The start size of the halves' fonts: 29 - n, at most 24.
double HalfFontStart(int n);

// A box as the drop search sees it (twips).
struct HalfBox {
    double left = 0, top = 0, width = 0, height = 0;
};
// The row a released piece lies on: none unless its box came well to the left (its left
// less than off + 0.9 x scale x its home left); then the first row whose first-half box
// has its vertical middle strictly within the piece's height.
int HalfLineUnder(const HalfBox& piece, double homeLeft, double scale, int offsetX, const std::vector<HalfBox>& rows);

struct HalfCheck {
    std::vector<std::pair<int, int>> joinedNow;   // rows joined by this check, with their pieces
    std::vector<int> sentHome;       // pieces that were wrong
    int joined = 0;                  // rows joined, also by earlier checks
    QString title, prompt;
};

class HalfLinesGame {
public:
    // Cuts every line and deals the pieces. Returns the first line of more than 20 words
    // (nothing is set up then), or -1.
    int start(const std::vector<QString>& lines, const std::function<double()>& rnd,
              const std::function<int(const QString&)>& fit);

    int lineCount() const { return static_cast<int>(m_first.size()); }
    int givenCount() const { return m_givenCount; }
    bool given(int k) const { return m_given.at(static_cast<size_t>(k)); }
    const QString& firstHalf(int k) const { return m_first.at(static_cast<size_t>(k)); }
    const QString& secondHalf(int k) const { return m_second.at(static_cast<size_t>(k)); }
    int pieceLine(int r) const { return m_pieceLine.at(static_cast<size_t>(r)); }
    // The text piece r shows: its line's second half, nothing once it has joined a line.
    QString pieceText(int r) const;
    // A piece still in play (it has a text; a given line's piece never has).
    bool pieceWaiting(int r) const { return !pieceText(r).isEmpty(); }
    // The row piece r is attached to, or -1 at home.
    int attachedRow(int r) const { return m_attached.at(static_cast<size_t>(r)); }
    // A row that shows its whole line: given, or joined by a check.
    bool whole(int k) const { return given(k) || joined(k); }
    bool joined(int k) const { return m_joined.at(static_cast<size_t>(k)); }

    // Piece r released on row `row` (-1: on none): it attaches unless the row is whole
    // or holds another piece. Returns the row it attached to, or -1 (it went home).
    int drop(int r, int row);
    // Check: right pieces join their rows, wrong ones go home.
    HalfCheck check(const std::function<QString(int)>& activityText);

private:
    std::vector<QString> m_first, m_second;
    std::vector<bool> m_given, m_joined, m_used;
    std::vector<int> m_pieceLine, m_attached;
    int m_givenCount = 0;
};

} // namespace qv::dialogue
