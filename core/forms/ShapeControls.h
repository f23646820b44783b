/*
 * Two widgets that draw simple figures on a form: a shape fitted to its widget's rectangle and a
 * straight line between two points. The shape's setters store a value and ask for a repaint, and
 * painting reads the values back, keeping a pixmap for hatched fills. The line works the other way
 * round: its end points are the source and the widget's geometry is computed from them, so each
 * end point setter goes through setEnds.
 */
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
    // Each setter draws again only when the value changes.
    void setShape(int s) { change(m_shape, s); }
    int FillStyle() const { return m_fillStyle; }       // 0 solid, 1 transparent
    void setFillStyle(int s) { change(m_fillStyle, s); }
    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor& c) { change(m_fill, c); }
    int BackStyle() const { return m_backStyle; }        // 0 transparent, 1 opaque
    void setBackStyle(int s) { change(m_backStyle, s); }
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor& c) { change(m_border, c); }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w) { change(m_borderWidth, w); }
    int BorderStyle() const { return m_borderStyle; }    // 0 none, 1 solid
    void setBorderStyle(int s) { change(m_borderStyle, s); }
    void setBackColor(const QColor& c) override { VbControl::setBackColor(c); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    template <class T> void change(T& member, const T& value)
    {
        // The value is stored first and painted later: update() only queues a paint event, so
        // several setters in a row normally end in one repaint with the final values.
        if (member == value) return;
        member = value;
        update();
    }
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
        // Compares every field, so a value that draw() starts to use must be added here too, or
        // the old hatch stays on screen.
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
    void setX1(double v) { setEnds(v, m_y1, m_x2, m_y2); }
    void setX2(double v) { setEnds(m_x1, m_y1, v, m_y2); }
    void setY1(double v) { setEnds(m_x1, v, m_x2, m_y2); }
    void setY2(double v) { setEnds(m_x1, m_y1, m_x2, v); }
    void setEnds(double x1, double y1, double x2, double y2);
    QColor BorderColor() const { return m_color; }
    void setBorderColor(const QColor& c)
    {
        if (c == m_color) return;
        m_color = c;
        update();
    }
    int BorderWidth() const { return m_borderWidth; }
    // At least 1. The width also sets the margin placeLine leaves round the ends, 4 pixels on each
    // side for width 3, so the geometry must be worked out again.
    void setBorderWidth(int w) { m_borderWidth = std::max(1, w); placeLine(); }
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void placeLine(bool redraw = true);
    // In twips and relative to the parent, not to this widget: paintEvent converts them to pixels
    // and subtracts pos().
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    int m_borderWidth = 1;
};

} // namespace qv
