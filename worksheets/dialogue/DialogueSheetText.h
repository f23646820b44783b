#pragma once
// What the Dialogue worksheets print, without a printer: the dialogue's turns as the
// sheets read them, the speaker labels, the word scan, and each sheet's text (Line
// Jumble's slots, Half Lines' beginnings and ends, Word Jumble's jumbled lines, Gap
// Dialogue's printed pieces). Random draws go through the program's one source.
//
//   const std::vector<dialogue::Turn> turns = SheetTurns(state());   // A1, B1, A2, ...
//   std::optional<SheetWords> words = ScanSheetWords(turns);          // nothing: a line of 21 words
//   Label(kWordJumbleLabels, k)                                       // "A:  " or "B:  "
//
// Three splits of a line exist and are kept apart: the word scan here (spaces and
// carriage returns, 20 words at most), Gap Dialogue's letter runs (the on-screen Gap
// Dialogue's split over the sheet letters) and the anagram tokens of their own sheet.
#include "dialogue/lines/DialogueLines.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv {
struct ProgramState;
}

namespace qv::sheets {

// ---- The dialogue as the sheets read it ----------------------------------------------

// The turns of the open exercise, A first (A1, B1, A2, ...): a speaker's missing turn is
// a blank line, so no line is lost or invented and turn k belongs to A when k is even.
std::vector<dialogue::Turn> SheetTurns(const ProgramState& s);

// The speaker labels of a sheet: A's on even turns, B's on odd ones.
struct SpeakerLabels {
    const char* a;
    const char* b;
};
inline constexpr SpeakerLabels kHalfLinesLabels{"A:", "B:"};     // also Find It!
inline constexpr SpeakerLabels kWordJumbleLabels{"A:  ", "B:  "};
inline constexpr SpeakerLabels kGapLabels{"A: ", "B: "};   // also Space and Anagrams
QString Label(const SpeakerLabels& labels, int turn);

// ---- The word scan --------------------------------------------------------------------

// The most words a line may have on the sheets that scan words.
inline constexpr int kMaxSheetLineWords = 20;

// A line's words, each stored as two spaces and the word (spaces and carriage returns
// separate; the line feed after a carriage return is skipped; punctuation stays inside
// its word). Nothing when the line has more than 20 words.
std::optional<QStringList> SheetLineWords(const QString& line);

// The words of every turn, or the index of the first turn of more than 20 words.
struct SheetWords {
    std::vector<QStringList> lines;
    int overlong = -1;   // the first line of more than 20 words; lines is then empty
};
SheetWords ScanSheetWords(const std::vector<dialogue::Turn>& turns);

// ---- Line Jumble ----------------------------------------------------------------------

// The real lines of both speakers (A's first, then B's, as stored: untrimmed, no label)
// each in a random free slot; slot i is printed in box i.
QStringList LineJumbleSlots(const QStringList& linesA, const QStringList& linesB);

// ---- Half Lines -----------------------------------------------------------------------

// Where a line of w words is cut: the number of words in its beginning. One word (or
// none): 0, the line is given whole. Two: 1. More: drawn from 1 .. w - 1 until the two
// halves differ by less than 4 words.
int HalfLineCut(int w);

struct HalfLine {
    QString beginning;   // the words of the beginning (two leading spaces each), or the only word
    QString end;         // "" for a given line
    bool given = false;  // fewer than two words: printed whole, no answer square
};
struct HalfLinesPlan {
    std::vector<HalfLine> lines;   // by turn
    QStringList ends;              // the right column: the ends in a random order, given lines left out
};
// Cuts every line and shuffles the ends.
HalfLinesPlan PlanHalfLines(const std::vector<QStringList>& words);

// ---- Word Jumble ----------------------------------------------------------------------

// A line's words in a random order (any order, the right one included), joined by a
// space and trimmed: as each word carries two leading spaces, three spaces stand
// between words. No words: "".
QString JumbleLineWords(const QStringList& words);

// ---- Gap Dialogue ---------------------------------------------------------------------

// One turn as the sheet prints it: the punctuation before its first word, then a piece
// per word.
struct GapSheetLine {
    QString lead;         // printed only before a first word
    QStringList pieces;   // one per word, in order
};
// The turns split into letter runs over the sheet's letters, each turn on its own (a
// line starts as after a space), and the pieces at a level (0 to 3): a gapped word
// prints as its first letter, an underscore for each of its letters, its punctuation
// and a space; any other word as a space, the word, its punctuation and a space. A
// letter the table lacks belongs to its word but is neither hidden nor counted: a gap
// shows it as given in its place.
// Nothing when a turn has more than 20 words by the word scan (its letter runs may
// be more: an apostrophe or a hyphen splits a word); overlong then names the turn.
struct GapSheet {
    std::vector<GapSheetLine> lines;
    int overlong = -1;
};
GapSheet PlanGapDialogue(const std::vector<dialogue::Turn>& turns, int level, const QString& letters);

// The punctuation the sheet prints after a word, from the on-screen split's mark of it:
// without the line breaks and blanks the screen keeps after punctuation.
QString SheetPunctuation(const QString& mark);

} // namespace qv::sheets
