#include "LabelInk.h"
#include "WindowFit.h"
#include "core/forms/Controls.h"
#include "core/forms/Form.h"
#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <vector>

namespace qvtest {

LabelInk InkOf(const qv::Form& form, qv::VbLabel& label)
{
    LabelInk ink;
    const QString text = label.text();
    if (text.trimmed().isEmpty() || !label.Visible()) return ink;

    // The label drawing itself uncut: for a moment it stands larger by `pad` all round,
    // margins as large keeping its text where it stood, and draws itself with its text
    // and without it.
    const int pad = 2 * QFontMetrics(label.font()).height();
    const QRect place = label.geometry();
    const QMargins margins = label.contentsMargins();
    label.setContentsMargins(margins + QMargins(pad, pad, pad, pad));
    label.setGeometry(place.adjusted(-pad, -pad, pad, pad));
    const QImage drawn = label.grab().toImage();
    label.QLabel::setText(QString());
    const QImage blank = label.grab().toImage();
    label.QLabel::setText(text);
    label.setGeometry(place);
    label.setContentsMargins(margins);

    // Where its ink stands in the window's device pixels.
    const qreal dpr = drawn.devicePixelRatio();
    const QPoint corner = label.mapTo(&form, QPoint(-pad, -pad));
    const QPoint origin(int(std::lround(corner.x() * dpr)), int(std::lround(corner.y() * dpr)));
    std::vector<QPoint> inked;
    QRect device;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                inked.push_back(origin + QPoint(x, y));
                device |= QRect(inked.back(), QSize(1, 1));
            }
    ink.pixels = int(inked.size());
    if (ink.pixels == 0) return ink;
    ink.whole = QRect(QPoint(int(std::floor(device.left() / dpr)), int(std::floor(device.top() / dpr))),
                      QPoint(int(std::floor(device.right() / dpr)), int(std::floor(device.bottom() / dpr))));

    // That part of the window as it shows with the label, and without it.
    auto& window = const_cast<qv::Form&>(form);
    const QRect part = ink.whole.intersected(window.rect());
    if (part.isEmpty()) {
        ink.unseen = ink.pixels;   // all of it outside the window
    } else {
        const QImage with = window.grab(part).toImage();
        label.setVisible(false);
        const QImage without = window.grab(part).toImage();
        label.setVisible(true);
        const QPoint from(int(std::lround(part.left() * dpr)), int(std::lround(part.top() * dpr)));
        for (const QPoint& at : inked) {
            const QPoint in = at - from;
            if (!with.rect().contains(in) || with.pixel(in) == without.pixel(in)) ++ink.unseen;
        }
    }
    if (ink.unseen > 0)
        ink.problem = QStringLiteral("%1 \"%2\": %3 of %4 px of its letters unseen (ink %5,%6 %7x%8)")
                          .arg(ControlName(label), QString(text).replace(u'\n', u' '))
                          .arg(ink.unseen)
                          .arg(ink.pixels)
                          .arg(ink.whole.x())
                          .arg(ink.whole.y())
                          .arg(ink.whole.width())
                          .arg(ink.whole.height());
    return ink;
}

} // namespace qvtest
