#pragma once
// For the checks over every window: the passage of the example exercise with the
// sections it has none of, so that its page offers every tile.
#include "core/state/ProgramState.h"

namespace mixgaptest {

// The sections of a passage exercise that the example passage has none of, one gap or
// question each at its second and fourth words ("Todas las mañanas me ..."), as the
// Mix and Gap tests give them.
inline void AddPassageSections()
{
    qv::ProgramState& s = qv::state();
    s.MultiGapCount = 1;
    const char* const options[] = {"las", "los", "la", ""};
    for (int k = 1; k <= 4; ++k) s.MultiGapOptions(k, 1) = QString::fromLatin1(options[k - 1]);
    s.MultiGapPositions[1] = 7;
    s.WriteGapCount = 1;
    s.WriteGapAnswers(1, 1) = QStringLiteral("las");
    s.WriteGapPositions[1] = 7;
    s.PromptGapCount = 1;
    s.PromptGapAnswers(1, 1) = QStringLiteral("me");
    s.PromptGapPositions[1] = 19;
    s.PromptGapPrompts[1] = QStringLiteral("myself");
    s.LongGapCount = 1;
    s.LongGapTexts[1] = QStringLiteral("las");
    s.LongGapPositions[1] = 7;
    s.CompCount = 1;
    s.CompQuestions[1] = QStringLiteral("When do they get up?");
    s.CompOptions(1, 1) = QStringLiteral("a las siete");
    s.CompOptions(2, 1) = QStringLiteral("a las ocho");
}

} // namespace mixgaptest
