/*
 * Lays texts out in a Qt font of whole pixels and scales the result by 15 to twips. Width and
 * height requests share a cache with one metrics object per pixel size, bold and italic, so each
 * font is built once. The measurer is created on the first request and can be replaced.
 */
#include "TextMeasurer.h"
#include "core/runtime/Conversions.h"
#include <QFontMetrics>
#include <QHash>
#include <map>
#include <tuple>

namespace qv {
namespace {

class FontMeasurer : public TextMeasurer {
public:
    double TextWidth(const QString& text, const MeasureFont& font) const override
    {
        // Fitting measures the same words at the same sizes again and again: each text
        // is shaped once per font, its width kept (a bounded store, emptied when full).
        Fonted& f = fonted(font);
        const auto known = f.widths.constFind(text);
        if (known != f.widths.cend())
            return *known * 15.0;
        int widest = 0;
        for (const QString& line : TextLines(text))
            widest = std::max(widest, f.metrics.horizontalAdvance(line));
        // This font's whole store goes at once, before the insert, so it never holds more than
        // 20000 texts.
        if (f.widths.size() >= kKeptWidths)
            f.widths.clear();
        f.widths.insert(text, widest);
        return widest * 15.0;
    }

    double TextHeight(const QString& text, const MeasureFont& font) const override
    {
        // The lines counted as TextLines splits them, without making them.
        qsizetype lines = 1;
        // Must agree with TextLines: "a\r\nb\r" gives 3 both ways, the last line being empty.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r') {
                ++lines;
                if (i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
            } else if (text[i] == u'\n') {
                ++lines;
            }
        }
        return static_cast<double>(lines) * fonted(font).height * 15.0;
    }

private:
    static constexpr qsizetype kKeptWidths = 20000;
    struct Fonted {
        QFontMetrics metrics;
        int height;                   // a line's height in pixels
        QHash<QString, int> widths;   // widest line in pixels, by text
    };
    Fonted& fonted(const MeasureFont& font) const
    {
        // Keyed by pixels, not points: 9.75 and 10 points both come to 13 pixels and share an
        // entry. Map nodes stay put, so the returned reference survives later insertions.
        const auto key = std::make_tuple(FontPixelSize(font.points), font.bold, font.italic);
        auto it = m_cache.find(key);
        if (it == m_cache.end()) {
            const QFontMetrics metrics(MeasuringFont(font));
            it = m_cache.emplace(key, Fonted{metrics, metrics.height(), {}}).first;
        }
        return it->second;
    }
    mutable std::map<std::tuple<int, bool, bool>, Fonted> m_cache;
};

std::unique_ptr<TextMeasurer>& current()
{
    static std::unique_ptr<TextMeasurer> m;
    return m;
}

} // namespace

TextMeasurer& textMeasurer()
{
    auto& m = current();
    if (!m)
        m = std::make_unique<FontMeasurer>();
    return *m;
}

// Destroys the measurer in use, so a reference taken from textMeasurer() must not be kept across
// this call.
void setTextMeasurer(std::unique_ptr<TextMeasurer> measurer)
{
    current() = std::move(measurer);
}

int FontPixelSize(double points)
{
    return std::max(1, static_cast<int>(RoundHalfEven(points * 20.0 / 15.0)));
}

QFont MeasuringFont(const MeasureFont& font)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(FontPixelSize(font.points));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

QStringList TextLines(const QString& text)
{
    QString t = text;
    // CR LF goes first; replaced after the single CR, it would count as two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return t.split(u'\n');
}

} // namespace qv
