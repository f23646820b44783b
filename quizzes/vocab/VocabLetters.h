#pragma once
// The letter sets of the vocabulary trainer, as Unicode characters. The Central
// European letters of the charset-238 builds are named by their windows-1250 codes and
// mapped through the program's own decoding once; the answer judging uses the same sets.
#include <QString>

namespace qv::vocab {

// The letters one of which every answer of the exercise must hold.
const QString& AnswerValidLetters(int fontCharset);
// Letters and digits without accents, and the space: no accent button for these.
const QString& PlainChars();
// What Hint hides and the answer check reads as letters (in the plain set "ò" stands
// twice, which changes nothing).
const QString& TrainerLetters(int fontCharset);
// The letters that may have an accent button.
const QString& AccentFilterLetters(int fontCharset);

// The characters of the Central European letters of the charset-238 builds: the 18
// Polish letters, then each Slovak capital followed by its lower case.
QString CentralEuropeanLetters(bool withSlovakPairs);

} // namespace qv::vocab
