#pragma once
#include "TextMeasurer.h"
#include <QString>

namespace qv {

class Form;

// The character the word games show for a hidden letter; fitting measures it as an "X".
inline constexpr char16_t kMaskCharacter = 12;
// The text with that character, should a file hold one, as a blank: a line that marks
// its hidden letters with it would take one in the text itself for a gap no letter fills.
inline QString MaskCharacterAsBlank(QString text)
{
    text.replace(QChar(kMaskCharacter), QLatin1Char(' '));
    return text;
}
// No fitting goes below this size (points).
inline constexpr double kSmallestFontSize = 1.0;
// FitFontSizeLong stops shrinking here (points).
inline constexpr double kSmallestLongFontSize = 2.0;

// Every label, text box, button, option button, check box, list and picture box of the
// window gets "Arial" in the charset in force; sizes, bold and italic stay as they are.
void SetFormFonts(Form& f);

// The largest font size (whole points, halves to even) at which a caption or short text
// fits a box (twips) when it is broken into lines greedily at spaces: each line within
// 90 % of the box's width, all lines within 90 % of its height. A text that fits on one
// line takes the start size whatever the box's height. The size is the first one,
// going down in half points from startSize, at which the text fits; 1 point when none.
int FitFontSize(const QString& text, double boxWidth, double boxHeight, double startSize, int bold);

// The same for whole exercise texts: lines within 95 % of the width, looking at most
// 150 characters ahead for a line's end; the search stops at 2 points, where the last
// layout is taken whether it fits or not.
int FitFontSizeLong(const QString& text, double boxWidth, double boxHeight, double startSize, int bold);

// FitFontSizeLong raised to `floor` when it ends below it (the word games' texts
// never go below their floor); a start on or below the floor is not fitted at all.
double FitFontSizeLongAtLeast(const QString& text, double boxWidth, double boxHeight, double startSize, int bold,
                              double floor);

// Lower case, with the Central European capitals (Ą Ł Ź Ż Ť Ľ) lowered whatever the
// system's case mapping gives when the exercise's letters are Central European
// (ExerciseCharset 238: a Polish or Slovak exercise in any edition).
QString LowerCaseText(const QString& text);

// The capital a game board, a key pad or a worksheet shows for a character: the small
// letters of code page 1250 whose capital the Central European builds set by table
// (a ogonek, l stroke, z acute, z dot, l caron, t caron) get it, "ß" and "÷" stay as
// they are, and every other character takes its own one-character upper case. Case
// changes go character by character, so a text keeps its length ("ß" never becomes
// "SS").
QChar BoardCapital(QChar c);
QString BoardCapitals(const QString& text);

} // namespace qv
