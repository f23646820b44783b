#include "Form.h"
#include "FormHost.h"
#include "Design.h"
#include "Guard.h"
#include "ShapeControls.h"
#include "core/runtime/Conversions.h"
#include "platform/KeyCompose.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QInputMethodQueryEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>

namespace qv {

namespace {
// A window's frame: a title, the system menu, minimise and close, but no maximise.
constexpr Qt::WindowFlags kFramed = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                    | Qt::WindowCloseButtonHint;

// What the program's windows watch of every event: a mouse press anywhere on a window
// (a frame the keys gave ends), every move of the focus (a control out of sight holds
// none; a box that takes the caret is the learner's), and every key, before any window,
// control or key reader of a window sees it (a held key's repeats, the letters of dead
// keys and the compose key, a character typed where no box holds the caret). It watches
// first: the program's windows read keys of their own only through it
// (Form::setKeyReader).
class FocusRules : public QObject {
public:
    explicit FocusRules(QObject* app) : QObject(app)
    {
        app->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
            if (auto* form = now ? qobject_cast<Form*>(now->window()) : nullptr) {
                form->focusCameTo(now);
                form->keepFocusInSight();
                form->keepOpeningSelection();
            }
            // A box turned grey with the caret in it loses it to nothing (the toolkit
            // hands on only the focus of a control turned grey itself).
            if (auto* form = !now && old ? qobject_cast<Form*>(old->window()) : nullptr) form->focusCleared(old);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && o->isWidgetType())
            if (auto* form = qobject_cast<Form*>(static_cast<QWidget*>(o)->window())) form->mousePressed();
        if (type == QEvent::InputMethodQuery && o->isWidgetType()) return takesNoInputMethod(o, e);
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && o->isWidgetType()) {
            auto* to = static_cast<QWidget*>(o);
            auto* k = static_cast<QKeyEvent*>(e);
            if (markRepeat(to, k)) return true;
            if (heldFromAnotherWindow(to, k)) {
                k->accept();
                return true;
            }
            auto* form = qobject_cast<Form*>(to->window());
            if (form && type == QEvent::KeyPress) form->forgetOpeningSelection();
            if (type == QEvent::KeyPress && compose(to, form, k)) return true;
            if (form && form->keyArrived(to, k)) return true;
        }
        return false;
    }

private:
    // No control takes the desktop's own input method: its sequences, held for the control
    // that had the caret, would run beside the program's own (compose).
    static bool takesNoInputMethod(QObject* o, QEvent* e)
    {
        auto* query = static_cast<QInputMethodQueryEvent*>(e);
        if (!(query->queries() & Qt::ImEnabled)) return false;
        o->event(e);
        query->setValue(Qt::ImEnabled, false);
        return true;
    }

    // The letters of dead keys (´ ˇ ¨ ...) and of the compose key are made here, for every
    // window of the program and every control in it, the toolkit's own (a file dialog's
    // name box and its list of names) as well: one sequence under way for the whole
    // program, as the keyboard has one. The keys that follow a dead key continue its
    // sequence, as the desktop's Compose table has it, wherever the focus has gone
    // meanwhile (the window moved it, a box opened or closed): a second dead key, a held
    // one's repeats or a second compose key do what the same keys do in a box, and the
    // very next key the learner types joins the sequence or ends it. The letter then comes
    // as if its own key had been pressed, where that key goes now.
    // A key press comes to `to`, of the window `form` (null for the toolkit's own windows);
    // true when the sequence took it (it goes no further).
    bool compose(QWidget* to, Form* form, QKeyEvent* k)
    {
        using Step = platform::KeyComposer::Step;
        if (k == m_goingAsItIs) return false;
        if (m_keys.composing()) {
            const platform::KeyComposer::Result r = m_keys.feed(*k);
            switch (r.step) {
            case Step::Passed:   // (Shift for a capital)
                return false;
            case Step::Composing:
                k->accept();
                return true;
            case Step::Cancelled:
                // The key that ends the sequence without a letter goes as it is, and begins
                // none (a dead key that goes so types nothing where it comes).
                if (platform::BeginsComposing(*k)) {
                    const std::unique_ptr<QEvent> copy(k->clone());
                    m_goingAsItIs = copy.get();
                    QCoreApplication::sendEvent(to, copy.get());
                    m_goingAsItIs = nullptr;
                    k->accept();
                    return true;
                }
                return false;
            case Step::Composed: {
                QKeyEvent letter(QEvent::KeyPress, platform::KeyOfCharacter(r.text.at(0)), k->modifiers(), k->nativeScanCode(),
                                 r.keysym, k->nativeModifiers(), r.text, false, 1, k->device());
                letter.setTimestamp(k->timestamp());
                QCoreApplication::sendEvent(to, &letter);
                k->accept();
                return true;
            }
            }
        }
        if (!platform::BeginsComposing(*k) || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // The dead key is a character like any other in the program's windows: a frame
        // ends, and the learner's box takes the caret before the letter is made.
        if (form) form->characterBegins();
        if (!m_keys.begin(*k)) return false;
        k->accept();
        return true;
    }
    platform::KeyComposer m_keys;
    const QEvent* m_goingAsItIs = nullptr;   // a key that ended a sequence, sent on as it is

    // A key held down repeats only in the window that had its press: a repeat that comes
    // to another window (one the press opened, such as a dialog; the window the press
    // restarted; a window that came to the front meanwhile) presses nothing there, nor
    // does its release. (true: the key goes no further.)
    bool heldFromAnotherWindow(QWidget* to, QKeyEvent* k)
    {
        // (A key the window system sent by its place on the keyboard; one a program makes
        // by its key.)
        const quint64 key = k->nativeScanCode() != 0 ? quint64(k->nativeScanCode()) : (quint64(1) << 32) | quint32(k->key());
        // (A popup, a name box's list of completions, is part of the window it drops from.)
        QWidget* window = to->window();
        if (window->windowType() == Qt::Popup && QApplication::activeWindow()) window = QApplication::activeWindow();
        if (k->type() == QEvent::KeyPress && !k->isAutoRepeat()) {
            m_pressedIn.insert(key, window);
            return false;
        }
        if (!k->isAutoRepeat()) return false;
        const auto it = m_pressedIn.constFind(key);
        return it == m_pressedIn.cend() || it->data() != window;
    }
    QHash<quint64, QPointer<QWidget>> m_pressedIn;   // the window each key was last pressed in

    // A key held down is repeated by the X server as a release and a press of one time.
    // The toolkit marks the press as a repeat only where it finds it queued behind the
    // release as the release is handled, which on a busy machine it may not be yet: such
    // a press, of the time its key was let go, is handed on marked as the repeat it is
    // (true: the unmarked one goes no further), so that a held key presses a button once,
    // in the program's windows and in the toolkit's (its file dialogs) alike.
    bool markRepeat(QWidget* to, QKeyEvent* k)
    {
        const quint32 scan = k->nativeScanCode();
        // (Keys the window system sent, with its time; not those a program makes.)
        if (scan == 0 || k->timestamp() == 0 || k->isAutoRepeat()) return false;
        if (k->type() == QEvent::KeyRelease) {
            m_released.insert(scan, k->timestamp());
            return false;
        }
        const auto it = m_released.constFind(scan);
        if (it == m_released.cend() || *it != k->timestamp()) return false;
        QKeyEvent repeat(k->type(), k->key(), k->modifiers(), scan, k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                         true, k->count(), k->device());
        repeat.setTimestamp(k->timestamp());
        QCoreApplication::sendEvent(to, &repeat);
        k->setAccepted(repeat.isAccepted());
        return true;
    }
    QHash<quint32, quint64> m_released;   // when each key was last let go, by its scan code
};

void WatchFocusRules()
{
    static QPointer<FocusRules> rules;
    if (!rules && qobject_cast<QApplication*>(QCoreApplication::instance()))
        rules = new FocusRules(QCoreApplication::instance());
}

} // namespace

void UseProgramIcon()
{
    if (!QApplication::windowIcon().isNull())
        return;
    // Drawn once at the sizes a window hands the desktop for a drawing (16 to 128
    // pixels), rather than drawn again for every window that shows it.
    QSvgRenderer svg(QStringLiteral(":/pictures/app/quarvelin-play.svg"));
    QIcon icon;
    for (const int side : {16, 32, 64, 128}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    QApplication::setWindowIcon(icon);
}

Form::Form(QWidget* parent) : QWidget(parent, kFramed)
{
    // Every window of the program, its boxes too, shows the program's icon.
    UseProgramIcon();
    setUp();
}

Form::Form(NoIconYet) : QWidget(nullptr, kFramed) { setUp(); }

void Form::setUp()
{
    WatchFocusRules();
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_back = QColor(0xF0, 0xF0, 0xF0);
    setFont(QFont(QStringLiteral("Arial")));
    applyGeometry();
}

Form::~Form()
{
    for (auto* c : m_controls)
        c->m_form = nullptr;
    m_controls.clear();
}

QPointF Form::frameOffset() const
{
    if (windowFlags() & Qt::FramelessWindowHint)
        return QPointF(0, 0);
    return QPointF(kFrameSideTwips, kFrameTopTwips);
}

QPoint Form::clientOrigin() const
{
    if (m_coversScreen)
        return QPoint(0, 0);
    const QPointF frame = frameOffset();
    return QPoint(TwipsToPixels(m_left + frame.x()), TwipsToPixels(m_top + frame.y()));
}

void Form::applyGeometry()
{
    m_applying = true;
    const int w = std::max(1, TwipsToPixels(ScaleWidth()));
    const int h = std::max(1, TwipsToPixels(ScaleHeight()));
    if (m_keepsItsSize)
        setFixedSize(w, h);
    // The inner area is placed, never the frame: the window manager's frame (whose size
    // it tells late, and differently at every change of frame) stands around it.
    if (clientOrigin() != m_placedOrigin) {
        m_previousOrigin = m_placedOrigin;
        m_placedOrigin = clientOrigin();
    }
    setGeometry(QRect(m_placedOrigin, QSize(w, h)));
    m_applying = false;
}

void Form::MoveWithFrame(bool on, double left, double top, double width, double height)
{
    if (m_coversScreen != on) {
        m_coversScreen = on;
        const Qt::WindowFlags flags = on ? (Qt::Window | Qt::FramelessWindowHint) : kFramed;
        m_applying = true;
        if (testAttribute(Qt::WA_WState_Created) && windowHandle()) {
            // A window that exists keeps showing: its frame changes in place. (Changing
            // the flags through the widget would hide the window and show it anew, which
            // a window manager may leave unmapped.)
            overrideWindowFlags(flags);
            windowHandle()->setFlags(flags);
        } else {
            setWindowFlags(flags);
        }
        m_applying = false;
    }
    Move(left, top, width, height);
}

void Form::setLeft(double v) { m_left = v; applyGeometry(); }
void Form::setTop(double v) { m_top = v; applyGeometry(); }
void Form::setWidth(double v) { m_width = v; applyGeometry(); }
void Form::setHeight(double v) { m_height = v; applyGeometry(); }

void Form::Move(double left, double top, double width, double height)
{
    m_left = left; m_top = top; m_width = width; m_height = height;
    applyGeometry();
}

void Form::setScaleSize(double sw, double sh)
{
    m_width = sw + kFrameWidthTwips;
    m_height = sh + kFrameHeightTwips;
    applyGeometry();
}

void Form::setWindowState(int s)
{
    m_windowState = s;
    if (s == vbMinimized) showMinimized();
    else if (s == vbMaximized) showMaximized();
    else if (isMinimized() || isMaximized()) showNormal();
}

namespace {
// Whether a control hides the window's ground under all of its rectangle: a filled
// label or picture box of an opaque colour, or a solid rectangle (less its edge pixels,
// which the rounding of its outline may leave part-covered).
std::optional<QRect> OpaqueCover(const QWidget& w)
{
    if (w.autoFillBackground() && w.palette().color(w.backgroundRole()).alpha() == 255)
        return w.geometry();
    if (const auto* s = dynamic_cast<const VbShape*>(&w); s && s->Shape() == VbShape::Rectangle) {
        const bool solid = s->FillStyle() == 0 ? s->FillColor().alpha() == 255
                                               : s->FillStyle() == 1 && s->BackStyle() == 1 && s->BackColor().alpha() == 255;
        if (solid) return w.geometry().adjusted(1, 1, -1, -1);
    }
    return std::nullopt;
}

// Where the window's own ground shows: its rectangle less what visible controls cover
// with an opaque ground of their own.
QRegion SurfaceRegion(const Form& form)
{
    QRegion region(form.rect());
    for (QObject* o : form.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (const auto cover = OpaqueCover(*w)) region -= *cover;
    }
    return region;
}
} // namespace

void Form::setBackColor(const QColor& c)
{
    // The same colour again (an animation's tick sets every colour of its scene) draws
    // nothing; a new one draws again only where the window's own ground shows (a window
    // that flashes its colour would otherwise send its whole picture each time).
    if (c == m_back) return;
    m_back = c;
    update(SurfaceRegion(*this));
}

void Form::setPicture(const QString& path)
{
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    update();
}

void Form::setMousePointerIcon(const QPixmap& cursor)
{
    setCursor(QCursor(cursor, cursor.width() / 2, cursor.height() / 2));
}

std::vector<VbTimer*> Form::timers() const { return m_timers; }

void Form::registerControl(VbControl* c)
{
    m_controls.push_back(c);
    if (QWidget* w = c->widget()) {
        // A new button goes on top of everything; it is the last one a restack
        // raises, so a restack still waiting leaves it there.
        if (c->isLightweight())
            requestRestack();
        else
            w->raise();
    }
}

void Form::unregisterControl(VbControl* c)
{
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), c), m_controls.end());
}

void Form::registerTimer(VbTimer* t) { m_timers.push_back(t); }
void Form::unregisterTimer(VbTimer* t)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), t), m_timers.end());
}

// Labels, images, shapes and lines are drawn on the window itself, beneath every
// button, text box, scroll bar and picture box that shares their container. Those keep
// their order among themselves: each is raised in the order it stands now, so a button
// sent to the back stays behind the ones it was sent behind, however often labels are
// made or raised later.
void Form::restackLightweight()
{
    m_restackAsked = false;
    std::unordered_set<const QWidget*> windowed;
    std::vector<QWidget*> containers;
    for (auto* c : m_controls) {
        QWidget* w = c->widget();
        if (c->isLightweight() || !w) continue;
        windowed.insert(w);
        QWidget* container = w->parentWidget();
        if (container && std::find(containers.begin(), containers.end(), container) == containers.end())
            containers.push_back(container);
    }
    std::vector<QWidget*> order;
    for (QWidget* container : containers) {
        order.clear();
        for (QObject* child : container->children())
            if (child->isWidgetType() && windowed.count(static_cast<QWidget*>(child)))
                order.push_back(static_cast<QWidget*>(child));
        for (QWidget* w : order) w->raise();
    }
}

void Form::requestRestack()
{
    if (m_stackBatches > 0) m_restackAsked = true;
    else restackLightweight();
}

void Form::restackNowIfAsked()
{
    if (m_restackAsked) restackLightweight();
}

namespace {

// The keys that move a frame or press what it is on: never play that ends it.
bool KeepsFrame(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// A key that types a character (a letter, a digit, a mark), not a command with Ctrl or Alt.
bool TypesCharacter(const QKeyEvent& e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = e.text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

} // namespace

bool Form::previewKey(QKeyEvent* e, bool down)
{
    if (!m_keyPreview)
        return false;
    const int given = VbKeyCode(e->key(), e->modifiers());
    int code = given;
    const int shift = VbShift(e->modifiers());
    bool swallowed = false;
    // Play by the keys ends a frame that stands from before the key, not one the window's
    // code gives as it takes the key: a character typed, before the window's handlers see
    // it (keyArrived, as the key comes); a key they take, after them, where they left the
    // focus as it was.
    const bool play = down && !KeepsFrame(*e);
    const QPointer<QWidget> focus = focusWidget();
    Guarded(this, [&] {
        if (down) Form_KeyDown(code, shift);
        else Form_KeyUp(code, shift);
    });
    // Only the window's own setting of the code to 0 takes the key (a letter with no
    // key code, such as ł, comes with 0 and still reaches the control).
    if (given != 0 && code == 0) swallowed = true;
    if (down && !swallowed && !e->text().isEmpty() && !isUnloaded()) {
        int ascii = e->text().at(0).unicode();
        Guarded(this, [&] { Form_KeyPress(ascii); });
        if (ascii == 0) swallowed = true;
    }
    if (play && swallowed && !isUnloaded() && focusWidget() == focus) keyPlayed();
    if (down && swallowed) ++m_keysTaken;
    return swallowed || isUnloaded();
}

void Form::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!m_loaded || m_unloaded)
        return;
    Guarded(this, [this] { FormHost::instance().unload(*this, vbFormControlMenu); });
}

void Form::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (m_applying || !e->spontaneous() || m_coversScreen)
        return;
    // The learner (or the window manager) moved the window: keep its place in twips.
    // The inner area standing where it was put, or where it was put just before (the
    // window system's late word on that), is no move.
    const QPoint origin = geometry().topLeft();
    if (origin == m_placedOrigin || origin == m_previousOrigin)
        return;
    m_previousOrigin = m_placedOrigin;
    m_placedOrigin = origin;
    m_left = origin.x() * 15.0 - frameOffset().x();
    m_top = origin.y() * 15.0 - frameOffset().y();
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_applying && e->spontaneous() && m_keepsItsSize) {
        // The window manager forced another size: the window takes its own back.
        if (size() != QSize(std::max(1, TwipsToPixels(ScaleWidth())), std::max(1, TwipsToPixels(ScaleHeight())))
            && !m_restorePending) {
            m_restorePending = true;
            QTimer::singleShot(0, this, [this] {
                m_restorePending = false;
                if (!m_unloaded && !isMinimized())
                    applyGeometry();
            });
        }
        return;
    }
    if (!m_applying && e->spontaneous()) {
        const QSize s = size();
        if (s.width() != TwipsToPixels(ScaleWidth())) m_width = s.width() * 15.0 + kFrameWidthTwips;
        if (s.height() != TwipsToPixels(ScaleHeight())) m_height = s.height() * 15.0 + kFrameHeightTwips;
    }
    if (m_loaded && !m_unloaded)
        Guarded(this, [this] { Form_Resize(); });
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        if (m_keepsItsSize && isMaximized() && !m_applying) {
            // A maximise the window was not offered (forced by a window manager that
            // ignores the hints): it stays as it was.
            QTimer::singleShot(0, this, [this] {
                if (m_unloaded)
                    return;
                m_applying = true;
                QWidget::setWindowState(windowState() & ~Qt::WindowMaximized);
                m_applying = false;
                applyGeometry();
            });
            return;
        }
        if (isMinimized()) m_windowState = vbMinimized;
        else if (isMaximized()) m_windowState = vbMaximized;
        else m_windowState = vbNormal;
    }
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
    // A dialog without a title bar keeps the thin border of its frame: the window
    // manager draws none around it.
    if ((windowFlags() & Qt::WindowType_Mask) == Qt::Dialog && (windowFlags() & Qt::FramelessWindowHint)) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Form::keyPressEvent(QKeyEvent* e)
{
    if (previewKey(e, true)) return;
    if (keyNoControlTook(e)) return;
    QWidget::keyPressEvent(e);
}

bool Form::keyNoControlTook(QKeyEvent* e)
{
    // Return that no control took (a button whose focus shows takes it itself) presses
    // the window's default button, Escape its Cancel button.
    if (e->type() != QEvent::KeyPress || isUnloaded() || e->isAutoRepeat()) return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (e->key() == Qt::Key_Escape) return pressCancelButton();
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    return pressDefaultButton();
}

bool Form::keyArrived(QWidget* to, QKeyEvent* e)
{
    if (typeIntoLearnersBox(to, e)) return true;
    return readKey(e);
}

bool Form::charactersGoToLearnersBox() const
{
    // Where the focus is: a box or a list takes the character itself, and so does an
    // answer done (it takes no typing: the character goes nowhere); on the window, its
    // holder, a button, an option, a picture, a locked passage, a scroll bar, it goes to
    // the learner's box, and a frame there ends.
    QWidget* focus = focusWidget();
    if (const auto* line = qobject_cast<const QLineEdit*>(focus); line && !line->isReadOnly()) return false;
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(focus); text && !text->isReadOnly()) return false;
    VbControl* c = focus && focus != this ? controlHolding(focus) : nullptr;
    if (focus && focus != this && !c) return false;   // (a widget of the toolkit's own)
    if (TakesCharacters(c)) return false;
    if (const auto* box = dynamic_cast<const VbTextBox*>(c); box && box->closedInPlay()) return false;
    // (A button that holds the focus loses it, its frame shown or not yet: a window that
    // is not active yet shows none.)
    const bool onAButton = TakesPressKeys(c) && c != m_focusHolder;
    return onAButton || learnersBox();
}

QWidget* Form::restForCharacter()
{
    // The frame ends and the focus rests: in the learner's box (brought into view), or
    // where there is none, on the holder or the window, whose keys the character is then.
    forgetOpeningSelection();
    restFocus();
    QWidget* now = focusWidget();
    return now ? now : this;
}

bool Form::typeIntoLearnersBox(QWidget* to, QKeyEvent* e)
{
    if (e->type() != QEvent::KeyPress || m_sendingKeyOn || m_unloaded || !TypesCharacter(*e)) return false;
    if (!charactersGoToLearnersBox()) return false;
    QWidget* now = restForCharacter();
    if (now == to) return false;
    // The key goes on to where the focus is now, whole, as if it had been there.
    const std::unique_ptr<QEvent> copy(e->clone());
    m_sendingKeyOn = true;
    QCoreApplication::sendEvent(now, copy.get());
    m_sendingKeyOn = false;
    e->accept();
    return true;
}

void Form::characterBegins()
{
    if (m_unloaded || m_sendingKeyOn) return;
    if (charactersGoToLearnersBox()) restForCharacter();
}

bool Form::readKey(QKeyEvent* e)
{
    if (!m_keyReader || !m_loaded || m_unloaded) return false;
    const QPointer<QWidget> focus = focusWidget();
    bool taken = false;
    const std::function<bool(QKeyEvent*)> reader = m_keyReader;
    Guarded(this, [&] { taken = reader(e); });
    if (taken && e->type() == QEvent::KeyPress) ++m_keysTaken;
    // A key the window takes is play: it ends a frame the keys gave, as a mouse press
    // does (not one the window's own code gave as it took the key).
    if (taken && e->type() == QEvent::KeyPress && !m_unloaded && focusWidget() == focus) keyPlayed();
    return taken;
}

namespace {

// The widget that takes the focus for w (a box's editor), or w.
QWidget* FocusTaker(QWidget* w)
{
    while (w->focusProxy()) w = w->focusProxy();
    return w;
}

// Whether a box takes the caret from the keyboard: its editor (or the box itself, while
// its editor is still to be made) takes the focus from Tab and the text may be typed.
bool TakesTyping(const VbTextBox& box)
{
    QWidget* taker = FocusTaker(const_cast<VbTextBox*>(&box));
    return (taker->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !box.Locked();
}

// While it lives, the controls of the window the learner does not see take no focus
// from Tab, so that the toolkit's round passes them; each policy is given back
// afterwards. (Only the widgets that take the focus themselves are lent: a policy given
// to one that hands its focus on would go on to the one it hands it to.)
class OutOfSightSkipped {
public:
    explicit OutOfSightSkipped(const Form& form)
    {
        for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
            if (w->window() != &form || w->focusProxy()) continue;
            if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
            if (!w->isVisibleTo(&form) || !w->isEnabled() || form.inSight(w)) continue;
            if (form.focusCatcher() && form.focusCatcher()->widget() == w) continue;
            m_lent.emplace_back(w, w->focusPolicy());
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    ~OutOfSightSkipped()
    {
        for (const auto& [w, policy] : m_lent)
            if (w) w->setFocusPolicy(policy);
    }
    OutOfSightSkipped(const OutOfSightSkipped&) = delete;
    OutOfSightSkipped& operator=(const OutOfSightSkipped&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_lent;
};

} // namespace

VbControl* Form::controlHolding(const QWidget* w) const
{
    VbControl* found = nullptr;
    for (VbControl* c : m_controls) {
        const QWidget* own = c->widget();
        if (!own || !w || (own != w && !own->isAncestorOf(w))) continue;
        if (!found || found->widget()->isAncestorOf(own)) found = c;
    }
    return found;
}

bool Form::canTypeInto(const VbTextBox* box) const
{
    return box && box->form() == this && box->isVisibleTo(this) && box->isEnabled() && !box->Locked() && inSight(box);
}

VbTextBox* Form::nextTypingBoxAfter(QWidget* from, bool emptyOnly) const
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        auto* box = dynamic_cast<VbTextBox*>(w);
        if (!box || box->window() != this || box->isAncestorOf(from) || box == from) continue;
        if (!TakesTyping(*box) || !canTypeInto(box) || (emptyOnly && !box->Text().isEmpty())) continue;
        return box;
    }
    return nullptr;
}

void Form::focusCameTo(QWidget* now)
{
    if (m_unloaded || !now) return;
    if (movingFocusByKeys()) m_keyStop = now;
    else if (now != m_keyStop) m_keyStop = nullptr;
    if (now == this) return;
    auto* box = dynamic_cast<VbTextBox*>(controlHolding(now));
    if (!box || box == m_focusCatcher || box->Locked()) return;
    m_learnersBox = box;
    m_noLearnersBox = false;
}

VbTextBox* Form::learnersBox() const
{
    if (m_noLearnersBox) return nullptr;
    VbTextBox* box = m_learnersBox;
    if (!box) return firstTypingBox();
    if (canTypeInto(box)) return box;
    if (VbTextBox* next = nextTypingBoxAfter(box)) return next;
    return firstTypingBox();
}

void Form::passCaretOn(VbTextBox& from)
{
    VbTextBox* next = nextTypingBoxAfter(&from);
    m_learnersBox = next ? next : &from;
    m_noLearnersBox = false;
}

void Form::filledForLearner(VbTextBox& box)
{
    if (m_learnersBox && !m_noLearnersBox && learnersBox() != &box) return;
    m_learnersBox = nextTypingBoxAfter(&box, true);
    m_noLearnersBox = !m_learnersBox;
}

VbTextBox* Form::firstTypingBox() const
{
    // (Boxes of one place in the order, the members of an array, by the focus order.)
    VbTextBox* first = nullptr;
    int firstIndex = 0;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        auto* box = dynamic_cast<VbTextBox*>(w);
        const int index = box && box->form() == this ? DesignTabIndex(*box) : -1;
        if (index < 0 || (first && index >= firstIndex)) continue;
        if (!box->isVisibleTo(this) || !box->isEnabled() || !TakesTyping(*box) || !inSight(box)) continue;
        first = box;
        firstIndex = index;
    }
    return first;
}

void Form::restFocus()
{
    if (VbTextBox* box = learnersBox()) {
        box->SetFocus();
        bringFocusIntoView();
        return;
    }
    QWidget* holder = m_focusHolder ? m_focusHolder->widget() : nullptr;
    if (holder && holder->isVisibleTo(this) && holder->isEnabled())
        holder->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void Form::restFocusAsItOpens()
{
    restFocus();
    VbTextBox* box = firstTypingBox();
    QWidget* focus = focusWidget();
    if (box && focus && (focus == box || box->isAncestorOf(focus)) && !box->Text().isEmpty()) {
        m_openingSelection = box;
        keepOpeningSelection();
    }
}

void Form::keepOpeningSelection()
{
    VbTextBox* box = m_openingSelection;
    QWidget* focus = focusWidget();
    if (!box || m_unloaded || !focus || (focus != box && !box->isAncestorOf(focus))) return;
    box->setSelStart(0);
    box->setSelLength(int(box->Text().size()));
}

bool Form::focusRests() const
{
    QWidget* focus = focusWidget();
    QWidget* holder = m_focusHolder ? m_focusHolder->widget() : nullptr;
    return !focus || focus == this || (holder && focus == holder);
}

bool Form::inSight(const QWidget* w) const
{
    if (!w || w == this) return true;
    if (w->window() != this || !w->isVisibleTo(this)) return false;
    const QRect own(w->mapTo(this, QPoint(0, 0)), w->size());
    const qint64 area = qint64(own.width()) * own.height();
    if (area <= 0) return false;
    const auto halfSeen = [area](const QRegion& seen) {
        qint64 seenArea = 0;
        for (const QRect& r : seen) seenArea += qint64(r.width()) * r.height();
        return seenArea * 2 >= area;
    };
    QRegion seen(own);
    for (const QWidget* child = w; child != this; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (!parent) return false;
        // A view that scrolls shows its content wherever it has scrolled to: the control
        // counts as seen where it stands in the content, and then as the view is seen.
        if (std::any_of(m_scrollingViews.begin(), m_scrollingViews.end(),
                        [parent](const ScrollingView& v) { return v.view.data() == parent; }))
            return halfSeen(seen) && inSight(parent);
        seen &= QRect(parent->mapTo(this, QPoint(0, 0)), parent->size());
        // The controls drawn over it: those of its container made or raised after it
        // (labels, pictures and shapes lie beneath, and cover nothing).
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(child)) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType()) continue;
            const auto* over = static_cast<const QWidget*>(siblings[i]);
            if (over->isWindow() || over->isHidden()) continue;
            const auto* control = dynamic_cast<const VbControl*>(over);
            if (!control || control->isLightweight()) continue;
            seen -= QRect(over->mapTo(this, QPoint(0, 0)), over->size());
        }
        if (seen.isEmpty()) return false;
    }
    return halfSeen(seen);
}

void Form::setScrollingView(VbControl& view, std::function<void(VbControl&)> bringIntoView)
{
    m_scrollingViews.push_back({view.widget(), std::move(bringIntoView)});
}

const Form::ScrollingView* Form::scrollingViewOf(const QWidget* w) const
{
    for (const ScrollingView& v : m_scrollingViews)
        if (v.view && v.view->isAncestorOf(w)) return &v;
    return nullptr;
}

void Form::bringFocusIntoView()
{
    if (m_scrollingViews.empty() || m_unloaded || m_bringingIntoView || focusRests()) return;
    VbControl* c = controlHolding(focusWidget());
    const ScrollingView* v = c && c->widget() ? scrollingViewOf(c->widget()) : nullptr;
    if (!v || !v->bringIntoView || !inSight(c->widget())) return;
    // (The window's scrolling moves no focus: a focus change it made would come back here.)
    const std::function<void(VbControl&)> bring = v->bringIntoView;
    m_bringingIntoView = true;
    Guarded(this, [&] { bring(*c); });
    m_bringingIntoView = false;
}

void Form::mousePressed()
{
    m_keyStop = nullptr;
    endFrame();
}

void Form::keyPlayed() { endFrame(); }

void Form::endFrame()
{
    forgetOpeningSelection();
    if (m_unloaded) return;
    QWidget* focus = focusWidget();
    if (!focus || focus == this) return;
    VbControl* c = controlHolding(focus);
    if (TakesPressKeys(c) && c != m_focusHolder) restFocus();
}

void Form::keepFocusInSight()
{
    if (m_unloaded || m_layingOut > 0 || focusRests()) return;
    QWidget* focus = focusWidget();
    if (m_focusCatcher && focus == m_focusCatcher->widget()) return;
    if (!focus->isVisibleTo(this) || !focus->isEnabled()) return;
    // (A box's editor stands in for its box.)
    const VbControl* c = controlHolding(focus);
    if (inSight(focus) || (c && c->widget() && c->widget() != focus && inSight(c->widget())))
        bringFocusIntoView();
    else
        restFocus();
}

void Form::focusCleared(QWidget* from)
{
    if (m_unloaded || !isActiveWindow() || focusWidget() || from->isEnabled()) return;
    VbControl* c = controlHolding(from);
    if (!(c && c->kind() == ControlKind::TextBox && handCaretOn(c->widget()))) restFocus();
}

bool Form::handCaretOn(QWidget* from)
{
    VbTextBox* box = nextTypingBoxAfter(from);
    if (!box) return false;
    box->SetFocus();
    return true;
}

bool Form::focusNextPrevChild(bool next)
{
    // The toolkit hands the focus on here both for the learner's Tab and Shift+Tab and
    // for a control that hides itself or turns grey while it holds the focus. A button
    // that goes so leaves the focus to rest (never on the next button of the order, which
    // a stray key would press unseen); a text box hands its caret to the next box the
    // learner can type into, or where none is left, the focus rests.
    QWidget* from = focusWidget();
    const bool gone = from && from != this && (!from->isVisible() || !from->isEnabled());
    if (gone) {
        VbControl* c = controlHolding(from);
        if (!(c && c->kind() == ControlKind::TextBox && handCaretOn(c->widget()))) restFocus();
        return true;
    }
    // The learner's Tab: round the controls in sight.
    KeyboardMove move(*this);
    bool moved = false;
    {
        const OutOfSightSkipped skipped(*this);
        moved = QWidget::focusNextPrevChild(next);
    }
    bringFocusIntoView();
    return moved;
}

bool Form::pressMarkedButton(bool (VbCommandButton::*marked)() const)
{
    for (VbControl* c : m_controls) {
        auto* button = dynamic_cast<VbCommandButton*>(c);
        if (button && (button->*marked)() && button->isVisibleTo(this) && button->isEnabled()) {
            button->fire(button->Click);
            return true;
        }
    }
    return false;
}

bool Form::pressDefaultButton() { return pressMarkedButton(&VbCommandButton::Default); }
bool Form::pressCancelButton() { return pressMarkedButton(&VbCommandButton::Cancel); }

void Form::keyReleaseEvent(QKeyEvent* e)
{
    if (previewKey(e, false)) return;
    QWidget::keyReleaseEvent(e);
}

static void formMouse(Form* f, QMouseEvent* e, void (Form::*h)(int, int, double, double))
{
    const int button = e->type() == QEvent::MouseMove ? 0 : VbButton(e->button());
    const int shift = VbShift(e->modifiers());
    const double x = e->position().x() * 15.0, y = e->position().y() * 15.0;
    Guarded(f, [&] { (f->*h)(button, shift, x, y); });
}

void Form::mousePressEvent(QMouseEvent* e) { m_pressed = true; formMouse(this, e, &Form::Form_MouseDown); }
void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const bool was = m_pressed;
    m_pressed = false;
    formMouse(this, e, &Form::Form_MouseUp);
    if (was && !isUnloaded()) Guarded(this, [this] { Form_Click(); });
}
void Form::mouseMoveEvent(QMouseEvent* e) { formMouse(this, e, &Form::Form_MouseMove); }

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // As the window becomes active, the toolkit gives the focus to the control that
        // had it, or where none has, to the first of the focus order: where it rested, or
        // the control is gone or out of sight, it rests instead (a box shown meanwhile for
        // typing takes the caret).
        QWidget* had = focusWidget();
        if (focusRests() || !had->isVisibleTo(this) || !had->isEnabled() || !inSight(had))
            restFocus();
        if (m_loaded && !m_unloaded && isVisible())
            FormHost::instance().activated(*this);
        const bool done = QWidget::event(e);
        keepOpeningSelection();
        return done;
    }
    return QWidget::event(e);
}

} // namespace qv
