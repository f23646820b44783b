#pragma once
// The gap sheets of the Doz & Oro worksheets without a printer: one engine for Multi
// Gaps, Write Gaps, Prompt Gaps, Long Gaps and Comprehension. Each sheet prints the
// passage (with its gaps cut out and numbered "[01......]", Comprehension unchanged)
// and below it one block of lines per gap, row or question; the members differ only in
// which entries they take and how they build their blocks.
//
//   std::optional<GapSheetContent> sheet = MakeGapSheet(GapSheetKind::Multi, ExerciseCharset());
//   if (!sheet) return -1;                                      // nothing to print
//   GapSheetLayout layout = SearchGapSheetLayout(fitting, *sheet, room);
//   for (page : layout.pages) for (line : page) print it at (left + 200 s, ...)
//
// The working list holds the entries the section's gaps (or questions) give: their
// texts as stored, blank ones left out (text 1 is the one looked for in the passage),
// the prompt or question, and the stored position. The gaps are placed as the
// on-screen gap activities place them (whole-word hits with the Multi Gaps punctuation,
// the nearest to the stored position, ties to the left; a gap with no hit, too far from
// every hit, or before the previous gap is dropped and the later ones move up).
//
// The layout. From 16 s down to 10 s, one point at a time, the passage lines and the
// blocks are built at the size; with L lines in all (one empty line after the passage
// and after each block) and R = ceil(L / pages) a page, the size fits when R lines of
// 1.25 TH stand within the area's height less 500 s. When 10 s does not fit, one page
// more is tried from 16 s. The passage lines fill the pages R at a time; the blocks
// follow, never split: after a block the page is closed once it holds R lines or more.
// A page that receives no line is dropped.
#include "worksheets/frame/PassageFlow.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv::sheets {

class FittingPrinter;

enum class GapSheetKind { Multi, Write, Prompt, Long, Comprehension };

// One entry of the working list.
struct GapEntry {
    QStringList texts;   // options, accepted answers or the long text, as stored
    QString prompt;      // the prompt (Prompt Gaps) or the question (Comprehension)
    int position = 0;    // the stored position; once placed, the place of its mark
};
using GapList = std::vector<GapEntry>;

// The entries of the kind's section in the shared data, in the section's order: a
// Multi Gaps gap or a question with at least two options, a Write or Prompt Gaps gap
// with an answer, a Long Gaps gap with its text.
GapList ChooseGapEntries(GapSheetKind kind);

// Removes entry e (1 .. count) from the list; the later ones move up one place.
void RemoveGapEntry(GapList& list, const int& e);

// The passage of the shared data as one text: each word and a space, its breaks as
// CR LF, no leading spaces; square brackets as round ones unless the kind is
// Comprehension (which cuts out no gaps).
QString GapSheetPassage(GapSheetKind kind);

struct PlacedSheetGaps {
    QString text;        // the passage with the numbered marks
    GapList entries;     // the placed entries, in passage order, positions at their marks
};
// Places the entries' first texts in the passage and numbers the marks.
PlacedSheetGaps PlaceSheetGaps(const QString& passage, GapList entries, int fontCharset);

// The print words of a text: it is cut at every space and every line end (each CR LF
// a break of the word before it); a mark is one word.
std::vector<FlowToken> GapPrintWords(const QString& text);

// The passage lines: a word joins the line (with a space) while the line, the word and
// a space measure less than the limit, else it starts the next one; a break closes
// the line. The empty line after the passage is not among them.
QStringList GapPassageLines(const std::vector<FlowToken>& words, double limit, const TextWidthOf& width);

// A text that does not fit an empty line, in lines: each closed at its last space
// (kept) before the character that would reach the limit; a run without a space is
// broken just before that character.
QStringList WrapSheetText(const QString& text, double limit, const TextWidthOf& width);

// "(A) ", "(B) " ... for place k from 1 (the characters after "Z" follow on).
QString GapSheetLabel(int k);

// One printed line of a block.
struct GapBlockLine {
    enum Kind {
        Text,        // its text
        WriteRow,    // "1." and its answer line; "2." and its answer line when right is not ""
        PromptRow,   // the text and an answer line after it; the same in the right column
        Answer,      // the text and an answer line from where it ends to the right edge
    };
    Kind kind = Text;
    QString text;
    QString right;
    bool operator==(const GapBlockLine&) const = default;
};
using GapBlock = std::vector<GapBlockLine>;

// The room the lines are laid out in (twips) and the print scale.
struct GapSheetRoom {
    double areaWidth = 0;
    double areaHeight = 0;
    double s = 1;
};

// What is known before the size: the entries, the print words and the lettered
// options (Multi Gaps and Comprehension, one list per entry) or the lettered list
// (Long Gaps) in their drawn order.
struct GapSheetContent {
    GapSheetKind kind = GapSheetKind::Multi;
    GapList entries;
    std::vector<FlowToken> words;
    std::vector<QStringList> options;
    QStringList list;
};

// The sheet of the kind over the shared data, its orders drawn through the program's
// random source; none when no entry is left to print.
std::optional<GapSheetContent> MakeGapSheet(GapSheetKind kind, int fontCharset);
// Whether the sheet of the kind has an entry to print (nothing drawn).
bool GapSheetHasEntries(GapSheetKind kind, int fontCharset);

// The Prompt Gaps layout at a size: one gap to a block (true) or two to a row.
bool LongPromptLayout(const GapList& entries, const GapSheetRoom& room, const TextWidthOf& width);

// The blocks of the sheet at the printer's current size.
std::vector<GapBlock> BuildGapBlocks(const GapSheetContent& sheet, const GapSheetRoom& room, const TextWidthOf& width);

// The pages: the passage lines (the empty line after them included) perPage at a time,
// then the blocks, each with its empty line, never split. Pages without a line are
// left out.
std::vector<GapBlock> PlanGapPages(const QStringList& passageLines, const std::vector<GapBlock>& blocks, int perPage);

struct GapSheetLayout {
    double size = 0;                  // points
    int perPage = 1;                  // R
    std::vector<GapBlock> pages;      // the lines of each page
};

// The size and pages search; the printer is left at the chosen size.
GapSheetLayout SearchGapSheetLayout(FittingPrinter& p, const GapSheetContent& sheet, const GapSheetRoom& room);

} // namespace qv::sheets
