#include "Guard.h"
#include "Form.h"
#include "MessageHost.h"
#include "core/runtime/VbError.h"
#include <QPointer>

namespace qv {

void Guarded(Form* form, const std::function<void()>& handler)
{
    if (form && form->isUnloaded() && !form->isLoading())
        return;   // an unloaded window runs no more handlers
    QPointer<Form> guard(form);
    try {
        handler();
        // What the handler did may have put a control over the one with the focus.
        if (guard && !guard->isUnloaded()) guard->keepFocusInSight();
    } catch (const EndProgramUnwind&) {
        // the program is ending: nothing after End runs
    } catch (const VbError& e) {
        ShowRunTimeError(e.number(), e.description(), guard ? guard.data() : nullptr);
    } catch (const std::exception& e) {
        ShowRunTimeError(51, QString::fromLocal8Bit(e.what()), guard ? guard.data() : nullptr);
    } catch (...) {
        ShowRunTimeError(51, VbError::standardDescription(51), guard ? guard.data() : nullptr);
    }
}

} // namespace qv
