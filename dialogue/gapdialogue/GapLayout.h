#pragma once
// Where Gap Dialogue puts its lines (twips): the speaker labels spread down the panel,
// the font each line starts with, and the words and gap boxes of a line from left to
// right, the font stepping down a point while the line runs past its limit.
#include "GapDialogue.h"
#include <functional>
#include <vector>

namespace qv::dialogue {

// A text's width or height in Arial at a size (points), not bold unless said.
using Measure = std::function<double(const QString& text, double points)>;

// No line of Gap Dialogue shrinks below this size (points).
inline constexpr double kSmallestLineFont = 6;
// The design margins of a line: words start at 1200, a line ends by 11000.
inline constexpr double kLineStart = 1200;
inline constexpr double kLineLimit = 11000;

// The speaker labels: lines x step over the band from bandTop to bandBottom, narrowed
// 120 twips at each end while a step is more than twice the height of a label, then the
// labels centred in their steps. lineHeight measures a bold label's caption.
struct SpeakerBand {
    double step = 0;
    double fontSize = 0;   // 28 less the number of lines
    double labelHeight = 0;
    std::vector<double> tops;
};
SpeakerBand SpreadSpeakers(int lines, double bandTop, double bandBottom, const Measure& boldHeight);

// The load's pass over one line: from the line's base size down a point at a time until
// the words, the lead and the gap boxes (each 100 twips wider than its word, with 30
// twips on each side) end by 11000. Gives the size and the boxes' widths (by word, from 1).
struct LoadedLine {
    double fontSize = 0;
    std::vector<double> boxWidths;   // index 0 unused; 0 for a word that is no gap
};
LoadedLine LoadLine(const GapDialogueGame& game, int line, double baseSize, const Measure& width);

// One line placed from start: a shown word (no gap, solved or given) as its label, an
// open gap as its lead (the marks that open it) and its box, with the label of its
// punctuation against the box. While the line ends past limit the size goes down a
// point (never below kSmallestLineFont); a line still too long there goes on in further
// rows below its first, each starting at start, so that no word runs past the limit
// (unless it is longer than the whole row).
struct LinePlaces {
    double fontSize = 0;
    std::vector<bool> leadShown;                           // by word, from 1 (index 0 unused)
    std::vector<double> leadLeft, leadWidth;
    std::vector<double> labelLeft, labelWidth, boxLeft;
    std::vector<int> row;                                  // by word: 0 the first row
    int rows = 1;
    double end = 0;                                        // the pen after the last word
};
LinePlaces PlaceLine(const GapDialogueGame& game, int line, double fontSize, double start, double limit,
                     const std::vector<double>& boxWidths, const Measure& width);

} // namespace qv::dialogue
