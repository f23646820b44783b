#pragma once
// A window that waits for an answer (a message or input box, a dialog shown modally, a
// file dialog) is never left minimised: the windows behind it wait for it and take no
// click, and nothing on the screen would bring it back. While a ModalComeback watches
// it, a minimise by the window manager (openbox offers one on every window, whatever its
// hints, and minimises a window together with the window it was shown over and the
// questions shown over it) is undone at once: the window it was shown over comes back
// first, then the window itself, in front and active, with the question it asks, if
// any (a file dialog's before it replaces a file), in front of it.
//
//   ModalComeback comeback(box);   // for as long as the modal loop runs
#include <QObject>
#include <QPointer>

class QWidget;

namespace qv::platform {

class ModalComeback : public QObject {
public:
    explicit ModalComeback(QWidget& window);
    ~ModalComeback() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void comeBack();
    QPointer<QWidget> m_window;
};

} // namespace qv::platform
