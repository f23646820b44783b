#include "TypedKeys.h"
#include "activities/typing/TypeForm.h"
#include "core/forms/Form.h"
#include <QKeyEvent>

namespace qv::wordgames {

TypedKeys::TypedKeys(Form& form, std::function<bool(int)> onKey) : m_form(form), m_onKey(std::move(onKey))
{
    m_form.setKeyReader([this](QKeyEvent* key) { return read(key); });
}

TypedKeys::~TypedKeys() { m_form.setKeyReader(nullptr); }

// (A key the game takes is play: the window ends a frame the keys gave, as a mouse
// press does.)
bool TypedKeys::read(QKeyEvent* key)
{
    if (key->type() == QEvent::KeyRelease) return m_taken;
    m_taken = m_onKey(activity::OwnKeyCode(key->key(), key->modifiers()));
    return m_taken;
}

} // namespace qv::wordgames
