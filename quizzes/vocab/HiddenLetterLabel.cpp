/*
 * Measures and paints a caption in which hidden letters take the width of an "X"; a caption
 * without any goes to the base label's painting, the others are drawn here on one line from the
 * left edge.
 */
#include "HiddenLetterLabel.h"
#include <QFontMetricsF>
#include <QPainter>

namespace qv::vocab {

int HiddenLetterLabel::captionWidthPixels() const
{
    QString measured = Caption();
    measured.replace(QChar(kHiddenLetter), u'X');
    return qRound(QFontMetricsF(font()).horizontalAdvance(measured));
}

void HiddenLetterLabel::paintEvent(QPaintEvent* e)
{
    const QString caption = Caption();
    if (!caption.contains(QChar(kHiddenLetter))) {
        VbLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    if (BackStyle() == 1) p.fillRect(rect(), BackColor());
    p.setFont(font());
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF fm(font());
    const double boxWidth = fm.horizontalAdvance(u'X');
    // Centres the line vertically: with height 30, font height 20 and ascent 16 the baseline is at
    // 21.
    const double baseline = (height() - fm.height()) / 2 + fm.ascent();
    // A font that reports no capital height would give flat boxes, so part of the ascent stands
    // in.
    const double capHeight = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.7;
    double x = 1;
    QPen pen(ForeColor());
    pen.setWidthF(1);
    p.setPen(pen);
    for (QChar c : caption) {
        if (c == QChar(kHiddenLetter)) {
            // A little inset, so boxes side by side stay apart.
            const double inset = std::max(1.0, boxWidth * 0.12);
            p.drawRect(QRectF(x + inset, baseline - capHeight, boxWidth - 2 * inset, capHeight));
            x += boxWidth;
        } else {
            p.drawText(QPointF(x, baseline), QString(c));
            x += fm.horizontalAdvance(c);
        }
    }
}

} // namespace qv::vocab
