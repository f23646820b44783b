#include "ButtonControls.h"
#include "Form.h"
#include "Guard.h"
#include "PictureControls.h"
#include "TextControls.h"
#include <QIcon>
#include <cmath>
#include <optional>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qv {

// ---------------------------------------------------------------- CommandButton

void DrawFocusFrame(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.width() < 3 || r.height() < 3) return;
    p.save();
    p.setPen(QPen(colour, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// (The ink is taken a pixel wider all round, for the smoothing of its edges.)
QRect ButtonFrameClearOf(const QRect& area, const QRect& glyphs)
{
    int x = 4, y = 4;
    if (!glyphs.isEmpty()) {
        const QRect ink = glyphs.adjusted(-1, -1, 1, 1);
        while (x > 0 && !(ink.left() > area.left() + x && ink.right() < area.right() - x)) --x;
        while (y > 0 && !(ink.top() > area.top() + y && ink.bottom() < area.bottom() - y)) --y;
    }
    return area.adjusted(x, y, -x, -y);
}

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

// The frame where the style places a button's focus (round a box's caption).
void DrawStyleFocusFrame(QStylePainter& p, const QWidget& w, QStyle::SubElement where, const QStyleOptionButton& option)
{
    qv::DrawFocusFrame(p, w.style()->subElementRect(where, &option, &w), option.palette.color(QPalette::ButtonText));
}

// Where a command button's caption leaves ink, as its style lays the caption out: in the
// middle of the button's contents, one line or several.
QRect CaptionInk(const QWidget& w, const QStyleOptionButton& option, const QFont& font, const QString& shown)
{
    if (shown.isEmpty()) return {};
    const QRect contents = w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w);
    const QFontMetrics fm(font);
    const QRect line = fm.boundingRect(contents, Qt::AlignCenter, shown);
    if (shown.contains(u'\n')) return line;
    return fm.tightBoundingRect(shown).translated(line.left(), line.top() + fm.ascent());
}

// Draws a button as its style does, with its focus as the learner is to see it.
void DrawShowingFocus(QWidget& w, QStyleOptionButton& option, QStyle::ControlElement element,
                      QStyle::SubElement focusRect, bool shown)
{
    QStylePainter p(&w);
    ShowFocusAsItIs(option, shown);
    p.drawControl(element, option);
    if (shown) DrawStyleFocusFrame(p, w, focusRect, option);
}

// Space on an option or a check box whose focus does not show is the window's, as every
// key the box does not take.
bool StrayPress(const VbControl& c, QKeyEvent* e)
{
    if (!IsPressKey(*e) || c.showsFocus()) return false;
    e->ignore();
    return true;
}

// A key an option or a check box takes as the toolkit's do: its arrows move the focus
// among the buttons beside it, by the keys, and the frame goes with it.
template <class Take> void ByTheKeys(Form* form, Take take)
{
    std::optional<Form::KeyboardMove> move;
    if (form) move.emplace(*form);
    take();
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
    if (showsFocus())
        DrawFocusFrame(p, ButtonFrameClearOf(rect(), CaptionInk(*this, option, shown, icon().isNull() ? ShownCaption(m_caption) : QString())),
                       option.palette.color(QPalette::ButtonText));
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
    m_spacePressed = false;
    noteFocusOut(*e);
    QPushButton::focusOutEvent(e);
    fire(LostFocus);
}

// Space and Return press the button whose focus the learner sees, once a press: Return
// as it goes down, Space as it comes up (the button looks pressed while it is held), as
// the desktop's buttons do; the repeats of a held key press nothing. Every other key, and
// those two on a button whose focus does not show, are the window's, as where no control
// has the focus (the window's preview has seen them already): Return presses its default
// button; the arrows move no focus.
void VbCommandButton::keyPressEvent(QKeyEvent* e)
{
    if (dispatchKey(e, true)) return;
    if (IsPressKey(*e) && showsFocus()) {
        if (e->isAutoRepeat()) return;
        if (e->key() == Qt::Key_Space) {
            m_spacePressed = true;
            setDown(true);
        } else {
            fire(Click);
        }
        return;
    }
    e->accept();
    if (m_form) m_form->keyNoControlTook(e);
}

// Space's release clicks only the button it went down on (not one the focus came to
// while it was held), its frame still showing.
void VbCommandButton::keyReleaseEvent(QKeyEvent* e)
{
    const bool taken = dispatchKey(e, false);
    e->accept();
    if (e->key() != Qt::Key_Space || e->isAutoRepeat() || !m_spacePressed) return;
    m_spacePressed = false;
    setDown(false);
    if (!taken && showsFocus()) fire(Click);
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
    // An option whose caption a label shows has its frame drawn there.
    DrawShowingFocus(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonFocusRect, showsFocus() && !m_captionFrame);
}

// The focus frame of an option whose caption a label shows: a dotted line around the
// label's text, drawn in the label's container a little clear of the letters (the text
// may begin at the label's very edge), seen through the label's clear ground. It takes no
// input and follows the label; it shows while the option shows its focus.
class CaptionFocusFrame : public QWidget {
public:
    CaptionFocusFrame(VbOptionButton& option, VbLabel& label) : QWidget(label.parentWidget()), m_option(&option), m_label(&label)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        label.installEventFilter(this);
        hide();
    }
    void refresh()
    {
        if (!m_option || !m_label || !m_option->showsFocus() || m_label->isHidden() || m_label->text().isEmpty()) {
            hide();
            return;
        }
        const int flags = int(QStyle::visualAlignment(m_label->layoutDirection(), m_label->alignment()))
                          | (m_label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = QFontMetrics(m_label->font()).boundingRect(m_label->contentsRect(), flags, m_label->text());
        setGeometry(text.translated(m_label->pos()).adjusted(-2, -1, 2, 1));
        raise();
        show();
        update();
    }
    const VbLabel* label() const { return m_label; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
            refresh();
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        DrawFocusFrame(p, rect(), m_label ? m_label->palette().color(m_label->foregroundRole()) : QColor(Qt::black));
    }

private:
    QPointer<VbOptionButton> m_option;
    QPointer<VbLabel> m_label;
};

// An option narrowed to its round button whose caption stands in a label beside it: a
// shown label of its container with the option's caption, to the right of the button's
// left edge and across its height. Its focus frame is drawn around that label.
VbLabel* VbOptionButton::captionLabel() const
{
    if (!m_form || text().isEmpty()) return nullptr;
    const QRect own = geometry();
    for (VbControl* c : m_form->controls()) {
        auto* label = dynamic_cast<VbLabel*>(c);
        if (!label || label->parentWidget() != parentWidget() || label->isHidden() || label->Caption() != text()) continue;
        const QRect at = label->geometry();
        if (at.left() >= own.left() && at.top() <= own.bottom() && at.bottom() >= own.top()) return label;
    }
    return nullptr;
}

void VbOptionButton::refreshCaptionFrame()
{
    VbLabel* label = captionLabel();
    if (m_captionFrame && m_captionFrame->label() != label) {
        m_captionFrame->hide();
        m_captionFrame->deleteLater();
        m_captionFrame = nullptr;
    }
    if (label && !m_captionFrame) m_captionFrame = new CaptionFocusFrame(*this, *label);
    if (m_captionFrame) m_captionFrame->refresh();
    update();
}

void VbOptionButton::focusInEvent(QFocusEvent* e)
{
    noteFocusIn(*e);
    QRadioButton::focusInEvent(e);
    refreshCaptionFrame();
}

void VbOptionButton::focusOutEvent(QFocusEvent* e)
{
    noteFocusOut(*e);
    QRadioButton::focusOutEvent(e);
    if (m_captionFrame) m_captionFrame->refresh();
}
void VbOptionButton::keyPressEvent(QKeyEvent* e)
{
    if (!StrayPress(*this, e)) ByTheKeys(m_form, [&] { QRadioButton::keyPressEvent(e); });
}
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
void VbCheckBox::keyPressEvent(QKeyEvent* e)
{
    if (!StrayPress(*this, e)) ByTheKeys(m_form, [&] { QCheckBox::keyPressEvent(e); });
}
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
