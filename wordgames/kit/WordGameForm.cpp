#include "WordGameForm.h"
#include <QApplication>
#include <QEvent>

namespace qv::wordgames {

namespace {

// Sees every press of the mouse on a window, on whichever of its widgets, before the
// widget does.
class MousePresses : public QObject {
public:
    MousePresses(QWidget& window, std::function<void()> pressed) : m_window(window), m_pressed(std::move(pressed))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && o->isWidgetType()
            && static_cast<QWidget*>(o)->window() == &m_window)
            m_pressed();
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_pressed;
};

} // namespace

WordGameForm::WordGameForm(const char* formName) : ActivityForm(formName)
{
    setMouseTracking(true);
    m_restart.bind([this] { Restart_Click(); });
    m_return.bind([this] { Return_Click(); });
    Timer1.setInterval(500);
    Timer1.Timer = [this] { Timer1_Timer(); };
    animationTimers.add({&Timer1});
    // The stop the learner's keys put the focus on keeps it, also as the focus comes back
    // to it with the window's activation.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this) return;
        if (movingFocusByKeys()) m_tabbedTo = now;
        else if (now != m_tabbedTo) m_tabbedTo = nullptr;
    });
    m_pressWatch = std::make_unique<MousePresses>(*this, [this] { m_tabbedTo = nullptr; });
}

// (The window's widgets go after this: their focus is no longer the kit's.)
WordGameForm::~WordGameForm() { disconnect(m_focusWatch); }

void WordGameForm::bindWordGame(VbTextBox& box, std::function<bool(int)> typed)
{
    m_box = &box;
    box.setLocked(true);
    box.editor()->setProperty("verticalScrollBarPolicy", Qt::ScrollBarAlwaysOn);
    m_text = std::make_unique<MaskedTextBox>(box);
    m_keys = std::make_unique<TypedKeys>(*this, std::move(typed));
}

void WordGameForm::captionButtons(VbLabel& restartHolder, VbLabel& returnHolder)
{
    m_restart.setCaption(restartHolder.Caption());
    m_return.setCaption(returnHolder.Caption());
    restartHolder.setVisible(false);
    returnHolder.setVisible(false);
}

bool WordGameForm::focusTimerTakes() const
{
    if (WindowState() == vbMinimized || !Visible() || m_restart.showsFocus() || m_return.showsFocus()) return false;
    return !m_tabbedTo || m_tabbedTo != focusWidget();
}

void WordGameForm::Timer1_Timer()
{
    if (!focusTimerTakes() || !m_box) return;
    if (QWidget* w = m_box->editor()) w->setFocus(Qt::OtherFocusReason);
}

void WordGameForm::Form_MouseMove(int, int, double, double)
{
    m_restart.rest();
    m_return.rest();
}

void WordGameForm::BeforeHelpBox()
{
    m_focusTimerRan = Timer1.Enabled();
    Timer1.setEnabled(false);
}

void WordGameForm::AfterHelpBox() { Timer1.setEnabled(m_focusTimerRan); }

} // namespace qv::wordgames
