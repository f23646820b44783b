#pragma once
// Shapes and lines.
#include "Control.h"
#include <QPixmap>

namespace qv {

// Shape
class VbShape : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    enum ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit VbShape(Form* form, QWidget* container = nullptr);
    int Shape() const { return m_shape; }
    void setShape(int s) { m_shape = s; update(); }
    int FillStyle() const { return m_fillStyle; }       // 0 solid, 1 transparent
    void setFillStyle(int s) { m_fillStyle = s; update(); }
    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& c) { m_fill = c; update(); }
    int BackStyle() const { return m_backStyle; }        // 0 transparent, 1 opaque
    void setBackStyle(int s) { m_backStyle = s; update(); }
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor& c) { m_border = c; update(); }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { m_borderWidth = w; update(); }
    int BorderStyle() const { return m_borderStyle; }    // 0 none, 1 solid
    void setBorderStyle(int s) { m_borderStyle = s; update(); }
    void setBackColor(const QColor& c) override { VbControl::setBackColor(c); update(); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    bool patterned() const;
    void draw(QPainter& p) const;
    int m_shape = 0, m_fillStyle = 1, m_backStyle = 0, m_borderWidth = 1, m_borderStyle = 1;
    QColor m_fill = Qt::black, m_border = Qt::black;
    // A hatched shape as last drawn, and what it was drawn from.
    struct HatchKey {
        QSize size;
        qreal ratio = 0;
        int shape = 0, fillStyle = 0, backStyle = 0, borderWidth = 0, borderStyle = 0;
        QRgb fill = 0, border = 0, back = 0;
        bool operator==(const HatchKey&) const = default;
    };
    QPixmap m_hatch;
    HatchKey m_hatchKey;
};

// Line, placed by its two end points
class VbLine : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbLine(Form* form, QWidget* container = nullptr);
    double X1() const { return m_x1; }
    double X2() const { return m_x2; }
    double Y1() const { return m_y1; }
    double Y2() const { return m_y2; }
    void setX1(double v) { m_x1 = v; placeLine(); }
    void setX2(double v) { m_x2 = v; placeLine(); }
    void setY1(double v) { m_y1 = v; placeLine(); }
    void setY2(double v) { m_y2 = v; placeLine(); }
    void setEnds(double x1, double y1, double x2, double y2);
    QColor BorderColor() const { return m_color; }
    void setBorderColor(const QColor& c) { m_color = c; update(); }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { m_borderWidth = std::max(1, w); placeLine(); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void placeLine();
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_borderWidth = 1;
};

} // namespace qv
