#pragma once
// Drives the modal windows a call opens (a file dialog, its question box) while the call
// waits for them: steps run one after the other, each once the modal window it needs is
// on view. A modal window left on view five seconds with nothing to do for it fails the
// test and is closed, so the call always comes back.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qvtest {

class ModalScript {
public:
    using Step = std::function<bool(QWidget* modal)>;   // true when done
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_clock.start();
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    bool finished() const { return m_next >= m_steps.size(); }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!finished() && modal && m_steps[m_next](modal)) {
            ++m_next;
            m_clock.restart();
        } else if (modal && m_clock.elapsed() > 5000) {
            // A step that finds nothing to do, or a window no step expects: closed.
            ADD_FAILURE() << (finished() ? "an unexpected window: " : "nothing to do for a step: ")
                          << modal->metaObject()->className() << " "
                          << (qobject_cast<QMessageBox*>(modal) ? qobject_cast<QMessageBox*>(modal)->text().toStdString()
                                                                 : std::string());
            m_next = m_steps.size();
            modal->close();
            m_clock.restart();
        }
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;   // stops with the script
};

} // namespace qvtest
