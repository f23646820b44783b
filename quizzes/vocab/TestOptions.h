#pragma once
// The test options: the count buttons of the options dialog, the dialog's reply and
// what the reply sets for the test.
#include <QString>

namespace qv::vocab {

enum class CountButton { Less, More, MuchLess, MuchMore };   // "<", ">", "<<", ">>"

// The item count after a count button, for an exercise of `pairs` pairs. The count
// never leaves 1..pairs (with one pair "<<" leaves 1).
int CountAfter(CountButton button, int count, int pairs);

// The dialog's reply: "1" or "0" for each of the three scoring options and the case
// box, then the count, e.g. "100112".
QString TestTypeReply(int option, bool caseSensitive, int count);

// Applies a reply ("" changes nothing and gives false): the option flags of every item
// and VocabTestItemCount.
bool ApplyTestTypeReply(const QString& reply);

} // namespace qv::vocab
