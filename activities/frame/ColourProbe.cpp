/*
 * Answers colour reads from an offscreen snapshot of part of a window. The snapshot does not
 * follow later changes in the window, so it has to be composed again after controls move.
 */
#include "ColourProbe.h"
#include "core/runtime/Conversions.h"
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace qv::activity {

namespace {
int Pixel(double twips) { return static_cast<int>(std::floor(twips / 15.0)); }
} // namespace

void ColourProbe::compose(double left, double top, double right, double bottom)
{
    const QRect wanted(QPoint(Pixel(left), Pixel(top)), QPoint(Pixel(right), Pixel(bottom)));
    m_area = wanted.intersected(m_window.rect());
    if (m_area.isEmpty()) {
        m_image = QImage();
        return;
    }
    m_image = QImage(m_area.size(), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(1);
    m_image.fill(Qt::black);
    m_window.render(&m_image, QPoint(0, 0), QRegion(m_area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

uint32_t ColourProbe::at(double x, double y)
{
    const QPoint p(Pixel(x), Pixel(y));
    if (!m_window.rect().contains(p)) return 0;
    // This replaces the larger snapshot with a single pixel, so the next read elsewhere composes
    // again.
    if (m_image.isNull() || !m_area.contains(p)) compose(x, y, x, y);
    if (m_image.isNull()) return 0;
    return m_image.pixel(p - m_area.topLeft()) & 0xFFFFFFu;
}

} // namespace qv::activity
