#include "ShapeControls.h"
#include "Form.h"
#include "core/runtime/Conversions.h"
#include <QPainter>

namespace qv {

// ---------------------------------------------------------------- Shape

VbShape::VbShape(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Shape, this, container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_back = Qt::white;
}

void VbShape::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbShape*>(&other)) {
        m_shape = o->m_shape; m_fillStyle = o->m_fillStyle; m_backStyle = o->m_backStyle;
        m_fill = o->m_fill; m_border = o->m_border; m_borderWidth = o->m_borderWidth; m_borderStyle = o->m_borderStyle;
        update();
    }
}

// A hatched shape is drawn once into a picture of its own and copied from there while
// nothing about it changes: Qt fills a pattern of more than a few dozen rows on a pool
// of threads, so that drawing it again at every step of an animation near it would wake
// them all each time.
void VbShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!patterned()) {
        m_hatch = QPixmap();
        draw(p);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const HatchKey key {size(), ratio, m_shape, m_fillStyle, m_backStyle, m_borderWidth, m_borderStyle,
                        m_fill.rgba(), m_border.rgba(), m_back.rgba()};
    if (m_hatch.isNull() || !(key == m_hatchKey)) {
        m_hatch = QPixmap(size() * ratio);
        m_hatch.setDevicePixelRatio(ratio);
        m_hatch.fill(Qt::transparent);
        QPainter cache(&m_hatch);
        draw(cache);
        m_hatchKey = key;
    }
    p.drawPixmap(0, 0, m_hatch);
}

bool VbShape::patterned() const { return m_fillStyle >= 2 && m_fillStyle <= 7; }

void VbShape::draw(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect());
    const double bw = m_borderStyle ? std::max(1, m_borderWidth) : 0;
    r.adjust(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (m_shape == Square || m_shape == Circle || m_shape == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double radius = std::min(r.width(), r.height()) / 6.0;
    const auto outline = [&] {
        switch (m_shape) {
        case Oval: case Circle: p.drawEllipse(r); break;
        case RoundedRectangle: case RoundedSquare: p.drawRoundedRect(r, radius, radius); break;
        default: p.drawRect(r); break;
        }
    };
    // The fill styles after solid (0) and transparent (1): lines in the fill colour over
    // the back colour (when the back is opaque).
    static const Qt::BrushStyle kPatterns[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern,
                                               Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (patterned() && m_backStyle == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_back);
        outline();
    }
    QBrush brush = Qt::NoBrush;
    if (m_fillStyle == 0) brush = QBrush(m_fill);
    else if (patterned()) brush = QBrush(m_fill, kPatterns[m_fillStyle - 2]);
    else if (m_backStyle == 1) brush = QBrush(m_back);
    p.setBrush(brush);
    QPen pen = m_borderStyle ? QPen(m_border, bw) : QPen(Qt::NoPen);
    if (m_borderStyle == 3) pen.setStyle(Qt::DotLine);   // a dotted border
    p.setPen(pen);
    outline();
}

// ---------------------------------------------------------------- Line

VbLine::VbLine(Form* form, QWidget* container) : QWidget(nullptr), VbControl(form, ControlKind::Line, this, container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VbLine::setEnds(double x1, double y1, double x2, double y2)
{
    // The same ends again (an animation's tick sets them all) draw nothing.
    const bool same = x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2;
    m_x1 = x1; m_y1 = y1; m_x2 = x2; m_y2 = y2;
    placeLine(!same);
}

void VbLine::placeLine(bool redraw)
{
    const int pad = m_borderWidth + 1;
    const int l = TwipsToPixels(std::min(m_x1, m_x2)) - pad;
    const int t = TwipsToPixels(std::min(m_y1, m_y2)) - pad;
    const int r = TwipsToPixels(std::max(m_x1, m_x2)) + pad;
    const int b = TwipsToPixels(std::max(m_y1, m_y2)) + pad;
    setGeometry(l, t, r - l + 1, b - t + 1);
    m_left = std::min(m_x1, m_x2);
    m_top = std::min(m_y1, m_y2);
    m_width = std::fabs(m_x2 - m_x1);
    m_height = std::fabs(m_y2 - m_y1);
    if (redraw) update();   // a move alone redraws where it was and where it is
}

void VbLine::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbLine*>(&other)) {
        m_color = o->m_color;
        m_borderWidth = o->m_borderWidth;
        setEnds(o->m_x1, o->m_y1, o->m_x2, o->m_y2);
    }
}

void VbLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_color, m_borderWidth, Qt::SolidLine, Qt::RoundCap));
    const QPoint o = pos();
    p.drawLine(QPointF(TwipsToPixels(m_x1) - o.x(), TwipsToPixels(m_y1) - o.y()),
               QPointF(TwipsToPixels(m_x2) - o.x(), TwipsToPixels(m_y2) - o.y()));
}

} // namespace qv
