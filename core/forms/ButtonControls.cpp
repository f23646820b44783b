#include "ButtonControls.h"
#include "Form.h"
#include "Guard.h"
#include "PictureControls.h"
#include "TextControls.h"
#include <QIcon>
#include <cmath>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qv {

// ---------------------------------------------------------------- CommandButton

namespace {

// Buttons take the focus from the keyboard (Tab) and from the window's code, not from a
// click: a click leaves the focus where it rests, so a stray Space or Return after it
// presses nothing.
constexpr Qt::FocusPolicy kButtonFocus = Qt::TabFocus;

bool IsPressKey(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Space || e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// A button draws its focus frame where the learner is to see its focus, and only there.
void ShowFocusAsItIs(QStyleOption& option, bool shown)
{
    if (shown)
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    else
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

// The focus frame the learner sees: a dotted line around the caption, in the caption's
// colour (the style's own mark of the focus is too faint to see at a glance).
void DrawFocusFrame(QStylePainter& p, const QWidget& w, QStyle::SubElement where, const QStyleOptionButton& option)
{
    QRect r = w.style()->subElementRect(where, &option, &w);
    if (where == QStyle::SE_PushButtonFocusRect) r = w.rect().adjusted(4, 4, -4, -4);
    if (r.width() < 3 || r.height() < 3) return;
    p.save();
    p.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// Draws a button as its style does, with its focus as the learner is to see it.
void DrawShowingFocus(QWidget& w, QStyleOptionButton& option, QStyle::ControlElement element,
                      QStyle::SubElement focusRect, bool shown)
{
    QStylePainter p(&w);
    ShowFocusAsItIs(option, shown);
    p.drawControl(element, option);
    if (shown) DrawFocusFrame(p, w, focusRect, option);
}

// Space on an option or a check box whose focus does not show is the window's, as every
// key the box does not take.
bool StrayPress(const VbControl& c, QKeyEvent* e)
{
    if (!IsPressKey(*e) || c.showsFocus()) return false;
    e->ignore();
    return true;
}

} // namespace

VbCommandButton::VbCommandButton(Form* form, QWidget* container)
    : QPushButton(nullptr), VbControl(form, ControlKind::CommandButton, this, container)
{
    setAutoDefault(false);
    setFocusPolicy(kButtonFocus);
}

void VbCommandButton::setCaption(const QString& c)
{
    m_caption = c;
    setText(c);
}

QFont VbCommandButton::shownFont() const
{
    const QFont own = font();
    if (!icon().isNull() || m_caption.isEmpty()) return own;
    const QString key = m_caption + QChar(0) + QString::number(width()) + QChar(0) + own.key();
    if (key == m_fitKey) return m_fitFont;
    const QString shown = ShownCaption(m_caption);
    // The room inside the button's frame, a little kept free on each side.
    const int room = width() - 6;
    // Smaller by a pixel at a time, to 9 pixels (about 7 points) at least; a button whose
    // own font is small (a window laid out smaller than its design) to three quarters
    // of it.
    const int floorPixels = std::min(9, int(std::ceil(0.75 * own.pixelSize())));
    QFont f = own;
    auto widest = [&shown](const QFont& font) {
        const QFontMetrics fm(font);
        int w = 0;
        for (const QString& line : shown.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    while (f.pixelSize() > floorPixels && widest(f) > room) f.setPixelSize(f.pixelSize() - 1);
    m_fitKey = key;
    m_fitFont = f;
    return f;
}

void VbCommandButton::paintEvent(QPaintEvent*)
{
    const QFont shown = shownFont();
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    ShowFocusAsItIs(option, showsFocus());
    if (shown.pixelSize() != font().pixelSize()) {
        p.setFont(shown);
        option.fontMetrics = QFontMetrics(shown);
    }
    p.drawControl(QStyle::CE_PushButton, option);
    if (showsFocus()) DrawFocusFrame(p, *this, QStyle::SE_PushButtonFocusRect, option);
}

void VbCommandButton::setPicture(const QString& path)
{
    if (path.isEmpty()) { setIcon(QIcon()); return; }
    setIcon(DrawingIcon(path));
    setIconSize(size() * 0.8);
}

void VbCommandButton::setBackColor(const QColor& c)
{
    VbControl::setBackColor(c);
    const QString sheet = QStringLiteral("QPushButton { background-color: %1; }").arg(c.name());
    if (styleSheet() != sheet) setStyleSheet(sheet);
}

void VbCommandButton::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbCommandButton*>(&other)) {
        setCaption(o->m_caption);
        setStyleSheet(o->styleSheet());
        setIcon(o->icon());
        setIconSize(o->iconSize());
    }
}

void VbCommandButton::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    fireMouse(MouseDown, e);
}

void VbCommandButton::mouseReleaseEvent(QMouseEvent* e)
{
    const bool inside = rect().contains(e->position().toPoint()) && e->button() == Qt::LeftButton && isDown();
    QPointer<QWidget> self(this);
    QPushButton::mouseReleaseEvent(e);
    if (!self) return;
    fireMouse(MouseUp, e);
    if (self && inside) fire(Click);
}

void VbCommandButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    fireMouse(MouseMove, e);
}

void VbCommandButton::focusInEvent(QFocusEvent* e)
{
    noteFocusIn(*e);
    QPushButton::focusInEvent(e);
    fire(GotFocus);
}

void VbCommandButton::focusOutEvent(QFocusEvent* e)
{
    noteFocusOut(*e);
    QPushButton::focusOutEvent(e);
    fire(LostFocus);
}

// Space and Return press the button whose focus the learner sees. Every other key, and
// those two on a button whose focus does not show, are the window's, as where no control
// has the focus (the window's preview has seen them already): Return presses its default
// button; the arrows move no focus.
void VbCommandButton::keyPressEvent(QKeyEvent* e)
{
    if (dispatchKey(e, true)) return;
    if (IsPressKey(*e) && showsFocus()) {
        fire(Click);
        return;
    }
    e->accept();
    if (m_form) m_form->keyNoControlTook(e);
}

void VbCommandButton::keyReleaseEvent(QKeyEvent* e)
{
    dispatchKey(e, false);
    e->accept();
}

// ---------------------------------------------------------------- Option / Check

VbOptionButton::VbOptionButton(Form* form, QWidget* container)
    : QRadioButton(nullptr), VbControl(form, ControlKind::OptionButton, this, container)
{
    setFocusPolicy(kButtonFocus);
    QObject::connect(this, &QRadioButton::clicked, this, [this] { fire(Click); });
}

void VbOptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawShowingFocus(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonFocusRect, showsFocus());
}

void VbOptionButton::focusInEvent(QFocusEvent* e) { noteFocusIn(*e); QRadioButton::focusInEvent(e); }
void VbOptionButton::focusOutEvent(QFocusEvent* e) { noteFocusOut(*e); QRadioButton::focusOutEvent(e); }
void VbOptionButton::keyPressEvent(QKeyEvent* e) { if (!StrayPress(*this, e)) QRadioButton::keyPressEvent(e); }
void VbOptionButton::keyReleaseEvent(QKeyEvent* e) { if (!StrayPress(*this, e)) QRadioButton::keyReleaseEvent(e); }

void VbOptionButton::setValue(bool v)
{
    const bool was = isChecked();
    setChecked(v);
    if (v && !was) fire(Click);
}

void VbOptionButton::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbOptionButton*>(&other)) setText(o->text());
}

VbCheckBox::VbCheckBox(Form* form, QWidget* container)
    : QCheckBox(nullptr), VbControl(form, ControlKind::CheckBox, this, container)
{
    setFocusPolicy(kButtonFocus);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire(Click); });
}

void VbCheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    DrawShowingFocus(*this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxFocusRect, showsFocus());
}

void VbCheckBox::focusInEvent(QFocusEvent* e) { noteFocusIn(*e); QCheckBox::focusInEvent(e); }
void VbCheckBox::focusOutEvent(QFocusEvent* e) { noteFocusOut(*e); QCheckBox::focusOutEvent(e); }
void VbCheckBox::keyPressEvent(QKeyEvent* e) { if (!StrayPress(*this, e)) QCheckBox::keyPressEvent(e); }
void VbCheckBox::keyReleaseEvent(QKeyEvent* e) { if (!StrayPress(*this, e)) QCheckBox::keyReleaseEvent(e); }

void VbCheckBox::setValue(int v)
{
    const int was = Value();
    setChecked(v != 0);
    if (was != Value()) fire(Click);
}

void VbCheckBox::copyFrom(const VbControl& other)
{
    VbControl::copyFrom(other);
    if (auto* o = dynamic_cast<const VbCheckBox*>(&other)) setText(o->text());
}

} // namespace qv
