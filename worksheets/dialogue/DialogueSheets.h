#pragma once
// The Dialogue worksheets of frmDialWS: Line Jumble (type 0), Half Lines (1), Word
// Jumble (2) and Gap Dialogue at levels 0 to 3 (types 3 to 6), registered with the
// worksheet print job. Each sheet prints one page: it prepares its text (DialogueSheetText.h),
// applies the standard printer settings, prints the page frame and its rows, and ends
// the document; or it refuses before anything is printed.
//
// The refusals, for every Dialogue sheet (each returns -1: the job ends without a
// print and the form stays open):
//
//   if (turns.empty()) return RefuseDialogueWithoutLines(sp);
//   if (words.overlong >= 0) return RefuseOverlongDialogueLine(sp, 2);
#include "worksheets/frame/SheetRegistry.h"
#include <QStringList>
#include <vector>

namespace qv::platform {
class PagePrinter;
}

namespace qv::sheets {

// The type of Gap Dialogue 0; levels 1/3, 2/3 and 3/3 follow it.
inline constexpr int kGapDialogueSheet = 3;

// "The maximum number of words permitted per line is 20" titled "Too many words.";
// type t is switched off on the form (only t: one Gap Dialogue level, not the others)
// and Line Jumble is chosen.
int RefuseOverlongDialogueLine(Form& form, SheetState& sheet, int t);
int RefuseOverlongDialogueLine(SheetPrint& sp, int t);
// A dialogue without a line to print: a message, nothing switched off.
int RefuseDialogueWithoutLines(Form& form);
int RefuseDialogueWithoutLines(SheetPrint& sp);

// The check of every Dialogue sheet before any dialog: a dialogue without lines, and
// for Half Lines, Word Jumble and Gap Dialogue a line they refuse (and Half Lines with
// nothing to cut), refused as the sheets themselves would; true when it can print.
bool CheckDialogueSheet(Form& form, SheetState& sheet);

// A turn's pieces as measured for the size and as printed (Anagrams measure a space
// more; most sheets measure what they print).
struct TurnPieces {
    QStringList measured, printed;
};

// A turn's printed lines at the printer's size, as the sheets that print a turn from a
// line of its own flow it (Gap Dialogue, Space and Anagrams): a piece joins the line
// while the line with it (as measured) stays narrower than the room, else it opens the
// next line; a piece too wide for a line of its own is cut between characters, each
// part on a line of its own, the last one going on. The first line may stay empty.
std::vector<QStringList> TurnLines(const platform::PagePrinter& p, const TurnPieces& t, double room);

int PrintLineJumbleSheet(SheetPrint& sp);
int PrintHalfLinesSheet(SheetPrint& sp);
int PrintWordJumbleSheet(SheetPrint& sp);
// Types 3 to 6: the level is SheetType - 3, kept in DialogueGapLevel (1 after a print).
int PrintGapDialogueSheet(SheetPrint& sp);

} // namespace qv::sheets
