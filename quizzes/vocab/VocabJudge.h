#pragma once
// The trainer's answer check: the one place an answer is judged (VocabSession::check
// does the rest). Typed text and accepted answer are brought into one form (letters of
// TrainerLetters kept, every other character a separator); the answer is right when the
// two are equal, or word for word equal. An answer that is not right is analysed: lines
// that say what is right and what is wrong, a pattern of the answer with the words the
// learner got right in place, and a partial score.
#include "VocabSession.h"
#include <functional>
#include <vector>

namespace qv::vocab {

// Removes the last character while it is no letter, then the first while it is no letter.
QString TrimToLetters(const QString& text, int fontCharset);
// The words of a text: the runs of letters. From the 1001st word on, each further word
// takes the place of the 1000th.
std::vector<QString> SplitAnswerWords(const QString& text, int fontCharset);

// The texts of one check: T (typed), N (accepted, as T is built), A (accepted, trimmed to
// letters in its own case), R (accepted, as the exercise writes it).
struct CheckTexts {
    QString T, N, A, R;
};
CheckTexts BuildCheckTexts(const QString& typedTrimmed, const QString& answer, const QString& answerTrimmed,
                           bool caseSensitive, int fontCharset);

// What the analysis of an answer that is not right gives.
struct Analysis {
    Feedback feedback;   // every line; the pattern; the "+" lines; the "-" lines
    QString pattern;     // the answer with hidden letters and the right words in place
    int score = 0;       // percent, 0..99
    int uncapped = 0;    // the score before the cap of 99
    bool hintNote = false;   // the hint halved the score: the answer text takes the note
};

// The texts the lines are made of, by their number in the program's own text table.
using TextById = std::function<QString(int)>;

// The analysis of T against A (steps in order: word count, whole words, remainders, word
// credit, pattern, start, common parts, positions, lengths, common letters, word pairs,
// order, partial points, score). Pure: everything it reads is given.
Analysis AnalysePartialAnswer(const CheckTexts& x, const ItemOptions& o, bool hintShown, bool inTest,
                              int fontCharset, const TextById& text);

// The whole check for the session, with the program's texts.
Verdict JudgeAnswer(const JudgeInput& in);
// The same with the texts given (tests).
Verdict JudgeAnswerWith(const JudgeInput& in, const TextById& text);

} // namespace qv::vocab
