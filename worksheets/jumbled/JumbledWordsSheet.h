#pragma once
// The Jumbled Words worksheet, type 3 of frmTextWS (not in the Grid Match variant): each
// drawn pair as one sentence, its left text and its right text, with the words in a
// mixed order; the learner writes the sentence in the right order in the lower half of
// its row. Pages of at most 16 sentences; no solution page.
//
// Words are cut as the on-screen Jumbled Words cuts its rows (spaces and carriage
// returns; the line feed after a carriage return skipped; 20 words at most), and mixed
// the same way: the first word of a sentence of two or more words never stays first.
#include "worksheets/frame/SheetRegistry.h"
#include <optional>

namespace qv::sheets {

// The mixed line of every sentence: its words in a mixed order, three spaces between
// them. Nothing, before anything is mixed, when a sentence has more than 20 words; then
// `overlong` (when given) names the first such sentence.
std::optional<QStringList> MixJumbledSentences(const QStringList& sentences, int* overlong = nullptr);

// Prints the sheet (0); a sentence of more than 20 words refuses it (-1): the form
// switches Jumbled Words off and chooses Matching.
int PrintJumbledWordsSheet(SheetPrint& sp);

} // namespace qv::sheets
