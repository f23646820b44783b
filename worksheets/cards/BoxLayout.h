#pragma once
// How many cut-out cards or dominoes go on a page: the values the layout dialog offers,
// the one it proposes, the page grid of each, the pages a sheet takes, and the
// 10-character answer the dialog gives and the sheets read back.
//
//   const BoxKind kind = BoxKindOf("pel");                  // cards; anything else: dominoes
//   int v = ProposedBoxesPerPage(kind, 12);                 // 24
//   const BoxLayout layout = LayoutFor(kind, 12, v);        // 8 rows x 3 columns, 1 page
//   QString answer = BoxAnswer(layout);                     // "24831     "
//   BoxLayout again = DecodeBoxAnswer(answer);              // what the sheet prints
#include <QString>
#include <vector>

namespace qv::sheets {

enum class BoxKind { Cards, Dominoes };

// "pel" is cards; every other kind is dominoes.
BoxKind BoxKindOf(const QString& kind);

// The per-page values offered, ascending.
const std::vector<int>& BoxChoices(BoxKind kind);

// The value proposed for a sheet of this many pairs: the largest when there are more
// than 15 pairs, else the smallest that holds every card (two a pair) or domino (one
// a pair) on one page.
int ProposedBoxesPerPage(BoxKind kind, int pairs);

// The value before or after v in the choices; v itself at either end.
int PreviousBoxesPerPage(BoxKind kind, int v);
int NextBoxesPerPage(BoxKind kind, int v);

struct BoxLayout {
    int perPage = 0;   // cards or dominoes on a page
    int rows = 0;
    int columns = 0;   // dominoes: domino halves in a row (2 or 4)
    int pages = 0;
    bool operator==(const BoxLayout&) const = default;
};

// The page grid of a per-page value and the pages a sheet of this many pairs takes.
BoxLayout LayoutFor(BoxKind kind, int pairs, int perPage);

// The answer: per page, rows, columns and pages, each as its digits left-aligned in a
// field of two characters (the pages run on into characters 9 and 10 when they need
// them), padded with spaces to 10 characters.
QString BoxAnswer(const BoxLayout& layout);

// Reads an answer back: characters 1-2, 3-4, 5-6 and 7-10 as numbers (a field without
// a number reads 0).
BoxLayout DecodeBoxAnswer(const QString& answer);

} // namespace qv::sheets
