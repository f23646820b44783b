#include "TextMeasurer.h"
#include "core/runtime/Conversions.h"
#include <QFontMetrics>
#include <map>
#include <tuple>

namespace qv {
namespace {

class FontMeasurer : public TextMeasurer {
public:
    double TextWidth(const QString& text, const MeasureFont& font) const override
    {
        const QFontMetrics& fm = metrics(font);
        int widest = 0;
        for (const QString& line : TextLines(text))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest * 15.0;
    }

    double TextHeight(const QString& text, const MeasureFont& font) const override
    {
        return static_cast<double>(TextLines(text).size()) * metrics(font).height() * 15.0;
    }

private:
    const QFontMetrics& metrics(const MeasureFont& font) const
    {
        const auto key = std::make_tuple(FontPixelSize(font.points), font.bold, font.italic);
        auto it = m_cache.find(key);
        if (it == m_cache.end())
            it = m_cache.emplace(key, QFontMetrics(MeasuringFont(font))).first;
        return it->second;
    }
    mutable std::map<std::tuple<int, bool, bool>, QFontMetrics> m_cache;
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
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return t.split(u'\n');
}

} // namespace qv
