#pragma once
// Mix - Single: the passage cut into word pieces (a piece without a letter travels with
// a neighbour or is dropped), shuffled into a pool; the learner drags the pieces one by
// one into the answer row above to rebuild the passage, and Check counts the leading
// run of right pieces. No widgets here: the window draws the rows and forwards drops.
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qv::mixgap {

// The letters a piece needs to stand on its own: the typing keyboard's alphabet of the
// charset (letters, accented letters and digits).
QString MixLetters(int fontCharset);

// The pieces in passage order, as shown ("///" for a line break) and as stored.
struct MixCut {
    std::vector<QString> shown;
    std::vector<QString> raw;
    int count() const { return static_cast<int>(shown.size()); }
};
// Whether a stored piece ends its line: longer than 8 characters, the last 8 the mark.
bool EndsLine(const QString& raw);
// Cuts words 1..n: one piece a word; then, while a piece holds no letter, it is joined
// to its neighbour (the word before it, or the one after it when it opens a line) or
// dropped (when it stands on a line of its own), and the scan starts again. The scan
// stops once a single piece is left, which stays whatever it holds.
MixCut CutMixPieces(const std::function<QString(int)>& word, int n, const QString& letters);

// The shuffle: slot s (1..n) of the pool gets piece origin[s - 1] (1..n), drawn from
// the program's running generator.
struct MixShuffle {
    std::vector<QString> pieces;   // MixPieces(1..n)
    std::vector<int> origin;       // MixPieceOrigin(1..n)
};
MixShuffle ShufflePieces(const std::vector<QString>& shown);
// The shuffle into the program-wide MixPieces, MixPieceOrigin and MixPieceUsed,
// dimensioned 1 to n (Mix - Single and Text Mix alike).
void KeepShuffle(const MixShuffle& shuffle);

// The word labels' font: its size in points and whether it is bold (below 14).
struct WordFont {
    int size = 20;
    bool bold() const { return size < 14; }
};
// The width of a text in twips at a size, bold or not.
using FontWidth = std::function<double(const QString& text, int points, bool bold)>;
// The size for the whole passage (each piece followed by a space): 20 while it fits
// 11000 twips; one point less while it is within 11200; otherwise from 18 bold down
// while a word is wider than 11000 or the estimated rows are taller than 2500. Never
// below one point.
WordFont FitWordFont(const std::vector<QString>& shown, const FontWidth& width);

// The two rows: words are captions that move between places; places count from 1.
enum class MixRow { Answer = 1, Pool = 2 };

class MixRows {
public:
    void start(std::vector<QString> pool);
    const std::vector<QString>& row(MixRow r) const { return r == MixRow::Answer ? m_answer : m_pool; }
    int count(MixRow r) const { return static_cast<int>(row(r).size()); }
    // Place i (1..count) of a row; "" beyond its end.
    QString word(MixRow r, int i) const;

    // Word s of row `from` dropped on word k of row `to`: within a row it moves to stand
    // just before word k (onto itself or the word after it: nothing moves); from the
    // other row it is inserted before word k.
    void dropOnWord(MixRow from, int s, MixRow to, int k);
    // Word s of row `from` dropped on row `to`'s panel, no word hit: it goes to the end.
    void dropOnPanel(MixRow from, int s, MixRow to);

    // The leading answer places whose words equal the pieces in passage order.
    int leadingRight(const std::vector<QString>& shown) const;

private:
    std::vector<QString>& rowRef(MixRow r) { return r == MixRow::Answer ? m_answer : m_pool; }
    std::vector<QString> m_answer, m_pool;
};

// Where a released word goes, from what its centre lies in (the answer panel is tried
// first) and the word it hits there, if any.
struct MixDrop {
    MixRow row = MixRow::Pool;    // the row it goes to
    int word = 0;                 // the word it is dropped on; 0: the end of the row
};
struct MixRelease {
    MixRow dragged = MixRow::Pool;
    bool inAnswerPanel = false;
    std::optional<int> answerHit;   // the answer word hit, when in the answer panel
    bool inPoolPanel = false;
    std::optional<int> poolHit;     // the pool word hit, when in the pool panel
};
MixDrop DecideMixDrop(const MixRelease& r);

// Flowing a row from left to right: where each word goes and where the next word would.
struct FlowRule {
    double startX = 0;     // the row's left start
    double limit = 0;      // a word must end before this x to stand on the line
    double pitch = 0;      // line pitch (28 x scale x size)
    double gap = 0;        // room after a word (10 x scale x size)
};
struct FlowPlace {
    double left = 0, top = 0;
};
// One word of width w appended at (x, y): its place; x and y move on.
FlowPlace FlowWord(double w, double& x, double& y, const FlowRule& rule);

} // namespace qv::mixgap
