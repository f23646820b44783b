#pragma once
// Pictures: the picture holder, the image and the picture box.
#include "Control.h"
#include <QIcon>
#include <QPixmap>
#include <memory>
#include <optional>
#include <vector>

class QSvgRenderer;

namespace qv {

struct SvgWord;

// Picture holder shared by Image and PictureBox: a bitmap or an SVG.
class PictureData {
public:
    // False when the file cannot be read as a picture. A picture shown at its own size
    // is decoded whole.
    bool load(const QString& path);
    // A picture shown stretched into a box (device pixels) is decoded at most at the
    // box's size and its own. A box with no size yet decodes nothing: the picture is
    // decoded when it is first drawn, at the size it is drawn.
    bool load(const QString& path, QSize box);
    void clear();
    bool isNull() const;
    QSizeF naturalTwips() const;       // size at 15 twips a pixel
    // Draws into target; a picture decoded smaller than target needs is decoded again
    // at that size first.
    void paint(QPainter& p, const QRectF& target) const;
    // A picture decoded larger than box lets its pixels go: it is decoded again when
    // next drawn, at the size drawn.
    void fitInto(QSize box);
    QString path() const { return m_path; }
    QSize decodedSize() const { return m_pixmap.size(); }
    // The parsed drawing (SVG) it shows, or null: the program's own drawings are parsed
    // once and shared, a drawing from a file is read at every load.
    const QSvgRenderer* drawing() const { return m_svg.get(); }
private:
    bool load(const QString& path, std::optional<QSize> box);
    bool decode(QSize size) const;
    void renderSvg(QPainter& p, const QRectF& target) const;
    mutable QPixmap m_pixmap;
    QSize m_natural;
    std::shared_ptr<QSvgRenderer> m_svg;
    std::shared_ptr<const std::vector<SvgWord>> m_svgWords;   // drawn over m_svg's shapes
    mutable QPixmap m_svgDrawn;   // the drawing as shown whole again at one size
    mutable QSize m_svgWholeAt;   // the size it was last drawn whole at (device pixels)
    QString m_path;
};

// Image
class VbImage : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbImage(Form* form, QWidget* container = nullptr);
    // Loads a picture from a file or resource path (":/pictures/..."); raises 53 when
    // missing and 481 when not a picture. "" clears it.
    void setPicture(const QString& path);
    bool trySetPicture(const QString& path);   // no error; false when not loaded
    QString Picture() const { return m_picture.path(); }
    bool hasPicture() const { return !m_picture.isNull(); }
    const PictureData& pictureData() const { return m_picture; }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool s);
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int b) { m_border = b; update(); }
    void copyFrom(const VbControl& other) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void fitToPicture();
    PictureData m_picture;
    bool m_stretch = false;
    int m_border = 0;
};

// Picture box: a container that can also show a picture and be drawn on
class VbPictureBox : public QWidget, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbPictureBox(Form* form, QWidget* container = nullptr);
    void setPicture(const QString& path);
    bool trySetPicture(const QString& path);
    bool AutoRedraw() const { return true; }
    int BorderStyle() const { return m_border; }
    void setBorderStyle(int b) { m_border = b; update(); }
    void setBackColor(const QColor& c) override;
    double ScaleWidth() const { return Width() - (m_border ? 60 : 0); }
    double ScaleHeight() const { return Height() - (m_border ? 60 : 0); }
    void copyFrom(const VbControl& other) override;
    // Optional painter the window supplies for its own drawing.
    std::function<void(QPainter&)> Paint;
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
private:
    PictureData m_picture;
    int m_border = 1;
};

// A drawing (SVG) as a button's icon or a mouse pointer, drawn by the program itself at
// the size asked, fitted with its proportions kept, as Qt's own SVG icons are; a disabled
// button's icon gets the style's greyed look. Qt's SVG icon plugin and its plugin search
// stay unloaded. Any other picture is handed to QIcon as it is.
QIcon DrawingIcon(const QString& path);
// The picture fitted into box (its proportions kept); null when it cannot be read.
QPixmap DrawingPixmap(const QString& path, QSize box);

} // namespace qv
