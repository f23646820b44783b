/*
 * Undoes a minimise in two steps: the event filter sees the state change and queues the repair,
 * which runs later from the event loop.
 */
#include "ModalWindow.h"
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qv::platform {

ModalComeback::ModalComeback(QWidget& window) : m_window(&window) { window.installEventFilter(this); }

ModalComeback::~ModalComeback()
{
    if (m_window) m_window->removeEventFilter(this);
}

bool ModalComeback::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_window && e->type() == QEvent::WindowStateChange && m_window->isMinimized())
        QTimer::singleShot(0, this, [this] { comeBack(); });
    return false;
}

void ModalComeback::comeBack()
{
    QWidget* w = m_window;
    // By the time this queued call runs, the window may be gone, hidden or already restored.
    if (!w || w->isHidden() || !w->isMinimized()) return;
    if (const QWindow* handle = w->windowHandle(); handle && handle->transientParent()) {
        for (QWidget* below : QApplication::topLevelWidgets())
            if (below->windowHandle() == handle->transientParent() && below->isMinimized())
                below->setWindowState(below->windowState() & ~Qt::WindowMinimized);
    }
    // Clears only the minimised bit, so a maximised window comes back maximised.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace qv::platform
