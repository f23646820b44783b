#pragma once
// The trainer's answer check: the one place an answer is judged (VocabSession::check
// does the rest). For now an answer is right when the typed text, trimmed, equals the
// trimmed accepted answer ignoring case; anything else scores 0 with no feedback.
#include "VocabSession.h"

namespace qv::vocab {

Verdict JudgeAnswer(const JudgeInput& in);

} // namespace qv::vocab
