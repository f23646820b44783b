#pragma once
// What a load of the trainer takes from the open exercise: the data check, the items
// (written to the program-wide vocabulary data the reports read), the options of a
// test and the test's choice of pairs.
#include "VocabSession.h"
#include "core/services/exercise/ExercisePairs.h"
#include <optional>

namespace qv::vocab {

struct VocabLoad {
    MatchKind kind = MatchKind::None;
    SessionMode mode = SessionMode::Practice;
    std::vector<VocabItem> items;   // item i + 1
};

// Whether the pairs of the exercise can be trained: at least one pair, and every
// answer, trimmed, holding a letter the trainer knows (one the data check accepts and
// one the answer check can judge).
bool VocabDataUsable(const ExercisePairs& pairs, int fontCharset);

// The load's items by ExerciseKindCode (Text, Picture, Sound or Grid Match) and
// VocabTestMode, or nothing when the data cannot be used. Writes VocabSessionItemCount,
// VocabPrompts and VocabAnswers; practice clears the option flags, a test of fewer
// items than pairs draws its pairs.
std::optional<VocabLoad> LoadVocabItems();

} // namespace qv::vocab
