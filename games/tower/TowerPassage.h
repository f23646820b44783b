#pragma once
// A Mix and Gap passage cut into the 16 parts Ravid Odida rebuilds it from.
#include <QString>
#include <vector>

namespace qv::tower {

inline constexpr int kParts = 16;

struct PassageParts {
    // The words of the passage in order (each with its punctuation and the line-break
    // marks "|vbCrLf|" or "|vbCrLf||vbCrLf|" after the word they follow). Each of the 16
    // parts takes Int(N / 16) words and the first N mod 16 parts one more.
    static PassageParts FromWords(const std::vector<QString>& words);

    // The parts as the alternatives show them and as judging compares them: each word
    // followed by one space, a line break shown as "///".
    std::vector<QString> texts;
    // The parts as the passage box shows them: each word followed by one space, and
    // then by one line break, or by two for an empty line.
    std::vector<QString> display;
    // The words of each part.
    std::vector<int> wordCounts;

    // The sum of the lengths of the 16 texts.
    int textLength() const;
};

// The font base of the passage box and the alternatives, by the passage's word count.
int PassageFontBase(int wordCount);

} // namespace qv::tower
