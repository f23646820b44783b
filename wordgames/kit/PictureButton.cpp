#include "PictureButton.h"
#include "core/forms/Form.h"
#include "core/forms/Guard.h"
#include <QKeyEvent>
#include <QPainter>
#include <utility>

namespace qv::wordgames {

// Over the picture, taking no input: the dotted frame of a picture button whose focus
// shows, clear of its caption, in the caption's colour. It reads the keys that press the
// button where its caption has the focus.
class PictureButtonFrame : public QWidget {
public:
    explicit PictureButtonFrame(PictureButton& button) : QWidget(button.m_pictures(0).parentWidget()), m_button(button)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        button.m_caption.installEventFilter(this);
        button.m_pictures(0).installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return watched == &m_button.m_caption && pressKey(static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            refresh();
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!m_button.showsFocus()) return;
        const VbLabel& caption = m_button.m_caption;
        const auto [inkTop, inkEnd] = caption.InkRows();
        const QPoint at = caption.pos() - pos();
        const QRect ink = inkEnd > inkTop ? QRect(at.x(), at.y() + inkTop, caption.width(), inkEnd - inkTop) : QRect();
        QPainter p(this);
        DrawFocusFrame(p, ButtonFrameClearOf(rect(), ink), caption.palette().color(caption.foregroundRole()));
    }

private:
    // Shown over the picture while the caption has the focus (drawn only where that focus
    // shows).
    void refresh()
    {
        const VbLabel& caption = m_button.m_caption;
        if (!caption.hasFocus() || caption.isHidden()) {
            hide();
            return;
        }
        setGeometry(m_button.m_pictures(0).geometry());
        raise();
        show();
        update();
    }
    // Space and Return on the caption where its focus shows: the window's preview sees
    // them first, as it sees a button's; then Return presses the button as it goes down,
    // Space as it is let go; a held key presses it once. Elsewhere they are the window's,
    // as every other key.
    bool pressKey(QKeyEvent* e)
    {
        const bool space = e->key() == Qt::Key_Space;
        if (!space && e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        if (!m_button.showsFocus()) {
            m_spaceDown = false;
            return false;
        }
        const bool down = e->type() == QEvent::KeyPress;
        const QPointer<PictureButtonFrame> self(this);
        if (m_button.m_form.previewKey(e, down) || !self || e->isAutoRepeat()) return true;
        if (down && !space) m_button.press();
        else if (down) m_spaceDown = true;
        else if (std::exchange(m_spaceDown, false)) m_button.press();
        return true;
    }
    PictureButton& m_button;
    bool m_spaceDown = false;
};

PictureButton::PictureButton(ControlArray<VbImage>& pictures, VbLabel& caption, Form& form)
    : m_pictures(pictures), m_caption(caption), m_form(form)
{
}

PictureButton::~PictureButton() { delete m_frame; }

void PictureButton::bind(std::function<void()> action)
{
    m_action = std::move(action);
    m_pictures.MouseDown = [this](int, int, int, double x, double y) { MouseDown(x, y); };
    m_pictures.MouseMove = [this](int, int, int, double x, double y) { MouseMove(x, y); };
    m_pictures.MouseUp = [this](int, int, int, double x, double y) { MouseUp(x, y); };
    // The caption's events go to the picture, in the picture's coordinates.
    const auto moved = [this](double& x, double& y) {
        x += m_caption.Left() - m_pictures(0).Left();
        y += m_caption.Top() - m_pictures(0).Top();
    };
    m_caption.MouseDown = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseDown(x, y);
    };
    m_caption.MouseMove = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseMove(x, y);
    };
    m_caption.MouseUp = [this, moved](int, int, double x, double y) {
        moved(x, y);
        MouseUp(x, y);
    };
}

void PictureButton::setCaption(const QString& text)
{
    m_caption.setCaption(text);
    recentre();
    m_caption.ZOrder(0);
    // The caption stands for the button in the Tab round.
    if (!m_frame) {
        m_caption.setFocusPolicy(Qt::TabFocus);
        m_caption.setStandsForButton(true);
        m_frame = new PictureButtonFrame(*this);
    }
}

void PictureButton::recentre()
{
    const VbImage& picture = m_pictures(0);
    m_caption.setAutoSize(true);
    m_caption.Move(picture.Left() + (picture.Width() - m_caption.Width()) / 2,
                   picture.Top() + (picture.Height() - m_caption.Height()) / 2);
}

bool PictureButton::inside(double x, double y) const
{
    const VbImage& p = m_pictures(0);
    return x > 0 && x < p.Width() && y > 0 && y < p.Height();
}

void PictureButton::press()
{
    if (m_action) Guarded(&m_form, m_action);
}

void PictureButton::MouseDown(double, double)
{
    m_pictures(1).setVisible(false);
    m_pictures(2).setVisible(true);
    m_look = 2;
}

void PictureButton::MouseMove(double x, double y)
{
    if (!m_form.Visible()) return;
    if (inside(x, y)) {
        m_pictures(0).setVisible(false);
        m_pictures(1).setVisible(true);
        m_look = 1;
    } else {
        m_pictures(2).setVisible(false);
        m_pictures(1).setVisible(true);
    }
}

void PictureButton::MouseUp(double x, double y)
{
    m_pictures(2).setVisible(false);
    m_pictures(1).setVisible(true);
    m_look = 1;
    if (inside(x, y) && m_action) m_action();
}

void PictureButton::rest()
{
    if (!m_form.Visible() || m_pictures(0).Visible()) return;
    m_pictures(1).setVisible(false);
    m_pictures(0).setVisible(true);
    m_look = 0;
}

} // namespace qv::wordgames
