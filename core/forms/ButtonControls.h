#pragma once
// Buttons: command buttons, option buttons and check boxes.
#include "Control.h"
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

class QPainter;

namespace qv {

class VbLabel;
class CaptionFocusFrame;

// The focus frame the learner sees: a dotted line, in the caption's colour (the style's
// own mark of the focus is too faint to see at a glance), drawn around r.
void DrawFocusFrame(QPainter& p, const QRect& r, const QColor& colour);
// Where a button's focus frame stands in its area: four pixels inside its edge, or nearer
// the edge on the side where its caption's ink (glyphs, in the area's coordinates) would
// meet it there (a small button's large caption), clear of the caption wherever the
// button leaves room for it.
QRect ButtonFrameClearOf(const QRect& area, const QRect& glyphs);

// Command button
class VbCommandButton : public QPushButton, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbCommandButton(Form* form, QWidget* container = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Default() const { return m_default; }
    void setDefault(bool d) { m_default = d; }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool c) { m_cancel = c; }
    // A graphical button shows its picture.
    void setPicture(const QString& path);
    void setBackColor(const QColor& c) override;
    void copyFrom(const VbControl& other) override;
    void setFocusNow() { setFocus(); }
    // The font its caption is drawn in: its own, or where the caption would not fit
    // across the button (a longer word of another language), as much smaller as it
    // takes, down to a readable floor (9 pixels; three quarters of its own font where
    // that is smaller, as in a window laid out smaller than its design).
    QFont shownFont() const;
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
private:
    QString m_caption;
    bool m_default = false, m_cancel = false;
    // Space went down on the button with its frame showing: its release clicks.
    bool m_spacePressed = false;
    // The last fit: for this caption, width and font, this font.
    mutable QString m_fitKey;
    mutable QFont m_fitFont;
};

// Option button
class VbOptionButton : public QRadioButton, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbOptionButton(Form* form, QWidget* container = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    bool Value() const { return isChecked(); }
    void setValue(bool v);
    void copyFrom(const VbControl& other) override;
    // The label that shows the option's caption beside its round button (the option itself
    // narrowed to the button), or nullptr: the option's focus frame is drawn around it.
    VbLabel* captionLabel() const;
protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
private:
    void refreshCaptionFrame();
    QPointer<CaptionFocusFrame> m_captionFrame;
};

// Check box (Value 0 unchecked, 1 checked)
class VbCheckBox : public QCheckBox, public VbControl {
public:
    using VbControl::setVisible;
    using VbControl::setEnabled;
    explicit VbCheckBox(Form* form, QWidget* container = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
    void copyFrom(const VbControl& other) override;
protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
};

} // namespace qv
