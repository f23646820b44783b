#pragma once
// Rows of jumbled words: each row holds the words of one text in a shuffled order, and
// the learner drags them back into the right order within their row. Word Jumble (a row
// per dialogue line) and Jumbled Words (a row per drawn pair) are this one game; they
// differ only in the constants of JumbleForm.
//
// The game holds each row's right order, its current order and its locked leading run;
// the windows draw it and forward the mouse. Places are design twips (32-bit: a row in a
// wide full screen reaches far past 16-bit twips).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qv::dialogue {

// What tells the two windows apart.
struct JumbleForm {
    int rows;              // word rows on the window
    double bandTop;        // the first row label's top at design
    double bandBottom;     // the last row label's bottom at design
    int baseFontFrom;      // a row's base font is this less the number of rows
    double centreMargin;   // used to centre the row labels in their pitch
    double rowStartX;      // where a row's first word goes
    double rightLimit;     // no row ends past this
    double markerLeft;     // the furthest left a row label may start
    double markerRight;    // where the row labels end (right-aligned, as designed)
};
// Word Jumble's row labels stand in the panel (from 240), Jumbled Words' numbers in the
// margin left of it.
inline constexpr JumbleForm kWordJumbleForm{14, 720, 6960 + 375, 28, 60, 1200, 10500, 240 + 90, 360 + 615};
inline constexpr JumbleForm kJumbledWordsForm{16, 915, 7200 + 375, 30, 120, 800, 10500, 90, 0 + 615};

// A row holds at most this many words.
inline constexpr int kMaxRowWords = 20;
// No row's font shrinks below this size (points).
inline constexpr double kSmallestRowFont = 6;
// A row label is this much (design twips) wider than its text, and keeps at least this
// much from its row's first word.
inline constexpr double kMarkerSlack = 30;
inline constexpr double kMarkerGap = 120;

// Where a row label of a given width (its text and the slack) ends, in the layout's
// twips: where the column ends, as designed, growing leftwards as far as `left`; a label
// wider than that room ends `gap` before its row's first word (every such label alike,
// so that they stay one column). The label's room is from `left` to its right edge.
double MarkerRight(double width, double left, double designRight, double rowStart, double gap);

// The number of words of a text, counted only up to kMaxRowWords + 1. Words are cut at
// spaces and carriage returns; the character after a carriage return (its line feed) is
// skipped unread; tabs, lone line feeds and punctuation stay inside words.
int CountRowWords(const QString& text);
// The words of a text, each with two spaces after it; nothing when it has more than
// kMaxRowWords words.
std::optional<QStringList> CutRowWords(const QString& text);

// A shuffle of n words: entry m - 1 is the right-order index (from 1) of the word placed
// at position m. Word j = 1..n draws m = Int(Rnd * n) + 1 until m is free (and, with two or
// more words, not 1 for the first word), so the first word never starts in first place.
std::vector<int> ShuffleRowOrder(int n);

// Text measures of the bold word and row labels (twips) at a size (points).
using Measure = std::function<double(const QString& text, double points)>;

// The row labels spread down the band: the pitch, the base font, the height of a row
// label, and each row label's top.
struct RowBand {
    double pitch = 0;
    int baseFontSize = 0;
    double labelHeight = 0;
    std::vector<double> tops;
};
// lastCaption: the caption of the last row label in play. No rows: an empty band.
RowBand SpreadRows(const JumbleForm& form, int rowCount, const QString& lastCaption, const Measure& boldHeight);

// A row's words placed edge to edge from start, the font going down a point (not below
// kSmallestRowFont) while the row ends past limit. Lefts and widths by position from 0.
struct PlacedRow {
    double fontSize = 0;
    std::vector<double> lefts;
    std::vector<double> widths;
    double end = 0;
};
PlacedRow PlaceRow(const QStringList& captions, double startSize, double start, double limit,
                   const Measure& boldWidth);
// The lefts of words of the given widths placed edge to edge from start (whole twips).
std::vector<double> EdgeToEdge(double start, const std::vector<double>& widths);

// A label's box in twips.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// What a word released by the mouse does.
enum class Release {
    DropOn,     // over another word of its row: insert it before that word
    SnapBack,   // within the row's span over no other word: the row stays as it was
    ToEnd       // anywhere else: it goes to the end of its row
};
struct ReleaseOutcome {
    Release kind = Release::ToEnd;
    int target = 0;   // DropOn: the word (position from 1) it was released over
    bool operator==(const ReleaseOutcome&) const = default;
};
// The word at position k (from 1) released where it now lies: words[i - 1] is the box of
// the word at position i as it lies now (the dragged word's where it was let go), marker
// the row label's box, rowStart the row's first left. The band and span tests are strict.
ReleaseOutcome DecideRelease(int k, const std::vector<Box>& words, const Box& marker, double rowStart);

// One row: its words in the right order, in their current order, and the locked
// leading run.
struct JumbleRow {
    QString text;
    QStringList right;     // the words in the right order, two spaces after each
    QStringList current;   // what stands at positions 1..n now (index 0 is position 1)
    int locked = 0;        // positions 1..locked are fixed in place by Check
    int wordCount() const { return static_cast<int>(right.size()); }
    bool isLocked(int position) const { return position >= 1 && position <= locked; }
};

// The rows of one window.
class WordRows {
public:
    // Cuts every text into a row. A text of more than kMaxRowWords words refuses them all:
    // nothing is kept and the index of the first such text is given back.
    std::optional<int> load(const QStringList& texts);
    // Shuffles every row, each after reseeding the program's random source from the clock
    // (a test that fixed the seed keeps its sequence).
    void shuffle();
    // Every row gone (Return, Restart).
    void clear() { m_rows.clear(); }

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const JumbleRow& row(int r) const { return m_rows.at(static_cast<size_t>(r)); }
    // The caption of position p (from 1) of row r (from 0).
    QString caption(int r, int p) const;

    // The word at position k dropped on the word at position t: true when the row changed.
    // Released on itself or on the next word, or on a locked word, it changes nothing.
    bool dropOn(int r, int k, int t);
    // The word at position k goes to the end of its row: true when the row changed.
    bool moveToEnd(int r, int k);

    // Check: every row's leading run of right words is locked (locks are never undone);
    // gives the number of complete rows (a row without words is complete).
    int check();

    // For tests: a row's current order set by hand.
    void setOrder(int r, const QStringList& current) { m_rows.at(static_cast<size_t>(r)).current = current; }

private:
    std::vector<JumbleRow> m_rows;
};

// Jumbled Words' row of a pair: its left and right texts joined by one space, or in
// Sound Match its right text alone.
QString PairRowText(const QString& left, const QString& right, bool soundMatch);

// The message Check shows: prompt and title.
struct CheckMessage {
    QString prompt, title;
    bool operator==(const CheckMessage&) const = default;
};
using TextOf = std::function<QString(int id)>;
// Word Jumble: "Well done! All Correct!" / "No correct answers!" / "3 correct.".
CheckMessage WordJumbleMessage(int complete, int rows, const TextOf& at);
// Jumbled Words: "Well done! All Correct!" / "k out of N." titled by how many were right.
CheckMessage JumbledWordsMessage(int complete, int rows, const TextOf& at);

} // namespace qv::dialogue
