#pragma once
// The blank form of an answer on the letter sheets: a blank for every sheet letter,
// every other character as it stands. It is kept in a working form that is measured
// and broken into lines, and printed in its display form:
//
//   const QString working = BlankPattern(answer, letters);         // "XlXlXl-lXl"
//   FitPrinterText(p, working, width, height, CInt(12 * s), 0,    // breaks at spaces, and
//                  [&](qsizetype i) { return PatternBreakBefore(working, i); });   // between blanks
//   print(BlankPatternDisplay(st.PrintLines(1)));                  // "_ _ _ - _ "
//
// In the working form a letter is "Xl" (the width of a blank) and any other character
// c is c followed by "l", so a line can only break where the answer has a space, or
// (a word too long for any line) between two blanks or characters.
#include <QString>

namespace qv::sheets {

// How a space of the answer stands in the working form.
enum class PatternSpace {
    AsCharacter,   // like any other character: " l" (Word Snake)
    Doubled,       // two spaces (Type)
};

// The working form of the answer's pattern (the answer as given: callers trim it or not).
QString BlankPattern(const QString& answer, const QString& letterTable,
                     PatternSpace space = PatternSpace::AsCharacter);

// The display form of a working form, or of one of its lines: every "Xl" an underscore
// and a space, then every other "l" a space.
QString BlankPatternDisplay(const QString& working);

// Whether a working form may be broken between characters before its character at i:
// before a blank or a character of the answer, never inside one. A word too long for
// its line at the smallest size is cut there, so no line ends in half a blank (an "X"
// that its display would print).
bool PatternBreakBefore(const QString& working, qsizetype i);

} // namespace qv::sheets
