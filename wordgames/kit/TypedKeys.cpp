#include "TypedKeys.h"
#include "activities/typing/TypeForm.h"
#include "core/forms/Form.h"
#include "core/forms/Guard.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace qv::wordgames {

TypedKeys::TypedKeys(Form& form, std::function<bool(int)> onKey) : m_form(form), m_onKey(std::move(onKey))
{
    qApp->installEventFilter(this);
}

TypedKeys::~TypedKeys() { qApp->removeEventFilter(this); }

bool TypedKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (!watched->isWidgetType() || !m_form.isLoaded() || m_form.isUnloaded()) return false;
    if (static_cast<QWidget*>(watched)->window() != &m_form) return false;
    if (event->type() == QEvent::KeyRelease) return m_taken;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = activity::OwnKeyCode(key->key(), key->modifiers());
    bool taken = false;
    const QPointer<QWidget> focus = m_form.focusWidget();
    Guarded(&m_form, [&] { taken = m_onKey(code); });
    m_taken = taken;
    // A key the game takes is play: it ends a frame the keys gave, as a mouse press does
    // (not one the game's own code gave as it took the key).
    if (taken && !m_form.isUnloaded() && m_form.focusWidget() == focus) m_form.keyPlayed();
    return taken;
}

} // namespace qv::wordgames
