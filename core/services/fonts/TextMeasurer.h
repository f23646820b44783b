#pragma once
#include <QFont>
#include <QStringList>
#include <QString>
#include <memory>

namespace qv {

// The font a text is measured in: Arial at a size in points.
struct MeasureFont {
    double points = 9.75;
    bool bold = true;
    bool italic = false;
};

// Measures texts in twips at a fixed 96 dpi (15 twips a pixel), so that the offscreen
// platform, a virtual display and a desktop fit texts alike.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of the widest line of the text (lines end at CR LF, CR or LF).
    virtual double TextWidth(const QString& text, const MeasureFont& font) const = 0;
    // Height of the text: one line height per line ("" and a text without breaks: one line).
    virtual double TextHeight(const QString& text, const MeasureFont& font) const = 0;
};

// The measurer in use (by default the real fonts, "Arial" as fontconfig resolves it).
TextMeasurer& textMeasurer();
// Replaces the measurer (tests install fixed-width fakes); nullptr puts back the font measurer.
void setTextMeasurer(std::unique_ptr<TextMeasurer> measurer);

// The font the controls show at that size: points x 20 / 15 pixels, halves to even, at least 1.
QFont MeasuringFont(const MeasureFont& font);
int FontPixelSize(double points);

// The lines of a text as a label shows them (CR LF, CR and LF each end a line).
QStringList TextLines(const QString& text);

} // namespace qv
