/*
 * Holds the one shared state and finds texts in its single table by adding a language base to the
 * text number.
 */
#include "core/state/ProgramState.h"
#include "core/runtime/VbError.h"

namespace qv {

ProgramState& state()
{
    static ProgramState s;
    return s;
}

void ResetState()
{
    state() = ProgramState{};
}

QString UI(int n)
{
    const ProgramState& s = state();
    // With LangBase 12000, text 968 is entry 12968.
    return s.UIText[s.LangBase + n];
}

QString AT(int n)
{
    const ProgramState& s = state();
    return s.UIText[s.ActivityLangBase.toInt() + n];
}

void RaiseDiskFull()
{
    const QString text = UI(kDiskFullText);
    throw VbError(61, text.isEmpty() ? VbError::standardDescription(61) : text);
}

} // namespace qv
