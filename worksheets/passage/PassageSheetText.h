#pragma once
// What the Doz & Oro sheets print, without a printer: the tile segments, the 1 in 3
// segments and their cut, and the Gap Fill passage with its numbered blanks and its
// answers. The printers (PassageSheets) lay these out on the page.
#include "mixgap/gapfill/GapPreparation.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv::sheets {

// ---- Tiles -------------------------------------------------------------------------------

// The three tile sheets: the pieces of the tile puzzle of the same size, the grid of
// boxes they print in and the size their texts start at (points, times the print scale).
struct TileSheetSize {
    int tiles;
    int rows, columns;
    double startSize;
};
// Types 0, 1 and 2: Tile 3 x 3, 4 x 4 and 5 x 5.
TileSheetSize TileSheetSizeOf(int type);

// The passage cut into the tiles, in passage order (each " w1 w2 ...", breaks as "///");
// none when the passage has fewer words than tiles.
std::vector<QString> TileSegments(const QStringList& words, int tiles);

// ---- 1 in 3 ------------------------------------------------------------------------------

// The width of a text at a size (points), in twips.
using SizedWidth = std::function<double(const QString& text, double size)>;

// One cut at a size: word by word (each with a space before it) while the segment with
// one more measures less than the limit; a word that does not fit an empty segment
// stands in it alone.
std::vector<QString> CutSegments(const QStringList& sheetWords, double limit, double size, const SizedWidth& width);

struct OneInThreeCut {
    std::vector<QString> segments;
    double size = 0;      // points
    double limit = 0;     // twips
    bool shared = false;  // no cut gave 10 to 16 segments: the words shared out evenly
};

// The cut of the 1 in 3 sheet over the stored words: from the start size and limit,
// the limit narrowed (by `wideStep` while above `wideLimit`, else by `narrowStep`) while
// fewer than 10 segments come out, the size one point smaller for 17 to 24 and two for
// 25 or more, until 10 to 16 stand. The narrowing stops once every word stands alone
// and the size at `smallestSize`; then the words are shared evenly among 10 segments.
struct OneInThreeCutRule {
    double startSize, smallestSize;
    double startLimit, wideLimit, wideStep, narrowStep;
};
OneInThreeCut CutForOneInThree(const QStringList& words, const OneInThreeCutRule& rule, const SizedWidth& width);

// ---- Gap Fill ----------------------------------------------------------------------------

// The blank a gap prints as.
inline const QString kGapBlank = QStringLiteral("______________");

struct GapFillPassage {
    QStringList words;            // the passage after joins, marks kept (for the breaks)
    QStringList tokens;           // what prints for each word: the word, or the gap's blank
    QStringList answers;          // the answers of the gaps, in passage order
    std::vector<int> numbers;     // their printed numbers (a gap without a letter leaves its number out)
};

// The exercise's gap records as loaded (slots 1 .. 60).
std::vector<mixgap::GapRecord> SharedGapRecords();

// The passage with its gaps as the sheet prints it, from a copy of the records: the
// records matched and joined as on screen (two records on one word both stay), each gap
// its number in brackets before the blank, the text of its word outside the answer
// marks and the punctuation of its answer beside it. With no usable gap, the passage.
GapFillPassage PrepareGapSheet(const QStringList& words, const std::vector<mixgap::GapRecord>& records, int fontCharset);

} // namespace qv::sheets
