#include "Control.h"
#include "Form.h"
#include "Guard.h"
#include "core/runtime/Conversions.h"
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <utility>

namespace qv {

QString ControlKindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Label: return QStringLiteral("Label");
    case ControlKind::TextBox: return QStringLiteral("TextBox");
    case ControlKind::CommandButton: return QStringLiteral("CommandButton");
    case ControlKind::DriveListBox: return QStringLiteral("DriveListBox");
    case ControlKind::DirListBox: return QStringLiteral("DirListBox");
    case ControlKind::FileListBox: return QStringLiteral("FileListBox");
    case ControlKind::OptionButton: return QStringLiteral("OptionButton");
    case ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case ControlKind::Image: return QStringLiteral("Image");
    case ControlKind::PictureBox: return QStringLiteral("PictureBox");
    case ControlKind::Shape: return QStringLiteral("Shape");
    case ControlKind::MediaPlayer: return QStringLiteral("MediaPlayer");
    case ControlKind::VScrollBar: return QStringLiteral("VScrollBar");
    case ControlKind::Line: return QStringLiteral("Line");
    case ControlKind::Timer: return QStringLiteral("Timer");
    case ControlKind::ListBox: return QStringLiteral("ListBox");
    case ControlKind::Other: break;
    }
    return QStringLiteral("Other");
}

int VbKeyCode(int k, Qt::KeyboardModifiers m)
{
    // The numeric keypad's keys have codes of their own (96 to 111).
    if (m & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;          // 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;          // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // The punctuation keys of the main block, by the character either shift state gives.
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // Every other character key (a shifted digit's !, ( or %, a letter such as é or ł)
    // depends on the keyboard's layout and has no code: its character comes in KeyPress.
    default: return 0;
    }
}

int VbShift(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int VbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

static int VbButtons(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

// ---------------------------------------------------------------- VbControl

// A font of `points` in pixels: 1 point = 20 twips; at 15 twips a pixel the font is fixed
// to 96 dpi.
static int FontPixels(double points) { return std::max(1, static_cast<int>(RoundHalfEven(points * 20.0 / 15.0))); }

// Whether the widget's own font already has the property `what` as asked: then setting it
// again would change nothing, and is left out (a window's load sets the sizes and styles
// of its copies again and again; each change of a widget's font is laid out anew).
static bool FontHas(const QFont& f, QFont::ResolveProperties what, bool asked)
{
    return asked && (f.resolveMask() & what);
}

// A new control's font: Arial at the default size, plain. Every property a control's font
// can be given is its own from the start, so setting one as it is changes nothing.
static const QFont& ControlFont()
{
    // Made once and kept to the end: a font outliving the application is never released.
    static const QFont* font = [] {
        auto* f = new QFont(QStringLiteral("Arial"));
        f->setPixelSize(FontPixels(8.25));
        f->setBold(false);
        f->setItalic(false);
        f->setUnderline(false);
        return f;
    }();
    return *font;
}

VbControl::VbControl(Form* form, ControlKind kind, QWidget* self, QWidget* container)
    : m_form(form), m_kind(kind), m_self(self), m_place(container ? container : form)
{
    if (!self)
        m_drawnFont = ControlFont();
    if (self) {
        // A control made in its place already (a label, a text box) is not moved there again.
        if (QWidget* place = container ? container : form; self->parentWidget() != place)
            self->setParent(place);
        self->setAttribute(Qt::WA_DeleteOnClose, false);
        self->setFont(ControlFont());
    }
    if (form)
        form->registerControl(this);
}

VbControl::~VbControl()
{
    if (m_form)
        m_form->unregisterControl(this);
}

void VbControl::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    applyGeometry();
}

QWidget* VbControl::placeWidget() const { return m_self ? m_self->parentWidget() : m_place; }

void VbControl::putFont(const QFont& f)
{
    if (m_self) {
        m_self->setFont(f);
        return;
    }
    m_drawnFont = f;
    drawnChanged();
}

void VbControl::applyGeometry()
{
    if (!m_self) {
        drawnChanged();
        return;
    }
    if (m_kind == ControlKind::Line)
        return;
    m_self->setGeometry(pixelPlace());
}

QRect VbControl::pixelPlace() const
{
    const int x = TwipsToPixels(m_left);
    const int y = TwipsToPixels(m_top);
    const int r = TwipsToPixels(m_left + m_width);
    const int b = keepsWholeHeight() ? y + TwipsToPixels(m_height) : TwipsToPixels(m_top + m_height);
    return QRect(x, y, std::max(0, r - x), std::max(0, b - y));
}

bool VbControl::Visible() const { return m_self ? !m_self->isHidden() : m_drawnShown; }

void VbControl::setVisible(bool v)
{
    if (!m_self) {
        if (m_drawnShown == v) return;
        m_drawnShown = v;
        drawnChanged();
        return;
    }
    if (v) m_self->show(); else m_self->hide();
}

bool VbControl::Enabled() const { return m_self ? m_self->isEnabled() : m_drawnEnabled; }
void VbControl::setEnabled(bool v)
{
    if (m_self) {
        m_self->setEnabled(v);
    } else if (m_drawnEnabled != v) {
        m_drawnEnabled = v;
        drawnChanged();
    }
}

QString VbControl::FontName() const { return controlFont().family(); }
void VbControl::setFontName(const QString& n)
{
    QFont f = controlFont();
    if (FontHas(f, QFont::FamiliesResolved, f.families() == QStringList(n))) return;
    f.setFamily(n);
    putFont(f);
}

void VbControl::setFontSize(double points)
{
    if (points <= 0)
        return;   // a size of nothing is ignored, as the controls do
    m_fontSize = points;
    applyFont();
}

void VbControl::applyFont()
{
    QFont f = controlFont();
    const int pixels = FontPixels(m_fontSize);
    if (FontHas(f, QFont::SizeResolved, f.pixelSize() == pixels)) return;
    f.setPixelSize(pixels);
    putFont(f);
}

bool VbControl::FontBold() const { return controlFont().bold(); }
void VbControl::setFontBold(bool b)
{
    QFont f = controlFont();
    if (FontHas(f, QFont::WeightResolved, f.weight() == (b ? QFont::Bold : QFont::Normal))) return;
    f.setBold(b);
    putFont(f);
}
bool VbControl::FontItalic() const { return controlFont().italic(); }
void VbControl::setFontItalic(bool b)
{
    QFont f = controlFont();
    if (FontHas(f, QFont::StyleResolved, f.style() == (b ? QFont::StyleItalic : QFont::StyleNormal))) return;
    f.setItalic(b);
    putFont(f);
}
bool VbControl::FontUnderline() const { return controlFont().underline(); }
void VbControl::setFontUnderline(bool b)
{
    QFont f = controlFont();
    if (FontHas(f, QFont::UnderlineResolved, f.underline() == b)) return;
    f.setUnderline(b);
    putFont(f);
}

// A colour set again as it is draws nothing: an animation's tick sets every colour of
// its scene, most of them unchanged.
void VbControl::setBackColor(const QColor& c)
{
    if (c == m_back) return;
    m_back = c;
    if (m_self) m_self->update();
}

void VbControl::setForeColor(const QColor& c)
{
    if (c == m_fore) return;
    m_fore = c;
    if (m_self) m_self->update();
}

bool VbControl::isLightweight() const
{
    switch (m_kind) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Line:
        return true;
    default:
        return false;
    }
}

void VbControl::ZOrder(int position)
{
    if (!m_self) {
        drawnZOrder(position);
        return;
    }
    // A label lowered or raised commutes with a restack; a button raised or lowered
    // must come after the restack a batch is waiting to do.
    if (!isLightweight() && m_form)
        m_form->restackNowIfAsked();
    if (position == 0) {
        m_self->raise();
        if (isLightweight() && m_form)
            m_form->requestRestack();
    } else {
        m_self->lower();
    }
}

QString VbControl::ToolTipText() const { return m_self ? m_self->toolTip() : QString(); }
void VbControl::setToolTipText(const QString& t) { if (m_self) m_self->setToolTip(t); }
void VbControl::setMousePointerIcon(const QPixmap& cursor)
{
    if (!m_self) return;
    // Controls given the same picture (a page's tiles) share one pointer: it is made,
    // its mask worked out and handed to the display once.
    struct Shared : QObject {
        qint64 key = 0;
        QCursor pointer;
    };
    static QPointer<Shared> shared;
    if (!shared && qApp) {
        shared = new Shared;
        shared->setParent(qApp);
    }
    if (!shared) {
        m_self->setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));
        return;
    }
    if (shared->key != cursor.cacheKey() || cursor.isNull()) {
        shared->pointer = QCursor(cursor, cursor.width() / 2, cursor.height() / 2);
        shared->key = cursor.cacheKey();
    }
    m_self->setCursor(shared->pointer);
}
void VbControl::setMousePointerDefault() { if (m_self) m_self->unsetCursor(); }

void VbControl::copyFrom(const VbControl& o)
{
    m_tag = o.m_tag;
    m_name = o.m_name;
    m_left = o.m_left; m_top = o.m_top; m_width = o.m_width; m_height = o.m_height;
    m_back = o.m_back; m_fore = o.m_fore;
    m_charset = o.m_charset;
    if (!m_self) {
        m_drawnFont = o.controlFont();
        m_drawnEnabled = o.Enabled();
    }
    if (m_self && o.m_self) {
        // What the new control has already (from its own making) is not set again.
        const QFont& font = o.m_self->font();
        if (!(m_self->font() == font) || m_self->font().resolveMask() != font.resolveMask())
            m_self->setFont(font);
        if (m_self->toolTip() != o.m_self->toolTip())
            m_self->setToolTip(o.m_self->toolTip());
        m_self->setEnabled(o.m_self->isEnabled());
        if (o.m_self->testAttribute(Qt::WA_SetCursor)) {
            const QCursor cursor = o.m_self->cursor();
            if (!m_self->testAttribute(Qt::WA_SetCursor) || cursor.shape() == Qt::BitmapCursor
                || m_self->cursor().shape() != cursor.shape())
                m_self->setCursor(cursor);
        }
    }
    m_fontSize = o.m_fontSize;
    applyFont();
    applyGeometry();
}

void VbControl::fire(const std::function<void()>& f)
{
    if (f) Guarded(m_form, f);
}

void VbControl::fireMouse(const std::function<void(int, int, double, double)>& f, QMouseEvent* e)
{
    if (!f) return;
    const int button = e->type() == QEvent::MouseMove ? VbButtons(e->buttons()) : VbButton(e->button());
    const int shift = VbShift(e->modifiers());
    const double x = e->position().x() * 15.0;
    const double y = e->position().y() * 15.0;
    Guarded(m_form, [&] { f(button, shift, x, y); });
}

bool TakesPressKeys(const VbControl* c)
{
    return c && (c->kind() == ControlKind::CommandButton || c->kind() == ControlKind::OptionButton
                 || c->kind() == ControlKind::CheckBox || c->standsForButton());
}

bool TakesCharacters(const VbControl* c)
{
    if (!c) return false;
    switch (c->kind()) {
    case ControlKind::TextBox: return !static_cast<const VbTextBox*>(c)->Locked();
    case ControlKind::ListBox:
    case ControlKind::DriveListBox:
    case ControlKind::DirListBox:
    case ControlKind::FileListBox:
    case ControlKind::Other:
        return true;
    default:
        return false;
    }
}

bool VbControl::showsFocus() const
{
    if (!m_self || !m_self->hasFocus()) return false;
    return m_focusShown || (m_form && m_form->focusHolder() == this);
}

void VbControl::noteFocusIn(const QFocusEvent& e)
{
    const bool away = std::exchange(m_focusAway, false);
    switch (e.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // The learner's Tab, or the window handing the focus on from a control that hid
        // itself with it (which the learner never sees).
        m_focusShown = m_form && m_form->movingFocusByKeys();
        break;
    case Qt::OtherFocusReason:
    case Qt::ShortcutFocusReason:
        // Put here by the window's own code.
        m_focusShown = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // Back with its window's activation, as it was; or put here by the window's code
        // while the window was not active (as it loaded).
        if (!away) m_focusShown = true;
        break;
    case Qt::MouseFocusReason:
        m_focusShown = false;
        break;
    default:
        break;
    }
}

void VbControl::noteFocusOut(const QFocusEvent& e)
{
    if (e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason) {
        m_focusAway = true;
        return;
    }
    m_focusShown = false;
    m_focusAway = false;
}

bool VbControl::dispatchKey(QKeyEvent* e, bool down)
{
    if (m_form && m_form->previewKey(e, down))
        return true;
    const int given = VbKeyCode(e->key(), e->modifiers());
    int code = given;
    const int shift = VbShift(e->modifiers());
    bool swallowed = false;
    // Only a handler that sets the code to 0 takes the key: a key with no code of its
    // own (a letter such as ł or č) goes on to the box like any other.
    if (down && KeyDown) {
        Guarded(m_form, [&] { KeyDown(code, shift); });
        if (given != 0 && code == 0) swallowed = true;
    } else if (!down && KeyUp) {
        Guarded(m_form, [&] { KeyUp(code, shift); });
        if (given != 0 && code == 0) swallowed = true;
    }
    if (down && !swallowed && KeyPress && !e->text().isEmpty()) {
        int ascii = e->text().at(0).unicode();
        Guarded(m_form, [&] { KeyPress(ascii); });
        if (ascii == 0) swallowed = true;
    }
    if (down && swallowed && m_form) m_form->noteKeyTaken();
    return swallowed;
}

} // namespace qv
