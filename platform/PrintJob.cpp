#include "PrintJob.h"
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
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

namespace {

constexpr double kTwipsPerInch = 1440;

// Twips to the device's dots, per axis.
struct Dots {
    double x = 1, y = 1;
    QPointF at(double tx, double ty) const { return {tx * x, ty * y}; }
    QRectF rect(double tx, double ty, double tw, double th) const { return {tx * x, ty * y, tw * x, th * y}; }
};

// The font in points on the device: the same face as the twips font it was measured in.
QFont DeviceFont(const PrintFont& font)
{
    QFont f = TwipsFont(font);
    f.setPointSizeF(std::max(0.05, font.size));
    return f;
}

// The picture read at the size it is painted (a drawing is rendered sharp at that size).
QImage ReadPicture(const QString& path, QSize size)
{
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && !size.isEmpty() &&
        reader.format().toLower() == "svg")
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

void PaintPrintedPage(QPainter& painter, const PrintedPage& page)
{
    painter.save();
    Dots d;
    if (const QPaintDevice* device = painter.device()) {
        d.x = device->logicalDpiX() / kTwipsPerInch;
        d.y = device->logicalDpiY() / kTwipsPerInch;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PrintedPicture& pic : page.pictures) {
        const QRectF target = d.rect(pic.x, pic.y, pic.width, pic.height);
        const QSize size = target.size().toSize();
        QImage image = ReadPicture(pic.path, size);
        if (image.isNull()) image = ReadPicture(pic.placeholder, size);
        if (!image.isNull()) painter.drawImage(target, image);
    }
    // Lines half a point wide, at least one dot.
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, 10 * d.y));
    pen.setCapStyle(Qt::FlatCap);
    for (const PrintedLine& l : page.lines) {
        pen.setStyle(l.dashed ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(d.at(l.x1, l.y1), d.at(l.x2, l.y2));
    }
    painter.setPen(Qt::black);
    for (const PrintedText& t : page.texts) {
        const QFont f = DeviceFont(t.font);
        painter.setFont(f);
        // The text stands by its top at its place.
        const QFontMetricsF m(f, painter.device());
        painter.drawText(d.at(t.x, t.y) + QPointF(0, m.ascent()), t.text);
    }
    painter.restore();
}

} // namespace qv::platform
