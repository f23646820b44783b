#pragma once
#include <QString>
#include <cstdint>

namespace qv {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double x);
// RoundHalfEven into a 32-bit whole number; raises 6 (overflow) outside its range.
int32_t CLng(double x);
// RoundHalfEven into a 16-bit whole number; raises 6 outside -32768..32767.
int16_t CInt(double x);
// Whole part rounded down (Int(x)).
double IntPart(double x);
// Whole part towards zero (Fix(x)).
double FixPart(double x);

// The text without the blanks at its start and end (Trim), or at its start (LTrim):
// blanks only, not TABs or line ends.
QString TrimBlanks(const QString& text);
QString LTrimBlanks(const QString& text);

// Reads the number at the start of a text the way the exercise files expect:
// leading blanks, TABs and line feeds skipped, blanks inside the number ignored,
// optional sign, digits, optional point and digits, optional exponent; reading
// stops at the first character that cannot belong to the number; no digits = 0.
// "&H1F" and "&O17" read as hexadecimal and octal.
double Val(const QString& text);

// Text to number for an assignment into a numeric variable: like Val but the whole
// text (trimmed) must be a number, else error 13.
double CDblStrict(const QString& text);

// Locale-free number writer: whole numbers without a point, others with up to 15
// significant digits and a point (".5" style kept for values between -1 and 1).
QString NumberText(double x);
// Appends NumberText(x) to `out` (a whole number without a text of its own).
void AppendNumberText(QString& out, double x);

// Pixel of a twip value at 15 twips a pixel, halves to even.
int TwipsToPixels(double twips);
inline double PixelsToTwips(int px) { return px * 15.0; }

} // namespace qv
