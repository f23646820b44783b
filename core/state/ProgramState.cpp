#include "core/state/ProgramState.h"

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
    return s.UIText[s.LangBase + n];
}

QString AT(int n)
{
    const ProgramState& s = state();
    return s.UIText[s.ActivityLangBase.toInt() + n];
}

} // namespace qv
