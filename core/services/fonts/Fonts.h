#pragma once
#include <QString>

namespace qv {

class Form;

// Every text control of the window (and its picture boxes) gets "Arial" in the charset in force.
void SetFormFonts(Form& f);
// The font size (points, whole) at which a text fits a box (twips) starting from startSize.
int FitFontSize(const QString& text, double boxWidth, double boxHeight, double startSize, int bold);
// The same for long texts.
int FitFontSizeLong(const QString& text, double boxWidth, double boxHeight, double startSize, int bold);
// Lower case, with the Central European capitals of the charset-238 builds.
QString LowerCaseText(const QString& text);

} // namespace qv
