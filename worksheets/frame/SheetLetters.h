#pragma once
// The characters that count as letters on the worksheets: a table of its own, not the
// games' alphabet nor the word games' lists. Membership is exact and case-sensitive;
// digits count as letters.
//
//   const QString letters = SheetLetterTable(state().FontCharset);
//   if (IsSheetLetter(letters, c)) ...
#include <QString>

namespace qv::sheets {

// Western (charset 0): the 129 characters, æ and œ twice, ÷ among them. Central
// European (charset 238): the 123 characters, Polish letters, then each Slovak and
// Czech capital followed by its small letter.
QString SheetLetterTable(int fontCharset);

// Whether c is in the table.
inline bool IsSheetLetter(const QString& table, QChar c) { return table.contains(c); }

} // namespace qv::sheets
