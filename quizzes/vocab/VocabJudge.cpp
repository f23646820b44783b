#include "VocabJudge.h"
#include "core/runtime/Conversions.h"
#include "core/services/fonts/Fonts.h"

namespace qv::vocab {

Verdict JudgeAnswer(const JudgeInput& in)
{
    Verdict v;
    const QString accepted = TrimBlanks(in.answerTrimmed);
    v.kind = LowerCaseText(TrimBlanks(in.typed)) == LowerCaseText(accepted) ? Verdict::Kind::Right
                                                                             : Verdict::Kind::NotRight;
    v.score = 0;
    return v;
}

} // namespace qv::vocab
