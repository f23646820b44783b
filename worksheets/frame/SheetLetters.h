#pragma once
// The characters that count as letters on the worksheets: a table of its own, not the
// games' alphabet nor the word games' lists. Membership is exact and case-sensitive;
// digits count as letters.
//
//   const QString letters = SheetLetterTable(ExerciseCharset());
//   for (QChar c : SheetText(answer))                 // composed first: "e" + "´" is "é"
//       if (IsSheetLetter(letters, c)) grid += SheetCapital(c);
#include <QString>

namespace qv::sheets {

// Western (charset 0): the 129 characters, æ and œ twice, ÷ among them. Central
// European (charset 238): the 123 characters, Polish letters, then each Slovak and
// Czech capital followed by its small letter.
QString SheetLetterTable(int fontCharset);

// Whether c is in the table.
inline bool IsSheetLetter(const QString& table, QChar c) { return table.contains(c); }

// Whether c is a letter of the teacher's text that the table lacks (a Czech ř or ů on a
// Central European sheet, ł on a Western one, a combining mark left after composing).
// Such a letter belongs to its word as any letter does: no sheet drops it or breaks a
// word at it. Where a sheet hides or counts letters it stays as given, visible, as the
// activities leave it.
inline bool IsOtherLetter(const QString& table, QChar c)
{
    return (c.isLetter() || c.isMark()) && !IsSheetLetter(table, c);
}

// Whether c belongs to a word: a letter of the table or a letter it lacks.
inline bool IsWordLetter(const QString& table, QChar c) { return IsSheetLetter(table, c) || IsOtherLetter(table, c); }

// The characters that make a text's words: the table and the letters of the text that it
// lacks (for a split that takes a word as a run of the characters of a list).
QString WordLetters(const QString& table, const QString& text);

// A text as the sheets read it for letters: composed (NFC), so that an accented letter
// typed as a letter and a combining mark is the table's one character.
QString SheetText(const QString& text);

// The capital a sheet prints for a letter: the board capitals of the letter games (the
// six Central European small letters by their table, the others by the ordinary upper
// case; digits, "ß" and "÷" stay as they are).
QChar SheetCapital(QChar c);
QString SheetCapitals(const QString& text);

} // namespace qv::sheets
