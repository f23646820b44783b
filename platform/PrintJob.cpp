#include "PrintJob.h"
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace qv::platform {

QFont TwipsFont(const PrintFont& font)
{
    QFont f(font.name);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setStrikeOut(font.strikethrough);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void PaintPrintedPage(QPainter& painter, const PrintedPage& page)
{
    painter.save();
    const QPaintDevice* device = painter.device();
    if (device) painter.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
    painter.setPen(Qt::black);
    for (const PrintedText& t : page) {
        const QFont f = TwipsFont(t.font);
        painter.setFont(f);
        painter.drawText(QPointF(t.x, t.y + QFontMetricsF(f).ascent()), t.text);
    }
    painter.restore();
}

} // namespace qv::platform
